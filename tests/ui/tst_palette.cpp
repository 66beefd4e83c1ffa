#include "ControlColours.h"
#include "EveryWindow.h"
#include "MainWindow.h"
#include "TextDialog.h"
#include "UiFixture.h"

#include "Contrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace qv;

namespace {

// Controls that show the page's own colours (the colour sample, the page's guide and list, a text in its
// colour): they keep the page's colours whatever the desktop's are.
bool showsPageColours(const QWidget *w)
{
    const QWidget *window = w->window();
    // The colour sample of the wizard and of the title and background dialog, with its three texts.
    static const QStringList sample = {"Shape1", "Label6", "Label7", "Label8", "Image1"};
    if ((window->objectName() == QLatin1String("start") || window->objectName() == QLatin1String("edittb")) &&
        sample.contains(w->objectName()))
        return true;
    // The main window's guide and list, and the text and link boxes that preview the text in its colours.
    return (window->objectName() == QLatin1String("Form1") &&
            (w->objectName() == QLatin1String("Text2") || w->objectName() == QLatin1String("List1"))) ||
           (window->objectName() == QLatin1String("EnterText") && w->objectName() == QLatin1String("Text1")) ||
           (window->objectName() == QLatin1String("Linkit") && w->objectName() == QLatin1String("Text2")) ||
           (window->objectName() == QLatin1String("mailto") && w->objectName() == QLatin1String("Text2"));
}

// The colours a control's text is drawn in: the text and what stands behind it.
std::optional<std::pair<QColor, QColor>> textColours(const QWidget *w)
{
    const QPalette p = w->palette();
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
        qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w))
        return std::pair{p.color(QPalette::Text), p.color(QPalette::Base)};
    if (qobject_cast<const QComboBox *>(w))
        return std::pair{p.color(QPalette::ButtonText), p.color(QPalette::Button)};
    if (qobject_cast<const QPushButton *>(w))
        return std::pair{p.color(QPalette::ButtonText), p.color(QPalette::Button)};
    if (qobject_cast<const QLabel *>(w) || qobject_cast<const QCheckBox *>(w) ||
        qobject_cast<const QRadioButton *>(w) || qobject_cast<const QGroupBox *>(w))
        return std::pair{p.color(QPalette::WindowText), p.color(QPalette::Window)};
    return std::nullopt;
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTextReads_data();
    void everyTextReads();
    void greyOnlyWithoutADesktopPalette();
    void boxesStandOutFromTheWindow_data();
    void boxesStandOutFromTheWindow();
};

void TestPalette::everyTextReads_data()
{
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
    QTest::newRow("high contrast") << QStringLiteral("contrast");
}

void TestPalette::everyTextReads()
{
    QFETCH(QString, palette);
    setUpTestApplication();
    const QPalette before = QApplication::palette();
    QApplication::setPalette(desktopPalette(palette));
    {
        UiFixture f;
        std::unique_ptr<QWidget> help;
        QStringList faint;
        int texts = 0;
        for (QWidget *window : openEveryWindow(f, help)) {
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (!w->isVisible() || !w->isEnabled() || showsPageColours(w))
                    continue;
                const auto colours = textColours(w);
                if (!colours)
                    continue;
                ++texts;
                const double contrast = contrastOf(colours->first, colours->second);
                if (contrast < ReadableContrast)
                    faint << QStringLiteral("%1/%2: %3 on %4, %5:1")
                                 .arg(window->objectName(), w->objectName(), colours->first.name(),
                                      colours->second.name())
                                 .arg(contrast, 0, 'f', 2);
            }
        }
        QVERIFY2(texts > 200, qPrintable(QString::number(texts)));
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
    }
    QApplication::setPalette(before);
}

void TestPalette::greyOnlyWithoutADesktopPalette()
{
    setUpTestApplication();
    const QPalette before = QApplication::palette();
    for (const QString &name : {QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("contrast")}) {
        QApplication::setPalette(desktopPalette(name));
        UiFixture f;
        f.startPage();
        const QColor expected =
            name == QLatin1String("light") ? DialogGrey : desktopPalette(name).color(QPalette::Window);
        QCOMPARE(f.main()->palette().color(QPalette::Window), expected);
        QCOMPARE(f.registry.get<TextDialog>()->palette().color(QPalette::Window), expected);
    }
    QApplication::setPalette(before);
}

void TestPalette::boxesStandOutFromTheWindow_data()
{
    everyTextReads_data();
}

// A text box and a list are seen against the window: their frame differs from the window around
// them, on a black window too, where a frame a shade darker than the window would be none.
void TestPalette::boxesStandOutFromTheWindow()
{
    QFETCH(QString, palette);
    setUpTestApplication();
    const QPalette before = QApplication::palette();
    QApplication::setPalette(desktopPalette(palette));
    {
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(200, 145);
        auto *box = new QLineEdit(&window);
        box->setGeometry(20, 20, 160, 24);
        auto *list = new QListWidget(&window);
        list->setGeometry(20, 60, 160, 30);
        auto *combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->setGeometry(20, 95, 160, 24);
        auto *check = new QCheckBox(&window);
        check->setGeometry(20, 122, 20, 16);
        auto *option = new QRadioButton(&window);
        option->setGeometry(100, 122, 20, 16);
        const QImage drawn = window.grab().toImage();
        const QColor back = window.palette().color(QPalette::Window);
        for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(list), static_cast<QWidget *>(combo),
                           static_cast<QWidget *>(check), static_cast<QWidget *>(option)}) {
            // The strongest contrast along the control's left part, against the window (a check box's
            // or option button's mark stands a little in from its edge).
            double strongest = 1;
            const QRect r = w->geometry();
            const int depth = qobject_cast<QAbstractButton *>(w) ? r.width() / 2 : 2;
            for (int y = r.top() + 2; y < r.bottom() - 2; ++y)
                for (int x = r.left(); x < r.left() + depth; ++x)
                    strongest = std::max(strongest, contrastOf(drawn.pixelColor(x, y), back));
            QVERIFY2(strongest >= 1.5,
                     qPrintable(QStringLiteral("%1: %2:1").arg(w->metaObject()->className()).arg(strongest)));
        }
    }
    QApplication::setPalette(before);
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
