/*
 * Drives the mail-form builder through its widgets, found by object name, and checks what it
 * writes to its own boxes and to the page. Each test builds a FormRig, which seeds the page with a
 * fixed head, puts both carets at the end and opens the builder from the main window. Field
 * dialogs are opened through Insert, filled with type and choose, and confirmed, each adding
 * markup to the builder's HTML box and a line to its guide box. Nothing reaches the page until
 * Done, which checks the address and then the keyword, writes the form at the page carets, adds a
 * list entry and ends the builder. The last test loads the resulting page in a headless browser
 * and compares the fields the browser parsed.
 */
#include "ControlColours.h"
#include "DropDownFieldDialog.h"
#include "MailFormDialog.h"
#include "MainWindow.h"
#include "TextBoxStore.h"
#include "TextDialog.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// A lone double quote, so expected markup can be joined without escaping inside string literals.
const QString Q = QStringLiteral("\"");
// The page and the builder boxes end lines with carriage return plus line feed, so every expected
// string joins its lines with NL.
const QString NL = QStringLiteral("\r\n");
// The seeded page head ends with "<BODY>" plus NL, which is 6 + 2 = 8 characters; formAtPageCaret
// cuts exactly those 8 to put its caret in front of them.
const QString Head = "<HEAD>" + NL + "<TITLE>Shop</TITLE>" + NL + "</HEAD>" + NL + NL + "<BODY>" + NL;

// Fills a box by name without the caller knowing its kind: a QLineEdit is tried first, and any
// other name must belong to a QPlainTextEdit.
void type(QWidget *window, const char *box, const QString &text)
{
    if (auto *line = window->findChild<QLineEdit *>(QString::fromLatin1(box)))
        line->setText(text);
    else
        control<QPlainTextEdit>(window, box)->setPlainText(text);
}

// Radio buttons that share a parent are auto-exclusive in Qt by default, so checking one unchecks
// the kind or setting chosen before.
void choose(QWidget *window, const char *option)
{
    control<QRadioButton>(window, option)->setChecked(true);
}

// Reads a box through TextBoxStore, the accessor every expected NL-joined string in these tests is
// compared against.
QString boxText(QWidget *window, const char *box)
{
    return TextBoxStore::boxText(control<QPlainTextEdit>(window, box));
}

// The main window with a page head, carets at the end, and the builder opened by FORM.
struct FormRig {
    // Declared before main, because members are initialised in declaration order and main is taken
    // from f.main() in the constructor.
    UiFixture f;
    MainWindow *main;
    // Reset by openForm on every open; after Done or the close box it points at a dialog the
    // registry no longer holds, so tests call settle and openForm before using it again.
    MailFormDialog *builder = nullptr;

