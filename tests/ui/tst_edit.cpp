/*
 * Drives the main window's Remove and Edit actions on the element list through simulated clicks,
 * double clicks and key presses, then checks the page's HTML, guide text and list entries. Tests
 * build a fresh UiFixture, which supplies the main window, a registry of dialogs and a services
 * object that records every message box and pops queued answers. Any answer must therefore be
 * queued before the click that asks. The helpers in the anonymous namespace build pages from the
 * pieces table, where index i gives element i's HTML, guide text and list entry. Rows 0 to 5 are
 * text, picture, link, horizontal line, line break and mail form. Edit tests check that each
 * dialog opens in "edit" mode filled from the element's markup; remove tests check what a deletion
 * leaves and where the carets end up.
 */
#include "AdvancedTextDialog.h"
#include "ColourTable.h"
#include "ControlColours.h"
#include "LinkDialog.h"
#include "LinkElement.h"
#include "ListEntry.h"
#include "MailFormDialog.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "PictureDialog.h"
#include "RuleDialog.h"
#include "SortedCombo.h"
#include "TextDialog.h"
#include "TextElement.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// Every page built here starts with this head. removeAsksThenDeletes builds its expected HTML by
// appending fragments to it, so it must stay the exact prefix that fillPage and startPage write.
const QString Head = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                                    "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
// Compared character for character with the message the program shows when Remove or Edit is
// pressed with no entry current.
const QString NothingSelected = QStringLiteral("Please Select a Procedure from the list above");
// The Yes/No question Remove asks before it deletes; the random test also treats it as the only
// message allowed.
const QString DeleteQuestion = QStringLiteral("About to delete the selected element, Delete?");

// One element as three parallel strings: its HTML fragment, its guide text and its list entry. The
// three must describe the same element, because tests pair row i of the list with pieces()[i].
struct Piece {
    QString html, guide, entry;
};

// A page of one element of each kind, as their dialogs write them.
const QList<Piece> &pieces()
{
    // Built once, on first use. The order here is the list's row order after fillPage, and the
    // tests hard-code it. The line break's guide text is a bare line end, and its entry carries no
    // keyword.
    static const QList<Piece> list = {
        {"<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>Hello</FONT></PRE>\r\n",
         "Hello (4) (Black) (Times New Roman)\r\n", "Text: Hello"},
        {"<!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0>\r\n",
         "Picture - sun.gif (Height 30, Width 40, Keyword s1)\r\n", "Picture: sun.gif Keyword: s1"},
        {"<!--next--><A HREF=page2.html><CENTER><B><PRE><FONT FACE=\"Times New Roman\" SIZE=4>Next page</FONT></PRE>"
         "</B></CENTER></A>\r\n",
         "Link to page2.html, Keyword next\r\n", "Link: page2.html Keyword: next"},
        {"<!--rule1--><HR> \r\n", "Horizontal Line, Keyword rule1\r\n", "Horizontal Line, Keyword rule1"},
        {"<BR>\r\n", "\r\n", "-- Line Break --"},
        {"<form action=\"mailto:me@example.org\" method=POST>\r\n<P ALIGN=LEFT><INPUT TYPE=submit name=go "
         "VALUE=Submit></p>\r\n\r\n</FORM><!--f1-->\r\n",
         "Form Mailed to: me@example.org\r\nSubmit Button\r\n\r\nEnd Form, Keyword f1\r\n",
         "Form Mailed to: me@example.org Keyword: f1"},
    };
    // Returned by reference, so the expectations compare against the very strings fillPage wrote.
    return list;
}

// Concatenates every piece after Head in table order, sets the three views, then moves the carets
// to the end. The views agree only because each loop pass appends matching parts to all three.
void fillPage(MainWindow *w)
{
    QString html = Head, guide;
    QStringList entries;
    for (const Piece &p : pieces()) {
        html += p.html;
        guide += p.guide;
        entries << p.entry;
    }
    // The three setters are independent calls, so the HTML, guide and list are set separately and
    // nothing here checks that they match.
    w->page().setHtmlText(html);
    w->page().setGuideText(guide);
    w->page().setEntries(entries);
    w->page().caretsToEnd();
}

// Clicks an entry of the list as the user does.
void clickEntry(MainWindow *w, int row)
{
    // The list must be shown so its items have real rectangles; otherwise the click below may land
    // on no item.
    w->show();
    QListWidgetItem *item = control<QListWidget>(w, "List1")->item(row);
    // QVERIFY returns from this helper only, not from the calling test, which runs on after a
    // failure here.
    QVERIFY(item);
    // Scrolls first, so the item's rectangle lies inside the viewport even when the list holds
    // more rows than fit.
    control<QListWidget>(w, "List1")->scrollToItem(item);
    // Clicks the item's centre, so the list's own mouse handling makes it current, as a user's
    // click would, instead of calling setCurrentRow.
    QTest::mouseClick(control<QListWidget>(w, "List1")->viewport(), Qt::LeftButton, {},
                      control<QListWidget>(w, "List1")->visualItemRect(item).center());
    // Confirms that the click selected the intended row.
    QCOMPARE(control<QListWidget>(w, "List1")->currentRow(), row);
}

// True only when both the HTML and guide carets sit at their text's end with an empty selection. A
// selection of (3,2) set beforehand makes this false until something moves the carets.
bool caretsAtEnd(MainWindow *w)
{
    PageDocument &p = w->page();
    return p.html().selStart() == p.html().length() && p.html().selLength() == 0 &&
           p.guide().selStart() == p.guide().length() && p.guide().selLength() == 0;
}

// Puts one element's pieces at the end of the page, as its dialog's insert would.
void addElement(MainWindow *w, const QString &html, const QString &guide, const QString &entry)
{
    // Moves the carets first so the inserts append, then moves them again so the page ends in the
    // state a finished insert leaves.
    PageDocument &p = w->page();
    p.caretsToEnd();
    p.insertHtml(html);
    p.insertGuide(guide);
    p.addListEntry(entry);
    p.caretsToEnd();
}

// Resets the page to Head alone, with an empty guide and no entries, and sets the guide colours
// explicitly so each test starts from the same page.
void startPage(MainWindow *w)
{
    w->page().setHtmlText(Head);
    w->page().setGuideText(QString());
    w->page().setEntries({});
    w->page().setGuideColours(0xFFFFFF, 0x000000);
    w->page().caretsToEnd();
}

// A snapshot of the three views. The defaulted == compares all three members, so a change in any
// one of them makes two states unequal.
struct PageState {
    QString html, guide;
    QStringList entries;
    bool operator==(const PageState &) const = default;
};
// Copies the current HTML, guide and entries, so a later state can be compared with this one after
// the page changes.
PageState state(MainWindow *w)
{
    return {w->page().htmlText(), w->page().guideText(), w->page().list().entries()};
}

