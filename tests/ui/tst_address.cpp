/*
 * Tests the address book dialog: opening it through the link dialog, reading its count file
 * addnum.qvn and entries file address.qvn, adding entries through the Add box, choosing one into
 * the link dialog, saving and clearing. Each test builds a BookFixture, whose temporary directory
 * becomes the main window's start directory and gets the two files written, left out or replaced
 * by a folder. Tests press buttons by object name and check the list, the hidden text box that
 * mirrors it, the count label, the bytes on disk and the messages the fixture's services record.
 * The registry keeps the book once opened, so a test that needs a fresh read destroys it and
 * flushes deferred deletes first.
 */
#include "AddAddressDialog.h"
#include "AddressBookDialog.h"
#include "LinkDialog.h"
#include "MainWindow.h"
#include "UiFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// Sentinels, not file contents: place() writes nothing for Missing, and read() returns Missing
// when the file cannot be opened, so comparing against it means "no file there".
const QByteArray Missing = "(missing)";
const QByteArray Folder = "(a folder)"; // a folder stands where the file would be

// A start directory with the book's files as a test wants them.
struct BookFixture {
    // Declared first so that it is constructed before the members after it and already exists when
    // the constructor body makes it the start directory.
    QTemporaryDir dir;
    UiFixture f;
    MainWindow *w = f.main();
    // Both defaults leave the files missing, which is the first-use case. The files are placed
    // after the start directory is set, and nothing reads them until open() is called.
    explicit BookFixture(const QByteArray &count = Missing, const QByteArray &entries = Missing)
    {
        w->setInitDir(dir.path());
        place("addnum.qvn", count);
        place("address.qvn", entries);
    }
    void place(const char *name, const QByteArray &bytes)
    {
        if (bytes == Folder)
            QVERIFY(QDir(dir.path()).mkdir(name));
        else if (bytes != Missing)
            write(name, bytes);
    }
    // WriteOnly truncates, so this also replaces a file written earlier, as load() does after the
    // book is already open.
    void write(const char *name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const char *name)
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : Missing;
    }
    // Opens the book as the link dialog's button does.
    AddressBookDialog *open()
    {
        // Two clicks, as a user would make them: the main window's Command3 shows the link dialog,
        // and that dialog's Command3 opens the book. The book is then fetched from the registry,
        // not made here.
        click(w, "Command3");
        click(f.registry.get<LinkDialog>(), "Command3");
        return f.registry.existing<AddressBookDialog>();
    }
    QStringList entries(AddressBookDialog *book)
    {
        QStringList list;
        // Item texts in list order, which the tests compare against the order of the lines in the
        // file.
        for (int i = 0; i < control<QListWidget>(book, "List1")->count(); ++i)
            list << control<QListWidget>(book, "List1")->item(i)->text();
        return list;
    }
    // The hidden box holds the same entries, one per line with a trailing '\n', or nothing when
    // the list is empty.
    QString hidden(AddressBookDialog *book) { return control<QPlainTextEdit>(book, "Text1")->toPlainText(); }
    void add(AddressBookDialog *book, const QString &address)
    {
        // Command4 opens the Add box and its Command1 is Ok. An empty address is refused with a
        // message and the box stays open (see addAndCancel).
        click(book, "Command4");
        AddAddressDialog *a = f.registry.existing<AddAddressDialog>();
        QVERIFY(a && a->isVisible());
        control<QLineEdit>(a, "Text1")->setText(address);
        click(a, "Command1");
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared; each `_data` slot supplies rows
// to the slot of the same name without the suffix.
class TestAddress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }
    void design();
    void load_data();
    void load();
    void okPutsTheChoiceIntoTheLinkDialog();
    void addAndCancel();
    void addAfterAFailedLoad();
    void saveByteForByte();
    void commaAndQuoteComeBackWhole();
    void saveFailures_data();
    void saveFailures();
    void clear_data();
    void clear();
    void clearFailures_data();
    void clearFailures();
    void newForgetsUnsavedAdditions();
};

