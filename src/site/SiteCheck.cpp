// A plain check of the site, enough for the windows; the site library's own takes its place.
#include "SiteCheck.h"

#include "PageFiles.h"
#include "PageHead.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace qv {

namespace {

struct Use {
    QString tag;     // the tag as the page holds it
    QString address; // as written
    bool background = false;
};

QList<Use> usesOf(const QString &html)
{
    static const QRegularExpression attribute(
        QStringLiteral("<([A-Za-z]+)[^>]*?\\b(SRC|HREF|BACKGROUND)\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    QList<Use> uses;
    for (auto it = attribute.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString address = m.captured(4);
        if (address.isEmpty())
            address = m.captured(5);
        if (address.isEmpty())
            address = m.captured(6);
        if (address.isEmpty() || address.startsWith(QLatin1Char('#')))
            continue;
        uses << Use{m.captured(0), address,
                    m.captured(2).compare(QLatin1String("BACKGROUND"), Qt::CaseInsensitive) == 0};
    }
    return uses;
}

bool isWeb(const QString &address)
{
    for (const char *scheme : {"http:", "https:", "mailto:"})
        if (address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    return false;
}

// The list entry that names an address, or the tag itself when no entry does.
QString elementOf(const QStringList &entries, const Use &use)
{
    if (use.background)
        return QStringLiteral("Background picture");
    for (const QString &entry : entries)
        if (entry.contains(QLatin1String(": ") + use.address + QLatin1Char(' ')))
            return entry;
    return use.tag;
}

} // namespace

SiteCheckResult checkSite(const QString &siteFolder, const QList<SitePage> &pages, const QString &homePage,
                          const std::atomic_bool *cancel)
{
    SiteCheckResult result;
    const QString site = QDir(siteFolder).absolutePath() + QLatin1Char('/');
    QSet<QString> linkedTo;
    QList<SiteFinding> pageFindings;
    for (const SitePage &page : pages) {
        if (cancel && cancel->load()) {
            result.cancelled = true;
            return result;
        }
        const PageRead read = readPageFiles(page.path);
        const QString html = read.html.value_or(QString());
        const QDir pageDir = QFileInfo(page.path).absoluteDir();
        for (const Use &use : usesOf(html)) {
            SiteFinding f;
            f.pagePath = page.path;
            f.address = use.address;
            f.element = elementOf(read.entries, use);
            if (isWeb(use.address)) {
                f.kind = SiteFinding::Kind::WebAddress;
                f.message = QStringLiteral("Web address, not checked");
                result.webAddresses << f;
                continue;
            }
            QString local = QUrl::fromPercentEncoding(use.address.section(QLatin1Char('#'), 0, 0).toUtf8());
            local = local.section(QLatin1Char('?'), 0, 0);
            if (local.isEmpty())
                continue;
            f.filePath = QDir::cleanPath(pageDir.absoluteFilePath(local));
            if (f.filePath != QDir::cleanPath(site) && !f.filePath.startsWith(site)) {
                f.kind = SiteFinding::Kind::OutsideSite;
                f.message = QStringLiteral("%1 is outside the site's folder").arg(use.address);
                result.findings << f;
                continue;
            }
            const QFileInfo file(f.filePath);
            if (!file.exists()) {
                f.kind = SiteFinding::Kind::MissingFile;
                f.message = QStringLiteral("%1 is missing").arg(use.address);
                result.findings << f;
                continue;
            }
            linkedTo.insert(file.absoluteFilePath());
            const QImageReader picture(f.filePath);
            if (picture.canRead() && (file.size() > LargePictureBytes || picture.size().width() > LargePictureWidth)) {
                f.kind = SiteFinding::Kind::LargePicture;
                f.message = QStringLiteral("%1 is too large for the web (%2 KB, %3 pixels wide)")
                                .arg(use.address)
                                .arg(file.size() / 1024)
                                .arg(picture.size().width());
                result.findings << f;
            }
        }
        if (!html.contains(QLatin1String("NAME=\"viewport\""), Qt::CaseInsensitive)) {
            SiteFinding f;
            f.kind = SiteFinding::Kind::NoPhoneLines;
            f.pagePath = page.path;
            f.message = QStringLiteral("The page lacks the lines that fit it to a phone");
            pageFindings << f;
        }
    }
    for (const SitePage &page : pages) {
        if (page.path == homePage || linkedTo.contains(page.path))
            continue;
        SiteFinding f;
        f.kind = SiteFinding::Kind::Orphan;
        f.pagePath = page.path;
        f.message = QStringLiteral("No other page links to this page");
        pageFindings << f;
    }
    result.findings << pageFindings;
    // By page, in page order.
    QHash<QString, int> order;
    for (int i = 0; i < pages.size(); ++i)
        order.insert(pages[i].path, i);
    std::stable_sort(result.findings.begin(), result.findings.end(),
                     [&](const SiteFinding &a, const SiteFinding &b) { return order[a.pagePath] < order[b.pagePath]; });
    return result;
}

QString makeSmallerCopy(const QString &picturePath, QString *error)
{
    QImageReader reader(picturePath);
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return {};
    }
    if (image.width() > LargePictureWidth)
        image = image.scaledToWidth(LargePictureWidth, Qt::SmoothTransformation);
    const QFileInfo info(picturePath);
    const QString copy =
        info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral("-small.") + info.suffix());
    if (!image.save(copy, nullptr, 80)) {
        if (error)
            *error = QStringLiteral("%1 could not be written").arg(copy);
        return {};
    }
    return copy;
}

} // namespace qv