// Always selects the row with a single click first. It then either double clicks the same spot or
// presses Command17, the button these tests use as Edit.
void pressEdit(MainWindow *w, int row, bool byDoubleClick = false)
{
    clickEntry(w, row);
    if (byDoubleClick) {
        // The item is fetched again; clickEntry has scrolled it into view, so its rectangle is
        // current for the double click.
        QListWidgetItem *item = control<QListWidget>(w, "List1")->item(row);
        QTest::mouseDClick(control<QListWidget>(w, "List1")->viewport(), Qt::LeftButton, {},
                           control<QListWidget>(w, "List1")->visualItemRect(item).center());
    } else {
        click(w, "Command17");
    }
}

// A small picture file under a picture's name, so that the preview has something to show.
void writePicture(const QString &path)
{
    // An 8 by 6 red image. It is saved as PNG whatever the file name says, such as "sun.gif",
    // because the format is passed explicitly instead of being taken from the extension.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    // As in clickEntry, a failed save ends only this helper, not the test that called it.
    QVERIFY(image.save(path, "PNG"));
}

} // namespace

// QTest runs each private slot as a test in declaration order. A slot named X_data supplies the
// rows that X runs once per row.
class TestEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void removeAsksThenDeletes_data();
    void removeAsksThenDeletes();
    void removeAnsweredNoChangesNothing();
    void removeWithNothingSelected();
    void removeButtonEnabledForEveryKind();
    void removeButtonKeepsStateWhenSelectionGoes();
    void removeOfElementChangedByHandSaysSo();

    void editTextWorkedExample_data();
    void editTextWorkedExample();
    void editTextWithCommentAndStyles();
    void editLinkWorkedExample();
    void editLinkKinds_data();
    void editLinkKinds();
    void editLinkWithPictureCaption();
    void editLinkFaceOnlyByButton();
    void editPicture_data();
    void editPicture();
    void editPictureWhosePreviewFails();
    void editPictureNotFound();
    void editWithNothingSelected();
    void editDoesNothingForOtherKinds_data();
    void editDoesNothingForOtherKinds();
    void editThenOkLeavesPageAsItWas_data();
    void editThenOkLeavesPageAsItWas();
    void randomInsertsEditsAndRemovesKeepViewsInStep();
    void editHorizontalLine_data();
    void editHorizontalLine();
    void editMailForm();
    void editMailFormAsksBeforeDroppingANewForm();
    void listKeysRemoveAndEdit_data();
    void listKeysRemoveAndEdit();
};

// For each row, what removing that element leaves behind. For example, removing the text at row 0
// leaves "\r\n" in both HTML and guide, removing the picture leaves nothing in the HTML but "\r\n"
// in the guide, and removing the line break leaves nothing in either.
void TestEdit::removeAsksThenDeletes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("htmlLeft");  // what the fragment leaves in the HTML
    QTest::addColumn<QString>("guideLeft"); // what its guide line leaves
    QTest::newRow("text") << 0 << "\r\n"
                          << "\r\n";
    QTest::newRow("picture") << 1 << ""
                             << "\r\n";
    QTest::newRow("link") << 2 << "\r\n"
                          << "\r\n";
    QTest::newRow("horizontal line") << 3 << ""
                                     << "\r\n";
    QTest::newRow("line break") << 4 << ""
                                << "";
    QTest::newRow("mail form") << 5 << ""
                               << "\r\n";
}

// Removes one element after answering Yes, and checks the question's text, icon and buttons. It
// then checks that every other piece is untouched, the carets are at the end and no row is
// current. A second press then finds nothing selected.
void TestEdit::removeAsksThenDeletes()
{
    QFETCH(int, row);
    QFETCH(QString, htmlLeft);
    QFETCH(QString, guideLeft);
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    // A selection in the middle of the HTML, so the caretsAtEnd check below shows that the removal
    // moved the carets.
    w->page().html().setSelection(3, 2);
    clickEntry(w, row);
    QVERIFY(control<QPushButton>(w, "Command18")->isEnabled());
    // Queued before the click, because the question is asked while the click is handled.
    f.services.answers.enqueue(MsgAnswer::Yes);
    click(w, "Command18");

    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, DeleteQuestion);
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Question);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::YesNo);

    // The expected page holds every piece in table order, except that the removed row is replaced
    // by its leftovers and its entry is dropped. For row 4 the line break's HTML, guide text and
    // entry all vanish.
    QString html = Head, guide;
    QStringList entries;
    for (int i = 0; i < pieces().size(); ++i) {
        html += i == row ? htmlLeft : pieces()[i].html;
        guide += i == row ? guideLeft : pieces()[i].guide;
        if (i != row)
            entries << pieces()[i].entry;
    }
    QCOMPARE(w->page().htmlText(), html);
    QCOMPARE(w->page().guideText(), guide);
    QCOMPARE(w->page().list().entries(), entries);
    QVERIFY(caretsAtEnd(w));
    // The removal leaves no current row, which is why the second press below gets NothingSelected.
    QCOMPARE(w->page().list().currentIndex(), -1);

    // Nothing is selected now, so the next press asks for a selection and deletes nothing.
    click(w, "Command18");
    // Two messages in all: the earlier delete question and now the selection prompt.
    QCOMPARE(f.services.messages.size(), 2);
    QCOMPARE(f.services.lastMessage(), NothingSelected);
    QCOMPARE(w->page().htmlText(), html);
    QCOMPARE(w->page().list().count(), entries.size());
}

// Only rows 0 to 2 are tried, each with a fresh fixture. Answering No must leave the texts, the
// count, the current row and even the (10,5) selection as they were, whereas Yes would move the
// carets to the end.
void TestEdit::removeAnsweredNoChangesNothing()
{
    for (int row : {0, 1, 2}) {
        UiFixture f;
        MainWindow *w = f.main();
        fillPage(w);
        w->page().html().setSelection(10, 5);
        const QString html = w->page().htmlText();
        const QString guide = w->page().guideText();
        clickEntry(w, row);
        f.services.answers.enqueue(MsgAnswer::No);
        click(w, "Command18");
        QCOMPARE(f.services.lastMessage(), DeleteQuestion);
        QCOMPARE(w->page().htmlText(), html);
        QCOMPARE(w->page().guideText(), guide);
        QCOMPARE(w->page().list().count(), pieces().size());
        QCOMPARE(w->page().list().currentIndex(), row);
        QCOMPARE(w->page().html().selStart(), 10);
        QCOMPARE(w->page().html().selLength(), 5);
    }
}

// No entry is clicked, so Remove shows a Critical message with only Ok; no question is asked, so
// no answer is queued.
void TestEdit::removeWithNothingSelected()
{
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    const QString html = w->page().htmlText();
    click(w, "Command18");
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, NothingSelected);
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::Ok);
    QCOMPARE(w->page().htmlText(), html);
    QCOMPARE(w->page().list().count(), pieces().size());
}

