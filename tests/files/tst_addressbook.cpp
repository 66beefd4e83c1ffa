/*
 * Checks the address book, kept as a count file "addnum.qvn" and an entries file "address.qvn" in
 * one folder. Read rows put raw bytes into a fresh temporary folder, call readAddressBook, and
 * compare the entries, the failure kind and the count. Write tests save through writeAddressFile
 * and addressEntriesText, then check the bytes on disk and read them back, so saving and reading
 * are held to each other. FreeFormatReader's value splitting and decodeFileText's choice of
 * encoding are checked alone, on text and bytes in memory.
 */
#include "AddressBook.h"
#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

// Registering the failure enum as a metatype lets it be a QTest data column that addColumn and
// QFETCH can carry.
Q_DECLARE_METATYPE(qv::AddressBookRead::Failure)

namespace {

// QVERIFY returns only from this helper when the open fails; the calling test goes on, and its
// later checks meet the file that was never written.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that can't be opened gives a marker text, so it never compares equal to an expected empty
// file.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

class TestAddressBook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freeFormat_data();
    void freeFormat();
    void read_data();
    void read();
    void savedEntriesComeBackWhole_data();
    void savedEntriesComeBackWhole();
    void savedBookByteForByte();
    void writeFailureLeavesTheOldFile();
    void decode_data();
    void decode();
};

// Each row gives a text and the values FreeFormatReader hands back in turn; for example "a, b\r\n"
// gives "a" then "b", since the comma ends a value and the blank after it is skipped.
void TestAddressBook::freeFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("one a line") << "a.html\r\nb.html\r\n" << QStringList{"a.html", "b.html"};
    QTest::newRow("leading blanks skipped, trailing kept") << "  \ta b \r\n" << QStringList{"a b "};
    QTest::newRow("comma ends a value") << "a,b\r\nc\r\n" << QStringList{"a", "b", "c"};
    QTest::newRow("blank after comma skipped") << "a, b\r\n" << QStringList{"a", "b"};
    QTest::newRow("quoted comma") << "\"a,b\"\r\nc" << QStringList{"a,b", "c"};
    // After a closing quote the rest up to the next comma or line end is thrown away, so
    // "\"a\"xy,b" gives "a" and "b".
    QTest::newRow("rest after closing quote dropped") << "\"a\"xy,b\r\nc\r\n" << QStringList{"a", "b", "c"};
    QTest::newRow("doubled quote inside quotes") << "\"say \"\"hi\"\", x\"\r\n" << QStringList{"say \"hi\", x"};
    QTest::newRow("quote inside a bare value") << "a\"b\r\n" << QStringList{"a\"b"};
    QTest::newRow("unclosed quote ends with its line") << "\"ab\r\nc\r\n" << QStringList{"ab", "c"};
    // An empty line still gives one empty value, while empty text gives none at all.
    QTest::newRow("empty line is an empty value") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"};
    QTest::newRow("line feeds alone") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("no line end at the end") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("empty text") << "" << QStringList{};
}

void TestAddressBook::freeFormat()
{
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    FreeFormatReader reader(text);
    QStringList read;
    // next() returns an empty optional once the text is used up, which ends the loop.
    while (const std::optional<QString> v = reader.next())
        read << *v;
    QCOMPARE(read, values);
}

void TestAddressBook::read_data()
{
    // A column holding "(none)" makes read() leave that file unwritten.
    QTest::addColumn<QByteArray>("count");   // "(none)": no such file
    QTest::addColumn<QByteArray>("entries"); // "(none)": no such file
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<AddressBookRead::Failure>("failure");
    using F = AddressBookRead::Failure;
    QTest::newRow("saved book") << QByteArray("2\r\n") << QByteArray("page1.html\r\npage2.html\r\n\r\n")
                                << QStringList{"page1.html", "page2.html"} << F::None;
    // The count limits how many values are taken: a count of 1 over three lines keeps only "a".
    QTest::newRow("more lines than the count")
        << QByteArray("1\r\n") << QByteArray("a\r\nb\r\nc\r\n") << QStringList{"a"} << F::None;
    // An unquoted comma splits one line into two values, and the count of 2 stops there, so "c" is
    // never read.
    QTest::newRow("old book with a comma entry")
        << QByteArray("2\r\n") << QByteArray("a,b\r\nc\r\n\r\n") << QStringList{"a", "b"} << F::None;
    QTest::newRow("count with blanks") << QByteArray("  3 \r\n") << QByteArray("a\r\nb\r\nc\r\n")
                                       << QStringList{"a", "b", "c"} << F::None;
    // A count of zero or below, one that isn't a number, or an empty or missing count file each
    // give CountFile and no entries.
    QTest::newRow("count 0") << QByteArray("0\r\n") << QByteArray("a\r\n") << QStringList{} << F::CountFile;
    QTest::newRow("negative count") << QByteArray("-2\r\n") << QByteArray("a\r\n") << QStringList{} << F::CountFile;
    QTest::newRow("count not a number") << QByteArray("two\r\n") << QByteArray("a\r\n") << QStringList{}
                                        << F::CountFile;
    QTest::newRow("empty count file") << QByteArray("") << QByteArray("a\r\n") << QStringList{} << F::CountFile;
    QTest::newRow("no count file") << QByteArray("(none)") << QByteArray("a\r\n") << QStringList{} << F::CountFile;
    QTest::newRow("no entries file") << QByteArray("1\r\n") << QByteArray("(none)") << QStringList{} << F::EntriesFile;
    // Too few values keeps those read but still reports EntriesFile.
    QTest::newRow("fewer entries than the count")
        << QByteArray("3\r\n") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"} << F::EntriesFile;
}

