#pragma once

#include "ElementSearch.h"
#include "PageDocument.h"

#include <QString>
#include <QStringList>

namespace qv {

// How a mail form's list entry and its guide block begin.
inline const QString FormEntryPrefix = QStringLiteral("Form Mailed to: ");

// The mail form and its fields: what each field's dialog checks, the paragraph it
// writes into the builder's HTML box and the line it writes into the builder's
// guide box, and what the builder's Done puts into the page.

// Where a field stands in its paragraph.
enum class FieldAlign { Left, Center, Right };

// The placement pair of a field dialog, by the button the user selected. For text
// boxes and drop-down menus the button names where the caption stands ("Left of
// Caption": caption first); for check boxes and radio buttons it names where the
// field stands, so the same button puts the caption the other way round.
enum class ButtonPlace { LeftOfCaption, RightOfCaption };

// "ALIGN=LEFT", "ALIGN=CENTER" or "ALIGN=RIGHT".
QString alignAttribute(FieldAlign align);

// What a field dialog writes, or the message of the first check that failed.
struct FieldOutput {
    QString refusal; // empty when the field is written
    QString fragment;
    QString guideLine;
    bool ok() const { return refusal.isEmpty(); }
};

struct TextBoxField {
    QString name;    // Text3
    QString value;   // Text4
    QString width;   // Text1
    QString caption; // Text2
    bool password = false;
    ButtonPlace place = ButtonPlace::LeftOfCaption;
    FieldAlign align = FieldAlign::Left;
};
FieldOutput buildTextBox(const TextBoxField &field);

struct ScrollBoxField {
    QString name;    // Text3
    QString value;   // Text4, line breaks as typed
    QString columns; // Text1
    QString rows;    // Text2
    QString caption; // Text5
    ButtonPlace place = ButtonPlace::LeftOfCaption;
    FieldAlign align = FieldAlign::Left;
};
FieldOutput buildScrollBox(const ScrollBoxField &field);

enum class PushVariant { SubmitAndReset, Submit, Reset };
struct PushButtonField {
    QString name; // Text3
    PushVariant variant = PushVariant::SubmitAndReset;
    FieldAlign align = FieldAlign::Left;
};
FieldOutput buildPushButton(const PushButtonField &field);

// A check box or a radio button: both are a name, a value, an initial state and a caption.
struct ChoiceField {
    QString name;            // Text3 (the group name of a radio button)
    QString value;           // Text4
    QString caption;         // Text1
    bool initiallyOn = true; // "Checked" / "Selected"
    ButtonPlace place = ButtonPlace::LeftOfCaption;
    FieldAlign align = FieldAlign::Left;
};
FieldOutput buildCheckBox(const ChoiceField &field);
FieldOutput buildRadioButton(const ChoiceField &field);

struct DropDownField {
    QStringList choices;   // in the order added
    QString defaultChoice; // Label1
    QString name;          // Text3
    QString height;        // Text4
    QString caption;       // Text2
    ButtonPlace place = ButtonPlace::LeftOfCaption;
    FieldAlign align = FieldAlign::Left;
};
FieldOutput buildDropDown(const DropDownField &field);

// The message of the "Menu Choice" dialog's Ok, or the empty text when the choice is taken.
QString checkMenuChoice(const QString &choice);

// The form the builder has collected so far.
struct MailForm {
    QString address;     // Text5
    QString keyword;     // Text4
    QString fieldsHtml;  // the builder's HTML box
    QString fieldsGuide; // the builder's guide box
};

// What Done writes into the page: the wrapped form, its guide block and its entry.
struct MailFormOutput {
    QString refusal;
    QString fragment;
    QString guideBlock;
    QString entry;
    bool ok() const { return refusal.isEmpty(); }
};
MailFormOutput buildMailForm(const MailForm &form);

// What a mail form's entry is searched for: "</FORM><!--" + keyword + "-->", which ends the form.
// Empty when the entry holds no "Keyword".
QString formMarker(const QString &entry);
// Where the first form of the entry stands in the HTML: from the "<FORM" before its marker through
// the marker. Not found when either is not there.
Extent formExtent(const QString &entry, const QString &html);

// A mail form as its lookup reads it back from the page: the address and keyword of its entry,
// its fields' HTML and guide lines as the builder held them, and where it stands.
struct MailFormElement : MailForm {
    Extent html;  // from "<form" through the closing keyword comment and the CR LF behind it
    Extent guide; // its guide block from "Form Mailed to: " through "End Form, Keyword ...", without the last CR LF
};

// The first mail form in the HTML that the entry stands for, with its guide block, or nothing. It
// is found by its closing keyword comment and the form's start before it, and counts only when
// the stretch is exactly the form the builder writes for the address of the entry and the fields
// read back. The guide block is the first whole "End Form, Keyword ..." line and the nearest
// "Form Mailed to: " line above it; when it is not found the guide's fields are left empty.
std::optional<MailFormElement> locateMailForm(const QString &entry, const QString &html, const QString &guide);

// Replaces the form of the selected list entry with the one the builder holds: its HTML, its
// guide block when the guide holds it, and its entry, which keeps its place. False, with the page
// untouched, when no entry is selected, the form is not found or the new one is refused.
bool replaceMailForm(PageDocument &page, const MailForm &form);

// The builder's "!" note.
inline const QString MailFormNote =
    QStringLiteral("The form is sent by the visitor's own e-mail program, so it works only where one is set up");

} // namespace qv
