/*
 * Qt Test cases for the "Select Web Browser" dialog and the main window's Preview command. Most
 * tests build a UiFixture whose services record messages, started programs and opened URLs. They
 * open the dialog through the main window's BrowserButton and drive its controls by object name,
 * then check what the services recorded. The helpers at the top write files into temporary
 * folders, list the rows of a list widget and take snapshots of a folder so a test can prove
 * nothing there changed. Several tests make a temporary folder current, so init and cleanup save
 * and restore the working directory around every test. Two tests use RealServices to start real
 * shell scripts and wait for what those scripts write.
 */
#include "BrowserDialog.h"
#include "ControlColours.h"
#include "DirListBox.h"
#include "DriveListBox.h"
#include "FileListBox.h"
#include "MainWindow.h"
#include "RealServices.h"
#include "Twips.h"
#include "UiFixture.h"
#include "WindowWiring.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace qv;

// Registers MsgIcon as a metatype so it can be a column type in previewFailures_data and be read
// back with QFETCH.
Q_DECLARE_METATYPE(qv::MsgIcon)

namespace {

// Writes bytes to path, replacing any earlier content. If the open fails, QVERIFY2 marks the test
// failed and returns from this helper only, so the caller goes on with a test that already failed.
// With executable set, execute bits for owner, group and others are added so the file can be
// started as a program.
void put(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

// Collects the text of every row in list order, so a test can check membership with contains.
QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Double-clicks a file of a file list by its name.
void doubleClickFile(FileListBox *list, const QString &name)
{
    // Exactly one exact match is required; otherwise the failure is recorded and the helper
    // returns without selecting anything.
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    // The item is made current before the signal is emitted, so the list is left in the state a
    // real double click would leave it. Emitting the signal directly avoids needing on-screen item
    // positions.
    list->setCurrentItem(found.first());
    Q_EMIT list->itemDoubleClicked(found.first());
}

// Opens "Select Web Browser" from the main window, as the user does.
BrowserDialog *openViewer(UiFixture &f)
{
    // Returns the dialog the registry holds after the click; creation checks that it is not null
    // before using it.
    click(f.main(), "BrowserButton");
    return f.registry.existing<BrowserDialog>();
}

// The folder the browser lists are expected to start in.
const QString Programs = QStringLiteral("/usr/bin");

// A stand-in for a web browser: it writes the path it was given and what that file holds.
QString makeRecordingBrowser(const QString &folder, const QString &record)
{
    // The script writes its first argument as a line, then appends that file's contents, all to
    // record plus ".part". It then renames the result to record, so the record file only appears
    // once it is complete. previewShowsTheUnsavedPage waits for the file to exist and reads it at
    // once, which relies on this. For example, given "/tmp/x/my page.html", record holds that
    // path, a newline, then the page bytes.
    const QString script = QDir(folder).filePath("browser");
    put(script,
        "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + record.toUtf8() + ".part'\ncat \"$1\" >> '" + record.toUtf8() +
            ".part'\nmv '" + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n",
        true);
    return script;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that is missing or cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of a folder and its subfolders with what it holds.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    // Hidden files are included and subfolders are walked, but folders themselves are not entries.
    // The map is keyed by full path, so comparing two snapshots catches added, removed or changed
    // files.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        contents.insert(path, readAll(path));
    }
    return contents;
}

} // namespace

// Test slots run in declaration order; init runs before each one and cleanup after each one.
class TestPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Saves the working directory, since many tests call QDir::setCurrent on a temporary folder.
    void init() { m_home = QDir::currentPath(); }
    // Restores it so the next test does not start inside a temporary folder that has already been
    // removed.
    void cleanup() { QDir::setCurrent(m_home); }

    void creation();
    void defaultBrowserReadAtCreation_data();
    void defaultBrowserReadAtCreation();
    void fileLists_data();
    void fileLists();
    void doubleClicksChooseFiles();
    void okRefusals_data();
    void okRefusals();
    void okStartsTheBrowser_data();
    void okStartsTheBrowser();
    void okTakesThePageListAsItStands();
    void browserThatCantStart();
    void browserThatStopsAtOnceSaysWhy_data();
    void browserThatStopsAtOnceSaysWhy();
    void realProgramWatchedForAnEarlyEnd();
    void setAsDefault_data();
    void setAsDefault();
    void exitViewerBringsTheMainWindowBackAsItWas_data();
    void exitViewerBringsTheMainWindowBackAsItWas();
    void drives();
    void realBrowserGetsAPathWithBlanks();
    void previewShowsTheUnsavedPage_data();
    void previewShowsTheUnsavedPage();
    void previewWithoutABrowser_data();
    void previewWithoutABrowser();
    void previewFailures_data();
    void previewFailures();

