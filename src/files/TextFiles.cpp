#include "TextFiles.h"

#include "SafeWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <QCoreApplication>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qv {

namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF");

// The letters Windows-1252 puts at 0x80 to 0x9F; its five unused codes keep their own values.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QByteArray encodeFileText(const QString &text, bool byteOrderMark)
{
    QByteArray bytes = text.toUtf8();
    // Readers drop one mark in front of a file; a text that starts with the mark's own character
    // gets one more, so that it keeps that character.
    if (byteOrderMark || text.startsWith(QChar(0xFEFF)))
        bytes.prepend(Utf8Mark);
    return bytes;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(b >= 0x80 && b < 0xA0 ? QChar(Cp1252High[b - 0x80]) : QChar(char16_t(b)));
    }
    return text;
}

QString decodeFileText(const QByteArray &bytes)
{
    // A view, not a copy: a page may be one line of tens of megabytes.
    QByteArrayView body(bytes);
    if (body.startsWith(Utf8Mark))
        body = body.sliced(Utf8Mark.size());
    // The file's own mark is gone; Qt would drop a second one too, which is the text's first character.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(body);
}

QStringList splitLines(const QString &text, int maxLines, bool *truncated)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (start < n) {
        if (maxLines >= 0 && lines.size() >= maxLines) {
            if (truncated)
                *truncated = true;
            return lines;
        }
        i = start;
        while (i < n && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
            ++i;
        lines.append(text.mid(start, i - start));
        if (i < n && text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            i += 2;
        else if (i < n)
            i += 1;
        start = i;
    }
    if (truncated)
        *truncated = false;
    return lines;
}

QString firstField(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    if (i < line.size() && line[i] == QLatin1Char('"')) {
        const qsizetype close = line.indexOf(QLatin1Char('"'), i + 1);
        return close < 0 ? line.mid(i + 1) : line.mid(i + 1, close - i - 1);
    }
    const qsizetype comma = line.indexOf(QLatin1Char(','), i);
    return comma < 0 ? line.mid(i) : line.mid(i, comma - i);
}

bool isMissing(const QString &path)
{
    // Only "no such file" counts: a path through a plain file, or through a folder
    // that may not be searched, is a fault, not a file still to be made.
    std::error_code error;
    const auto status = std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), error);
    return status.type() == std::filesystem::file_type::not_found && error == std::errc::no_such_file_or_directory;
}

ReadFailure readFailure(const QFile &file, const QString &path, std::optional<std::errc> code)
{
    ReadFailure failure;
    failure.missing = isMissing(path);
    failure.opened = file.isOpen();
    // Qt words a folder in its own way; the system's words match the other reasons.
    if (!code && QFileInfo(path).isDir())
        code = std::errc::is_a_directory;
    failure.reason = code ? QString::fromLocal8Bit(std::make_error_code(*code).message()) : file.errorString();
    return failure;
}

std::optional<QByteArray> readFileBytes(const QString &path, ReadFailure *failure, qint64 maxBytes)
{
    QFile file(path);
    const auto fail = [&](std::optional<std::errc> code = std::nullopt) -> std::optional<QByteArray> {
        if (failure)
            *failure = readFailure(file, path, code);
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly))
        return fail();
    if (maxBytes >= 0 && file.size() > maxBytes)
        return fail(std::errc::file_too_large);
    QByteArray bytes = file.readAll();
    if (maxBytes >= 0 && bytes.size() > maxBytes)
        return fail(std::errc::file_too_large);
    if (file.error() != QFileDevice::NoError)
        return fail();
    return bytes;
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, ReadFailure &failure)
{
    QFile file(path);
    const auto fail = [&](std::optional<std::errc> code = std::nullopt) -> std::optional<QByteArray> {
        failure = readFailure(file, path, code);
        return std::nullopt;
    };
#ifdef Q_OS_UNIX
    // Opened without waiting (a pipe with no writer would hold open() up for ever), then asked
    // what it is before a byte is read: a device such as /dev/zero never ends.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        failure = readFailure(file, path, static_cast<std::errc>(error));
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        failure = readFailure(file, path, folder ? std::errc::is_a_directory : std::errc::invalid_argument);
        if (!folder) {
            failure.refused = true;
            failure.reason = QCoreApplication::translate(
                "qv::TextFiles", "It is not a file (a device or a pipe stands there), so it was not read");
        }
        return std::nullopt;
    }
    // A regular file reads as usual; the flag only mattered for opening.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail();
    }
#else
    if (!QFileInfo(path).isFile() && QFileInfo::exists(path)) {
        failure = readFailure(file, path, std::errc::invalid_argument);
        failure.refused = true;
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly))
        return fail();
#endif
    const auto tooLarge = [&]() -> std::optional<QByteArray> {
        fail(std::errc::file_too_large);
        failure.refused = true;
        return std::nullopt;
    };
    if (file.size() > maxBytes)
        return tooLarge();
    // Read to the end, never past the bound: a file may grow while it is read.
    QByteArray bytes = file.read(file.size());
    while (file.error() == QFileDevice::NoError && bytes.size() <= maxBytes) {
        const QByteArray more = file.read(std::min<qint64>(1 << 16, maxBytes + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError)
        return fail();
    if (bytes.size() > maxBytes)
        return tooLarge();
    return bytes;
}

std::optional<LeadingLines> readLeadingLines(QIODevice &device, int maxLines, qint64 maxBytes, qint64 chunk)
{
    // The end is where a read gives nothing: some files (those of /proc) say they are empty and are not.
    LeadingLines read;
    int lines = 0;
    qsizetype scanned = 0;
    bool atEnd = false;
    for (;;) {
        const char *b = read.bytes.constData();
        const qsizetype n = read.bytes.size();
        while (scanned < n && lines < maxLines) {
            if (b[scanned] == '\n') {
                ++lines;
            } else if (b[scanned] == '\r') {
                if (scanned + 1 == n && !atEnd)
                    break; // an LF may follow in the next chunk
                ++lines;
                if (scanned + 1 < n && b[scanned + 1] == '\n')
                    ++scanned;
            }
            ++scanned;
        }
        if (lines == maxLines || atEnd) {
            if (lines == maxLines) {
                read.more = scanned < n || (!atEnd && !device.atEnd());
                read.bytes.truncate(scanned);
            }
            if (read.bytes.size() > maxBytes)
                return std::nullopt;
            return read;
        }
        // One byte beyond the bound is enough to know that the lines kept would pass it.
        if (n > maxBytes)
            return std::nullopt;
        const qint64 wanted = std::min(chunk, maxBytes + 1 - n);
        read.bytes.resize(n + wanted);
        const qint64 got = device.read(read.bytes.data() + n, wanted);
        if (got < 0)
            return std::nullopt;
        read.bytes.resize(n + got);
        atEnd = got == 0;
    }
}

bool writeTextFile(const QString &path, const QString &text, bool byteOrderMark, QString *error)
{
    return writeFileSafely(path, encodeFileText(text, byteOrderMark), error);
}

} // namespace qv
