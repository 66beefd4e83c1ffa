/*
 * Qt Test cases drive the text dialog through its widgets and check the HTML text, guide text and
 * element list it writes to the page. Each case builds a TextFixture, which sets a page head and
 * moves both carets to the end, then opens the dialog with the main window's Command1 and takes
 * the dialog from the registry. Controls are found by object name through control<>. Combo choices
 * go either through an exact item match plus textActivated or through typed keys, so both the list
 * path and the free-text path are exercised. Edit and mail cases set the mode, and for mail the
 * target stores, before showModal; edit cases read elements back with locateText to check that a
 * round trip gives the same page.
 */
#include "AdvancedTextDialog.h"
#include "ColourTable.h"
#include "ControlColours.h"
#include "MainWindow.h"
#include "TextDialog.h"
#include "TextElement.h"
#include "Twips.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace qv;

namespace {

// The hidden label that says why the dialog is open.
QLabel *modeLabel(TextDialog *d)
{
    // The label is looked up by object name on each call, so it follows whatever dialog is passed.
    // Tests read its text to see the dialog's mode: empty after a reset or close, and "edit" while
    // an edit is still pending.
    return control<QLabel>(d, "Label1");
}

// Page head with CRLF line ends that every fixture starts from; most expected HTML is Head plus
// what the dialog appends, so any change here shifts every expected string.
const QString Head = "<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                     "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n";

// The main window with a page head, as after the Start Up wizard, and the text
// dialog opened by the TEXT button.
struct TextFixture {
    // Holds the application under test; w and d are taken from it and are used only while the
    // fixture lives.
    UiFixture f;
    MainWindow *w = nullptr;
    // Null until pressText runs; type and choose dereference it, so they need pressText first, or
    // d set directly as the mail test does.
    TextDialog *d = nullptr;

    // Sets the head, then moves both carets to the end, so the first insert lands after the BODY
    // line.
    TextFixture()
    {
        w = f.main();
        page().setHtmlText(Head);
        page().caretsToEnd();
    }
    PageDocument &page() { return w->page(); }
    // Clicks the main window's Command1 and fetches the existing dialog into d for the other
    // helpers; the tests rely on each press giving back the same dialog object.
    TextDialog *pressText()
    {
        click(w, "Command1");
        d = f.registry.existing<TextDialog>();
        return d;
    }
    // Looked up in the registry on every call rather than cached in the fixture.
    AdvancedTextDialog *options() { return f.registry.get<AdvancedTextDialog>(); }

    // Sets the whole text at once rather than typing, so no key events reach the box.
    void type(const QString &text) { control<QPlainTextEdit>(d, "Text1")->setPlainText(text); }
    // A combo box as the user leaves it after choosing or typing.
    void choose(const char *combo, const QString &text)
    {
        auto *c = control<QComboBox>(d, combo);
        // Exact and case-sensitive, so "red" finds no item and takes the typing path;
        // sampleColourFaceAndStyles depends on that.
        const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0) {
            c->setCurrentIndex(i);
            // setCurrentIndex alone does not emit textActivated, so the signal is sent by hand to
            // stand for a user's pick.
            emit c->textActivated(text);
        } else {
            // Not in the list: the editable line is cleared and the text typed key by key, so the
            // dialog sees the edited-text path. This needs an editable combo, since lineEdit
            // returns null otherwise.
            c->lineEdit()->clear();
            QTest::keyClicks(c->lineEdit(), text);
        }
    }
    // setChecked fires toggled only when the state changes, so ticking an already ticked box does
    // nothing.
    void tick(QWidget *window, const char *box, bool on = true) { control<QCheckBox>(window, box)->setChecked(on); }
    void comment(const QString &text)
    {
        // Check2 is ticked first because the comment box is disabled and emptied while Check2 is
        // clear, as advancedCommentBox shows.
        tick(options(), "Check2");
        control<QLineEdit>(options(), "Text1")->setText(text);
    }
};

// The dialog's Text1 box doubles as the preview; its font shows face, size and styles, and these
// helpers read it for comparison.
QFont sampleFont(TextDialog *d)
{
    return control<QPlainTextEdit>(d, "Text1")->font();
}
DisplayColour sampleColour(TextDialog *d)
{
    // boxFore and boxBack read the box's foreground and background, and toDisplay turns them into
    // DisplayColour so they compare with the expected values.
    return toDisplay(boxFore(control<QPlainTextEdit>(d, "Text1")));
}
DisplayColour sampleBack(TextDialog *d)
{
    return toDisplay(boxBack(control<QPlainTextEdit>(d, "Text1")));
}

} // namespace

// Each private slot is one test case; a slot ending in _data supplies rows to the slot of the same
// name, which then runs once per row.
class TestText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void creationState();
    void textButtonResetsEverything();
    void textButtonPreselectsThePageTextColour_data();
    void textButtonPreselectsThePageTextColour();

    void okWritesTheElement_data();
    void okWritesTheElement();
    void okWritesAtTheHtmlCaret();
    void cancelWritesNothingAndKeepsTheFields();
    void keyboardOkAndCancel();

    void sampleSize_data();
    void sampleSize();
    void sampleColourFaceAndStyles();
    void pageTextColourFromTheWizard();

    void adviceAndHelp();
    void advancedCommentBox();
    void advancedOptionsSurviveItsCancel();

    void editRoundTrip();
    void editUnchangedKeepsThePage_data();
    void editUnchangedKeepsThePage();
    void editThatCannotFindItsElement();
    void mailModeWritesIntoTheBuilder();
    void mailModeKeepsTheLastValues();
};

