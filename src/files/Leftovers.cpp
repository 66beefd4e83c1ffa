/*
 * Finds and removes what earlier runs of the program left behind: temporary folders whose names
 * carry the process id that made them, and half-written files beside a page. The folder sweep
 * reads the id back out of each folder name and removes the folder only when no process runs under
 * that id. The write sweep builds one pattern from the names of the page and its companions, and
 * removes matching files that no running process holds open. Both give the number removed; the
 * folder sweep works only under Q_OS_UNIX and the write sweep only under Q_OS_LINUX, and elsewhere
 * each gives 0.
 */
#include "Leftovers.h"

#include "PageFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <signal.h>
#include <unistd.h>
#endif

namespace qv {

namespace {

#ifdef Q_OS_UNIX
// Whether a process has ended: nothing runs under its id. A process of another user still runs.
bool processGone(qint64 pid)
{
    // Signal 0 sends nothing and only checks the id; EPERM means the process exists, so only ESRCH
    // counts as gone. The pid > 0 check keeps 0 and negative ids, which address process groups,
    // out.
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}
#endif

// The files some running process holds open, as the system names them (Linux: /proc/<pid>/fd).
QSet<QString> filesHeldOpen()
{
    QSet<QString> held;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString process = processes.next();
        // Each fd entry is a link whose target is the open file; a process whose fd folder this
        // user can't read adds nothing.
        QDirIterator handles(process + QStringLiteral("/fd"), QDir::System | QDir::Files | QDir::NoDotAndDotDot);
        while (handles.hasNext())
            held.insert(QFileInfo(handles.next()).symLinkTarget());
    }
    return held;
}

} // namespace

// For prefix "Quorvin" and process 4242 this gives "<temp>/Quorvin-4242-XXXXXX".
QString ownTemporaryFolderTemplate(const QString &prefix)
{
    return QDir(QDir::tempPath())
        .filePath(prefix + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid()) +
                  QStringLiteral("-XXXXXX"));
}

int sweepLeftoverFolders(const QString &tempFolder)
{
    int swept = 0;
#ifdef Q_OS_UNIX
    // Mirrors the template: either prefix, the decimal process id captured, then six letters or
    // digits; "quorvin-preview-4242-a1B2c3" gives 4242.
    static const QRegularExpression own(QStringLiteral("^(?:quorvin-preview|Quorvin)-(\\d+)-[A-Za-z0-9]{6}$"));
    const QDir dir(tempFolder);
    for (const QFileInfo &folder : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QRegularExpressionMatch m = own.match(folder.fileName());
        if (!m.hasMatch() || folder.ownerId() != ::getuid())
            continue;
        const qint64 pid = m.captured(1).toLongLong();
        // This run's own folders are kept; a folder counts only when its whole tree was removed.
        if (pid != QCoreApplication::applicationPid() && processGone(pid) &&
            QDir(folder.filePath()).removeRecursively())
            ++swept;
    }
#else
    Q_UNUSED(tempFolder);
#endif
    return swept;
}

int sweepUnfinishedWrites(const QString &pagePath)
{
    int swept = 0;
#ifdef Q_OS_LINUX
    const QFileInfo page(pagePath);
    const QDir dir = page.absoluteDir();
    QStringList names;
    for (const QString &file : {pagePath, guidePath(pagePath), colourPath(pagePath), listPath(pagePath)})
        names << QRegularExpression::escape(QFileInfo(file).fileName());
    // For "/p/page.html" this matches "page.html.Ab12Cd", "page.hil.Ab12Cd", "page.col.Ab12Cd" and
    // "page.list.Ab12Cd"; the names are escaped so their dots match only dots.
    const QRegularExpression unfinished(QStringLiteral("^(?:") + names.join(QLatin1Char('|')) +
                                        QStringLiteral(")\\.[A-Za-z0-9]{6}$"));
    QList<QFileInfo> found;
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (unfinished.match(file.fileName()).hasMatch() && file.ownerId() == ::getuid())
            found << file;
    // Returning here avoids walking /proc when there is nothing to check.
    if (found.isEmpty())
        return 0;
    // A save under way holds its file open; one broken off holds nothing.
    const QSet<QString> held = filesHeldOpen();
    // The canonical path is compared, since the held set holds the targets that the fd links
    // resolve to.
    for (const QFileInfo &file : std::as_const(found))
        if (!held.contains(file.canonicalFilePath()) && QFile::remove(file.absoluteFilePath()))
            ++swept;
#else
    Q_UNUSED(pagePath);
#endif
    return swept;
}

} // namespace qv
