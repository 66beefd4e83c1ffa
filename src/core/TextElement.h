#pragma once

#include "ElementSearch.h"
#include "PageDocument.h"

#include <QString>
#include <optional>

namespace qv {

// What the text dialog holds when its Ok is pressed: the text and how it looks.
struct TextFields {
    QString text;       // as typed, CR LF pairs included
    QString face;       // font face, as typed
    QString colourName; // the colour box's text; the page gets its HTML value
    QString size;       // HTML font size, as typed
    bool bold = false;
    bool italics = false;
    bool underline = false;
    bool centered = false;
    bool flashing = false;
    bool hasComment = false;
    QString comment;
};

// A text element as its lookup reads it back from the page: the fields it was written with (the
// colour name is the table's name of the colour value in the page, empty when the value is not in
// the table), the colour as the page and the guide hold it, and where it stands.
struct TextElement : TextFields {
    QString colourHtml; // as it stands in the page
    // The colour as its guide line names it: the table name, or the name the user typed when the
    // value is not in the table. Empty when the guide line is not found.
    QString guideColourName;
    Extent html;  // the fragment, without the CR LF behind it
    Extent guide; // the guide line without its CR LF; not found leaves start at -1
};

// The HTML of a text element, without a line end.
QString textFragment(const TextFields &fields);
// The rough guide's line for it, without a line end.
QString textGuideLine(const TextFields &fields);
// Its entry in the element list.
QString textListEntry(const QString &text);

// The point size at which the dialog's sample shows an HTML font size "1" to "7";
// nothing for any other text.
std::optional<double> samplePointSize(const QString &size);

// A new text element at the page's carets, its entry at the end of the list.
void insertTextElement(PageDocument &page, const TextFields &fields);

// A caption of a mail form under construction: the guide line over the guide
// box's selection, then the fragment over the HTML box's selection, each with a line end.
void writeMailCaption(TextStore &html, TextStore &guide, const TextFields &fields);

// What a text entry's element is searched for first: ">" + its text + "<".
QString textMarker(const QString &entry);

// The first text element in the page's HTML that the entry stands for, with its guide line, or
// nothing. The lookup never reads outside the texts: a marker whose values cannot be read counts
// as not found.
std::optional<TextElement> locateText(const QString &entry, const QString &html, const QString &guide);

// Replaces the text element of the selected list entry with a new one: its HTML
// in place (the line end behind it stays), its guide line in place when the guide
// still holds it, and its entry at the same index. False, with the page unchanged,
// when no text entry is selected or its element is no longer in the HTML.
bool replaceTextElement(PageDocument &page, const TextFields &fields);

} // namespace qv
