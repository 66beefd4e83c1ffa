/*
 * Publishes a site's files to a server in two phases and keeps a record so that a broken-off run
 * can be tidied later. publishFiles removes the temporary files a previous run left and makes the
 * folders. It then uploads every file under a hidden name beside its final one, and only once all
 * have arrived does it rename each into place through ServerConnection::replace. The record lists
 * the temporary names before any upload, and the size and hash of each placed file afterwards.
 * deleteRemoteFiles and checkConnection use the same connection class, and PublishRun runs
 * publishFiles on a thread of its own.
 */
#include "Publisher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QThread>

namespace qv {

namespace {

// The part before the last slash: "a/b/c.jpg" gives "a/b", while "c.jpg" and "/c.jpg" both give an
// empty string.
QString folderOf(const QString &remotePath)
{
    const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : remotePath.left(slash);
}

// Puts a dot before the file name and the ending after it, in the same folder: "a/b.jpg" with the
// ending ".x" gives "a/.b.jpg.x", and "b.jpg" gives ".b.jpg.x".
QString besideAs(const QString &remotePath, const QString &ending)
{
    const QString folder = folderOf(remotePath);
    const QString name = remotePath.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    const QString hidden = QLatin1Char('.') + name + ending;
    return folder.isEmpty() ? hidden : folder + QLatin1Char('/') + hidden;
}

// The folders below the remote folder that the files stand in, each after the one above it.
QStringList foldersOf(const QList<PublishFile> &files)
{
    // "a/b/c.jpg" and then "a/d.jpg" give "a" and "a/b". The set drops folders already listed, and
    // each prefix is appended as it grows, so a parent always comes before its children, as one
    // make-folder command per level needs.
    QStringList folders;
    QSet<QString> seen;
    for (const PublishFile &f : files) {
        QString prefix;
        const QStringList parts = folderOf(f.remotePath).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            prefix += prefix.isEmpty() ? part : QLatin1Char('/') + part;
            if (!seen.contains(prefix)) {
                seen.insert(prefix);
                folders.append(prefix);
            }
        }
    }
    return folders;
}

// A name that would end an FTP command's line, or that the library would read as two words.
bool sendableName(const QString &remotePath)
{
    // Only characters below 0x20 and the delete character 0x7f are refused. Spaces and quotes
    // pass, because quotedWhole wraps SFTP paths and an FTP command takes the rest of its line.
    for (const QChar c : remotePath)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

QString listOf(const QStringList &paths)
{
    // At most ten names are shown: thirteen paths give the first ten joined by commas, then " and
    // 3 more".
    constexpr int Shown = 10;
    QStringList shown = paths.mid(0, Shown);
    QString text = shown.join(QStringLiteral(", "));
    if (paths.size() > Shown)
        text += QCoreApplication::translate("qv::Publisher", " and %1 more").arg(paths.size() - Shown);
    return text;
}

} // namespace

QString temporaryName(const QString &remotePath)
{
    // Where a file waits on the server until it is put in place; the record lists these names so
    // that a later run can remove them.
    return besideAs(remotePath, QStringLiteral(".quorvin-part"));
}

QString asideName(const QString &remotePath)
{
    // Where replace moves the old file while the new one takes its place, and from where the old
    // file is moved back if that fails.
    return besideAs(remotePath, QStringLiteral(".quorvin-old"));
}

PublishResult publishFiles(const PublishJob &job, PublishPrompts &prompts, const std::atomic_bool &cancel,
                           const std::function<void(const PublishProgress &)> &onProgress)
{
    PublishResult result;
    const QString destination = job.settings.destination();
    // A record kept for another destination names files that aren't on this server, so it is
    // replaced by an empty one; the temporaries it listed are not removed here.
    PublishRecord record = readPublishRecord(job.recordPath);
    if (record.destination != destination) {
        record = PublishRecord();
        record.destination = destination;
    }
    // Every return after the connection exists goes through here. It passes back the secret the
    // server accepted and whether it was typed, and it saves the record even after a failure. A
    // failure to save is reported only when no other message was set, so it never hides an earlier
    // cause.
    auto finish = [&](ServerConnection &server) {
        result.secret = server.acceptedSecret();
        result.secretAsked = server.secretAsked();
        QString error;
        if (!writePublishRecord(job.recordPath, record, &error) && result.message.isEmpty())
            result.message =
                QCoreApplication::translate("qv::Publisher", "What was published could not be noted (%1).").arg(error);
        return result;
    };

    PublishProgress progress;
    // Totals come from the sizes in the job; the first report goes out before any connection, with
    // these totals and the Connecting stage.
    progress.filesTotal = int(job.files.size());
    for (const PublishFile &f : job.files)
        progress.bytesTotal += f.size;
    auto tell = [&] {
        if (onProgress)
            onProgress(progress);
    };
    tell();

    // Constructing the connection contacts no server, since the first request does that. All names
    // are checked before it, so one bad name stops the publishing with nothing sent.
    ServerConnection server(job.settings, job.secret, job.knownHostsPath, job.knownCertificatesPath, prompts);
    for (const PublishFile &f : job.files) {
        if (!sendableName(f.remotePath)) {
            result.failure = ServerFailure::Other;
            result.message = QCoreApplication::translate(
                                 "qv::Publisher", "The name %1 holds a line break or another control character, which "
                                                  "can't be sent. Rename the file. Nothing was sent.")
                                 .arg(f.remotePath);
            return finish(server);
        }
    }

    // Logging in, tidying what a broken-off publishing left and making the folders send no file.
    QStringList leftovers = record.temporary;
    // Leftovers are removed with mustExist false, so ones already gone don't fail. makeFolders
    // runs only when that removal worked, and whichever of the two sends a request first logs in.
    // Either failure happens before any upload.
    if (!server.remove(leftovers, false) || !server.makeFolders(foldersOf(job.files))) {
        result.failure = server.failure();
        result.message = server.failureMessage() + QCoreApplication::translate("qv::Publisher", " No file was sent.");
        return finish(server);
    }
    // Cleared only once the server has confirmed the leftovers gone; on a failure above, the
    // record keeps them for the next run.
    record.temporary.clear();

    // Every file that goes up is noted before it goes, so that a publishing that never ends is
    // tidied by the next.
    for (const PublishFile &f : job.files)
        record.temporary.append(temporaryName(f.remotePath));
    // Written before the first byte goes, so that a crash or kill during sending leaves the record
    // naming every temporary file for the next run's tidying.
    writePublishRecord(job.recordPath, record);

    progress.stage = PublishProgress::Stage::Sending;
    QElapsedTimer clock;
    clock.start();
    QStringList sentTemporary;
    qint64 before = 0;
    bool stopped = false;
    QString incomplete;
    // before holds the sum of the sizes of files already sent, and each file's progress starts
    // there: after files of 100 and 250 bytes, 40 bytes of the third report bytesDone as 390.
    for (const PublishFile &f : job.files) {
        progress.file = f.remotePath;
        progress.bytesDone = before;
        tell();
        qint64 lastTold = -1;
        // The flag is tested once before each file and again in every byte callback. Returning
        // false there aborts the transfer, which the connection reports as Cancelled. lastTold
        // skips callbacks that bring no new bytes. The speed is an average over all sending so
        // far: 3,000,000 bytes after 2,000 ms give 1,500,000 bytes a second.
        const bool sent = !cancel.load() && server.upload(f.localPath, temporaryName(f.remotePath), [&](qint64 bytes) {
            if (cancel.load())
                return false;
            if (bytes != lastTold) {
                lastTold = bytes;
                progress.bytesDone = before + bytes;
                const double seconds = clock.elapsed() / 1000.0;
                progress.bytesPerSecond = seconds > 0 ? progress.bytesDone / seconds : 0;
                tell();
            }
            return true;
        });
        // A file begun is removed with the others, whether or not it reached the server whole.
        sentTemporary.append(temporaryName(f.remotePath));
        if (!sent) {
            stopped = true;
            break;
        }
        // An FTP server may answer that a file arrived when part of it did: its size is asked for.
        if (job.settings.kind != ServerKind::Sftp) {
            const qint64 there = server.remoteSize(temporaryName(f.remotePath));
            if (there != f.size) {
                incomplete =
                    QCoreApplication::translate("qv::Publisher", "%1 reached the server incomplete (%2 of %3 bytes).")
                        .arg(f.remotePath)
                        .arg(there)
                        .arg(f.size);
                stopped = true;
                break;
            }
        }
        before += f.size;
        progress.filesDone += 1;
    }

    if (stopped) {
        // A cancel counts whether it came through the flag or from the connection, for example a
        // password prompt that was dismissed. Otherwise an incomplete file is reported as Dropped,
        // and any other failure as the connection saw it.
        const bool cancelled = cancel.load() || server.failure() == ServerFailure::Cancelled;
        result.failure = cancelled              ? ServerFailure::Cancelled
                         : incomplete.isEmpty() ? server.failure()
                                                : ServerFailure::Dropped;
        const QString why = cancelled ? QCoreApplication::translate("qv::Publisher", "Publishing was cancelled.")
                            : incomplete.isEmpty() ? server.failureMessage()
                                                   : incomplete;
        progress.stage = PublishProgress::Stage::Tidying;
        tell();
        // Files never begun have no temporary on the server, so clearing the whole list after this
        // removal is enough. When removal fails, the record keeps every name and the result lists
        // the ones that were sent.
        if (server.remove(sentTemporary, false)) {
            record.temporary.clear();
        } else {
            result.leftTemporary = sentTemporary;
        }
        result.message = why + QCoreApplication::translate(
                                   "qv::Publisher", " The site on the server is as it was: no file was replaced.");
        if (!result.leftTemporary.isEmpty())
            result.message += QCoreApplication::translate(
                "qv::Publisher", " Temporary files stay on the server until the next publishing "
                                 "removes them.");
        return finish(server);
    }

    // Everything is up: each file takes its place, pages last, as the list has them.
    progress.stage = PublishProgress::Stage::Placing;
    // Counts the files put in place. After a failure, the files from this index on, the failing
    // one included, still sit under temporary names, because replace has moved the failing file's
    // old copy back.
    int placed = 0;
    for (const PublishFile &f : job.files) {
        progress.file = f.remotePath;
        tell();
        if (!server.replace(temporaryName(f.remotePath), f.remotePath, asideName(f.remotePath))) {
            result.failure = server.failure();
            QStringList waiting;
            for (qsizetype i = placed; i < job.files.size(); ++i)
                waiting.append(temporaryName(job.files[i].remotePath));
            // Only the waiting temporaries are removed; files already placed stay new, and the
            // message lists them through listOf.
            if (server.remove(waiting, false))
                record.temporary.clear();
            else
                result.leftTemporary = waiting;
            result.message = QCoreApplication::translate("qv::Publisher", "%1 could not be put in place: %2")
                                 .arg(f.remotePath, server.failureMessage());
            result.message += result.placed.isEmpty()
                                  ? QCoreApplication::translate("qv::Publisher", " No file was replaced.")
                                  : QCoreApplication::translate("qv::Publisher", " These files went up: %1.")
                                        .arg(listOf(result.placed));
            return finish(server);
        }
        // A file is noted with its size and hash only after its replace succeeded, so a failure
        // part way leaves the record true for every file placed before it.
        PublishRecord::Sent sent;
        sent.size = f.size;
        sent.hash = f.hash;
        record.files.insert(f.remotePath, sent);
        result.placed.append(f.remotePath);
        ++placed;
    }
    // Every temporary file has been renamed into place, so none is left to tidy.
    record.temporary.clear();
    result.published = true;
    progress.file.clear();
    tell();
    return finish(server);
}

// Deletes each path with its own request. Names with control characters are skipped and are not
// listed in placed, which here holds the paths deleted. A missing file counts as deleted because
// remove gets mustExist false. The first other failure stops the loop and leaves later paths
// untouched.
PublishResult deleteRemoteFiles(const PublishJob &job, const QStringList &remotePaths, PublishPrompts &prompts)
{
    PublishResult result;
    ServerConnection server(job.settings, job.secret, job.knownHostsPath, job.knownCertificatesPath, prompts);
    PublishRecord record = readPublishRecord(job.recordPath);
    // Each file alone, so that one already gone doesn't keep the others.
    for (const QString &path : remotePaths) {
        if (!sendableName(path))
            continue;
        if (!server.remove({path}, false)) {
            result.failure = server.failure();
            result.message = server.failureMessage();
            break;
        }
        record.files.remove(path);
        result.placed.append(path);
    }
    result.published = result.failure == ServerFailure::None;
    result.secret = server.acceptedSecret();
    result.secretAsked = server.secretAsked();
    // Saved only when the record belongs to this destination, so that a record kept for another
    // server isn't overwritten with this one's deletions.
    if (record.destination == job.settings.destination())
        writePublishRecord(job.recordPath, record);
    return result;
}

// logIn connects and lists the login's own folder, and check then reads the remote folder. Any
// failure of check after a good login is reported as a folder not yet made, with ok still true,
// since publishing makes the folder.
ConnectionCheck checkConnection(const PublishJob &job, PublishPrompts &prompts)
{
    ConnectionCheck check;
    ServerConnection server(job.settings, job.secret, job.knownHostsPath, job.knownCertificatesPath, prompts);
    const QString host = job.settings.host.trimmed();
    if (!server.logIn()) {
        check.message = server.failureMessage();
    } else if (!server.check()) {
        check.ok = true;
        check.message = QCoreApplication::translate(
                            "qv::Publisher", "Connected to %1 and logged in as %2, but the folder \"%3\" is not there "
                                             "yet: publishing will make it.")
                            .arg(host, job.settings.user, job.settings.remoteFolder);
    } else {
        check.ok = true;
        check.message =
            QCoreApplication::translate("qv::Publisher",
                                        "Connected to %1, logged in as %2 and read the folder \"%3\": publishing "
                                        "can begin.")
                .arg(host, job.settings.user,
                     job.settings.remoteFolder.isEmpty() ? QCoreApplication::translate("qv::Publisher", "(home)")
                                                         : job.settings.remoteFolder);
    }
    // The fingerprint is set by the host key callback, so it stays empty when the login didn't
    // reach the key exchange.
    if (job.settings.kind == ServerKind::Sftp && !server.hostKeyFingerprint().isEmpty())
        check.message +=
            QCoreApplication::translate("qv::Publisher", "\nThe server's key: %1").arg(server.hostKeyFingerprint());
    check.secret = server.acceptedSecret();
    check.secretAsked = server.secretAsked();
    return check;
}

PublishRun::PublishRun(QObject *parent) : QObject(parent)
{
    // Registered so that the signals can carry these types through queued connections from the
    // worker to another thread.
    qRegisterMetaType<PublishProgress>();
    qRegisterMetaType<PublishResult>();
}

PublishRun::~PublishRun()
{
    // The worker uses this object's flag and signals, so it is told to stop and waited for before
    // they go; the publishing ends at its next check of the flag.
    cancel();
    wait();
}

void PublishRun::start(const PublishJob &job, PublishPrompts *prompts)
{
    // A second start while one runs is ignored. Otherwise wait reaps a thread that has already
    // ended before a new one replaces it.
    if (isRunning())
        return;
    wait();
    // Reset so that a cancel from an earlier run doesn't stop this one before it begins.
    m_cancel = false;
    // The job is copied into the thread, so the caller may drop its own copy. prompts is only a
    // pointer and must outlive the run.
    m_thread = QThread::create([this, job, prompts] {
        // The window is told a few times a second, and whenever another file begins.
        QElapsedTimer sinceTold;
        QString lastFile;
        auto tell = [&](const PublishProgress &p) {
            // A report is dropped only when all three hold: less than 100 ms since the last one,
            // the same file, and files still left. So the first report, the first of each file and
            // every report once all files are done always go out.
            if (sinceTold.isValid() && sinceTold.elapsed() < 100 && p.file == lastFile && p.filesDone < p.filesTotal)
                return;
            sinceTold.start();
            lastFile = p.file;
            Q_EMIT progressed(p);
        };
        const PublishResult result = publishFiles(job, *prompts, m_cancel, tell);
        Q_EMIT finished(result);
    });
    m_thread->start();
}

void PublishRun::cancel()
{
    // Only sets the flag; publishFiles reads it before each file and in each transfer's byte
    // callback.
    m_cancel = true;
}

bool PublishRun::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void PublishRun::wait()
{
    if (!m_thread)
        return;
    // Blocks until the worker returns, then deletes the thread object that start created.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

} // namespace qv
