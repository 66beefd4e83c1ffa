/*
 * Drives the main window and its text-box store through Qt Test, each test building a fresh
 * UiFixture, pressing buttons by object name and then checking the page, the widgets and what the
 * fixture recorded. TextBoxStore is tested two ways: through the shared store cases, fed one box
 * that lasts the whole run, and directly against edits made in the box itself. The fixture's
 * registry reports the program's end and finds windows by name. Its services collect help requests
 * and messages as lists, and the tests read those lists after a click.
 */
#include "ControlColours.h"
#include "DirListBox.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "StoreCases.h"
#include "TextBoxStore.h"
#include "Twips.h"
#include "UiFixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace qv;

class TestMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows come from storecases, the same table that run() reads row by row below.
    void textBoxStore_data() { storecases::addRows(); }
    void textBoxStore()
    {
        // Static, so the box outlives every store the factory makes across all data rows. The
        // lambda captures nothing and still reaches the box by name.
        static QPlainTextEdit box;
        storecases::run([] { return std::make_unique<TextBoxStore>(&box); });
    }
    void textBoxStoreFollowsEveryChange();
    void newLineInsertsIntoTheThreeViews();
    void newLineOverSelection();
    void creationState();
    void quitEndsThroughShutdown();
    void closeBoxActsAsQuit();
    void helpButtons();
    void aboutIsOneWindow();
    void iconDoubleClick();
};

void TestMain::textBoxStoreFollowsEveryChange()
{
    // The store keeps the box's text between reads; whatever changes the box must show at the next read.
    QPlainTextEdit box;
    TextBoxStore store(&box);
    // Text set with CR LF line ends reads back unchanged.
    store.setText("one\r\ntwo\r\n");
    QCOMPARE(store.text(), QString("one\r\ntwo\r\n"));
    box.moveCursor(QTextCursor::End);
    // Typing goes straight into the box, not through the store, so the next read must pick it up.
    QTest::keyClicks(&box, "three");
    QCOMPARE(store.text(), QString("one\r\ntwo\r\nthree"));
    // Return makes a new line in the box, and the store reads that line end as CR LF.
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(store.text(), QString("one\r\ntwo\r\nthree\r\n"));
    // Undo is a change the store didn't make, and it must take the CR LF away again.
    box.undo();
    QCOMPARE(store.text(), QString("one\r\ntwo\r\nthree"));
    // The no-break space U+00A0 must come back as itself, not as a plain space.
    box.setPlainText(QString("a") + QChar(0x00A0) + "b");
    QCOMPARE(store.text(), QString("a") + QChar(0x00A0) + "b");
    // A line broken with Shift+Enter ends in CR LF as well.
    QTextCursor c(box.document());
    c.movePosition(QTextCursor::End);
    c.insertText(QString(QChar::LineSeparator) + "c");
    QCOMPARE(store.text(), QString("a") + QChar(0x00A0) + "b\r\nc");
    // A cleared box reads as an empty string, not as a lone line end.
    box.clear();
    QCOMPARE(store.text(), QString());
    // On an empty box, replaceSelection acts as a plain insert.
    store.replaceSelection("x\r\n");
    QCOMPARE(store.text(), QString("x\r\n"));
}

void TestMain::newLineInsertsIntoTheThreeViews()
{
    UiFixture f;
    MainWindow *w = f.main();
    PageDocument &page = w->page();
    page.setHtmlText("<HEAD>\r\n</HEAD>\r\n");
    // Start 8 is just past "<HEAD>\r\n" (6 characters plus CR LF). The length is 0, so the caret
    // sits at the start of the second line with nothing selected.
    page.html().setSelection(8, 0);
    // Command16 puts "<BR>\r\n" at the caret in the HTML, a CR LF in the guide and a "-- Line
    // Break --" entry in the list.
    click(w, "Command16");
    QCOMPARE(page.htmlText(), QString("<HEAD>\r\n<BR>\r\n</HEAD>\r\n"));
    // The visible Text1 box holds bare LF, while htmlText keeps CR LF.
    QCOMPARE(control<QPlainTextEdit>(w, "Text1")->toPlainText(), QString("<HEAD>\n<BR>\n</HEAD>\n"));
    QCOMPARE(page.guideText(), QString("\r\n"));
    QCOMPARE(control<QListWidget>(w, "List1")->count(), 1);
    QCOMPARE(control<QListWidget>(w, "List1")->item(0)->text(), QString("-- Line Break --"));
    // Both selections must start at the very end of their texts, not just after the inserted line.
    QCOMPARE(page.html().selStart(), page.html().length());
    QCOMPARE(page.guide().selStart(), page.guide().length());
}

void TestMain::newLineOverSelection()
{
    UiFixture f;
    MainWindow *w = f.main();
    w->page().setHtmlText("one\r\ntwo\r\nthree\r\n");
    // Start 5, length 3 selects "two", which comes after "one\r\n". The new line replaces it, and
    // the CR LF that followed "two" stays, which gives the empty line before "three".
    w->page().html().setSelection(5, 3);
    click(w, "Command16");
    QCOMPARE(w->page().htmlText(), QString("one\r\n<BR>\r\n\r\nthree\r\n"));
}

