#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

// The address book lives in two files of the start directory: the number of entries,
// and the entries one a line.
inline const QString AddressCountFile = QStringLiteral("addnum.qvn");
inline const QString AddressEntriesFile = QStringLiteral("address.qvn");
// The one entry of a cleared book.
inline const QString DefaultAddress = QStringLiteral("http://www.example.com/");

// Reads a text one free-format value at a time: leading blanks are skipped; a value
// ends at a comma or at the end of its line; a value that begins with a double quote
// ends at the next double quote (two double quotes inside it stand for one), and
// anything after it up to the next comma or line end is passed over.
class FreeFormatReader {
public:
    explicit FreeFormatReader(const QString &text) : m_text(text) {}
    // The next value, or nothing at the end of the text.
    std::optional<QString> next();

private:
    bool atLineEnd() const;
    void skipLineEnd();
    QString m_text;
    qsizetype m_pos = 0;
};

// A value as it must be written so that the reader gives it back whole: in double
// quotes when it holds a comma or a double quote or starts with a blank, else as it
// is. (A value holds no line end: each is one line of a text box.)
QString freeFormatField(const QString &value);

struct AddressBookRead {
    enum class Failure { None, CountFile, EntriesFile };
    Failure failure = Failure::None;
    int count = 0;       // as the count file gives it, when it could be read
    QStringList entries; // the entries read, also those read before a failure
    // Neither file is there: the book was never saved in this folder. Such a
    // book fails on its count file like any other that can't be read; its first
    // use opens it empty.
    bool noBookYet = false;
    // Why the failed file could not be read, in the system's words ("Permission
    // denied"); empty when it was read and its content is wrong.
    QString reason;
};

// Reads the book from a folder: the count, then that many values of the entries file.
AddressBookRead readAddressBook(const QString &folder);

// The entries file's text as Save writes it: each entry and a line end, then one more line end.
QString addressEntriesText(const QStringList &entries);

// Writes one of the book's files whole, or leaves the old one as it was; false when it could not
// be written, and error (when given) says why.
bool writeAddressFile(const QString &folder, const QString &fileName, const QString &text, QString *error = nullptr);

} // namespace qv
