// The address book files. Input: the entries of a book, or any text read as its entries file.
//
// Contract:
// - a book saved and loaded again gives back every entry exactly (an entry is one line of a
//   text box, so it holds no line end);
// - the reader takes any entries file apart without reading past it, and what it gives, saved
//   and loaded again, comes back the same.

#include "AddressBook.h"
#include "FuzzInput.h"

#include <QTemporaryDir>

using namespace qv;
using namespace qv::fuzz;

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

bool holdsLineEnd(const QString &s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

// Saves the book as its dialog does and loads it back.
void checkSavedBook(const QStringList &entries)
{
    const QString dir = folder().path();
    require(writeAddressFile(dir, AddressCountFile, QString::number(entries.size()) + QStringLiteral("\r\n")) &&
                writeAddressFile(dir, AddressEntriesFile, addressEntriesText(entries)),
            "the book is written");
    const AddressBookRead read = readAddressBook(dir);
    if (entries.isEmpty()) {
        require(read.failure == AddressBookRead::Failure::CountFile, "an empty book's count fails the load");
        return;
    }
    require(read.failure == AddressBookRead::Failure::None, "a saved book loads");
    require(read.entries == entries, "every saved entry comes back", entries.join(QStringLiteral("|")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList fields = fieldsOf(data, size);
    QStringList entries;
    for (const QString &f : fields)
        if (!holdsLineEnd(f))
            entries << f;
    checkSavedBook(entries);

    // The whole input as an entries file: every value the reader gives is one piece of a line.
    QStringList values;
    FreeFormatReader reader(textOf(QByteArrayView(data, qsizetype(size))));
    while (const auto value = reader.next()) {
        require(!holdsLineEnd(*value), "a value never holds a line end", *value);
        values << *value;
        require(values.size() <= qsizetype(size), "every value takes at least one character");
    }
    checkSavedBook(values);
    return 0;
}