void TestMain::creationState()
{
    UiFixture f;
    MainWindow *w = f.main();
    QCOMPARE(w->objectName(), QString("Form1"));
    // The title carries Qt's [*] placeholder, which shows only once the window is marked modified.
    QCOMPARE(w->windowTitle(), QString("Quorvin - untitled.html[*]"));
    QCOMPARE(control<QLabel>(w, "Label7")->text(), QString("untitled.html"));
    QVERIFY(!control<QPushButton>(w, "Command9")->isEnabled());
    QVERIFY(w->page().htmlText().isEmpty());
    QCOMPARE(w->page().list().count(), 0);
    QVERIFY(control<DirListBox>(w, "hdir")->isHidden());
    // The folder recorded when the window was built must be the process's current folder.
    QCOMPARE(w->folderAtCreation(), QDir::currentPath());
    QCOMPARE(boxBack(control<QPlainTextEdit>(w, "Text2")), QColor(Qt::white));
    QCOMPARE(boxFore(control<QPlainTextEdit>(w, "Text1")), QColor(Qt::blue));
    // The list-and-guide layout of a new window.
    QVERIFY(control<QRadioButton>(w, "Option2")->isChecked());
    QVERIFY(!control<QListWidget>(w, "List1")->isHidden());
    QVERIFY(control<QPlainTextEdit>(w, "Text1")->isHidden());
    QCOMPARE(control<QListWidget>(w, "List1")->geometry(), QRect(tw(105), tw(345), tw(7095), tw(3375)));
    QCOMPARE(control<QLabel>(w, "Label3")->text(), QString("L&ist View:"));
    QCOMPARE(control<QPushButton>(w, "Command17")->pos(), QPoint(tw(2805), tw(3730)));
    QCOMPARE(control<QPushButton>(w, "Command18")->pos(), QPoint(tw(4145), tw(3730)));
    // No command button may reach past the window's right edge. QVERIFY2 names the button that
    // fails.
    const char *buttons[] = {"Command1",  "Command2",  "Command3",  "Command15", "Command7", "Command16",
                             "Command19", "Command14", "Command5",  "Command8",  "Command9", "Command10",
                             "Command4",  "Command6",  "Command11", "Command13", "Command12"};
    for (const char *name : buttons)
        QVERIFY2(control<QPushButton>(w, name)->geometry().right() < w->width(), name);
}

void TestMain::quitEndsThroughShutdown()
{
    UiFixture f;
    MainWindow *w = f.main();
    w->show();
    bool ended = false;
    // The hook is set before the click so that the end raised during the click is caught.
    f.registry.onEnded = [&] { ended = true; };
    click(w, "Command6");
    QVERIFY(ended);
    QVERIFY(f.registry.hasEnded());
    // Once the program has ended, the registry no longer finds the main window by its name.
    QCOMPARE(f.registry.byName("Form1"), nullptr);
}

void TestMain::closeBoxActsAsQuit()
{
    UiFixture f;
    MainWindow *w = f.main();
    w->show();
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    // Closing the window by its close box must lead to the same end as Quit.
    w->close();
    QVERIFY(ended);
}

void TestMain::helpButtons()
{
    UiFixture f;
    MainWindow *w = f.main();
    // Help calls are recorded in the order made: Command13 first, then Command11.
    click(w, "Command13");
    click(w, "Command11");
    QCOMPARE(f.services.helps.size(), 2);
    QCOMPARE(f.services.helps[0].book, QString("quorvinhelp.HLP"));
    QCOMPARE(f.services.helps[0].keyword, QString("Contents"));
    QCOMPARE(f.services.helps[1].book, QString("HELPWEB.HLP"));
    // The second book is opened with an empty keyword.
    QCOMPARE(f.services.helps[1].keyword, QString());
}

void TestMain::aboutIsOneWindow()
{
    UiFixture f;
    MainWindow *w = f.main();
    // Pressed twice, the About button must reuse its window, so only one top-level widget may be
    // named "ab".
    click(w, "Command12");
    click(w, "Command12");
    int boxes = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == "ab")
            ++boxes;
    QCOMPARE(boxes, 1);
    QWidget *box = f.registry.byName("ab");
    QVERIFY(box->isVisible());
    click(box, "Command1");
    QVERIFY(!box->isVisible());
}

void TestMain::iconDoubleClick()
{
    UiFixture f;
    MainWindow *w = f.main();
    // A double-click on the picture must produce exactly one message, shown with no icon.
    QTest::mouseDClick(control<PictureBox>(w, "Picture1"), Qt::LeftButton);
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, QString("WOW!\n\nYou have won a billion dollars!!!\n\nhehehehehe..."));
    QCOMPARE(f.services.messages[0].icon, MsgIcon::None);
}

// QTEST_MAIN makes the application object and runs each private slot as a test. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMain)
#include "tst_main.moc"
