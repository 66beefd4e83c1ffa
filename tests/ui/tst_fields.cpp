/*
 * Drives the form builder's field dialogs through their widgets and checks the HTML and guide text
 * each one writes back into the builder. FieldRig holds one fixture per test. Its constructor
 * opens the builder from the main window, and open() picks a field kind, presses Insert, then
 * finds whichever field dialog became visible. Tests fill a dialog with type(), choose() or fill()
 * and press its buttons with click(). They then compare the builder's two text boxes, the messages
 * and help requests recorded by the fixture's services, or which dialog objects the registry
 * returns.
 */
#include "AddChoiceDialog.h"
#include "ButtonKeys.h"
#include "CheckBoxFieldDialog.h"
#include "DropDownFieldDialog.h"
#include "MailFormDialog.h"
#include "MainWindow.h"
#include "PushButtonFieldDialog.h"
#include "RadioButtonFieldDialog.h"
#include "ScrollingTextFieldDialog.h"
#include "TextBoxFieldDialog.h"
#include "TextBoxStore.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace qv;

namespace {

// Q is a lone double quote and NL the carriage-return line-feed pair that ends the lines of the
// expected texts; together they keep the long expected strings readable.
const QString Q = QStringLiteral("\"");
const QString NL = QStringLiteral("\r\n");

// The builder, open, with the field dialog of one kind opened through its Insert.
struct FieldRig {
    // The placementAndAlignment test shows that a new FieldRig starts with empty builder text
    // boxes, since it compares against a single paragraph after each fresh rig.
    UiFixture f;
    // Set by the constructor, and set again in valuesKeptBetweenUses after the builder has been
    // closed and reopened.
    MailFormDialog *builder = nullptr;

    FieldRig()
    {
        // Command15 on the main window is expected to create the builder, which the registry
        // lookup then returns.
        click(f.main(), "Command15");
        builder = f.registry.existing<MailFormDialog>();
    }
    QDialog *open(const char *kindOption)
    {
        // The kind option is checked before Insert, because Insert opens the dialog for whichever
        // kind is checked at that moment.
        control<QRadioButton>(builder, kindOption)->setChecked(true);
        click(builder, "Command2");
        // The six names are tried in a fixed order and the first visible dialog is taken. A dialog
        // hidden earlier by Ok or Cancel is skipped, so the result is the one Insert has just
        // shown. Returns null if none is visible.
        for (const char *name : {"pro_radio", "pro_check", "pro_drop", "pro_push", "pro_text", "pro_scroll"})
            if (auto *w = qobject_cast<QDialog *>(f.registry.byName(QString::fromLatin1(name))); w && w->isVisible())
                return w;
        return nullptr;
    }
    // The builder's Text1 holds the HTML and its Text2 the guide. Both are read through
    // TextBoxStore::boxText, the same reader later used on the drop-down dialog's own Text1.
    QString html() const { return TextBoxStore::boxText(control<QPlainTextEdit>(builder, "Text1")); }
    QString guide() const { return TextBoxStore::boxText(control<QPlainTextEdit>(builder, "Text2")); }
};

// Works for both box kinds: a QLineEdit with the name is looked up first, and only when none
// exists does control<QPlainTextEdit> fetch a multi-line box of that name.
void type(QWidget *window, const char *box, const QString &text)
{
    if (auto *line = window->findChild<QLineEdit *>(QString::fromLatin1(box)))
        line->setText(text);
    else
        control<QPlainTextEdit>(window, box)->setPlainText(text);
}

// QRadioButton is auto-exclusive by default, so checking one option clears the other options among
// its siblings.
void choose(QWidget *window, const char *option)
{
    control<QRadioButton>(window, option)->setChecked(true);
}

// Fills a kind's dialog with the values of the table below.
void fill(QWidget *d, const QString &kind)
{
    // For both text kinds Text4 is the initial value. It is left empty here, so the expected
    // output carries VALUE="" and the typed width ends up as SIZE or COLS.
    if (kind == "text") {
        type(d, "Text3", "yourname");
        type(d, "Text4", "");
        type(d, "Text1", "20");
        type(d, "Text2", "Your name");
    } else if (kind == "scroll") {
        // Text1 is the width written as COLS=40, Text2 the line count written as ROWS=5, and Text5
        // the caption.
        type(d, "Text3", "comments");
        type(d, "Text4", "");
        type(d, "Text1", "40");
        type(d, "Text2", "5");
        type(d, "Text5", "Comments");
    } else if (kind == "check" || kind == "radio") {
        // Text3 is the name or group, Text4 the value and Text1 the caption, which gives NAME=size
        // VALUE=large with the caption Large.
        type(d, "Text3", "size");
        type(d, "Text4", "large");
        type(d, "Text1", "Large");
    } else if (kind == "drop") {
        // Choices go straight into List1 and the default straight into Label1, bypassing the Add
        // and Set Default buttons that dropDownThroughAdd exercises; Text4 is the height, written
        // as SIZE=1.
        auto *list = control<QListWidget>(d, "List1");
        list->clear();
        list->addItems({"Red", "Green"});
        control<QLabel>(d, "Label1")->setText("Green");
        type(d, "Text3", "colour");
        type(d, "Text4", "1");
        type(d, "Text2", "Colour");
    }
}

} // namespace