void TestAddress::design()
{
    BookFixture t("1\r\n", "a.html\r\n");
    AddressBookDialog *book = t.open();
    QCOMPARE(book->windowTitle(), QString("Address Book"));
    QVERIFY(book->isModal());
    QCOMPARE(control<QLabel>(book, "Label1")->text(), QString("Number of Links:"));
    QCOMPARE(control<QPushButton>(book, "Command1")->text(), QString("&Ok"));
    QCOMPARE(control<QPushButton>(book, "Command2")->text(), QString("&Cancel"));
    QCOMPARE(control<QPushButton>(book, "Command4")->text(), QString("&Add...."));
    QCOMPARE(control<QPushButton>(book, "Command3")->text(), QString("&Save...."));
    QCOMPARE(control<QPushButton>(book, "Command5")->text(), QString("C&lear"));
    // The mirror of the list exists on the dialog but is never shown.
    QVERIFY(control<QPlainTextEdit>(book, "Text1")->isHidden());
    click(book, "Command4");
    AddAddressDialog *a = t.f.registry.existing<AddAddressDialog>();
    QCOMPARE(a->windowTitle(), QString("Add"));
    QVERIFY(a->windowFlags() & Qt::Tool);
    QVERIFY(control<QPushButton>(a, "Command1")->isDefault());
}

void TestAddress::load_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("fails");
    // Why the book could not be read, in the system's words; empty when its content is wrong.
    QTest::addColumn<QString>("reason");
    // "saved book": count 2 and the lines page1, page2 and a blank one give two entries and the
    // label "2". The blank line the file ends with is not read as an entry.
    QTest::newRow("saved book") << QByteArray("2\r\n") << QByteArray("page1.html\r\npage2.html\r\n\r\n")
                                << QStringList{"page1.html", "page2.html"} << "2" << false << "";
    // Only as many lines as the count says are read, so "c" is never reached.
    QTest::newRow("more lines than the count")
        << QByteArray("2\r\n") << QByteArray("a\r\nb\r\nc\r\n") << QStringList{"a", "b"} << "2" << false << "";
    // An unquoted line "a,b" splits into two entries, which already fill the count of 2, so "c" is
    // dropped.
    QTest::newRow("old comma entry splits")
        << QByteArray("2\r\n") << QByteArray("a,b\r\nc\r\n\r\n") << QStringList{"a", "b"} << "2" << false << "";
    // A zero count and a count that is not a number both fail with no system reason, and the label
    // stays empty.
    QTest::newRow("count 0") << QByteArray("0\r\n") << QByteArray("a\r\n") << QStringList{} << "" << true << "";
    QTest::newRow("count not a number") << QByteArray("x\r\n") << QByteArray("a\r\n") << QStringList{} << "" << true
                                        << "";
    // A first use: no book was ever saved here. It opens empty and says nothing.
    QTest::newRow("no files") << Missing << Missing << QStringList{} << "0" << false << "";
    // The message names addnum.qvn even when the entries file is the one missing.
    QTest::newRow("no entries file") << QByteArray("1\r\n") << Missing << QStringList{} << "" << true
                                     << "No such file or directory";
    QTest::newRow("no count file") << Missing << QByteArray("a\r\n") << QStringList{} << "" << true
                                   << "No such file or directory";
    QTest::newRow("count file a folder") << Folder << Missing << QStringList{} << "" << true << "Is a directory";
    // The two entries read before the failure stay in the list, but the label stays empty.
    QTest::newRow("fewer entries than the count")
        << QByteArray("3\r\n") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"} << "" << true << "";
}

void TestAddress::load()
{
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, entries);
    QFETCH(QStringList, expected);
    QFETCH(QString, label);
    QFETCH(bool, fails);
    QFETCH(QString, reason);
    BookFixture t(count, entries);
    AddressBookDialog *book = t.open();
    QVERIFY(book->isVisible());
    QCOMPARE(t.entries(book), expected);
    // For "saved book" this is "page1.html\npage2.html\n".
    QCOMPARE(t.hidden(book), expected.isEmpty() ? QString() : expected.join('\n') + '\n');
    QCOMPARE(control<QLabel>(book, "Label2")->text(), label);
    if (fails) {
        QCOMPARE(t.f.services.messages.size(), 1);
        // The message stays; where the system said why, its reason follows under a warning.
        if (reason.isEmpty()) {
            // A content error gets a critical icon with no second line, while an error the system
            // reports gets a warning icon with its reason.
            QCOMPARE(t.f.services.lastMessage(), QString("Error can't open, read or find addnum.qvn"));
            QCOMPARE(t.f.services.messages.last().icon, MsgIcon::Critical);
        } else {
            QCOMPARE(t.f.services.lastMessage(), "Error can't open, read or find addnum.qvn\n" + reason);
            QCOMPARE(t.f.services.messages.last().icon, MsgIcon::Exclamation);
        }
    } else {
        QCOMPARE(t.f.services.messages.size(), 0);
    }
    // Opening again does not read the files again.
    click(book, "Command2");
    // The folder has to go first, or write() cannot create the count file in its place.
    if (count == Folder)
        QVERIFY(QDir(t.dir.path()).rmdir("addnum.qvn"));
    t.write("addnum.qvn", "1\r\n");
    t.write("address.qvn", "new.html\r\n");
    // The same dialog object comes back, and its unchanged list shows that the new files were not
    // read.
    QCOMPARE(t.open(), book);
    QCOMPARE(t.entries(book), expected);
}

