#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace qv {

// Writes a whole file so that it is either all there or not changed at all: the bytes
// go to a temporary file beside it, which replaces the old file only once every byte
// has reached the disk. Every file the program writes goes through here.
// False when the file could not be written; what stood at the path is then left as it
// was, and error (when given) says why, in the system's words ("No space left on device").
// permissions, when given, are the new file's (else it keeps the old file's, or the system's usual ones).
bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                     QFileDevice::Permissions permissions = {});

} // namespace qv
