/*
 * Works out which files of a site go to the server and keeps the record of what went there last.
 * planPublish reads each page inside the site's folder, follows its local links, and gathers each
 * file once, pages in one list and other files in another. It then hashes each file and compares
 * its size and hash with the record, but only when the record names the same destination; each
 * file goes to toSend or unchanged, and recorded paths no longer present become removed. The
 * record is a JSON file named from a hash of the site's folder, read by readPublishRecord and
 * written by writePublishRecord. The cancel flag is checked before each page and before each hash,
 * and a cancelled plan comes back only partly filled.
 */
#include "PublishPlan.h"

#include "PageFiles.h"
#include "PageLinks.h"
#include "SafeWrite.h"
#include "TextFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>

namespace qv {

namespace {

QString cleanPath(const QString &path)
{
    // Absolute and cleaned, so one file reached by different spellings ("a/../b.jpg") gives one
    // path; the taken set, the inside test and the record's name all depend on this.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A companion of a page: the page itself stands beside it.
bool isCompanion(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("hil") && suffix != QLatin1String("col") && suffix != QLatin1String("list"))
        return false;
    // The dot is kept: "page.hil" gives "page.", to which "html" or "htm" is added.
    const QString base = path.left(path.size() - suffix.size());
    return QFileInfo::exists(base + QStringLiteral("html")) || QFileInfo::exists(base + QStringLiteral("htm"));
}

// A name that starts with "." anywhere below the site's folder: hidden, and the program's own
// temporary names on the server start so.
bool isHidden(const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    // Any folder on the way counts as well: "photos/.cache/a.jpg" is hidden even though the file's
    // own name is not.
    return std::any_of(parts.begin(), parts.end(), [](const QString &p) { return p.startsWith(QLatin1Char('.')); });
}

} // namespace

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An error partway through gives an empty hash, the same as a file that won't open.
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

qint64 PublishPlan::bytesToSend() const
{
    qint64 total = 0;
    for (const PublishFile &f : toSend)
        total += f.size;
    return total;
}

QString publishRecordPath(const QString &siteFolder, const QString &folder)
{
    // Each site folder gets one record name however its path is spelled; only the first 32 hex
    // digits of the hash are kept in the name.
    const QByteArray key = QCryptographicHash::hash(cleanPath(siteFolder).toUtf8(), QCryptographicHash::Sha256);
    return QDir(folder).filePath(QStringLiteral("published-") + QString::fromLatin1(key.toHex().left(32)) +
                                 QStringLiteral(".json"));
}

PublishRecord readPublishRecord(const QString &path)
{
    PublishRecord record;
    // A missing or unreadable record leaves an empty destination, which never equals a
    // PublishSettings::destination(), so planPublish then sends every file and removes nothing.
    const auto bytes = readFileBytes(path, nullptr, PageFileByteLimit);
    if (!bytes)
        return record;
    // Broken JSON gives an empty object, and absent keys give empty strings and zero sizes.
    const QJsonObject top = QJsonDocument::fromJson(*bytes).object();
    record.destination = top.value(QStringLiteral("destination")).toString();
    const QJsonArray files = top.value(QStringLiteral("files")).toArray();
    for (const QJsonValue &v : files) {
        const QJsonObject f = v.toObject();
        PublishRecord::Sent sent;
        // JSON holds numbers as doubles, and sizes are written as doubles too; they are exact up
        // to 2^53 bytes.
        sent.size = qint64(f.value(QStringLiteral("size")).toDouble());
        sent.hash = f.value(QStringLiteral("sha256")).toString().toLatin1();
        record.files.insert(f.value(QStringLiteral("path")).toString(), sent);
    }
    for (const QJsonValue &v : top.value(QStringLiteral("temporary")).toArray())
        record.temporary.append(v.toString());
    return record;
}

bool writePublishRecord(const QString &path, const PublishRecord &record, QString *error)
{
    QJsonArray files;
    // Sorted paths make the same record write the same bytes each time.
    QStringList paths = record.files.keys();
    paths.sort();
    for (const QString &p : paths) {
        const PublishRecord::Sent &sent = record.files[p];
        files.append(QJsonObject{{QStringLiteral("path"), p},
                                 {QStringLiteral("size"), double(sent.size)},
                                 {QStringLiteral("sha256"), QString::fromLatin1(sent.hash)}});
    }
    const QJsonObject top{{QStringLiteral("destination"), record.destination},
                          {QStringLiteral("files"), files},
                          {QStringLiteral("temporary"), QJsonArray::fromStringList(record.temporary)}};
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFileSafely(path, QJsonDocument(top).toJson(), error);
}

PublishPlan planPublish(const QString &siteFolder, const QList<SitePage> &pages, const PublishRecord &record,
                        const QString &destination, bool everything, const std::atomic_bool *cancel)
{
    PublishPlan plan;
    const QString top = cleanPath(siteFolder);
    const QDir topDir(top);
    // The added "/" keeps a sibling folder such as "/site2" from counting as inside "/site".
    auto inside = [&](const QString &file) { return file.startsWith(top + QLatin1Char('/')); };

    QList<PublishFile> others;
    QList<PublishFile> pageFiles;
    QSet<QString> taken;
    QSet<QString> outside;
    auto take = [&](const QString &path, bool page) {
        // A path is marked before any check, so a hidden, companion or missing file is looked at
        // once and then ignored for good; the first call for a path decides which list it joins.
        if (taken.contains(path))
            return;
        taken.insert(path);
        const QString relative = topDir.relativeFilePath(path);
        if (isHidden(relative) || isCompanion(path))
            return;
        const QFileInfo info(path);
        if (!info.isFile())
            return;
        PublishFile f;
        f.localPath = path;
        f.remotePath = relative;
        f.size = info.size();
        f.page = page;
        (page ? pageFiles : others).append(f);
    };

    for (const SitePage &page : pages) {
        if (cancel && cancel->load()) {
            plan.cancelled = true;
            return plan;
        }
        const QString pagePath = cleanPath(page.path);
        if (!inside(pagePath))
            continue;
        take(pagePath, true);
        // A page that can't be read is still sent; only its links go unfollowed.
        const auto bytes = readFileBytes(pagePath, nullptr, PageFileByteLimit);
        if (!bytes)
            continue;
        const QString html = decodeFileText(*bytes);
        const QString pageFolder = QFileInfo(pagePath).absolutePath();
        for (const PageLink &link : pageLinksOf(html)) {
            const QString address = link.value.trimmed();
            if (isInPageAddress(address) || isWebAddress(address))
                continue;
            QString file = fileOfAddress(address, pageFolder);
            // A name that holds a "%" of its own is found as it is written.
            if (!QFileInfo::exists(file)) {
                const QString asWritten =
                    QDir::cleanPath(QDir(pageFolder).absoluteFilePath(splitAddress(address).path));
                if (QFileInfo::exists(asWritten))
                    file = asWritten;
            }
            // An existing file outside the folder is reported in plan.outside; a missing one is
            // dropped without a word.
            if (!inside(file)) {
                if (QFileInfo(file).isFile())
                    outside.insert(file);
                continue;
            }
            // A linked page is one of the site's pages and goes with them.
            const QString suffix = QFileInfo(file).suffix().toLower();
            const bool linkedPage = suffix == QLatin1String("html") || suffix == QLatin1String("htm");
            // A linked page that is not among pages is sent, but its own links are not followed.
            take(file, linkedPage);
        }
    }

    auto byPath = [](const PublishFile &a, const PublishFile &b) { return a.remotePath < b.remotePath; };
    // Others come first in the loop below, so pictures and other files reach toSend before the
    // pages that use them, each list in remote-path order.
    std::sort(others.begin(), others.end(), byPath);
    std::sort(pageFiles.begin(), pageFiles.end(), byPath);
    // On a different server, nothing recorded applies: every file is sent and nothing is listed as
    // removed.
    const bool sameServer = record.destination == destination;
    QSet<QString> present;
    for (QList<PublishFile> *list : {&others, &pageFiles}) {
        for (PublishFile &f : *list) {
            if (cancel && cancel->load()) {
                plan.cancelled = true;
                return plan;
            }
            f.hash = fileHash(f.localPath);
            present.insert(f.remotePath);
            const auto sent = record.files.constFind(f.remotePath);
            // Unchanged needs the same server, a recorded entry, an equal size and an equal hash;
            // with everything true, even such a file is sent.
            const bool same =
                sameServer && sent != record.files.constEnd() && sent->size == f.size && sent->hash == f.hash;
            (same && !everything ? plan.unchanged : plan.toSend).append(f);
        }
    }
    // For example, a record holding "old.jpg" that no page uses any longer puts "old.jpg" in
    // removed.
    if (sameServer) {
        for (auto it = record.files.constBegin(); it != record.files.constEnd(); ++it)
            if (!present.contains(it.key()))
                plan.removed.append(it.key());
        plan.removed.sort();
    }
    // A QSet has no order, so the list is sorted to make it stable.
    plan.outside = outside.values();
    plan.outside.sort();
    return plan;
}

} // namespace qv
