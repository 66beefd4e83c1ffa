/*
 * Reads and writes the address book's two files as free-format text. The reader hands out one
 * value at a time, and freeFormatField quotes a value so that it reads back whole. readAddressBook
 * reads the count file first and takes its first value as the number of entries. Only then does it
 * read exactly that many values from the entries file. Writing goes through writeFileSafely with
 * the text encoded as the program's files are.
 */
#include "AddressBook.h"

#include "SafeWrite.h"
#include "TextFiles.h"

#include <QDir>
#include <QFile>

namespace qv {

namespace {

const QString CrLf = QStringLiteral("\r\n");

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

std::optional<QString> readFile(const QString &path, ReadFailure &failure)
{
    // readFileBytes fills failure when the read fails, and the text is decoded only when bytes
    // came back.
    const std::optional<QByteArray> bytes = readFileBytes(path, &failure);
    return bytes ? std::optional<QString>(decodeFileText(*bytes)) : std::nullopt;
}

} // namespace

bool FreeFormatReader::atLineEnd() const
{
    return m_pos >= m_text.size() || isLineEnd(m_text[m_pos]);
}

void FreeFormatReader::skipLineEnd()
{
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\r'))
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n'))
        ++m_pos;
}

std::optional<QString> FreeFormatReader::next()
{
    while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
        ++m_pos;
    // Only the end of the text gives nothing. An empty line gives an empty value and moves on to
    // the next line.
    if (m_pos >= m_text.size())
        return std::nullopt;

    QString value;
    if (m_text[m_pos] == QLatin1Char('"')) {
        ++m_pos;
        while (!atLineEnd()) {
            const QChar c = m_text[m_pos++];
            if (c != QLatin1Char('"')) {
                value += c;
            } else if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"')) {
                value += c;
                ++m_pos;
            } else {
                break;
            }
        }
        // Whatever stands between the closing quote and the value's end is not part of it.
        while (!atLineEnd() && m_text[m_pos] != QLatin1Char(','))
            ++m_pos;
    } else {
        while (!atLineEnd() && m_text[m_pos] != QLatin1Char(','))
            value += m_text[m_pos++];
    }
    // A comma is eaten so the next value starts behind it; otherwise one CR, LF or CR LF is eaten
    // so the next value starts on the next line.
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(','))
        ++m_pos;
    else
        skipLineEnd();
    return value;
}

QString freeFormatField(const QString &value)
{
    // The reader skips blanks in front of a value, so a value that starts with one (or is
    // nothing but blanks) is quoted too.
    const bool leadingBlank = !value.isEmpty() && isBlank(value.front());
    if (!leadingBlank && !value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')))
        return value;
    QString quoted = value;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

AddressBookRead readAddressBook(const QString &folder)
{
    AddressBookRead read;
    const QDir dir(folder);
    ReadFailure failure;
    const std::optional<QString> countText = readFile(dir.filePath(AddressCountFile), failure);
    if (!countText) {
        read.failure = AddressBookRead::Failure::CountFile;
        read.reason = failure.reason;
        // Set only when the count file is missing and the entries file is missing too.
        read.noBookYet = failure.missing && isMissing(dir.filePath(AddressEntriesFile));
        return read;
    }
    const std::optional<QString> countValue = FreeFormatReader(*countText).next();
    bool isNumber = false;
    const int count = countValue ? countValue->trimmed().toInt(&isNumber) : 0;
    // A count that is not a number, or is zero or less, fails with an empty reason.
    if (!isNumber || count <= 0) {
        read.failure = AddressBookRead::Failure::CountFile;
        return read;
    }
    read.count = count;

    const std::optional<QString> entriesText = readFile(dir.filePath(AddressEntriesFile), failure);
    if (!entriesText) {
        read.failure = AddressBookRead::Failure::EntriesFile;
        read.reason = failure.reason;
        return read;
    }
    FreeFormatReader reader(*entriesText);
    // Values beyond the count are never read. A shorter file fails with an empty reason and keeps
    // the entries read so far.
    for (int i = 0; i < count; ++i) {
        const std::optional<QString> value = reader.next();
        if (!value) {
            read.failure = AddressBookRead::Failure::EntriesFile;
            return read;
        }
        read.entries << *value;
    }
    return read;
}

QString addressEntriesText(const QStringList &entries)
{
    QString text;
    for (const QString &entry : entries)
        text += freeFormatField(entry) + CrLf;
    // The extra line end reads back as an empty value, which lies beyond the count and is never
    // read.
    return text + CrLf;
}

bool writeAddressFile(const QString &folder, const QString &fileName, const QString &text, QString *error)
{
    return writeFileSafely(QDir(folder).filePath(fileName), encodeFileText(text), error);
}

} // namespace qv
