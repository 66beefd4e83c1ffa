/*
 * Tests the horizontal line dialog through the real main window: each test builds its own
 * UiFixture, opens the dialog with the main window's button, fills its controls by object name and
 * clicks its buttons. Results are read back from the page document's HTML text, guide text and
 * element list, and from the messages and help requests the scripted services record. Cancel,
 * Escape and Help leave the same dialog instance registered, so reopening shows what was typed. OK
 * and Return insert the rule, take the dialog out of the registry and schedule its deletion, so
 * the next open starts from the defaults. Table-driven tests pair field values with the exact
 * fragment or refusal message expected.
 */
#include "MainWindow.h"
#include "RuleDialog.h"
#include "SortedCombo.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace qv;

namespace {

// Minimal page head with CRLF line ends. Tests that put the caret at the end compare the result
// with Page + fragment + "\r\n", so these line ends must match the ones the page document writes.
const QString Page = QStringLiteral("<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000>\r\n");

// Opens the dialog as the main window's button does.
RuleDialog *open(UiFixture &f)
{
    // Command7 is the main window's button for this dialog.
    click(f.main(), "Command7");
    // Returns whatever RuleDialog the registry holds: the hidden instance after a cancel, nothing
    // after OK. The qFatal below means callers never get null and can use the result without
    // checking.
    RuleDialog *d = f.registry.existing<RuleDialog>();
    if (!d || !d->isVisible())
        qFatal("the horizontal line dialog did not open");
    return d;
}

// Runs the deleteLater events now. No event loop runs between a click and the next check, so a
// test that expects the dialog to be gone after OK must call this first.
void processDeletes()
{
    // A null receiver means posted deferred deletes for every object are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Controls that are enabled only while Check2 (the plain line box) is unchecked. Label3 and Text3,
// for the keyword, are left out because they stay enabled in both states.
const char *const StyledControls[] = {"Label1", "Label2",  "Text1",   "Text2",   "Combo1",
                                      "Check1", "Option1", "Option2", "Option3", "Frame1"};

} // namespace

// Qt Test case whose private slots run in declaration order, each one against a fresh fixture.
class TestRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newDialogDefaults();
    void normalLineSwitchesTheStyledControls();
    void ok_data();
    void ok();
    void refusals_data();
    void refusals();
    void cancelKeepsValuesOkStartsAfresh();
    void ruleGoesAtTheHtmlCaret();
    void help();
    void enterIsOkEscapeIsCancel();
};

// A dialog opened for the first time: object name, title, modal, plain line and Option2 (centre)
// on, solid off, all text fields empty.
void TestRule::newDialogDefaults()
{
    UiFixture f;
    RuleDialog *d = open(f);
    QCOMPARE(d->objectName(), QString("hr"));
    QCOMPARE(d->windowTitle(), QString("Insert a Horizontal Line"));
    QVERIFY(d->isModal());
    QVERIFY(control<QCheckBox>(d, "Check2")->isChecked());
    QVERIFY(!control<QCheckBox>(d, "Check1")->isChecked());
    QVERIFY(control<QRadioButton>(d, "Option2")->isChecked());
    QCOMPARE(control<QGroupBox>(d, "Frame1")->title(), QString("Alignment:"));
    for (const char *name : {"Text1", "Text2", "Text3"})
        QVERIFY2(control<QLineEdit>(d, name)->text().isEmpty(), name);
    // Eleven letters typed give only the first ten, which agrees with the "10 characters max."
    // label checked at the end.
    QTest::keyClicks(control<QLineEdit>(d, "Text3"), "abcdefghijk");
    QCOMPARE(control<QLineEdit>(d, "Text3")->text(), QString("abcdefghij"));
    auto *colours = control<SortedCombo>(d, "Combo1");
    QCOMPARE(colours->currentText(), QString("Silver"));
    // 15 colour names held in sorted order, Aqua first and Yellow last. The combo is editable, so
    // a name outside the list can be typed.
    QCOMPARE(colours->count(), 15);
    QCOMPARE(colours->itemText(0), QString("Aqua"));
    QCOMPARE(colours->itemText(14), QString("Yellow"));
    QVERIFY(colours->isEditable());
    // With Check2 on, every styled control starts disabled.
    for (const char *name : StyledControls)
        QVERIFY2(!control<QWidget>(d, name)->isEnabled(), name);
    QVERIFY(control<QLabel>(d, "Label3")->isEnabled());
    QVERIFY(control<QLineEdit>(d, "Text3")->isEnabled());
    // remove('&') drops the mnemonic marker so the visible label text can be compared.
    QCOMPARE(control<QLabel>(d, "Label4")->text().remove('&'), QString("Defining Keyword:      (10 characters max.)"));
}

