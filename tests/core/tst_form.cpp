/*
 * Tests the mail form builder with exact strings. Each field builder turns a field description
 * into an HTML fragment and a guide line, or into a refusal naming the first empty box.
 * `buildMailForm` wraps the gathered fields into a form fragment, a guide block and a list entry.
 * `locateMailForm` finds a built form again in page HTML and guide text from its entry.
 * `replaceMailForm` swaps the form of the current list entry in a `StringPage` document. The
 * helpers `sampleForm` and `formPage` build their inputs the way the builder and Done do, with
 * `CrLf` line ends throughout.
 */
#include "FormElement.h"
#include "StringPage.h"
#include "TextStore.h"

#include <QTest>

using namespace qv;

namespace {
// This holds one double quote, so expected strings can spell `VALUE=""` without escape noise.
const QString Q = QStringLiteral("\"");
// Every expected fragment, guide line and block ends its lines with this.
const QString NL = CrLf;
} // namespace

class TestForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void alignment_data();
    void alignment();
    void textBox_data();
    void textBox();
    void scrollBox_data();
    void scrollBox();
    void pushButton_data();
    void pushButton();
    void choiceFields_data();
    void choiceFields();
    void dropDown_data();
    void dropDown();
    void refusals_data();
    void refusals();
    void mailForm_data();
    void mailForm();
    void mailFormRefusals_data();
    void mailFormRefusals();
    void menuChoice();
    void formReadBack_data();
    void formReadBack();
    void formNotFound_data();
    void formNotFound();
    void replaceForm();
    void guideBlockChangedByHandIsLeftAlone();
};

namespace {

// `formPage` starts every page's HTML with this before any form; the guide text gets no such head.
const QString FormHead = QStringLiteral("<HEAD>\r\n<TITLE>Forms</TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n");

// A form with a text box, a caption written over several lines and push buttons, as the builder
// holds it.
MailForm sampleForm(const QString &address, const QString &keyword)
{
    // The form starts with no fields. The loop appends each field's fragment and guide line in the
    // order the fields are listed.
    MailForm form{address, keyword, {}, {}};
    // The scroll box's value holds a line end and a `<BR>`, so the fields' HTML carries text that
    // looks like page structure.
    for (const FieldOutput &field :
         {buildTextBox({"who", "", "20", "Your name", false, ButtonPlace::LeftOfCaption, FieldAlign::Left}),
          buildScrollBox({"note", "a\r\n<BR>\r\nb", "30", "4", "Note", ButtonPlace::LeftOfCaption, FieldAlign::Center}),
          buildPushButton({"go", PushVariant::SubmitAndReset, FieldAlign::Right})}) {
        form.fieldsHtml += field.fragment;
        form.fieldsGuide += field.guideLine;
    }
    return form;
}

// The HTML and guide text of one page, grown in step, one form at a time.
struct FormPage {
    QString html;
    QString guide;
};

// The forms one after another, each behind a line break, as Done writes them.
FormPage formPage(const QList<MailForm> &forms)
{
    FormPage page{FormHead, QString()};
    for (const MailForm &form : forms) {
        const MailFormOutput out = buildMailForm(form);
        // Each form is preceded by `"<BR>\r\n"` in the HTML and by a bare line end in the guide
        // text.
        page.html += QStringLiteral("<BR>\r\n") + out.fragment;
        page.guide += QStringLiteral("\r\n") + out.guideBlock;
    }
    return page;
}

} // namespace

void TestForm::formReadBack_data()
{
    QTest::addColumn<QList<MailForm>>("forms");
    QTest::addColumn<int>("sought");
    // A form with no fields still has an address and keyword to be found by.
    const MailForm empty{"me@example.org", "f0", {}, {}};
    QTest::newRow("one form") << QList<MailForm>{sampleForm("me@example.org", "f1")} << 0;
    QTest::newRow("a form with no fields") << QList<MailForm>{empty} << 0;
    // Both forms share an address, so only the keyword can pick out the second.
    QTest::newRow("the second of two to the same address")
        << QList<MailForm>{sampleForm("me@example.org", "f1"), sampleForm("me@example.org", "f2")} << 1;
    // "f" is a prefix of "f1", so the first form must be matched on its whole keyword, not on the
    // start of one.
    QTest::newRow("the first, before a longer keyword")
        << QList<MailForm>{sampleForm("me@example.org", "f"), sampleForm("me@example.org", "f1")} << 0;
}