void TestAddress::okPutsTheChoiceIntoTheLinkDialog()
{
    BookFixture t("2\r\n", "one.html\r\ntwo.html\r\n\r\n");
    AddressBookDialog *book = t.open();
    LinkDialog *link = t.f.registry.get<LinkDialog>();
    // Ok copies the current row's text into the link dialog's Text1 and hides the book.
    control<QListWidget>(book, "List1")->setCurrentRow(0);
    click(book, "Command1");
    QVERIFY(!book->isVisible());
    QCOMPARE(control<QLineEdit>(link, "Text1")->text(), QString("one.html"));

    control<QLineEdit>(link, "Text1")->setText("typed.html");
    click(link, "Command3");
    // With no current item, Ok empties the link field and replaces what was typed there.
    control<QListWidget>(book, "List1")->clearSelection();
    control<QListWidget>(book, "List1")->setCurrentItem(nullptr);
    click(book, "Command1");
    QCOMPARE(control<QLineEdit>(link, "Text1")->text(), QString());

    // A double click chooses too.
    click(link, "Command3");
    // The signal is emitted directly rather than through a mouse event. The second row is then
    // made current and Ok pressed, and the link field must hold that row.
    Q_EMIT control<QListWidget>(book, "List1")->itemDoubleClicked(control<QListWidget>(book, "List1")->item(1));
    control<QListWidget>(book, "List1")->setCurrentRow(1);
    click(book, "Command1");
    QCOMPARE(control<QLineEdit>(link, "Text1")->text(), QString("two.html"));
}

void TestAddress::addAndCancel()
{
    BookFixture t("1\r\n", "a.html\r\n\r\n");
    AddressBookDialog *book = t.open();
    click(book, "Command4");
    AddAddressDialog *a = t.f.registry.existing<AddAddressDialog>();
    // Ok with an empty address shows a message without an icon, keeps the box open and adds
    // nothing.
    click(a, "Command1");
    QCOMPARE(t.f.services.lastMessage(), QString("Please Enter an Address"));
    QCOMPARE(t.f.services.messages.last().icon, MsgIcon::None);
    QVERIFY(a->isVisible());
    QCOMPARE(t.entries(book), QStringList{"a.html"});

    control<QLineEdit>(a, "Text1")->setText("b.html");
    click(a, "Command1");
    QVERIFY(!a->isVisible());
    QCOMPARE(t.entries(book), (QStringList{"a.html", "b.html"}));
    QCOMPARE(control<QLabel>(book, "Label2")->text(), QString("2"));
    QCOMPARE(t.hidden(book), QString("a.html\nb.html\n"));

    // The Add box keeps its text; its Cancel adds nothing.
    click(book, "Command4");
    // The registry hands back the same Add box, which still holds its last text.
    QCOMPARE(control<QLineEdit>(a, "Text1")->text(), QString("b.html"));
    click(a, "Command2");
    QCOMPARE(control<QListWidget>(book, "List1")->count(), 2);

    // Cancel keeps the additions in the dialog, but only Save writes them.
    click(book, "Command2");
    QVERIFY(!book->isVisible());
    QCOMPARE(t.open(), book);
    QCOMPARE(t.entries(book), (QStringList{"a.html", "b.html"}));
    // The count file still holds the original 1 because only Save writes.
    QCOMPARE(t.read("addnum.qvn"), QByteArray("1\r\n"));
}

