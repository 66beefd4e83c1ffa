#pragma once

#include "PublishPlan.h"
#include "PublishPrompts.h"
#include "PublishSettings.h"
#include "ServerConnection.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace qv {

// Where a publishing is.
struct PublishProgress {
    enum class Stage { Connecting, Sending, Placing, Tidying };
    Stage stage = Stage::Connecting;
    QString file; // the remote path being sent or put in place
    int filesDone = 0;
    int filesTotal = 0;
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;
    double bytesPerSecond = 0;
};

// What a publishing needs: where to, the files in the order they are put in place, and where the
// program keeps what it knows.
struct PublishJob {
    PublishSettings settings;
    QString secret; // the password or the key's passphrase; empty: asked for when needed
    QList<PublishFile> files;
    QString recordPath;            // publishRecordPath of the site
    QString knownHostsPath;        // the program's own known-hosts file
    QString knownCertificatesPath; // the certificates the user trusted
};

struct PublishResult {
    bool published = false; // every file is in place
    ServerFailure failure = ServerFailure::None;
    QString message;           // what failed and why, and which files went up
    QStringList placed;        // files now on the server as they are in the site
    QStringList leftTemporary; // temporary files that could not be removed (the server went away)
    QString secret;            // the secret the server accepted
    bool secretAsked = false;  // it was typed by the user during the publishing
};

// The names a file goes by on the server while it is sent and while the old one is set aside:
// ".tree.jpg.quorvin-part" and ".tree.jpg.quorvin-old" in its folder. Hidden, so no page links to them.
QString temporaryName(const QString &remotePath);
QString asideName(const QString &remotePath);

// Publishes: every file goes up under its temporary name, and only once all are up is each put in
// place, pictures and other files first, pages last. A cancel (or a failure) while sending leaves
// the server as it was: the temporary files are removed and nothing old is touched. The site's
// record is brought up to date with every file put in place. Runs on the calling thread.
PublishResult publishFiles(const PublishJob &job, PublishPrompts &prompts, const std::atomic_bool &cancel,
                           const std::function<void(const PublishProgress &)> &onProgress = {});

// Deletes on the server files that are no longer part of the site, and forgets them in the record.
PublishResult deleteRemoteFiles(const PublishJob &job, const QStringList &remotePaths, PublishPrompts &prompts);

// Logs in and reads the remote folder: a sentence that says what worked, or what failed.
struct ConnectionCheck {
    bool ok = false;
    QString message;
    QString secret;
    bool secretAsked = false;
};
ConnectionCheck checkConnection(const PublishJob &job, PublishPrompts &prompts);

// A publishing on a worker thread of its own; the window that starts it stays usable. Signals come
// to the thread this object lives in.
class PublishRun : public QObject {
    Q_OBJECT
public:
    explicit PublishRun(QObject *parent = nullptr);
    // Waits for the worker (after a cancel) before it goes.
    ~PublishRun() override;

    // Starts a publishing; prompts must stay until finished is sent.
    void start(const PublishJob &job, PublishPrompts *prompts);
    void cancel();
    bool isRunning() const;
    // Waits until the worker has ended (for shutdown and tests).
    void wait();

Q_SIGNALS:
    void progressed(const qv::PublishProgress &progress);
    void finished(const qv::PublishResult &result);

private:
    std::atomic_bool m_cancel = false;
    QThread *m_thread = nullptr;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::PublishProgress)
Q_DECLARE_METATYPE(qv::PublishResult)
