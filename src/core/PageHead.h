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
};

// The page's background sound, as today's browsers play it: "<AUDIO SRC=" + file + " CONTROLS
// AUTOPLAY" + " LOOP" when it plays forever + "></AUDIO>". Its controls show, since browsers
// start a sound by themselves only where the visitor lets them. An audio element plays once or
// forever: it knows no count. The file is written as an address value (HtmlValue.h).
QString soundElement(const QString &file, bool playsForever);

// The body tag from HTML colour values; the picture attribute only when hasPicture.
// Attribute order TEXT, BGCOLOR, BACKGROUND, LINK, VLINK; values never quoted.
QString bodyTag(const QString &text, const QString &back, bool hasPicture, const QString &picture, const QString &link,
                const QString &visited);

// The whole text of a new page: head, empty line, body tag, each line ending in CR LF.
// A colour name that is no colour gives an empty value.
QString pageHeadHtml(const PageHeadFields &fields);

// The guide lines of a new page: the background picture, then the sound, each with CR LF.
QString pageHeadGuide(const PageHeadFields &fields);

// Why the Start Up wizard refuses its Ok (the first failing check), or the empty text.
QString startUpRefusal(const PageHeadFields &fields);

} // namespace qv