private:
    QString m_home;
};

void TestPreview::creation()
{
    QTemporaryDir dir;
    // The page lists start in the current directory, so this folder becomes the expected Dir2 and
    // File2 path below.
    QDir::setCurrent(dir.path());
    UiFixture f;
    BrowserDialog *p = openViewer(f);
    QVERIFY(p);
    QVERIFY(p->isVisible());
    QVERIFY(p->isModal());
    QCOMPARE(p->objectName(), QString("preview"));
    QCOMPARE(p->windowTitle(), QString("Select Web Browser"));
    QCOMPARE(p->size(), QSize(tw(8925), tw(5565)));
    // The dialog must have no minimise, maximise or close buttons in its title bar.
    QVERIFY(!(p->windowFlags() &
              (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)));
    QCOMPARE(p->palette().color(QPalette::Window), DialogGrey);
    // The captions read as designed; an "&" marks the letter that Alt reaches a control by.
    QCOMPARE(control<QLabel>(p, "Label7")->text().remove('&'), QString("Double Click File to Select..."));
    QCOMPARE(control<QLabel>(p, "Label1")->text().remove('&'), QString("Select path for Web Browser"));
    QCOMPARE(control<QLabel>(p, "Label2")->text().remove('&'), QString("Select path of Web Page"));
    QCOMPARE(control<QLabel>(p, "Label5")->text().remove('&'), QString("Web Browser:"));
    QCOMPARE(control<QLabel>(p, "Label6")->text().remove('&'), QString("Web Page:"));
    QCOMPARE(control<QCheckBox>(p, "Check1")->text().remove('&'), QString("Minimise Quorvin on Execute"));
    QVERIFY(!control<QCheckBox>(p, "Check1")->isChecked());
    QCOMPARE(control<QPushButton>(p, "Command1")->text().remove('&'), QString("Ok"));
    // These two captions are compared with their "&" kept, so their Alt letters are fixed as well.
    QCOMPARE(control<QPushButton>(p, "Command2")->text(), QString("E&xit Viewer"));
    QCOMPARE(control<QPushButton>(p, "Command3")->text(), QString("Set as &Default"));
    QVERIFY(control<QPushButton>(p, "Command1")->isDefault());
    // Browsers are filtered by these program endings and pages by "*.htm"; fileLists shows how the
    // filters behave.
    QCOMPARE(control<FileListBox>(p, "File1")->pattern(), QString("*.exe;*.com;*.bat"));
    QCOMPARE(control<FileListBox>(p, "File2")->pattern(), QString("*.htm"));
    const QString here = QDir::currentPath();
    // Browsers are looked for among the programs; pages where the user works.
    QCOMPARE(control<DirListBox>(p, "Dir1")->path(), Programs);
    QCOMPARE(control<DirListBox>(p, "Dir2")->path(), here);
    QCOMPARE(control<FileListBox>(p, "File1")->path(), Programs);
    QCOMPARE(control<FileListBox>(p, "File2")->path(), here);
    QCOMPARE(control<QLabel>(p, "Label3")->text(), QString());
    QCOMPARE(control<QLabel>(p, "Label4")->text(), QString());
    // The browser drive list starts on whatever drive holds the programs folder.
    QCOMPARE(control<DriveListBox>(p, "Drive1")->currentDrive(), control<DriveListBox>(p, "Drive1")->driveOf(Programs));
    QVERIFY(control<QLabel>(p, "Label4")->wordWrap());
    QCOMPARE(control<FileListBox>(p, "File1")->geometry(), QRect(tw(2175), tw(840), tw(2175), tw(1815)));
    QCOMPARE(control<DriveListBox>(p, "Drive2")->geometry(), QRect(tw(4560), tw(3000), tw(4245), tw(315)));
    // Every control lies inside the dialog.
    for (QWidget *c : p->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(p->rect().contains(c->geometry()), qPrintable(c->objectName()));

    // Opened again, it is the same dialog with its state.
    control<QCheckBox>(p, "Check1")->setChecked(true);
    // Exit Viewer only hides the dialog, so reopening returns the same object and the box stays
    // checked.
    click(p, "Command2");
    QCOMPARE(openViewer(f), p);
    QVERIFY(control<QCheckBox>(p, "Check1")->isChecked());
}

void TestPreview::defaultBrowserReadAtCreation_data()
{
    // The rows set the reading rules: a trailing CRLF is dropped, leading blanks are trimmed, only
    // the first line counts, and the text is cut at the first comma. For example, "/opt/a,b/run"
    // gives "/opt/a".
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<QString>("label");
    QTest::newRow("no file") << QByteArray() << "";
    QTest::newRow("path") << QByteArray("/usr/bin/firefox\r\n") << "/usr/bin/firefox";
    QTest::newRow("blanks in front") << QByteArray("   /opt/my browser/run\r\n") << "/opt/my browser/run";
    QTest::newRow("cut at a comma") << QByteArray("/opt/a,b/run\r\n") << "/opt/a";
    QTest::newRow("first line only") << QByteArray("/one\r\n/two\r\n") << "/one";
}

void TestPreview::defaultBrowserReadAtCreation()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, label);
    QTemporaryDir startDir;
    UiFixture f;
    // The default browser file is looked for in this start folder. It is written after the fixture
    // is built but before the dialog opens, because it is read when the dialog is created.
    f.main()->setInitDir(startDir.path());
    if (!file.isEmpty())
        put(startDir.filePath("defbrows.dat"), file);
    BrowserDialog *p = openViewer(f);
    QCOMPARE(control<QLabel>(p, "Label3")->text(), label);
    // A missing file raises no message; the label simply stays empty.
    QVERIFY(f.services.messages.isEmpty());
    // Read at creation only.
    put(startDir.filePath("defbrows.dat"), "/changed\r\n");
    click(p, "Command2");
    QCOMPARE(control<QLabel>(openViewer(f), "Label3")->text(), label);
}