// The form is read back with its address, keyword and the builder's boxes, and its stretches are
// exactly what the builder writes: its HTML with the line end, its guide block without the last one.
void TestForm::formReadBack()
{
    QFETCH(QList<MailForm>, forms);
    QFETCH(int, sought);
    const FormPage page = formPage(forms);
    const MailForm &form = forms[sought];
    // The sought form is built again alone to get its entry and the fragment and block expected
    // back.
    const MailFormOutput out = buildMailForm(form);
    // The result is tested as a truth value and read through `->`: it is empty when no form
    // matches the entry.
    const auto found = locateMailForm(out.entry, page.html, page.guide);
    QVERIFY(found);
    QCOMPARE(found->address, form.address);
    QCOMPARE(found->keyword, form.keyword);
    QCOMPARE(found->fieldsHtml, form.fieldsHtml);
    QCOMPARE(found->fieldsGuide, form.fieldsGuide);
    QCOMPARE(page.html.mid(found->html.start, found->html.length), out.fragment);
    // The stretch starts where the fragment first occurs in the page.
    QCOMPARE(found->html.start, page.html.indexOf(out.fragment));
    // `chopped(2)` drops the block's final CR LF. For example, a block ending in "End Form,
    // Keyword f1\r\n" gives a stretch ending at "f1".
    QCOMPARE(page.guide.mid(found->guide.start, found->guide.length), out.guideBlock.chopped(2));
    QCOMPARE(found->guide.start, page.guide.indexOf(out.guideBlock));
}

void TestForm::formNotFound_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Each row replaces one piece of the single form's HTML, and each change alone makes the
    // lookup fail.
    QTest::newRow("keyword changed by hand") << "<!--f1-->"
                                             << "<!--f9-->";
    QTest::newRow("address changed by hand") << "mailto:me@"
                                             << "mailto:you@";
    QTest::newRow("form start removed by hand") << "<form action"
                                                << "<div action";
    // The lookup needs the line end behind the keyword marker: taking only that away is enough to
    // lose the form.
    QTest::newRow("line end behind the form removed") << "<!--f1-->\r\n"
                                                      << "<!--f1-->";
}

void TestForm::formNotFound()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    FormPage page = formPage({sampleForm("me@example.org", "f1")});
    // This guards that the piece is present, so a row cannot pass by replacing nothing.
    QVERIFY(page.html.contains(from));
    page.html.replace(from, to);
    QVERIFY(!locateMailForm("Form Mailed to: me@example.org Keyword: f1", page.html, page.guide));
}

// A guide block whose lines no longer read back as the builder wrote them (a line end without its
// CR, a line typed in the middle of the block is fine) is not the form's: Edit and Remove leave it.
void TestForm::guideBlockChangedByHandIsLeftAlone()
{
    const MailForm form = sampleForm("me@example.org", "f1");
    FormPage page = formPage({form});
    // This leaves a bare LF before "End Form" where the builder wrote CR LF.
    page.guide.replace("\r\nEnd Form", "\nEnd Form");
    const auto found = locateMailForm(buildMailForm(form).entry, page.html, page.guide);
    // The form is still found by its HTML.
    QVERIFY(found);
    // Only the guide stretch is missing, and with it the fields' guide lines.
    QVERIFY(!found->guide.found());
    QVERIFY(found->fieldsGuide.isEmpty());
    // The fields' HTML is still read from the page.
    QCOMPARE(found->fieldsHtml, form.fieldsHtml);
}

