#pragma once

// Sites as the program writes them, for the site's tests and benchmarks: pages begun as Start Up
// begins them, with pictures, texts and links to other pages added as the dialogs add them, each
// page saved with its companions.
#include "LinkElement.h"
#include "PageFiles.h"
#include "PageHead.h"
#include "PictureElement.h"
#include "SitePages.h"
#include "StringPage.h"
#include "TextElement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <functional>

namespace qv {

// What a fixture page holds besides its head.
struct SitePageContent {
    QString title;
    bool phoneLines = true;
    QString backgroundPicture; // as written in the body tag; empty for none
    QString backgroundSound;
    std::function<void(PageDocument &)> body;
};

inline PictureFields fixturePicture(const QString &file, const QString &keyword)
{
    PictureFields p;
    p.file = file;
    p.height = QStringLiteral("40");
    p.width = QStringLiteral("60");
    p.border = QStringLiteral("0");
    p.alt = QStringLiteral("A picture");
    p.keyword = keyword;
    return p;
}

inline LinkFields fixtureLink(const QString &address, const QString &keyword, LinkKind kind = LinkKind::Page)
{
    LinkFields l;
    l.address = address;
    l.kind = kind;
    l.keyword = keyword;
    l.caption = QStringLiteral("Go to ") + keyword;
    return l;
}

inline TextFields fixtureText(const QString &text)
{
    TextFields t;
    t.text = text;
    t.face = QStringLiteral("Arial");
    t.colourName = QStringLiteral("Black");
    t.size = QStringLiteral("3");
    return t;
}

// Writes a page and its companions; false when the write failed.
inline bool writeSitePage(const QString &path, const SitePageContent &content)
{
    StringPage page;
    PageHeadFields head;
    head.title = content.title;
    head.picture = !content.backgroundPicture.isEmpty();
    head.pictureFile = content.backgroundPicture;
    head.sound = !content.backgroundSound.isEmpty();
    head.soundFile = content.backgroundSound;
    QString html = pageHeadHtml(head);
    if (!content.phoneLines)
        html.remove(phoneHeadLines());
    page.doc.setHtmlText(html);
    page.doc.setGuideText(pageHeadGuide(head));
    page.doc.caretsToEnd();
    if (content.body)
        content.body(page.doc);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writePageFiles(page.doc, path).ok();
}

// A file of these bytes, its folder made where it is missing; false when it could not be written.
inline bool writeFixtureFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The pages' addresses, in their order.
inline QStringList addressesOf(const QList<SitePage> &pages)
{
    QStringList addresses;
    for (const SitePage &page : pages)
        addresses << page.address;
    return addresses;
}

// A picture file of this size (PNG, or whatever the name's ending asks for).
inline bool writePicture(const QString &path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path);
}

} // namespace qv