void TestPreview::fileLists_data()
{
    // The rows expect ".html" pages as well as ".htm", with case ignored, though File2's pattern
    // reads "*.htm". A name like "page.html.bak" is rejected, so only the final ending counts. A
    // file with no ending shows as a browser only when it is executable.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("browserList");
    QTest::addColumn<bool>("pageList");
    QTest::newRow("html page") << "page.html" << false << false << true;
    QTest::newRow("htm page") << "old.htm" << false << false << true;
    QTest::newRow("upper-case page") << "SHOUT.HTM" << false << false << true;
    QTest::newRow("upper-case long page") << "Index.HTML" << false << false << true;
    QTest::newRow("text file") << "notes.txt" << false << false << false;
    QTest::newRow("page list backup") << "page.html.bak" << false << false << false;
    QTest::newRow("program without ending") << "firefox" << true << true << false;
    QTest::newRow("exe") << "IEXPLORE.EXE" << false << true << false;
    QTest::newRow("com") << "run.com" << false << true << false;
    QTest::newRow("bat") << "start.Bat" << false << true << false;
    QTest::newRow("plain file without ending") << "README" << false << false << false;
}

void TestPreview::fileLists()
{
    QFETCH(QString, name);
    QFETCH(bool, executable);
    QFETCH(bool, browserList);
    QFETCH(bool, pageList);
    QTemporaryDir dir;
    put(dir.filePath(name), "x", executable);
    // A folder whose name looks like a page must not show in either file list.
    QDir(dir.path()).mkdir("sub.html"); // folders are no files
    QDir::setCurrent(dir.path());
    UiFixture f;
    BrowserDialog *p = openViewer(f);
    // File2 already follows the current directory set above; only the browser side has to be
    // pointed at the folder.
    control<DirListBox>(p, "Dir1")->setPath(dir.path());
    QCOMPARE(itemsOf(control<FileListBox>(p, "File1")).contains(name), browserList);
    QCOMPARE(itemsOf(control<FileListBox>(p, "File2")).contains(name), pageList);
    QVERIFY(!itemsOf(control<FileListBox>(p, "File1")).contains("sub.html"));
    QVERIFY(!itemsOf(control<FileListBox>(p, "File2")).contains("sub.html"));
}

