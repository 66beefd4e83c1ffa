/*
 * Tests the main window's file buttons (New, Open, Save, Save As and Quit) and its close box, each
 * through a fresh UiFixture. Each test first queues answers in f.services: message box replies and
 * the paths the save and open dialogs return. It then clicks a control by its object name and
 * checks the requests and messages the services recorded, the files left in a QTemporaryDir, the
 * file label, the caption and whether onEnded fired. Saving and opening move the process's current
 * directory, so init and cleanup put it back around every test. SmallDisk mounts a tiny tmpfs so
 * one test can save onto a full disk.
 */
#include "AboutBox.h"
#include "BrowserDialog.h"
#include "ControlColours.h"
#include "MainWindow.h"
#include "PageFiles.h"
#include "StartUpWizard.h"
#include "TextDialog.h"
#include "UiFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// Returns the marker "<missing>" when the file can't be opened, so an absent file never equals an
// empty one. For example, in promptAnswers an untitled page never creates named.html, so both
// reads give the marker and "written" compares false.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

// A small page as the wizard and one text element leave it.
void fillPage(MainWindow *w)
{
    PageDocument &page = w->page();
    // The lines end in CRLF because the tests below compare saved bytes that end in "\r\n".
    page.setHtmlText("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                     "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
    // Without this the inserts below would land before the HEAD text instead of after the BODY
    // tag.
    page.caretsToEnd();
    // The non-ASCII letters and the no-break space let a save and reopen show whether the text's
    // encoding survives.
    page.insertHtml(QString::fromUtf8("<P>é ß 東京, a\u00A0b</P>\r\n"));
    page.insertGuide(QString::fromUtf8("é ß 東京, a\u00A0b\r\n"));
    page.addListEntry(QString::fromUtf8("Text: é ß 東京, a"));
    page.insertLineBreak();
    // openBringsThePageBack expects Text2's background to be toQColor(0x00FFFF) and its foreground
    // toQColor(0x800000), so the first argument is the background.
    page.setGuideColours(0x00FFFF, 0x800000);
}

// Lists regular files only, sorted by name and case-sensitively, which fixes the order of the
// expected lists. "page.HTML" sorts before "page.col" because 'H' comes before 'c', and "pag.col"
// sorts before "page.HTM" because '.' comes before 'e'.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

// A small file system of its own, mounted for one test (root only) and gone with it.
struct SmallDisk {
    // Serves as the mount point. As a member it is destroyed after the destructor body has run
    // umount, so the folder is removed only once it is empty again.
    QTemporaryDir dir;
    bool mounted = false;
    // Counts as mounted only if mount exits with 0, which without root it does not, and then
    // saveOntoAFullDisk skips itself.
    SmallDisk() { mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()}) == 0; }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute("umount", {dir.path()});
    }
    QString filePath(const QString &name) const { return dir.filePath(name); }
    // Fills what room is left.
    void fill() const
    {
        // Each block is flushed so that the lack of room shows up here, not later in a buffered
        // write. The loop stops at the first short write or failed flush. If the file can't be
        // created, nothing is filled.
        QFile filler(filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
};

} // namespace

// Each private slot is a test case. Qt Test calls init before and cleanup after every test, and
// for data-driven tests once per row.
class TestFileButtons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // saveAsNames and others expect a save or open to leave the current directory at the page's
    // folder. Without the restore, the next test would start inside a temporary folder that has
    // already been deleted.
    void init() { m_home = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(m_home); }

    void saveAsNames_data();
    void saveAsNames();
    void promptSaveOfUntitledPage_data();
    void promptSaveOfUntitledPage();
    void promptAnswers_data();
    void promptAnswers();
    void saveWritesToTheLabelledPath();
    void replacingAFileAsks_data();
    void replacingAFileAsks();
    void openBringsThePageBack();
    void openWithMissingList();
    void captionAfterOpen_data();
    void captionAfterOpen();
    void openCancelledOrUnreadable_data();
    void openCancelledOrUnreadable();
    void newStartsAFreshPage();
    void failedSaveIsReportedAndKeepsFiles_data();
    void failedSaveIsReportedAndKeepsFiles();
    void saveOntoAFullDisk();
    void closeBoxAsks();
    void shutdownFromElsewhereAsksNothing();

