// A page's own folder: the addresses by which the page names its files, the offer to copy a file from
// elsewhere into it, and the recent pages with the folder the file dialogs start in.
#include "PageAddress.h"
#include "PageFileOffer.h"
#include "PageSession.h"
#include "RecentPages.h"
#include "ScriptedServices.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// Parent folders are made first, so a path several folders deep can be written. A failed open
// records a test failure and returns from this helper only, so the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that can't be opened reads as empty bytes, so "no file there" and "an empty file" compare
// the same. The after column relies on this, where QByteArray() means nothing at site/leaf.png.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each slot with a _data partner runs once per row that the partner adds, and init runs before
// every slot.
class TestPageFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void addressesAreRelativeToThePage_data();
    void addressesAreRelativeToThePage();
    void aFileFromElsewhereIsOfferedForCopying_data();
    void aFileFromElsewhereIsOfferedForCopying();
    void aFailedCopyIsReportedAndKeepsTheGivenPath();
    void recentPagesKeepTheLastEightNewestFirst();
    void fileDialogsStartInDocumentsThenInTheFolderLastUsed();
    void aRecentPageOpensInOneStepAndAGoneOneLeavesTheList();

private:
    // Native-format user settings are pointed here for the whole run, so the recent pages and
    // dialog folder that the tests store never reach the real user settings.
    QTemporaryDir m_settings;
};

// Both redirections must come before any RecentPages or PageSession is made. Test mode makes the
// documents location a test-only folder, which the dialog-folder test expects.
void TestPageFolder::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestPageFolder::init()
{
    // Clearing the store under this organisation and application name before each slot keeps one
    // test's recent pages out of the next.
    QSettings(QStringLiteral("Quorvin"), QStringLiteral("Quorvin")).clear();
}

// An empty address means the file is not inside the page's folder, so it gets no address at all.
void TestPageFolder::addressesAreRelativeToThePage_data()
{
    QTest::addColumn<QString>("file");   // below the test's folder
    QTest::addColumn<QString>("folder"); // the page's folder, below the test's folder
    QTest::addColumn<QString>("address");
    QTest::newRow("beside the page") << "site/leaf.png"
                                     << "site"
                                     << "leaf.png";
    QTest::newRow("a folder below") << "site/photos/tree.jpg"
                                    << "site"
                                    << "photos/tree.jpg";
    // Blanks in folder and file names come out as %20 in the address.
    QTest::newRow("blanks") << "site/my photos/old tree.jpg"
                            << "site"
                            << "my%20photos/old%20tree.jpg";
    QTest::newRow("above the page") << "leaf.png"
                                    << "site"
                                    << "";
    QTest::newRow("a neighbour folder") << "site2/leaf.png"
                                        << "site"
                                        << "";
    // The path starts with "site/", but once cleaned it leads to other/leaf.png, outside the
    // folder, so there is no address.
    QTest::newRow("through ..") << "site/../other/leaf.png"
                                << "site"
                                << "";
}

void TestPageFolder::addressesAreRelativeToThePage()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QFETCH(QString, address);
    QTemporaryDir dir;
    // Where an address exists, it must also lead back to the file. The expected path is cleaned
    // because the row's path may hold "." or "..".
    QCOMPARE(pageAddressOf(dir.filePath(file), dir.filePath(folder)), address);
    if (!address.isEmpty())
        QCOMPARE(fileOfPageAddress(address, dir.filePath(folder)), QDir::cleanPath(dir.filePath(file)));
}