// Checks the dialog as first built, before any TEXT press: title, size, the 15 colour names from
// Aqua to Yellow, sizes 1 to 7 with 4 and Times New Roman preselected, a hidden empty mode label,
// and an options dialog with both boxes clear and the comment box disabled on 0xC0C0C0.
void TestText::creationState()
{
    UiFixture f;
    // The guide colours must be set before get creates the dialog, because the sample background
    // tested below comes from them at creation.
    f.main()->page().setGuideColours(0x00FFFF, 0xFF0000); // made before the dialog: yellow page
    TextDialog *d = f.registry.get<TextDialog>();
    QCOMPARE(d->windowTitle(), QString("Insert Text"));
    QCOMPARE(d->size(), QSize(tw(5355), tw(3855)));
    auto *colours = control<QComboBox>(d, "Combo2");
    QCOMPARE(colours->count(), 15);
    QCOMPARE(colours->itemText(0), QString("Aqua"));
    QCOMPARE(colours->itemText(14), QString("Yellow"));
    auto *sizes = control<QComboBox>(d, "Combo3");
    QStringList items;
    for (int i = 0; i < sizes->count(); ++i)
        items << sizes->itemText(i);
    QCOMPARE(items, QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(sizes->currentText(), QString("4"));
    QCOMPARE(control<QComboBox>(d, "Combo1")->currentText(), QString("Times New Roman"));
    // 13.5 points is the sample size for size 4, the same value sampleSize lists for that row.
    QCOMPARE(sampleFont(d).pointSizeF(), 13.5);
    QCOMPARE(sampleBack(d), DisplayColour(0x00FFFF));
    QVERIFY(control<QLabel>(d, "Label1")->text().isEmpty());
    QVERIFY(!control<QLabel>(d, "Label1")->isVisibleTo(d));
    AdvancedTextDialog *a = f.registry.get<AdvancedTextDialog>();
    QCOMPARE(a->windowTitle(), QString("Advanced Options"));
    QVERIFY(!control<QCheckBox>(a, "Check1")->isChecked());
    QVERIFY(!control<QCheckBox>(a, "Check2")->isChecked());
    QVERIFY(!control<QLineEdit>(a, "Text1")->isEnabled());
    QCOMPARE(toDisplay(boxBack(control<QLineEdit>(a, "Text1"))), DisplayColour(0xC0C0C0));
}

// Every field is changed and the dialog is left in mail mode before Cancel, so the next TEXT press
// must reset all of them, the options included, and clear the mode label.
void TestText::textButtonResetsEverything()
{
    TextFixture t;
    // The colour combo must show Red afterwards, taken from this guide text colour rather than the
    // Blue chosen below.
    t.page().setGuideColours(0xFFFFFF, 0x0000FF); // red text
    TextDialog *d = t.pressText();
    // Leave every field changed, as a mail caption would.
    t.type("old");
    t.choose("Combo1", "Arial");
    t.choose("Combo3", "7");
    t.choose("Combo2", "Blue");
    for (const char *box : {"Check1", "Check2", "Check3", "Check4"})
        t.tick(d, box);
    t.tick(t.options(), "Check1");
    t.comment("note");
    d->setMode(DialogMode::Mail);
    // Command2 is Cancel; the dialog is only hidden, so the changed fields stay until the next
    // TEXT press.
    click(d, "Command2");

    t.pressText();
    QVERIFY(d->isVisible());
    QVERIFY(d->isModal());
    QCOMPARE(modeLabel(d)->text(), QString());
    QVERIFY(control<QPlainTextEdit>(d, "Text1")->toPlainText().isEmpty());
    QCOMPARE(control<QComboBox>(d, "Combo1")->currentText(), QString("Times New Roman"));
    QCOMPARE(control<QComboBox>(d, "Combo3")->currentText(), QString("4"));
    QCOMPARE(control<QComboBox>(d, "Combo2")->currentText(), QString("Red"));
    for (const char *box : {"Check1", "Check2", "Check3", "Check4"})
        QVERIFY2(!control<QCheckBox>(d, box)->isChecked(), box);
    const QFont font = sampleFont(d);
    QCOMPARE(font.family(), QString("Times New Roman"));
    QCOMPARE(font.pointSizeF(), 13.5);
    QVERIFY(!font.bold() && !font.italic() && !font.underline());
    QCOMPARE(sampleColour(d), DisplayColour(0x0000FF));
    AdvancedTextDialog *a = t.options();
    QVERIFY(!control<QCheckBox>(a, "Check1")->isChecked());
    QVERIFY(!control<QCheckBox>(a, "Check2")->isChecked());
    QVERIFY(control<QLineEdit>(a, "Text1")->text().isEmpty());
    QVERIFY(!control<QLineEdit>(a, "Text1")->isEnabled());
    QCOMPARE(toDisplay(boxBack(control<QLineEdit>(a, "Text1"))), DisplayColour(0xC0C0C0));
}

// Each row pairs a guide text colour with the name TEXT should preselect; an empty name means no
// table entry matches, so the combo text stays blank.
void TestText::textButtonPreselectsThePageTextColour_data()
{
    QTest::addColumn<DisplayColour>("fore");
    QTest::addColumn<QString>("name");
    QTest::newRow("Turquoise") << DisplayColour(0x808000) << "Turquoise";
    QTest::newRow("Dark Red") << DisplayColour(0x000080) << "Dark Red";
    QTest::newRow("black") << DisplayColour(0) << "Black";
    // The colour that "#408080" itself stands for is not Turquoise's display value.
    QTest::newRow("no table colour") << DisplayColour(0x808040) << "";
}

// Sets the page text colour; TEXT must then name it in the combo, colour the sample with it, and
// use it for a text inserted without a colour choice.
void TestText::textButtonPreselectsThePageTextColour()
{
    QFETCH(DisplayColour, fore);
    QFETCH(QString, name);
    TextFixture t;
    t.page().setGuideColours(0xFFFFFF, fore);
    TextDialog *d = t.pressText();
    QCOMPARE(control<QComboBox>(d, "Combo2")->currentText(), name);
    QCOMPARE(sampleColour(d), fore);
    // A text inserted without choosing a colour carries the preselected one.
    t.type("x");
    click(d, "Command1");
    // COLOR is built with colourHtml from the preselected name, so the unmatched row expects
    // whatever colourHtml gives for an empty name, and its guide line carries an empty "()" pair.
    QVERIFY(t.page().htmlText().endsWith(" COLOR=" + colourHtml(name) + " SIZE=4>x</FONT></PRE>\r\n"));
    QVERIFY(t.page().guideText().endsWith("x (4) (" + name + ") (Times New Roman)\r\n"));
}

// Each row gives the typed text, an optional face, colour and size (empty keeps the default), the
// ticks to apply, and the expected HTML fragment and guide line without their trailing CRLF.
void TestText::okWritesTheElement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("ticks"); // dialog boxes, then "flash" and "comment:<text>" of the options
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");

    // Times New Roman is quoted in FACE, while Arial and Courier in the later rows are not.
    QTest::newRow("defaults") << "Hello"
                              << ""
                              << ""
                              << "" << QStringList()
                              << "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>Hello</FONT></PRE>"
                              << "Hello (4) (Black) (Times New Roman)";
    // Tags nest with BLINK outermost, then CENTER, U, I, B, PRE and FONT; the comment sits inside
    // FONT right after the text, and the guide lists Centered first and omits flashing and the
    // comment.
    QTest::newRow("everything") << "Hi"
                                << "Arial"
                                << "Red"
                                << "5" << QStringList({"Check1", "Check2", "Check3", "Check4", "flash", "comment:note"})
                                << "<BLINK><CENTER><U><I><B><PRE><FONT FACE=Arial COLOR=#FF0000 SIZE=5>Hi<!--note-->"
                                   "</FONT></PRE></B></I></U></CENTER></BLINK>"
                                << "Hi (Centered) (Bold) (Italics) (Underline) (5) (Red) (Arial)";
    // A newline typed in the box becomes CRLF in both the HTML and the guide.
    QTest::newRow("two lines") << "a\nb"
                               << "Courier"
                               << "Turquoise"
                               << "2" << QStringList()
                               << "<PRE><FONT FACE=Courier COLOR=#408080 SIZE=2>a\r\nb</FONT></PRE>"
                               << "a\r\nb (2) (Turquoise) (Courier)";
    QTest::newRow("empty text") << ""
                                << ""
                                << ""
                                << "" << QStringList()
                                << "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4></FONT></PRE>"
                                << " (4) (Black) (Times New Roman)";
    // A colour name not in the table goes into the guide as typed but leaves the COLOR value empty
    // in the HTML.
    QTest::newRow("typed colour") << "x"
                                  << ""
                                  << "Mauve"
                                  << "" << QStringList()
                                  << "<PRE><FONT FACE=\"Times New Roman\" COLOR= SIZE=4>x</FONT></PRE>"
                                  << "x (4) (Mauve) (Times New Roman)";
    // A typed size is copied unchanged into SIZE and into the guide.
    QTest::newRow("typed size") << "x"
                                << ""
                                << ""
                                << "+2" << QStringList()
                                << "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=+2>x</FONT></PRE>"
                                << "x (+2) (Black) (Times New Roman)";
    // A comment typed and then unticked must not reach the HTML, because unticking empties the
    // box.
    QTest::newRow("comment typed but not ticked") << "x"
                                                  << ""
                                                  << ""
                                                  << "" << QStringList({"comment-unticked"})
                                                  << "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>x"
                                                     "</FONT></PRE>"
                                                  << "x (4) (Black) (Times New Roman)";
}

