#pragma once

// The inputs of the harnesses: texts in UTF-8, one after the other, each ended by a NUL byte
// (the last may go without). The seed maker writes them the same way.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace qv::fuzz {

// UTF-8 as it stands: QString::fromUtf8 would drop a leading U+FEFF.
inline QString textOf(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

inline QStringList fieldsOf(const uint8_t *data, size_t size)
{
    QStringList fields;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &piece : bytes.split('\0'))
        fields << textOf(piece);
    return fields;
}

inline QByteArray inputOf(const QStringList &fields)
{
    QByteArray bytes;
    for (const QString &field : fields)
        bytes += field.toUtf8() + '\0';
    return bytes;
}

// The field at index, or the empty text when the input has fewer.
inline QString field(const QStringList &fields, int index)
{
    return index < fields.size() ? fields[index] : QString();
}

// Do all line ends of the text read CR LF, as in the program's text boxes and in what Open gives?
inline bool linesEndInCrLf(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            return false;
        if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))
            return false;
    }
    return true;
}

// A contract that does not hold: say which, and stop so that libFuzzer keeps the input.
[[noreturn]] inline void broken(const char *contract, const QString &detail = QString())
{
    std::fprintf(stderr, "Contract broken: %s\n%s\n", contract, qUtf8Printable(detail));
    std::abort();
}

inline void require(bool holds, const char *contract, const QString &detail = QString())
{
    if (!holds)
        broken(contract, detail);
}

} // namespace qv::fuzz