private:
    QString m_home;
};

// Maps the name typed into the Save As dialog to the page file and the full set of files expected.
// A lower-case ".htm" becomes ".html", and a name without an ending gets ".html". Where "page.HTM"
// is kept as typed, the rows expect companions named from "pag".
void TestFileButtons::saveAsNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("html") << "page.html"
                          << "page.html" << QStringList{"page.col", "page.hil", "page.html", "page.list"};
    QTest::newRow("htm becomes html") << "page.htm"
                                      << "page.html" << QStringList{"page.col", "page.hil", "page.html", "page.list"};
    QTest::newRow("HTM kept") << "page.HTM"
                              << "page.HTM" << QStringList{"pag.col", "pag.hil", "pag.list", "page.HTM"};
    QTest::newRow("no ending") << "page"
                               << "page.html" << QStringList{"page.col", "page.hil", "page.html", "page.list"};
}

void TestFileButtons::saveAsNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, page);
    QFETCH(QStringList, files);
    QTemporaryDir dir;
    UiFixture f;
    MainWindow *w = f.main();
    w->setInitDir("/start/here");
    // Both this call and setInitDir give the dialog a possible starting folder. The assertion on
    // initialDir below expects neither to be used.
    QSettings(QStringLiteral("Quorvin"), QStringLiteral("Quorvin")).remove(QStringLiteral("RecentPages"));
    fillPage(w);
    // One queued path answers the one save dialog expected, and the test asserts that exactly one
    // was requested.
    f.services.saveAnswers << dir.filePath(typed);
    click(w, "Command10");

    QCOMPARE(f.services.saveRequests.size(), 1);
    const FileDialogRequest &r = f.services.saveRequests[0];
    QCOMPARE(r.title, QString("Save As..."));
    QCOMPARE(r.filter, QString("HTML Files, (*.html)|*.html|"));
    QCOMPARE(r.filterIndex, 1);
    QCOMPARE(r.defaultExt, QString("html"));
    // Not the program's folder: the documents folder, before any page was opened or saved.
    QCOMPARE(r.initialDir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY(f.services.messages.isEmpty());
    QCOMPARE(filesIn(dir.path()), files);
    QCOMPARE(control<QLabel>(w, "Label7")->text(), dir.filePath(page));
    QVERIFY(control<QPushButton>(w, "Command9")->isEnabled());
    // Compared canonically because the temporary folder's path may pass through a symbolic link,
    // while the current directory is reported fully resolved.
    QCOMPARE(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    // Writing the list leaves its last entry selected.
    QCOMPARE(control<QListWidget>(w, "List1")->currentRow(), control<QListWidget>(w, "List1")->count() - 1);
}

// Quit's prompt uses its own dialog settings, upper-case "HTML" (asserted below). So "page.htm" is
// kept rather than turned into ".html", and a bare "page" gets ".HTML".
void TestFileButtons::promptSaveOfUntitledPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("htm kept") << "page.htm"
                              << "page.htm" << QStringList{"pag.col", "pag.hil", "pag.list", "page.htm"};
    QTest::newRow("no ending") << "page"
                               << "page.HTML" << QStringList{"page.HTML", "page.col", "page.hil", "page.list"};
}

void TestFileButtons::promptSaveOfUntitledPage()
{
    QFETCH(QString, typed);
    QFETCH(QString, label);
    QFETCH(QStringList, files);
    QTemporaryDir dir;
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    bool ended = false;
    // The lambda captures the flag by reference, so the flag shows whether the fixture's registry
    // reported the program ending.
    f.registry.onEnded = [&] { ended = true; };
    // The answers are used in order: this Yes answers the "Do you wish to save" question, and the
    // queued path then answers the save dialog it opens.
    f.services.answers << MsgAnswer::Yes;
    f.services.saveAnswers << dir.filePath(typed);
    w->show();
    click(w, "Command6");

    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, QString("Do you wish to save untitled.html"));
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Question);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::YesNoCancel);
    QCOMPARE(f.services.saveRequests.size(), 1);
    QCOMPARE(f.services.saveRequests[0].title, QString("Save As..."));
    QCOMPARE(f.services.saveRequests[0].filter, QString("HTML Files, (*.HTML)|*.HTML|"));
    QCOMPARE(f.services.saveRequests[0].defaultExt, QString("HTML"));
    QCOMPARE(filesIn(dir.path()), files);
    QVERIFY(ended);
}