void TestPreview::doubleClicksChooseFiles()
{
    QTemporaryDir browsers, pages;
    put(browsers.filePath("browser"), "#!/bin/sh\n", true);
    put(pages.filePath("page.html"), "<BR>\r\n");
    UiFixture f;
    BrowserDialog *p = openViewer(f);
    control<DirListBox>(p, "Dir1")->setPath(browsers.path());
    // Changing Dir1 moves File1 to the absolute form of the same path.
    QCOMPARE(control<FileListBox>(p, "File1")->path(), QDir(browsers.path()).absolutePath());
    doubleClickFile(control<FileListBox>(p, "File1"), "browser");
    QCOMPARE(control<QLabel>(p, "Label3")->text(), QDir(browsers.path()).filePath("browser"));
    // Choosing a browser leaves the page label untouched.
    QCOMPARE(control<QLabel>(p, "Label4")->text(), QString());
    control<DirListBox>(p, "Dir2")->setPath(pages.path());
    doubleClickFile(control<FileListBox>(p, "File2"), "page.html");
    QCOMPARE(control<QLabel>(p, "Label4")->text(), QDir(pages.path()).filePath("page.html"));

    // A double click on a folder line of a directory list opens that folder.
    QDir(pages.path()).mkdir("more");
    control<DirListBox>(p, "Dir2")->setPath(pages.path());
    // Matched by ending, so the row text only has to end in the folder name.
    const QList<QListWidgetItem *> sub = control<DirListBox>(p, "Dir2")->findItems("more", Qt::MatchEndsWith);
    QCOMPARE(sub.size(), 1);
    Q_EMIT control<DirListBox>(p, "Dir2")->itemDoubleClicked(sub.first());
    QCOMPARE(control<FileListBox>(p, "File2")->path(), QDir(pages.path()).filePath("more"));
    // The new folder is empty, so after the folder double click the page list has no rows.
    QCOMPARE(control<FileListBox>(p, "File2")->count(), 0);
}

void TestPreview::okRefusals_data()
{
    // The browser is checked first, so with both labels empty only the browser message is shown.
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("message");
    QTest::newRow("no browser") << ""
                                << ""
                                << "Please Select a Web Browser";
    QTest::newRow("no browser, page chosen") << ""
                                             << "/p/page.html"
                                             << "Please Select a Web Browser";
    QTest::newRow("no page") << "/usr/bin/browser"
                             << ""
                             << "Please Select an HTML file";
}

void TestPreview::okRefusals()
{
    QFETCH(QString, browser);
    QFETCH(QString, page);
    QFETCH(QString, message);
    UiFixture f;
    MainWindow *w = f.main();
    w->show();
    BrowserDialog *p = openViewer(f);
    control<QLabel>(p, "Label3")->setText(browser);
    control<QLabel>(p, "Label4")->setText(page);
    // The minimise box is checked to show that a refused Ok never minimises the main window.
    control<QCheckBox>(p, "Check1")->setChecked(true);
    click(p, "Command1");
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, message);
    // Refusals show no icon and only an Ok button.
    QCOMPARE(f.services.messages[0].icon, MsgIcon::None);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::Ok);
    QVERIFY(f.services.programs.isEmpty());
    QVERIFY(!w->isMinimized());
    QVERIFY(p->isVisible());
}

void TestPreview::okStartsTheBrowser_data()
{
    QTest::addColumn<QString>("browserFolder");
    QTest::addColumn<QString>("pageFolder");
    QTest::addColumn<bool>("minimise");
    QTest::newRow("plain folders") << "browsers"
                                   << "pages" << false;
    QTest::newRow("blanks in both paths, minimised") << "my browsers"
                                                     << "my pages" << true;
}

void TestPreview::okStartsTheBrowser()
{
    QFETCH(QString, browserFolder);
    QFETCH(QString, pageFolder);
    QFETCH(bool, minimise);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(browserFolder);
    QDir(dir.path()).mkdir(pageFolder);
    // Blanks in both the folder and file names must reach the program unchanged as a single
    // argument.
    const QString browser = dir.filePath(browserFolder + "/web browser");
    const QString page = dir.filePath(pageFolder + "/my page.html");
    put(browser, "#!/bin/sh\n", true);
    put(page, "<BR>\r\n");
    UiFixture f;
    MainWindow *w = f.main();
    w->show();
    BrowserDialog *p = openViewer(f);
    control<DirListBox>(p, "Dir1")->setPath(QFileInfo(browser).path());
    doubleClickFile(control<FileListBox>(p, "File1"), "web browser");
    control<DirListBox>(p, "Dir2")->setPath(QFileInfo(page).path());
    doubleClickFile(control<FileListBox>(p, "File2"), "my page.html");
    control<QCheckBox>(p, "Check1")->setChecked(minimise);
    click(p, "Command1");

    QVERIFY(f.services.messages.isEmpty());
    QCOMPARE(f.services.programs.size(), 1);
    QCOMPARE(f.services.programs[0].program, browser);
    // The page path is one list element, with no added quotes.
    QCOMPARE(f.services.programs[0].arguments, QStringList{page});
    // The main window is minimised only when the box is checked.
    QCOMPARE(w->isMinimized(), minimise);
    QVERIFY(p->isVisible()); // the viewer stays for the next page
}

