/*
 * Drives the program's start and end through Qt Test: the splash window, reading the font list
 * into the text and link dialogs' font boxes, the hand-over to the start-up wizard with the main
 * window made but hidden, the failure and Exit paths, and the order in which a shutdown closes
 * every window. Each test builds its own UiFixture, whose registry makes a window on its first get
 * and whose services supply the fonts (or fail when fontsThrow is set) and record messages and
 * busy-cursor calls. The helpers read combo entries, sort names as the boxes show them, list
 * visible windows and map object names to registry makers.
 */
#include "AboutBox.h"
#include "AddAddressDialog.h"
#include "AddChoiceDialog.h"
#include "AddressBookDialog.h"
#include "AdvancedTextDialog.h"
#include "BrowserDialog.h"
#include "CheckBoxFieldDialog.h"
#include "DropDownFieldDialog.h"
#include "LayoutsDialog.h"
#include "LinkDialog.h"
#include "MailFormDialog.h"
#include "MainWindow.h"
#include "PictureDialog.h"
#include "PushButtonFieldDialog.h"
#include "RadioButtonFieldDialog.h"
#include "RuleDialog.h"
#include "ScrollingTextFieldDialog.h"
#include "SortedCombo.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "TextBoxFieldDialog.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"
#include "UiFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace qv;

namespace {

// Collects every entry's text in index order, empty separator entries included, so a whole box can
// be compared with QCOMPARE in one step.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Takes the list by value and sorts the copy ignoring letter case, which is the order the boxes
// show below their separator; for example {"zapf", "Arial", "bitstream"} comes back as {"Arial",
// "bitstream", "zapf"}. It is only applied to the generated "Font NNN" names, which never differ
// by case alone.
QStringList sortedAsShown(QStringList names)
{
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return names;
}

// Program windows the user could still see.
QStringList visibleWindows()
{
    // Hidden top-level widgets are left out; tests compare the result with an empty list or a
    // single name, so the order in which Qt returns top-level widgets does not affect any outcome.
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << w->objectName();
    return names;
}

// The program's windows by object name, each made through the registry as its first use makes it.
template <class W> QWidget *make(WindowRegistry &registry)
{
    // The W pointer from get converts to QWidget *, so one function-pointer type fits every window
    // class in the table below.
    return registry.get<W>();
}

// Each key is the object name its window carries; shutdownOrder checks objectName against the key,
// so a mismatched key fails there. Data rows must use only keys listed here, since value() returns
// a null function pointer for any other name.
const QHash<QString, QWidget *(*)(WindowRegistry &)> windowMakers = {
    {"more", &make<LayoutsDialog>},
    {"Form1", &make<MainWindow>},
    {"EnterText", &make<TextDialog>},
    {"Linkit", &make<LinkDialog>},
    {"start", &make<StartUpWizard>},
    {"enterpicture", &make<PictureDialog>},
    {"advanced", &make<AdvancedTextDialog>},
    {"Address", &make<AddressBookDialog>},
    {"addlink", &make<AddAddressDialog>},
    {"preview", &make<BrowserDialog>},
    {"hr", &make<RuleDialog>},
    {"ab", &make<AboutBox>},
    {"about", &make<SplashWindow>},
    {"add", &make<AddChoiceDialog>},
    {"mailto", &make<MailFormDialog>},
    {"pro_drop", &make<DropDownFieldDialog>},
    {"pro_check", &make<CheckBoxFieldDialog>},
    {"pro_push", &make<PushButtonFieldDialog>},
    {"pro_radio", &make<RadioButtonFieldDialog>},
    {"pro_scroll", &make<ScrollingTextFieldDialog>},
    {"pro_text", &make<TextBoxFieldDialog>},
    {"edittb", &make<TitleBackgroundDialog>},
};

// Records the windows that are asked to close, in order.
class CloseRecorder : public QObject {
public:
    // Object names in the order their Close events reached the filter, with repeats kept, so a
    // window closed twice shows up twice.
    QStringList closed;
    // Sees each Close event before the window itself does and returns false so the event still
    // goes on to the window; the recorder only observes and never stops a close.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            closed << watched->objectName();
        return false;
    }
};

} // namespace

