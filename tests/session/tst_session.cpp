// The page session without any window: its page in strings, its desktop scripted.
#include "PageHeadEdit.h"
#include "PageHistory.h"
#include "PageRecovery.h"
#include "PageSession.h"
#include "ScriptedServices.h"

#include "PageFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace qv;

namespace {

QString head(const QString &title)
{
    return QStringLiteral("<HEAD>\r\n<TITLE>") + title +
           QStringLiteral(
               "</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
}

// Lets the event that changed the page end, as the program's event loop does: its step is made then.
void settle()
{
    QCoreApplication::processEvents();
}

// A session whose stores the test can also reach past the session, as a user's hand reaches a view.
struct Session {
    QTemporaryDir recovery;
    ScriptedServices services;
    StringPageStores *stores = nullptr;
    std::unique_ptr<PageSession> session;

    explicit Session(const QString &recoveryFolder = {})
    {
        auto own = std::make_unique<StringPageStores>();
        stores = own.get();
        session = std::make_unique<PageSession>(services, std::move(own),
                                                recoveryFolder.isEmpty() ? recovery.path() : recoveryFolder);
    }
    PageDocument &page() { return session->page(); }
    // What the Start Up wizard's Ok does.
    void startPage(const QString &title)
    {
        page().setGuideText(QString());
        page().setHtmlText(head(title));
        page().caretsToEnd();
        session->pageStarted();
    }
    void newLine()
    {
        page().insertLineBreak();
        settle();
    }
};

} // namespace

class TestSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void saveAsNamesThePageAndSaveWritesThere();
    void openReplacesThePageAndUndoBringsItBack();
    void captionFollowsTheTitleThroughUndoAndRedo_data();
    void captionFollowsTheTitleThroughUndoAndRedo();
    void newPageIsBlankAndUntitled();
    void programChangesAndTypingAreSteps();
    void twoSessionsKeepTheirOwnPages();
    void openSaysWhatIsTrue_data();
    void openSaysWhatIsTrue();
    void saveTellsOnceOfACompanionLinkReplaced();
    void pageTooLongForTheViewsIsNeverWrittenCut();
    void replaceQuestionNamesEveryFileThere_data();
    void replaceQuestionNamesEveryFileThere();
};

void TestSession::replaceQuestionNamesEveryFileThere_data()
{
    QTest::addColumn<QStringList>("there");
    QTest::addColumn<QString>("question");
    QTest::newRow("the page alone") << QStringList{"page.html"}
                                    << "page.html already exists.\nDo you want to replace it?";
    QTest::newRow("the page and all its companions")
        << QStringList{"page.html", "page.hil", "page.col", "page.list"}
        << "page.html already exists, and so do its companions page.hil, page.col and page.list.\n"
           "Do you want to replace them all?";
    QTest::newRow("the page and its list") << QStringList{"page.html", "page.list"}
                                           << "page.html already exists, and so does its companion page.list.\n"
                                              "Do you want to replace them all?";
    QTest::newRow("two companions without the page")
        << QStringList{"page.hil", "page.list"}
        << "The companions page.hil and page.list of page.html already exist.\nDo you want to replace them?";
}

// Save As over files already there asks once, naming each file it would replace; No keeps them.
void TestSession::replaceQuestionNamesEveryFileThere()
{
    QFETCH(QStringList, there);
    QFETCH(QString, question);
    QTemporaryDir dir;
    for (const QString &name : there) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept\r\n");
    }
    Session s;
    s.startPage("My Page");
    s.services.saveAnswers << dir.filePath("page.html");
    s.services.answers << MsgAnswer::No;
    s.session->saveAs();
    QCOMPARE(s.services.messages.size(), 1);
    QCOMPARE(s.services.messages[0].text, question);
    QCOMPARE(s.services.messages[0].buttons, MsgButtons::YesNo);
    for (const QString &name : there) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept\r\n"));
    }
}

void TestSession::initTestCase()
{
    // The recent pages the sessions keep stay in a folder of this test run alone.
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QStandardPaths::setTestModeEnabled(true);
}

