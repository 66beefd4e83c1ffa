/*
 * Builds the text of a new page from the Start Up wizard's fields. pageHeadHtml joins an optional
 * HTML language line, the head with its title, background sound and phone lines, an empty line and
 * the body tag, each ending in CR LF. pageHeadGuide gives the matching guide lines, and
 * startUpRefusal gives the message that holds the Ok back.
 */
#include "PageHead.h"

#include <QCoreApplication>

#include "ColourTable.h"
#include "HtmlValue.h"
#include "TextStore.h"

namespace qv {

QString soundElement(const QString &file, bool playsForever)
{
    // The LOOP attribute is the only difference between a sound that plays once and one that plays
    // forever.
    return QStringLiteral("<AUDIO SRC=") + addressValue(file) + QStringLiteral(" CONTROLS AUTOPLAY") +
           (playsForever ? QStringLiteral(" LOOP") : QString()) + QStringLiteral("></AUDIO>");
}

QString bodyTag(const QString &text, const QString &back, bool hasPicture, const QString &picture, const QString &link,
                const QString &visited)
{
    // Each value goes in exactly as passed: "#FF0000" gives "TEXT=#FF0000", and an empty value
    // leaves "TEXT=" bare.
    QString tag = QStringLiteral("<BODY TEXT=") + text + QStringLiteral(" BGCOLOR=") + back;
    if (hasPicture)
        tag += QStringLiteral(" BACKGROUND=") + picture;
    tag += QStringLiteral(" LINK=") + link + QStringLiteral(" VLINK=") + visited + QStringLiteral(">");
    return tag;
}

QString phoneHeadLines()
{
    return ViewportLine + CrLf + PhoneStyleLine + CrLf;
}

bool isLanguageTag(const QString &tag)
{
    // A tag passes with 1 to 35 characters, an ASCII letter first and only ASCII letters, digits
    // and hyphens after it: "en-GB" passes, while "1en", "de_DE" and the empty text fail.
    if (tag.isEmpty() || tag.size() > 35 || !tag.front().isLetter() || tag.front().unicode() > 0x7F)
        return false;
    for (const QChar c : tag)
        if (!(c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'-')))
            return false;
    return true;
}

QString languageLine(const QString &tag)
{
    return QStringLiteral("<HTML LANG=") + tag + QStringLiteral(">");
}

QString pageHeadHtml(const PageHeadFields &f)
{
    QString html;
    // A language that fails the check writes no HTML line at all, so the text starts at "<HEAD>".
    if (isLanguageTag(f.language))
        html += languageLine(f.language) + CrLf;
    html += QStringLiteral("<HEAD>") + CrLf;
    html += QStringLiteral("<TITLE>") + f.title + QStringLiteral("</TITLE>") + CrLf;
    if (f.sound)
        html += soundElement(f.soundFile, f.endless) + CrLf;
    html += phoneHeadLines();
    html += QStringLiteral("</HEAD>") + CrLf;
    html += CrLf;
    html += bodyTag(colourHtml(f.textColour), colourHtml(f.backColour), f.picture, f.pictureFile,
                    colourHtml(f.linkColour), colourHtml(f.visitedColour)) +
            CrLf;
    return html;
}

QString pageHeadGuide(const PageHeadFields &f)
{
    QString guide;
    if (f.picture)
        guide += QStringLiteral("Background Image - ") + f.pictureFile + CrLf;
    if (f.sound)
        guide += QStringLiteral("Background Sound - ") + f.soundFile + CrLf;
    return guide;
}

QString startUpRefusal(const PageHeadFields &f)
{
    // Only emptiness is checked; a picture that is missing is asked for before a sound.
    if (f.picture && f.pictureFile.isEmpty())
        return QCoreApplication::translate("qv::PageHead", "Please select an image for the background");
    if (f.sound && f.soundFile.isEmpty())
        return QCoreApplication::translate("qv::PageHead", "Please select a sound file for the background");
    return QString();
}

} // namespace qv
