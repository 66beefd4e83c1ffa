/*
 * Checks the pages of a site for addresses that will not work once it is on the web, and makes
 * smaller copies of large pictures. checkSite reads each page, resolves each address that names a
 * local file and sorts it: web addresses into a list of their own, and files outside the site's
 * folder, missing files and large pictures into findings per page. Along the way it notes which
 * pages other pages link to and whether each has a viewport META, then gathers, page by page, the
 * whole-page findings followed by that page's address findings. File existence and picture sizes
 * are looked up once per check and shared by all pages.
 */
#include "SiteCheck.h"

#include "FormElement.h"
#include "LinkElement.h"
#include "ListEntry.h"
#include "PageFiles.h"
#include "PageLinks.h"
#include "PictureElement.h"
#include "TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QSet>

namespace qv {

namespace {

// Absolute and cleaned, so paths from pages, addresses and the site folder compare as equal
// strings.
QString cleanPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// An element of the page's list and where it stands in the page's HTML.
struct ListedElement {
    QString entry;
    Extent html;
};

// Where each entry of the page's list file stands in the HTML; an unreadable list gives none, and
// entries of other kinds or not found in the HTML are left out.
QList<ListedElement> listedElements(const QString &pagePath, const QString &html)
{
    QList<ListedElement> elements;
    const auto bytes = readFileBytes(listPath(pagePath), nullptr, PageFileByteLimit);
    if (!bytes)
        return elements;
    const QStringList entries = entriesFromFile(decodeFileText(*bytes));
    for (const QString &entry : entries) {
        Extent at;
        switch (entryKind(entry)) {
        case ElementKind::Picture:
            if (const auto e = locatePicture(entry, html, QString()))
                at = e->html;
            break;
        case ElementKind::Link:
            if (const auto e = locateLink(entry, html, QString()))
                at = e->html;
            break;
        case ElementKind::MailForm: at = formExtent(entry, html); break;
        default: break;
        }
        if (at.found())
            elements.append({entry, at});
    }
    return elements;
}

// The element as the list shows it, or, for an address no entry stands for, what the page holds there.
QString elementName(const PageLink &link, const QList<ListedElement> &listed, const QString &html)
{
    // The first listed element whose extent holds the tag's "<" names it.
    for (const ListedElement &e : listed)
        if (link.tagStart >= e.html.start && link.tagStart < e.html.start + e.html.length)
            return e.entry;
    switch (link.use) {
    case PageLink::Use::Background: return QCoreApplication::translate("qv::SiteCheck", "Background picture");
    case PageLink::Use::Sound: return QCoreApplication::translate("qv::SiteCheck", "Background sound");
    default: break;
    }
    // Other tags are shown as written with whitespace collapsed; one longer than 120 characters
    // keeps its first 119 and gets one character added.
    constexpr int Longest = 120;
    QString tag = html.mid(link.tagStart, link.tagLength).simplified();
    if (tag.size() > Longest)
        tag = tag.left(Longest - 1) + QChar(0x2026);
    return tag;
}

struct PictureSize {
    qint64 bytes = 0;
    // Stays -1 when the reader cannot tell the size; the message then leaves the width out.
    int width = -1;
};

QString megabytes(qint64 bytes)
{
    // Bytes over 1024 × 1024 with one decimal in the C locale: 3,670,016 bytes give "3.5 MB".
    return QLocale::c().toString(double(bytes) / (1024.0 * 1024.0), 'f', 1) +
           QCoreApplication::translate("qv::SiteCheck", " MB");
}

bool isPicture(PageLink::Use use)
{
    return use == PageLink::Use::Picture || use == PageLink::Use::Background;
}

} // namespace

SiteCheckResult checkSite(const QString &siteFolder, const QList<SitePage> &pages, const QString &homePage,
                          const std::atomic_bool *cancel)
{
    SiteCheckResult result;
    const QString top = cleanPath(siteFolder);
    const QString home = homePage.isEmpty() ? QString() : cleanPath(homePage);
    // The slash keeps a neighbour folder out: with top /site, /site2/a.gif is not inside.
    auto inside = [&](const QString &file) { return file.startsWith(top + QLatin1Char('/')); };

    QHash<QString, qsizetype> pageIndex;
    // Pages are found by cleaned path; of two entries with the same path the later one wins.
    for (qsizetype i = 0; i < pages.size(); ++i)
        pageIndex.insert(cleanPath(pages[i].path), i);
    QList<bool> linkedTo(pages.size(), false);
    QList<QList<SiteFinding>> byPage(pages.size());
    QList<bool> lacksPhoneLines(pages.size(), false);
    QHash<QString, PictureSize> pictureSizes;
    QHash<QString, bool> exists;

    // Cached across pages, so a file that many pages use is looked up on disk once.
    auto fileExists = [&](const QString &path) {
        auto it = exists.constFind(path);
        if (it == exists.constEnd())
            it = exists.insert(path, QFileInfo::exists(path));
        return *it;
    };

    for (qsizetype p = 0; p < pages.size(); ++p) {
        // A cancelled result keeps the web addresses found so far but no findings, since those
        // move into result only after the last page.
        if (cancel && cancel->load()) {
            result.cancelled = true;
            return result;
        }
        const SitePage &page = pages[p];
        const QString pagePath = cleanPath(page.path);
        const auto bytes = readFileBytes(pagePath, nullptr, PageFileByteLimit);
        // A page that can't be read gives no findings of its own addresses, but may still be
        // reported as an orphan.
        if (!bytes)
            continue;
        const QString html = decodeFileText(*bytes);
        const QString pageFolder = QFileInfo(pagePath).absolutePath();
        lacksPhoneLines[p] = !hasViewportMeta(html);

        const QList<PageLink> links = pageLinksOf(html);
        QList<ListedElement> listed;
        bool listRead = false;
        // The list file is read only once a finding of this page needs a name, and then only once.
        auto nameOf = [&](const PageLink &link) {
            if (!listRead) {
                listed = listedElements(pagePath, html);
                listRead = true;
            }
            return elementName(link, listed, html);
        };
        auto finding = [&](SiteFinding::Kind kind, const PageLink &link, const QString &file, const QString &message) {
            SiteFinding f;
            f.kind = kind;
            // The page's path as given, not cleaned, and the address as written, untrimmed.
            f.pagePath = page.path;
            f.element = nameOf(link);
            f.address = link.value;
            f.filePath = file;
            f.message = message;
            return f;
        };

        for (const PageLink &link : links) {
            const QString address = link.value.trimmed();
            if (isInPageAddress(address))
                continue;
            if (isWebAddress(address)) {
                result.webAddresses.append(
                    finding(SiteFinding::Kind::WebAddress, link, QString(),
                            QCoreApplication::translate("qv::SiteCheck", "%1 is on the web: it is asked for only when "
                                                                         "you check web links.")
                                .arg(address)));
                continue;
            }
            QString file = fileOfAddress(address, pageFolder);
            // A name that holds a "%" of its own is found as it is written.
            if (!fileExists(file)) {
                // For example a file named a%20b.gif, addressed as a%20b.gif, is not found as "a
                // b.gif" but is as written.
                const QString asWritten =
                    QDir::cleanPath(QDir(pageFolder).absoluteFilePath(splitAddress(address).path));
                if (fileExists(asWritten))
                    file = asWritten;
            }
            const bool there = fileExists(file);
            // The site folder itself counts as inside; an address outside is reported once,
            // whether or not its file exists, and checked no further.
            if (file != top && !inside(file)) {
                byPage[p].append(
                    finding(SiteFinding::Kind::OutsideSite, link, file,
                            there ? QCoreApplication::translate("qv::SiteCheck",
                                                                "%1 names a file outside the site's folder: on the "
                                                                "web the page will not find it.")
                                        .arg(address)
                                  : QCoreApplication::translate("qv::SiteCheck",
                                                                "%1 names a file outside the site's folder, and "
                                                                "that file is not there.")
                                        .arg(address)));
                continue;
            }
            if (!there) {
                byPage[p].append(finding(
                    SiteFinding::Kind::MissingFile, link, file,
                    QCoreApplication::translate("qv::SiteCheck", "%1 leads to nothing: the file %2 is not there.")
                        .arg(address, QDir::toNativeSeparators(file))));
                continue;
            }
            // Only links mark a page as linked to: a link to a folder counts for its index.html,
            // and a link of a page to itself counts for nothing.
            if (link.use == PageLink::Use::Link) {
                QString target = file;
                if (QFileInfo(file).isDir())
                    target = QDir(file).filePath(QStringLiteral("index.html"));
                const auto it = pageIndex.constFind(target);
                if (it != pageIndex.constEnd() && *it != p)
                    linkedTo[*it] = true;
            }
            // Only files are measured, so a picture address naming a folder is passed. Each page
            // that uses a large picture gets a finding of its own, though the size is read once.
            if (isPicture(link.use) && QFileInfo(file).isFile()) {
                auto it = pictureSizes.constFind(file);
                if (it == pictureSizes.constEnd()) {
                    PictureSize size;
                    size.bytes = QFileInfo(file).size();
                    QImageReader reader(file);
                    size.width = reader.size().width();
                    it = pictureSizes.insert(file, size);
                }
                // A picture is large when either its bytes or its width is over its limit.
                if (it->bytes > LargePictureBytes || it->width > LargePictureWidth) {
                    const QString width = it->width > 0
                                              ? QCoreApplication::translate("qv::SiteCheck", ", %1 pixels wide")
                                                    .arg(QLocale::c().toString(it->width))
                                              : QString();
                    byPage[p].append(finding(SiteFinding::Kind::LargePicture, link, file,
                                             QCoreApplication::translate(
                                                 "qv::SiteCheck", "The picture %1 is too large for the web (%2%3): a "
                                                                  "smaller copy loads faster.")
                                                 .arg(address, megabytes(it->bytes), width)));
                }
            }
        }
    }

    // Each page's whole-page findings come first, then its address findings in the order the
    // addresses stand.
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const SitePage &page = pages[p];
        QList<SiteFinding> whole;
        if (lacksPhoneLines[p]) {
            SiteFinding f;
            f.kind = SiteFinding::Kind::NoPhoneLines;
            f.pagePath = page.path;
            f.message = QCoreApplication::translate("qv::SiteCheck",
                                                    "The page's head lacks the lines that fit it to a phone's screen.");
            whole.append(f);
        }
        // A page that no other page links to is an orphan unless it is the home page; with no home
        // page given, every unlinked page is one.
        if (!linkedTo[p] && cleanPath(page.path) != home) {
            SiteFinding f;
            f.kind = SiteFinding::Kind::Orphan;
            f.pagePath = page.path;
            f.message = QCoreApplication::translate("qv::SiteCheck", "No other page of the site links to this page.");
            whole.append(f);
        }
        result.findings += whole;
        result.findings += byPage[p];
    }
    return result;
}