    FormRig() : main(f.main())
    {
        // The page is seeded so that each expected result can be written as Head followed by the
        // form; caretsToEnd makes Done append after the seed.
        main->page().setHtmlText(Head);
        main->page().setGuideText("Shop" + NL);
        main->page().caretsToEnd();
        openForm();
    }
    void openForm()
    {
        // Command15 opens the builder, which is then looked up through the registry rather than by
        // searching widgets.
        click(main, "Command15");
        builder = f.registry.existing<MailFormDialog>();
        // QVERIFY only returns from this helper, so a failure is recorded while the calling test
        // carries on.
        QVERIFY(builder && builder->isVisible());
    }
    // Opens the field dialog of a kind through Insert.
    QDialog *insert(const char *kindOption, const char *dialogName)
    {
        // The chosen kind decides which field dialog Insert, Command2, opens.
        choose(builder, kindOption);
        click(builder, "Command2");
        auto *d = qobject_cast<QDialog *>(f.registry.byName(QString::fromLatin1(dialogName)));
        // qFatal instead of QVERIFY, because QVERIFY needs a void function and this one returns
        // the dialog; a failure here ends the whole run.
        if (!d || !d->isVisible())
            qFatal("%s did not open", dialogName);
        return d;
    }
    void addTextBox()
    {
        // These entries and choices are what make the dialog produce exactly TextBoxHtml and the
        // guide line "Text Box, Caption: Your name".
        QDialog *d = insert("Option5", "pro_text");
        type(d, "Text3", "yourname");
        type(d, "Text4", "");
        type(d, "Text1", "20");
        type(d, "Text2", "Your name");
        choose(d, "Option2");
        choose(d, "Option3");
        click(d, "Command1");
    }
    void addPushButtons()
    {
        // Typing send here yields the names sends and sendr in PushHtml and the guide line "Submit
        // & Reset Buttons".
        QDialog *d = insert("Option4", "pro_push");
        type(d, "Text3", "send");
        choose(d, "Option1");
        choose(d, "Option4");
        click(d, "Command1");
    }
    // Delivers pending deferred deletions, so a dialog scheduled for deleteLater is gone before
    // the next openForm asks the registry for one.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// An empty VALUE is written as two quote characters, and the paragraph is followed by one NL.
const QString TextBoxHtml =
    "<P ALIGN=LEFT>Your name<INPUT TYPE=TEXT NAME=yourname VALUE=" + Q + Q + " SIZE=20></P>" + NL;
// The submit button's name is the typed name plus s and the reset button's is that name plus r,
// while the submit button shows the typed name itself.
const QString PushHtml = "<P ALIGN=CENTER><INPUT TYPE=submit name=sends VALUE=" + Q + "send" + Q +
                         "> <INPUT TYPE=reset name=sendr VALUE=Reset></p>" + NL;

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestMailForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedForm();
    void formWithNoFields();
    void formAtPageCaret();
    void doneRefusals_data();
    void doneRefusals();
    void resetKeepsKeywordAndKind();
    void cancelKeepsFormForNextOpen();
    void closeBoxDiscards();
    void formOutlivesNewPage();
    void fieldAtBuilderCaret();
    void kindButtons_data();
    void kindButtons();
    void noteAndHelp();
    void guideBoxTakesPageColours();
    void keywordAtMostTenCharacters();
    void captionThroughTextDialog();
    void browserReadsEveryField();
};

void TestMailForm::workedForm()
{
    // A full run: fields first go only into the builder's boxes, and Done then moves them into the
    // page, the guide and the list.
    FormRig r;
    type(r.builder, "Text5", "orders");
    type(r.builder, "Text4", "order");
    r.addTextBox();
    r.addPushButtons();
    QCOMPARE(boxText(r.builder, "Text1"), TextBoxHtml + PushHtml);
    QCOMPARE(boxText(r.builder, "Text2"), "Text Box, Caption: Your name" + NL + "Submit & Reset Buttons" + NL);
    // Nothing reaches the page before Done.
    QCOMPARE(r.main->page().htmlText(), Head);
    QCOMPARE(control<QListWidget>(r.main, "List1")->count(), 0);

    // Command3 is Done; with both the address and the keyword filled in, no message appears.
    click(r.builder, "Command3");
    QVERIFY(r.f.services.messages.isEmpty());
    // The builder's HTML sits between a mailto opening tag and a closing tag that carries the
    // keyword in a comment, with one extra NL before </FORM>.
    QCOMPARE(r.main->page().htmlText(), Head + "<form action=" + Q + "mailto:orders" + Q + " method=POST>" + NL +
                                            TextBoxHtml + PushHtml + NL + "</FORM><!--order-->" + NL);
    // In the guide, the builder's lines are framed by a "Form Mailed to" line and, after a blank
    // line, an "End Form, Keyword" line.
    QCOMPARE(r.main->page().guideText(), "Shop" + NL + "Form Mailed to: orders" + NL + "Text Box, Caption: Your name" +
                                             NL + "Submit & Reset Buttons" + NL + NL + "End Form, Keyword order" + NL);
    QCOMPARE(r.main->page().list().entries(), QStringList{"Form Mailed to: orders Keyword: order"});
    // Done ends the builder: the next FORM starts empty with "Radio Button" chosen.
    QVERIFY(!r.builder->isVisible());
    QVERIFY(!r.f.registry.existing<MailFormDialog>());
    // The builder ended by Done must be deleted before openForm, or the registry could hand back
    // the old instance.
    r.settle();
    r.openForm();
    for (const char *box : {"Text1", "Text2"})
        QVERIFY(boxText(r.builder, box).isEmpty());
    QVERIFY(control<QLineEdit>(r.builder, "Text5")->text().isEmpty());
    QVERIFY(control<QLineEdit>(r.builder, "Text4")->text().isEmpty());
    QVERIFY(control<QRadioButton>(r.builder, "Option1")->isChecked());
}

