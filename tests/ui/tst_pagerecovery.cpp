/*
 * Tests the recovery file that a running program keeps for its unsaved page. The file is written
 * after changes and after a typing pause, removed once the page is saved, undone to the saved
 * state or given up, offered at the next start when a program died, and kept apart for each
 * running program. The first test runs this same executable as a child with --change-and-wait: the
 * child edits a page, waits until its file matches the page, prints that content as Base64 and
 * hangs until killed. The parent then starts a fixture on the same folder and answers the offer.
 * main picks the child role or the Qt Test run from its arguments, and self carries the executable
 * path to the test object.
 */
#include "MainWindow.h"
#include "PageRecovery.h"
#include "RecoveryFile.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "TextDialog.h"
#include "UiFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace qv;

namespace {

// This flag makes main run changeAndWait instead of the tests, with the folder as the only other
// argument.
const char *const ChangeAndWait = "--change-and-wait";

QStringList recoveryFiles(const QString &folder)
{
    // Only files directly in the folder with the .qvrecovery suffix count.
    return QDir(folder).entryList({"*.qvrecovery"}, QDir::Files);
}

// The page in the window as the recovery file keeps it.
RecoveryContent contentOf(MainWindow *w)
{
    return RecoveryContent::of(w->page(), w->fileLabel());
}

// Takes a by value so that b's written time can be copied over it. The two pages are then compared
// on everything except when they were written.
bool samePage(RecoveryContent a, const RecoveryContent &b)
{
    a.written = b.written;
    return a == b;
}

// Presses the splash's Ok, as a user starting the program does; any left page is offered then.
void startProgram(UiFixture &f)
{
    f.services.fonts = {"Arial", "Times New Roman"};
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    // Command1 is the splash's Ok. Any left recovery file is offered during this click, so the
    // answer must already be queued in services.answers.
    click(splash, "Command1");
}

// The program as the user leaves it before it is killed: a page started, elements added, and
// text typed by hand whose typing pause has passed. It prints the page as its recovery file
// should hold it, then waits to be killed.
int changeAndWait(const QString &folder)
{
    // The fixture keeps its recovery file in the given folder, which is the one the parent test
    // reads.
    UiFixture f(folder);
    // The non-ASCII title, and the accented text with a no-break space below, check that the file
    // keeps such characters exactly.
    f.startPage(QString::fromUtf8("Killed, 東京"));
    MainWindow *w = f.main();
    // Command16 adds a line break. Command1 opens the text dialog, whose own Command1 adds the
    // text.
    click(w, "Command16");
    click(w, "Command1");
    TextDialog *d = f.registry.existing<TextDialog>();
    control<QPlainTextEdit>(d, "Text1")->setPlainText(QString::fromUtf8("Héllo, wörld\u00A0!"));
    click(d, "Command1");
    settle();
    auto *html = control<QPlainTextEdit>(w, "Text1");
    html->setFocus();
    QTest::keyClicks(html, "typed <P>by hand</P>");
    // Written a few seconds after the typing stops.
    QTest::qWait(PageRecovery::TypingPauseMs + 300);
    const RecoveryContent expected = contentOf(w);
    // Polls for up to 10 s until exactly one recovery file holds this page. If that never happens,
    // the child returns 1 without printing, and the parent's wait for output fails.
    if (!QTest::qWaitFor(
            [&] {
                const QStringList files = recoveryFiles(folder);
                if (files.size() != 1)
                    return false;
                const std::optional<RecoveryContent> kept = readRecoveryFile(QDir(folder).filePath(files[0]));
                return kept && samePage(*kept, expected);
            },
            10000))
        return 1;
    // Base64 keeps the encoded bytes on one text line for the parent's readLine. The flush is
    // needed because stdout to a pipe is buffered and this process is killed, not exited.
    std::printf("%s\n", encodeRecovery(expected).toBase64().constData());
    std::fflush(stdout);
    // Never returns: the parent kills the child, so no shutdown path runs that could remove the
    // file.
    for (;;)
        QTest::qWait(1000);
}

} // namespace

class TestPageRecovery : public QObject {
    Q_OBJECT
public:
    // Path of this executable, set in main and used to start the child copy.
    QString self;

private Q_SLOTS:
    void killedProgramIsRestoredExactly();
    void offerAnswers_data();
    void offerAnswers();
    void keptWhileUnsavedGoneWhenSafe();
    void programsRunningAtOnceKeepTheirOwn();
};

