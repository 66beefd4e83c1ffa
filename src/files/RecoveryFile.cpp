#include "RecoveryFile.h"

#include "SafeWrite.h"
#include "TextFiles.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#endif

namespace qv {

namespace {

constexpr quint32 Magic = 0x51565243; // "QVRC"
constexpr quint32 FormatVersion = 1;
constexpr auto StreamVersion = QDataStream::Qt_6_0;
const QString Ending = QStringLiteral(".qvrecovery");
// The name holds the process, the moment and a count within the process: a process id
// used again after a crash does not meet the file its earlier owner left.
std::atomic<int> nextInProcess{0};
// A recovery file and its lock: read and written by their owner only.
constexpr QFileDevice::Permissions PrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString lockPath(const QString &recoveryPath)
{
    return recoveryPath.chopped(Ending.size()) + QStringLiteral(".lock");
}

// Reads a file's header: format, page name and time written.
bool readHeader(QDataStream &in, QString &fileLabel, QDateTime &written)
{
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    if (in.status() != QDataStream::Ok || magic != Magic || version != FormatVersion)
        return false;
    in >> fileLabel >> written;
    return in.status() == QDataStream::Ok;
}

} // namespace

RecoveryContent RecoveryContent::of(const PageDocument &page, const QString &fileLabel)
{
    return {fileLabel, QDateTime(), page.htmlText(), page.guideText(), page.list().entries(), page.colours()};
}

void RecoveryContent::restoreInto(PageDocument &page) const
{
    page.setHtmlText(html);
    page.setGuideText(guide);
    page.setEntries(entries);
    page.setGuideColours(colours.guideBack, colours.guideFore);
    page.setListColours(colours.listBack, colours.listFore);
    page.caretsToEnd();
}

QByteArray encodeRecovery(const RecoveryContent &c)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    // Texts go as they are held (UTF-16), so that every character and line end comes back.
    out << Magic << FormatVersion << c.fileLabel << c.written.toUTC() << c.html << c.guide << c.entries
        << c.colours.guideBack << c.colours.guideFore << c.colours.listBack << c.colours.listFore;
    return bytes;
}

std::optional<RecoveryContent> decodeRecovery(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    RecoveryContent c;
    if (!readHeader(in, c.fileLabel, c.written))
        return std::nullopt;
    in >> c.html >> c.guide >> c.entries >> c.colours.guideBack >> c.colours.guideFore >> c.colours.listBack >>
        c.colours.listFore;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return c;
}

QString defaultRecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QList<LeftRecovery> findLeftRecoveries(const QString &folder)
{
    QList<LeftRecovery> left;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QLatin1Char('*') + Ending}, QDir::Files)) {
        const QString path = dir.filePath(name);
        // A program that runs holds its lock; only the lock of one that ended can be taken.
        QLockFile lock(lockPath(path));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QDataStream in(&file);
        in.setVersion(StreamVersion);
        LeftRecovery found{path, QString(), QDateTime()};
        if (readHeader(in, found.fileLabel, found.written))
            left << found;
    }
    std::sort(left.begin(), left.end(),
              [](const LeftRecovery &a, const LeftRecovery &b) { return a.written > b.written; });
    return left;
}

std::optional<RecoveryContent> readRecoveryFile(const QString &path)
{
    const std::optional<QByteArray> bytes = readFileBytes(path);
    return bytes ? decodeRecovery(*bytes) : std::nullopt;
}

bool discardRecoveryFile(const QString &path)
{
    // Only a file whose program has ended: a running program's own file stays.
    QLockFile lock(lockPath(path));
    lock.setStaleLockTime(0);
    return lock.tryLock(0) && QFile::remove(path);
}

RecoveryFile::RecoveryFile(const QString &folder, QObject *parent)
    : QObject(parent), m_path(QDir(folder).filePath(QStringLiteral("recovery-%1-%2-%3")
                                                        .arg(QCoreApplication::applicationPid())
                                                        .arg(QDateTime::currentMSecsSinceEpoch())
                                                        .arg(nextInProcess++) +
                                                    Ending)),
      m_lock(lockPath(m_path))
{
    // Unsaved drafts are the user's alone.
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Never taken to be stale while this program runs, however long that is.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock(0))
        QFile::setPermissions(lockPath(m_path), PrivateFile);
}

RecoveryFile::~RecoveryFile()
{
    {
        const std::lock_guard state(m_stateMutex);
        m_ending = true;
    }
    m_wake.notify_all();
    if (m_writer.joinable())
        m_writer.join();
}

bool RecoveryFile::writeNow(RecoveryContent content, QString *error)
{
    content.written = QDateTime::currentDateTimeUtc();
    return writeFileSafely(m_path, encodeRecovery(content), error, PrivateFile);
}

bool RecoveryFile::write(const PageDocument &page, const QString &fileLabel, QString *error)
{
    return write(RecoveryContent::of(page, fileLabel), error);
}

bool RecoveryFile::write(RecoveryContent content, QString *error)
{
    std::unique_lock state(m_stateMutex);
    m_waiting.reset();
    const std::lock_guard writing(m_writeMutex);
    state.unlock();
    return writeNow(std::move(content), error);
}

void RecoveryFile::writeLater(const PageDocument &page, const QString &fileLabel)
{
    writeLater(RecoveryContent::of(page, fileLabel));
}

void RecoveryFile::writeLater(RecoveryContent content)
{
    {
        const std::lock_guard state(m_stateMutex);
        m_waiting = std::move(content);
        if (!m_writer.joinable())
            m_writer = std::thread([this] { runWriter(); });
    }
    m_wake.notify_one();
}

void RecoveryFile::runWriter()
{
#ifdef Q_OS_LINUX
    // Woken by a hand-over, the writer waits for its turn instead of taking the processor
    // from the program's thread, which is still answering the click.
    const sched_param normal{0};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &normal);
#endif
    std::unique_lock state(m_stateMutex);
    for (;;) {
        m_wake.wait(state, [this] { return m_waiting || m_ending; });
        if (!m_waiting)
            return;
        RecoveryContent content = std::move(*m_waiting);
        m_waiting.reset();
        m_writing = true;
        std::unique_lock writing(m_writeMutex);
        state.unlock();
        QString error;
        const bool written = writeNow(std::move(content), &error);
        writing.unlock();
        if (!written)
            Q_EMIT writeFailed(error);
        state.lock();
        m_writing = false;
        m_idle.notify_all();
    }
}

void RecoveryFile::waitForWritten()
{
    std::unique_lock state(m_stateMutex);
    m_idle.wait(state, [this] { return !m_waiting && !m_writing; });
}

bool RecoveryFile::remove()
{
    std::unique_lock state(m_stateMutex);
    m_waiting.reset();
    const std::lock_guard writing(m_writeMutex);
    state.unlock();
    return !QFile::exists(m_path) || QFile::remove(m_path);
}

std::optional<RecoveryContent> RecoveryFile::adopt(const QString &leftPath)
{
    QLockFile lock(lockPath(leftPath));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return std::nullopt;
    // One rename: of two programs starting at once, only one gets the file.
    if (!remove() || !QFile::rename(leftPath, m_path))
        return std::nullopt;
    return readRecoveryFile(m_path);
}

} // namespace qv