void TestSession::saveAsNamesThePageAndSaveWritesThere()
{
    QTemporaryDir dir;
    Session s;
    s.startPage("My Page");
    s.newLine();
    s.page().addListEntry("Text: last");
    settle();
    QVERIFY(s.session->isModified());
    QSignalSpy fileChanged(s.session.get(), &PageSession::fileChanged);

    s.services.saveAnswers << dir.filePath("page.htm");
    s.session->saveAs();
    const QString path = dir.filePath("page.html");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"page.col", "page.hil", "page.html", "page.list"}));
    QCOMPARE(s.session->fileLabel(), path);
    QVERIFY(s.session->canSave());
    QVERIFY(!s.session->isModified());
    QVERIFY(fileChanged.count() > 0);
    // Writing the list leaves its last entry selected; the caption still names the title.
    QCOMPARE(s.page().list().currentIndex(), 1);
    QCOMPARE(s.session->caption(), QString("Quorvin - (My Page)"));
    QVERIFY(QDir::current() == QDir(dir.path()));

    s.newLine();
    s.session->save();
    QCOMPARE(s.services.saveRequests.size(), 1);
    QFile page(path);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().endsWith("<BR>\r\n<BR>\r\n\r\n"));
    QVERIFY(!s.session->isModified());
}

void TestSession::openReplacesThePageAndUndoBringsItBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("other.html");
    {
        Session other;
        other.startPage("Other");
        other.page().setGuideText("other guide\r\n");
        other.page().setEntries({"-- Line Break --"});
        other.page().setGuideColours(0x00FFFF, 0x800000);
        QVERIFY(other.session->writePageFiles(path));
    }
    Session s;
    s.startPage("Mine");
    s.newLine();
    const QString mine = s.page().htmlText();
    s.services.answers << MsgAnswer::No;
    s.services.openAnswers << path;
    s.session->open();
    QCOMPARE(s.services.messages.size(), 1); // the prompt alone
    QCOMPARE(s.page().htmlText(), head("Other"));
    QCOMPARE(s.page().guideText(), QString("other guide\r\n"));
    QCOMPARE(s.page().list().entries(), QStringList{"-- Line Break --"});
    QCOMPARE(s.page().colours().guideBack, DisplayColour(0x00FFFF));
    QCOMPARE(s.session->fileLabel(), path);
    QVERIFY(s.session->canSave());
    QCOMPARE(s.session->caption(), QString("Quorvin - (Other)"));
    QVERIFY(!s.session->isModified());

    // The page brought back is the untitled one again, so that Save can't write it over the opened page.
    s.session->undo();
    QCOMPARE(s.page().htmlText(), mine);
    QCOMPARE(s.session->fileLabel(), PageSession::Untitled);
    QVERIFY(!s.session->canSave());
    QCOMPARE(s.session->caption(), QString("Quorvin - (Mine)"));
    QVERIFY(s.session->isModified());
    s.session->redo();
    QCOMPARE(s.page().htmlText(), head("Other"));
    QCOMPARE(s.session->fileLabel(), path);
    QVERIFY(s.session->canSave());
    QCOMPARE(s.session->caption(), QString("Quorvin - (Other)"));
    QVERIFY(!s.session->isModified());
}

void TestSession::captionFollowsTheTitleThroughUndoAndRedo_data()
{
    QTest::addColumn<bool>("byNew"); // the title changes by New and the wizard, or by the head's rewrite
    QTest::newRow("title and background") << false;
    QTest::newRow("new page") << true;
}

// The caption names the page as each step leaves it: "Before" again after the change to "After"
// is undone, "After" again when it is redone.
void TestSession::captionFollowsTheTitleThroughUndoAndRedo()
{
    QFETCH(bool, byNew);
    Session s;
    s.startPage("Before");
    s.newLine();
    if (byNew) {
        s.services.answers << MsgAnswer::No;
        QVERIFY(s.session->startNewPage());
        QCOMPARE(s.session->caption(), QString("Quorvin - untitled.html"));
        s.startPage("After");
    } else {
        HeadRewrite values;
        values.title = "After";
        values.textColour = "#000000";
        values.backColour = "#FFFFFF";
        values.linkColour = "#008000";
        values.vlinkColour = "#FF0000";
        QVERIFY(checkHeadRewritable(s.page().htmlText(), false).isEmpty());
        rewritePageHead(s.page(), values);
        settle();
        s.session->headRewritten();
    }
    QCOMPARE(s.session->caption(), QString("Quorvin - (After)"));
    s.session->undo();
    QVERIFY(s.page().htmlText().contains("<TITLE>Before</TITLE>"));
    QCOMPARE(s.session->caption(), QString("Quorvin - (Before)"));
    s.session->redo();
    QCOMPARE(s.session->caption(), QString("Quorvin - (After)"));
}