// Each private slot is a Qt Test function. A slot ending in _data supplies rows to the test of the
// same name, which runs once per row.
class TestFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placementAndAlignment_data();
    void placementAndAlignment();
    void pushVariants_data();
    void pushVariants();
    void passwordField();
    void scrollInitialValueKeepsLineBreaks();
    void refusalsInOrder_data();
    void refusalsInOrder();
    void valuesKeptBetweenUses();
    void nextRadioButtonOfTheGroupIsNotSelected();
    void cancelWritesNothing();
    void fieldReplacesSelection();
    void helpTopics_data();
    void helpTopics();
    void dropDownThroughAdd();
    void dropDownSecondMenuStandsAlone();
    void dropDownRemovedDefault();
    void dropDownDefaultNeedsSelection();
    void dropDownNoChoices();
    void addRefusesEmptyChoiceAndCancelEmpties();
    void dialogsLookRight();
};

// Every kind with a caption, in both placements and all three alignments. Text
// boxes and menus put the caption first for "Left of Caption"; check boxes and
// radio buttons put the field first.
void TestFields::placementAndAlignment_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("kindOption");
    QTest::addColumn<QByteArray>("placeOption");
    QTest::addColumn<QString>("body"); // the paragraph without its start tag
    QTest::addColumn<QString>("guide");

    // Built once and shared by both placements, so the two rows differ only in where the caption
    // sits.
    const QString textField = "<INPUT TYPE=TEXT NAME=yourname VALUE=" + Q + Q + " SIZE=20>";
    QTest::newRow("text, left of caption")
        << "text" << QByteArray("Option5") << QByteArray("Option2") << "Your name" + textField + "</P>" + NL
        << "Text Box, Caption: Your name" + NL;
    QTest::newRow("text, right of caption") << "text" << QByteArray("Option5") << QByteArray("Option1")
                                            << textField + "Your name</P>" + NL << "Text Box, Caption: Your name" + NL;

    const QString area = "<TEXTAREA NAME=comments VALUE=" + Q + Q + " COLS=40 ROWS=5></TEXTAREA>";
    QTest::newRow("scroll, left of caption")
        << "scroll" << QByteArray("Option6") << QByteArray("Option2") << "Comments" + area + "</P>" + NL
        << "Scrolling Text Box, Caption: Comments" + NL;
    QTest::newRow("scroll, right of caption")
        << "scroll" << QByteArray("Option6") << QByteArray("Option1") << area + "Comments</P>" + NL
        << "Scrolling Text Box, Caption: Comments" + NL;

    QTest::newRow("check, left of caption: caption behind")
        << "check" << QByteArray("Option2") << QByteArray("Option2")
        << "<INPUT TYPE=CHECKBOX CHECKED NAME=size VALUE=large>Large</P>" + NL << "Check Box, Caption: Large" + NL;
    QTest::newRow("check, right of caption: caption first")
        << "check" << QByteArray("Option2") << QByteArray("Option1")
        << "Large<INPUT TYPE=CHECKBOX CHECKED NAME=size VALUE=large></P>" + NL << "Check Box, Caption: Large" + NL;
    QTest::newRow("radio, left of caption: caption behind")
        << "radio" << QByteArray("Option1") << QByteArray("Option2")
        << "<INPUT TYPE=RADIO CHECKED NAME=size VALUE=large>Large</P>" + NL << "Radio Button, Caption: Large" + NL;
    QTest::newRow("radio, right of caption: caption first")
        << "radio" << QByteArray("Option1") << QByteArray("Option1")
        << "Large<INPUT TYPE=RADIO CHECKED NAME=size VALUE=large></P>" + NL << "Radio Button, Caption: Large" + NL;

    // The default Green set by fill() is the only choice marked selected.
    const QString menu = "<SELECT NAME=colour SIZE=1>" + NL + "<OPTION>Red</OPTION>" + NL +
                         "<OPTION selected>Green</OPTION>" + NL + "</SELECT>";
    QTest::newRow("drop, left of caption") << "drop" << QByteArray("Option3") << QByteArray("Option2")
                                           << "Colour" + menu + "</P>" + NL << "Drop Down Menu, Caption: Colour" + NL;
    QTest::newRow("drop, right of caption") << "drop" << QByteArray("Option3") << QByteArray("Option1")
                                            << menu + "Colour</P>" + NL << "Drop Down Menu, Caption: Colour" + NL;
}