// A guide line and a line break come first, so the expected output also checks that the text lands
// after the break in both boxes and that its list entry follows the break's entry.
void TestText::okWritesTheElement()
{
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(QString, colour);
    QFETCH(QString, size);
    QFETCH(QStringList, ticks);
    QFETCH(QString, html);
    QFETCH(QString, guide);

    TextFixture t;
    t.page().setGuideText("Guide\r\n");
    // caretsToEnd runs again after setGuideText so that the break goes at the end of both boxes;
    // the expected guide "Guide\r\n\r\n" relies on that.
    t.page().caretsToEnd();
    t.page().insertLineBreak();
    TextDialog *d = t.pressText();
    t.type(text);
    if (!face.isEmpty())
        t.choose("Combo1", face);
    if (!colour.isEmpty())
        t.choose("Combo2", colour);
    if (!size.isEmpty())
        t.choose("Combo3", size);
    // "flash" ticks the options' Check1, "comment:" ticks Check2 and types what follows the
    // 8-character prefix, "comment-unticked" types and then unticks, and any other entry names a
    // check box of the dialog.
    for (const QString &tick : ticks) {
        if (tick == "flash")
            t.tick(t.options(), "Check1");
        else if (tick.startsWith("comment:"))
            t.comment(tick.mid(8));
        else if (tick == "comment-unticked") {
            t.comment("lost");
            t.tick(t.options(), "Check2", false);
        } else
            t.tick(d, qPrintable(tick));
    }
    click(d, "Command1");

    // The break contributes "<BR>\r\n" and each insert ends with CRLF.
    QCOMPARE(t.page().htmlText(), Head + "<BR>\r\n" + html + "\r\n");
    QCOMPARE(t.page().guideText(), "Guide\r\n\r\n" + guide + "\r\n");
    // The list entry carries the text with CRLF line ends, as the HTML does.
    QCOMPARE(t.page().list().entries(),
             QStringList({"-- Line Break --", "Text: " + QString(text).replace("\n", "\r\n")}));
    // After Ok both carets sit at the end of their boxes, whatever the rows wrote.
    QCOMPARE(t.page().html().selStart(), t.page().html().length());
    QCOMPARE(t.page().guide().selStart(), t.page().guide().length());
    QVERIFY(!d->isVisible());
    QCOMPARE(modeLabel(d)->text(), QString());
    // No row raises a message box.
    QVERIFY(t.f.services.messages.isEmpty());
}