void TestForm::replaceForm()
{
    const MailForm old = sampleForm("me@example.org", "f1");
    // Two forms to one address, so the replacement must touch only the one with keyword f1.
    const FormPage page = formPage({old, sampleForm("me@example.org", "f2")});
    StringPage p;
    p.doc.setHtmlText(page.html);
    p.doc.setGuideText(page.guide);
    // The entries mirror the page: a line break before each form.
    p.doc.setEntries({"-- Line Break --", buildMailForm(old).entry, "-- Line Break --",
                      "Form Mailed to: me@example.org Keyword: f2"});
    // The current entry picks which form `replaceMailForm` swaps.
    p.list.setCurrentIndex(1);
    // The new form changes address and keyword and gains a check box, so fragment, block and entry
    // all differ from the old.
    MailForm now = old;
    now.address = "orders@example.org";
    now.keyword = "order";
    const FieldOutput extra = buildCheckBox({"news", "yes", "Send news", false});
    now.fieldsHtml += extra.fragment;
    now.fieldsGuide += extra.guideLine;

    // `replaceMailForm` returns true when the form was replaced.
    QVERIFY(replaceMailForm(p.doc, now));
    const MailFormOutput oldOut = buildMailForm(old), newOut = buildMailForm(now);
    // Only the old fragment changes; the f2 form and the line breaks stay as they were.
    QCOMPARE(p.doc.htmlText(), QString(page.html).replace(oldOut.fragment, newOut.fragment));
    QCOMPARE(p.doc.guideText(), QString(page.guide).replace(oldOut.guideBlock, newOut.guideBlock));
    // The entry at the current index becomes the new form's entry, while the count and the current
    // index stay the same.
    QCOMPARE(p.list.entry(1), newOut.entry);
    QCOMPARE(p.list.count(), 4);
    QCOMPARE(p.list.currentIndex(), 1);
    // A refused form changes nothing.
    const QString html = p.doc.htmlText();
    // An empty address makes `buildMailForm` refuse (see `mailFormRefusals`), so the replacement
    // fails.
    now.address.clear();
    QVERIFY(!replaceMailForm(p.doc, now));
    // The page is left exactly as it was before the refused call.
    QCOMPARE(p.doc.htmlText(), html);
}

void TestForm::alignment_data()
{
    // `FieldAlign` values are stored as int, since the data column is declared with that type.
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("left") << int(FieldAlign::Left) << "ALIGN=LEFT";
    QTest::newRow("center") << int(FieldAlign::Center) << "ALIGN=CENTER";
    QTest::newRow("right") << int(FieldAlign::Right) << "ALIGN=RIGHT";
}

void TestForm::alignment()
{
    QFETCH(int, align);
    QFETCH(QString, attribute);
    QCOMPARE(alignAttribute(FieldAlign(align)), attribute);
    // Every kind opens its paragraph with it.
    PushButtonField push{"go", PushVariant::Submit, FieldAlign(align)};
    QVERIFY(buildPushButton(push).fragment.startsWith("<P " + attribute + ">"));
    // The fields run as choices, default, name, height, caption, caption place and alignment, the
    // same order `dropDown` uses.
    DropDownField drop{{"a"}, "a", "n", "1", "", ButtonPlace::LeftOfCaption, FieldAlign(align)};
    QVERIFY(buildDropDown(drop).fragment.startsWith("<P " + attribute + ">"));
}

void TestForm::textBox_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("password");
    QTest::addColumn<bool>("rightOfCaption");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("guide");

    // For a text box, `LeftOfCaption` puts the caption in front of the input.
    QTest::newRow("left of caption: caption first")
        << ""
        << "Your name" << false << false
        << "<P ALIGN=LEFT>Your name<INPUT TYPE=TEXT NAME=yourname VALUE=" + Q + Q + " SIZE=20></P>" + NL
        << "Text Box, Caption: Your name" + NL;
    // Password only switches TYPE to PASSWORD; the guide line still reads "Text Box".
    QTest::newRow("right of caption, password: caption behind")
        << ""
        << "Your name" << true << true
        << "<P ALIGN=LEFT><INPUT TYPE=PASSWORD NAME=yourname VALUE=" + Q + Q + " SIZE=20>Your name</P>" + NL
        << "Text Box, Caption: Your name" + NL;
    // With an empty caption, the guide line keeps "Caption: " with nothing behind it.
    QTest::newRow("empty caption leaves both places empty")
        << "Fred"
        << "" << false << true
        << "<P ALIGN=LEFT><INPUT TYPE=TEXT NAME=yourname VALUE=" + Q + "Fred" + Q + " SIZE=20></P>" + NL
        << "Text Box, Caption: " + NL;
    // Value and caption are copied into the HTML and the guide line unescaped. The quotes around
    // the value are added even when the value holds quotes itself.
    QTest::newRow("values as typed, nothing escaped")
        << "a \"b\" <c>"
        << "Name & <b>x</b>" << false << false
        << "<P ALIGN=LEFT>Name & <b>x</b><INPUT TYPE=TEXT NAME=yourname VALUE=" + Q + "a \"b\" <c>" + Q +
               " SIZE=20></P>" + NL
        << "Text Box, Caption: Name & <b>x</b>" + NL;
}

