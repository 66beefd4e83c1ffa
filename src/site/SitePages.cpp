#include "SitePages.h"

#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace qv {

namespace {

// The title stands in the head; a page whose first part holds no closing title tag is read no
// further than this.
constexpr qint64 TitleReadLimit = 64 * 1024;
constexpr qint64 TitleReadChunk = 8 * 1024;

bool isPageName(const QString &name)
{
    return name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

bool lessIgnoringCase(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// The first part of a page file, as far as its closing title tag (or the limit).
QString titlePartOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    while (bytes.size() < TitleReadLimit) {
        const QByteArray chunk = file.read(qMin(TitleReadChunk, TitleReadLimit - bytes.size()));
        if (chunk.isEmpty())
            break;
        // A closing tag cut by the chunk's edge is found once the next chunk is there.
        const qsizetype from = qMax<qsizetype>(0, bytes.size() - 8);
        bytes += chunk;
        if (bytes.mid(from).toLower().contains("</title"))
            break;
    }
    return decodeFileText(bytes);
}

struct SiteReader {
    QString top;
    const std::atomic_bool *cancel = nullptr;
    QStringList *folders = nullptr;
    QSet<QString> seenFolders; // canonical paths, so a link that loops back is read once
    QList<SitePage> pages;

    bool cancelled() const { return cancel && cancel->load(); }

    bool inside(const QString &canonical) const
    {
        return canonical == top || canonical.startsWith(top + QLatin1Char('/'));
    }

    void readFolder(const QString &folder, const QString &prefix)
    {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || seenFolders.contains(canonical))
            return;
        seenFolders.insert(canonical);
        if (folders)
            folders->append(folder);
        const QDir dir(folder);
        const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QList<QFileInfo> files;
        QList<QFileInfo> subfolders;
        for (const QFileInfo &info : entries) {
            if (info.fileName().startsWith(QLatin1Char('.')) || info.isHidden())
                continue;
            if (info.isSymLink() && !inside(info.canonicalFilePath()))
                continue;
            if (info.isDir())
                subfolders.append(info);
            else if (info.isFile() && isPageName(info.fileName()))
                files.append(info);
        }
        auto byName = [](const QFileInfo &a, const QFileInfo &b) {
            return lessIgnoringCase(a.fileName(), b.fileName());
        };
        std::sort(files.begin(), files.end(), byName);
        std::sort(subfolders.begin(), subfolders.end(), byName);
        for (const QFileInfo &info : files) {
            if (cancelled())
                return;
            SitePage page;
            page.path = info.absoluteFilePath();
            page.address = prefix + QString(info.fileName()).replace(QLatin1Char(' '), QLatin1String("%20"));
            page.title = pageTitleOf(titlePartOf(page.path));
            pages.append(page);
        }
        for (const QFileInfo &info : subfolders) {
            if (cancelled())
                return;
            readFolder(info.absoluteFilePath(),
                       prefix + QString(info.fileName()).replace(QLatin1Char(' '), QLatin1String("%20")) +
                           QLatin1Char('/'));
        }
    }
};

} // namespace

QList<SitePage> readSitePages(const QString &siteFolder, const std::atomic_bool *cancel, QStringList *folders)
{
    if (siteFolder.isEmpty() || !QFileInfo(siteFolder).isDir())
        return {};
    SiteReader reader;
    reader.top = QFileInfo(siteFolder).canonicalFilePath();
    reader.cancel = cancel;
    reader.folders = folders;
    reader.readFolder(QDir::cleanPath(QFileInfo(siteFolder).absoluteFilePath()), QString());
    return reader.pages;
}

QList<SitePage> readSitePages(const QString &siteFolder, const std::atomic_bool *cancel)
{
    return readSitePages(siteFolder, cancel, nullptr);
}

QString pageTitleOf(QStringView html)
{
    qsizetype from = 0;
    qsizetype open = -1;
    while ((open = html.indexOf(u"<title", from, Qt::CaseInsensitive)) >= 0) {
        const qsizetype after = open + 6;
        if (after < html.size() && (html[after] == u'>' || html[after].isSpace()))
            break;
        from = after;
    }
    if (open < 0)
        return {};
    const qsizetype start = html.indexOf(u'>', open);
    if (start < 0)
        return {};
    qsizetype end = html.indexOf(u"</title", start + 1, Qt::CaseInsensitive);
    if (end < 0)
        end = html.size();
    return html.mid(start + 1, end - start - 1).toString().simplified();
}

QString siteAddress(const QString &fromPage, const QString &toFile)
{
    const QString fromFolder = QFileInfo(fromPage).absolutePath();
    QString address = QDir(fromFolder).relativeFilePath(QDir::cleanPath(QFileInfo(toFile).absoluteFilePath()));
    address.replace(QLatin1Char(' '), QLatin1String("%20"));
    return address;
}

QString homePageOf(const QString &siteFolder)
{
    if (siteFolder.isEmpty())
        return {};
    const QDir dir(siteFolder);
    for (const char *name : {"index.html", "index.htm", "Index.html", "INDEX.HTML", "Index.htm", "INDEX.HTM"}) {
        const QString path = dir.absoluteFilePath(QLatin1String(name));
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return {};
}

} // namespace qv