// Every kind of element can be removed: the button stays enabled whatever is selected, by mouse
// or by keyboard.
void TestEdit::removeButtonEnabledForEveryKind()
{
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    // A seventh entry, with no element behind it in the page, so the button is also checked for an
    // entry of no known kind.
    w->page().addListEntry("Note: typed by hand");
    auto *list = control<QListWidget>(w, "List1");
    for (int row = 0; row < list->count(); ++row) {
        clickEntry(w, row);
        QVERIFY2(control<QPushButton>(w, "Command18")->isEnabled(), qPrintable(list->item(row)->text()));
    }
    // The keyboard walk starts on the last row, where the mouse loop left the selection. Each Up
    // moves one row, from count-2 down to 0.
    list->setFocus();
    for (int row = list->count() - 2; row >= 0; --row) {
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentRow(), row);
        QVERIFY(control<QPushButton>(w, "Command18")->isEnabled());
    }
}

void TestEdit::removeButtonKeepsStateWhenSelectionGoes()
{
    // Removing an element clears the current row. Even so, the button stays enabled afterwards
    // instead of taking its state from the entry that moved into the removed row.
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    // Removing the link: the next entry is a horizontal line, which must not decide the button.
    clickEntry(w, 2);
    f.services.answers.enqueue(MsgAnswer::Yes);
    click(w, "Command18");
    // One entry fewer, and no row current after the removal.
    QCOMPARE(w->page().list().count(), pieces().size() - 1);
    QCOMPARE(w->page().list().currentIndex(), -1);
    QVERIFY(control<QPushButton>(w, "Command18")->isEnabled());
}

// A removal that finds nothing says so and changes nothing.
void TestEdit::removeOfElementChangedByHandSaysSo()
{
    // The row to remove, a substring of fillPage's HTML and its replacement. The replacement makes
    // that element's markup no longer match its list entry.
    struct Case {
        int row;
        QString from, to;
    };
    // Each "from" string appears in its own element's fragment, so only the element being removed
    // is altered. QString::replace would change every occurrence.
    const Case cases[] = {
        {0, ">Hello<", ">Hallo<"},           {1, "<!--s1-->", "<!--s2-->"}, {2, "HREF=page2.html", "HREF=page3.html"},
        {3, "<!--rule1-->", "<!--rule2-->"}, {4, "<BR>", "<br/>"},          {5, "<!--f1-->", "<!--f2-->"},
    };
    for (const Case &c : cases) {
        UiFixture f;
        MainWindow *w = f.main();
        fillPage(w);
        QString html = w->page().htmlText();
        html.replace(c.from, c.to);
        w->page().setHtmlText(html);
        const QString guide = w->page().guideText();
        clickEntry(w, c.row);
        f.services.answers.enqueue(MsgAnswer::Yes);
        click(w, "Command18");
        // Two messages: the delete question, then an Information message saying the element could
        // not be found.
        QCOMPARE(f.services.messages.size(), 2);
        QVERIFY2(f.services.messages[1].text.contains("could not be found"), qPrintable(f.services.messages[1].text));
        QCOMPARE(f.services.messages[1].icon, MsgIcon::Information);
        QCOMPARE(w->page().htmlText(), html);
        QCOMPARE(w->page().guideText(), guide);
        QCOMPARE(w->page().list().count(), pieces().size());
        // The carets still move to the end, although neither text changed.
        QVERIFY(caretsAtEnd(w));
    }
}

// Runs the worked example once through the Edit button and once by double click.
void TestEdit::editTextWorkedExample_data()
{
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("Edit button") << false;
    QTest::newRow("double click") << true;
}

// Edits a text element whose markup carries Arial, #000080 and size 5 inside a <B>. The dialog
// must open in "edit" mode, with the face, colour name, size and bold taken from that markup and
// applied to the text box's font.
void TestEdit::editTextWorkedExample()
{
    QFETCH(bool, byDoubleClick);
    UiFixture f;
    MainWindow *w = f.main();
    startPage(w);
    // A decoy: text markup containing ">Hello<", but with guide text "x" and the line-break entry,
    // so row 0 is not a text entry.
    addElement(w, "<PRE><FONT FACE=Courier COLOR=#FF0000 SIZE=2>Hello</FONT></PRE>\r\n", "x\r\n", "-- Line Break --");
    // The real text element, which becomes row 1 in the list.
    addElement(w, "<B><PRE><FONT FACE=Arial COLOR=#000080 SIZE=5>Hello</FONT></PRE></B>\r\n",
               "Hello (Bold) (5) (Dark Blue) (Arial)\r\n", "Text: Hello");
    // The page's first ">Hello<" is the one above; make it another text so the example is found.
    QString html = w->page().htmlText();
    // The pattern includes the "\r\n<B>" that follows only the first element, so the second
    // element's caption is left as "Hello".
    html.replace(">Hello</FONT></PRE>\r\n<B>", ">Hi</FONT></PRE>\r\n<B>");
    w->page().setHtmlText(html);
    // Options a previous text left ticked.
    AdvancedTextDialog *options = f.registry.get<AdvancedTextDialog>();
    control<QCheckBox>(options, "Check1")->setChecked(true);
    control<QCheckBox>(options, "Check2")->setChecked(true);
    control<QLineEdit>(options, "Text1")->setText("old note");
    // A selection inside the HTML, so the selStart check further down shows that Edit moved the
    // caret to the end.
    w->page().html().setSelection(2, 3);

    pressEdit(w, 1, byDoubleClick);
    TextDialog *dialog = f.registry.existing<TextDialog>();
    QVERIFY(dialog->isVisible());
    // Label1 reading "edit" is how the dialog marks that it is editing an element rather than
    // inserting one.
    QCOMPARE(control<QLabel>(dialog, "Label1")->text(), QString("edit"));
    QCOMPARE(control<QPlainTextEdit>(dialog, "Text1")->toPlainText(), QString("Hello"));
    QCOMPARE(control<QComboBox>(dialog, "Combo1")->currentText(), QString("Arial"));
    QCOMPARE(control<QPlainTextEdit>(dialog, "Text1")->font().family(), QString("Arial"));
    QCOMPARE(control<SortedCombo>(dialog, "Combo2")->currentText(), QString("Dark Blue"));
    QCOMPARE(boxFore(control<QPlainTextEdit>(dialog, "Text1")), toQColor(8388608));
    QCOMPARE(control<QComboBox>(dialog, "Combo3")->currentText(), QString("5"));
    QCOMPARE(control<QPlainTextEdit>(dialog, "Text1")->font().pointSizeF(), 18.0);
    // Only Check1 is ticked, matching the single <B> wrapper; Check2 to Check4 stay clear.
    QVERIFY(control<QCheckBox>(dialog, "Check1")->isChecked());
    QVERIFY(!control<QCheckBox>(dialog, "Check2")->isChecked());
    QVERIFY(!control<QCheckBox>(dialog, "Check3")->isChecked());
    QVERIFY(!control<QCheckBox>(dialog, "Check4")->isChecked());
    QVERIFY(control<QPlainTextEdit>(dialog, "Text1")->font().bold());
    QVERIFY(!control<QPlainTextEdit>(dialog, "Text1")->font().italic());
    // The advanced options set above are cleared, and the note box is emptied and disabled,
    // because this element has no comment.
    QVERIFY(!control<QCheckBox>(options, "Check1")->isChecked());
    QVERIFY(!control<QCheckBox>(options, "Check2")->isChecked());
    QVERIFY(control<QLineEdit>(options, "Text1")->text().isEmpty());
    QVERIFY(!control<QLineEdit>(options, "Text1")->isEnabled());
    // The edited row stays current, and no message was shown because the element was found.
    QCOMPARE(w->page().list().currentIndex(), 1);
    QCOMPARE(w->page().html().selStart(), w->page().html().length());
    QVERIFY(f.services.messages.isEmpty());
}