void TestMailForm::formWithNoFields()
{
    // Done accepts an empty builder; the form then holds nothing but the blank line before
    // </FORM>.
    FormRig r;
    type(r.builder, "Text5", "a@b.example");
    type(r.builder, "Text4", "empty");
    click(r.builder, "Command3");
    QCOMPARE(r.main->page().htmlText(), Head + "<form action=" + Q + "mailto:a@b.example" + Q + " method=POST>" + NL +
                                            NL + "</FORM><!--empty-->" + NL);
    QCOMPARE(r.main->page().guideText(),
             "Shop" + NL + "Form Mailed to: a@b.example" + NL + NL + "End Form, Keyword empty" + NL);
}

// Done writes at the page's carets as they stand and leaves the carets behind the form.
void TestMailForm::formAtPageCaret()
{
    FormRig r;
    PageDocument &page = r.main->page();
    // Head.size() - 8 steps back over "<BODY>" and its NL; a length of 0 leaves nothing selected,
    // so the insert replaces nothing.
    page.html().setSelection(Head.size() - 8, 0); // in front of "<BODY>"
    page.guide().setSelection(0, 0);
    type(r.builder, "Text5", "x@y");
    type(r.builder, "Text4", "k");
    r.addPushButtons();
    click(r.builder, "Command3");
    const QString form =
        "<form action=" + Q + "mailto:x@y" + Q + " method=POST>" + NL + PushHtml + NL + "</FORM><!--k-->" + NL;
    QCOMPARE(page.htmlText(), Head.left(Head.size() - 8) + form + "<BODY>" + NL);
    // The HTML caret ends right after the inserted form, so text written next follows the form.
    QCOMPARE(page.html().selStart(), Head.size() - 8 + form.size());
    QVERIFY(page.guideText().startsWith("Form Mailed to: x@y" + NL));
    // The guide caret was at 0, so the form's guide lines come before the seeded "Shop" line.
    QVERIFY(page.guideText().endsWith("End Form, Keyword k" + NL + "Shop" + NL));
}

void TestMailForm::doneRefusals_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("message");
    // With both fields empty only the address message appears, which shows the address is checked
    // first.
    QTest::newRow("both empty: the address first") << ""
                                                   << ""
                                                   << "Please Enter an Email Address";
    QTest::newRow("no address") << ""
                                << "kw"
                                << "Please Enter an Email Address";
    QTest::newRow("no keyword") << "a@b"
                                << ""
                                << "Please set a Defining Keyword";
}

void TestMailForm::doneRefusals()
{
    QFETCH(QString, address);
    QFETCH(QString, keyword);
    FormRig r;
    type(r.builder, "Text5", address);
    type(r.builder, "Text4", keyword);
    r.addTextBox();
    click(r.builder, "Command3");
    // Exactly one message per click on Done, whichever field is missing.
    QCOMPARE(r.f.services.messages.size(), 1);
    // QTEST compares with the current row's "message" column.
    QTEST(r.f.services.messages[0].text, "message");
    QCOMPARE(r.f.services.messages[0].icon, MsgIcon::None);
    QCOMPARE(r.f.services.messages[0].buttons, MsgButtons::Ok);
    // The builder stays open with everything in it; the page is untouched.
    QVERIFY(r.builder->isVisible());
    QCOMPARE(r.f.registry.existing<MailFormDialog>(), r.builder);
    QCOMPARE(boxText(r.builder, "Text1"), TextBoxHtml);
    QCOMPARE(control<QLineEdit>(r.builder, "Text5")->text(), address);
    QCOMPARE(r.main->page().htmlText(), Head);
    QCOMPARE(control<QListWidget>(r.main, "List1")->count(), 0);
}