void TestFields::placementAndAlignment()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, kindOption);
    QFETCH(QByteArray, placeOption);
    QFETCH(QString, body);
    QFETCH(QString, guide);

    // Alignment is looped inside the test rather than added as more rows. Each pass builds a new
    // FieldRig, so the builder holds just this pass's paragraph and the exact comparison below
    // holds.
    const QList<QPair<const char *, QString>> alignments = {
        {"Option3", "ALIGN=LEFT"}, {"Option4", "ALIGN=CENTER"}, {"Option5", "ALIGN=RIGHT"}};
    for (const auto &[alignOption, attribute] : alignments) {
        FieldRig rig;
        QDialog *d = rig.open(kindOption.constData());
        QVERIFY(d);
        fill(d, kind);
        choose(d, placeOption.constData());
        choose(d, alignOption);
        click(d, "Command1");
        // Any recorded message means the dialog refused its input; the last message becomes the
        // failure text.
        QVERIFY2(rig.f.services.messages.isEmpty(), qPrintable(rig.f.services.lastMessage()));
        // A successful Ok hides the dialog.
        QVERIFY(!d->isVisible());
        // For example, the centred text row must give <P ALIGN=CENTER>Your name<INPUT TYPE=TEXT
        // NAME=yourname VALUE="" SIZE=20></P> followed by CRLF.
        QCOMPARE(rig.html(), "<P " + attribute + ">" + body);
        QCOMPARE(rig.guide(), guide);
    }
}

void TestFields::pushVariants_data()
{
    QTest::addColumn<QByteArray>("variant");
    QTest::addColumn<QByteArray>("alignOption");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("guide");
    // The submit-and-reset variant derives the names sends and sendr from the typed name send,
    // while the single-button variants use the name as typed. These fragments close with a
    // lower-case </p>, unlike the other kinds.
    QTest::newRow("submit and reset, center") << QByteArray("Option1") << QByteArray("Option4")
                                              << "<P ALIGN=CENTER><INPUT TYPE=submit name=sends VALUE=\"send\"> <INPUT "
                                                 "TYPE=reset name=sendr VALUE=Reset></p>" +
                                                     NL
                                              << "Submit & Reset Buttons" + NL;
    QTest::newRow("submit, right") << QByteArray("Option2") << QByteArray("Option5")
                                   << "<P ALIGN=RIGHT><INPUT TYPE=submit name=send VALUE=\"send\"></p>" + NL
                                   << "Submit Button" + NL;
    QTest::newRow("reset, left") << QByteArray("Option6") << QByteArray("Option3")
                                 << "<P ALIGN=LEFT><INPUT TYPE=reset name=send VALUE=\"send\"></p>" + NL
                                 << "Reset Button" + NL;
}

void TestFields::pushVariants()
{
    QFETCH(QByteArray, variant);
    QFETCH(QByteArray, alignOption);
    FieldRig rig;
    QDialog *d = rig.open("Option4");
    // Option4 on the builder must open the push-button dialog; its object name is checked before
    // the dialog is used.
    QCOMPARE(d->objectName(), QString("pro_push"));
    type(d, "Text3", "send");
    choose(d, variant.constData());
    choose(d, alignOption.constData());
    click(d, "Command1");
    // QTEST compares against the named column of the current data row.
    QTEST(rig.html(), "fragment");
    QTEST(rig.guide(), "guide");
}

void TestFields::passwordField()
{
    FieldRig rig;
    QDialog *d = rig.open("Option5");
    fill(d, "text");
    // Check1 turns TYPE=TEXT into TYPE=PASSWORD. Option1 puts the caption after the field, and the
    // alignment, left untouched, comes out as ALIGN=LEFT.
    control<QCheckBox>(d, "Check1")->setChecked(true);
    choose(d, "Option1");
    click(d, "Command1");
    QCOMPARE(rig.html(),
             "<P ALIGN=LEFT><INPUT TYPE=PASSWORD NAME=yourname VALUE=" + Q + Q + " SIZE=20>Your name</P>" + NL);
}

void TestFields::scrollInitialValueKeepsLineBreaks()
{
    FieldRig rig;
    QDialog *d = rig.open("Option6");
    fill(d, "scroll");
    // The single newline typed here must come out as CRLF both inside the VALUE attribute and in
    // the text between the TEXTAREA tags.
    type(d, "Text4", "Dear shop,\nplease send");
    click(d, "Command1");
    QCOMPARE(rig.html(), "<P ALIGN=LEFT>Comments<TEXTAREA NAME=comments VALUE=" + Q + "Dear shop,\r\nplease send" + Q +
                             " COLS=40 ROWS=5>Dear shop,\r\nplease send</TEXTAREA></P>" + NL);
}

