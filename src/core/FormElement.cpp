/*
 * Builds the HTML fragment and guide line for each kind of form field, and returns a refusal
 * message instead when a required value is empty. Each field builder works on its own;
 * buildMailForm wraps the fields' joined HTML and guide text in a mailto form that ends with a
 * "</FORM><!--keyword-->" marker, and writes the list entry that names it. locateMailForm finds a
 * form by that marker and reads its fields back by position. It accepts the form only when
 * buildMailForm writes back exactly the stretch that stands in the page. replaceMailForm uses that
 * lookup on the current list entry and then swaps the page's HTML, guide and entry in one call.
 */
#include "FormElement.h"

#include "ListEntry.h"
#include "TextStore.h"

#include <QCoreApplication>

namespace qv {

namespace {

const QChar Quote = QLatin1Char('"');

// A FieldOutput that carries only the message; its fragment and guide line stay
// default-constructed.
FieldOutput refuse(const QString &message)
{
    FieldOutput out;
    out.refusal = message;
    return out;
}

// The caption goes first or last in the paragraph; the other place stays empty.
struct CaptionPlaces {
    QString front;
    QString behind;
};

// With "Name:" as the caption and captionFirst set, this gives front "Name:" and behind empty, so
// the caption is written before the field.
CaptionPlaces placeCaption(const QString &caption, bool captionFirst)
{
    return captionFirst ? CaptionPlaces{caption, QString()} : CaptionPlaces{QString(), caption};
}

// Text boxes and drop-down menus: the button names where the caption stands.
CaptionPlaces captionByCaptionButton(const QString &caption, ButtonPlace place)
{
    // LeftOfCaption puts the caption in front of the field; every other place puts it behind.
    return placeCaption(caption, place == ButtonPlace::LeftOfCaption);
}

// Check boxes and radio buttons: the button names where the field stands.
CaptionPlaces captionByFieldButton(const QString &caption, ButtonPlace place)
{
    // This is the opposite test to text boxes: RightOfCaption, meaning the field stands right of
    // the caption, puts the caption in front.
    return placeCaption(caption, place == ButtonPlace::RightOfCaption);
}

// Center, for example, gives "<P ALIGN=CENTER>".
QString paragraphStart(FieldAlign align)
{
    return QStringLiteral("<P ") + alignAttribute(align) + QLatin1Char('>');
}

} // namespace

// Left, and any value the switch does not name, fall through to ALIGN=LEFT.
QString alignAttribute(FieldAlign align)
{
    switch (align) {
    case FieldAlign::Center: return QStringLiteral("ALIGN=CENTER");
    case FieldAlign::Right: return QStringLiteral("ALIGN=RIGHT");
    case FieldAlign::Left: break;
    }
    return QStringLiteral("ALIGN=LEFT");
}

// Width is checked before name, so when both are empty the refusal asks for the width. Only VALUE
// is quoted: name "email" with width "20" gives <INPUT TYPE=TEXT NAME=email VALUE="" SIZE=20>.
FieldOutput buildTextBox(const TextBoxField &f)
{
    if (f.width.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Width"));
    if (f.name.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Name"));
    const CaptionPlaces c = captionByCaptionButton(f.caption, f.place);
    const QString input =
        f.password ? QStringLiteral("<INPUT TYPE=PASSWORD NAME=") : QStringLiteral("<INPUT TYPE=TEXT NAME=");
    const QString field = input + f.name + QStringLiteral(" VALUE=") + Quote + f.value + Quote +
                          QStringLiteral(" SIZE=") + f.width + QLatin1Char('>');
    FieldOutput out;
    out.fragment = paragraphStart(f.align) + c.front + field + c.behind + QStringLiteral("</P>") + CrLf;
    // The guide line names only the caption, not the field's name or width.
    out.guideLine = QStringLiteral("Text Box, Caption: ") + f.caption + CrLf;
    return out;
}

// The checks run in the order name, columns, rows, and the first empty one is the refusal
// returned.
FieldOutput buildScrollBox(const ScrollBoxField &f)
{
    if (f.name.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Name"));
    if (f.columns.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Width"));
    if (f.rows.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Height"));
    const CaptionPlaces c = captionByCaptionButton(f.caption, f.place);
    // The text area is closed at once with the initial value as its content: an open
    // text area would take the rest of the page into the box.
    const QString field = QStringLiteral("<TEXTAREA NAME=") + f.name + QStringLiteral(" VALUE=") + Quote + f.value +
                          Quote + QStringLiteral(" COLS=") + f.columns + QStringLiteral(" ROWS=") + f.rows +
                          QLatin1Char('>') + f.value + QStringLiteral("</TEXTAREA>");
    FieldOutput out;
    out.fragment = paragraphStart(f.align) + c.front + field + c.behind + QStringLiteral("</P>") + CrLf;
    out.guideLine = QStringLiteral("Scrolling Text Box, Caption: ") + f.caption + CrLf;
    return out;
}

// With SubmitAndReset and the name "go", the submit button is named "gos" and shows "go", and the
// reset button is named "gor" and shows "Reset".
FieldOutput buildPushButton(const PushButtonField &f)
{
    if (f.name.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Name"));
    const QString submit = QStringLiteral("<INPUT TYPE=submit name=");
    const QString reset = QStringLiteral("<INPUT TYPE=reset name=");
    FieldOutput out;
    QString buttons;
    // The button shows its name; of the pair, the Submit button does and Reset keeps its word.
    const QString shown = QStringLiteral(" VALUE=") + Quote + f.name + Quote + QLatin1Char('>');
    switch (f.variant) {
    case PushVariant::SubmitAndReset:
        buttons = submit + f.name + QStringLiteral("s") + shown + QLatin1Char(' ') + reset + f.name +
                  QStringLiteral("r VALUE=Reset>");
        out.guideLine = QStringLiteral("Submit & Reset Buttons");
        break;
    case PushVariant::Submit:
        buttons = submit + f.name + shown;
        out.guideLine = QStringLiteral("Submit Button");
        break;
    case PushVariant::Reset:
        buttons = reset + f.name + shown;
        out.guideLine = QStringLiteral("Reset Button");
        break;
    }
    // Unlike the other fields, this paragraph closes with a lowercase "</p>".
    out.fragment = paragraphStart(f.align) + buttons + QStringLiteral("</p>") + CrLf;
    // The line end is added after the switch, so every variant's guide line ends in CR LF.
    out.guideLine += CrLf;
    return out;
}

// Unlike the text box, VALUE is written without quotes, and CHECKED comes before NAME when the box
// starts on.
FieldOutput buildCheckBox(const ChoiceField &f)
{
    if (f.name.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Name"));
    if (f.value.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Value"));
    const CaptionPlaces c = captionByFieldButton(f.caption, f.place);
    const QString start = f.initiallyOn ? QStringLiteral("<INPUT TYPE=CHECKBOX CHECKED NAME=")
                                        : QStringLiteral("<INPUT TYPE=CHECKBOX NAME=");
    FieldOutput out;
    out.fragment = paragraphStart(f.align) + c.front + start + f.name + QStringLiteral(" VALUE=") + f.value +
                   QLatin1Char('>') + c.behind + QStringLiteral("</P>") + CrLf;
    out.guideLine = QStringLiteral("Check Box, Caption: ") + f.caption + CrLf;
    return out;
}

// The name is the group that the radio buttons share; apart from the words, the output matches the
// check box.
FieldOutput buildRadioButton(const ChoiceField &f)
{
    if (f.name.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Group Name"));
    if (f.value.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Value"));
    const CaptionPlaces c = captionByFieldButton(f.caption, f.place);
    const QString start =
        f.initiallyOn ? QStringLiteral("<INPUT TYPE=RADIO CHECKED NAME=") : QStringLiteral("<INPUT TYPE=RADIO NAME=");
    FieldOutput out;
    out.fragment = paragraphStart(f.align) + c.front + start + f.name + QStringLiteral(" VALUE=") + f.value +
                   QLatin1Char('>') + c.behind + QStringLiteral("</P>") + CrLf;
    out.guideLine = QStringLiteral("Radio Button, Caption: ") + f.caption + CrLf;
    return out;
}

// A default must be given, but it need not be one of the choices: when no choice equals it, no
// option is marked selected.
FieldOutput buildDropDown(const DropDownField &f)
{
    if (f.name.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Name"));
    if (f.height.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Enter a Height"));
    if (f.defaultChoice.isEmpty())
        return refuse(QCoreApplication::translate("qv::FormElement", "Please Set a Default Selection "));
    const CaptionPlaces c = captionByCaptionButton(f.caption, f.place);
    // The SELECT tag, each OPTION and the closing tag each end with CR LF, so every choice takes
    // its own line in the page.
    QString html = paragraphStart(f.align) + c.front + QStringLiteral("<SELECT NAME=") + f.name +
                   QStringLiteral(" SIZE=") + f.height + QLatin1Char('>') + CrLf;
    for (const QString &choice : f.choices) {
        // The default is matched exactly, letter case included; every equal choice is marked.
        const bool isDefault = choice == f.defaultChoice;
        html += (isDefault ? QStringLiteral("<OPTION selected>") : QStringLiteral("<OPTION>")) + choice +
                QStringLiteral("</OPTION>") + CrLf;
    }
    html += QStringLiteral("</SELECT>") + c.behind + QStringLiteral("</P>") + CrLf;
    FieldOutput out;
    out.fragment = html;
    out.guideLine = QStringLiteral("Drop Down Menu, Caption: ") + f.caption + CrLf;
    return out;
}

// An empty result means the choice is accepted; otherwise the result is the message to show.
QString checkMenuChoice(const QString &choice)
{
    return choice.isEmpty() ? QCoreApplication::translate("qv::FormElement", "Please Enter a Choice") : QString();
}

// The address is checked before the keyword. The fragment is the header line, the fields, a CR LF,
// then the marker and a CR LF. locateMailForm relies on exactly this layout.
MailFormOutput buildMailForm(const MailForm &form)
{
    MailFormOutput out;
    if (form.address.isEmpty()) {
        out.refusal = QCoreApplication::translate("qv::FormElement", "Please Enter an Email Address");
        return out;
    }
    if (form.keyword.isEmpty()) {
        out.refusal = QCoreApplication::translate("qv::FormElement", "Please set a Defining Keyword");
        return out;
    }
    out.fragment = QStringLiteral("<form action=") + Quote + QStringLiteral("mailto:") + form.address + Quote +
                   QStringLiteral(" method=POST>") + CrLf + form.fieldsHtml + CrLf + QStringLiteral("</FORM><!--") +
                   form.keyword + QStringLiteral("-->") + CrLf;
    out.guideBlock = QStringLiteral("Form Mailed to: ") + form.address + CrLf + form.fieldsGuide + CrLf +
                     QStringLiteral("End Form, Keyword ") + form.keyword + CrLf;
    // This entry is what splitKeywordEntry later cuts back into the address and the keyword.
    out.entry = FormEntryPrefix + form.address + QStringLiteral(" Keyword: ") + form.keyword;
    return out;
}

// The keyword "contact", for example, gives "</FORM><!--contact-->". The result is empty when the
// entry holds no keyword.
QString formMarker(const QString &entry)
{
    const auto split = splitKeywordEntry(entry, int(FormEntryPrefix.size()));
    if (!split)
        return {};
    return QStringLiteral("</FORM><!--") + split->keyword + QStringLiteral("-->");
}

Extent formExtent(const QString &entry, const QString &html)
{
    const QString marker = formMarker(entry);
    if (marker.isEmpty())
        return {};
    const qsizetype end = indexIgnoringCase(html, marker, 0);
    if (end < 0)
        return {};
    // The search runs backward from just before the marker, so it takes the nearest "<FORM" above
    // it in any letter case. A marker at position 0 has nothing above it.
    const qsizetype start = end > 0 ? html.lastIndexOf(QStringLiteral("<FORM"), end - 1, Anycase) : -1;
    if (start < 0)
        return {};
    // The extent runs through the marker but not the CR LF behind it. For example, "<form" at 100
    // and a 21-character marker at 300 give {100, 221}.
    return {int(start), int(end + marker.size() - start)};
}

namespace {

const QString EndFormLine = QStringLiteral("End Form, Keyword ");

// This is the same first line that buildMailForm writes; it is used to test where the form starts
// and to find where its fields begin.
QString formHeader(const QString &address)
{
    return QStringLiteral("<form action=") + Quote + QStringLiteral("mailto:") + address + Quote +
           QStringLiteral(" method=POST>") + CrLf;
}

// The guide block of a form: its lines' extent and the field lines between its first and last line.
struct GuideBlock {
    Extent extent;
    QString fields;
};

std::optional<GuideBlock> findGuideBlock(const QString &guide, const QString &address, const QString &keyword)
{
    // The end line must stand as a whole line, so a longer keyword that only starts with this one
    // does not match.
    const Extent end = findWholeLine(guide, EndFormLine + keyword);
    if (!end.found())
        return std::nullopt;
    // The nearest whole "Form Mailed to: " line above the end line begins the block.
    const QString first = FormEntryPrefix + address;
    Extent start;
    for (Extent at = findWholeLine(guide, first); at.found() && at.start < end.start;
         at = findWholeLine(guide, first, at.start + 1))
        start = at;
    // When no start line was found these sums mean nothing; the test below discards them.
    const qsizetype fieldsStart = qsizetype(start.start) + start.length + 2;
    const qsizetype fieldsEnd = qsizetype(end.start) - 2; // the CR LF the builder puts behind the fields
    if (!start.found() || fieldsEnd < fieldsStart)
        return std::nullopt;
    // The lines between are the fields only if the block reads back as the builder writes it.
    const QString fields = guide.mid(fieldsStart, fieldsEnd - fieldsStart);
    // This checks that the start line, exactly one CR LF, the fields, one CR LF and the end line
    // stand together as the builder writes them.
    if (!standsAt(guide, start.start, first + CrLf + fields + CrLf + EndFormLine + keyword))
        return std::nullopt;
    // The extent runs from the start line through the end line, without the end line's CR LF.
    return GuideBlock{extentAt(start.start, end.start + end.length - start.start), fields};
}

} // namespace

std::optional<MailFormElement> locateMailForm(const QString &entry, const QString &html, const QString &guide)
{
    const auto split = splitKeywordEntry(entry, int(FormEntryPrefix.size()));
    // The prefix test is case-sensitive, so an entry that only differs in letter case is not a
    // mail form.
    if (!split || !entry.startsWith(FormEntryPrefix))
        return std::nullopt;
    const Extent found = formExtent(entry, html);
    if (!found.found())
        return std::nullopt;
    MailFormElement e;
    e.address = split->value;
    e.keyword = split->keyword;
    const QString header = formHeader(e.address);
    const qsizetype fieldsStart = qsizetype(found.start) + header.size();
    // The marker's position is taken from the extent's end; the fields stop two units before it,
    // at the CR LF the builder puts there.
    const qsizetype marker = qsizetype(found.start) + found.length - formMarker(entry).size();
    if (!standsAt(html, found.start, header) || marker - 2 < fieldsStart)
        return std::nullopt;
    e.fieldsHtml = html.mid(fieldsStart, marker - 2 - fieldsStart);
    const auto block = findGuideBlock(guide, e.address, e.keyword);
    // A form whose guide block cannot be read is still found; its guide extent then stays not
    // found.
    if (block)
        e.fieldsGuide = block->fields;
    // The fields were read by position: they count only if the builder writes back exactly the
    // stretch that stands there, with its line end.
    const MailFormOutput built = buildMailForm(e);
    if (!built.ok() || !standsAt(html, found.start, built.fragment))
        return std::nullopt;
    // Unlike formExtent, this extent includes the CR LF behind the marker, because the built
    // fragment ends with one.
    e.html = extentAt(found.start, built.fragment.size());
    if (block)
        e.guide = block->extent;
    return e;
}

// The function returns false and leaves the page unchanged when there is no current entry, when
// the old form cannot be found, or when the new form is refused.
bool replaceMailForm(PageDocument &page, const MailForm &form)
{
    ListStore &list = page.list();
    const int index = list.currentIndex();
    if (index < 0 || index >= list.count())
        return false;
    // The old form is found from its entry and the page as they stand, never from the builder.
    const auto old = locateMailForm(list.entry(index), page.htmlText(), page.guideText());
    const MailFormOutput out = buildMailForm(form);
    if (!old || !out.ok())
        return false;
    // The block is replaced without its last line end, so exactly one still follows it.
    page.replaceElement(index, old->html, out.fragment, old->guide, out.guideBlock.chopped(2), out.entry);
    return true;
}

} // namespace qv