void TestMailForm::resetKeepsKeywordAndKind()
{
    FormRig r;
    type(r.builder, "Text5", "orders");
    type(r.builder, "Text4", "order");
    r.addTextBox();
    choose(r.builder, "Option6");
    // Command5 clears both boxes and the address but keeps the keyword and the chosen kind.
    click(r.builder, "Command5");
    QVERIFY(boxText(r.builder, "Text1").isEmpty());
    QVERIFY(boxText(r.builder, "Text2").isEmpty());
    QVERIFY(control<QLineEdit>(r.builder, "Text5")->text().isEmpty());
    QCOMPARE(control<QLineEdit>(r.builder, "Text4")->text(), QString("order"));
    QVERIFY(control<QRadioButton>(r.builder, "Option6")->isChecked());
    QVERIFY(r.builder->isVisible());
    // Done confirms the address really is empty: it refuses with the address message and writes
    // nothing.
    click(r.builder, "Command3");
    QCOMPARE(r.f.services.lastMessage(), QString("Please Enter an Email Address"));
    QCOMPARE(r.main->page().htmlText(), Head);
}

void TestMailForm::cancelKeepsFormForNextOpen()
{
    FormRig r;
    type(r.builder, "Text5", "orders");
    r.addTextBox();
    choose(r.builder, "Option3");
    // Command4 is Cancel: it only hides the builder.
    click(r.builder, "Command4");
    QVERIFY(!r.builder->isVisible());
    MailFormDialog *before = r.builder;
    // Cancel schedules no deletion, so after settle the registry still returns the same builder
    // with its contents and kind choice.
    r.settle();
    r.openForm();
    QCOMPARE(r.builder, before);
    QCOMPARE(boxText(r.builder, "Text1"), TextBoxHtml);
    QCOMPARE(boxText(r.builder, "Text2"), "Text Box, Caption: Your name" + NL);
    QCOMPARE(control<QLineEdit>(r.builder, "Text5")->text(), QString("orders"));
    QVERIFY(control<QRadioButton>(r.builder, "Option3")->isChecked());
    // Escape is Cancel as well.
    QTest::keyClick(r.builder, Qt::Key_Escape);
    QVERIFY(!r.builder->isVisible());
    QCOMPARE(r.f.registry.existing<MailFormDialog>(), before);
    QCOMPARE(r.main->page().htmlText(), Head);
}

void TestMailForm::closeBoxDiscards()
{
    FormRig r;
    type(r.builder, "Text5", "orders");
    type(r.builder, "Text4", "order");
    r.addTextBox();
    choose(r.builder, "Option5");
    // The close box removes the builder from the registry at once, and the next open starts empty
    // with Option1 chosen.
    r.builder->close();
    QVERIFY(!r.f.registry.existing<MailFormDialog>());
    r.settle();
    QCOMPARE(r.main->page().htmlText(), Head);
    QCOMPARE(control<QListWidget>(r.main, "List1")->count(), 0);
    r.openForm();
    QVERIFY(boxText(r.builder, "Text1").isEmpty());
    QVERIFY(control<QLineEdit>(r.builder, "Text4")->text().isEmpty());
    QVERIFY(control<QRadioButton>(r.builder, "Option1")->isChecked());
}

// New throws the page away but not the form under construction, which then goes into the new page.
void TestMailForm::formOutlivesNewPage()
{
    FormRig r;
    type(r.builder, "Text5", "orders");
    type(r.builder, "Text4", "order");
    r.addPushButtons();
    // Cancel first, so the builder is hidden but keeps its push buttons while the page is
    // replaced.
    click(r.builder, "Command4");
    // Command5 on the main window is New.
    click(r.main, "Command5");
    r.settle();
    // The window stands and shows the new page.
    QCOMPARE(r.f.main(), r.main);
    // The new page starts empty, so the form written by Done is the whole page, with no head
    // before it.
    QCOMPARE(r.main->page().htmlText(), QString());
    r.openForm();
    QCOMPARE(boxText(r.builder, "Text1"), PushHtml);
    click(r.builder, "Command3");
    QCOMPARE(r.main->page().htmlText(), "<form action=" + Q + "mailto:orders" + Q + " method=POST>" + NL + PushHtml +
                                            NL + "</FORM><!--order-->" + NL);
    QCOMPARE(r.main->page().list().entries(), QStringList{"Form Mailed to: orders Keyword: order"});
}