void TestPreview::okTakesThePageListAsItStands()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("first");
    QDir(dir.path()).mkdir("second");
    put(dir.filePath("first/a.html"), "a");
    put(dir.filePath("second/b.htm"), "b");
    UiFixture f;
    BrowserDialog *p = openViewer(f);
    // A label text is enough here, because the fixture's services only record the start.
    control<QLabel>(p, "Label3")->setText("/usr/bin/browser");
    control<DirListBox>(p, "Dir2")->setPath(dir.filePath("first"));
    doubleClickFile(control<FileListBox>(p, "File2"), "a.html");
    // The page folder changes after the double click, with no file selected there.
    control<DirListBox>(p, "Dir2")->setPath(dir.filePath("second"));
    click(p, "Command1");
    QCOMPARE(control<QLabel>(p, "Label4")->text(), dir.filePath("first/a.html"));
    QCOMPARE(f.services.programs.size(), 1);
    QCOMPARE(f.services.programs[0].arguments, QStringList{dir.filePath("second") + "/"});
    // Then a file selected in the new folder.
    control<FileListBox>(p, "File2")->setCurrentRow(0);
    click(p, "Command1");
    QCOMPARE(f.services.programs[1].arguments, QStringList{dir.filePath("second/b.htm")});
}

void TestPreview::browserThatCantStart()
{
    UiFixture f;
    MainWindow *w = f.main();
    w->show();
    BrowserDialog *p = openViewer(f);
    control<QLabel>(p, "Label3")->setText("/no/such/browser");
    control<QLabel>(p, "Label4")->setText("/p/page.html");
    control<QCheckBox>(p, "Check1")->setChecked(true);
    // Makes the fixture report that the program could not be started.
    f.services.programStarts = false;
    click(p, "Command1");
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, QString("Unexpected Error"));
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Critical);
    // The window was minimised before the start was tried and stays minimised after the error.
    QVERIFY(w->isMinimized());
}

void TestPreview::setAsDefault_data()
{
    // The written line always ends in CRLF, so an empty label writes CRLF alone.
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("path with blank") << "/opt/my browser/run" << QByteArray("/opt/my browser/run\r\n");
    QTest::newRow("empty") << "" << QByteArray("\r\n");
}