void TestPageRecovery::killedProgramIsRestoredExactly()
{
    QTemporaryDir folder;
    QProcess child;
    child.start(self, {ChangeAndWait, folder.path()});
    QVERIFY(child.waitForStarted());
    // Allows up to 60 s for the child's one line. On a timeout, the child's stderr becomes the
    // failure message.
    QVERIFY2(child.waitForReadyRead(60000), child.readAllStandardError().constData());
    const std::optional<RecoveryContent> expected = decodeRecovery(QByteArray::fromBase64(child.readLine().trimmed()));
    QVERIFY(expected);
    QVERIFY(expected->html.contains("typed <P>by hand</P>"));
    child.kill(); // SIGKILL: nothing of the program's own ending runs
    QVERIFY(child.waitForFinished());
    // CrashExit confirms the kill, which leaves the child's recovery file behind.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(recoveryFiles(folder.path()).size(), 1);

    UiFixture f(folder.path());
    // Yes is queued before the start, so the offer is answered with a restore.
    f.services.answers << MsgAnswer::Yes;
    startProgram(f);
    QCOMPARE(f.services.messages.size(), 1);
    const ScriptedServices::Message &offer = f.services.messages[0];
    QVERIFY(offer.text.contains("untitled.html"));
    // The offer names the time the file was written, in local time to the second.
    QVERIFY(offer.text.contains(expected->written.toLocalTime().toString("HH:mm:ss")));
    QCOMPARE(offer.buttons, MsgButtons::YesNoCancel);
    MainWindow *w = f.main();
    QVERIFY(w->isVisible());
    // A restored page skips the start-up wizard: it was either never made or is hidden.
    QVERIFY(!f.registry.existing<StartUpWizard>() || !f.registry.existing<StartUpWizard>()->isVisible());
    QVERIFY2(samePage(contentOf(w), *expected), qPrintable(w->page().htmlText()));
    QVERIFY(w->isWindowModified());
    QCOMPARE(w->windowTitle(), QString::fromUtf8("Quorvin - (Killed, 東京)[*]"));
    // Restored, it is this program's own: one file, which another start does not offer.
    QCOMPARE(recoveryFiles(folder.path()).size(), 1);
    // The file is no longer listed as left, since the running fixture now holds it.
    QVERIFY(findLeftRecoveries(folder.path()).isEmpty());
}

void TestPageRecovery::offerAnswers_data()
{
    // The answer is stored as an int and cast back to MsgAnswer where it is used.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("kept");
    QTest::newRow("yes restores") << int(MsgAnswer::Yes) << true << true;
    QTest::newRow("no discards") << int(MsgAnswer::No) << false << false;
    QTest::newRow("cancel keeps it for later") << int(MsgAnswer::Cancel) << false << true;
}

void TestPageRecovery::offerAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, restored);
    QFETCH(bool, kept);
    QTemporaryDir folder;
    RecoveryContent left;
    left.fileLabel = "/home/someone/page.html";
    left.html = "<HEAD>\r\n<TITLE>Left</TITLE>\r\n</HEAD>\r\n\r\n<BR>\r\n";
    left.guide = "\r\n";
    left.entries = {"-- Line Break --"};
    left.colours = {0x00FFFF, 0x800000, 0x00FFFF, 0x800000};
    {
        // A program that ended without removing its file.
        RecoveryFile other(folder.path());
        // The write must succeed, and the file must outlast this RecoveryFile at the closing brace
        // so that the start can offer it.
        QVERIFY(other.write(left));
    }
    UiFixture f(folder.path());
    f.services.answers << MsgAnswer(answer);
    startProgram(f);
    QCOMPARE(f.services.messages.size(), 1);
    QVERIFY(f.services.messages[0].text.contains(left.fileLabel));
    MainWindow *w = f.main();
    StartUpWizard *wizard = f.registry.existing<StartUpWizard>();
    // The wizard shows exactly when the page was not restored.
    QCOMPARE(wizard && wizard->isVisible(), !restored);
    QCOMPARE(samePage(contentOf(w), left), restored);
    if (restored) {
        QVERIFY(control<QPushButton>(w, "Command9")->isEnabled());
        QCOMPARE(control<QLabel>(w, "Label7")->text(), left.fileLabel);
    }
    // Kept: restored (now this program's), or left for the next start.
    QCOMPARE(recoveryFiles(folder.path()).size(), kept ? 1 : 0);
    // Only Cancel leaves a file that a later start would offer. After Yes, the file belongs to
    // this fixture.
    QCOMPARE(findLeftRecoveries(folder.path()).size(), kept && !restored ? 1 : 0);
}