// Wraps one text in every style tag at once and adds a <!--note--> comment inside the FONT. All
// four style boxes must come back ticked, with the font bold, italic and underlined.
void TestEdit::editTextWithCommentAndStyles()
{
    UiFixture f;
    MainWindow *w = f.main();
    startPage(w);
    addElement(w,
               "<BLINK><CENTER><U><I><B><PRE><FONT FACE=Arial COLOR=#FF0000 SIZE=7>Hi<!--note--></FONT></PRE>"
               "</B></I></U></CENTER></BLINK>\r\n",
               "Hi (Centered) (Bold) (Italics) (Underline) (7) (Red) (Arial)\r\n", "Text: Hi");
    pressEdit(w, 0);
    TextDialog *dialog = f.registry.existing<TextDialog>();
    AdvancedTextDialog *options = f.registry.get<AdvancedTextDialog>();
    for (QCheckBox *c : {control<QCheckBox>(dialog, "Check1"), control<QCheckBox>(dialog, "Check2"),
                         control<QCheckBox>(dialog, "Check3"), control<QCheckBox>(dialog, "Check4")})
        QVERIFY2(c->isChecked(), qPrintable(c->objectName()));
    const QFont font = control<QPlainTextEdit>(dialog, "Text1")->font();
    QVERIFY(font.bold() && font.italic() && font.underline());
    // The point size the dialog shows for SIZE=7; the size-5 example above gives 18.
    QCOMPARE(font.pointSizeF(), 39.75);
    QCOMPARE(boxFore(control<QPlainTextEdit>(dialog, "Text1")), toQColor(colourDisplay("Red")));
    // The advanced options reflect the wrappers, and the note "note" is taken from the comment,
    // with its box enabled on a white background.
    QVERIFY(control<QCheckBox>(options, "Check1")->isChecked());
    QVERIFY(control<QCheckBox>(options, "Check2")->isChecked());
    QCOMPARE(control<QLineEdit>(options, "Text1")->text(), QString("note"));
    QVERIFY(control<QLineEdit>(options, "Text1")->isEnabled());
    QCOMPARE(boxBack(control<QLineEdit>(options, "Text1")), QColor(Qt::white));
}

void TestEdit::editLinkWorkedExample()
{
    UiFixture f;
    MainWindow *w = f.main();
    startPage(w);
    addElement(w,
               "<!--next--><A HREF=page2.html><CENTER><B><PRE><FONT FACE=Times New Roman SIZE=4>Next page</FONT>"
               "</PRE></B></CENTER></A>\r\n",
               "Link to page2.html, Keyword next\r\n", "Link: page2.html Keyword: next");
    // A picture link was made just before: the dialog still shows its picture state.
    LinkDialog *dialog = f.registry.get<LinkDialog>();
    // Leaves the dialog in a picture-link state before the edit; the checks on Check1 and Text2
    // below show that the edit replaces it with a text caption.
    dialog->setUsePicture(true);
    control<QRadioButton>(dialog, "Option4")->setChecked(true);

    pressEdit(w, 0);
    QVERIFY(dialog->isVisible());
    QCOMPARE(control<QLabel>(dialog, "Label4")->text(), QString("edit"));
    QCOMPARE(control<QLineEdit>(dialog, "Text1")->text(), QString("page2.html"));
    QCOMPARE(control<QLineEdit>(dialog, "Text3")->text(), QString("next"));
    // Option1 is the plain-address kind; the e-mail row in editLinkKinds expects Option3 instead.
    QVERIFY(control<QRadioButton>(dialog, "Option1")->isChecked());
    QVERIFY(control<QCheckBox>(dialog, "Check6")->isChecked());
    QVERIFY(control<QCheckBox>(dialog, "Check3")->isChecked());
    QVERIFY(!control<QCheckBox>(dialog, "Check4")->isChecked());
    QVERIFY(!control<QCheckBox>(dialog, "Check5")->isChecked());
    QCOMPARE(control<QComboBox>(dialog, "Combo1")->currentText(), QString("Times New Roman"));
    QCOMPARE(control<QComboBox>(dialog, "Combo2")->currentText(), QString("4"));
    QCOMPARE(control<QLineEdit>(dialog, "Text2")->text(), QString("Next page"));
    QVERIFY(!control<QCheckBox>(dialog, "Check1")->isChecked());
    QVERIFY(control<QLineEdit>(dialog, "Text2")->isEnabled());
    QCOMPARE(boxBack(control<QLineEdit>(dialog, "Text2")), QColor(Qt::white));
    // The caption box's font follows the element's <B>, together with Check3.
    QVERIFY(control<QLineEdit>(dialog, "Text2")->font().bold());
    QCOMPARE(w->page().list().currentIndex(), 0);
    QCOMPARE(w->page().html().selStart(), w->page().html().length());
}

// Three kinds of link. A "mailto:" address selects Option3 and is shown without its prefix. <I><B>
// wrappers tick both style boxes. A bare caption, with no PRE or FONT, is still read.
void TestEdit::editLinkKinds_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italics");

    QTest::newRow("e-mail") << "<!--mail--><A HREF=mailto:sales><PRE><FONT FACE=Arial SIZE=3>Write to us</FONT></PRE>"
                               "</A>\r\n"
                            << "Email to sales, Keyword mail\r\n"
                            << "Link: mailto:sales Keyword: mail"
                            << "Option3"
                            << "sales"
                            << "Write to us" << false << false;
    QTest::newRow("bold and italic") << "<!--f--><A HREF=files.zip><I><B><PRE><FONT FACE=Arial SIZE=3>Get it</FONT>"
                                        "</PRE></B></I></A>\r\n"
                                     << "Link to files.zip, Keyword f\r\n"
                                     << "Link: files.zip Keyword: f"
                                     << "Option1"
                                     << "files.zip"
                                     << "Get it" << true << true;
    QTest::newRow("caption of neither kind") << "<!--h--><A HREF=x.html>plain words</A>\r\n"
                                             << "Link to x.html, Keyword h\r\n"
                                             << "Link: x.html Keyword: h"
                                             << "Option1"
                                             << "x.html"
                                             << "plain words" << false << false;
}

