#include "SiteRename.h"

#include "LinkElement.h"
#include "ListEntry.h"
#include "PageFiles.h"
#include "PageLinks.h"
#include "PictureElement.h"
#include "SafeWrite.h"
#include "StringPage.h"
#include "TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <functional>
#include <optional>

namespace qv {

namespace {

constexpr int PictureEntryPrefix = 9; // "Picture: "
constexpr int LinkEntryPrefix = 6;    // "Link: "

QString cleanPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Gives the new address for a file that a page names (by an absolute path or not), or nothing
// where the address stays.
using NewAddress = std::function<std::optional<QString>(const QString &file, bool absolute)>;

// The address that replaces `address` (its "#fragment" or "?query" kept), or nothing.
std::optional<QString> rewritten(const QString &address, const QString &folder, const NewAddress &newAddress)
{
    if (isInPageAddress(address) || isWebAddress(address))
        return std::nullopt;
    const QString path = splitAddress(address).path;
    const bool absolute = path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ||
                          path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')) ||
                          (path.size() > 2 && path[1] == u':');
    const auto to = newAddress(fileOfAddress(address, folder), absolute);
    if (!to)
        return std::nullopt;
    const QString replacement = *to + splitAddress(address).rest;
    if (replacement == address.trimmed())
        return std::nullopt;
    return replacement;
}

struct TextEdit {
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;
};

// Applies edits that do not overlap, last first, so each keeps its place.
void applyEdits(TextStore &store, QList<TextEdit> edits)
{
    std::sort(edits.begin(), edits.end(), [](const TextEdit &a, const TextEdit &b) { return a.start > b.start; });
    for (const TextEdit &e : edits)
        store.replaceRange(int(e.start), int(e.length), e.text);
}

// Every address of the page's HTML, guide lines and list entries that newAddress changes, read
// from the page's folder `folder`.
int rewriteLinks(PageDocument &page, const QString &folder, const NewAddress &newAddress)
{
    const QString html = page.htmlText();
    const QString guide = page.guideText();
    int changed = 0;

    QList<TextEdit> htmlEdits;
    for (const PageLink &link : pageLinksOf(html)) {
        if (const auto to = rewritten(link.value, folder, newAddress)) {
            htmlEdits.append({link.valueStart, link.valueLength, *to});
            ++changed;
        }
    }

    // The list entries and guide lines of pictures and links, found in the page as it was.
    QList<TextEdit> guideEdits;
    QList<std::pair<int, QString>> entryEdits;
    const QStringList entries = page.list().entries();
    for (int i = 0; i < entries.size(); ++i) {
        const QString &entry = entries[i];
        const ElementKind kind = entryKind(entry);
        if (kind != ElementKind::Picture && kind != ElementKind::Link)
            continue;
        const int prefix = kind == ElementKind::Picture ? PictureEntryPrefix : LinkEntryPrefix;
        const auto split = splitKeywordEntry(entry, prefix);
        if (!split || !entry.mid(prefix).startsWith(split->value))
            continue;
        const auto to = rewritten(split->value, folder, newAddress);
        if (!to)
            continue;
        entryEdits.append({i, entry.left(prefix) + *to + entry.mid(prefix + split->value.size())});

        Extent guideAt;
        bool found = false;
        QString lineStart;
        if (kind == ElementKind::Picture) {
            lineStart = QStringLiteral("Picture - ");
            if (const auto e = locatePicture(entry, html, guide)) {
                guideAt = e->guide;
                found = true;
            }
        } else {
            lineStart = QStringLiteral("Link to ");
            if (const auto e = locateLink(entry, html, guide)) {
                guideAt = e->guide;
                found = true;
            }
            if (!guideAt.found())
                guideAt =
                    findWholeLine(guide, lineStart + split->value + QStringLiteral(", Keyword ") + split->keyword);
        }
        if (!found)
            ++changed; // the entry's element is not in the HTML: its entry is a link of its own
        if (guideAt.found() && QStringView(guide).mid(guideAt.start).startsWith(lineStart + split->value))
            guideEdits.append({guideAt.start + lineStart.size(), split->value.size(), *to});
    }

    applyEdits(page.html(), htmlEdits);
    applyEdits(page.guide(), guideEdits);
    ListStore &list = page.list();
    const int current = list.currentIndex();
    for (const auto &[index, entry] : entryEdits) {
        list.removeEntry(index);
        list.insertEntry(index, entry);
    }
    if (!entryEdits.isEmpty())
        list.setCurrentIndex(current);
    return changed;
}

// What stood at each path the rename touches, so that a failure can put it back.
class FileJournal {
public:
    void keep(const QString &path)
    {
        if (m_index.contains(path))
            return;
        Kept k;
        k.path = path;
        const QFileInfo info(path);
        if (info.exists()) {
            k.bytes = readFileBytes(path);
            k.permissions = info.permissions();
        }
        m_index.insert(path, m_kept.size());
        m_kept.append(k);
    }
    bool kept(const QString &path) const { return m_index.contains(path); }
    // Whether the bytes of a file that stood there could be read (and so can be put back).
    bool readable(const QString &path) const
    {
        const Kept &k = m_kept[m_index.value(path)];
        return !QFileInfo::exists(path) || k.bytes.has_value();
    }

