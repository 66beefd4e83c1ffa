#pragma once

#include "PageDocument.h"
#include "SitePages.h"

#include <QList>
#include <QString>

namespace qv {

// Every link in a page's HTML, guide and list entries that names oldTarget (a file's absolute path),
// rewritten to name newTarget, each by its address from pagePath. Gives how many links changed.
int retargetLinks(PageDocument &page, const QString &pagePath, const QString &oldTarget, const QString &newTarget);

// The links of a page that moves from oldPagePath to newPagePath rewritten so that they still
// name the same files from its new place (its links to itself name it at its new place). A page
// that stays in its folder keeps its links to other files. Gives how many links changed.
int movePageLinks(PageDocument &page, const QString &oldPagePath, const QString &newPagePath);

// What a rename of a site page did.
struct SiteRenameResult {
    bool ok = false;
    QString failure;          // why it failed, naming the file, in the user's words
    QStringList changedPages; // the pages whose links were rewritten (not the open page)
    int linksChanged = 0;     // in those pages
};

// Renames the page at oldPath to newPath with its companions, and rewrites every link to it in the
// site's other pages, each page set written as a save writes it. The page at skipPage (the page open
// in the editor, whose links the editor changes as a step of its own) is left alone, as a file and
// as a page; its new links are the caller's (retargetLinks, and movePageLinks when it is the page
// renamed: its files are then moved as they are). When any step fails, every file is put back as it was.
SiteRenameResult renameSitePage(const QString &siteFolder, const QList<SitePage> &pages, const QString &oldPath,
                                const QString &newPath, const QString &skipPage = {});

} // namespace qv