// The first empty box of each kind is named, in the kind's own order; the dialog
// stays open with its values and nothing is written.
void TestFields::refusalsInOrder_data()
{
    QTest::addColumn<QByteArray>("kindOption");
    QTest::addColumn<QStringList>("filled"); // box=value pairs
    QTest::addColumn<QString>("message");
    // One-line text boxes ask for the width before the name, whereas the other kinds ask for the
    // name first. Each row fills just enough boxes to reach the next refusal.
    QTest::newRow("text: width before name") << QByteArray("Option5") << QStringList{} << "Please Enter a Width";
    QTest::newRow("text: name") << QByteArray("Option5") << QStringList{"Text1=20"} << "Please Enter a Name";
    QTest::newRow("scroll: name first") << QByteArray("Option6") << QStringList{} << "Please Enter a Name";
    QTest::newRow("scroll: width") << QByteArray("Option6") << QStringList{"Text3=c"} << "Please Enter a Width";
    QTest::newRow("scroll: lines") << QByteArray("Option6") << QStringList{"Text3=c", "Text1=40"}
                                   << "Please Enter a Height";
    QTest::newRow("push: name") << QByteArray("Option4") << QStringList{} << "Please Enter a Name";
    QTest::newRow("check: name first") << QByteArray("Option2") << QStringList{} << "Please Enter a Name";
    QTest::newRow("check: value") << QByteArray("Option2") << QStringList{"Text3=n"} << "Please Enter a Value";
    // This row fills the value but not Text3, which shows that the group name is asked for before
    // the value.
    QTest::newRow("radio: group first") << QByteArray("Option1") << QStringList{"Text4=v"}
                                        << "Please Enter a Group Name";
    QTest::newRow("radio: value") << QByteArray("Option1") << QStringList{"Text3=g"} << "Please Enter a Value";
    QTest::newRow("drop: name first") << QByteArray("Option3") << QStringList{} << "Please Enter a Name";
    QTest::newRow("drop: height") << QByteArray("Option3") << QStringList{"Text3=n"} << "Please Enter a Height";
    // The expected text ends in a space, and QTEST compares it exactly.
    QTest::newRow("drop: default") << QByteArray("Option3") << QStringList{"Text3=n", "Text4=1"}
                                   << "Please Set a Default Selection ";
}

void TestFields::refusalsInOrder()
{
    QFETCH(QByteArray, kindOption);
    QFETCH(QStringList, filled);
    FieldRig rig;
    QDialog *d = rig.open(kindOption.constData());
    for (const QString &pair : filled)
        type(d, pair.section('=', 0, 0).toLatin1().constData(), pair.section('=', 1));
    click(d, "Command1");
    // Exactly one plain message with an Ok button shows that only the first empty box is reported.
    QCOMPARE(rig.f.services.messages.size(), 1);
    QTEST(rig.f.services.messages[0].text, "message");
    QCOMPARE(rig.f.services.messages[0].icon, MsgIcon::None);
    QCOMPARE(rig.f.services.messages[0].buttons, MsgButtons::Ok);
    QVERIFY(d->isVisible());
    // The typed values must survive the refusal unchanged.
    for (const QString &pair : filled)
        QCOMPARE(d->findChild<QLineEdit *>(pair.section('=', 0, 0))->text(), pair.section('=', 1));
    QVERIFY(rig.html().isEmpty());
    QVERIFY(rig.guide().isEmpty());
}

// A group has one button on: after a selected radio button, the next opens with the group's name
// and value but "Not Selected". A check box keeps its state.
void TestFields::nextRadioButtonOfTheGroupIsNotSelected()
{
    FieldRig rig;
    QDialog *radio = rig.open("Option1");
    type(radio, "Text3", "size");
    type(radio, "Text4", "small");
    QVERIFY(control<QRadioButton>(radio, "Option7")->isChecked()); // "Selected"
    click(radio, "Command1");
    // Insert shows the same dialog object again, with the name and value kept from the first
    // button.
    QCOMPARE(rig.open("Option1"), radio);
    QCOMPARE(control<QLineEdit>(radio, "Text3")->text(), QString("size"));
    QCOMPARE(control<QLineEdit>(radio, "Text4")->text(), QString("small"));
    QVERIFY(control<QRadioButton>(radio, "Option8")->isChecked()); // "Not Selected"
    type(radio, "Text4", "large");
    click(radio, "Command1");
    // The first button keeps CHECKED, while the second, opened as Not Selected, is written without
    // it.
    QVERIFY(rig.html().contains("<INPUT TYPE=RADIO CHECKED NAME=size VALUE=small>"));
    QVERIFY(rig.html().contains("<INPUT TYPE=RADIO NAME=size VALUE=large>"));

    QDialog *check = rig.open("Option2");
    type(check, "Text3", "news");
    type(check, "Text4", "yes");
    click(check, "Command1");
    // The check-box dialog is also reused, but it opens with Option7 still checked.
    QCOMPARE(rig.open("Option2"), check);
    QVERIFY(control<QRadioButton>(check, "Option7")->isChecked());
}