// Each private slot is one test case run in declaration order by QTEST_MAIN; a slot ending in
// _data fills the rows for the slot of the same name without that suffix.
class TestStartAndShutdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splashWaits();
    void fontLoading_data();
    void fontLoading();
    void progressFillsStepByStep();
    void okOpensWizardAndMainStaysHidden();
    void fontFailureEndsWithMessage();
    void exitBeforeOk();
    void wizardQuit();
    void shutdownOrder_data();
    void shutdownOrder();
    void startPageHelper();
};

// Checks the splash's captions and the name label's size and weight, then that no other window
// exists before a button is pressed, and that Escape neither hides the splash nor ends the
// program.
void TestStartAndShutdown::splashWaits()
{
    UiFixture f;
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    QCOMPARE(splash->windowTitle(), QString("About..."));
    QCOMPARE(control<QLabel>(splash, "Label1")->text(), QString("Quorvin v2.0 "));
    QCOMPARE(control<QPushButton>(splash, "Command1")->text(), QString("&Ok"));
    QCOMPARE(control<QPushButton>(splash, "Command3")->text(), QString("E&xit"));
    // The product name is shown whole, whatever font stands in for the decorative one.
    const QFontMetrics fm(control<QLabel>(splash, "Label1")->font());
    // Each word is measured on its own with the label's actual font, so the check holds whatever
    // family the system substitutes, as long as no single word is wider than the label.
    for (const QString &word : {QString("Quorvin"), QString("v2.0")})
        QVERIFY2(fm.horizontalAdvance(word) <= control<QLabel>(splash, "Label1")->width(), qPrintable(word));
    QCOMPARE(control<QLabel>(splash, "Label1")->font().pointSize(), 39);
    QVERIFY(control<QLabel>(splash, "Label1")->font().bold());
    // Nothing else exists until a button is pressed.
    QCOMPARE(f.registry.existing<MainWindow>(), nullptr);
    QCOMPARE(f.registry.existing<StartUpWizard>(), nullptr);
    QCOMPARE(f.registry.existing<TextDialog>(), nullptr);
    // Escape does not end the splash.
    QTest::keyClick(splash, Qt::Key_Escape);
    QVERIFY(splash->isVisible());
    QVERIFY(!f.registry.hasEnded());
}

// What the font boxes show first: the families every visitor's computer has.
const QStringList Common = {"Arial", "Courier New", "Georgia", "Times New Roman", "Verdana"};

// The fonts column is what the services report; others is the expected tail after the five common
// families and the separator.
void TestStartAndShutdown::fontLoading_data()
{
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<QStringList>("others"); // what the boxes show below the line, in order

    QStringList many;
    // The number is zero-padded to three digits so case-insensitive text order matches numeric
    // order: i = 0 gives "Font 119" and i = 119 gives "Font 000", so the input is fully reversed.
    for (int i = 0; i < 120; ++i)
        many << QStringLiteral("Font %1").arg(119 - i, 3, 10, QLatin1Char('0'));
    const QStringList manySorted = sortedAsShown(many);
    QTest::newRow("120 fonts in reverse order") << many << manySorted;

    QStringList shuffled = many;
    // The global generator gives a different order on each run, yet the expected list stays the
    // same, so any order-dependence in the loader shows up eventually.
    std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
    QTest::newRow("120 fonts shuffled") << shuffled << manySorted;

    // Verdana and Arial already sit among the common five, so they are not repeated below;
    // "courier" and "COURIER" merge, and the first spelling seen is kept.
    QTest::newRow("each family once") << QStringList{"Verdana", "Arial", "Verdana", "courier", "Arial Black", "COURIER"}
                                      << QStringList{"Arial Black", "courier"};
    // The bracketed foundry is removed before duplicates are merged: both C059 entries become one
    // "C059", and "Times New Roman [Monotype]" becomes a common family that does not appear below
    // the line.
    QTest::newRow("foundries dropped") << QStringList{"C059 [UKWN]",       "C059 [urw]",  "Nimbus Sans [UKWN]",
                                                      "Nimbus Sans [urw]", "DejaVu Sans", "Times New Roman [Monotype]"}
                                       << QStringList{"C059", "DejaVu Sans", "Nimbus Sans"};
    QTest::newRow("letter case does not sort apart")
        << QStringList{"zapf", "Arial", "bitstream", "Courier", "DejaVu Sans"}
        << QStringList{"bitstream", "Courier", "DejaVu Sans", "zapf"};
    // With nothing beyond the common five, no separator is added and the box holds exactly five
    // entries.
    QTest::newRow("only common ones") << QStringList{"Arial", "Georgia"} << QStringList{};
    QTest::newRow("with Times New Roman") << QStringList{"Times New Roman", "Arial", "Tahoma"} << QStringList{"Tahoma"};
}