// A worked row is "different file there, kept". The offer is answered Yes and the replace question
// No, so the given path comes back ("=") and site/leaf.png still holds "old".
void TestPageFolder::aFileFromElsewhereIsOfferedForCopying_data()
{
    QTest::addColumn<QString>("given");      // below the test's folder; the page's folder is "site"
    QTest::addColumn<QByteArray>("already"); // what site/<name> holds before, when anything
    QTest::addColumn<QList<MsgAnswer>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("result");   // "=" for the path given
    QTest::addColumn<QByteArray>("after"); // what site/<name> holds after

    const QString offer = "Copy leaf.png into the page's folder?";
    const QString replace = "The page's folder already has a different leaf.png.\nDo you want to replace it?";
    QTest::newRow("yes copies") << "photos/leaf.png" << QByteArray() << QList{MsgAnswer::Yes} << QStringList{offer}
                                << "leaf.png" << QByteArray("new");
    QTest::newRow("no keeps the path") << "photos/leaf.png" << QByteArray() << QList{MsgAnswer::No}
                                       << QStringList{offer} << "=" << QByteArray();
    // The bytes at the target equal the source's, so only the offer is asked, and the page's
    // address is used with no replace question.
    QTest::newRow("same file there: nothing to replace")
        << "photos/leaf.png" << QByteArray("new") << QList{MsgAnswer::Yes} << QStringList{offer} << "leaf.png"
        << QByteArray("new");
    QTest::newRow("different file there, replaced")
        << "photos/leaf.png" << QByteArray("old") << QList{MsgAnswer::Yes, MsgAnswer::Yes}
        << QStringList{offer, replace} << "leaf.png" << QByteArray("new");
    QTest::newRow("different file there, kept")
        << "photos/leaf.png" << QByteArray("old") << QList{MsgAnswer::Yes, MsgAnswer::No} << QStringList{offer, replace}
        << "=" << QByteArray("old");
    // A file already inside the page's folder becomes its relative address without any question,
    // and nothing is copied.
    QTest::newRow("inside the page's folder: no question") << "site/pics/leaf.png" << QByteArray() << QList<MsgAnswer>{}
                                                           << QStringList{} << "pics/leaf.png" << QByteArray();
    QTest::newRow("no such file: kept as given")
        << "gone/leaf.png" << QByteArray() << QList<MsgAnswer>{} << QStringList{} << "=" << QByteArray();
}

void TestPageFolder::aFileFromElsewhereIsOfferedForCopying()
{
    QFETCH(QString, given);
    QFETCH(QByteArray, already);
    QFETCH(QList<MsgAnswer>, answers);
    QFETCH(QStringList, questions);
    QFETCH(QString, result);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString site = dir.filePath("site");
    QDir().mkpath(site);
    const QString path = dir.filePath(given);
    // Rows under "gone/" leave the source unwritten, so settlePageFile sees a path with no file.
    if (!given.startsWith("gone/"))
        writeFile(path, "new");
    if (!already.isEmpty())
        writeFile(dir.filePath("site/leaf.png"), already);
    ScriptedServices services;
    for (MsgAnswer a : answers)
        services.answers << a;

    QCOMPARE(settlePageFile(services, path, site), result == "=" ? path : result);
    QStringList asked;
    for (const auto &m : services.messages)
        asked << m.text;
    QCOMPARE(asked, questions);
    // The copy target is checked only for sources outside the page's folder, where a copy could
    // have happened.
    if (!given.startsWith("site/"))
        QCOMPARE(readFile(dir.filePath("site/leaf.png")), after);
    // A relative name is the page's own already: no question.
    QCOMPARE(settlePageFile(services, "leaf.png", site), QString("leaf.png"));
    // The relative name adds no message, so the count still equals the row's questions.
    QCOMPARE(services.messages.size(), questions.size());
}

void TestPageFolder::aFailedCopyIsReportedAndKeepsTheGivenPath()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("leaf.png");
    writeFile(source, "new");
    // The page's folder cannot be made: a file stands where it would be.
    writeFile(dir.filePath("site"), "not a folder");
    ScriptedServices services;
    services.answers << MsgAnswer::Yes;
    QCOMPARE(settlePageFile(services, source, dir.filePath("site")), source);
    // The first message is the offer and the second reports the failure. The source path is
    // returned, and the blocking file keeps its bytes.
    QCOMPARE(services.messages.size(), 2);
    QVERIFY(services.messages[1].text.startsWith("Can't copy leaf.png into the page's folder"));
    QCOMPARE(readFile(dir.filePath("site")), QByteArray("not a folder"));
}