void TestPreview::setAsDefault()
{
    QFETCH(QString, browser);
    QFETCH(QByteArray, written);
    QTemporaryDir startDir;
    put(startDir.filePath("defbrows.dat"), "/old/browser\r\n");
    UiFixture f;
    f.main()->setInitDir(startDir.path());
    BrowserDialog *p = openViewer(f);
    QCOMPARE(control<QLabel>(p, "Label3")->text(), QString("/old/browser"));
    control<QLabel>(p, "Label3")->setText(browser);
    // Set as Default overwrites defbrows.dat in the start folder with the label text.
    click(p, "Command3");
    QFile file(startDir.filePath("defbrows.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);
    QVERIFY(f.services.messages.isEmpty());

    // A start directory that can't hold the file: said so, nothing else changes.
    f.main()->setInitDir(startDir.filePath("defbrows.dat"));
    click(p, "Command3");
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text,
             QString("Error can't save: ") + startDir.filePath("defbrows.dat/defbrows.dat") + "\nNot a directory");
    QCOMPARE(control<QLabel>(p, "Label3")->text(), browser);
}

void TestPreview::exitViewerBringsTheMainWindowBackAsItWas_data()
{
    QTest::addColumn<bool>("minimisedBefore");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<bool>("maximisedBefore");
    QTest::newRow("after minimising") << true << false << false;
    QTest::newRow("after minimising a maximised window") << true << false << true;
    QTest::newRow("never minimised") << false << false << false;
    QTest::newRow("Escape") << true << true << false;
}

void TestPreview::exitViewerBringsTheMainWindowBackAsItWas()
{
    QFETCH(bool, minimisedBefore);
    QFETCH(bool, byEscape);
    QFETCH(bool, maximisedBefore);
    UiFixture f;
    MainWindow *w = f.main();
    // The window is maximised or normal before the dialog opens, and that state must come back on
    // exit.
    if (maximisedBefore)
        w->showMaximized();
    else
        w->showNormal();
    BrowserDialog *p = openViewer(f);
    // The window is minimised the way a user would do it, through Ok with the box checked.
    if (minimisedBefore) {
        control<QLabel>(p, "Label3")->setText("/usr/bin/browser");
        control<QLabel>(p, "Label4")->setText("/p/page.html");
        control<QCheckBox>(p, "Check1")->setChecked(true);
        click(p, "Command1");
        QVERIFY(w->isMinimized());
    }
    if (byEscape)
        QTest::keyClick(p, Qt::Key_Escape);
    else
        click(p, "Command2");
    // Exit Viewer and Escape both hide the dialog and restore the window's earlier state. The
    // registry keeps the same dialog object afterwards.
    QVERIFY(!p->isVisible());
    QVERIFY(w->isVisible());
    QCOMPARE(w->isMaximized(), maximisedBefore);
    QVERIFY(!w->isMinimized());
    QCOMPARE(f.registry.existing<BrowserDialog>(), p);
}

void TestPreview::drives()
{
    QTemporaryDir dir;
    UiFixture f;
    BrowserDialog *p = openViewer(f);
    const QStringList drives = control<DriveListBox>(p, "Drive1")->drives();
    QVERIFY(!drives.isEmpty());
    // The first drive listed is the filesystem root.
    QCOMPARE(drives.first(), QDir::rootPath());
    QCOMPARE(control<DriveListBox>(p, "Drive2")->drives(), drives);

    // A drive keeps its current directory: choosing it again goes back there.
    control<DirListBox>(p, "Dir1")->setPath(dir.path());
    const QString drive = control<DriveListBox>(p, "Drive1")->currentDrive();
    QCOMPARE(drive, control<DriveListBox>(p, "Drive1")->driveOf(dir.path()));
    QVERIFY(control<DriveListBox>(p, "Drive1")->chooseDrive(drive));
    QCOMPARE(control<DirListBox>(p, "Dir1")->path(), QDir(dir.path()).absolutePath());
    // A current directory that has gone: the drive's root.
    const QString gone = dir.filePath("gone");
    QDir().mkdir(gone);
    control<DirListBox>(p, "Dir1")->setPath(gone);
    QDir().rmdir(gone);
    QVERIFY(control<DriveListBox>(p, "Drive1")->chooseDrive(drive));
    QCOMPARE(control<DirListBox>(p, "Dir1")->path(), drive);
    QCOMPARE(control<FileListBox>(p, "File1")->path(), drive);
    // The other half is untouched.
    QCOMPARE(control<DirListBox>(p, "Dir2")->path(), QDir::currentPath());
}

void TestPreview::realBrowserGetsAPathWithBlanks()
{
    // A real program started by the real desktop: it writes the arguments it got, one a line.
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("my browser");
    QDir(dir.path()).mkdir("my pages");
    const QString out = dir.filePath("arguments.txt");
    const QString script = dir.filePath("my browser/browse");
    // Each argument is appended on its own line, so an argument split on blanks or semicolons
    // would show as several lines.
    put(script, QByteArray("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '") + out.toUtf8() + "'; done\n",
        true);
    // Blanks and a shell separator in the page name test that no shell sees the path.
    const QString page = dir.filePath("my pages/a page; echo x.html");
    put(page, "<BR>\r\n");

    setUpTestApplication();
    RealServices services;
    WindowRegistry registry(services);
    // Without this, opening the modal dialog would block the test at the click.
    registry.setModalWaits(false);
    wireWindows(registry, dir.filePath("recovery"));
    registry.get<MainWindow>()->show();
    MainWindow *w = registry.existing<MainWindow>();
    QTest::mouseClick(control<QPushButton>(w, "BrowserButton"), Qt::LeftButton);
    BrowserDialog *p = registry.existing<BrowserDialog>();
    QVERIFY(p);
    control<DirListBox>(p, "Dir1")->setPath(QFileInfo(script).path());
    doubleClickFile(control<FileListBox>(p, "File1"), "browse");
    control<DirListBox>(p, "Dir2")->setPath(QFileInfo(page).path());
    doubleClickFile(control<FileListBox>(p, "File2"), QFileInfo(page).fileName());
    QTest::mouseClick(control<QPushButton>(p, "Command1"), Qt::LeftButton);
    const auto written = [&] {
        QFile result(out);
        return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
    };
    // Waits up to 10 seconds for the script to write exactly one line equal to the page path.
    QTRY_COMPARE_WITH_TIMEOUT(written(), page.toUtf8() + "\n", 10000);
}

void TestPreview::previewShowsTheUnsavedPage_data()
{
    QTest::addColumn<bool>("chosenNow"); // chosen in Select Web Browser, else kept as the default
    QTest::newRow("default browser") << false;
    QTest::newRow("browser chosen in this run") << true;
}

// Preview shows the page as it is on screen, unsaved changes included, in the chosen browser;
// the user's files stay as they were.
void TestPreview::previewShowsTheUnsavedPage()
{
    QFETCH(bool, chosenNow);
    QTemporaryDir work;
    QTemporaryDir tools;
    const QString record = tools.filePath("record.txt");
    const QString browser = makeRecordingBrowser(tools.path(), record);
    // The work folder is made current before the fixture is built, and the default browser is read
    // from it in this test.
    if (!chosenNow)
        put(work.filePath("defbrows.dat"), browser.toUtf8() + "\r\n");
    QDir::setCurrent(work.path());
    UiFixture f;
    // The recording script is really run as well as recorded, so its record file can be checked.
    f.services.runsPrograms = true;
    f.startPage("Mine");
    MainWindow *w = f.main();
    const QString pagePath = work.filePath("my page.html");
    // The page is saved first and then changed, so the file on disk and the screen differ.
    QVERIFY(w->writePageFiles(pagePath));
    w->setFileLabel(pagePath);
    w->page().insertHtml("<P>Not saved yet</P>\r\n");
    // A browser chosen in the dialog and then left with Exit Viewer is the one Preview uses.
    if (chosenNow) {
        BrowserDialog *p = openViewer(f);
        control<DirListBox>(p, "Dir1")->setPath(tools.path());
        doubleClickFile(control<FileListBox>(p, "File1"), "browser");
        click(p, "Command2");
    }
    // Taken after all setup, so any file Preview writes or changes in the work folder shows up
    // below.
    const QMap<QString, QByteArray> before = folderContents(work.path());

    click(w, "Command4");
    QCOMPARE(f.services.programs.size(), 1);
    QCOMPARE(f.services.programs[0].program, browser);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    const QByteArray recorded = readAll(record);
    // The record's first line is the path the browser was given; the rest is that file's contents.
    const QString given = QString::fromUtf8(recorded.left(recorded.indexOf('\n')));
    QCOMPARE(f.services.programs[0].arguments, QStringList{given});
    // The preview copy is written outside the work folder but keeps the page's file name.
    QVERIFY2(!given.startsWith(work.path()), qPrintable(given));
    QCOMPARE(QFileInfo(given).fileName(), QString("my page.html"));
    const QByteArray shown = recorded.mid(recorded.indexOf('\n') + 1);
    QVERIFY(shown.contains("<TITLE>Mine</TITLE>"));
    QVERIFY(shown.contains("<P>Not saved yet</P>\r\n"));
    // Its links and pictures are found in the page's own folder.
    QVERIFY2(shown.contains("<BASE HREF=\"" + QUrl::fromLocalFile(work.path() + "/").toEncoded() + "\">"),
             shown.constData());
    // The user's folder and saved page are left unchanged.
    QCOMPARE(folderContents(work.path()), before);
    QVERIFY(!readAll(pagePath).contains("Not saved yet"));
    // With a browser named, no URL is handed to the desktop.
    QVERIFY(f.services.urls.isEmpty());
    QVERIFY(f.services.messages.isEmpty());
}

void TestPreview::previewWithoutABrowser_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Preview button") << false;
    QTest::newRow("F12") << true;
}