void TestEdit::editLinkKinds()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    QFETCH(QString, option);
    QFETCH(QString, address);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QFETCH(bool, italics);
    UiFixture f;
    MainWindow *w = f.main();
    startPage(w);
    addElement(w, html, guide, entry);
    pressEdit(w, 0);
    LinkDialog *dialog = f.registry.existing<LinkDialog>();
    // The option column holds the radio button's object name; toLatin1 turns it into the byte
    // string the lookup takes.
    QVERIFY(control<QRadioButton>(dialog, option.toLatin1())->isChecked());
    QCOMPARE(control<QLineEdit>(dialog, "Text1")->text(), address);
    QCOMPARE(control<QLineEdit>(dialog, "Text2")->text(), caption);
    // Check3 and Check4 follow the <B> and <I> wrappers, and the caption box's font follows the
    // same two flags.
    QCOMPARE(control<QCheckBox>(dialog, "Check3")->isChecked(), bold);
    QCOMPARE(control<QCheckBox>(dialog, "Check4")->isChecked(), italics);
    QCOMPARE(control<QLineEdit>(dialog, "Text2")->font().bold(), bold);
    QCOMPARE(control<QLineEdit>(dialog, "Text2")->font().italic(), italics);
    QCOMPARE(control<QLabel>(dialog, "Label4")->text(), QString("edit"));
}

// Edits a link whose caption is an image. The dialog must switch to picture mode, with the text
// caption disabled and empty, the second tab disabled and the picture's name, size, alt text and
// border filled in.
void TestEdit::editLinkWithPictureCaption()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The temporary folder becomes both the current directory and the new-page folder, and the
    // picture is written there under the name its SRC uses.
    QDir::setCurrent(dir.path());
    setNewPageFolder(dir.path());
    writePicture(dir.filePath("logo.gif"));
    {
        UiFixture f;
        MainWindow *w = f.main();
        startPage(w);
        addElement(w,
                   "<!--dl--><A HREF=files.zip><CENTER><IMG SRC = logo.gif WIDTH = 120 HEIGHT = 40 ALT = \"Download\" "
                   "BORDER = 0></CENTER></A>\r\n",
                   "Link to files.zip, Keyword dl\r\n", "Link: files.zip Keyword: dl");
        pressEdit(w, 0);
        LinkDialog *dialog = f.registry.existing<LinkDialog>();
        QVERIFY(control<QCheckBox>(dialog, "Check1")->isChecked());
        QVERIFY(control<QCheckBox>(dialog, "Check2")->isChecked());
        QVERIFY(!control<QLineEdit>(dialog, "Text2")->isEnabled());
        QVERIFY(control<QLineEdit>(dialog, "Text2")->text().isEmpty());
        QVERIFY(control<QPushButton>(dialog, "Command4")->isEnabled());
        QCOMPARE(control<QTabWidget>(dialog, "SSTab1")->currentIndex(), 0);
        QVERIFY(!control<QTabWidget>(dialog, "SSTab1")->isTabEnabled(1));
        QCOMPARE(control<QLabel>(dialog, "Label3")->text(), QString("logo.gif"));
        // Text5 takes WIDTH 120 and Text4 takes HEIGHT 40. Note the order, which is the reverse of
        // their names.
        QCOMPARE(control<QLineEdit>(dialog, "Text5")->text(), QString("120"));
        QCOMPARE(control<QLineEdit>(dialog, "Text4")->text(), QString("40"));
        QCOMPARE(control<QPlainTextEdit>(dialog, "Text7")->toPlainText(), QString("Download"));
        QCOMPARE(control<QLineEdit>(dialog, "Text6")->text(), QString("0"));
        QVERIFY(control<PictureBox>(dialog, "Picture1")->hasPicture());
        QVERIFY(f.services.messages.isEmpty());
    }
    QDir::setCurrent(previous);
}

// The button shows a text caption in its own face; a double click leaves the caption box's font.
void TestEdit::editLinkFaceOnlyByButton()
{
    // Runs the same link once by button and once by double click, each time with a fresh fixture.
    for (bool byDoubleClick : {false, true}) {
        UiFixture f;
        MainWindow *w = f.main();
        startPage(w);
        addElement(w, "<!--c--><A HREF=c.html><PRE><FONT FACE=Courier New SIZE=4>See</FONT></PRE></A>\r\n",
                   "Link to c.html, Keyword c\r\n", "Link: c.html Keyword: c");
        pressEdit(w, 0, byDoubleClick);
        LinkDialog *dialog = f.registry.existing<LinkDialog>();
        QVERIFY(dialog->isVisible());
        QCOMPARE(control<QComboBox>(dialog, "Combo1")->currentText(), QString("Courier New"));
        // Compares a bool with a bool: the caption box uses "Courier New" only when the Edit
        // button was pressed.
        QCOMPARE(control<QLineEdit>(dialog, "Text2")->font().family() == QString("Courier New"), !byDoubleClick);
    }
}

// CENTER around the fragment must tick Check1. The test also adds ", Centered" to the guide text
// for that row so the element's guide text matches.
void TestEdit::editPicture_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("centered");
    QTest::newRow("plain") << "<!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0>\r\n"
                           << false;
    QTest::newRow("centered") << "<CENTER><!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0>"
                                 "</CENTER>\r\n"
                              << true;
}

// Writes sun.gif into a temporary folder that serves as the current and new-page folder, so the
// preview has a file to load. Editing must then fill every field from the IMG attributes without
// any message.
void TestEdit::editPicture()
{
    QFETCH(QString, html);
    QFETCH(bool, centered);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    setNewPageFolder(dir.path());
    writePicture(dir.filePath("sun.gif"));
    {
        UiFixture f;
        MainWindow *w = f.main();
        startPage(w);
        addElement(
            w, html,
            QString("Picture - sun.gif (Height 30, Width 40, Keyword s1%1)\r\n").arg(centered ? ", Centered" : ""),
            "Picture: sun.gif Keyword: s1");
        pressEdit(w, 0);
        PictureDialog *dialog = f.registry.existing<PictureDialog>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(control<QLabel>(dialog, "Label7")->text(), QString("edit"));
        QCOMPARE(control<QLabel>(dialog, "Label2")->text(), QString("sun.gif"));
        QCOMPARE(control<QLineEdit>(dialog, "Text5")->text(), QString("s1"));
        // Text2 holds WIDTH 40 and Text1 holds HEIGHT 30; Text3 holds the alt text and Text4 the
        // border.
        QCOMPARE(control<QLineEdit>(dialog, "Text2")->text(), QString("40"));
        QCOMPARE(control<QLineEdit>(dialog, "Text1")->text(), QString("30"));
        QCOMPARE(control<QLineEdit>(dialog, "Text3")->text(), QString("Sun"));
        QCOMPARE(control<QLineEdit>(dialog, "Text4")->text(), QString("0"));
        QCOMPARE(control<QCheckBox>(dialog, "Check1")->isChecked(), centered);
        QVERIFY(control<PictureBox>(dialog, "Picture1")->hasPicture());
        QVERIFY(f.services.messages.isEmpty());
        QCOMPARE(w->page().list().currentIndex(), 0);
    }
    QDir::setCurrent(previous);
}

