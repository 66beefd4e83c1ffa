#pragma once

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

// Replaces the text element of the selected list entry with a new one: its HTML
// in place (the line end behind it stays), its guide line in place when the guide
// still holds it, and its entry at the same index. False, with the page unchanged,
// when no text entry is selected or its element is no longer in the HTML.
bool replaceTextElement(PageDocument &page, const TextFields &fields);

} // namespace qv