// With no browser chosen, the page goes to the desktop's own web browser; F12 does what the
// button does, and the button's tooltip says so.
void TestPreview::previewWithoutABrowser()
{
    QFETCH(bool, byKey);
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    UiFixture f;
    f.startPage("Untitled yet");
    MainWindow *w = f.main();
    w->page().insertHtml("<P>Typed just now</P>\r\n");
    // The tooltip must mention the shortcut.
    QVERIFY(control<QPushButton>(w, "Command4")->toolTip().contains("F12"));
    if (byKey) {
        // F12 only reaches the window's shortcut once the window is active.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_F12);
    } else {
        click(w, "Command4");
    }
    QCOMPARE(f.services.urls.size(), 1);
    const QUrl url = f.services.urls[0];
    QVERIFY(url.isLocalFile());
    // A page never saved is previewed as untitled.html.
    QCOMPARE(QFileInfo(url.toLocalFile()).fileName(), QString("untitled.html"));
    const QByteArray shown = readAll(url.toLocalFile());
    QVERIFY(shown.contains("<TITLE>Untitled yet</TITLE>"));
    QVERIFY(shown.contains("<P>Typed just now</P>"));
    // An unsaved page's pictures are looked for in the start folder.
    QVERIFY(shown.contains("<BASE HREF=\"" + QUrl::fromLocalFile(work.path() + "/").toEncoded() + "\">"));
    QVERIFY(f.services.programs.isEmpty());
    QVERIFY(f.services.messages.isEmpty());
    // Nothing is written to the start folder.
    QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList());
    // Preview never shows the browser dialog, whether or not it was ever created.
    QCOMPARE(f.registry.existing<BrowserDialog>() ? f.registry.existing<BrowserDialog>()->isVisible() : false, false);
}

