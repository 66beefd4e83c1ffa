#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace qv {

// An address that a tag of a page's HTML uses: a picture, a background, a sound, a link or a form's
// target. Pages the program writes have capital tags without quotes; pages made elsewhere have any
// case and quotes, so tags and attributes are read ignoring case, their values quoted with " or '
// or bare.
struct PageLink {
    enum class Use { Picture, Background, Sound, Embedded, Link, FormTarget };
    Use use = Use::Link;
    QString tagName;          // as written ("IMG", "a")
    qsizetype tagStart = 0;   // of the "<"
    qsizetype tagLength = 0;  // through the ">"
    qsizetype valueStart = 0; // of the value inside its quotes
    qsizetype valueLength = 0;
    QString value; // as written, without quotes
};

// Every address the HTML's tags use, in the order they stand. Comments and the insides of
// scripts and styles are passed over.
QList<PageLink> pageLinksOf(QStringView html);

// Whether the HTML has a META tag naming the viewport.
bool hasViewportMeta(QStringView html);

// An address that names something on the web or elsewhere by a scheme ("http:", "mailto:",
// "ftp:"), not a file beside the page.
bool isWebAddress(QStringView address);
// An address that leads nowhere off the page: empty, "#top", "javascript:", "data:".
bool isInPageAddress(QStringView address);

// An address without its "#fragment" and "?query", and the part cut off.
struct AddressParts {
    QString path;
    QString rest;
};
AddressParts splitAddress(const QString &address);

// The file a local address names from a page in pageFolder: "%20" and every other "%XX" read
// as the bytes they stand for, a "file:" address as its path. Cleaned, absolute.
QString fileOfAddress(const QString &address, const QString &pageFolder);

} // namespace qv