// A picture whose file cannot be shown still opens, with its values and an empty preview, and says which file.
void TestEdit::editPictureWhosePreviewFails()
{
    // No file named missing-moon.gif is written, and the current directory is not changed.
    UiFixture f;
    MainWindow *w = f.main();
    startPage(w);
    addElement(w, "<!--m--><IMG SRC = missing-moon.gif WIDTH = 20 HEIGHT = 10 ALT = \"\" BORDER = 1>\r\n",
               "Picture - missing-moon.gif (Height 10, Width 20, Keyword m)\r\n",
               "Picture: missing-moon.gif Keyword: m");
    pressEdit(w, 0);
    // Exactly one message, and it must name the file.
    QCOMPARE(f.services.messages.size(), 1);
    QVERIFY(f.services.messages[0].text.contains("missing-moon.gif"));
    PictureDialog *dialog = f.registry.existing<PictureDialog>();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(!control<PictureBox>(dialog, "Picture1")->hasPicture());
    QCOMPARE(control<QLineEdit>(dialog, "Text2")->text(), QString("20"));
    // Text4 takes the element's BORDER = 1, so the values come from the markup even though the
    // preview is empty.
    QCOMPARE(control<QLineEdit>(dialog, "Text4")->text(), QString("1"));
    QCOMPARE(control<QLabel>(dialog, "Label7")->text(), QString("edit"));
    QCOMPARE(w->page().html().selStart(), w->page().html().length());
}

// The keyword in the HTML is changed, so the element named by the entry is no longer in the page.
// Edit still opens the dialog, with the name and keyword taken from the entry and the size fields
// and centring left empty.
void TestEdit::editPictureNotFound()
{
    UiFixture f;
    MainWindow *w = f.main();
    startPage(w);
    // This IMG has only a HEIGHT attribute, with no WIDTH, ALT or BORDER.
    addElement(w, "<!--k--><IMG SRC = pic.gif HEIGHT = 10>\r\n", "g\r\n", "Picture: pic.gif Keyword: k");
    QString html = w->page().htmlText();
    // replace changes html in place and returns it, so the altered text is what gets set.
    w->page().setHtmlText(html.replace("<!--k-->", "<!--z-->"));
    pressEdit(w, 0);
    PictureDialog *dialog = f.registry.existing<PictureDialog>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(control<QLabel>(dialog, "Label2")->text(), QString("pic.gif"));
    QCOMPARE(control<QLineEdit>(dialog, "Text5")->text(), QString("k"));
    QVERIFY(control<QLineEdit>(dialog, "Text1")->text().isEmpty());
    QVERIFY(control<QLineEdit>(dialog, "Text2")->text().isEmpty());
    QVERIFY(!control<QCheckBox>(dialog, "Check1")->isChecked());
}

// Edit with no row selected shows the same Critical/Ok message as Remove. The text and link
// dialogs may already exist but must stay hidden, and the picture dialog must not have been
// created at all.
void TestEdit::editWithNothingSelected()
{
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    click(w, "Command17");
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, NothingSelected);
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::Ok);
    QVERIFY(!f.registry.existing<TextDialog>() || !f.registry.existing<TextDialog>()->isVisible());
    QVERIFY(!f.registry.existing<LinkDialog>() || !f.registry.existing<LinkDialog>()->isVisible());
    QVERIFY(!f.registry.existing<PictureDialog>());
}

// Row 4 is the line break and row 6 the hand-typed note the test adds. Neither kind has a dialog
// to edit it.
void TestEdit::editDoesNothingForOtherKinds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("line break, button") << 4 << false;
    QTest::newRow("line break, double click") << 4 << true;
    QTest::newRow("no kind, button") << 6 << false;
    QTest::newRow("no kind, double click") << 6 << true;
}

// Edit on these rows shows no message and opens no dialog, and the texts and entries stay the
// same. The (5,5) selection set below still ends up at the end, with the row kept current.
void TestEdit::editDoesNothingForOtherKinds()
{
    QFETCH(int, row);
    QFETCH(bool, byDoubleClick);
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    w->page().addListEntry("Note: typed by hand");
    w->page().html().setSelection(5, 5);
    const PageState before = state(w);
    pressEdit(w, row, byDoubleClick);
    QVERIFY(f.services.messages.isEmpty());
    // The dialogs are looked up by registry name; byName gives null for one that was never
    // created, which also passes.
    for (const char *name : {"EnterText", "Linkit", "enterpicture", "hr", "mailto"}) {
        QWidget *dialog = f.registry.byName(name);
        QVERIFY2(!dialog || !dialog->isVisible(), name);
    }
    QVERIFY(state(w) == before);
    QCOMPARE(w->page().html().selStart(), w->page().html().length());
    QCOMPARE(w->page().list().currentIndex(), row);
}

// The row to edit and the registry name of the dialog that opens for it; the line break has no
// dialog, so it is not listed.
void TestEdit::editThenOkLeavesPageAsItWas_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("text") << 0 << "EnterText";
    QTest::newRow("picture") << 1 << "enterpicture";
    QTest::newRow("link") << 2 << "Linkit";
    QTest::newRow("horizontal line") << 3 << "hr";
    QTest::newRow("mail form") << 5 << "mailto";
}

// Opens each editable element's dialog and presses Ok without changing anything. The HTML, guide
// and entries must come back exactly as they were.
void TestEdit::editThenOkLeavesPageAsItWas()
{
    QFETCH(int, row);
    QFETCH(QString, dialog);
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    const PageState before = state(w);
    pressEdit(w, row);
    // The program deletes some dialogs on Ok: the pointer must follow.
    const QPointer<QWidget> box = f.registry.byName(dialog);
    QVERIFY(box && box->isVisible());
    click(box, dialog == "mailto" ? "Command3" : "Command1"); // the form builder's Done
    // Runs pending deleteLater calls, so the QPointer is null if the dialog deleted itself on Ok.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only the picture dialog may show one message: no sun.gif is written here, so its preview may
    // fail as in editPictureWhosePreviewFails. The other dialogs must stay silent.
    QVERIFY2(f.services.messages.size() <= (dialog == "enterpicture" ? 1 : 0), qPrintable(f.services.lastMessage()));
    // The dialog is either deleted or hidden.
    QVERIFY(!box || !box->isVisible());
    const PageState after = state(w);
    QCOMPARE(after.html, before.html);
    QCOMPARE(after.guide, before.guide);
    QCOMPARE(after.entries, before.entries);
}

