#pragma once

#include "SitePages.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

namespace qv {

// A file of the site as it goes on the server.
struct PublishFile {
    QString localPath;  // absolute
    QString remotePath; // from the site's folder, "/" between folders ("photos/tree.jpg")
    qint64 size = 0;
    QByteArray hash; // SHA-256 of its bytes, in hex
    bool page = false;
};

// What the last publishing of a site sent: for each file sent, its size and hash, and where to.
struct PublishRecord {
    struct Sent {
        qint64 size = 0;
        QByteArray hash;
        bool operator==(const Sent &) const = default;
    };
    QString destination;        // PublishSettings::destination() of the server it went to
    QHash<QString, Sent> files; // by remote path
    // Temporary files a publishing broken off may have left on the server: removed by the next.
    QStringList temporary;
};

// The record of a site, kept in the program's data folder (folder: where records are kept).
QString publishRecordPath(const QString &siteFolder, const QString &folder);
PublishRecord readPublishRecord(const QString &path);
bool writePublishRecord(const QString &path, const PublishRecord &record, QString *error = nullptr);

// What a publishing sends and what it leaves.
struct PublishPlan {
    QList<PublishFile> toSend;    // pictures and other files first, then the pages that use them
    QList<PublishFile> unchanged; // the same size and hash as last sent to this server
    QStringList removed;          // sent last time, no longer part of the site (remote paths)
    QStringList outside;          // files the pages use from outside the site's folder: never sent
    bool cancelled = false;
    qint64 bytesToSend() const;
};

// The site's pages and every local file they use (pictures, backgrounds, sounds, linked files in the
// site's folder); never a page's companions (.hil, .col, .list), a hidden file, or anything outside the
// site's folder. With everything false, files the record shows as sent with the same size and hash are
// left out.
PublishPlan planPublish(const QString &siteFolder, const QList<SitePage> &pages, const PublishRecord &record,
                        const QString &destination, bool everything, const std::atomic_bool *cancel = nullptr);

// The SHA-256 of a file's bytes in hex; empty when it can't be read.
QByteArray fileHash(const QString &path);

} // namespace qv