void TestAddress::addAfterAFailedLoad()
{
    // The count says 3 but only two entries follow, so the load fails with two entries read.
    BookFixture t("3\r\n", "a\r\nb\r\n");
    AddressBookDialog *book = t.open();
    QVERIFY(control<QLabel>(book, "Label2")->text().isEmpty());
    t.add(book, "c");
    // The count says how many entries the book holds, so that Save keeps the two read before the failure.
    QCOMPARE(control<QLabel>(book, "Label2")->text(), QString("3"));
    click(book, "Command3");
    QCOMPARE(t.read("addnum.qvn"), QByteArray("3\r\n"));
    // Save writes each entry followed by CRLF and then one more CRLF to end the file.
    QCOMPARE(t.read("address.qvn"), QByteArray("a\r\nb\r\nc\r\n\r\n"));

    // A second, independent fixture with no files: the first addition gives the label "1".
    BookFixture none;
    AddressBookDialog *empty = none.open();
    none.add(empty, "first.html");
    QCOMPARE(control<QLabel>(empty, "Label2")->text(), QString("1"));
}

void TestAddress::saveByteForByte()
{
    BookFixture t;
    AddressBookDialog *book = t.open();
    t.add(book, "page1.html");
    t.add(book, "page2.html");
    // Cleared so that only the messages from Save are counted.
    t.f.services.messages.clear();
    click(book, "Command3");
    QCOMPARE(t.f.services.messages.size(), 0);
    QCOMPARE(t.read("addnum.qvn"), QByteArray("2\r\n"));
    QCOMPARE(t.read("address.qvn"), QByteArray("page1.html\r\npage2.html\r\n\r\n"));
    QVERIFY(book->isVisible());

    // A fresh book (after New) reads the same two entries in the same order.
    t.f.registry.destroy<AddressBookDialog>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AddressBookDialog *again = t.open();
    QCOMPARE(t.entries(again), (QStringList{"page1.html", "page2.html"}));
    QCOMPARE(control<QLabel>(again, "Label2")->text(), QString("2"));
}

void TestAddress::commaAndQuoteComeBackWhole()
{
    BookFixture t("1\r\n", "first.html\r\n\r\n");
    AddressBookDialog *book = t.open();
    t.add(book, "page.html?a=1,b=2");
    t.add(book, "say\"hi\".html");
    t.add(book, "last.html");
    click(book, "Command3");
    // One entry read plus three added gives 4.
    QCOMPARE(t.read("addnum.qvn"), QByteArray("4\r\n"));
    QCOMPARE(t.read("address.qvn"),
             QByteArray("first.html\r\n\"page.html?a=1,b=2\"\r\n\"say\"\"hi\"\".html\"\r\nlast.html\r\n\r\n"));
    t.f.registry.destroy<AddressBookDialog>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AddressBookDialog *again = t.open();
    QCOMPARE(t.entries(again), (QStringList{"first.html", "page.html?a=1,b=2", "say\"hi\".html", "last.html"}));
}

void TestAddress::saveFailures_data()
{
    // The count column holds what addnum.qvn contains afterwards when only the entries file is
    // blocked, which shows that the count is written first.
    QTest::addColumn<QString>("blocked"); // a folder stands where this file should be written
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("count");
    QTest::newRow("count file") << "addnum.qvn"
                                << "Error can't save addnum.qvn" << Missing;
    QTest::newRow("entries file") << "address.qvn"
                                  << "Error can't save address.qvn" << QByteArray("1\r\n");
}

void TestAddress::saveFailures()
{
    QFETCH(QString, blocked);
    QFETCH(QString, message);
    QFETCH(QByteArray, count);
    BookFixture t;
    AddressBookDialog *book = t.open();
    t.add(book, "a.html");
    // The folder is made after the book has loaded, so that only Save runs into it.
    QVERIFY(QDir(t.dir.path()).mkdir(blocked));
    t.f.services.messages.clear();
    click(book, "Command3");
    QCOMPARE(t.f.services.messages.size(), 1);
    // The system's reason follows on a second line, under a warning.
    QCOMPARE(t.f.services.lastMessage(), message + "\nFilename refers to a directory");
    QCOMPARE(t.f.services.messages.last().icon, MsgIcon::Exclamation);
    // When the count file fails, the entries file is never written.
    if (blocked == "addnum.qvn")
        QCOMPARE(t.read("address.qvn"), Missing); // the entries are not written after a failed count
    else
        QCOMPARE(t.read("addnum.qvn"), count);
    // A failed save leaves the dialog's list as it was.
    QCOMPARE(t.entries(book), QStringList{"a.html"});
}

