#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

namespace qv {

// A site is the folder of the page being edited: every page (*.html, *.htm) in it and in the
// folders below it. Pages are named among themselves by relative addresses ("photos/trip.html",
// "../index.html"), "/" between folders and each blank written "%20", as the link dialog writes them.

struct SitePage {
    QString path;    // the page file's absolute path
    QString address; // its address from the site's folder ("photos/trip.html")
    QString title;   // the text of its title tag, blanks run together; empty when it has none
};

// The site's pages, in address order (folders after the pages beside them, case ignored).
// Hidden files and folders and links that lead out of the folder are passed over. A set cancel flag
// stops the reading early with what was read so far.
QList<SitePage> readSitePages(const QString &siteFolder, const std::atomic_bool *cancel = nullptr);
// The same, and the folders that were read (the site's own first), for a watch of the site.
QList<SitePage> readSitePages(const QString &siteFolder, const std::atomic_bool *cancel, QStringList *folders);

// The title of a page's text: what stands between its first title tags, blanks run together.
QString pageTitleOf(QStringView html);

// The address by which the page at fromPage names the file at toFile: relative, "/" between
// folders, blanks as "%20" ("../photos/my%20trip.html").
QString siteAddress(const QString &fromPage, const QString &toFile);

// The page a site opens with: index.html (or index.htm) at the top of its folder, when there is one.
QString homePageOf(const QString &siteFolder);

} // namespace qv