// Carets placed inside the page: the text must go in at the HTML caret between the two breaks and
// at the start of the guide, while its list entry is still appended last.
void TestText::okWritesAtTheHtmlCaret()
{
    TextFixture t;
    t.page().insertLineBreak();
    t.page().insertLineBreak();
    // Head plus the 6 characters of "<BR>\r\n" puts the caret just after the first break.
    const int caret = Head.size() + 6; // between the two line breaks
    t.page().html().setSelection(caret, 0);
    t.page().guide().setSelection(0, 0);
    TextDialog *d = t.pressText();
    modeLabel(d)->setText("norm"); // any word but "mail" and "edit" inserts
    t.type("mid");
    click(d, "Command1");
    const QString fragment = "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>mid</FONT></PRE>\r\n";
    QCOMPARE(t.page().htmlText(), Head + "<BR>\r\n" + fragment + "<BR>\r\n");
    QCOMPARE(t.page().guideText(), QString("mid (4) (Black) (Times New Roman)\r\n\r\n\r\n"));
    QCOMPARE(t.page().list().entries(), QStringList({"-- Line Break --", "-- Line Break --", "Text: mid"}));
    // After the insert the HTML caret moves to the end, not to the end of the fragment.
    QCOMPARE(t.page().html().selStart(), t.page().html().length());
}

// Cancel must leave page and list untouched and hide the dialog, keeping its fields as they were
// set.
void TestText::cancelWritesNothingAndKeepsTheFields()
{
    TextFixture t;
    TextDialog *d = t.pressText();
    t.type("kept");
    t.choose("Combo2", "Green");
    t.tick(d, "Check3");
    click(d, "Command2");
    QCOMPARE(t.page().htmlText(), Head);
    QVERIFY(t.page().guideText().isEmpty());
    QCOMPARE(t.page().list().count(), 0);
    QVERIFY(!d->isVisible());
    QCOMPARE(modeLabel(d)->text(), QString());
    // Hidden, not destroyed: the fields hold what they held.
    QCOMPARE(t.f.registry.existing<TextDialog>(), d);
    QCOMPARE(control<QPlainTextEdit>(d, "Text1")->toPlainText(), QString("kept"));
    QCOMPARE(control<QComboBox>(d, "Combo2")->currentText(), QString("Green"));
    QVERIFY(control<QCheckBox>(d, "Check3")->isChecked());
}