// Ten pages are added and eight are kept, so p1 and p2 fall off. Re-adding p5 moves it to the
// front with no duplicate: p5, p10, p9, p8, p7, p6, p4, p3.
void TestPageFolder::recentPagesKeepTheLastEightNewestFirst()
{
    QTemporaryDir dir;
    RecentPages recent;
    QVERIFY(recent.pages().isEmpty());
    for (int i = 1; i <= 10; ++i)
        recent.add(dir.filePath(QString("p%1.html").arg(i)));
    // Opened again: to the top, once.
    recent.add(dir.filePath("p5.html"));
    QStringList expected{dir.filePath("p5.html")};
    for (int i = 10; i >= 3; --i)
        if (i != 5)
            expected << dir.filePath(QString("p%1.html").arg(i));
    // A fresh RecentPages reads the stored list, which shows that add and remove are kept in the
    // settings and not only in this object.
    QCOMPARE(RecentPages().pages(), expected);
    recent.remove(dir.filePath("p10.html"));
    expected.removeAll(dir.filePath("p10.html"));
    QCOMPARE(RecentPages().pages(), expected);
}

void TestPageFolder::fileDialogsStartInDocumentsThenInTheFolderLastUsed()
{
    QTemporaryDir dir;
    QTemporaryDir recoveryFolder;
    ScriptedServices services;
    PageSession session(services, {}, recoveryFolder.path());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The test-mode documents folder may not exist yet, and the session may accept it only if it
    // does.
    QDir().mkpath(documents);

    // No open answer is queued, so the dialog is cancelled, but its request still records the
    // folder it started in.
    session.open(); // cancelled
    QCOMPARE(services.openRequests.last().initialDir, documents);
    // A new page's pictures go where it will be saved.
    QCOMPARE(session.pageFolder(), documents);

    const QString page = dir.filePath("site/page.html");
    QDir().mkpath(dir.filePath("site"));
    // The queued answer is what the scripted Save As dialog returns.
    services.saveAnswers << page;
    session.saveAs();
    QCOMPARE(session.pageFolder(), dir.filePath("site"));
    QCOMPARE(session.recentPages(), QStringList{page});
    session.open();
    QCOMPARE(services.openRequests.last().initialDir, dir.filePath("site"));
    // The next run starts there too; a folder that is gone falls back to the documents folder.
    QCOMPARE(RecentPages().dialogFolder(), dir.filePath("site"));
    // Once the stored folder is gone, dialogFolder falls back to the documents folder.
    QDir(dir.filePath("site")).removeRecursively();
    QCOMPARE(RecentPages().dialogFolder(), documents);
}

void TestPageFolder::aRecentPageOpensInOneStepAndAGoneOneLeavesTheList()
{
    QTemporaryDir dir;
    QTemporaryDir recoveryFolder;
    ScriptedServices services;
    const QString kept = dir.filePath("kept.html");
    const QString gone = dir.filePath("gone.html");
    {
        // The writer is destroyed before the session under test is made. Each write puts its page
        // at the front of the recent list, so kept, written last, is first.
        PageSession writer(services, {}, recoveryFolder.path());
        writer.page().setHtmlText("<HEAD>\r\n<TITLE>Kept</TITLE>\r\n</HEAD>\r\n");
        QVERIFY(writer.writePageFiles(gone));
        QVERIFY(writer.writePageFiles(kept));
    }
    QFile::remove(gone);
    PageSession session(services, {}, recoveryFolder.path());
    QSignalSpy changed(&session, &PageSession::recentPagesChanged);
    QCOMPARE(session.recentPages(), (QStringList{kept, gone}));

    // Opening a page that is gone reports it, drops it from the list (one recentPagesChanged), and
    // leaves the session untitled.
    session.openRecent(gone);
    QCOMPARE(services.lastMessage(), "gone.html is no longer in " + QDir::toNativeSeparators(dir.path()) +
                                         ".\nIt has been taken off the recent pages.");
    QCOMPARE(session.recentPages(), QStringList{kept});
    QCOMPARE(session.fileLabel(), PageSession::Untitled);
    QCOMPARE(changed.count(), 1);

    const int asked = services.messages.size();
    // The session has no unsaved change, so the page opens with no prompt and no open dialog.
    session.openRecent(kept);
    QCOMPARE(services.messages.size(), asked); // nothing changed: no prompt, no dialog
    QVERIFY(services.openRequests.isEmpty());
    QCOMPARE(session.fileLabel(), kept);
    QVERIFY(session.page().htmlText().contains("<TITLE>Kept</TITLE>"));
}

// The tests run without a GUI application.
QTEST_GUILESS_MAIN(TestPageFolder)
#include "tst_pagefolder.moc"
