/*
 * Tests how reads report failures: each case puts one state at a path in a fresh temporary folder
 * with place, reads it through readFileBytes, readPageFiles, readDefaultBrowser or
 * readAddressBook, and compares the flags and reason the reader gives. The expected reasons are
 * whole system error texts, so they must match the wording the platform reports word for word. An
 * empty reason marks a file that was read but whose content was judged wrong.
 */
#include "AddressBook.h"
#include "PageFiles.h"
#include "StringPage.h"
#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

// Lets QTest columns and QFETCH carry these two enum types; without it addColumn for them would
// not compile.
Q_DECLARE_METATYPE(qv::AddressBookRead::Failure)
Q_DECLARE_METATYPE(qv::PageRead::Status)

namespace {

// Compared verbatim with the reader's reason strings.
const QString NoSuchFile = QStringLiteral("No such file or directory");
const QString IsAFolder = QStringLiteral("Is a directory");
const QString ReadError = QStringLiteral("Input/output error");

// Puts something at a path: "(none)" leaves nothing there, "(folder)" a folder,
// "(broken link)" a link to nothing, "(read error)" a file that opens and then
// fails to read (the process's own memory, unreadable at its start); anything
// else is the file's bytes.
void place(const QString &path, const QByteArray &what)
{
    // Returns before anything is made, so the path stays absent, and for "gone/f" its folder too.
    if (what == "(none)")
        return;
    if (what == "(folder)") {
        QVERIFY(QDir().mkpath(path));
    } else if (what == "(broken link)") {
        // The target path + ".gone" is never created, so the link dangles.
        QVERIFY(QFile::link(path + ".gone", path));
    } else if (what == "(read error)") {
        // Depends on Linux /proc: opening succeeds, reading from offset zero fails.
        QVERIFY(QFile::link("/proc/self/mem", path));
    } else {
        // A failed QVERIFY or QCOMPARE in this helper records the failure and returns from place
        // only; the calling test runs on.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A short write counts as a failure of the case, so the file holds exactly what.
        QCOMPARE(f.write(what), what.size());
    }
}

} // namespace

class TestReadFailures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readFile_data();
    void readFile();
    void pageOpenSaysWhy_data();
    void pageOpenSaysWhy();
    void defaultBrowserSaysWhy();
    void addressBook_data();
    void addressBook();
};

void TestReadFailures::readFile_data()
{
    QTest::addColumn<QString>("name"); // inside a fresh folder
    QTest::addColumn<QByteArray>("what");
    // Whether bytes come back; missing says nothing exists at the path, opened says the file
    // opened before reading failed.
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("reason");
    // "a\r\n" must come back unchanged, so the reader does no line-end translation.
    QTest::newRow("file") << "f" << QByteArray("a\r\n") << true << false << false << "";
    QTest::newRow("empty file") << "f" << QByteArray("") << true << false << false << "";
    QTest::newRow("nothing") << "f" << QByteArray("(none)") << false << true << false << NoSuchFile;
    // Still missing, not some other failure, when the parent folder is absent too.
    QTest::newRow("nothing, nor its folder")
        << "gone/f" << QByteArray("(none)") << false << true << false << NoSuchFile;
    QTest::newRow("folder") << "f" << QByteArray("(folder)") << false << false << false << IsAFolder;
    // A link that leads nowhere is something the user made: not a file never made.
    QTest::newRow("broken link") << "f" << QByteArray("(broken link)") << false << false << false << NoSuchFile;
    QTest::newRow("read error") << "f" << QByteArray("(read error)") << false << false << true << ReadError;
}

void TestReadFailures::readFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, what);
    QFETCH(bool, read);
    QFETCH(bool, missing);
    QFETCH(bool, opened);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    place(path, what);

    // Default-constructed; on success its fields must stay false and empty, as the first two rows
    // expect.
    ReadFailure failure;
    const std::optional<QByteArray> bytes = readFileBytes(path, &failure);
    QCOMPARE(bytes.has_value(), read);
    if (read)
        QCOMPARE(*bytes, what);
    QCOMPARE(failure.missing, missing);
    QCOMPARE(failure.opened, opened);
    QCOMPARE(failure.reason, reason);
    // isMissing must agree with failure.missing, so a broken link is not missing to it either.
    QCOMPARE(isMissing(path), missing);
    QCOMPARE(readFileBytes(path).has_value(), read); // the same without asking why
}

void TestReadFailures::pageOpenSaysWhy_data()
{
    QTest::addColumn<QString>("ending"); // the file put in a bad state
    QTest::addColumn<QByteArray>("what");
    QTest::addColumn<PageRead::Status>("result");
    QTest::addColumn<QString>("reason");
    using R = PageRead::Status;
    // A missing page stops the open as NotOpened, unlike a missing companion.
    QTest::newRow("no page") << ".html" << QByteArray("(none)") << R::NotOpened << NoSuchFile;
    QTest::newRow("page is a folder") << ".html" << QByteArray("(folder)") << R::NotOpened << IsAFolder;
    // Opened but not read: reported like a companion that fails.
    QTest::newRow("page read error") << ".html" << QByteArray("(read error)") << R::Failed << ReadError;
    // A companion that is missing is no failure (see tst_pagefiles); one that leads nowhere is.
    QTest::newRow("guide a broken link") << ".hil" << QByteArray("(broken link)") << R::Failed << NoSuchFile;
    QTest::newRow("colours a folder") << ".col" << QByteArray("(folder)") << R::Failed << IsAFolder;
    // Read but wrong inside: Failed with no system reason.
    QTest::newRow("colours without numbers") << ".col" << QByteArray("blue\r\n") << R::Failed << "";
    QTest::newRow("list read error") << ".list" << QByteArray("(read error)") << R::Failed << ReadError;
}