void TestPreview::previewFailures_data()
{
    // With a browser row, defbrows.dat names a program that cannot start, giving a Critical
    // message. Without one, the page goes to the desktop, whose open fails, giving an Exclamation
    // message.
    QTest::addColumn<bool>("withBrowser");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MsgIcon>("icon");
    QTest::newRow("browser that can't start")
        << true << "The web browser could not be started: /nowhere/browser" << MsgIcon::Critical;
    QTest::newRow("desktop without a browser")
        << false << "The desktop has no web browser to show the page in.\nChoose one with \"Web Browser...\"."
        << MsgIcon::Exclamation;
}

void TestPreview::previewFailures()
{
    QFETCH(bool, withBrowser);
    QFETCH(QString, message);
    QFETCH(MsgIcon, icon);
    QTemporaryDir work;
    if (withBrowser)
        put(work.filePath("defbrows.dat"), "/nowhere/browser\r\n");
    QDir::setCurrent(work.path());
    UiFixture f;
    // Both routes are made to fail, so each row's message comes from whichever route the presence
    // of defbrows.dat selects.
    f.services.programStarts = false;
    f.services.urlOpens = false;
    f.startPage();
    click(f.main(), "Command4");
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, message);
    QCOMPARE(f.services.messages[0].icon, icon);
}

void TestPreview::browserThatStopsAtOnceSaysWhy_data()
{
    QTest::addColumn<bool>("fromViewer");
    QTest::newRow("Preview") << false;
    QTest::newRow("the viewer's Ok") << true;
}

// A browser that starts and stops at once with an error (Chromium run by the superuser without
// --no-sandbox) is told of with its own words; a browser that runs on is not.
void TestPreview::browserThatStopsAtOnceSaysWhy()
{
    QFETCH(bool, fromViewer);
    QTemporaryDir work;
    put(work.filePath("defbrows.dat"), "/usr/bin/chromium\r\n");
    QDir::setCurrent(work.path());
    UiFixture f;
    f.startPage();
    if (fromViewer) {
        BrowserDialog *p = openViewer(f);
        control<QLabel>(p, "Label3")->setText("/usr/bin/chromium");
        control<QLabel>(p, "Label4")->setText("/p/page.html");
        click(p, "Command1");
    } else {
        click(f.main(), "Command4");
    }
    QCOMPARE(f.services.programs.size(), 1);
    QVERIFY(f.services.messages.isEmpty());
    // The fixture keeps a callback for an early end, and it must be set whether the start came
    // from Preview or from Ok.
    QVERIFY(f.services.programs[0].failedAtOnce);
    const QString said = "Running as root without --no-sandbox is not supported. See https://crbug.com/638180.";
    // Calling the callback with the program's error text acts as the early end. No message exists
    // before this call, and exactly one exists after it.
    f.services.programs[0].failedAtOnce(said);
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text,
             "The web browser stopped at once without showing the page: /usr/bin/chromium\n\n" + said);
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Critical);
}

// The desktop's own start of a program: one that ends at once with an error is reported with what
// it wrote to its error output, or its exit code; one that ends well is not; one that is not there
// does not start.
void TestPreview::realProgramWatchedForAnEarlyEnd()
{
    RealServices services;
    QStringList told;
    const auto tell = [&told](const QString &why) { told << why; };
    // Text written to the error output is what gets reported.
    QVERIFY(services.startProgram("/bin/sh", {"-c", "echo 'not as root' >&2; exit 1"}, tell));
    QTRY_COMPARE_WITH_TIMEOUT(told, QStringList{"not as root"}, 4000);
    // With no error output, the report is the exit code in a sentence.
    QVERIFY(services.startProgram("/bin/sh", {"-c", "exit 3"}, tell));
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 2, 4000);
    QCOMPARE(told[1], QString("It ended with exit code 3."));
    // A program that exits with 0 is not reported even if it wrote to its error output. The wait
    // gives it time to end first.
    QVERIFY(services.startProgram("/bin/sh", {"-c", "echo 'only a warning' >&2; exit 0"}, tell));
    QTest::qWait(600);
    QCOMPARE(told.size(), 2);
    // A program that does not exist is not started and makes startProgram return false.
    QVERIFY(!services.startProgram("/no/such/browser", {"page.html"}, tell));
    // The arguments reach it as they are, blanks and quotes included, never through a shell.
    QTemporaryDir dir;
    const QString odd = dir.filePath("a page; $(ls) \"q\".html");
    // The odd path reaches sh -c as $0 and is printed back exactly, so nothing split or expanded
    // it.
    QVERIFY(services.startProgram("/bin/sh", {"-c", "printf %s \"$0\" >&2; exit 1", odd}, tell));
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 3, 4000);
    QCOMPARE(told[2], odd);
}

// Builds the test application's main function around TestPreview.
QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
