#include "SafeWrite.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace qv {

namespace {

// Asks the system to put the file's bytes on the disk and says whether it could. Qt
// syncs inside commit() but goes on to replace the old file when the sync fails
// (a network disk over its quota reports it only here).
bool syncToDisk(QSaveFile &file, QString *error)
{
#ifdef Q_OS_UNIX
    if (::fdatasync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
#else
    Q_UNUSED(file);
    Q_UNUSED(error);
#endif
    return true;
}

} // namespace

bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *error, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    const auto fail = [&] {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    // Unbuffered, so that each write reaches the system at once and a failure is seen
    // with its reason. Buffered, a file smaller than Qt's write buffer is still in memory
    // after write(), and Qt 6.4's commit() then reports success when those bytes fail to
    // reach the disk (full disk, quota, size limit), putting the empty file in place of
    // the old one; after a partial write, its flush() also loses the reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail();
    // Set before a byte is written, so that no one else may read the bytes on their way.
    if (permissions && !file.setPermissions(permissions))
        return fail();
    // A write that stops short (the disk filled up on the way) is tried again for the
    // rest, which fails with the reason.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return fail();
        done += written;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail();
    if (!syncToDisk(file, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace qv