void TestSession::newPageIsBlankAndUntitled()
{
    QTemporaryDir dir;
    Session s;
    s.startPage("First");
    s.page().setListColours(0x00FFFF, 0x000080);
    s.newLine();
    s.services.saveAnswers << dir.filePath("first.html");
    s.session->saveAs();
    s.newLine();
    QSignalSpy left(s.session.get(), &PageSession::pageLeft);
    QSignalSpy begun(s.session.get(), &PageSession::newPageBegun);

    // Cancel at the prompt: nothing happens.
    s.services.answers << MsgAnswer::Cancel;
    QVERIFY(!s.session->startNewPage());
    QCOMPARE(left.count(), 0);
    QCOMPARE(begun.count(), 0);
    QVERIFY(s.page().htmlText().contains("First"));

    s.services.answers << MsgAnswer::No;
    QVERIFY(s.session->startNewPage());
    QCOMPARE(left.count(), 1);
    QCOMPARE(begun.count(), 1);
    QCOMPARE(s.page().htmlText(), QString());
    QCOMPARE(s.page().guideText(), QString());
    QCOMPARE(s.page().list().count(), 0);
    QCOMPARE(s.page().colours(), PageColours());
    QCOMPARE(s.session->fileLabel(), PageSession::Untitled);
    QVERIFY(!s.session->canSave());
    QVERIFY(!s.session->canUndo());
    QVERIFY(!s.session->isModified());

    // Once the new page is started it counts as unchanged, and Undo brings back the page New
    // replaced, with the file it belonged to.
    s.startPage("Second");
    QVERIFY(!s.session->isModified());
    QVERIFY(s.session->canUndo());
    s.session->undo();
    QVERIFY(s.page().htmlText().contains("First"));
    QCOMPARE(s.page().colours().listBack, DisplayColour(0x00FFFF));
    QCOMPARE(s.session->fileLabel(), dir.filePath("first.html"));
    QVERIFY(s.session->canSave());
    QVERIFY(!s.session->canUndo());
}

void TestSession::programChangesAndTypingAreSteps()
{
    Session s;
    s.startPage("Steps");
    const QString started = s.page().htmlText();
    QSignalSpy edited(s.session.get(), &PageSession::edited);

    // A change the program makes is a step once its event is over.
    s.page().insertLineBreak();
    QVERIFY(s.session->isChangingPage() == false);
    QVERIFY(!s.session->canUndo());
    settle();
    QVERIFY(s.session->canUndo());
    const QString withLine = s.page().htmlText();

    // The user's typing, past the session as a view's is; a program change ends its run, and the
    // two are steps of their own.
    s.stores->html().caretToEnd();
    s.stores->html().replaceSelection("typed");
    s.session->noteTyping(PageText::Html);
    QVERIFY(s.session->isTyping());
    QCOMPARE(edited.last().at(0).toBool(), true);
    s.newLine();
    QVERIFY(!s.session->isTyping());
    s.session->undo();
    QCOMPARE(s.page().htmlText(), withLine + "typed");
    s.session->undo();
    QCOMPARE(s.page().htmlText(), withLine);
    s.session->undo();
    QCOMPARE(s.page().htmlText(), started);
    QVERIFY(!s.session->isModified());
}

// A program may hold several sessions: each keeps its own page, history and recovery file.
void TestSession::twoSessionsKeepTheirOwnPages()
{
    QTemporaryDir folder;
    Session first(folder.path());
    Session second(folder.path());
    QVERIFY(first.session->recovery().path() != second.session->recovery().path());
    first.startPage("First");
    second.startPage("Second");
    first.newLine();
    second.newLine();
    second.newLine();
    first.session->recovery().waitForWritten();
    second.session->recovery().waitForWritten();
    QCOMPARE(readRecoveryFile(first.session->recovery().path())->html, first.page().htmlText());
    QCOMPARE(readRecoveryFile(second.session->recovery().path())->html, second.page().htmlText());

    first.session->undo();
    QCOMPARE(second.page().htmlText().count("<BR>"), 2);
    second.services.answers << MsgAnswer::No;
    QVERIFY(second.session->startNewPage());
    QCOMPARE(first.page().htmlText(), head("First"));
    // Given up at New: its copy goes; the other session's page is not one to keep either, as
    // its change was undone.
    QVERIFY(!QFile::exists(second.session->recovery().path()));
    QVERIFY(!QFile::exists(first.session->recovery().path()));
}

void TestSession::openSaysWhatIsTrue_data()
{
    // What stands at the page's path and beside it, and the one message Open gives (empty: none).
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("opened");
    QTest::newRow("a whole page set") << "whole"
                                      << "" << true;
    QTest::newRow("only the list missing") << "no list"
                                           << "" << true;
    QTest::newRow("a hand-written page")
        << "hand-written"
        << "This page was not made with Quorvin: its elements are not in the list, and you can add new ones." << true;
    QTest::newRow("random bytes") << "binary"
                                  << "Can't Open PAGE\nIt is not a text file, so it is not a page. Nothing was changed."
                                  << false;
    QTest::newRow("companions of another save")
        << "foreign"
        << "The files kept beside this page belong to another version of it (a save that was broken off, or the page "
           "changed by another program), so they are not used: its elements are not in the list, and you can add new "
           "ones."
        << true;
    QTest::newRow("the list a pipe")
        << "fifo"
        << "Error:\nCan't Open LIST\nIt is not a file (a device or a pipe stands there), so it was not read" << true;
}