void TestPageRecovery::keptWhileUnsavedGoneWhenSafe()
{
    QTemporaryDir pages;
    UiFixture f;
    const QString folder = f.recoveryDir.path();
    f.startPage("Safe");
    settle();
    MainWindow *w = f.main();
    // A page just started, with no changes, has no file yet.
    QVERIFY(recoveryFiles(folder).isEmpty());
    // True when exactly one file exists and it holds the window's current page, the written time
    // aside.
    const auto kept = [&] {
        const QStringList files = recoveryFiles(folder);
        const std::optional<RecoveryContent> c =
            files.size() == 1 ? readRecoveryFile(QDir(folder).filePath(files[0])) : std::nullopt;
        return c && samePage(*c, contentOf(w));
    };

    click(w, "Command16");
    settle();
    QTRY_VERIFY(kept());
    // Saved: nothing left to lose.
    f.services.saveAnswers << pages.filePath("page.html");
    click(w, "Command10");
    settle();
    QTRY_VERIFY(recoveryFiles(folder).isEmpty());
    click(w, "Command16");
    settle();
    QTRY_VERIFY(kept());
    // Undone back to the saved page.
    click(w, "UndoButton");
    settle();
    QTRY_VERIFY(recoveryFiles(folder).isEmpty());
    // Typing is kept once it pauses.
    auto *guide = control<QPlainTextEdit>(w, "Text2");
    guide->setFocus();
    QTest::keyClicks(guide, "by hand");
    // Typing has no click to trigger a write, so the wait covers the typing pause plus 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(kept(), PageRecovery::TypingPauseMs + 5000);
    // Quit, the page given up at the prompt.
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    // Answering No at the quit prompt gives the page up, and its file must go with it.
    f.services.answers << MsgAnswer::No;
    click(w, "Command6");
    QVERIFY(ended);
    QVERIFY(recoveryFiles(folder).isEmpty());
}

void TestPageRecovery::programsRunningAtOnceKeepTheirOwn()
{
    QTemporaryDir folder;
    UiFixture first(folder.path());
    UiFixture second(folder.path());
    first.startPage("First");
    second.startPage("Second");
    click(first.main(), "Command16");
    click(second.main(), "Command16");
    // The second window gets two line breaks so that the two pages differ and each file matches
    // only one window.
    click(second.main(), "Command16");
    settle();
    QTRY_COMPARE(recoveryFiles(folder.path()).size(), 2);
    QList<RecoveryContent> keptPages;
    // The order of the files in the folder is not fixed, so either pairing is accepted. The lambda
    // is called inside QTRY_VERIFY, so it re-reads the files on each retry.
    QTRY_VERIFY([&] {
        keptPages.clear();
        for (const QString &name : recoveryFiles(folder.path()))
            if (const auto c = readRecoveryFile(QDir(folder.path()).filePath(name)))
                keptPages << *c;
        return keptPages.size() == 2 &&
               ((samePage(keptPages[0], contentOf(first.main())) && samePage(keptPages[1], contentOf(second.main()))) ||
                (samePage(keptPages[1], contentOf(first.main())) && samePage(keptPages[0], contentOf(second.main()))));
    }());
    // Neither is offered while both run.
    QVERIFY(findLeftRecoveries(folder.path()).isEmpty());
}

int main(int argc, char **argv)
{
    // Exactly three arguments with the flag first mean that this run is the child.
    if (argc == 3 && qstrcmp(argv[1], ChangeAndWait) == 0) {
        QApplication app(argc, argv);
        return changeAndWait(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TestPageRecovery test;
    // applicationFilePath needs the QApplication made just above.
    test.self = QCoreApplication::applicationFilePath();
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagerecovery.moc"