void TestForm::textBox()
{
    QFETCH(QString, value);
    QFETCH(QString, caption);
    QFETCH(bool, password);
    QFETCH(bool, rightOfCaption);
    // The fields run as name, value, width, caption, password, caption place and alignment; a
    // width of "20" gives SIZE=20.
    TextBoxField f{"yourname",      value,    "20",
                   caption,         password, rightOfCaption ? ButtonPlace::RightOfCaption : ButtonPlace::LeftOfCaption,
                   FieldAlign::Left};
    const FieldOutput out = buildTextBox(f);
    // `ok()` is true when the builder gave no refusal.
    QVERIFY(out.ok());
    QTEST(out.fragment, "fragment");
    QTEST(out.guideLine, "guide");
}

void TestForm::scrollBox_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("rightOfCaption");
    QTest::addColumn<QString>("fragment");

    // With an empty value, the area has an empty VALUE attribute and no content.
    const QString area = "<TEXTAREA NAME=comments VALUE=" + Q + Q + " COLS=40 ROWS=5></TEXTAREA>";
    QTest::newRow("left of caption") << "" << false << "<P ALIGN=CENTER>Comments" + area + "</P>" + NL;
    QTest::newRow("right of caption") << "" << true << "<P ALIGN=CENTER>" + area + "Comments</P>" + NL;
    // The initial value stands in the attribute and as the area's content, line breaks kept.
    QTest::newRow("initial value with line breaks")
        << "line one\r\nline two" << true
        << "<P ALIGN=CENTER><TEXTAREA NAME=comments VALUE=" + Q + "line one\r\nline two" + Q +
               " COLS=40 ROWS=5>line one\r\nline two</TEXTAREA>Comments</P>" + NL;
}

void TestForm::scrollBox()
{
    QFETCH(QString, value);
    QFETCH(bool, rightOfCaption);
    // The fields run as name, value, columns, rows, caption, caption place and alignment. "40" and
    // "5" become COLS=40 and ROWS=5.
    ScrollBoxField f{"comments",
                     value,
                     "40",
                     "5",
                     "Comments",
                     rightOfCaption ? ButtonPlace::RightOfCaption : ButtonPlace::LeftOfCaption,
                     FieldAlign::Center};
    const FieldOutput out = buildScrollBox(f);
    QVERIFY(out.ok());
    QTEST(out.fragment, "fragment");
    // The guide line does not depend on where the caption stands.
    QCOMPARE(out.guideLine, "Scrolling Text Box, Caption: Comments" + NL);
}

void TestForm::pushButton_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("guide");
    // With both buttons, the name "send" gives "sends" for submit and "sendr" for reset. The
    // single variants below use the name as given, and all three close with a lowercase `</p>`.
    QTest::newRow("submit and reset") << int(PushVariant::SubmitAndReset) << int(FieldAlign::Center)
                                      << "<P ALIGN=CENTER><INPUT TYPE=submit name=sends VALUE=\"send\"> <INPUT "
                                         "TYPE=reset name=sendr VALUE=Reset></p>" +
                                             NL
                                      << "Submit & Reset Buttons" + NL;
    QTest::newRow("submit") << int(PushVariant::Submit) << int(FieldAlign::Right)
                            << "<P ALIGN=RIGHT><INPUT TYPE=submit name=send VALUE=\"send\"></p>" + NL
                            << "Submit Button" + NL;
    QTest::newRow("reset") << int(PushVariant::Reset) << int(FieldAlign::Left)
                           << "<P ALIGN=LEFT><INPUT TYPE=reset name=send VALUE=\"send\"></p>" + NL
                           << "Reset Button" + NL;
}