void TestFileButtons::promptAnswers_data()
{
    // The three buttons appear below as pairs of a row-name prefix and the control clicked.
    QTest::addColumn<QString>("button"); // New, Open or Quit
    QTest::addColumn<bool>("named");     // the page already has a file
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("wentOn");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("saveDialogs");
    // The answers are stored as int columns and turned back into MsgAnswer when queued in the
    // test.
    const int yes = int(MsgAnswer::Yes), no = int(MsgAnswer::No), cancel = int(MsgAnswer::Cancel);
    const std::pair<QByteArray, QString> buttons[] = {{"New", "Command5"}, {"Open", "Command8"}, {"Quit", "Command6"}};
    for (const auto &[name, b] : buttons) {
        // With 4 rows for each of the 3 buttons there are 12 rows. Only the untitled row opens a
        // save dialog, and finding no queued path there makes it count as cancelled.
        QTest::newRow(name + " cancel") << b << true << cancel << false << false << 0;
        QTest::newRow(name + " no") << b << true << no << true << false << 0;
        QTest::newRow(name + " yes, named") << b << true << yes << true << true << 0;
        // The user asked to keep the page: cancelling the save dialog cancels what asked.
        QTest::newRow(name + " yes, untitled, dialog cancelled") << b << false << yes << false << false << 1;
    }
}

void TestFileButtons::promptAnswers()
{
    QFETCH(QString, button);
    QFETCH(bool, named);
    QFETCH(int, answer);
    QFETCH(bool, wentOn);
    QFETCH(bool, written);
    QFETCH(int, saveDialogs);
    QTemporaryDir dir;
    UiFixture f;
    MainWindow *w = f.main();
    w->show();
    fillPage(w);
    const QString path = dir.filePath("named.html");
    // A named page is saved first so the question names its path. The extra line break changes the
    // page after that save, so the question is still asked.
    if (named) {
        QVERIFY(w->writePageFiles(path));
        w->page().insertLineBreak(); // a change since the save
    }
    // Taken before the click so that a Yes on a named page shows up as changed bytes. Saving the
    // page with the extra line break makes them differ, so "written" is true.
    const QByteArray before = bytesOf(path);
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    f.services.answers << MsgAnswer(answer);
    // qPrintable is used because click takes the object name as a C string.
    click(w, qPrintable(button));

    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, QString("Do you wish to save ") + (named ? path : QString("untitled.html")));
    QCOMPARE(f.services.saveRequests.size(), saveDialogs);
    QCOMPARE(bytesOf(path) != before, written);
    // Going on has a different visible effect for each button: Quit ends, Open asks for a file,
    // New hides the window and starts the wizard.
    if (button == "Command6") {
        QCOMPARE(ended, wentOn);
    } else if (button == "Command8") {
        QCOMPARE(f.services.openRequests.size(), wentOn ? 1 : 0);
    } else {
        // New puts the window away while the wizard begins the new page.
        QCOMPARE(w->isHidden(), wentOn);
        QCOMPARE(f.registry.existing<StartUpWizard>() != nullptr, wentOn);
    }
    // Every answer that stops the action must leave the same window showing and the program
    // running.
    if (!wentOn) {
        QVERIFY(!ended);
        QVERIFY(w->isVisible());
        QCOMPARE(f.registry.existing<MainWindow>(), w);
    }
}