// Inserts, edits and removes in random order, through the windows: every entry's element is
// still found afterwards, and each step changes the page only inside its element.
void TestEdit::randomInsertsEditsAndRemovesKeepViewsInStep()
{
    // A fixed seed, so every run draws the same actions and a failure can be reproduced.
    QRandomGenerator random(20261213);
    // Three rounds of 30 steps, each round on a fresh page.
    for (int round = 0; round < 3; ++round) {
        UiFixture f;
        MainWindow *w = f.main();
        startPage(w);
        int made = 0;
        for (int step = 0; step < 30; ++step) {
            const int count = w->page().list().count();
            // An empty list forces an insert; otherwise insert (0), edit (1) and remove (2) are
            // equally likely.
            const int action = count == 0 ? 0 : int(random.bounded(3));
            const PageState before = state(w);
            if (action == 0) {
                // Insert a text or a link through its dialog.
                const QString n = QString::number(made++);
                if (random.bounded(2) == 0) {
                    // Command1 on the main window opens the text dialog, and its own Command1
                    // inserts.
                    click(w, "Command1");
                    TextDialog *t = f.registry.existing<TextDialog>();
                    control<QPlainTextEdit>(t, "Text1")->setPlainText("words " + n + " here");
                    // Check1 is set at random so that both states of this option occur in the run.
                    control<QCheckBox>(t, "Check1")->setChecked(random.bounded(2) == 0);
                    click(t, "Command1");
                } else {
                    // Command3 on the main window opens the link dialog.
                    click(w, "Command3");
                    LinkDialog *l = f.registry.existing<LinkDialog>();
                    control<QLineEdit>(l, "Text1")->setText("page" + n + ".html");
                    control<QLineEdit>(l, "Text2")->setText("caption " + n);
                    control<QLineEdit>(l, "Text3")->setText("k" + n);
                    click(l, "Command1");
                }
                QCOMPARE(w->page().list().count(), count + 1);
                // The carets stay at the end, so an insert must only append: the old HTML and
                // guide are prefixes of the new ones.
                QVERIFY(w->page().htmlText().startsWith(before.html));
                QVERIFY(w->page().guideText().startsWith(before.guide));
            } else {
                // A row chosen uniformly from 0 to count-1.
                const int row = int(random.bounded(count));
                const QString entry = w->page().list().entry(row);
                if (action == 1) {
                    // Edit: change the element's text or caption and press Ok.
                    pressEdit(w, row);
                    // Only texts and links are ever inserted here, so an entry that is not a text
                    // is a link.
                    if (entryKind(entry) == ElementKind::Text) {
                        TextDialog *t = f.registry.existing<TextDialog>();
                        control<QPlainTextEdit>(t, "Text1")
                            ->setPlainText(control<QPlainTextEdit>(t, "Text1")->toPlainText() + " more");
                        click(t, "Command1");
                    } else {
                        LinkDialog *l = f.registry.existing<LinkDialog>();
                        control<QLineEdit>(l, "Text2")->setText(control<QLineEdit>(l, "Text2")->text() + "!");
                        click(l, "Command1");
                    }
                    QCOMPARE(w->page().list().count(), count);
                } else {
                    clickEntry(w, row);
                    f.services.answers.enqueue(MsgAnswer::Yes);
                    click(w, "Command18");
                    QCOMPARE(w->page().list().count(), count - 1);
                }
                // Nothing before the changed element moved.
                std::optional<Extent> old;
                if (entryKind(entry) == ElementKind::Text) {
                    if (const auto e = locateText(entry, before.html, before.guide))
                        old = e->html;
                } else if (const auto e = locateLink(entry, before.html, before.guide)) {
                    old = e->html;
                }
                QVERIFY(old);
                // For example, if the element started at offset 120, the first 120 characters must
                // be the same before and after the edit or removal.
                QCOMPARE(w->page().htmlText().left(old->start), before.html.left(old->start));
            }
            // The only message a step may leave is the delete question that a removal asks.
            QVERIFY(f.services.messages.size() == 0 || f.services.lastMessage() == DeleteQuestion);
            // Every entry's element is found in the HTML and its line in the guide.
            const QString html = w->page().htmlText();
            const QString guide = w->page().guideText();
            for (const QString &e : w->page().list().entries()) {
                if (entryKind(e) == ElementKind::Text) {
                    const auto found = locateText(e, html, guide);
                    QVERIFY2(found && found->guide.found(), qPrintable(e));
                } else {
                    const auto found = locateLink(e, html, guide);
                    QVERIFY2(found && found->guide.found(), qPrintable(e));
                }
            }
            // Each inserted text and each text-caption link writes one <PRE>, and Head has none,
            // so an element that is lost or duplicated shows up as a count mismatch.
            QCOMPARE(html.count("<PRE>"), w->page().list().count());
        }
    }
}

// A bare <HR> must open with Check2 ticked, empty size fields, Silver, not solid and Option2. The
// styled rule must show its own attributes, with ALIGN = LEFT choosing Option1.
void TestEdit::editHorizontalLine_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<bool>("normal");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QString>("alignment");
    QTest::newRow("plain") << "<!--rule1--><HR> " << true << ""
                           << ""
                           << "Silver" << false << "Option2";
    QTest::newRow("styled") << "<!--rule1--><HR SIZE=5 WIDTH=80% NOSHADE COLOR=#FF0000 ALIGN = LEFT>" << false << "5"
                            << "80%"
                            << "Red" << true << "Option1";
}

// Edit opens the line's dialog filled with its values in mode "edit"; Ok puts the changed line in
// its place, guide line and entry included, as one step that Undo takes back.
void TestEdit::editHorizontalLine()
{
    // Only these two columns are fetched here; the other columns are read later by QTEST, which
    // looks the name up in the current row.
    QFETCH(QString, fragment);
    QFETCH(bool, normal);
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    // htmlText returns a copy, so replace alters only this local string until it is set back.
    QString html = w->page().htmlText().replace("<!--rule1--><HR> ", fragment);
    w->page().setHtmlText(html);
    QCoreApplication::processEvents(); // the page as it stands is a step of its own
    const PageState before = state(w);
    // Row 3 is the horizontal line in fillPage's order.
    pressEdit(w, 3);
    RuleDialog *d = f.registry.existing<RuleDialog>();
    QVERIFY(d && d->isVisible());
    QCOMPARE(control<QLabel>(d, "Label5")->text(), QString("edit"));
    QCOMPARE(control<QLineEdit>(d, "Text3")->text(), QString("rule1"));
    QCOMPARE(control<QCheckBox>(d, "Check2")->isChecked(), normal);
    QTEST(control<QLineEdit>(d, "Text1")->text(), "height");
    QTEST(control<QLineEdit>(d, "Text2")->text(), "width");
    QTEST(control<QComboBox>(d, "Combo1")->currentText(), "colour");
    QTEST(control<QCheckBox>(d, "Check1")->isChecked(), "solid");
    QFETCH(QString, alignment);
    QVERIFY(control<QRadioButton>(d, qPrintable(alignment))->isChecked());

    // New values: the keyword "top", size 3, width 50%, Dark Blue, not solid and Option3. The
    // expected fragment below shows them written as SIZE=3 WIDTH=50% COLOR=#000080 ALIGN = RIGHT.
    control<QCheckBox>(d, "Check2")->setChecked(false);
    control<QLineEdit>(d, "Text3")->setText("top");
    control<QLineEdit>(d, "Text1")->setText("3");
    control<QLineEdit>(d, "Text2")->setText("50%");
    control<QComboBox>(d, "Combo1")->setEditText("Dark Blue");
    control<QCheckBox>(d, "Check1")->setChecked(false);
    click(d, "Option3");
    click(d, "Command1");
    // Runs pending deletions; the dialog is expected to be gone after Ok.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.services.messages.isEmpty());
    QVERIFY(!f.registry.existing<RuleDialog>());
    PageState expected = before;
    // Expected page: the old fragment swapped for the new one, the guide's keyword renamed and
    // entry 3 rewritten, with nothing else changed.
    expected.html.replace(fragment, "<!--top--><HR SIZE=3 WIDTH=50% COLOR=#000080 ALIGN = RIGHT>");
    expected.guide.replace("Keyword rule1", "Keyword top");
    expected.entries[3] = "Horizontal Line, Keyword top";
    QVERIFY(state(w) == expected);
    QCOMPARE(w->page().list().currentIndex(), 3);

    // The change is one step, made when its event is over.
    QCoreApplication::processEvents();
    // A single Undo must bring back the whole page as it stood before the edit.
    click(w, "UndoButton");
    QVERIFY(state(w) == before);
}