void TestForm::pushButton()
{
    QFETCH(int, variant);
    QFETCH(int, align);
    // The fields run as name, variant and alignment.
    const FieldOutput out = buildPushButton({"send", PushVariant(variant), FieldAlign(align)});
    QVERIFY(out.ok());
    QTEST(out.fragment, "fragment");
    QTEST(out.guideLine, "guide");
}

void TestForm::choiceFields_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("rightOfCaption");
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("guide");

    // For check boxes and radio buttons, caption placement reads the other way from text boxes:
    // `LeftOfCaption` puts the caption behind the input. CHECKED comes before NAME when the choice
    // is on.
    QTest::newRow("check box, checked, left of caption: caption behind")
        << false << true << false << int(FieldAlign::Left)
        << "<P ALIGN=LEFT><INPUT TYPE=CHECKBOX CHECKED NAME=news VALUE=yes>Send me news</P>" + NL
        << "Check Box, Caption: Send me news" + NL;
    QTest::newRow("check box, not checked, right of caption: caption first")
        << false << false << true << int(FieldAlign::Left)
        << "<P ALIGN=LEFT>Send me news<INPUT TYPE=CHECKBOX NAME=news VALUE=yes></P>" + NL
        << "Check Box, Caption: Send me news" + NL;
    QTest::newRow("radio, not selected, right of caption: caption first")
        << true << false << true << int(FieldAlign::Center)
        << "<P ALIGN=CENTER>Send me news<INPUT TYPE=RADIO NAME=news VALUE=yes></P>" + NL
        << "Radio Button, Caption: Send me news" + NL;
    QTest::newRow("radio, selected, left of caption: caption behind")
        << true << true << false << int(FieldAlign::Right)
        << "<P ALIGN=RIGHT><INPUT TYPE=RADIO CHECKED NAME=news VALUE=yes>Send me news</P>" + NL
        << "Radio Button, Caption: Send me news" + NL;
}

void TestForm::choiceFields()
{
    QFETCH(bool, radio);
    QFETCH(bool, on);
    QFETCH(bool, rightOfCaption);
    QFETCH(int, align);
    // The fields run as name, value, caption, on, caption place and alignment.
    const ChoiceField f{"news",
                        "yes",
                        "Send me news",
                        on,
                        rightOfCaption ? ButtonPlace::RightOfCaption : ButtonPlace::LeftOfCaption,
                        FieldAlign(align)};
    const FieldOutput out = radio ? buildRadioButton(f) : buildCheckBox(f);
    QVERIFY(out.ok());
    QTEST(out.fragment, "fragment");
    QTEST(out.guideLine, "guide");
}

void TestForm::dropDown_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("defaultChoice");
    QTest::addColumn<bool>("rightOfCaption");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("default in the middle, caption first")
        << QStringList{"Red", "Green", "Blue"} << "Green" << false
        << "<P ALIGN=LEFT>Colour<SELECT NAME=colour SIZE=1>" + NL + "<OPTION>Red</OPTION>" + NL +
               "<OPTION selected>Green</OPTION>" + NL + "<OPTION>Blue</OPTION>" + NL + "</SELECT></P>" + NL;
    QTest::newRow("right of caption: caption behind the menu")
        << QStringList{"Red"} << "Red" << true
        << "<P ALIGN=LEFT><SELECT NAME=colour SIZE=1>" + NL + "<OPTION selected>Red</OPTION>" + NL +
               "</SELECT>Colour</P>" + NL;
    // Every choice equal to the default is marked selected, not just the first.
    QTest::newRow("two choices equal to the default are both selected")
        << QStringList{"Red", "Green", "Red"} << "Red" << false
        << "<P ALIGN=LEFT>Colour<SELECT NAME=colour SIZE=1>" + NL + "<OPTION selected>Red</OPTION>" + NL +
               "<OPTION>Green</OPTION>" + NL + "<OPTION selected>Red</OPTION>" + NL + "</SELECT></P>" + NL;
    // The default is matched with letter case, so "red" stays unselected.
    QTest::newRow("default matched with its letter case")
        << QStringList{"red", "Red"} << "Red" << false
        << "<P ALIGN=LEFT>Colour<SELECT NAME=colour SIZE=1>" + NL + "<OPTION>red</OPTION>" + NL +
               "<OPTION selected>Red</OPTION>" + NL + "</SELECT></P>" + NL;
    // A default that is not among the choices is no refusal: the menu is built with nothing
    // selected.
    QTest::newRow("removed default: nothing selected")
        << QStringList{"Red", "Blue"} << "Green" << false
        << "<P ALIGN=LEFT>Colour<SELECT NAME=colour SIZE=1>" + NL + "<OPTION>Red</OPTION>" + NL +
               "<OPTION>Blue</OPTION>" + NL + "</SELECT></P>" + NL;
    // An empty choice list still gives an accepted SELECT with no options.
    QTest::newRow("no choices") << QStringList{} << "Green" << false
                                << "<P ALIGN=LEFT>Colour<SELECT NAME=colour SIZE=1>" + NL + "</SELECT></P>" + NL;
}