void TestRule::normalLineSwitchesTheStyledControls()
{
    UiFixture f;
    RuleDialog *d = open(f);
    // Check2 starts checked, so this click turns the plain line off and the styled controls on.
    click(d, "Check2");
    for (const char *name : StyledControls)
        QVERIFY2(control<QWidget>(d, name)->isEnabled(), name);
    control<QLineEdit>(d, "Text1")->setText("7");
    control<SortedCombo>(d, "Combo1")->setEditText("Red");
    click(d, "Option3");
    // Second click: back to a plain line.
    click(d, "Check2");
    for (const char *name : StyledControls)
        QVERIFY2(!control<QWidget>(d, name)->isEnabled(), name);
    QVERIFY(control<QLabel>(d, "Label3")->isEnabled());
    // What was typed stays while the controls are disabled.
    QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("7"));
    QCOMPARE(control<SortedCombo>(d, "Combo1")->currentText(), QString("Red"));
    QVERIFY(control<QRadioButton>(d, "Option3")->isChecked());
    // Turning the styled line on again re-enables the option that was still chosen.
    click(d, "Check2");
    QVERIFY(control<QRadioButton>(d, "Option3")->isEnabled());
}

// One OK case per row. normal is Check2's state, alignment names the option to check, and fragment
// is exactly what should land after the page head.
void TestRule::ok_data()
{
    QTest::addColumn<bool>("normal");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QString>("alignment"); // the option's name
    QTest::addColumn<QString>("fragment");

    // A plain line writes only the keyword comment and a bare <HR> followed by a space.
    QTest::newRow("plain") << true << "rule1"
                           << ""
                           << ""
                           << "Silver" << false << "Option2"
                           << "<!--rule1--><HR> ";
    // Height, width, colour, solid and alignment are all ignored while Check2 is on, even when
    // filled.
    QTest::newRow("plain ignores what the styled fields hold") << true << "rule2"
                                                               << "5"
                                                               << "80%"
                                                               << "Red" << true << "Option1"
                                                               << "<!--rule2--><HR> ";
    // A styled line writes SIZE from height and WIDTH from width as typed (80% here, 300 below).
    // NOSHADE appears when Check1 is on, then COLOR as a code for the listed name. Option1 adds
    // ALIGN = LEFT and Option3 ALIGN = RIGHT, while Option2 adds no ALIGN. The plain fragment ends
    // with a space and the styled ones do not.
    QTest::newRow("solid dark blue on the left")
        << false << "top"
        << "5"
        << "80%"
        << "Dark Blue" << true << "Option1"
        << "<!--top--><HR SIZE=5 WIDTH=80% NOSHADE COLOR=#000080 ALIGN = LEFT>";
    QTest::newRow("pink in the centre") << false << "x"
                                        << "2"
                                        << "300"
                                        << "Pink" << false << "Option2"
                                        << "<!--x--><HR SIZE=2 WIDTH=300 COLOR=#FF8080>";
    // A name that matches no list entry exactly, whether by spelling ("navy") or by letter case
    // ("black") as in the next row, gives an empty COLOR= value.
    QTest::newRow("typed colour on the right") << false << "y"
                                               << "3"
                                               << "50"
                                               << "navy" << false << "Option3"
                                               << "<!--y--><HR SIZE=3 WIDTH=50 COLOR= ALIGN = RIGHT>";
    QTest::newRow("colour in other letter case") << false << "z"
                                                 << "1"
                                                 << "1"
                                                 << "black" << false << "Option2"
                                                 << "<!--z--><HR SIZE=1 WIDTH=1 COLOR=>";
    // The keyword is written as typed; three blanks are accepted rather than refused as empty.
    QTest::newRow("keyword of spaces") << true << "   "
                                       << ""
                                       << ""
                                       << "Silver" << false << "Option2"
                                       << "<!--   --><HR> ";
    // Ten characters, the field's limit, are written in full.
    QTest::newRow("ten-character keyword") << true << "abcdefghij"
                                           << ""
                                           << ""
                                           << "Silver" << false << "Option2"
                                           << "<!--abcdefghij--><HR> ";
}

