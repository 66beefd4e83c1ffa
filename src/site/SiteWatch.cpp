#include "SiteWatch.h"

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QSet>
#include <QTimer>
#include <QtConcurrent>
#include <atomic>

namespace qv {

namespace {

// Changes come in bursts (a copy of many files, a save through a temporary file): the folder is
// read again once they have settled.
constexpr int SettleMs = 250;

struct Reading {
    QList<SitePage> pages;
    QStringList folders;
};

} // namespace

struct SiteWatch::Reader {
    QString folder;
    QList<SitePage> pages;
    QFileSystemWatcher watcher;
    QTimer settle;
    QFutureWatcher<Reading> reading;
    // The reading under way stops early when this is set; each reading has its own.
    std::shared_ptr<std::atomic_bool> cancel;
    bool again = false; // something changed while the folder was being read
};

SiteWatch::SiteWatch(QObject *parent) : QObject(parent), m_reader(std::make_unique<Reader>())
{
    Reader &r = *m_reader;
    r.settle.setSingleShot(true);
    r.settle.setInterval(SettleMs);
    connect(&r.settle, &QTimer::timeout, this, &SiteWatch::reread);
    connect(&r.watcher, &QFileSystemWatcher::directoryChanged, &r.settle, qOverload<>(&QTimer::start));
    connect(&r.reading, &QFutureWatcher<Reading>::finished, this, [this] {
        Reader &r = *m_reader;
        if (r.reading.isCanceled() || !r.reading.future().isValid() || r.reading.future().resultCount() == 0)
            return;
        const Reading read = r.reading.result();
        if (r.cancel && r.cancel->load())
            return; // a reading of a folder no longer watched
        if (r.again) {
            r.again = false;
            reread();
            return;
        }
        r.pages = read.pages;
        // The folders watched follow the folders the site has now.
        const QStringList watched = r.watcher.directories();
        const QSet<QString> now(read.folders.cbegin(), read.folders.cend());
        QStringList gone;
        for (const QString &d : watched)
            if (!now.contains(d))
                gone << d;
        if (!gone.isEmpty())
            r.watcher.removePaths(gone);
        QStringList added;
        const QSet<QString> before(watched.cbegin(), watched.cend());
        for (const QString &d : read.folders)
            if (!before.contains(d))
                added << d;
        if (!added.isEmpty())
            r.watcher.addPaths(added);
        Q_EMIT pagesRead(r.pages);
    });
}

SiteWatch::~SiteWatch()
{
    if (m_reader->cancel)
        m_reader->cancel->store(true);
    m_reader->reading.waitForFinished();
}

void SiteWatch::setFolder(const QString &siteFolder)
{
    Reader &r = *m_reader;
    if (r.cancel)
        r.cancel->store(true);
    r.settle.stop();
    r.again = false;
    const QStringList watched = r.watcher.directories();
    if (!watched.isEmpty())
        r.watcher.removePaths(watched);
    r.folder = siteFolder;
    r.pages.clear();
    reread();
}

QString SiteWatch::folder() const
{
    return m_reader->folder;
}

const QList<SitePage> &SiteWatch::pages() const
{
    return m_reader->pages;
}

void SiteWatch::reread()
{
    Reader &r = *m_reader;
    if (r.reading.isRunning() && r.cancel && !r.cancel->load()) {
        r.again = true; // read once more when this reading is done
        return;
    }
    if (r.folder.isEmpty()) {
        r.pages.clear();
        Q_EMIT pagesRead(r.pages);
        return;
    }
    auto cancel = std::make_shared<std::atomic_bool>(false);
    r.cancel = cancel;
    const QString folder = r.folder;
    r.reading.setFuture(QtConcurrent::run([folder, cancel] {
        Reading read;
        read.pages = readSitePages(folder, cancel.get(), &read.folders);
        return read;
    }));
}

} // namespace qv