void TestMailForm::fieldAtBuilderCaret()
{
    FormRig r;
    r.addTextBox();
    r.addPushButtons();
    // The user clicks between the two fields in both boxes.
    r.builder->htmlBox().setSelection(TextBoxHtml.size(), 0);
    // The guide caret goes to the matching place, just after the text box's guide line.
    r.builder->guideBox().setSelection(QString("Text Box, Caption: Your name" + NL).size(), 0);
    QDialog *d = r.insert("Option2", "pro_check");
    type(d, "Text3", "news");
    type(d, "Text4", "yes");
    type(d, "Text1", "Send me news");
    click(d, "Command1");
    const QString check = "<P ALIGN=LEFT><INPUT TYPE=CHECKBOX CHECKED NAME=news VALUE=yes>Send me news</P>" + NL;
    QCOMPARE(boxText(r.builder, "Text1"), TextBoxHtml + check + PushHtml);
    QCOMPARE(boxText(r.builder, "Text2"), "Text Box, Caption: Your name" + NL + "Check Box, Caption: Send me news" +
                                              NL + "Submit & Reset Buttons" + NL);
    // What the user typed by hand in the boxes goes into the page as it is.
    r.builder->htmlBox().caretToEnd();
    // Text typed into the box by hand is kept by Done as part of the form, before the closing NL
    // and </FORM>.
    r.builder->htmlBox().replaceSelection("<HR>" + NL);
    type(r.builder, "Text5", "o");
    type(r.builder, "Text4", "k");
    click(r.builder, "Command3");
    QVERIFY(r.main->page().htmlText().contains(TextBoxHtml + check + PushHtml + "<HR>" + NL + NL + "</FORM><!--k-->"));
}

// The kinds stand in the frame top to bottom in this order, and Insert opens each one's dialog.
void TestMailForm::kindButtons_data()
{
    // The row tags are 1-based positions from top to bottom, which kindButtons reads back as
    // numbers; Option4 is last although its number is lower.
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("1") << QByteArray("Option1") << "Radio Button"
                       << "pro_radio";
    QTest::newRow("2") << QByteArray("Option2") << "Check Box"
                       << "pro_check";
    QTest::newRow("3") << QByteArray("Option3") << "Drop Down Menu"
                       << "pro_drop";
    QTest::newRow("4") << QByteArray("Option5") << "One Line Text Box"
                       << "pro_text";
    QTest::newRow("5") << QByteArray("Option6") << "Scrolling Text Box"
                       << "pro_scroll";
    QTest::newRow("6") << QByteArray("Option7") << "Caption"
                       << "EnterText";
    QTest::newRow("7") << QByteArray("Option4") << "Push Button"
                       << "pro_push";
}

