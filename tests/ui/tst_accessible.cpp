#include "EveryWindow.h"
#include "UiFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

using namespace qv;

namespace {

// What a screen reader reads as a control of its own, which it names.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Graphic:
    case QAccessible::Grouping:
    case QAccessible::PageTabList:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ProgressBar: return true;
    default: return false;
    }
}

// Walks the tree a screen reader sees and lists every control it finds without a name.
void collectNameless(QAccessibleInterface *node, const QString &path, QStringList &nameless, int &controls)
{
    if (!node || !node->isValid() || node->state().invisible)
        return;
    const QString name = node->text(QAccessible::Name).trimmed();
    const QString here = path + QLatin1Char('/') +
                         (node->object() && !node->object()->objectName().isEmpty() ? node->object()->objectName()
                                                                                    : QStringLiteral("?"));
    if (isControl(node->role())) {
        ++controls;
        if (name.isEmpty())
            nameless << here + QStringLiteral(" (role %1)").arg(int(node->role()));
    }
    // The rows of lists and tables are named by their own text; they are the list's content.
    if (node->role() == QAccessible::List || node->role() == QAccessible::Table || node->role() == QAccessible::Tree)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        collectNameless(node->child(i), here, nameless, controls);
}

} // namespace

class TestAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyControlHasAName_data();
    void everyControlHasAName();
};

void TestAccessible::everyControlHasAName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("palette");
    for (const char *language : {"", "de", "fr"})
        for (const char *palette : {"light", "dark", "contrast"})
            QTest::addRow("%s %s", *language ? language : "en", palette) << language << palette;
}

void TestAccessible::everyControlHasAName()
{
    QFETCH(QString, language);
    QFETCH(QString, palette);
    setUpTestApplication();
    const QPalette before = QApplication::palette();
    QApplication::setPalette(desktopPalette(palette));
    {
        TestLanguage speaking(language);
        UiFixture f;
        std::unique_ptr<QWidget> help;
        QStringList nameless;
        int controls = 0;
        for (QWidget *window : openEveryWindow(f, help)) {
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(window);
            QVERIFY2(node && !node->text(QAccessible::Name).isEmpty(), qPrintable(window->objectName()));
            collectNameless(node, QString(), nameless, controls);
        }
        QVERIFY2(controls > 200, qPrintable(QString::number(controls)));
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));
    }
    QApplication::setPalette(before);
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
