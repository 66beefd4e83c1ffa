#pragma once

#include "ElementSearch.h"
#include "PageDocument.h"

#include <QString>
#include <optional>

namespace qv {

// What the picture dialog holds: every value is written into the page exactly as typed.
struct PictureFields {
    QString file; // bare name, no directory
    QString height;
    QString width;
    QString border;
    QString alt; // may be empty
    QString keyword;
    bool centered = false;
};

// A picture as its lookup reads it back from the page: its fields and where it stands.
struct PictureElement : PictureFields {
    Extent html; // the fragment with the CR LF behind it
    Extent guide;
};

// The fields a picture needs, in the order they are checked, and the caption, which may make the
// picture one that can't be found again.
enum class PictureField { File, Height, Width, Border, Keyword, Caption };

struct PictureRefusal {
    PictureField field;
    QString message;
};

// The first empty required field and its message, or nothing when the picture can be written.
// A picture whose values would keep it from being found again in the page (to be changed or
// removed) is refused too, naming the box to change: its caption, else its keyword, else its file.
std::optional<PictureRefusal> checkPicture(const PictureFields &fields);

// The message for a file that is no picture Quorvin can show, naming it by its bare name.
QString notAPictureMessage(const QString &file);

// The picture's HTML, its guide line and its list entry, each without a line end.
QString pictureFragment(const PictureFields &fields);
QString pictureGuideLine(const PictureFields &fields);
QString pictureEntry(const PictureFields &fields);

// A new picture at the HTML and guide carets, its entry at the end of the list.
void insertPicture(PageDocument &page, const PictureFields &fields);

// What a picture entry's element is searched for first: "<!--" + keyword + "--><IMG SRC = " + file.
// Empty when the entry holds no "Keyword".
QString pictureMarker(const QString &entry);

// The first picture in the page's HTML that the entry stands for, with its guide line, or
// nothing. The lookup never reads outside the texts: a marker whose values cannot be read
// counts as not found.
std::optional<PictureElement> locatePicture(const QString &entry, const QString &html, const QString &guide);

// Replaces the picture that the selected list entry stands for: its fragment and line end,
// its guide line (when the guide still holds it) and its entry, which keeps its place.
// False, with the page untouched, when no entry is selected or the picture is not found.
bool replacePicture(PageDocument &page, const PictureFields &fields);

} // namespace qv
