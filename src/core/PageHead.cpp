#include "PageHead.h"

#include "ColourTable.h"
#include "HtmlValue.h"
#include "TextStore.h"

namespace qv {

QString soundElement(const QString &file, bool playsForever)
{
    return QStringLiteral("<AUDIO SRC=") + addressValue(file) + QStringLiteral(" CONTROLS AUTOPLAY") +
           (playsForever ? QStringLiteral(" LOOP") : QString()) + QStringLiteral("></AUDIO>");
}

QString bodyTag(const QString &text, const QString &back, bool hasPicture, const QString &picture, const QString &link,
                const QString &visited)
{
    QString tag = QStringLiteral("<BODY TEXT=") + text + QStringLiteral(" BGCOLOR=") + back;
    if (hasPicture)
        tag += QStringLiteral(" BACKGROUND=") + picture;
    tag += QStringLiteral(" LINK=") + link + QStringLiteral(" VLINK=") + visited + QStringLiteral(">");
    return tag;
}

QString pageHeadHtml(const PageHeadFields &f)
{
    QString html = QStringLiteral("<HEAD>") + CrLf;
    html += QStringLiteral("<TITLE>") + f.title + QStringLiteral("</TITLE>") + CrLf;
    if (f.sound)
        html += soundElement(f.soundFile, f.endless) + CrLf;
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
        return QStringLiteral("Please select an image for the background");
    if (f.sound && f.soundFile.isEmpty())
        return QStringLiteral("Please select a sound file for the background");
    return QString();
}

} // namespace qv