void TestReadFailures::pageOpenSaysWhy()
{
    QFETCH(QString, ending);
    QFETCH(QByteArray, what);
    QFETCH(PageRead::Status, result);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // A whole page set is written, then the one file named by ending is removed and replaced by
    // the bad state, so companionPath must name a file writePageFiles created or the remove fails.
    const QString path = dir.filePath("page.html");
    StringPage saved;
    saved.doc.setHtmlText("<BODY>\r\n");
    saved.doc.setGuideText("guide\r\n");
    saved.doc.setEntries({"entry"});
    QVERIFY(writePageFiles(saved.doc, path).ok());
    const QString failed = companionPath(path, ending);
    // Removing first is needed because place cannot make a folder or link over an existing file.
    QVERIFY(QFile::remove(failed));
    place(failed, what);

    const PageRead read = readPageFiles(path);
    QCOMPARE(read.status, result);
    // failedPath names the file put in the bad state, the page itself included.
    QCOMPARE(read.failedPath, failed);
    QCOMPARE(read.failureReason, reason);

    // An open that succeeds has no reason to give.
    QVERIFY(writePageFiles(saved.doc, dir.filePath("good.html")).ok());
    // Another name in the same folder, so the damaged set beside it does not affect this read.
    const PageRead good = readPageFiles(dir.filePath("good.html"));
    QCOMPARE(good.status, PageRead::Status::Opened);
    QCOMPARE(good.failedPath, QString());
    QCOMPARE(good.failureReason, QString());
}

void TestReadFailures::defaultBrowserSaysWhy()
{
    QTemporaryDir dir;
    ReadFailure failure;
    // No browser kept yet.
    QVERIFY(!readDefaultBrowser(dir.path(), &failure));
    // With no file kept yet the failure counts as missing.
    QVERIFY(failure.missing);
    QCOMPARE(failure.reason, NoSuchFile);

    place(dir.filePath("defbrows.dat"), "(folder)");
    // Cleared so nothing from the first call carries into the second check.
    failure = {};
    QVERIFY(!readDefaultBrowser(dir.path(), &failure));
    QVERIFY(!failure.missing);
    QCOMPARE(failure.reason, IsAFolder);
}

void TestReadFailures::addressBook_data()
{
    QTest::addColumn<QString>("folder"); // where the book is looked for, inside a fresh folder
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<AddressBookRead::Failure>("failure");
    QTest::addColumn<bool>("noBookYet");
    QTest::addColumn<QString>("reason");
    using F = AddressBookRead::Failure;
    const QByteArray none("(none)");
    const QByteArray count("1\r\n");
    const QByteArray entries("a.html\r\n\r\n");
    QTest::newRow("saved book") << "" << count << entries << F::None << false << "";
    // noBookYet holds only when both files are absent; the count file is then the one reported.
    QTest::newRow("first use") << "" << none << none << F::CountFile << true << NoSuchFile;
    QTest::newRow("first use, folder not made") << "gone" << none << none << F::CountFile << true << NoSuchFile;
    // One file without the other is a damaged book, not a new one.
    QTest::newRow("count file lost") << "" << none << entries << F::CountFile << false << NoSuchFile;
    QTest::newRow("entries file lost") << "" << count << none << F::EntriesFile << false << NoSuchFile;
    QTest::newRow("count file a broken link")
        << "" << QByteArray("(broken link)") << none << F::CountFile << false << NoSuchFile;
    QTest::newRow("count file a folder") << "" << QByteArray("(folder)") << none << F::CountFile << false << IsAFolder;
    QTest::newRow("count file unreadable")
        << "" << QByteArray("(read error)") << entries << F::CountFile << false << ReadError;
    QTest::newRow("entries file unreadable")
        << "" << count << QByteArray("(read error)") << F::EntriesFile << false << ReadError;
    // Read, but wrong inside: the system has nothing to say.
    QTest::newRow("count not a number") << "" << QByteArray("two\r\n") << entries << F::CountFile << false << "";
    // A count of 3 against the entries text that reads as a whole book with a count of 1.
    QTest::newRow("fewer entries than the count")
        << "" << QByteArray("3\r\n") << entries << F::EntriesFile << false << "";
}

void TestReadFailures::addressBook()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, entries);
    QFETCH(AddressBookRead::Failure, failure);
    QFETCH(bool, noBookYet);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // An empty folder is the temporary folder itself; "gone" is a subfolder never made, since
    // place makes nothing for "(none)".
    const QString bookFolder = dir.filePath(folder);
    place(QDir(bookFolder).filePath(AddressCountFile), count);
    place(QDir(bookFolder).filePath(AddressEntriesFile), entries);

    const AddressBookRead book = readAddressBook(bookFolder);
    QCOMPARE(book.failure, failure);
    QCOMPARE(book.noBookYet, noBookYet);
    QCOMPARE(book.reason, reason);
}

// No application object is created; these tests need none.
QTEST_APPLESS_MAIN(TestReadFailures)
#include "tst_readfailures.moc"