void TestFileButtons::saveWritesToTheLabelledPath()
{
    QTemporaryDir dir;
    UiFixture f;
    MainWindow *w = f.main();
    // Save stays disabled until the page has a file to write to.
    QVERIFY(!control<QPushButton>(w, "Command9")->isEnabled());
    fillPage(w);
    f.services.saveAnswers << dir.filePath("page.htm");
    // Save As turns "page.htm" into "page.html", as in saveAsNames, and the label shows that name.
    click(w, "Command10");
    QCOMPARE(control<QLabel>(w, "Label7")->text(), dir.filePath("page.html"));
    w->page().insertLineBreak();
    // Save writes straight to the labelled path without a dialog, so the count of save requests
    // stays at 1.
    click(w, "Command9");
    QCOMPARE(f.services.saveRequests.size(), 1);
    // Two breaks: one from fillPage and the one added just before Save.
    QVERIFY(bytesOf(dir.filePath("page.html")).endsWith("</P>\r\n<BR>\r\n<BR>\r\n\r\n"));
    QCOMPARE(bytesOf(dir.filePath("page.list")).count("-- Line Break --"), 2);
    // Save rewrites the same four files rather than adding new ones.
    QCOMPARE(filesIn(dir.path()).size(), 4);
}

void TestFileButtons::replacingAFileAsks_data()
{
    // Each row sets the existing file, the names typed, the replace answers and the expected
    // question, written file and ending.
    QTest::addColumn<QString>("button");      // Save As, or Quit's prompt of an untitled page
    QTest::addColumn<QString>("existing");    // a file already in the folder
    QTest::addColumn<QStringList>("typed");   // the names given to the save dialogs; then it is cancelled
    QTest::addColumn<QStringList>("replace"); // the answers to "replace?", in turn
    QTest::addColumn<QString>("askedAbout");  // the file named in the first question; empty: none asked
    QTest::addColumn<QString>("written");     // the page file that holds the page; empty: none
    QTest::addColumn<bool>("ended");          // for Quit
    // The same control names as in promptAnswers: Command10 is Save As and Command6 is Quit.
    const QString saveAs = "Command10", quit = "Command6";
    QTest::newRow("save as, no file there") << saveAs << "other.html" << QStringList{"page.html"} << QStringList{} << ""
                                            << "page.html" << false;
    QTest::newRow("save as, yes") << saveAs << "page.html" << QStringList{"page.html"} << QStringList{"yes"}
                                  << "page.html"
                                  << "page.html" << false;
    QTest::newRow("save as, no, then cancelled")
        << saveAs << "page.html" << QStringList{"page.html"} << QStringList{"no"} << "page.html"
        << "" << false;
    QTest::newRow("save as, no, then another name")
        << saveAs << "page.html" << QStringList{"page.html", "other.html"} << QStringList{"no"} << "page.html"
        << "other.html" << false;
    // "page.htm" is saved as "page.html", so the question names the file that exists. After No,
    // the second dialog finds no queued path and is cancelled.
    QTest::newRow("save as, htm names an existing page")
        << saveAs << "page.html" << QStringList{"page.htm"} << QStringList{"no"} << "page.html"
        << "" << false;
    // The page file "page.HTM" is new, but its companion "pag.list" exists, and that alone is
    // enough for the question.
    QTest::newRow("save as, only a companion there")
        << saveAs << "pag.list" << QStringList{"page.HTM"} << QStringList{"no"} << "pag.list"
        << "" << false;
    QTest::newRow("prompt, yes") << quit << "page.HTML" << QStringList{"page"} << QStringList{"yes"} << "page.HTML"
                                 << "page.HTML" << true;
    // No, then Cancel in the dialog: the page is kept and Quit stops.
    QTest::newRow("prompt, no, then cancelled")
        << quit << "page.HTML" << QStringList{"page"} << QStringList{"no"} << "page.HTML"
        << "" << false;
}

