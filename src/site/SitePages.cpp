// A plain reading of the site's pages, enough for the windows; the site library's own takes its place.
#include "SitePages.h"

#include "TextFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace qv {

namespace {

// Only the start of a page is read for its title: the head comes first.
constexpr qint64 HeadBytes = 16 * 1024;

// Both paths are resolved to canonical form, so a page reached through a link that leads out of
// the folder fails the prefix test. The trailing '/' keeps "/site2/a.html" from matching the
// folder "/site". A path that does not exist has an empty canonical path and gives false.
bool isInside(const QString &folder, const QString &path)
{
    const QString prefix = QDir(folder).canonicalPath() + QLatin1Char('/');
    return QFileInfo(path).canonicalFilePath().startsWith(prefix);
}

} // namespace

// An empty name, or one that is not a folder, gives an empty list.
QList<SitePage> readSitePages(const QString &siteFolder, const std::atomic_bool *cancel)
{
    QList<SitePage> pages;
    if (siteFolder.isEmpty() || !QFileInfo(siteFolder).isDir())
        return pages;
    const QDir site(siteFolder);
    QDirIterator it(siteFolder, {QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (cancel && cancel->load())
            break;
        const QString path = it.next();
        const QString address = site.relativeFilePath(path);
        // A leading '.' marks a hidden file at the top of the site; "/." marks a hidden file or
        // folder further down.
        if (address.startsWith(QLatin1Char('.')) || address.contains(QLatin1String("/.")) ||
            !isInside(siteFolder, path))
            continue;
        QFile file(path);
        QString title;
        // A page that can't be opened is still listed, with an empty title.
        if (file.open(QIODevice::ReadOnly))
            title = pageTitleOf(decodeFileText(file.read(HeadBytes)));
        SitePage page;
        page.path = QFileInfo(path).absoluteFilePath();
        // Blanks become "%20" so that the addresses match those the pages write: "my trip.html"
        // becomes "my%20trip.html".
        page.address = QString(address).replace(QLatin1Char(' '), QLatin1String("%20"));
        page.title = title;
        pages << page;
    }
    // Folders after the pages beside them, case ignored.
    std::sort(pages.begin(), pages.end(), [](const SitePage &a, const SitePage &b) {
        const QStringList x = a.address.split(QLatin1Char('/')), y = b.address.split(QLatin1Char('/'));
        for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
            // For "zoo.html" against "photos/trip.html", at part 0 the second is a folder and the
            // first is not, so zoo.html sorts first.
            const bool xFolder = i < x.size() - 1, yFolder = i < y.size() - 1;
            if (xFolder != yFolder)
                return yFolder;
            if (const int c = x[i].compare(y[i], Qt::CaseInsensitive); c != 0)
                return c < 0;
        }
        // Reached only when every shared part is equal apart from case; the shorter address comes
        // first.
        return x.size() < y.size();
    });
    return pages;
}

QString pageTitleOf(QStringView html)
{
    // The non-greedy match takes the first title pair, and DotMatchesEverything lets a title run
    // over several lines.
    static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const auto match = title.match(html.toString());
    return match.hasMatch() ? match.captured(1).simplified() : QString();
}

QString siteAddress(const QString &fromPage, const QString &toFile)
{
    // From /s/photos/a.html to /s/my file.html this gives "../my%20file.html".
    QString address = QDir(QFileInfo(fromPage).absolutePath()).relativeFilePath(toFile);
    return address.replace(QLatin1Char(' '), QLatin1String("%20"));
}

QString homePageOf(const QString &siteFolder)
{
    // index.html is tried before index.htm.
    for (const char *name : {"index.html", "index.htm"}) {
        const QString path = QDir(siteFolder).filePath(QLatin1String(name));
        if (QFileInfo(path).isFile())
            return QFileInfo(path).absoluteFilePath();
    }
    return {};
}

} // namespace qv
