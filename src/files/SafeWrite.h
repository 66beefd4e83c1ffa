#pragma once

#include <QByteArray>
#include <QString>

namespace qv {

// Writes a whole file so that it is either all there or not changed at all: the bytes
// go to a temporary file beside it, which replaces the old file only once every byte
// has reached the disk. Every file the program writes goes through here.
// False when the file could not be written; what stood at the path is then left as it
// was, and error (when given) says why, in the system's words ("No space left on device").
bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace qv
