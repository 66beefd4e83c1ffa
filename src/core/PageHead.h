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
    QString loopCount = QStringLiteral("1");
};

// "infinite" when the sound plays without end, else the count as typed (even empty).
QString loopValue(bool endless, const QString &count);

// "<BG SOUND SRC=" + file + " LOOP=" + loop + ">": the blank between BG and SOUND belongs to the format.
QString soundTag(const QString &file, const QString &loop);

// The body tag from HTML colour values; the picture attribute only when hasPicture.
// Attribute order TEXT, BGCOLOR, BACKGROUND, LINK, VLINK; values never quoted.
QString bodyTag(const QString &text, const QString &back, bool hasPicture, const QString &picture,
                const QString &link, const QString &visited);

// The whole text of a new page: head, empty line, body tag, each line ending in CR LF.
// A colour name that is no colour gives an empty value.
QString pageHeadHtml(const PageHeadFields &fields);

// The guide lines of a new page: the background picture, then the sound, each with CR LF.
QString pageHeadGuide(const PageHeadFields &fields);

// Why the Start Up wizard refuses its Ok (the first failing check), or the empty text.
QString startUpRefusal(const PageHeadFields &fields);

} // namespace qv