void TestFields::valuesKeptBetweenUses()
{
    FieldRig rig;
    QDialog *d = rig.open("Option5");
    fill(d, "text");
    control<QCheckBox>(d, "Check1")->setChecked(true);
    choose(d, "Option1");
    choose(d, "Option5");
    click(d, "Command1");
    // The next one-line text box starts from the last one's values.
    QDialog *again = rig.open("Option5");
    // The one-line text dialog is reused, not rebuilt, so every box and option keeps what the last
    // Ok used.
    QCOMPARE(again, d);
    QCOMPARE(control<QLineEdit>(d, "Text3")->text(), QString("yourname"));
    QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("Your name"));
    QVERIFY(control<QCheckBox>(d, "Check1")->isChecked());
    QVERIFY(control<QRadioButton>(d, "Option1")->isChecked());
    QVERIFY(control<QRadioButton>(d, "Option5")->isChecked());
    click(d, "Command1");
    const QString one =
        "<P ALIGN=RIGHT><INPUT TYPE=PASSWORD NAME=yourname VALUE=" + Q + Q + " SIZE=20>Your name</P>" + NL;
    // Two identical paragraphs show that the second Ok wrote the kept values after the first
    // paragraph.
    QCOMPARE(rig.html(), one + one);

    // The values also outlive the builder: a new form after Done starts from them.
    type(rig.builder, "Text5", "a@b");
    type(rig.builder, "Text4", "k");
    click(rig.builder, "Command3");
    // Processes pending deferred deletions before reopening, so objects released when Done was
    // pressed are destroyed and the lookup below finds the builder that Command15 creates.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    click(rig.f.main(), "Command15");
    rig.builder = rig.f.registry.existing<MailFormDialog>();
    // The new builder starts with empty HTML, yet the field dialog it opens is the same object as
    // before Done and still holds yourname.
    QVERIFY(rig.html().isEmpty());
    QCOMPARE(rig.open("Option5"), d);
    QCOMPARE(control<QLineEdit>(d, "Text3")->text(), QString("yourname"));
}

void TestFields::cancelWritesNothing()
{
    FieldRig rig;
    QDialog *d = rig.open("Option2");
    fill(d, "check");
    // Command2 is the dialog's Cancel: it hides the dialog and writes to neither box.
    click(d, "Command2");
    QVERIFY(!d->isVisible());
    QVERIFY(rig.html().isEmpty());
    QVERIFY(rig.guide().isEmpty());
    // Escape is Cancel too, and keeps the values.
    QDialog *again = rig.open("Option2");
    QTest::keyClick(again, Qt::Key_Escape);
    QVERIFY(!again->isVisible());
    QCOMPARE(control<QLineEdit>(again, "Text3")->text(), QString("size"));
    QVERIFY(rig.html().isEmpty());
}

void TestFields::fieldReplacesSelection()
{
    FieldRig rig;
    // Selection offsets count CR and LF as separate characters.
    rig.builder->htmlBox().setText("first\r\nXX\r\nlast\r\n");
    rig.builder->guideBox().setText("one\r\ntwo\r\n");
    // Offset 7 skips "first" plus its two line-end characters, so length 4 covers exactly "XX"
    // with its CRLF.
    rig.builder->htmlBox().setSelection(7, 4); // "XX" and its line end
    // A zero-length selection at offset 5, just after "one" and its line end, is an insertion
    // point, so the guide line goes in before "two".
    rig.builder->guideBox().setSelection(5, 0);
    QDialog *d = rig.open("Option4");
    type(d, "Text3", "go");
    // As in pushVariants, Option2 is the single submit variant and Option3 is left alignment.
    choose(d, "Option2");
    choose(d, "Option3");
    click(d, "Command1");
    QCOMPARE(rig.html(), "first\r\n<P ALIGN=LEFT><INPUT TYPE=submit name=go VALUE=\"go\"></p>\r\nlast\r\n");
    QCOMPARE(rig.guide(), "one\r\nSubmit Button\r\ntwo\r\n");
}