void TestFileButtons::replacingAFileAsks()
{
    QFETCH(QString, button);
    QFETCH(QString, existing);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, replace);
    QFETCH(QString, askedAbout);
    QFETCH(QString, written);
    QFETCH(bool, ended);
    QTemporaryDir dir;
    // Content that can be recognised, so the test can tell whether the existing file was
    // overwritten.
    QFile old(dir.filePath(existing));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("another page\r\n");
    old.close();
    UiFixture f;
    MainWindow *w = f.main();
    w->show();
    fillPage(w);
    bool quitted = false;
    f.registry.onEnded = [&] { quitted = true; };
    // Quit's own "Do you wish to save" question comes first and uses up this Yes before any
    // replace answers.
    if (button == "Command6")
        f.services.answers << MsgAnswer::Yes;
    for (const QString &name : typed)
        f.services.saveAnswers << dir.filePath(name);
    for (const QString &answer : replace)
        f.services.answers << (answer == "yes" ? MsgAnswer::Yes : MsgAnswer::No);
    click(w, qPrintable(button));

    // Only the replace questions are kept, so that Quit's save prompt doesn't count.
    QStringList questions;
    for (const ScriptedServices::Message &m : f.services.messages)
        if (m.text.contains("already exists"))
            questions << m.text;
    if (askedAbout.isEmpty()) {
        QVERIFY(questions.isEmpty());
    } else {
        QVERIFY(!questions.isEmpty());
        QCOMPARE(questions[0], askedAbout + " already exists.\nDo you want to replace it?");
        QCOMPARE(f.services.messages.last().buttons, MsgButtons::YesNo);
    }
    // No goes back to the dialog, as the desktop's own question does.
    QCOMPARE(f.services.saveRequests.size(), replace.contains("no") ? 2 : 1);
    // The existing file keeps its content unless it is the one written.
    const bool replacedExisting = written == existing;
    QCOMPARE(bytesOf(dir.filePath(existing)) == "another page\r\n", !replacedExisting);
    // When nothing is written, the folder holds only the file placed there and the page stays
    // untitled.
    if (written.isEmpty()) {
        QCOMPARE(filesIn(dir.path()), QStringList{existing});
        QCOMPARE(control<QLabel>(w, "Label7")->text(), QString("untitled.html"));
    } else {
        QVERIFY(bytesOf(dir.filePath(written)).contains("My Page"));
        QCOMPARE(control<QLabel>(w, "Label7")->text(), dir.filePath(written));
    }
    QCOMPARE(quitted, ended);
}

void TestFileButtons::openBringsThePageBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    QString html, guide;
    QStringList entries;
    {
        UiFixture f;
        MainWindow *w = f.main();
        fillPage(w);
        html = w->page().htmlText();
        guide = w->page().guideText();
        entries = w->page().list().entries();
        QVERIFY(w->writePageFiles(path));
    }
    UiFixture f;
    MainWindow *w = f.main();
    w->setInitDir("/start/here");
    QSettings(QStringLiteral("Quorvin"), QStringLiteral("Quorvin")).remove(QStringLiteral("RecentPages"));
    // Gives the list an entry that the opened page's list must replace.
    w->page().setEntries({"old"});
    QCOMPARE(w->windowTitle(), QString("Quorvin - untitled.html[*]"));
    // No answer is queued for the save question; the one message asserted below is that question.
    f.services.openAnswers << path;
    click(w, "Command8");

    QCOMPARE(f.services.openRequests.size(), 1);
    const FileDialogRequest &r = f.services.openRequests[0];
    QCOMPARE(r.title, QString("Open HTML File"));
    QCOMPARE(r.filter, QString("HTML Files, (*.HTML)|*.HTML|"));
    QCOMPARE(r.filterIndex, 1);
    // Not the program's folder: the documents folder, before any page was opened or saved.
    QCOMPARE(r.initialDir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY(f.services.messages.size() == 1); // the prompt alone
    QCOMPARE(w->page().htmlText(), html);
    QCOMPARE(w->page().guideText(), guide);
    QCOMPARE(w->page().list().entries(), entries);
    QCOMPARE(boxBack(control<QPlainTextEdit>(w, "Text2")), toQColor(0x00FFFF));
    QCOMPARE(boxFore(control<QPlainTextEdit>(w, "Text2")), toQColor(0x800000));
    QCOMPARE(control<QLabel>(w, "Label7")->text(), path);
    QVERIFY(control<QPushButton>(w, "Command9")->isEnabled());
    // The caption names the page opened, by its title, and marks it unchanged.
    QCOMPARE(w->windowTitle(), QString("Quorvin - (My Page)[*]"));
    QVERIFY(!w->isWindowModified());
    QCOMPARE(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    // After opening, both selections sit at the end of their texts.
    QCOMPARE(w->page().html().selStart(), html.size());
    QCOMPARE(w->page().guide().selStart(), guide.size());
}

void TestFileButtons::openWithMissingList()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    {
        UiFixture f;
        fillPage(f.main());
        QVERIFY(f.main()->writePageFiles(path));
    }
    // Only the list companion is removed; the page file and the others stay.
    QVERIFY(QFile::remove(dir.filePath("page.list")));
    UiFixture f;
    MainWindow *w = f.main();
    w->page().setEntries({"previous entry"});
    f.services.openAnswers << path;
    click(w, "Command8");
    // A missing companion is no failure: the page opens quietly, after the prompt alone.
    QCOMPARE(f.services.messages.size(), 1);
    QVERIFY(w->page().htmlText().contains(QString::fromUtf8("東京")));
    QCOMPARE(boxBack(control<QPlainTextEdit>(w, "Text2")), toQColor(0x00FFFF));
    // Nothing of the previous page stays: a later Save writes a list that belongs to this page.
    QCOMPARE(w->page().list().entries(), QStringList());
    // Save writes the list as it now stands, empty, so the list file becomes zero bytes.
    click(w, "Command9");
    QCOMPARE(bytesOf(dir.filePath("page.list")), QByteArray());
    QVERIFY(control<QPushButton>(w, "Command9")->isEnabled());
}

