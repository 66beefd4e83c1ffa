#pragma once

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