    // Puts every file back; gives the files that could not be put back.
    QStringList restore() const
    {
        QStringList failed;
        for (auto it = m_kept.crbegin(); it != m_kept.crend(); ++it) {
            if (!it->bytes) {
                if (QFileInfo::exists(it->path) && !QFile::remove(it->path))
                    failed << it->path;
                continue;
            }
            const auto now = readFileBytes(it->path);
            if (now && *now == *it->bytes)
                continue;
            if (!writeFileSafely(it->path, *it->bytes, nullptr, it->permissions))
                failed << it->path;
        }
        return failed;
    }

private:
    struct Kept {
        QString path;
        std::optional<QByteArray> bytes; // nothing: no file stood there
        QFileDevice::Permissions permissions;
    };
    QList<Kept> m_kept;
    QHash<QString, qsizetype> m_index;
};

QStringList pageSetPaths(const QString &pagePath)
{
    return {pagePath, guidePath(pagePath), colourPath(pagePath), listPath(pagePath)};
}

bool isPageFileName(const QString &name)
{
    return name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

// Why a file name can't be a page of the site; empty when it can. The characters refused would
// break the page's address or its name on other systems.
QString nameRefusal(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return QCoreApplication::translate("qv::SiteRename", "\"%1\" is no name for a page.").arg(name);
    for (QChar c : name)
        if (c.unicode() < 32 || QStringView(u"\\/:*?\"<>|#%").contains(c))
            return QCoreApplication::translate("qv::SiteRename", "A page's name can't hold \"%1\".").arg(c);
    if (!isPageFileName(name))
        return QCoreApplication::translate("qv::SiteRename", "A page's name ends with .html or .htm.");
    return {};
}

// A page read to be written back; whole when its companions belong to it, so that all four files
// are written as a save writes them, else its page file alone.
struct ReadPage {
    QString path;
    std::unique_ptr<StringPage> page;
    bool wholeSet = false;
};

std::optional<ReadPage> readPage(const QString &path, QString &failure)
{
    const PageRead read = readPageFiles(path);
    if (read.status != PageRead::Status::Opened) {
        failure = QCoreApplication::translate("qv::SiteRename", "The page %1 could not be read%2")
                      .arg(QDir::toNativeSeparators(read.failedPath.isEmpty() ? path : read.failedPath),
                           read.failureReason.isEmpty() ? QStringLiteral(".")
                                                        : QStringLiteral(": ") + read.failureReason + QLatin1Char('.'));
        return std::nullopt;
    }
    ReadPage r;
    r.path = path;
    r.page = std::make_unique<StringPage>();
    read.applyTo(r.page->doc);
    r.wholeSet = read.missingCompanions.isEmpty() && !read.foreignCompanions;
    return r;
}

// Writes a page read with readPage to path; gives why it failed, or nothing.
std::optional<QString> writePage(const ReadPage &page, const QString &path)
{
    if (page.wholeSet) {
        const PageWrite written = writePageFiles(page.page->doc, path);
        if (written.ok())
            return std::nullopt;
        return QCoreApplication::translate("qv::SiteRename", "%1 could not be written: %2")
            .arg(QDir::toNativeSeparators(written.failedPath), written.failureReason);
    }
    QString error;
    if (writeFileSafely(path, encodeFileText(pageFileText(page.page->doc.htmlText()), true), &error))
        return std::nullopt;
    return QCoreApplication::translate("qv::SiteRename", "%1 could not be written: %2")
        .arg(QDir::toNativeSeparators(path), error);
}

} // namespace

int retargetLinks(PageDocument &page, const QString &pagePath, const QString &oldTarget, const QString &newTarget)
{
    const QString from = cleanPath(oldTarget);
    const QString to = cleanPath(newTarget);
    return rewriteLinks(page, QFileInfo(pagePath).absolutePath(),
                        [&](const QString &file, bool) -> std::optional<QString> {
                            if (file != from)
                                return std::nullopt;
                            return siteAddress(pagePath, to);
                        });
}

int movePageLinks(PageDocument &page, const QString &oldPagePath, const QString &newPagePath)
{
    const QString oldPath = cleanPath(oldPagePath);
    const QString newPath = cleanPath(newPagePath);
    const QString newFolder = QFileInfo(newPath).absolutePath();
    return rewriteLinks(page, QFileInfo(oldPath).absolutePath(),
                        [&](const QString &file, bool absolute) -> std::optional<QString> {
                            const QString target = file == oldPath ? newPath : file;
                            // Other files keep their addresses where the page stays beside them, or where it names
                            // them by a path that holds from anywhere.
                            if (file != oldPath && (absolute || QFileInfo(oldPath).absolutePath() == newFolder))
                                return std::nullopt;
                            return siteAddress(newPath, target);
                        });
}

SiteRenameResult renameSitePage(const QString &siteFolder, const QList<SitePage> &pages, const QString &oldPath,
                                const QString &newPath, const QString &skipPage)
{
    SiteRenameResult result;
    auto refuse = [&](const QString &why) {
        result.failure = why;
        return result;
    };
    const QString top = cleanPath(siteFolder);
    const QString from = cleanPath(oldPath);
    const QString to = cleanPath(newPath);
    const QString skip = skipPage.isEmpty() ? QString() : cleanPath(skipPage);
    auto inside = [&](const QString &path) { return path.startsWith(top + QLatin1Char('/')); };

    // What can be told before a file changes is refused up front.
    if (!QFileInfo(from).isFile())
        return refuse(QCoreApplication::translate("qv::SiteRename", "The page %1 is not there.")
                          .arg(QDir::toNativeSeparators(from)));
    if (const QString why = nameRefusal(QFileInfo(to).fileName()); !why.isEmpty())
        return refuse(why);
    if (from == to)
        return refuse(QCoreApplication::translate("qv::SiteRename", "The page already has that name."));
    if (!inside(from) || !inside(to))
        return refuse(QCoreApplication::translate("qv::SiteRename", "A page is renamed inside its site's folder."));
    const QFileInfo toFolder(QFileInfo(to).absolutePath());
    if (!toFolder.isDir())
        return refuse(QCoreApplication::translate("qv::SiteRename", "The folder %1 is not there.")
                          .arg(QDir::toNativeSeparators(toFolder.filePath())));
    if (!toFolder.isWritable())
        return refuse(QCoreApplication::translate("qv::SiteRename", "The folder %1 can't be written to.")
                          .arg(QDir::toNativeSeparators(toFolder.filePath())));
    const QStringList oldFiles = pageSetPaths(from);
    const QStringList newFiles = pageSetPaths(to);
    for (const QString &path : newFiles)
        if (!isMissing(path) && !oldFiles.contains(path))
            return refuse(QCoreApplication::translate("qv::SiteRename", "%1 is there already.")
                              .arg(QDir::toNativeSeparators(path)));

    // The pages that link to the renamed one, read and changed in memory first.
    std::vector<ReadPage> changed;
    for (const SitePage &sitePage : pages) {
        const QString path = cleanPath(sitePage.path);
        if (path == from || path == skip)
            continue;
        const auto bytes = readFileBytes(path, nullptr, PageFileByteLimit);
        if (!bytes)
            return refuse(QCoreApplication::translate("qv::SiteRename", "The page %1 could not be read.")
                              .arg(QDir::toNativeSeparators(path)));
        // Only a page whose HTML names the renamed page is read whole.
        const QString folder = QFileInfo(path).absolutePath();
        bool names = false;
        for (const PageLink &link : pageLinksOf(decodeFileText(*bytes))) {
            if (!isInPageAddress(link.value) && !isWebAddress(link.value) &&
                fileOfAddress(link.value, folder) == from) {
                names = true;
                break;
            }
        }
        if (!names)
            continue;
        QString failure;
        auto page = readPage(path, failure);
        if (!page)
            return refuse(failure);
        const int links = retargetLinks(page->page->doc, path, from, to);
        if (links == 0)
            continue;
        result.linksChanged += links;
        changed.push_back(std::move(*page));
    }

    // The renamed page's own links, unless it is the page open in the editor.
    std::optional<ReadPage> renamed;
    if (from != skip) {
        QString failure;
        renamed = readPage(from, failure);
        if (!renamed)
            return refuse(failure);
        if (movePageLinks(renamed->page->doc, from, to) == 0)
            renamed.reset(); // its files move as they are
    }

    FileJournal journal;
    for (const ReadPage &page : changed)
        for (const QString &path : pageSetPaths(page.path))
            journal.keep(path);
    for (const QString &path : oldFiles + newFiles)
        journal.keep(path);
    for (const QString &path : oldFiles) {
        if (!journal.readable(path))
            return refuse(QCoreApplication::translate("qv::SiteRename", "%1 could not be read.")
                              .arg(QDir::toNativeSeparators(path)));
    }
    for (const ReadPage &page : changed)
        for (const QString &path : pageSetPaths(page.path))
            if (!journal.readable(path))
                return refuse(QCoreApplication::translate("qv::SiteRename", "%1 could not be read.")
                                  .arg(QDir::toNativeSeparators(path)));

    auto fail = [&](const QString &why) {
        const QStringList notBack = journal.restore();
        result.failure = why;
        if (!notBack.isEmpty()) {
            QStringList names;
            for (const QString &path : notBack)
                names << QDir::toNativeSeparators(path);
            result.failure +=
                QCoreApplication::translate("qv::SiteRename", "\nThese files could not be put back as they were: ") +
                names.join(QStringLiteral(", "));
        }
        result.changedPages.clear();
        result.linksChanged = 0;
        return result;
    };

    for (const ReadPage &page : changed) {
        if (const auto why = writePage(page, page.path))
            return fail(*why);
        result.changedPages << page.path;
    }
    for (int i = 0; i < oldFiles.size(); ++i) {
        if (!QFileInfo::exists(oldFiles[i]) || oldFiles[i] == newFiles[i])
            continue;
        QFile file(oldFiles[i]);
        if (!file.rename(newFiles[i]))
            return fail(QCoreApplication::translate("qv::SiteRename", "%1 could not be renamed: %2")
                            .arg(QDir::toNativeSeparators(oldFiles[i]), file.errorString()));
    }
    if (renamed) {
        if (const auto why = writePage(*renamed, to))
            return fail(*why);
    }
    result.ok = true;
    return result;
}

} // namespace qv