void TestFileButtons::captionAfterOpen_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("caption");
    // The rows expect the title text to be used as it stands, with "&" kept, brackets even around
    // an empty title, tags found in lower case, and the file name when there is no title.
    QTest::newRow("title") << "<HEAD>\r\n<TITLE>Holiday & Co</TITLE>\r\n</HEAD>\r\n"
                           << "Quorvin - (Holiday & Co)";
    QTest::newRow("empty title") << "<HEAD>\r\n<TITLE></TITLE>\r\n</HEAD>\r\n"
                                 << "Quorvin - ()";
    QTest::newRow("lower-case tag") << "<head><title>Small</title></head>\r\n"
                                    << "Quorvin - (Small)";
    QTest::newRow("no title") << "<HEAD>\r\n</HEAD>\r\n"
                              << "Quorvin - page.html";
}

void TestFileButtons::captionAfterOpen()
{
    QFETCH(QString, head);
    QFETCH(QString, caption);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    {
        UiFixture f;
        // Only a head and a one-line body, so the caption depends on the head alone.
        f.main()->page().setHtmlText(head + "<BODY>\r\n<BR>\r\n");
        QVERIFY(f.main()->writePageFiles(path));
    }
    UiFixture f;
    MainWindow *w = f.main();
    f.services.openAnswers << path;
    click(w, "Command8");
    // "[*]" marks where the caption shows a page changed since it was opened.
    QCOMPARE(w->windowTitle(), caption + "[*]");
    // A page that could not be read leaves the caption of the page still shown.
    f.services.openAnswers << dir.filePath("none.html");
    click(w, "Command8");
    QCOMPARE(w->windowTitle(), caption + "[*]");
}

void TestFileButtons::openCancelledOrUnreadable_data()
{
    // An empty value queues no path, and the open dialog then gets no answer.
    QTest::addColumn<QString>("chosen"); // relative to a fresh folder; empty: the dialog is cancelled
    QTest::newRow("cancelled") << "";
    QTest::newRow("no such file") << "nothing.html";
}