// Supplies the row's fonts, presses Ok on the splash, then checks the progress bar and both font
// boxes.
void TestStartAndShutdown::fontLoading()
{
    QFETCH(QStringList, fonts);
    QFETCH(QStringList, others);
    UiFixture f;
    f.services.fonts = fonts;
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    click(splash, "Command1");

    // The bar runs from 0 to count minus 1, so 120 fonts give a maximum and final value of 119,
    // and two fonts give 1.
    QCOMPARE(control<QProgressBar>(splash, "pb")->maximum(), int(fonts.size()) - 1);
    QCOMPARE(control<QProgressBar>(splash, "pb")->value(), int(fonts.size()) - 1);
    // get makes the dialog if loading has not already made it; both boxes must hold the same
    // entries.
    for (QComboBox *combo : {control<QComboBox>(f.registry.get<TextDialog>(), "Combo1"),
                             control<QComboBox>(f.registry.get<LinkDialog>(), "Combo1")}) {
        // The common five, a line (an empty entry that the box draws as a separator), the rest.
        const QStringList items = comboItems(combo);
        QCOMPARE(items.mid(0, 5), Common);
        if (others.isEmpty()) {
            QCOMPARE(items.size(), 5);
        } else {
            QCOMPARE(items.at(5), QString());
            // QComboBox::insertSeparator marks its entry with this role value, which is how a true
            // separator is told apart from an empty family name.
            QCOMPARE(combo->itemData(5, Qt::AccessibleDescriptionRole).toString(), QString("separator"));
            QCOMPARE(items.mid(6), others);
        }
        // No family twice, whatever its letter case; no foundry in brackets.
        QSet<QString> seen;
        for (const QString &item : items) {
            QVERIFY2(!item.contains('[') && !item.contains(']'), qPrintable(item));
            if (item.isEmpty())
                continue;
            QVERIFY2(!seen.contains(item.toCaseFolded()), qPrintable(item));
            seen.insert(item.toCaseFolded());
        }
        // Times New Roman is selected even in rows where the system lacks it, because it is always
        // among the common five.
        QCOMPARE(combo->currentText(), QString("Times New Roman"));
    }
}

// Reads 120 fonts and expects exactly 119 valueChanged signals valued 1 to 119 in order, so the
// bar advances one step per font after the first and never jumps or repeats.
void TestStartAndShutdown::progressFillsStepByStep()
{
    UiFixture f;
    for (int i = 0; i < 120; ++i)
        f.services.fonts << QStringLiteral("Font %1").arg(i);
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    QSignalSpy values(control<QProgressBar>(splash, "pb"), &QProgressBar::valueChanged);
    click(splash, "Command1");
    QCOMPARE(values.size(), 119);
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(values[i][0].toInt(), i + 1);
    // The hourglass shows while the fonts are read and goes again.
    QVERIFY(!f.services.busyCalls.isEmpty());
    QCOMPARE(f.services.busyCalls.first(), true);
    QCOMPARE(f.services.busyCalls.count(true), f.services.busyCalls.count(false));
}

// With a single font, Ok must leave only the non-modal wizard ("start") on screen; the main window
// exists but stays hidden, carrying the untitled caption, whose "[*]" is Qt's modified-marker
// placeholder.
void TestStartAndShutdown::okOpensWizardAndMainStaysHidden()
{
    UiFixture f;
    f.services.fonts = {"Arial"};
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    click(splash, "Command1");
    StartUpWizard *wizard = f.registry.existing<StartUpWizard>();
    QVERIFY(wizard);
    QVERIFY(wizard->isVisible());
    QVERIFY(!wizard->isModal());
    QVERIFY(!splash->isVisible());
    MainWindow *main = f.registry.existing<MainWindow>();
    QVERIFY(main);
    QVERIFY(!main->isVisible());
    QCOMPARE(main->windowTitle(), QString("Quorvin - untitled.html[*]"));
    QCOMPARE(visibleWindows(), QStringList{"start"});
    QVERIFY(f.services.messages.isEmpty());
}