// Escape cancels even in edit mode and clears the mode label; Return on a focused check box still
// triggers Ok.
void TestText::keyboardOkAndCancel()
{
    TextFixture t;
    TextDialog *d = t.pressText();
    t.type("typed");
    d->setMode(DialogMode::Edit);
    QTest::keyClick(d, Qt::Key_Escape);
    QVERIFY(!d->isVisible());
    QCOMPARE(modeLabel(d)->text(), QString());
    QCOMPARE(t.page().htmlText(), Head);

    t.pressText();
    t.type("by Enter");
    auto *bold = control<QCheckBox>(d, "Check1");
    bold->setFocus();
    QTest::keyClick(bold, Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QVERIFY(t.page().htmlText().endsWith(">by Enter</FONT></PRE>\r\n"));

    // Enter in a size typed by hand is Ok too.
    t.pressText();
    t.type("sized");
    t.choose("Combo3", "+1");
    // "+1" is not a list item, so choose types it; Return in that line edit must reach Ok and
    // write the element.
    QTest::keyClick(control<QComboBox>(d, "Combo3")->lineEdit(), Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QVERIFY(t.page().htmlText().endsWith(" SIZE=+1>sized</FONT></PRE>\r\n"));

    // Escape closes the options, which keep what was set.
    AdvancedTextDialog *a = t.options();
    t.pressText();
    click(d, "Command3");
    QVERIFY(a->isVisible());
    t.tick(a, "Check1");
    QTest::keyClick(a, Qt::Key_Escape);
    QVERIFY(!a->isVisible());
    QVERIFY(control<QCheckBox>(a, "Check1")->isChecked());
}

// Sizes 1 to 7 map to fixed sample point sizes; the last rows check that other values change
// nothing.
void TestText::sampleSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("points");
    QTest::newRow("1") << "1" << 8.25;
    QTest::newRow("2") << "2" << 9.75;
    QTest::newRow("3") << "3" << 12.0;
    QTest::newRow("4") << "4" << 13.5;
    QTest::newRow("5") << "5" << 18.0;
    QTest::newRow("6") << "6" << 24.0;
    QTest::newRow("7") << "7" << 39.75;
    // Anything else leaves the sample at its last size (here "6").
    QTest::newRow("+2") << "+2" << 24.0;
    QTest::newRow("8") << "8" << 24.0;
    QTest::newRow("empty") << "" << 24.0;
}

void TestText::sampleSize()
{
    QFETCH(QString, size);
    QFETCH(double, points);
    TextFixture t;
    TextDialog *d = t.pressText();
    // Choosing 6 first gives a known previous size of 24 points for the rows that must leave it
    // unchanged.
    t.choose("Combo3", "6");
    t.choose("Combo3", size);
    QCOMPARE(sampleFont(d).pointSizeF(), points);
    // The chosen or typed text stays in the combo even when the sample keeps its old size.
    QCOMPARE(control<QComboBox>(d, "Combo3")->currentText(), size);
}

// Colour names set the sample foreground, the face combo its family, and Check1 to Check3 bold,
// italic and underline independently, while Check4 leaves the font as it was.
void TestText::sampleColourFaceAndStyles()
{
    TextFixture t;
    TextDialog *d = t.pressText();
    t.choose("Combo2", "Turquoise");
    QCOMPARE(sampleColour(d), DisplayColour(0x808000));
    t.choose("Combo2", "Dark Red");
    QCOMPARE(sampleColour(d), DisplayColour(0x000080));
    t.choose("Combo2", "red"); // names are exact: a typed "red" is no colour, so black
    QCOMPARE(sampleColour(d), DisplayColour(0));

    t.choose("Combo1", "Courier New");
    QCOMPARE(sampleFont(d).family(), QString("Courier New"));

    t.tick(d, "Check1");
    QVERIFY(sampleFont(d).bold());
    t.tick(d, "Check2");
    QVERIFY(sampleFont(d).italic());
    t.tick(d, "Check3");
    QVERIFY(sampleFont(d).underline());
    t.tick(d, "Check1", false);
    QVERIFY(!sampleFont(d).bold());
    QVERIFY(sampleFont(d).italic() && sampleFont(d).underline());
    const QFont before = sampleFont(d);
    t.tick(d, "Check4"); // Center does not show in the sample
    QCOMPARE(sampleFont(d), before);
    QCOMPARE(sampleFont(d).family(), QString("Courier New"));
}

// The dialog is fetched with get, not opened by TEXT; setPageTextColour sets its sample
// background, foreground and colour name directly.
void TestText::pageTextColourFromTheWizard()
{
    TextFixture t;
    TextDialog *d = t.f.registry.get<TextDialog>();
    d->setPageTextColour(Qt::black, Qt::white, "White");
    QCOMPARE(sampleBack(d), DisplayColour(0));
    QCOMPARE(sampleColour(d), DisplayColour(0xFFFFFF));
    QCOMPARE(control<QComboBox>(d, "Combo2")->currentText(), QString("White"));
    // The TEXT button takes the text colour from the guide box again, and keeps the background.
    t.page().setGuideColours(0x00FFFF, 0x008000);
    t.pressText();
    // The guide background passed above is not used: the sample keeps the background that
    // setPageTextColour set.
    QCOMPARE(sampleBack(d), DisplayColour(0));
    QCOMPARE(sampleColour(d), DisplayColour(0x008000));
    QCOMPARE(control<QComboBox>(d, "Combo2")->currentText(), QString("Dark Green"));
}

// Command4 shows one information message with an Ok button and Command5 asks for help under the
// Text keyword; neither closes the dialog or writes to the page.
void TestText::adviceAndHelp()
{
    TextFixture t;
    TextDialog *d = t.pressText();
    click(d, "Command4");
    QCOMPARE(t.f.services.messages.size(), 1);
    QCOMPARE(t.f.services.messages[0].text, QString("You should use fonts that are common to most people's "
                                                    "computers E.g. Arial, Times New Roman, Courier."));
    QCOMPARE(t.f.services.messages[0].icon, MsgIcon::Information);
    QCOMPARE(t.f.services.messages[0].buttons, MsgButtons::Ok);
    click(d, "Command5");
    QCOMPARE(t.f.services.helps.size(), 1);
    QCOMPARE(t.f.services.helps[0].book, QString("quorvinhelp.HLP"));
    QCOMPARE(t.f.services.helps[0].keyword, QString("Text"));
    QVERIFY(d->isVisible());
    QCOMPARE(t.page().htmlText(), Head);
}

// Ticking Check2 enables the comment box on 0xFFFFFF; unticking disables it, empties it and
// restores 0xC0C0C0. Command1 then closes the options while the text dialog stays open.
void TestText::advancedCommentBox()
{
    TextFixture t;
    TextDialog *d = t.pressText();
    click(d, "Command3");
    AdvancedTextDialog *a = t.options();
    QVERIFY(a->isVisible());
    QVERIFY(a->isModal());
    auto *box = control<QLineEdit>(a, "Text1");
    t.tick(a, "Check2");
    QVERIFY(box->isEnabled());
    QCOMPARE(toDisplay(boxBack(box)), DisplayColour(0xFFFFFF));
    box->setText("secret");
    t.tick(a, "Check2", false);
    QVERIFY(!box->isEnabled());
    QVERIFY(box->text().isEmpty());
    QCOMPARE(toDisplay(boxBack(box)), DisplayColour(0xC0C0C0));
    click(a, "Command1");
    QVERIFY(!a->isVisible());
    QVERIFY(d->isVisible());
}

// Cancel in the options keeps its ticks, so the next Ok still writes BLINK and the comment, while
// the guide line carries neither.
void TestText::advancedOptionsSurviveItsCancel()
{
    TextFixture t;
    TextDialog *d = t.pressText();
    click(d, "Command3");
    AdvancedTextDialog *a = t.options();
    t.tick(a, "Check1");
    t.comment("hidden note");
    click(a, "Command2");
    QVERIFY(!a->isVisible());
    t.type("Hi");
    click(d, "Command1");
    QVERIFY(t.page().htmlText().endsWith("<BLINK><PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>Hi<!--hidden "
                                         "note--></FONT></PRE></BLINK>\r\n"));
    QVERIFY(t.page().guideText().endsWith("Hi (4) (Black) (Times New Roman)\r\n"));
    // The options stay for the next Ok until TEXT clears them.
    QVERIFY(control<QCheckBox>(a, "Check1")->isChecked());
    // Only a TEXT press clears the options; Ok alone left Check1 ticked.
    t.pressText();
    QVERIFY(!control<QCheckBox>(a, "Check1")->isChecked());
    QVERIFY(!control<QCheckBox>(a, "Check2")->isChecked());
}

// Edit as the element editor does it: prepare, load the text and the values read
// back from the page, leave the entry selected, set "edit", open.
void TestText::editRoundTrip()
{
    TextFixture t;
    TextDialog *d = t.pressText();
    t.type("Hello");
    click(d, "Command1");
    t.page().insertLineBreak();
    d = t.pressText();
    t.type("After");
    t.choose("Combo2", "Blue");
    click(d, "Command1");
    const QString after = "<PRE><FONT FACE=\"Times New Roman\" COLOR=#0000FF SIZE=4>After</FONT></PRE>\r\n";

    // Row 0 selects the Hello entry; prepareNew runs first so the fields start from defaults, then
    // locateText finds the element from the selected entry and both page texts.
    control<QListWidget>(t.w, "List1")->setCurrentRow(0);
    d->prepareNew();
    const std::optional<TextElement> found =
        locateText(t.page().list().currentEntry(), t.page().htmlText(), t.page().guideText());
    QVERIFY(found);
    // The text box is filled separately, before fillFromElement sets the other fields from the
    // element.
    control<QPlainTextEdit>(d, "Text1")->setPlainText(found->text);
    d->fillFromElement(*found);
    d->setMode(DialogMode::Edit);
    t.f.registry.showModal(d);
    // The values read back are the ones written for Hello, Black and size 4, not the Blue of the
    // later insert.
    QCOMPARE(control<QComboBox>(d, "Combo2")->currentText(), QString("Black"));
    QCOMPARE(control<QComboBox>(d, "Combo3")->currentText(), QString("4"));

    t.type("Hello world");
    t.choose("Combo1", "Arial");
    t.tick(d, "Check1");
    click(d, "Command1");
    // The edited element replaces the old one in place, ahead of the break and After, in the HTML,
    // the guide and the list alike.
    QCOMPARE(t.page().htmlText(),
             Head + "<B><PRE><FONT FACE=Arial COLOR=#000000 SIZE=4>Hello world</FONT></PRE></B>\r\n<BR>\r\n" + after);
    QCOMPARE(t.page().guideText(), QString("Hello world (Bold) (4) (Black) (Arial)\r\n\r\n"
                                           "After (4) (Blue) (Times New Roman)\r\n"));
    QCOMPARE(t.page().list().entries(), QStringList({"Text: Hello world", "-- Line Break --", "Text: After"}));
    QCOMPARE(t.page().html().selStart(), t.page().html().length());
    QVERIFY(!d->isVisible());
    QCOMPARE(modeLabel(d)->text(), QString());

    // And back: the element read again carries what the dialog wrote.
    control<QListWidget>(t.w, "List1")->setCurrentRow(0);
    const std::optional<TextElement> again =
        locateText(t.page().list().currentEntry(), t.page().htmlText(), t.page().guideText());
    QVERIFY(again);
    d->prepareNew();
    d->fillFromElement(*again);
    QCOMPARE(control<QComboBox>(d, "Combo1")->currentText(), QString("Arial"));
    QCOMPARE(sampleFont(d).family(), QString("Arial"));
    QVERIFY(control<QCheckBox>(d, "Check1")->isChecked());
    QVERIFY(sampleFont(d).bold());
    QVERIFY(!control<QCheckBox>(d, "Check4")->isChecked());
}

// Whatever the user typed into the dialog, the element can be opened for edit and
// Ok without changes gives back the very same page.
void TestText::editUnchangedKeepsThePage_data()
{
    // Rows cover list values, a typed colour, a typed size and a 45-character face, each with
    // styles either on or off.
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("styled"); // every style, flashing and a comment

    QTest::newRow("defaults") << "Times New Roman"
                              << "Black"
                              << "4" << false;
    QTest::newRow("every option") << "Arial"
                                  << "Turquoise"
                                  << "7" << true;
    QTest::newRow("typed colour") << "Arial"
                                  << "Mauve"
                                  << "3" << false;
    QTest::newRow("typed size") << "Arial"
                                << "Red"
                                << "+2" << true;
    QTest::newRow("long face") << QString(45, QChar('W')) << "Blue"
                               << "5" << true;
}

// Writes a text between two line breaks, records page, guide and list, then opens the element for
// edit from list row 1 and presses Ok unchanged; everything must come back identical with no
// message shown.
void TestText::editUnchangedKeepsThePage()
{
    QFETCH(QString, face);
    QFETCH(QString, colour);
    QFETCH(QString, size);
    QFETCH(bool, styled);
    TextFixture t;
    t.page().insertLineBreak();
    TextDialog *d = t.pressText();
    t.type("Kept");
    t.choose("Combo1", face);
    t.choose("Combo2", colour);
    t.choose("Combo3", size);
    if (styled) {
        for (const char *box : {"Check1", "Check2", "Check3", "Check4"})
            t.tick(d, box);
        t.tick(t.options(), "Check1");
        t.comment("why");
    }
    click(d, "Command1");
    // The second break puts the element between breaks instead of at the end of the page.
    t.page().insertLineBreak();
    const QString html = t.page().htmlText();
    const QString guide = t.page().guideText();
    const QStringList entries = t.page().list().entries();

    control<QListWidget>(t.w, "List1")->setCurrentRow(1);
    d->prepareNew();
    const std::optional<TextElement> found =
        locateText(t.page().list().currentEntry(), t.page().htmlText(), t.page().guideText());
    QVERIFY(found);
    control<QPlainTextEdit>(d, "Text1")->setPlainText(found->text);
    d->fillFromElement(*found);
    d->setMode(DialogMode::Edit);
    t.f.registry.showModal(d);
    QCOMPARE(control<QComboBox>(d, "Combo1")->currentText(), face);
    QCOMPARE(control<QComboBox>(d, "Combo2")->currentText(), colour);
    QCOMPARE(control<QComboBox>(d, "Combo3")->currentText(), size);
    // The options are rebuilt from the page too: flashing, the comment tick and the enabled
    // comment box all follow the styled flag.
    QCOMPARE(control<QCheckBox>(t.options(), "Check1")->isChecked(), styled);
    QCOMPARE(control<QCheckBox>(t.options(), "Check2")->isChecked(), styled);
    QCOMPARE(control<QLineEdit>(t.options(), "Text1")->isEnabled(), styled);
    click(d, "Command1");

    QVERIFY(t.f.services.messages.isEmpty());
    QCOMPARE(t.page().htmlText(), html);
    QCOMPARE(t.page().guideText(), guide);
    QCOMPARE(t.page().list().entries(), entries);
}

// The HTML no longer holds the element the list points to, so Ok in edit mode must fail: one
// information message, nothing written, the HTML selection start left at 3, and the dialog kept
// open in edit mode with the typed text.
void TestText::editThatCannotFindItsElement()
{
    TextFixture t;
    TextDialog *d = t.pressText();
    t.type("Hello");
    click(d, "Command1");
    // The user changes the text in the HTML box by hand.
    QString html = t.page().htmlText();
    t.page().setHtmlText(html.replace(">Hello<", ">Howdy<"));
    // A selection away from the end shows that the failed edit does not move the caret.
    t.page().html().setSelection(3, 2);
    const QString guide = t.page().guideText();

    control<QListWidget>(t.w, "List1")->setCurrentRow(0);
    d->prepareNew();
    // Only the text is loaded; no element is read back from the page for this edit.
    control<QPlainTextEdit>(d, "Text1")->setPlainText("Hello");
    d->setMode(DialogMode::Edit);
    t.f.registry.showModal(d);
    t.type("Changed");
    click(d, "Command1");

    QCOMPARE(t.f.services.messages.size(), 1);
    QCOMPARE(t.f.services.messages[0].icon, MsgIcon::Information);
    QVERIFY(!t.f.services.messages[0].text.isEmpty());
    QCOMPARE(t.page().htmlText(), html);
    QCOMPARE(t.page().guideText(), guide);
    QCOMPARE(t.page().list().entries(), QStringList({"Text: Hello"}));
    QCOMPARE(t.page().html().selStart(), 3);
    // The dialog stays open in its mode with what the user typed; Cancel leaves.
    QVERIFY(d->isVisible());
    QCOMPARE(modeLabel(d)->text(), QString("edit"));
    QCOMPARE(control<QPlainTextEdit>(d, "Text1")->toPlainText(), QString("Changed"));
    click(d, "Command2");
    QVERIFY(!d->isVisible());
    QCOMPARE(modeLabel(d)->text(), QString());
}

// In mail mode the dialog writes into the StringStores given by setMailTargets, at their own
// carets, instead of into the page.
void TestText::mailModeWritesIntoTheBuilder()
{
    TextFixture t;
    t.page().insertLineBreak();
    t.page().html().setSelection(2, 0);
    StringStore html("<INPUT A>\r\n<INPUT B>\r\n");
    StringStore guide("A\r\nB\r\n");
    // 11 is just past "<INPUT A>\r\n" and 3 just past "A\r\n", so the insert lands between the two
    // lines of each store.
    html.setSelection(11, 0);
    guide.setSelection(3, 0);
    // Taken with get and opened by showModal rather than TEXT, so nothing is reset; t.d is set so
    // the fixture's helpers work on this dialog.
    TextDialog *d = t.d = t.f.registry.get<TextDialog>();
    // Cancel writes nowhere.
    d->setMailTargets(&html, &guide);
    d->setMode(DialogMode::Mail);
    t.f.registry.showModal(d);
    t.type("Dropped");
    click(d, "Command2");
    QCOMPARE(html.text(), QString("<INPUT A>\r\n<INPUT B>\r\n"));
    QCOMPARE(guide.text(), QString("A\r\nB\r\n"));
    QCOMPARE(t.page().htmlText(), Head + "<BR>\r\n");

    // Targets and mode are set again before the second opening, since Cancel clears the mode.
    d->setMailTargets(&html, &guide);
    d->setMode(DialogMode::Mail);
    t.f.registry.showModal(d);
    t.type("Your name");
    t.choose("Combo1", "Arial");
    t.choose("Combo2", "Red");
    t.choose("Combo3", "3");
    t.tick(d, "Check4");
    click(d, "Command1");

    // The fragment goes in at the store's caret, so it sits between the two INPUT lines.
    QCOMPARE(html.text(), QString("<INPUT A>\r\n<CENTER><PRE><FONT FACE=Arial COLOR=#FF0000 SIZE=3>Your name"
                                  "</FONT></PRE></CENTER>\r\n<INPUT B>\r\n"));
    QCOMPARE(guide.text(), QString("A\r\nYour name (Centered) (3) (Red) (Arial)\r\nB\r\n"));
    // The page keeps its text and list; only its carets go to the ends.
    QCOMPARE(t.page().htmlText(), Head + "<BR>\r\n");
    QCOMPARE(t.page().guideText(), QString("\r\n"));
    QCOMPARE(t.page().list().entries(), QStringList({"-- Line Break --"}));
    QCOMPARE(t.page().html().selStart(), t.page().html().length());
    QVERIFY(!d->isVisible());
    QCOMPARE(modeLabel(d)->text(), QString());
}

void TestText::mailModeKeepsTheLastValues()
{
    TextFixture t;
    StringStore html, guide;
    TextDialog *d = t.pressText();
    t.type("first");
    t.choose("Combo2", "Purple");
    t.tick(d, "Check2");
    click(d, "Command1");

    // The builder opens the dialog without preparing it: the last values are there.
    d->setMailTargets(&html, &guide);
    d->setMode(DialogMode::Mail);
    t.f.registry.showModal(d);
    QCOMPARE(control<QPlainTextEdit>(d, "Text1")->toPlainText(), QString("first"));
    QCOMPARE(control<QComboBox>(d, "Combo2")->currentText(), QString("Purple"));
    QVERIFY(control<QCheckBox>(d, "Check2")->isChecked());
    click(d, "Command1");
    QCOMPARE(html.text(),
             QString("<I><PRE><FONT FACE=\"Times New Roman\" COLOR=#800080 SIZE=4>first</FONT></PRE></I>\r\n"));
    QCOMPARE(guide.text(), QString("first (Italics) (4) (Purple) (Times New Roman)\r\n"));
    // The mail Ok adds no list entry; the single entry is the one from the first insert.
    QCOMPARE(t.page().list().count(), 1);

    // TEXT shows the defaults again.
    t.pressText();
    QVERIFY(control<QPlainTextEdit>(d, "Text1")->toPlainText().isEmpty());
    QCOMPARE(control<QComboBox>(d, "Combo2")->currentText(), QString("Black"));
    QVERIFY(!control<QCheckBox>(d, "Check2")->isChecked());
}

// Runs every slot of TestText; the moc include is needed because this .cpp declares a Q_OBJECT
// class.
QTEST_MAIN(TestText)
#include "tst_text.moc"