void TestFileButtons::openCancelledOrUnreadable()
{
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    UiFixture f;
    MainWindow *w = f.main();
    fillPage(w);
    const QString html = w->page().htmlText();
    if (!chosen.isEmpty())
        f.services.openAnswers << dir.filePath(chosen);
    click(w, "Command8");
    QCOMPARE(f.services.messages.size(), 1); // the prompt, and nothing about the file
    QCOMPARE(w->page().htmlText(), html);
    QCOMPARE(control<QLabel>(w, "Label7")->text(), QString("untitled.html"));
    // With no file opened, the page stays untitled and Save stays disabled.
    QVERIFY(!control<QPushButton>(w, "Command9")->isEnabled());
}

void TestFileButtons::newStartsAFreshPage()
{
    QTemporaryDir dir;
    UiFixture f;
    MainWindow *old = f.main();
    fillPage(old);
    f.services.saveAnswers << dir.filePath("page.html");
    // Saving gives the page a folder, which New must later report as folderAtCreation and initDir.
    click(old, "Command10"); // leaves the current directory at the saved page's folder
    // Creates the About box so the test can check that New discards it. The text dialog and the
    // viewer, given state below, must be kept.
    f.registry.get<AboutBox>();
    TextDialog *text = f.registry.get<TextDialog>();
    BrowserDialog *viewer = f.registry.get<BrowserDialog>();
    control<QCheckBox>(viewer, "Check1")->setChecked(true);
    control<QLabel>(viewer, "Label4")->setText("/kept/page.html");
    old->show();
    // A different layout and a focused list give New something to reset.
    old->chooseLayout(Layout::Html);
    control<QListWidget>(old, "List1")->setFocus();
    const QByteArray saved = bytesOf(dir.filePath("page.html"));

    // No, so New goes on without saving, and the saved bytes compared at the end must not change.
    f.services.answers << MsgAnswer::No;
    click(old, "Command5");

    // The window stands, put away while the wizard begins the new page, as a window made for it.
    MainWindow *fresh = f.registry.existing<MainWindow>();
    QCOMPARE(fresh, old);
    QVERIFY(!fresh->isVisible());
    // After New the window has the ListAndGuide layout with Option2 checked, whatever layout it
    // had before.
    QCOMPARE(fresh->layout(), Layout::ListAndGuide);
    QVERIFY(control<QRadioButton>(fresh, "Option2")->isChecked());
    QVERIFY(!control<QRadioButton>(fresh, "Option1")->isChecked());
    QCOMPARE(fresh->focusWidget(), nullptr);
    QCOMPARE(fresh->folderAtCreation(), QDir(dir.path()).canonicalPath());
    QCOMPARE(fresh->page().htmlText(), QString());
    QCOMPARE(fresh->page().guideText(), QString());
    QCOMPARE(fresh->page().list().count(), 0);
    QCOMPARE(control<QLabel>(fresh, "Label7")->text(), QString("untitled.html"));
    QVERIFY(!control<QPushButton>(fresh, "Command9")->isEnabled());
    QCOMPARE(fresh->windowTitle(), QString("Quorvin - untitled.html[*]"));
    QCOMPARE(fresh->initDir(), QDir(dir.path()).canonicalPath());
    StartUpWizard *wizard = f.registry.existing<StartUpWizard>();
    QVERIFY(wizard && wizard->isVisible());
    QCOMPARE(f.registry.existing<AboutBox>(), nullptr);
    QCOMPARE(f.registry.existing<TextDialog>(), text);
    QCOMPARE(f.registry.existing<BrowserDialog>(), viewer);
    QVERIFY(control<QCheckBox>(viewer, "Check1")->isChecked());
    QCOMPARE(control<QLabel>(viewer, "Label4")->text(), QString("/kept/page.html"));
    QCOMPARE(bytesOf(dir.filePath("page.html")), saved);
}

void TestFileButtons::failedSaveIsReportedAndKeepsFiles_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Save As") << "Command10";
    QTest::newRow("Save") << "Command9";
    QTest::newRow("prompt of Quit") << "Command6";
}