void TestForm::dropDown()
{
    QFETCH(QStringList, choices);
    QFETCH(QString, defaultChoice);
    QFETCH(bool, rightOfCaption);
    // A height of "1" becomes SIZE=1.
    const DropDownField f{choices,         defaultChoice,
                          "colour",        "1",
                          "Colour",        rightOfCaption ? ButtonPlace::RightOfCaption : ButtonPlace::LeftOfCaption,
                          FieldAlign::Left};
    const FieldOutput out = buildDropDown(f);
    QVERIFY(out.ok());
    QTEST(out.fragment, "fragment");
    QCOMPARE(out.guideLine, "Drop Down Menu, Caption: Colour" + NL);
}

// Each kind checks its boxes in a fixed order: the first empty one is named.
void TestForm::refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("boxes"); // the kind's checked boxes, in the order of the table below
    QTest::addColumn<QString>("expected");

    // A text box checks its width before its name, so with both empty the width is named.
    QTest::newRow("text: all empty names the width") << "text" << QStringList{"", ""} << "Please Enter a Width";
    QTest::newRow("text: name empty") << "text" << QStringList{"20", ""} << "Please Enter a Name";
    QTest::newRow("text: width empty") << "text" << QStringList{"", "n"} << "Please Enter a Width";
    QTest::newRow("scroll: all empty names the name") << "scroll" << QStringList{"", "", ""} << "Please Enter a Name";
    QTest::newRow("scroll: width empty") << "scroll" << QStringList{"n", "", ""} << "Please Enter a Width";
    QTest::newRow("scroll: lines empty") << "scroll" << QStringList{"n", "40", ""} << "Please Enter a Height";
    QTest::newRow("push: name empty") << "push" << QStringList{""} << "Please Enter a Name";
    QTest::newRow("check: all empty") << "check" << QStringList{"", ""} << "Please Enter a Name";
    QTest::newRow("check: value empty") << "check" << QStringList{"n", ""} << "Please Enter a Value";
    // For radio buttons, the name box is asked for as a group name.
    QTest::newRow("radio: all empty names the group") << "radio" << QStringList{"", ""} << "Please Enter a Group Name";
    QTest::newRow("radio: value empty") << "radio" << QStringList{"g", ""} << "Please Enter a Value";
    QTest::newRow("drop: all empty") << "drop" << QStringList{"", "", ""} << "Please Enter a Name";
    QTest::newRow("drop: height empty") << "drop" << QStringList{"n", "", ""} << "Please Enter a Height";
    // The trailing space is part of the expected refusal and must match exactly.
    QTest::newRow("drop: no default") << "drop" << QStringList{"n", "1", ""} << "Please Set a Default Selection ";
}