void TestSession::openSaysWhatIsTrue()
{
    QFETCH(QString, setUp);
    QFETCH(QString, message);
    QFETCH(bool, opened);
    QTemporaryDir dir;
    const QString path = dir.filePath("b.html");
    const QString html = head("B") + "<BR>\r\n";
    if (setUp == "hand-written" || setUp == "binary") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(setUp == "binary" ? QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) : html.toUtf8());
    } else {
        Session other;
        other.page().setHtmlText(html);
        other.page().setEntries({"-- Line Break --"});
        QVERIFY(other.session->writePageFiles(path));
        if (setUp == "no list" || setUp == "fifo")
            QVERIFY(QFile::remove(listPath(path)));
        if (setUp == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(listPath(path)).constData(), 0600), 0);
        if (setUp == "foreign") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("<P>added elsewhere</P>\r\n");
        }
    }
    Session s;
    s.startPage("Mine");
    const QString mine = s.page().htmlText();
    s.services.openAnswers << path;
    s.session->open();
    QCOMPARE(s.services.messages.size(), message.isEmpty() ? 0 : 1);
    QCOMPARE(s.services.lastMessage(), QString(message).replace("PAGE", path).replace("LIST", listPath(path)));
    QCOMPARE(s.session->fileLabel(), opened ? path : PageSession::Untitled);
    QVERIFY(s.page().htmlText().startsWith(opened ? html : mine));
    QCOMPARE(s.page().list().count(), setUp == "whole" ? 1 : 0);
}

void TestSession::saveTellsOnceOfACompanionLinkReplaced()
{
    QTemporaryDir dir;
    const QString notes = dir.filePath("precious-notes.txt");
    {
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("notes\r\n");
    }
    const QString path = dir.filePath("page.html");
    QVERIFY(QFile::link(notes, colourPath(path)));
    Session s;
    s.startPage("Mine");
    QVERIFY(s.session->writePageFiles(path));
    QCOMPARE(s.services.messages.size(), 1);
    QCOMPARE(s.services.lastMessage(), QString("page.col was a link to another file. It is one of this page's own "
                                               "files, so the link was replaced by a file of its own; the file it led "
                                               "to was not changed."));
    QVERIFY(s.session->writePageFiles(path));
    QCOMPARE(s.services.messages.size(), 1);
    QFile file(notes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("notes\r\n"));
}

void TestSession::pageTooLongForTheViewsIsNeverWrittenCut()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("manual.html");
    QString html = head("Manual");
    for (int i = 0; i < PageSession::ViewLineLimit + 10; ++i)
        html += QString("<P>line %1</P>\r\n").arg(i);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(html.toUtf8());
    }
    const QByteArray whole = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    Session s;
    s.startPage("Mine");
    s.services.openAnswers << path;
    s.session->open();
    // Said on opening: the page is shown cut.
    QCOMPARE(s.services.messages.size(), 2);
    QVERIFY(s.services.messages[0].text.startsWith("manual.html is longer than Quorvin can show"));
    QCOMPARE(s.page().htmlText().count("\r\n"), PageSession::ViewLineLimit);
    s.newLine();

    // Save refuses to write over the file and offers Save As, which refuses the same file too.
    s.services.answers << MsgAnswer::Yes;
    s.services.saveAnswers << path << dir.filePath("manual-part.html");
    s.session->save();
    const QString other = dir.filePath("manual-part.html");
    QCOMPARE(s.session->fileLabel(), other);
    QVERIFY(QFile::exists(other));
    QVERIFY(s.services.messages.last().text.startsWith("manual.html was opened cut to its first lines"));
    // The whole file stands as it was, also after Undo back to the cut page and the prompt's save.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), whole);
    QVERIFY(!s.session->writePageFiles(path));
    QCOMPARE(QFileInfo(path).size(), whole.size());

    // The cut page brought back after a crash is not written over its file either.
    Session next;
    next.session->restore(RecoveryContent::of(s.page(), path));
    QCOMPARE(next.session->fileLabel(), path);
    QVERIFY(!next.session->writePageFiles(path));
    QCOMPARE(QFileInfo(path).size(), whole.size());
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