void TestFileButtons::failedSaveIsReportedAndKeepsFiles()
{
    QFETCH(QString, button);
    QTemporaryDir dir;
    UiFixture f;
    MainWindow *w = f.main();
    w->show();
    fillPage(w);
    const QString good = dir.filePath("page.html");
    QVERIFY(w->writePageFiles(good));
    const QByteArray before = bytesOf(good);
    // A folder that can't be made: its parent is a plain file.
    const QString bad = dir.filePath("page.html/inside/page.html");
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    w->page().insertLineBreak();
    // Save As gets the bad path from its dialog. Save and Quit get it from the file label, and
    // Quit's save question also needs a Yes.
    if (button == "Command10") {
        f.services.saveAnswers << bad;
    } else {
        w->setFileLabel(bad);
        f.services.answers << MsgAnswer::Yes;
    }
    click(w, qPrintable(button));

    QCOMPARE(f.services.lastMessage(), QString("Error can't save: ") + bad + "\nNot a directory");
    QCOMPARE(f.services.messages.last().icon, MsgIcon::Exclamation);
    QCOMPARE(f.services.messages.last().buttons, MsgButtons::Ok);
    QCOMPARE(bytesOf(good), before);
    // The four files written at the start stay, and none are added.
    QCOMPARE(filesIn(dir.path()).size(), 4);
    // An unsaved page isn't thrown away after a failed save.
    QVERIFY(!ended);
    // Both line breaks remain, fillPage's and the one added here, so the unsaved change is kept in
    // the window.
    QVERIFY(w->page().htmlText().endsWith("<BR>\r\n<BR>\r\n"));
}

void TestFileButtons::saveOntoAFullDisk()
{
    SmallDisk disk;
    // Mounting needs root, so elsewhere the test is skipped rather than failed.
    if (!disk.mounted)
        QSKIP("no small disk can be mounted here (needs root)");
    UiFixture f;
    MainWindow *w = f.main();
    w->page().insertLineBreak();
    const QString path = disk.filePath("page.html");
    // A small save first, while there is still room, gives four files whose bytes must survive the
    // failed save.
    QVERIFY(w->writePageFiles(path));
    QHash<QString, QByteArray> before;
    for (const QString &ending : QStringList{".html", ".hil", ".col", ".list"})
        before.insert(ending, bytesOf(companionPath(path, ending)));
    // Takes all the room that is left, so the next save cannot fit.
    disk.fill();
    // 40000 characters is more than the whole 64k disk's free space after fill.
    w->page().setHtmlText(QString(40000, QLatin1Char('x')) + "\r\n");
    click(w, "Command9");
    QCOMPARE(f.services.lastMessage(), QString("Error can't save: ") + path + "\nNo space left on device");
    for (const QString &ending : QStringList{".html", ".hil", ".col", ".list"})
        QCOMPARE(bytesOf(companionPath(path, ending)), before.value(ending));
    // A half-written file or a leftover temporary file would make the count differ from 5.
    QCOMPARE(filesIn(disk.dir.path()).size(), 5); // the four files and the filler, nothing half-written
}

void TestFileButtons::closeBoxAsks()
{
    UiFixture f;
    MainWindow *w = f.main();
    w->show();
    w->page().insertLineBreak(); // something to lose
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    // Cancel must keep the window open; the No queued later lets the second close go through.
    f.services.answers << MsgAnswer::Cancel;
    w->close();
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, QString("Do you wish to save untitled.html"));
    QVERIFY(!ended);
    QVERIFY(w->isVisible());
    f.services.answers << MsgAnswer::No;
    // With No, the window closes without saving and the program ends.
    w->close();
    QVERIFY(ended);
}

void TestFileButtons::shutdownFromElsewhereAsksNothing()
{
    // The wizard's Quit and the splash's Exit end the program without a prompt.
    UiFixture f;
    MainWindow *w = f.main();
    w->show();
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    // Called on the registry directly, not through the window, and no answer is queued, so any
    // prompt would be recorded as a message.
    f.registry.shutdown();
    QVERIFY(ended);
    QVERIFY(f.services.messages.isEmpty());
}

// Expands to the main function that runs every test slot. The moc include below is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestFileButtons)
#include "tst_filebuttons.moc"
