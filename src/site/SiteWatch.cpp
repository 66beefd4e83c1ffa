// A plain watch of the site's folders, enough for the windows; the site library's own takes its place.
#include "SiteWatch.h"

#include <QDirIterator>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent>

namespace qv {

// Shared by reread and the finished handler on the owner's thread. again marks a change that came
// in while a read was running.
struct SiteWatch::Reader {
    QString folder;
    QList<SitePage> pages;
    QFileSystemWatcher watcher;
    QFutureWatcher<QList<SitePage>> reading;
    std::shared_ptr<std::atomic_bool> cancel;
    QTimer settle; // a burst of changes is read once
    bool again = false;
};

SiteWatch::SiteWatch(QObject *parent) : QObject(parent), m_reader(std::make_unique<Reader>())
{
    Reader &r = *m_reader;
    r.settle.setSingleShot(true);
    // Each directoryChanged restarts this 200 ms timer, so changes that come closer together than
    // that lead to a single reread.
    r.settle.setInterval(200);
    connect(&r.settle, &QTimer::timeout, this, &SiteWatch::reread);
    connect(&r.watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_reader->settle.start(); });
    connect(&r.reading, &QFutureWatcherBase::finished, this, [this] {
        Reader &r = *m_reader;
        // Only the destructor sets the flag; the result of a read cancelled that way is ignored.
        if (r.cancel && r.cancel->load())
            return;
        // This result may predate the change, so it is dropped and the folder is read again.
        if (r.again) { // the folder changed while it was read
            r.again = false;
            reread();
            return;
        }
        r.pages = r.reading.result();
        // The folders below are watched too, as they are now.
        if (!r.watcher.directories().isEmpty())
            r.watcher.removePaths(r.watcher.directories());
        if (!r.folder.isEmpty()) {
            QStringList folders{r.folder};
            QDirIterator it(r.folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext() && folders.size() < 1000)
                folders << it.next();
            r.watcher.addPaths(folders);
        }
        Q_EMIT pagesRead(r.pages);
    });
}

SiteWatch::~SiteWatch()
{
    // The running read stops at its next file; waiting here keeps the thread from outliving the
    // Reader.
    if (m_reader->cancel)
        m_reader->cancel->store(true);
    m_reader->reading.waitForFinished();
}

void SiteWatch::setFolder(const QString &siteFolder)
{
    if (siteFolder == m_reader->folder)
        return;
    m_reader->folder = siteFolder;
    m_reader->pages.clear();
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
    // While a read runs, this only sets again; the finished handler then starts the next read.
    if (r.reading.isRunning()) {
        r.again = true;
        return;
    }
    // Each read gets a fresh flag, and the lambda holds its own shared_ptr copy, so the flag lives
    // as long as the read does.
    r.cancel = std::make_shared<std::atomic_bool>(false);
    r.reading.setFuture(
        QtConcurrent::run([folder = r.folder, cancel = r.cancel] { return readSitePages(folder, cancel.get()); }));
}

} // namespace qv
