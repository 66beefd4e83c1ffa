#pragma once

#include <QString>

namespace qv {

// What a new page's head and body tag are made of. Colours are colour names as the
// user left them in the combo boxes; files and the loop count are as typed.
struct PageHeadFields {
    QString title;
    QString textColour = QStringLiteral("Black");
    QString backColour = QStringLiteral("White");
    QString linkColour = QStringLiteral("Dark Green");
    QString visitedColour = QStringLiteral("Red");
    bool picture = false;
    QString pictureFile;
    bool sound = false;
    QString soundFile;
    bool endless = false;
    QString loopCount = QStringLiteral("1"); // the page can't say how often: any count plays once
    // The page's language as a language tag ("de", "zh-Hans"); empty when the page does not say.
    QString language;
};

// The head lines that let a phone lay the page out at its own width: the viewport, and one style
// that keeps pictures, form fields and horizontal lines inside the window and lets the texts wrap
// at its edge while keeping their own line breaks. Where a page fits the window, nothing moves.
// A picture keeps the proportions of its typed width and height when it has to shrink; one sized
// in percent is left to the browser as before.
inline const QString ViewportLine =
    QStringLiteral("<META NAME=\"viewport\" CONTENT=\"width=device-width, initial-scale=1\">");
inline const QString PhoneStyleLine = QStringLiteral(
    "<STYLE>IMG { max-width: 100% } IMG:not([WIDTH$=\"%\"]):not([HEIGHT$=\"%\"]) { height: auto; aspect-ratio: "
    "attr(width type(<number>)) / attr(height type(<number>)) } INPUT, SELECT, TEXTAREA, HR { max-width: 100% } "
    "PRE { white-space: pre-wrap; overflow-wrap: break-word }</STYLE>");

// The two lines above, each with CR LF.
QString phoneHeadLines();

// Is this a language tag the page may carry: letters, digits and "-" only, starting with a letter
// (which also keeps it safe to write unquoted)?
bool isLanguageTag(const QString &tag);

// The line that opens the page and names its language: "<HTML LANG=" + tag + ">".
QString languageLine(const QString &tag);

// The page's background sound, as today's browsers play it: "<AUDIO SRC=" + file + " CONTROLS
// AUTOPLAY" + " LOOP" when it plays forever + "></AUDIO>". Its controls show, since browsers
// start a sound by themselves only where the visitor lets them. An audio element plays once or
// forever: it knows no count. The file is written as an address value (HtmlValue.h).
QString soundElement(const QString &file, bool playsForever);

// The body tag from HTML colour values; the picture attribute only when hasPicture.
// Attribute order TEXT, BGCOLOR, BACKGROUND, LINK, VLINK; values never quoted.
QString bodyTag(const QString &text, const QString &back, bool hasPicture, const QString &picture, const QString &link,
                const QString &visited);

// The whole text of a new page: the language line when it has a language, the head with the
// phone lines last, an empty line, the body tag, each line ending in CR LF. A colour name that
// is no colour gives an empty value; a language that is no language tag gives no language line.
QString pageHeadHtml(const PageHeadFields &fields);

// The guide lines of a new page: the background picture, then the sound, each with CR LF.
QString pageHeadGuide(const PageHeadFields &fields);

// Why the Start Up wizard refuses its Ok (the first failing check), or the empty text.
QString startUpRefusal(const PageHeadFields &fields);

} // namespace qv
