#include "EveryWindow.h"
#include "MainWindow.h"
#include "UiFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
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
    void namesFollowCaptions();
    void keyboardFollowsReading_data();
    void keyboardFollowsReading();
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

// A caption that changes is heard as it now stands: the main window's caption over its views names
// the view shown.
void TestAccessible::namesFollowCaptions()
{
    setUpTestApplication();
    UiFixture f;
    f.startPage();
    auto heard = [&] {
        return QAccessible::queryAccessibleInterface(f.main()->findChild<QLabel *>(QStringLiteral("Label3")))
            ->text(QAccessible::Name);
    };
    QCOMPARE(heard(), QStringLiteral("List View:"));
    f.main()->findChild<QRadioButton *>(QStringLiteral("Option1"))->click();
    QCOMPARE(heard(), QStringLiteral("HTML File:"));
    f.main()->findChild<QRadioButton *>(QStringLiteral("Option4"))->click();
    QCOMPARE(heard(), QStringLiteral("List View:"));
}

// The controls Tab reaches in a window, in the order it reaches them: shown, enabled, taking focus by
// Tab, and not the edit box inside a combo box (the combo box stands for it).
QList<QWidget *> tabOrderOf(QWidget *window)
{
    QList<QWidget *> order;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w) || !w->isVisibleTo(window) || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QComboBox *>(w->parentWidget()) || order.contains(w))
            continue;
        order.append(w);
    }
    return order;
}

// Whether a is read before b: above it in the same column, or left of it in the same row.
bool readBefore(const QRect &a, const QRect &b)
{
    constexpr int Slack = 3;
    const bool sameColumn = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > Slack;
    const bool sameRow = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > Slack;
    if (sameColumn && a.bottom() <= b.top() + Slack)
        return true;
    return sameRow && !sameColumn && a.right() <= b.left() + Slack;
}

void TestAccessible::keyboardFollowsReading_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"", "de", "fr"})
        QTest::newRow(*language ? language : "en") << QString::fromLatin1(language);
}

// Tab goes as a reader does: never to a control that stands above the last one in its column, nor
// to its left in its row. Columns may be read one after the other, as a form with buttons on its
// right is.
void TestAccessible::keyboardFollowsReading()
{
    QFETCH(QString, language);
    setUpTestApplication();
    TestLanguage speaking(language);
    UiFixture f;
    std::unique_ptr<QWidget> help;
    QStringList backwards;
    int windows = 0;
    for (QWidget *window : openEveryWindow(f, help)) {
        const QList<QWidget *> order = tabOrderOf(window);
        if (order.isEmpty())
            continue;
        ++windows;
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QRect later(order[i]->mapTo(window, QPoint(0, 0)), order[i]->size());
            for (qsizetype j = i + 1; j < order.size(); ++j) {
                const QRect earlier(order[j]->mapTo(window, QPoint(0, 0)), order[j]->size());
                if (readBefore(earlier, later))
                    backwards << QStringLiteral("%1: %2 comes before %3")
                                     .arg(window->objectName(), order[i]->objectName(), order[j]->objectName());
            }
        }
    }
    QVERIFY(windows > 20);
    QVERIFY2(backwards.isEmpty(), qPrintable(backwards.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
