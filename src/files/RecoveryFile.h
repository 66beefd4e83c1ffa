#pragma once

#include "PageDocument.h"

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {

// What a recovery file holds: the page as it was, exactly, and the name it was known by.
struct RecoveryContent {
    QString fileLabel; // "untitled.html" or the page's path, as the window showed it
    QDateTime written; // when the file was written (UTC)
    QString html;
    QString guide;
    QStringList entries;
    PageColours colours;

    // The page as it stands in a document.
    static RecoveryContent of(const PageDocument &page, const QString &fileLabel);
    // Puts the page back into a document, carets at the ends of its texts.
    void restoreInto(PageDocument &page) const;
    bool operator==(const RecoveryContent &) const = default;
};

// A recovery file's bytes, and the content back from them (nullopt for anything else).
QByteArray encodeRecovery(const RecoveryContent &content);
std::optional<RecoveryContent> decodeRecovery(const QByteArray &bytes);

// The folder of the recovery files: the user's data folder of the program.
QString defaultRecoveryFolder();

// A recovery file that a program which is no longer running left behind.
struct LeftRecovery {
    QString path;
    QString fileLabel;
    QDateTime written; // UTC
};
// The recovery files in a folder whose programs are no longer running, newest first.
// Files that can't be read as recovery files are passed over.
QList<LeftRecovery> findLeftRecoveries(const QString &folder = defaultRecoveryFolder());
std::optional<RecoveryContent> readRecoveryFile(const QString &path);
// Removes a left recovery file the user chose not to restore.
bool discardRecoveryFile(const QString &path);

// The running program's own recovery file. Programs running at once each have their
// own: the file is named after the process and the moment it began, and a lock held as
// long as the object lives tells other programs that the file is not left over.
//
// A write waits for the disk (the safe write syncs it), which takes milliseconds; after
// each change the program hands the page to writeLater(), and a writer thread of this
// object writes the newest page handed over, dropping older ones not yet written.
class RecoveryFile : public QObject {
    Q_OBJECT
public:
    explicit RecoveryFile(const QString &folder = defaultRecoveryFolder(), QObject *parent = nullptr);
    // Writes what is still waiting, then ends the writer.
    ~RecoveryFile() override;

    QString path() const { return m_path; }

    // Writes the page now, through the safe write; the time written is now. False when
    // it could not be written (the last good recovery file stays), error says why. A
    // page still waiting in the writer is older and is dropped.
    bool write(const PageDocument &page, const QString &fileLabel, QString *error = nullptr);
    bool write(RecoveryContent content, QString *error = nullptr);
    // Hands the page to the writer and returns at once; a failure is told by writeFailed.
    void writeLater(const PageDocument &page, const QString &fileLabel);
    void writeLater(RecoveryContent content);
    // Waits until the writer has written everything handed to it.
    void waitForWritten();
    // After a save or a normal quit: nothing is left to recover (a waiting page is dropped).
    bool remove();
    // Takes over a file left behind by another program: it becomes this program's own
    // recovery file, so no other program can restore it too. Its content, or nullopt
    // when it is gone (another program took it) or can't be read.
    std::optional<RecoveryContent> adopt(const QString &leftPath);

Q_SIGNALS:
    // A write by the writer failed; sent from the writer's thread, so a window's slot
    // receives it in its own thread.
    void writeFailed(const QString &error);

private:
    bool writeNow(RecoveryContent content, QString *error);
    void runWriter();

    QString m_path;
    QLockFile m_lock;
    // Taken in this order: m_stateMutex, then m_writeMutex. A file write holds
    // m_writeMutex, so that no older page is ever written over a newer one.
    std::mutex m_stateMutex;
    std::mutex m_writeMutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<RecoveryContent> m_waiting;
    bool m_writing = false;
    bool m_ending = false;
    std::thread m_writer;
};

} // namespace qv