void TestForm::refusals()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, boxes);
    QFETCH(QString, expected);
    FieldOutput out;
    // Each kind gets only its leading members; the rest keep their defaults. The boxes go to the
    // members in that kind's check order: for a text box, `boxes[0]` is the width and `boxes[1]`
    // the name.
    if (kind == "text")
        out = buildTextBox({boxes[1], "v", boxes[0], "c"});
    else if (kind == "scroll")
        out = buildScrollBox({boxes[0], "v", boxes[1], boxes[2], "c"});
    else if (kind == "push")
        out = buildPushButton({boxes[0]});
    else if (kind == "check")
        out = buildCheckBox({boxes[0], boxes[1], "c"});
    else if (kind == "radio")
        out = buildRadioButton({boxes[0], boxes[1], "c"});
    else if (kind == "drop")
        out = buildDropDown({{"a"}, boxes[2], boxes[0], boxes[1], "c"});
    QVERIFY(!out.ok());
    QCOMPARE(out.refusal, expected);
    // A refused field gives neither a fragment nor a guide line.
    QVERIFY(out.fragment.isEmpty());
    QVERIFY(out.guideLine.isEmpty());
}

void TestForm::mailForm_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("block");

    // The opening line of the form: the action is "mailto:" plus the address, with method POST.
    const QString open = "<form action=" + Q + "mailto:orders" + Q + " method=POST>" + NL;
    const QString text = "<P ALIGN=LEFT>Your name<INPUT TYPE=TEXT NAME=yourname VALUE=" + Q + Q + " SIZE=20></P>" + NL;
    const QString push =
        "<P ALIGN=CENTER><INPUT TYPE=submit name=sends VALUE=\"send\"> <INPUT TYPE=reset name=sendr VALUE=Reset></p>" +
        NL;
    // The fragment is the opening line, the fields, a blank line, then "</FORM><!--order-->". The
    // block is "Form Mailed to: orders", the fields' guide lines, a blank line, then "End Form,
    // Keyword order". Each line ends in CR LF.
    QTest::newRow("text box and push button")
        << text + push << "Text Box, Caption: Your name" + NL + "Submit & Reset Buttons" + NL
        << open + text + push + NL + "</FORM><!--order-->" + NL
        << "Form Mailed to: orders" + NL + "Text Box, Caption: Your name" + NL + "Submit & Reset Buttons" + NL + NL +
               "End Form, Keyword order" + NL;
    // With no fields, the blank line before the close remains in both fragment and block.
    QTest::newRow("no fields") << ""
                               << "" << open + NL + "</FORM><!--order-->" + NL
                               << "Form Mailed to: orders" + NL + NL + "End Form, Keyword order" + NL;
}

void TestForm::mailForm()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    // The form's members run as address, keyword, fields HTML and fields guide.
    const MailFormOutput out = buildMailForm({"orders", "order", html, guide});
    QVERIFY(out.ok());
    QTEST(out.fragment, "fragment");
    QTEST(out.guideBlock, "block");
    QCOMPARE(out.entry, QString("Form Mailed to: orders Keyword: order"));
}

void TestForm::mailFormRefusals_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("expected");
    // The address is checked before the keyword.
    QTest::newRow("both empty: the address first") << ""
                                                   << ""
                                                   << "Please Enter an Email Address";
    QTest::newRow("address empty") << ""
                                   << "k"
                                   << "Please Enter an Email Address";
    // The keyword refusal is written with a lowercase "set" and must be matched as written.
    QTest::newRow("keyword empty") << "a@b"
                                   << ""
                                   << "Please set a Defining Keyword";
}

void TestForm::mailFormRefusals()
{
    QFETCH(QString, address);
    QFETCH(QString, keyword);
    // The fields given are not empty, so only the address or keyword can cause the refusal.
    const MailFormOutput out = buildMailForm({address, keyword, "<P ALIGN=LEFT></P>\r\n", "x\r\n"});
    QVERIFY(!out.ok());
    QTEST(out.refusal, "expected");
    // A refusal leaves fragment, block and entry all empty.
    QVERIFY(out.fragment.isEmpty() && out.guideBlock.isEmpty() && out.entry.isEmpty());
}

void TestForm::menuChoice()
{
    // An empty choice gives the refusal text; an accepted choice gives an empty string.
    QCOMPARE(checkMenuChoice(""), QString("Please Enter a Choice"));
    QVERIFY(checkMenuChoice("Red").isEmpty());
    QVERIFY(checkMenuChoice(" ").isEmpty()); // only emptiness is checked
}

QTEST_APPLESS_MAIN(TestForm)
#include "tst_form.moc"