void TestRule::ok()
{
    QFETCH(bool, normal);
    QFETCH(QString, keyword);
    QFETCH(QString, height);
    QFETCH(QString, width);
    QFETCH(QString, colour);
    QFETCH(bool, solid);
    QFETCH(QString, alignment);
    QFETCH(QString, fragment);

    UiFixture f;
    PageDocument &page = f.main()->page();
    page.setHtmlText(Page);
    // Both carets go to the end, so the rule is appended right after Page.
    page.caretsToEnd();
    // QPointer turns null once the dialog is deleted, which the final check relies on.
    QPointer<RuleDialog> d = open(f);
    // Check2 starts checked, so one click selects a styled line.
    if (!normal)
        click(d, "Check2");
    control<QLineEdit>(d, "Text3")->setText(keyword);
    control<QLineEdit>(d, "Text1")->setText(height);
    control<QLineEdit>(d, "Text2")->setText(width);
    control<SortedCombo>(d, "Combo1")->setEditText(colour);
    control<QCheckBox>(d, "Check1")->setChecked(solid);
    // qPrintable gives the const char* object name that control() takes.
    control<QRadioButton>(d, qPrintable(alignment))->setChecked(true);
    // Command1 is OK.
    click(d, "Command1");

    // No message means nothing was refused.
    QVERIFY(f.services.messages.isEmpty());
    QCOMPARE(page.htmlText(), Page + fragment + "\r\n");
    // The guide gets one CRLF-ended line per element, and the list gets the same words without the
    // line end.
    QCOMPARE(page.guideText(), "Horizontal Line, Keyword " + keyword + "\r\n");
    QCOMPARE(page.list().entries(), QStringList{"Horizontal Line, Keyword " + keyword});
    // Both carets are left at the end of their texts after the insertion.
    QCOMPARE(page.html().selStart(), page.html().length());
    QCOMPARE(page.guide().selStart(), page.guide().length());
    // After OK the dialog is no longer registered, and it is gone once the deferred deletes run.
    QCOMPARE(f.registry.existing<RuleDialog>(), nullptr);
    processDeletes();
    QVERIFY(d.isNull());
}

// Refusals, in the order the dialog checks them: the keyword first, then for a styled line the
// height, then the width. The focus column names the field that should get focus.
void TestRule::refusals_data()
{
    QTest::addColumn<bool>("normal");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    QTest::newRow("plain without keyword") << true << ""
                                           << "4"
                                           << "5"
                                           << "Please set a defining keyword"
                                           << "Text3";
    // With every field empty the keyword is still reported first, so only one message appears.
    QTest::newRow("styled, all empty: keyword first") << false << ""
                                                      << ""
                                                      << ""
                                                      << "Please set a defining keyword"
                                                      << "Text3";
    QTest::newRow("styled without height") << false << "k"
                                           << ""
                                           << ""
                                           << "Please Enter a Height"
                                           << "Text1";
    QTest::newRow("styled without width") << false << "k"
                                          << "2"
                                          << ""
                                          << "Please Enter a Width"
                                          << "Text2";
}

void TestRule::refusals()
{
    QFETCH(bool, normal);
    QFETCH(QString, keyword);
    QFETCH(QString, height);
    QFETCH(QString, width);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    UiFixture f;
    PageDocument &page = f.main()->page();
    page.setHtmlText(Page);
    RuleDialog *d = open(f);
    if (!normal)
        click(d, "Check2");
    control<QLineEdit>(d, "Text3")->setText(keyword);
    control<QLineEdit>(d, "Text1")->setText(height);
    control<QLineEdit>(d, "Text2")->setText(width);
    click(d, "Command1");

    // Exactly one plain message with only an OK button; the failing check stops further checks.
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, message);
    QCOMPARE(f.services.messages[0].icon, MsgIcon::None);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::Ok);
    // Nothing is written to the HTML, the guide or the list.
    QCOMPARE(page.htmlText(), Page);
    QVERIFY(page.guideText().isEmpty());
    QCOMPARE(page.list().count(), 0);
    // The dialog stays open with every value.
    QCOMPARE(f.registry.existing<RuleDialog>(), d);
    QVERIFY(d->isVisible());
    QCOMPARE(control<QLineEdit>(d, "Text1")->text(), height);
    QCOMPARE(control<QLineEdit>(d, "Text2")->text(), width);
    QCOMPARE(control<QCheckBox>(d, "Check2")->isChecked(), normal);
    // Focus goes to the field the message is about.
    QCOMPARE(d->focusWidget(), control<QWidget>(d, qPrintable(focus)));
}

