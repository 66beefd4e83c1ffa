#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <system_error>

namespace qv {

// The program's text files: UTF-8 with CR LF line ends, written whole. Files
// made on older systems are read as Windows-1252 when their bytes are not UTF-8.

// The bytes of a text as the program writes it; the page file starts with a byte-order mark.
QByteArray encodeFileText(const QString &text, bool byteOrderMark = false);
// A file's text: UTF-8 with or without its byte-order mark, else Windows-1252.
QString decodeFileText(const QByteArray &bytes);
// Windows-1252 alone (the bytes 0x80 to 0x9F are its own letters, the rest as Latin-1).
QString decodeWindows1252(QByteArrayView bytes);

// The lines of a text as a line-by-line reader gives them: a line ends at CR LF,
// a lone CR or a lone LF; the end of the last line need not be marked, and a text
// ending with a line end has no further empty line. At most maxLines lines (-1: all).
// truncated, when given, says whether lines were left unread.
QStringList splitLines(const QString &text, int maxLines = -1, bool *truncated = nullptr);

// The first field of a comma-separated record: blanks in front are dropped, the
// field ends at a comma, and a field that begins with a double quote runs to the
// next double quote, both quotes dropped.
QString firstField(const QString &line);

// Why a file could not be read.
struct ReadFailure {
    bool missing = false; // nothing stands at the path: a file not made yet
    bool opened = false;  // it was opened, and reading it failed
    QString reason;       // the system's words, such as "Permission denied"
    bool refused = false; // it is not a file of its own (a device, a pipe), or larger than its kind may be
};

// Whether nothing at all stands at a path, not even a broken link. False when
// the path can't lead to a file (through a plain file) or the system can't tell
// (through a folder that may not be searched).
bool isMissing(const QString &path);

// Why reading file, at path, failed; code, when given, is the system's reason in place of
// the file's own.
ReadFailure readFailure(const QFile &file, const QString &path, std::optional<std::errc> code = std::nullopt);

// Reads a whole file; nullopt when it can't be opened or read, or holds more than maxBytes
// (when maxBytes is not negative), and then, when failure is given, why.
std::optional<QByteArray> readFileBytes(const QString &path, ReadFailure *failure = nullptr, qint64 maxBytes = -1);

// Reads a whole file only when it is a file of its own (a regular file, through any links): a
// device or a pipe standing at the path is refused without being read from or waited on
// (failure.refused), as is a file of more than maxBytes. Nothing is ever waited for: a pipe
// with no writer does not hold the reader up.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, ReadFailure &failure);

// The first maxLines lines of a file as they stand in it, each with its line end, read no
// further than they go (line ends are the same single bytes in UTF-8 and Windows-1252), and
// whether anything follows them. Nothing when the device fails or more than maxBytes would
// have to be read. The device is read a chunk of bytes at a time.
struct LeadingLines {
    QByteArray bytes;
    bool more = false;
};
std::optional<LeadingLines> readLeadingLines(QIODevice &device, int maxLines, qint64 maxBytes, qint64 chunk = 1 << 16);

// Writes a whole text file so that a failure leaves what stood at the path whole.
// False when the file could not be written; error (when given) says why.
bool writeTextFile(const QString &path, const QString &text, bool byteOrderMark = false, QString *error = nullptr);

} // namespace qv