// Edit of a mail form opens the builder with the form's address, keyword and fields; Done puts the
// changed form in the old one's place. Cancel leaves the page and drops the builder's copy.
void TestEdit::editMailForm()
{
    // Row 5 is the mail form. Its opening tag is not part of the builder's boxes: htmlBox holds
    // the lines between the opening tag and </FORM>, and guideBox the lines between the header and
    // the end-form line.
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    const PageState before = state(w);
    pressEdit(w, 5);
    QPointer<MailFormDialog> d = f.registry.existing<MailFormDialog>();
    QVERIFY(d && d->isVisible());
    QCOMPARE(control<QLabel>(d, "Label10")->text(), QString("edit"));
    QCOMPARE(control<QLineEdit>(d, "Text5")->text(), QString("me@example.org"));
    QCOMPARE(control<QLineEdit>(d, "Text4")->text(), QString("f1"));
    QCOMPARE(d->htmlBox().text(), QString("<P ALIGN=LEFT><INPUT TYPE=submit name=go VALUE=Submit></p>\r\n"));
    QCOMPARE(d->guideBox().text(), QString("Submit Button\r\n"));
    // Cancel deletes this builder, which the null QPointer shows once deferred deletions have run.
    click(d, "Command4"); // Cancel
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d);
    QVERIFY(state(w) == before);

    pressEdit(w, 5);
    d = f.registry.existing<MailFormDialog>();
    QVERIFY(d && d->isVisible());
    // Changes the address and appends a check-box field to both boxes; Done must write these into
    // the old form's place.
    control<QLineEdit>(d, "Text5")->setText("orders@example.org");
    d->guideBox().setText(d->guideBox().text() + "Check Box, Caption: News\r\n");
    d->htmlBox().setText(d->htmlBox().text() + "<P ALIGN=LEFT>News<INPUT TYPE=CHECKBOX NAME=n VALUE=y></P>\r\n");
    click(d, "Command3"); // Done
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d);
    QVERIFY2(f.services.messages.isEmpty(), qPrintable(f.services.lastMessage()));
    PageState expected = before;
    expected.html.replace("mailto:me@example.org\" method=POST>\r\n<P ALIGN=LEFT><INPUT TYPE=submit name=go "
                          "VALUE=Submit></p>\r\n",
                          "mailto:orders@example.org\" method=POST>\r\n<P ALIGN=LEFT><INPUT TYPE=submit name=go "
                          "VALUE=Submit></p>\r\n<P ALIGN=LEFT>News<INPUT TYPE=CHECKBOX NAME=n VALUE=y></P>\r\n");
    expected.guide.replace("Form Mailed to: me@example.org\r\nSubmit Button\r\n",
                           "Form Mailed to: orders@example.org\r\nSubmit Button\r\nCheck Box, Caption: News\r\n");
    // The entry takes the new address and keeps the keyword f1.
    expected.entries[5] = "Form Mailed to: orders@example.org Keyword: f1";
    QCOMPARE(state(w).html, expected.html);
    QCOMPARE(state(w).guide, expected.guide);
    QCOMPARE(state(w).entries, expected.entries);

    // The FORM button then opens a fresh builder for a new form.
    click(w, "Command15");
    d = f.registry.existing<MailFormDialog>();
    QCOMPARE(control<QLabel>(d, "Label10")->text(), QString());
    QVERIFY(control<QLineEdit>(d, "Text5")->text().isEmpty());
}

// First a builder holds an unfinished new form, cancelled but kept. Edit on the existing form must
// then ask Yes/No. No keeps the hidden builder and its address. Yes deletes it and opens a builder
// filled from the page's form.
void TestEdit::editMailFormAsksBeforeDroppingANewForm()
{
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        UiFixture f;
        MainWindow *w = f.main();
        fillPage(w);
        click(w, "Command15");
        QPointer<MailFormDialog> building = f.registry.existing<MailFormDialog>();
        control<QLineEdit>(building, "Text5")->setText("new@example.org");
        click(building, "Command4"); // Cancel keeps the new form for later
        // Queued before pressEdit, because the question is asked inside the Edit click.
        f.services.answers << answer;
        pressEdit(w, 5);
        QCOMPARE(f.services.messages.size(), 1);
        QCOMPARE(f.services.messages[0].buttons, MsgButtons::YesNo);
        // Runs deferred deletions so that the QPointer shows whether Yes deleted the kept builder.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (answer == MsgAnswer::No) {
            QVERIFY(building && !building->isVisible());
            QCOMPARE(control<QLineEdit>(building, "Text5")->text(), QString("new@example.org"));
        } else {
            QVERIFY(!building);
            MailFormDialog *d = f.registry.existing<MailFormDialog>();
            QVERIFY(d && d->isVisible());
            QCOMPARE(control<QLineEdit>(d, "Text5")->text(), QString("me@example.org"));
        }
    }
}

// The main Return key, and the keypad Enter with its modifier. The values are stored as ints and
// cast back in the test.
void TestEdit::listKeysRemoveAndEdit_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// In the element list Delete does what Remove does, and Enter what Edit does.
void TestEdit::listKeysRemoveAndEdit()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    auto *list = control<QListWidget>(w, "List1");
    // Row 4 is the line break; deleting it leaves row 1, the picture, in place for the Enter test
    // below.
    clickEntry(w, 4);
    list->setFocus();
    f.services.answers << MsgAnswer::Yes;
    // Delete on the focused list asks the same question and removes the element, with its entry
    // and <BR>.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(f.services.lastMessage(), DeleteQuestion);
    QCOMPARE(w->page().list().count(), pieces().size() - 1);
    QVERIFY(!w->page().list().entries().contains("-- Line Break --"));
    QVERIFY(!w->page().htmlText().contains("<BR>"));

    // With nothing selected Enter asks for a selection, as the Edit button does.
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.services.lastMessage(), NothingSelected);

    // The picture is still row 1, since only a later row was removed.
    clickEntry(w, 1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    PictureDialog *d = f.registry.existing<PictureDialog>();
    QVERIFY(d && d->isVisible());
    QCOMPARE(control<QLabel>(d, "Label7")->text(), QString("edit"));
}

// Creates the application object and runs every slot of TestEdit. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEdit)
#include "tst_edit.moc"
