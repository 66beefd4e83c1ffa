#pragma once

#include "ElementSearch.h"
#include "PageDocument.h"

#include <QString>
#include <optional>

namespace qv {

// What a link points at. Web, page and file links give the same HTML; only an
// e-mail link differs, by the "mailto:" in front of its address.
enum class LinkKind { Web, Page, Email, File };

// The fields of the link dialog, as typed.
struct LinkFields {
    QString address; // without "mailto:"
    LinkKind kind = LinkKind::Web;
    QString keyword;
    bool usePicture = false;
    // Caption body.
    QString caption;
    QString face = QStringLiteral("Times New Roman");
    QString size = QStringLiteral("4");
    bool bold = false;
    bool italics = false;
    bool underlined = false;
    bool centered = false;
    // Picture body.
    QString pictureFile; // bare file name
    QString height;
    QString width;
    QString border;
    QString alt;
    bool pictureCentered = false;
};

// Does a web address as typed have the form of an e-mail address with no scheme in front
// ("anna@example.com", not "mailto:anna@example.com" or "http://anna@example.com")? One "@" with a
// name before it and a domain with a dot inside it behind, and no blank.
bool looksLikeEmailAddress(const QString &address);

// The checks of the dialog's Ok, in the order they are made; the first that fails refuses the Ok.
enum class LinkCheck { Passed, NoAddress, NoCaption, NoPicture, NoHeight, NoWidth, NoBorder, NoKeyword };
LinkCheck validateLink(const LinkFields &link);
// The message that refuses an Ok; empty for Passed.
QString linkCheckMessage(LinkCheck check);

// The anchor's body: the styled caption or the picture.
QString linkBody(const LinkFields &link);
// "mailto:" + address for an e-mail link, else the address.
QString linkHref(const LinkFields &link);
// The whole fragment with its CR LF, the guide line with its CR LF, the list entry.
QString linkFragment(const LinkFields &link);
QString linkGuideLine(const LinkFields &link);
QString linkEntry(const LinkFields &link);

// A link as its lookup reads it back from the page. Web, page and file links are not told
// apart there, and the caption is kept as HTML for parseLinkCaption.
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

// What a link entry's element is searched for first: "<!--" + keyword + "--><A HREF=" + href + ">".
// Empty when the entry holds no "Keyword".
QString linkMarker(const QString &entry);

// The first link in the page's HTML that the entry stands for, with its guide line, or nothing.
// The lookup never reads outside the texts: an anchor whose end cannot be read counts as not found.
std::optional<LinkElement> locateLink(const QString &entry, const QString &html, const QString &guide);
// A found link's caption HTML read as the link dialog wrote it.
LinkCaption parseLinkCaption(const QString &captionHtml);

// Adds a link at the end of the page, wherever the carets were.
void insertLink(PageDocument &page, const LinkFields &link);

// Replaces the link of the page's selected list entry with a new one: its HTML, its
// guide line and its entry, each at its old place, each line keeping exactly one line
// end. False, with the page unchanged, when the old link is not in the page.
bool replaceLink(PageDocument &page, const LinkFields &link);

// The link colour that the page's body tag gives: the colour named by the seven
// characters behind the first "LINK=" (black when they name no colour of the table);
// nothing when the page has no "LINK=".
std::optional<DisplayColour> pageLinkColour(const QString &html);

// The point size at which a caption of font size "1" to "7" is previewed; nothing for any other text.
std::optional<double> captionPreviewSize(const QString &size);

} // namespace qv