void TestFields::helpTopics_data()
{
    QTest::addColumn<QByteArray>("kindOption");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("topic");
    // Each row's tag is the object name the opened dialog must have; it is read back through
    // QTest::currentDataTag.
    QTest::newRow("pro_text") << QByteArray("Option5") << QByteArray("Command3") << "One Line Text Box";
    QTest::newRow("pro_scroll") << QByteArray("Option6") << QByteArray("Command3") << "Scrolling Text Box";
    QTest::newRow("pro_push") << QByteArray("Option4") << QByteArray("Command3") << "Push Button";
    QTest::newRow("pro_check") << QByteArray("Option2") << QByteArray("Command3") << "Check Box";
    QTest::newRow("pro_radio") << QByteArray("Option1") << QByteArray("Command3") << "Radio Button";
    // The drop-down dialog's help button is Command6, because its Command3 is Add.
    QTest::newRow("pro_drop") << QByteArray("Option3") << QByteArray("Command6") << "Drop Down Menu";
}

void TestFields::helpTopics()
{
    QFETCH(QByteArray, kindOption);
    QFETCH(QByteArray, button);
    FieldRig rig;
    QDialog *d = rig.open(kindOption.constData());
    QCOMPARE(d->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(d->windowTitle(), QString("Properties"));
    click(d, button.constData());
    // One click must record exactly one help request, naming the help book and this kind's topic.
    QCOMPARE(rig.f.services.helps.size(), 1);
    QCOMPARE(rig.f.services.helps[0].book, QString("quorvinhelp.HLP"));
    QTEST(rig.f.services.helps[0].keyword, "topic");
    // Asking for help leaves the dialog open.
    QVERIFY(d->isVisible());
    // F1 presses the same button, found by its name: in "pro_drop", "Command3" is Add.
    QCOMPARE(helpButtonOf(d), control<QAbstractButton>(d, button.constData()));
    // The dialog is activated, and the test waits for that, before F1 is sent, so the key press
    // reaches an active window.
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    QTest::keyClick(d, Qt::Key_F1);
    QCOMPARE(rig.f.services.helps.size(), 2);
    QTEST(rig.f.services.helps[1].keyword, "topic");
    QVERIFY(d->isVisible());
}

void TestFields::dropDownThroughAdd()
{
    FieldRig rig;
    auto *d = qobject_cast<DropDownFieldDialog *>(rig.open("Option3"));
    QVERIFY(d);
    // Each pass adds one choice through a new Add dialog.
    for (const char *choice : {"Red", "Green", "Blue"}) {
        click(d, "Command3");
        AddChoiceDialog *a = rig.f.registry.existing<AddChoiceDialog>();
        QVERIFY(a && a->isVisible());
        // Every Add dialog starts with an empty box.
        QVERIFY(control<QLineEdit>(a, "Text1")->text().isEmpty());
        type(a, "Text1", choice);
        click(a, "Command1");
        // After Ok and the processing of deferred deletions, the registry must no longer hold an
        // Add dialog, so the next pass's Add has to create a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!rig.f.registry.existing<AddChoiceDialog>());
    }
    // Choices keep the order in which they were added.
    QCOMPARE(d->choices(), QStringList({"Red", "Green", "Blue"}));
    // The default by button and by double-click.
    control<QListWidget>(d, "List1")->setCurrentRow(2);
    // Command5 makes the current row the default: row 2 is Blue.
    click(d, "Command5");
    QCOMPARE(control<QLabel>(d, "Label1")->text(), QString("Blue"));
    control<QListWidget>(d, "List1")->setCurrentRow(1);
    // Emitting the signal directly stands in for a double-click on row 1, which sets Green as the
    // default.
    emit control<QListWidget>(d, "List1")->itemDoubleClicked(control<QListWidget>(d, "List1")->item(1));
    QCOMPARE(control<QLabel>(d, "Label1")->text(), QString("Green"));
    type(d, "Text3", "colour");
    type(d, "Text4", "1");
    type(d, "Text2", "Colour");
    click(d, "Command1");
    // Only Green is marked selected, and Blue follows as an unselected choice.
    QCOMPARE(rig.html(), "<P ALIGN=LEFT>Colour<SELECT NAME=colour SIZE=1>" + NL + "<OPTION>Red</OPTION>" + NL +
                             "<OPTION selected>Green</OPTION>" + NL + "<OPTION>Blue</OPTION>" + NL + "</SELECT></P>" +
                             NL);
    QCOMPARE(rig.guide(), "Drop Down Menu, Caption: Colour" + NL);
    // Choices, default and name are kept for the next menu.
    QCOMPARE(rig.open("Option3"), d);
    QCOMPARE(d->choices(), QStringList({"Red", "Green", "Blue"}));
    QCOMPARE(control<QLabel>(d, "Label1")->text(), QString("Green"));
}

void TestFields::dropDownSecondMenuStandsAlone()
{
    FieldRig rig;
    QDialog *d = rig.open("Option3");
    fill(d, "drop");
    click(d, "Command1");
    const QString first = rig.html();
    // Clearing the builder's HTML lets the second Ok's output be compared on its own.
    rig.builder->htmlBox().setText("");
    // The reopened dialog keeps its choices, default and height; only Text3 is changed.
    rig.open("Option3");
    type(d, "Text3", "shade");
    click(d, "Command1");
    const QString second = rig.html();
    // Swapping the name in the first output must give the second exactly, so nothing of the first
    // menu is carried over.
    QCOMPARE(second, QString(first).replace("NAME=colour", "NAME=shade"));
    QVERIFY(!second.contains("colour"));
    QCOMPARE(second.count("<SELECT"), 1);
    // The work buffer holds the last menu alone.
    QCOMPARE(TextBoxStore::boxText(control<QPlainTextEdit>(d, "Text1")), second);
}

// Two equal choices that match the default are both selected; a default whose
// choice was removed stays and selects nothing.
void TestFields::dropDownRemovedDefault()
{
    FieldRig rig;
    auto *d = qobject_cast<DropDownFieldDialog *>(rig.open("Option3"));
    fill(d, "drop");
    // A second Green row gives two choices that equal the default in Label1.
    control<QListWidget>(d, "List1")->addItem("Green");
    click(d, "Command1");
    QCOMPARE(rig.html().count("<OPTION selected>Green</OPTION>"), 2);

    rig.builder->htmlBox().setText("");
    rig.open("Option3");
    // Remove with nothing selected does nothing.
    control<QListWidget>(d, "List1")->clearSelection();
    click(d, "Command4");
    // Still Red, Green and Green.
    QCOMPARE(control<QListWidget>(d, "List1")->count(), 3);
    control<QListWidget>(d, "List1")->setCurrentRow(2);
    // Removes row 2, the added Green, and then row 1, the original Green.
    click(d, "Command4");
    control<QListWidget>(d, "List1")->setCurrentRow(1);
    click(d, "Command4");
    QCOMPARE(d->choices(), QStringList({"Red"}));
    // A second Remove needs a choice selected again.
    click(d, "Command4");
    QCOMPARE(d->choices(), QStringList({"Red"}));
    QCOMPARE(control<QLabel>(d, "Label1")->text(), QString("Green"));
    click(d, "Command1");
    // Ok succeeds even though the default matches no choice; no OPTION carries selected.
    QCOMPARE(rig.html(), "<P ALIGN=LEFT>Colour<SELECT NAME=colour SIZE=1>" + NL + "<OPTION>Red</OPTION>" + NL +
                             "</SELECT></P>" + NL);
}

void TestFields::dropDownDefaultNeedsSelection()
{
    FieldRig rig;
    auto *d = qobject_cast<DropDownFieldDialog *>(rig.open("Option3"));
    fill(d, "drop");
    control<QListWidget>(d, "List1")->clearSelection();
    // Set Default with no selected row empties the label rather than keeping Green.
    click(d, "Command5");
    QCOMPARE(control<QLabel>(d, "Label1")->text(), QString());
    click(d, "Command1");
    // The emptied default is refused on Ok with the same message as in refusalsInOrder, and the
    // dialog stays open.
    QCOMPARE(rig.f.services.lastMessage(), QString("Please Set a Default Selection "));
    QVERIFY(d->isVisible());
}

void TestFields::dropDownNoChoices()
{
    FieldRig rig;
    auto *d = qobject_cast<DropDownFieldDialog *>(rig.open("Option3"));
    fill(d, "drop");
    // With List1 emptied, the SELECT is written with no OPTION lines, and Option1 places the
    // caption after it.
    control<QListWidget>(d, "List1")->clear();
    choose(d, "Option1");
    click(d, "Command1");
    QCOMPARE(rig.html(), "<P ALIGN=LEFT><SELECT NAME=colour SIZE=1>" + NL + "</SELECT>Colour</P>" + NL);
}

void TestFields::addRefusesEmptyChoiceAndCancelEmpties()
{
    FieldRig rig;
    auto *d = qobject_cast<DropDownFieldDialog *>(rig.open("Option3"));
    click(d, "Command3");
    AddChoiceDialog *a = rig.f.registry.existing<AddChoiceDialog>();
    // Ok on an empty Add box is refused with a plain message and adds nothing.
    click(a, "Command1");
    QCOMPARE(rig.f.services.lastMessage(), QString("Please Enter a Choice"));
    QCOMPARE(rig.f.services.messages.last().icon, MsgIcon::None);
    QVERIFY(a->isVisible());
    QCOMPARE(control<QListWidget>(d, "List1")->count(), 0);

    type(a, "Text1", "Half typed");
    // Command2 cancels: the dialog hides and the half-typed text is not added.
    click(a, "Command2");
    QVERIFY(!a->isVisible());
    QCOMPARE(control<QListWidget>(d, "List1")->count(), 0);
    click(d, "Command3");
    // Add shows the same dialog object again, with its box emptied after the Cancel.
    QCOMPARE(rig.f.registry.existing<AddChoiceDialog>(), a);
    QVERIFY(control<QLineEdit>(a, "Text1")->text().isEmpty());

    // The same choice twice stands twice.
    for (int i = 0; i < 2; ++i) {
        click(d, "Command3");
        a = rig.f.registry.existing<AddChoiceDialog>();
        type(a, "Text1", "Red");
        QTest::keyClick(control<QLineEdit>(a, "Text1"), Qt::Key_Return); // Enter is Ok
        // Processes the deferred deletion after Ok, as in dropDownThroughAdd, before the next pass
        // presses Add.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Equal choices are not merged.
    QCOMPARE(d->choices(), QStringList({"Red", "Red"}));
}

// No control overlaps another or runs out of its window or frame.
void TestFields::dialogsLookRight()
{
    FieldRig rig;
    // The six kind options of the builder, one per field dialog.
    const QList<QByteArray> kinds = {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"};
    QList<QWidget *> windows;
    for (const QByteArray &k : kinds) {
        QDialog *d = rig.open(k.constData());
        windows << d;
        // Hiding each dialog matters for open(), which returns the first visible dialog in its own
        // name order; an earlier dialog left visible would be returned instead of the new one.
        d->hide();
    }
    // Add on the drop-down dialog brings up the AddChoiceDialog, so that window is checked too.
    click(qobject_cast<QWidget *>(rig.f.registry.existing<DropDownFieldDialog>()), "Command3");
    windows << rig.f.registry.existing<AddChoiceDialog>();
    windows << rig.builder;
    for (QWidget *w : windows) {
        // Every widget of the window, and the window itself, is taken in turn as a parent whose
        // direct children are compared with one another.
        QList<QWidget *> parents = w->findChildren<QWidget *>();
        parents << w;
        for (QWidget *parent : parents) {
            QList<QWidget *> kids;
            // Only shown, named children count; hidden widgets, scroll bars and unnamed children
            // are left out.
            for (QWidget *c : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!c->isHidden() && !c->inherits("QScrollBar") && !c->objectName().isEmpty())
                    kids << c;
            for (QWidget *c : kids) {
                // A child's geometry is in its parent's coordinates, so it must lie within
                // parent->rect().
                QVERIFY2(parent->rect().contains(c->geometry()),
                         qPrintable(w->objectName() + "." + c->objectName() + " leaves " + parent->objectName()));
                // Each pair is checked both ways. Edges that only touch pass, since
                // QRect::intersects needs a shared area.
                for (QWidget *o : kids)
                    if (o != c)
                        QVERIFY2(!c->geometry().intersects(o->geometry()),
                                 qPrintable(w->objectName() + ": " + c->objectName() + " overlaps " + o->objectName()));
            }
        }
        // Captions fit their controls.
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            // Push buttons ask for a minimum width beyond their caption; only the caption must fit.
            const int needed = b->inherits("QPushButton")
                                   ? b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 8
                                   : b->sizeHint().width();
            // Buttons and labels both get two pixels of slack.
            QVERIFY2(needed <= b->width() + 2, qPrintable(w->objectName() + "." + b->objectName() + " cut off"));
        }
        for (QLabel *l : w->findChildren<QLabel *>())
            if (!l->text().isEmpty())
                QVERIFY2(l->sizeHint().width() <= l->width() + 2,
                         qPrintable(w->objectName() + "." + l->objectName() + " cut off"));
        // Boxes to type into stay white on the grey dialog.
        for (QLineEdit *box : w->findChildren<QLineEdit *>())
            QVERIFY2(box->palette().color(QPalette::Base) != QColor(0xC0, 0xC0, 0xC0),
                     qPrintable(w->objectName() + "." + box->objectName() + " is grey"));
        // When QV_SHOTS is set, each window is saved as a picture into that directory under its
        // object name.
        if (qEnvironmentVariableIsSet("QV_SHOTS"))
            w->grab().save(QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("QV_SHOTS"), w->objectName()));
    }
}

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFields)
#include "tst_fields.moc"
