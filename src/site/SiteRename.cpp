// A plain rename of a site page, enough for the windows; the site library's own takes its place.
#include "SiteRename.h"

#include "PageFiles.h"
#include "StringPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qv {

namespace {

// Replaces every `from` in a store by `to`, range by range, from the end; gives how many.
int replaceAll(TextStore &store, const QString &from, const QString &to)
{
    const QString text = store.text();
    QList<qsizetype> at;
    for (qsizetype i = text.indexOf(from, 0, Qt::CaseInsensitive); i >= 0;
         i = text.indexOf(from, i + from.size(), Qt::CaseInsensitive))
        at << i;
    for (auto i = at.crbegin(); i != at.crend(); ++i) {
        store.setSelection(int(*i), int(from.size()));
        store.replaceSelection(to);
    }
    return int(at.size());
}

const QStringList Endings{QStringLiteral(".hil"), QStringLiteral(".col"), QStringLiteral(".list")};

QStringList filesOf(const QString &pagePath)
{
    QStringList files{pagePath};
    for (const QString &ending : Endings)
        if (QFileInfo::exists(companionPath(pagePath, ending)))
            files << companionPath(pagePath, ending);
    return files;
}

} // namespace

int retargetLinks(PageDocument &page, const QString &pagePath, const QString &oldTarget, const QString &newTarget)
{
    const QString from = siteAddress(pagePath, oldTarget), to = siteAddress(pagePath, newTarget);
    int links = 0;
    for (const QString &quote : {QString(), QStringLiteral("\"")})
        for (const QString &end : {QStringLiteral(">"), QStringLiteral(" ")})
            links += replaceAll(page.html(), QStringLiteral("HREF=") + quote + from + quote + end,
                                QStringLiteral("HREF=") + quote + to + quote + end);
    replaceAll(page.guide(), QStringLiteral("Link to ") + from + QLatin1Char(','),
               QStringLiteral("Link to ") + to + QLatin1Char(','));
    ListStore &list = page.list();
    const QString entryFrom = QStringLiteral("Link: ") + from + QStringLiteral(" Keyword: ");
    for (int i = 0; i < list.count(); ++i) {
        const QString entry = list.entry(i);
        if (entry.startsWith(entryFrom, Qt::CaseInsensitive)) {
            const int current = list.currentIndex();
            list.removeEntry(i);
            list.insertEntry(i, QStringLiteral("Link: ") + to + QStringLiteral(" Keyword: ") +
                                    entry.mid(entryFrom.size()));
            list.setCurrentIndex(current);
        }
    }
    return links;
}

SiteRenameResult renameSitePage(const QString &siteFolder, const QList<SitePage> &pages, const QString &oldPath,
                                const QString &newPath, const QString &skipPage)
{
    Q_UNUSED(siteFolder);
    SiteRenameResult result;
    if (QFileInfo::exists(newPath)) {
        result.failure = QStringLiteral("%1 is there already.").arg(QDir::toNativeSeparators(newPath));
        return result;
    }
    // What every page to be changed holds now, so that a failure puts it back.
    struct Kept {
        QString path;
        QList<std::pair<QString, QByteArray>> files;
    };
    QList<Kept> kept;
    QList<std::pair<QString, QString>> renamed;
    const auto undo = [&] {
        for (auto r = renamed.crbegin(); r != renamed.crend(); ++r)
            QFile::rename(r->second, r->first);
        for (const Kept &k : kept)
            for (const auto &[path, bytes] : k.files) {
                QFile file(path);
                if (file.open(QIODevice::WriteOnly))
                    file.write(bytes);
            }
    };
    for (const QString &from : filesOf(oldPath)) {
        const QString target = from == oldPath ? newPath : companionPath(newPath, from.mid(from.lastIndexOf('.')));
        if (!QFile::rename(from, target)) {
            undo();
            result.failure = QStringLiteral("%1 could not be renamed.").arg(QDir::toNativeSeparators(from));
            return result;
        }
        renamed << std::pair{from, target};
    }
    for (const SitePage &sitePage : pages) {
        const QString path = sitePage.path == oldPath ? newPath : sitePage.path;
        if (path == skipPage || (sitePage.path == oldPath && skipPage == oldPath))
            continue;
        const PageRead read = readPageFiles(path);
        if (!read.pageRead())
            continue;
        StringPage page;
        read.applyTo(page.doc);
        const int links = retargetLinks(page.doc, path, oldPath, newPath);
        if (links == 0)
            continue;
        if (!QFileInfo(path).isWritable()) {
            undo();
            result.failure = QStringLiteral("%1 may not be changed.").arg(QDir::toNativeSeparators(path));
            return result;
        }
        Kept k{path, {}};
        for (const QString &file : filesOf(path)) {
            QFile f(file);
            if (f.open(QIODevice::ReadOnly))
                k.files << std::pair{file, f.readAll()};
        }
        kept << k;
        const PageWrite write = writePageFiles(page.doc, path);
        if (!write.ok()) {
            undo();
            result.failure = QStringLiteral("%1 could not be written.\n%2")
                                 .arg(QDir::toNativeSeparators(write.failedPath), write.failureReason);
            return result;
        }
        result.changedPages << path;
        result.linksChanged += links;
    }
    result.ok = true;
    return result;
}

} // namespace qv