void TestAddressBook::read()
{
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, entries);
    QFETCH(QStringList, expected);
    QFETCH(AddressBookRead::Failure, failure);
    QTemporaryDir dir;
    if (count != "(none)")
        writeBytes(dir.filePath("addnum.qvn"), count);
    if (entries != "(none)")
        writeBytes(dir.filePath("address.qvn"), entries);
    const AddressBookRead book = readAddressBook(dir.path());
    QCOMPARE(book.entries, expected);
    QCOMPARE(book.failure, failure);
    // The count is compared only on success, where it matches the number of entries read.
    if (failure == AddressBookRead::Failure::None)
        QCOMPARE(book.count, int(expected.size()));
}

void TestAddressBook::savedEntriesComeBackWhole_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("file");
    // Each entry is saved on its own CRLF line and the file ends with an empty line; entries
    // holding a comma or quote are quoted with inner quotes doubled, and other text is written as
    // UTF-8.
    QTest::newRow("plain") << QStringList{"http://a.org/", "b.html"} << QByteArray("http://a.org/\r\nb.html\r\n\r\n");
    QTest::newRow("comma") << QStringList{"a.html,b", "last.html"} << QByteArray("\"a.html,b\"\r\nlast.html\r\n\r\n");
    QTest::newRow("double quote") << QStringList{"say\"x", "\"q\""}
                                  << QByteArray("\"say\"\"x\"\r\n\"\"\"q\"\"\"\r\n\r\n");
    QTest::newRow("not ASCII") << QStringList{"café.html"} << QByteArray("caf\xC3\xA9.html\r\n\r\n");
}

void TestAddressBook::savedEntriesComeBackWhole()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    QVERIFY(writeAddressFile(dir.path(), AddressCountFile, QString::number(entries.size()) + "\r\n"));
    QVERIFY(writeAddressFile(dir.path(), AddressEntriesFile, addressEntriesText(entries)));
    QCOMPARE(readBytes(dir.filePath("address.qvn")), file);
    const AddressBookRead book = readAddressBook(dir.path());
    QCOMPARE(book.failure, AddressBookRead::Failure::None);
    QCOMPARE(book.entries, entries);
}

void TestAddressBook::savedBookByteForByte()
{
    QTemporaryDir dir;
    QVERIFY(writeAddressFile(dir.path(), AddressCountFile, "2\r\n"));
    QVERIFY(writeAddressFile(dir.path(), AddressEntriesFile, addressEntriesText({"page1.html", "page2.html"})));
    QCOMPARE(readBytes(dir.filePath("addnum.qvn")), QByteArray("2\r\n"));
    QCOMPARE(readBytes(dir.filePath("address.qvn")), QByteArray("page1.html\r\npage2.html\r\n\r\n"));
    // After both writes the folder holds just the two named files and nothing else.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"addnum.qvn", "address.qvn"}));
}

void TestAddressBook::writeFailureLeavesTheOldFile()
{
    QTemporaryDir dir;
    // A folder in the entries file's place makes the write return false, and the folder is still
    // there afterwards.
    QVERIFY(QDir(dir.path()).mkdir("address.qvn"));
    QVERIFY(!writeAddressFile(dir.path(), AddressEntriesFile, "x\r\n"));
    QVERIFY(QFileInfo(dir.filePath("address.qvn")).isDir());
    // Writing into a folder that doesn't exist also returns false.
    QVERIFY(!writeAddressFile(dir.filePath("no such folder"), AddressCountFile, "1\r\n"));
}

void TestAddressBook::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Valid UTF-8 is read as UTF-8 and a leading byte order mark is dropped; bytes that aren't
    // valid UTF-8 are read as Windows-1252.
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("café");
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF"
                                                       "a\r\n")
                                         << QString("a\r\n");
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80 \x93x\x94") << QString::fromUtf8("café € “x”");
}

void TestAddressBook::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeFileText(bytes), text);
}

// Builds a main with no application object that runs every private slot above.
QTEST_APPLESS_MAIN(TestAddressBook)
#include "tst_addressbook.moc"