// When reading the fonts fails, the program ends after exactly one Critical message, without
// making the wizard and without leaving any window visible.
void TestStartAndShutdown::fontFailureEndsWithMessage()
{
    UiFixture f;
    f.services.fontsThrow = true;
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    click(splash, "Command1");
    QVERIFY(ended);
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Critical);
    QVERIFY(!f.services.messages[0].text.isEmpty());
    QCOMPARE(f.registry.existing<StartUpWizard>(), nullptr);
    QCOMPARE(visibleWindows(), QStringList());
}

// Exit ends the program without a message, and without making the main window or the text dialog.
void TestStartAndShutdown::exitBeforeOk()
{
    UiFixture f;
    // Reading the fonts would fail loudly: Exit must not read them.
    f.services.fontsThrow = true;
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    click(splash, "Command3");
    QVERIFY(ended);
    QVERIFY(f.services.messages.isEmpty());
    QCOMPARE(f.registry.existing<MainWindow>(), nullptr);
    QCOMPARE(f.registry.existing<TextDialog>(), nullptr);
    QCOMPARE(visibleWindows(), QStringList());
}

// Text is typed into the wizard's title field and then Quit is pressed: no question is asked, and
// byName afterwards finds none of the windows, so the registry no longer holds them.
void TestStartAndShutdown::wizardQuit()
{
    UiFixture f;
    f.services.fonts = {"Arial", "Times New Roman"};
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    click(splash, "Command1");
    StartUpWizard *wizard = f.registry.existing<StartUpWizard>();
    control<QLineEdit>(wizard, "Text1")->setText("Not saved");
    click(wizard, "Command8");
    QVERIFY(ended);
    // No question on the way out.
    QVERIFY(f.services.messages.isEmpty());
    for (const char *name : {"Form1", "EnterText", "Linkit", "start", "about"})
        QVERIFY2(!f.registry.byName(name), name);
    QCOMPARE(visibleWindows(), QStringList());
}

// order is the sequence in which shutdown must close the windows, whatever order they were made
// in.
void TestStartAndShutdown::shutdownOrder_data()
{
    const QStringList order = {"more",      "Form1",      "EnterText", "Linkit",   "start",     "enterpicture",
                               "advanced",  "Address",    "addlink",   "preview",  "hr",        "ab",
                               "about",     "add",        "mailto",    "pro_drop", "pro_check", "pro_push",
                               "pro_radio", "pro_scroll", "pro_text",  "edittb"};
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QStringList>("closed");
    // Made in the opposite order: the order of closing is the program's, not the order of first use.
    QStringList reversed(order.crbegin(), order.crend());
    QTest::newRow("every window") << reversed << order;
    // A window never opened is skipped.
    QTest::newRow("a few windows") << QStringList{"edittb", "about", "Form1", "more"}
                                   << QStringList{"more", "Form1", "about", "edittb"};
}

// Makes each named window through windowMakers, attaches the recorder, then calls shutdown; the
// recorded list must equal the expected one exactly, so an extra close, a repeat, or a window made
// during shutdown would fail the comparison.
void TestStartAndShutdown::shutdownOrder()
{
    QFETCH(QStringList, made);
    QFETCH(QStringList, closed);
    UiFixture f;
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    CloseRecorder recorder;
    for (const QString &name : made) {
        QWidget *w = windowMakers.value(name)(f.registry);
        QCOMPARE(w->objectName(), name);
        w->installEventFilter(&recorder);
    }
    f.registry.shutdown();
    QVERIFY(ended);
    QCOMPARE(recorder.closed, closed);
    for (const QString &name : made)
        QVERIFY2(!f.registry.byName(name), qPrintable(name));
}

// The fixture's startPage helper must leave the main window shown with the page title in its
// caption and HTML, the wizard hidden, and the text dialog's font box filled, as after the
// splash's Ok.
void TestStartAndShutdown::startPageHelper()
{
    UiFixture f;
    f.startPage("Helper");
    MainWindow *main = f.main();
    QVERIFY(main->isVisible());
    QCOMPARE(main->windowTitle(), QString("Quorvin - (Helper)[*]"));
    QVERIFY(main->page().htmlText().startsWith("<HEAD>\r\n<TITLE>Helper</TITLE>\r\n"));
    QVERIFY(!f.registry.get<StartUpWizard>()->isVisible());
    QVERIFY(control<QComboBox>(f.registry.get<TextDialog>(), "Combo1")->count() > 0);
}

// QTEST_MAIN builds the QApplication and runs every slot; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestStartAndShutdown)
#include "tst_startandshutdown.moc"