void TestMailForm::kindButtons()
{
    QFETCH(QByteArray, option);
    QFETCH(QString, dialog);
    FormRig r;
    auto *frame = control<QWidget>(r.builder, "Frame1");
    QList<QRadioButton *> kinds = frame->findChildren<QRadioButton *>();
    QCOMPARE(kinds.size(), 7);
    // Sorting by y turns the frame's children into top-to-bottom order, whatever order
    // findChildren returns them in.
    std::sort(kinds.begin(), kinds.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    // For example, the row tagged "4" checks place 3, which must be Option5.
    const int place = QString::fromLatin1(QTest::currentDataTag()).toInt() - 1;
    QCOMPARE(kinds[place]->objectName(), QString::fromLatin1(option));
    // The caption as designed, with the letter that Alt reaches it by.
    QTEST(kinds[place]->text().remove('&'), "caption");
    // The caption must carry an ampersand, so the button has an Alt letter.
    QVERIFY(kinds[place]->text().contains('&'));

    choose(r.builder, option.constData());
    click(r.builder, "Command2");
    QWidget *opened = r.f.registry.byName(dialog);
    QVERIFY(opened && opened->isVisible());
    // Each field dialog is modal, so the builder cannot be used until it closes.
    QVERIFY(qobject_cast<QDialog *>(opened)->isModal());
    // Exactly one dialog opened.
    for (const char *name : {"pro_radio", "pro_check", "pro_drop", "pro_text", "pro_scroll", "EnterText", "pro_push"})
        if (QWidget *w = r.f.registry.byName(QString::fromLatin1(name)); w && w != opened)
            QVERIFY(!w->isVisible());
}

void TestMailForm::noteAndHelp()
{
    FormRig r;
    // Command1 shows the note as one information message.
    click(r.builder, "Command1");
    QCOMPARE(r.f.services.messages.size(), 1);
    // The note says what the form needs of the visitor, and names no browser.
    QCOMPARE(r.f.services.messages[0].text,
             QString("The form is sent by the visitor's own e-mail program, so it works only where one is set up"));
    QCOMPARE(r.f.services.messages[0].icon, MsgIcon::Information);
    // Command6 opens help at the Mail Forms keyword, and the builder stays open behind it.
    click(r.builder, "Command6");
    QCOMPARE(r.f.services.helps.size(), 1);
    QCOMPARE(r.f.services.helps[0].book, QString("quorvinhelp.HLP"));
    QCOMPARE(r.f.services.helps[0].keyword, QString("Mail Forms"));
    QVERIFY(r.builder->isVisible());
    QCOMPARE(r.builder->windowTitle(), QString("Insert a Mail Form"));
}

void TestMailForm::guideBoxTakesPageColours()
{
    UiFixture f;
    // The value's low byte is red: 0x800000 comes out as red 0, green 0, blue 0x80, and 0x00FFFF
    // comes out as red 0xFF, green 0xFF, blue 0.
    f.main()->page().setGuideColours(0x800000, 0x00FFFF); // navy back, yellow text
    click(f.main(), "Command15");
    auto *guide = control<QPlainTextEdit>(f.registry.existing<MailFormDialog>(), "Text2");
    QCOMPARE(boxBack(guide), QColor(0x00, 0x00, 0x80));
    QCOMPARE(boxFore(guide), QColor(0xFF, 0xFF, 0x00));
}

void TestMailForm::keywordAtMostTenCharacters()
{
    FormRig r;
    auto *keyword = control<QLineEdit>(r.builder, "Text4");
    keyword->setFocus();
    // keyClicks sends real key events, so the box's length limit applies: of 14 letters only the
    // first 10 are kept.
    QTest::keyClicks(keyword, "abcdefghijklmn");
    QCOMPARE(keyword->text(), QString("abcdefghij"));
}

void TestMailForm::captionThroughTextDialog()
{
    FormRig r;
    r.addTextBox();
    r.builder->htmlBox().setSelection(0, 0);
    r.builder->guideBox().setSelection(0, 0);
    // The Caption kind, Option7, opens the shared text dialog, whose label reads "mail".
    choose(r.builder, "Option7");
    click(r.builder, "Command2");
    TextDialog *text = r.f.registry.existing<TextDialog>();
    QVERIFY(text && text->isVisible());
    QCOMPARE(control<QLabel>(text, "Label1")->text(), QString("mail"));
    // Cancel writes nothing anywhere.
    control<QPlainTextEdit>(text, "Text1")->setPlainText("Not this");
    // Command2 in the text dialog is Cancel; what was typed is dropped and the builder's HTML is
    // unchanged.
    click(text, "Command2");
    QCOMPARE(boxText(r.builder, "Text1"), TextBoxHtml);

    // Insert shows the same text dialog instance again, so the pointer from before stays valid.
    click(r.builder, "Command2");
    QCOMPARE(control<QLabel>(text, "Label1")->text(), QString("mail"));
    control<QPlainTextEdit>(text, "Text1")->setPlainText("Your order");
    click(text, "Command1");
    QVERIFY(!text->isVisible());
    const QString html = boxText(r.builder, "Text1");
    // Only the start and end are checked, so the font face written in between may change without
    // breaking this.
    QVERIFY2(html.startsWith("<PRE><FONT FACE="), qPrintable(html));
    QVERIFY2(html.endsWith(">Your order</FONT></PRE>" + NL + TextBoxHtml), qPrintable(html));
    const QString guide = boxText(r.builder, "Text2");
    QVERIFY2(guide.startsWith("Your order ("), qPrintable(guide));
    QVERIFY(guide.endsWith(")" + NL + "Text Box, Caption: Your name" + NL));
    // Exactly two line ends: one after the caption's guide line and one after the text box line.
    QCOMPARE(guide.count(NL), 2);
    // The page itself is untouched until Done.
    QCOMPARE(r.main->page().htmlText(), Head);
    QCOMPARE(control<QListWidget>(r.main, "List1")->count(), 0);
}

// A page with a form holding every kind of field, read by a real browser.
void TestMailForm::browserReadsEveryField()
{
    const QString chromium = QStringLiteral("/usr/bin/chromium");
    // Skips rather than fails when no browser is installed at that path.
    if (!QFile::exists(chromium))
        QSKIP("chromium is not installed");

    FormRig r;
    type(r.builder, "Text5", "orders@shop.example");
    type(r.builder, "Text4", "order");
    QDialog *d = r.insert("Option1", "pro_radio");
    type(d, "Text3", "size");
    type(d, "Text4", "large");
    type(d, "Text1", "Large");
    click(d, "Command1");
    // The second radio button leaves the name untouched, yet the expected report still names it
    // size, like the first.
    d = r.insert("Option1", "pro_radio");
    type(d, "Text4", "small");
    type(d, "Text1", "Small");
    choose(d, "Option8");
    choose(d, "Option1");
    click(d, "Command1");
    d = r.insert("Option2", "pro_check");
    type(d, "Text3", "news");
    type(d, "Text4", "yes");
    type(d, "Text1", "Send me news");
    choose(d, "Option8");
    click(d, "Command1");
    d = r.insert("Option3", "pro_drop");
    auto *drop = qobject_cast<DropDownFieldDialog *>(d);
    // Items go straight into the dialog's list; row 1 is Green, which the browser must report as
    // the selected option.
    control<QListWidget>(drop, "List1")->addItems({"Red", "Green", "Blue"});
    control<QListWidget>(drop, "List1")->setCurrentRow(1);
    click(d, "Command5");
    type(d, "Text3", "colour");
    type(d, "Text4", "1");
    type(d, "Text2", "Colour");
    click(d, "Command1");
    r.addTextBox();
    d = r.insert("Option5", "pro_text");
    type(d, "Text3", "secret");
    type(d, "Text4", "pw");
    // With Check1 checked, the expected report shows a password field.
    control<QCheckBox>(d, "Check1")->setChecked(true);
    click(d, "Command1");
    d = r.insert("Option6", "pro_scroll");
    type(d, "Text3", "comments");
    type(d, "Text4", "Dear shop,\nplease hurry");
    // Columns 40 and rows 5, which the report's TEXTAREA must show back.
    type(d, "Text1", "40");
    type(d, "Text2", "5");
    type(d, "Text5", "Comments");
    click(d, "Command1");
    r.addPushButtons();
    click(r.builder, "Command3");
    // No refusal, so everything below works on the page that Done wrote.
    QVERIFY(r.f.services.messages.isEmpty());

    // What follows the form must stay page text; the script reports what the browser made of the form.
    const QString page = r.main->page().htmlText() + "<P ID=after>After the form</P>" + NL + "<PRE ID=report></PRE>" +
                         NL + "<SCRIPT>" + NL + R"JS(
const f = document.forms[0];
const r = {forms: document.forms.length, action: f.getAttribute('action'), method: f.method, fields: []};
for (const e of f.elements) {
  const o = {tag: e.tagName, type: e.type, name: e.name, value: e.value, checked: !!e.checked};
  if (e.tagName === 'SELECT') {
    o.options = [...e.options].map(x => x.text);
    o.selected = [...e.options].filter(x => x.defaultSelected).map(x => x.text);
  }
  if (e.tagName === 'TEXTAREA') { o.cols = e.cols; o.rows = e.rows; }
  r.fields.push(o);
}
const after = document.getElementById('after');
r.afterParent = after.parentElement.tagName;
r.afterText = after.textContent;
r.formText = f.textContent;
document.getElementById('report').textContent = JSON.stringify(r);
)JS" + "</SCRIPT>" + NL;
    // The page and the browser profile live in a temporary directory that is removed when the test
    // ends.
    QTemporaryDir dir;
    QFile file(dir.filePath("form.html"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    file.close();

    QProcess browser;
    // --dump-dom prints the document after scripts have run, which is how the report reaches
    // stdout; a separate profile directory keeps runs apart.
    browser.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu",
                             "--user-data-dir=" + dir.filePath("profile"), "--dump-dom", "file://" + file.fileName()});
    // Waits at most 120000 ms, that is two minutes.
    QVERIFY(browser.waitForFinished(120000));
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    // The script puts the JSON into the PRE element as text, so it appears HTML-escaped in the
    // dump.
    const int from = dom.indexOf("<pre id=\"report\">");
    // On failure the message shows the first 2000 characters of the dump and the browser's stderr.
    QVERIFY2(from >= 0, qPrintable(dom.left(2000) + QString::fromUtf8(browser.readAllStandardError())));
    // 17 is the length of the matched opening tag, so json starts at the report's first character.
    QString json = dom.mid(from + 17);
    json = json.left(json.indexOf("</pre>"));
    // &amp; is decoded last, so an escaped "&amp;lt;" becomes "&lt;" and is not turned into "<" as
    // well.
    json.replace("&lt;", "<").replace("&gt;", ">").replace("&nbsp;", " ").replace("&amp;", "&");
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(json.toUtf8(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(json));

    QCOMPARE(report["forms"].toInt(), 1);
    QCOMPARE(report["action"].toString(), QString("mailto:orders@shop.example"));
    QCOMPARE(report["method"].toString(), QString("post"));
    // The paragraph that follows the form has BODY as its parent, which shows the browser closed
    // the form where </FORM> stands.
    QCOMPARE(report["afterParent"].toString(), QString("BODY"));
    QCOMPARE(report["afterText"].toString(), QString("After the form"));
    QVERIFY(!report["formText"].toString().contains("After the form"));

    const QJsonArray fields = report["fields"].toArray();
    QStringList seen;
    for (const QJsonValue &v : fields) {
        const QJsonObject o = v.toObject();
        // Each field is recorded as type:name=value, with " checked" added when it is checked; for
        // example the first radio button gives "radio:size=large checked".
        seen << o["type"].toString() + ":" + o["name"].toString() + "=" + o["value"].toString() +
                    (o["checked"].toBool() ? " checked" : "");
        QVERIFY2(!o["value"].toString().contains("After the form"), qPrintable(o["name"].toString()));
        if (o["tag"] == "SELECT") {
            QCOMPARE(o["options"].toArray().toVariantList(), QVariantList({"Red", "Green", "Blue"}));
            QCOMPARE(o["selected"].toArray().toVariantList(), QVariantList({"Green"}));
        }
        if (o["tag"] == "TEXTAREA") {
            QCOMPARE(o["cols"].toInt(), 40);
            QCOMPARE(o["rows"].toInt(), 5);
        }
    }
    // The browser lists the fields in the order they were inserted; the text box has an empty
    // value and the textarea keeps its plain newline.
    QCOMPARE(seen,
             QStringList({"radio:size=large checked", "radio:size=small", "checkbox:news=yes",
                          "select-one:colour=Green", "text:yourname=", "password:secret=pw",
                          "textarea:comments=Dear shop,\nplease hurry", "submit:sends=send", "reset:sendr=Reset"}));
}

// QTEST_MAIN creates the application and runs every test slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMailForm)
#include "tst_mailform.moc"
