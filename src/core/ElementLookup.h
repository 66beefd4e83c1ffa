#pragma once

#include <QString>
#include <optional>

namespace qv {

// What a list entry stands for, told by its first four characters.
enum class ElementKind { None, Text, Picture, Link, HorizontalLine, LineBreak, MailForm };

ElementKind entryKind(const QString &entry);

// A picture or link entry cut into its value (file or address) and its keyword.
struct KeywordSplit {
    QString value;
    QString keyword;
};
// Prefix lengths: 9 for "Picture: ", 6 for "Link: ". Nothing when the entry holds no "Keyword".
std::optional<KeywordSplit> splitKeywordEntry(const QString &entry, int prefixLength);

// A stretch of a text: 0-based start, as text-box selections count, and a length.
struct Extent {
    int start = -1;
    int length = 0;
    bool found() const { return start >= 0; }
    bool operator==(const Extent &) const = default;
};

struct TextElement {
    QString text;
    QString colourHtml; // as it stands in the page
    QString colourName; // empty when the value is not in the colour table
    // The colour as its guide line names it: the table name, or the name the user typed when the
    // value is not in the table. Empty when the guide line is not found.
    QString guideColourName;
    QString face;
    QString size;
    bool bold = false;
    bool italics = false;
    bool underline = false;
    bool centered = false;
    bool flashing = false;
    bool hasComment = false;
    QString comment;
    Extent html;  // the fragment, without the CR LF behind it
    Extent guide; // the guide line without its CR LF; not found leaves start at -1
};

struct PictureElement {
    QString file;
    QString keyword;
    QString width;
    QString height;
    QString alt;
    QString border;
    bool centered = false;
    Extent html; // the fragment with the CR LF behind it
    Extent guide;
};

struct LinkElement {
    QString href;    // as in the page: the address, or "mailto:" + address
    QString address; // without "mailto:"
    bool email = false;
    QString keyword;
    QString captionHtml; // between the anchor's ">" and "</A>"
    Extent html;         // through "</A>", without the CR LF
    Extent guide;
};

// The caption of a link read back: a styled text, a picture, or neither (then text holds it all).
struct LinkCaption {
    enum class Kind { Text, Picture, Neither } kind = Kind::Neither;
    bool centered = false;
    // Text caption.
    QString face;
    QString size;
    QString text;
    bool bold = false;
    bool italics = false;
    bool underline = false;
    // Picture caption.
    QString file;
    QString width;
    QString height;
    QString alt;
    QString border;
};

// Each lookup finds the first occurrence of the entry's element in the page's HTML and
// guide, or nothing. A lookup never reads outside the texts: a marker whose values
// cannot be read counts as not found.
std::optional<TextElement> locateText(const QString &entry, const QString &html, const QString &guide);
std::optional<PictureElement> locatePicture(const QString &entry, const QString &html, const QString &guide);
std::optional<LinkElement> locateLink(const QString &entry, const QString &html, const QString &guide);
LinkCaption parseLinkCaption(const QString &captionHtml);

// What the lookup of a text, picture or link entry searches the page for first: the element is
// read from the first place that holds it, or not found when it cannot be read there. Empty for
// other entries.
QString lookupMarker(const QString &entry);

// The first place of `what` in `text` at or after the 0-based `from`, ignoring letter case as the
// lookups do, or -1.
qsizetype indexIgnoringCase(QStringView text, QStringView what, qsizetype from);

} // namespace qv