QString makeSmallerCopy(const QString &picturePath, QString *error)
{
    // Failures set *error when error is given and give an empty path; the picture itself is only
    // read.
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    QImageReader reader(picturePath);
    // The picture is turned upright as its file's orientation asks before it is scaled.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return fail(QCoreApplication::translate("qv::SiteCheck", "%1 could not be read as a picture: %2")
                        .arg(QDir::toNativeSeparators(picturePath), reader.errorString()));
    // Only wider pictures are scaled, keeping their proportions; narrower ones are written again
    // at their own size.
    if (image.width() > LargePictureWidth)
        image = image.scaledToWidth(LargePictureWidth, Qt::SmoothTransformation);

    const QFileInfo info(picturePath);
    QString suffix = info.suffix().toLower();
    // Pictures are written in their own kind where Qt can write it (not GIF), else as PNG.
    if (!QImageWriter::supportedImageFormats().contains(suffix.toLatin1()))
        suffix = QStringLiteral("png");
    const QDir folder = info.absoluteDir();
    // The copy never replaces a file: photo.png gives photo-small.png, then photo-small-2.png,
    // photo-small-3.png and so on.
    QString copy = folder.absoluteFilePath(info.completeBaseName() + QStringLiteral("-small.") + suffix);
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = folder.absoluteFilePath(info.completeBaseName() + QStringLiteral("-small-%1.").arg(n) + suffix);

    QImageWriter writer(copy, suffix.toLatin1());
    // JPEG copies are written at quality 85 of 100; other kinds keep the writer's default.
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        writer.setQuality(85);
    if (!writer.write(image)) {
        const QString why = writer.errorString();
        // The copy is removed so that a failed write leaves no partial file behind.
        QFile::remove(copy);
        return fail(QCoreApplication::translate("qv::SiteCheck", "The smaller copy %1 could not be written: %2")
                        .arg(QDir::toNativeSeparators(copy), why));
    }
    return copy;
}

} // namespace qv