void TestAddress::clear_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestAddress::clear()
{
    QFETCH(bool, yes);
    BookFixture t("2\r\n", "a.html\r\nb.html\r\n\r\n");
    AddressBookDialog *book = t.open();
    t.add(book, "c.html");
    // The queued answer is taken by the Yes/No question that Clear asks.
    t.f.services.answers.enqueue(yes ? MsgAnswer::Yes : MsgAnswer::No);
    click(book, "Command5");

    const auto &messages = t.f.services.messages;
    QCOMPARE(messages.first().text, QString("Warning: All addresses will be cleared. Proceed?"));
    QCOMPARE(messages.first().icon, MsgIcon::Exclamation);
    QCOMPARE(messages.first().buttons, MsgButtons::YesNo);
    if (yes) {
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last().text, QString("All addresses have been cleared."));
        QCOMPARE(messages.last().icon, MsgIcon::Information);
        // After Clear, the entries file holds a single default entry with no closing blank line,
        // unlike a file written by Save, and the count is 1.
        QCOMPARE(t.read("address.qvn"), QByteArray("http://www.example.com/\r\n"));
        QCOMPARE(t.read("addnum.qvn"), QByteArray("1\r\n"));
        QCOMPARE(t.entries(book), QStringList{"http://www.example.com/"});
        QCOMPARE(t.hidden(book), QString("http://www.example.com/\n"));
        QCOMPARE(control<QLabel>(book, "Label2")->text(), QString("1"));
    } else {
        // Answering No shows only the question, and the files and the unsaved c.html both stay.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(t.read("address.qvn"), QByteArray("a.html\r\nb.html\r\n\r\n"));
        QCOMPARE(t.read("addnum.qvn"), QByteArray("2\r\n"));
        QCOMPARE(t.entries(book), (QStringList{"a.html", "b.html", "c.html"}));
        QCOMPARE(control<QLabel>(book, "Label2")->text(), QString("3"));
    }
    QVERIFY(book->isVisible());
}

void TestAddress::clearFailures_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("message");
    // The rows cover a block on each file. Clear writes the entries file before the count file.
    QTest::newRow("entries file") << "address.qvn"
                                  << "Error can't clear address.qvn";
    QTest::newRow("count file") << "addnum.qvn"
                                << "Error can't clear addnum.qvn";
}

void TestAddress::clearFailures()
{
    QFETCH(QString, blocked);
    QFETCH(QString, message);
    BookFixture t;
    AddressBookDialog *book = t.open();
    t.add(book, "a.html");
    QVERIFY(QDir(t.dir.path()).mkdir(blocked));
    t.f.services.messages.clear();
    t.f.services.answers.enqueue(MsgAnswer::Yes);
    click(book, "Command5");
    // Two messages: the question and then the error.
    QCOMPARE(t.f.services.messages.size(), 2);
    QCOMPARE(t.f.services.lastMessage(), message + "\nFilename refers to a directory");
    QCOMPARE(t.f.services.messages.last().icon, MsgIcon::Exclamation);
    // The dialog is unchanged; the entries file may already hold the default.
    QCOMPARE(t.entries(book), QStringList{"a.html"});
    QCOMPARE(control<QLabel>(book, "Label2")->text(), QString("1"));
    // A blocked count file still finds the default already written to the entries file. A blocked
    // entries file stops Clear before the count file is written, and the fixture started without
    // one.
    if (blocked == "addnum.qvn")
        QCOMPARE(t.read("address.qvn"), QByteArray("http://www.example.com/\r\n"));
    else
        QCOMPARE(t.read("addnum.qvn"), Missing);
}

void TestAddress::newForgetsUnsavedAdditions()
{
    BookFixture t("1\r\n", "a.html\r\n\r\n");
    AddressBookDialog *book = t.open();
    t.add(book, "b.html");
    // Cancel hides the book and keeps b.html in it, but nothing has been saved.
    click(book, "Command2");
    t.f.registry.destroy<AddressBookDialog>();
    t.f.registry.destroy<AddAddressDialog>();
    // With both dialogs destroyed, the next open() rereads a.html alone, and a new Add box starts
    // empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AddressBookDialog *again = t.open();
    QCOMPARE(t.entries(again), QStringList{"a.html"});
    click(again, "Command4");
    QVERIFY(control<QLineEdit>(t.f.registry.existing<AddAddressDialog>(), "Text1")->text().isEmpty());
}

// Expands into a main() that creates the application and runs every slot of TestAddress.
QTEST_MAIN(TestAddress)
#include "tst_address.moc"