// Cancel (Command2) hides the dialog but keeps it registered, so the next open shows the same
// values. After OK the next open gets a new dialog with the defaults.
void TestRule::cancelKeepsValuesOkStartsAfresh()
{
    UiFixture f;
    RuleDialog *d = open(f);
    click(d, "Check2");
    control<QLineEdit>(d, "Text3")->setText("kept");
    control<QLineEdit>(d, "Text1")->setText("9");
    control<SortedCombo>(d, "Combo1")->setEditText("Green");
    click(d, "Option1");
    click(d, "Command2");
    QVERIFY(!d->isVisible());
    QCOMPARE(f.main()->page().list().count(), 0);

    // Same instance as before the cancel.
    QCOMPARE(open(f), d);
    // Check2 stays unchecked, so Text1 stays enabled.
    QVERIFY(!control<QCheckBox>(d, "Check2")->isChecked());
    QVERIFY(control<QLineEdit>(d, "Text1")->isEnabled());
    QCOMPARE(control<QLineEdit>(d, "Text3")->text(), QString("kept"));
    QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("9"));
    QCOMPARE(control<SortedCombo>(d, "Combo1")->currentText(), QString("Green"));
    QVERIFY(control<QRadioButton>(d, "Option1")->isChecked());

    // Width was the only missing field. With "Green" and Option1, OK gives COLOR=#00FF00 and ALIGN
    // = LEFT; the page was empty, so the HTML is the fragment alone.
    control<QLineEdit>(d, "Text2")->setText("10");
    click(d, "Command1");
    QCOMPARE(f.main()->page().htmlText(), QString("<!--kept--><HR SIZE=9 WIDTH=10 COLOR=#00FF00 ALIGN = LEFT>\r\n"));
    // Deletes the used dialog before the next open.
    processDeletes();

    RuleDialog *fresh = open(f);
    // The fresh dialog has the defaults again: plain line, empty fields, Silver, 15 colours,
    // centre.
    QVERIFY(control<QCheckBox>(fresh, "Check2")->isChecked());
    QVERIFY(control<QLineEdit>(fresh, "Text3")->text().isEmpty());
    QVERIFY(control<QLineEdit>(fresh, "Text1")->text().isEmpty());
    QCOMPARE(control<SortedCombo>(fresh, "Combo1")->currentText(), QString("Silver"));
    QCOMPARE(control<SortedCombo>(fresh, "Combo1")->count(), 15);
    QVERIFY(control<QRadioButton>(fresh, "Option2")->isChecked());
    QVERIFY(!control<QLineEdit>(fresh, "Text1")->isEnabled());
}

// The HTML caret is set at the start of the <BR> line and the guide caret at the start of the
// guide.
void TestRule::ruleGoesAtTheHtmlCaret()
{
    UiFixture f;
    PageDocument &page = f.main()->page();
    page.setHtmlText(Page + "<BR>\r\n");
    page.setGuideText("\r\n");
    page.setEntries({"-- Line Break --"});
    // Page.size() is the offset just past the head, which is where the "<BR>" line begins.
    page.html().setSelection(Page.size(), 0);
    page.guide().setSelection(0, 0);
    RuleDialog *d = open(f);
    control<QLineEdit>(d, "Text3")->setText("mid");
    click(d, "Command1");
    // The rule and its CRLF go in before the <BR> line, and the guide line goes at the guide's
    // caret. The list entry, however, is added after the existing one.
    QCOMPARE(page.htmlText(), Page + "<!--mid--><HR> \r\n<BR>\r\n");
    QCOMPARE(page.guideText(), QString("Horizontal Line, Keyword mid\r\n\r\n"));
    QCOMPARE(page.list().entries(), QStringList({"-- Line Break --", "Horizontal Line, Keyword mid"}));
    // Both carets end at their texts' length, even though the insertion was not at the end.
    QCOMPARE(page.html().selStart(), page.html().length());
    QCOMPARE(page.guide().selStart(), page.guide().length());
    // The main window's views show the same.
    QCOMPARE(control<QListWidget>(f.main(), "List1")->item(1)->text(), QString("Horizontal Line, Keyword mid"));
}

void TestRule::help()
{
    UiFixture f;
    RuleDialog *d = open(f);
    control<QLineEdit>(d, "Text3")->setText("k");
    // Command3 asks for help with the keyword "Horizontal Line" and leaves the dialog open with
    // its values.
    click(d, "Command3");
    QCOMPARE(f.services.helps.size(), 1);
    QCOMPARE(f.services.helps[0].book, QString("quorvinhelp.HLP"));
    QCOMPARE(f.services.helps[0].keyword, QString("Horizontal Line"));
    QVERIFY(d->isVisible());
    QCOMPARE(control<QLineEdit>(d, "Text3")->text(), QString("k"));
}

// Escape acts as Cancel (the instance is kept and nothing is inserted), and Return acts as OK.
void TestRule::enterIsOkEscapeIsCancel()
{
    UiFixture f;
    RuleDialog *d = open(f);
    auto *keyword = control<QLineEdit>(d, "Text3");
    keyword->setText("esc");
    QTest::keyClick(keyword, Qt::Key_Escape);
    QVERIFY(!d->isVisible());
    QCOMPARE(f.registry.existing<RuleDialog>(), d);
    QCOMPARE(f.main()->page().list().count(), 0);

    d = open(f);
    QCOMPARE(keyword->text(), QString("esc"));
    QTest::keyClick(keyword, Qt::Key_Return);
    // Return inserted the plain line with the kept keyword into the empty page, and the dialog
    // left the registry.
    QCOMPARE(f.main()->page().htmlText(), QString("<!--esc--><HR> \r\n"));
    QCOMPARE(f.registry.existing<RuleDialog>(), nullptr);
}

// QTEST_MAIN supplies main(). The .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestRule)
#include "tst_rule.moc"
