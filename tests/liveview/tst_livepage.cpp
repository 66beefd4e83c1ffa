// The live page view as the program drives it: the main window's Page button and shortcut open
// it, every kind of change made through the real windows reaches the drawn document, and the
// list and the view point at each other. Without the view's plugin the button says so.
#include "ElementPages.h"
#include "FileListBox.h"
#include "MainWindow.h"
#include "PageFiles.h"
#include "PageViewLoader.h"
#include "PictureDialog.h"
#include "StringPage.h"
#include "TextDialog.h"
#include "UiFixture.h"
#include "WindowWiring.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#ifdef QUORVIN_HAVE_PAGEVIEW
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#endif

using namespace qv;

namespace {

const int Wait = 30000; // the engine's first start is slow on a busy machine

// Where the program is built without Qt WebEngine only the button's message can be tried.
#ifdef QUORVIN_HAVE_PAGEVIEW
#define SKIP_WITHOUT_VIEW()
#else
#define SKIP_WITHOUT_VIEW() QSKIP("Built without Qt WebEngine: the page view is not installed")
#endif

enum class Change { Text, Picture, Link, Rule, LineBreak, Form, Edit, Remove, TitleBackground, Open, New };

void type(QWidget *window, const char *name, const QString &text)
{
    control<QLineEdit>(window, name)->setText(text);
}

void choose(QWidget *window, const char *name)
{
    control<QAbstractButton>(window, name)->setChecked(true);
}

QWidget *pageViewWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("pageview"))
            return w;
    return nullptr;
}

} // namespace

class TestLivePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pageButtonWithoutView();
    void opensBesideWithoutTakingFocus();
    void followsEachChange_data();
    void followsEachChange();
    void followsTypingAfterPause();
    void followsUndoAndRedo();
    void listPointsAtView();
    void viewClickSelectsEntry_data();
    void viewClickSelectsEntry();
    void viewDoubleClickOpensEdit();

private:
    MainWindow *main() { return m_fixture->main(); }
    // A page of a text and a second text to remove, with a marker of its own each time.
    QString basePage();
#ifdef QUORVIN_HAVE_PAGEVIEW
    QWebEngineView *webView() const;
    QVariant js(const QString &script);
    void clickAt(const QString &selector, bool twice);
#endif
    void makeChange(Change change);

    QTemporaryDir m_dir;
    QString m_previousDir;
    std::unique_ptr<UiFixture> m_fixture;
    int m_bases = 0;
};

void TestLivePage::initTestCase()
{
    // The page is untitled: its pictures are found in its folder to be, where Save starts, which is this one.
    m_previousDir = QDir::currentPath();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_dir.filePath(QStringLiteral("pic.jpg")), "JPG"));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("other")));
    QImage wide(60, 20, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    QVERIFY(wide.save(m_dir.filePath(QStringLiteral("other/wide.png"))));
    QDir::setCurrent(m_dir.path());
    setNewPageFolder(m_dir.path());
}

void TestLivePage::cleanupTestCase()
{
    // The view and its engine go while the application still stands.
    m_fixture.reset();
    QDir::setCurrent(m_previousDir);
}

// Without the view's plugin the Page button, its mnemonic and its shortcut each say that the
// page view is not installed, and nothing else happens.
void TestLivePage::pageButtonWithoutView()
{
    QTemporaryDir empty;
    UiFixture f({}, {empty.path()});
    f.startPage(QStringLiteral("No view"));
    MainWindow *w = f.main();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *button = control<QPushButton>(w, "PageView1");
    QCOMPARE(button->text(), QStringLiteral("Pa&ge"));
    QVERIFY(button->toolTip().endsWith(QStringLiteral("(Ctrl+Shift+P)")));

    click(w, "PageView1");
    QCOMPARE(f.services.messages.size(), 1);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.services.messages.size(), 2);
    // A mnemonic clicks its button after showing it pressed for a moment.
    QTest::keyClick(w, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(f.services.messages.size(), 3);
    for (const auto &m : std::as_const(f.services.messages)) {
        QCOMPARE(m.text, pageViewNotInstalled());
        QCOMPARE(m.icon, MsgIcon::Information);
    }
    QVERIFY(!pageViewWindow());
}

QString TestLivePage::basePage()
{
    return pages::head() + QStringLiteral("<PRE><FONT FACE=Arial COLOR=#000000 SIZE=3>Base %1</FONT></PRE>\r\n"
                                          "<PRE><FONT FACE=Arial COLOR=#000000 SIZE=3>Goner</FONT></PRE>\r\n")
                               .arg(++m_bases);
}

// The shortcut opens the view with the page as it is, and the typing stays where it was.
void TestLivePage::opensBesideWithoutTakingFocus()
{
    SKIP_WITHOUT_VIEW();
#ifdef QUORVIN_HAVE_PAGEVIEW
    m_fixture = std::make_unique<UiFixture>();
    m_fixture->startPage(QStringLiteral("Live"));
    MainWindow *w = main();
    w->showNormal();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *html = control<QPlainTextEdit>(w, "Text1");
    w->chooseLayout(Layout::ListAndHtml);
    w->page().setHtmlText(basePage());
    w->page().setEntries({QStringLiteral("Text: Base 1"), QStringLiteral("Text: Goner")});
    w->page().caretsToEnd();
    html->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), html);

    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(pageViewWindow());
    QVERIFY(QTest::qWaitForWindowExposed(pageViewWindow()));
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("document.body.textContent.includes('Base 1')")).toBool(), Wait);
    QCOMPARE(QApplication::activeWindow(), w);
    QCOMPARE(QApplication::focusWidget(), html);
    QCOMPARE(m_fixture->services.messages.size(), 0);
    // On the main window's screen, wholly, and never over its buttons: this screen has no room beside it.
    const QRect free = w->screen()->availableGeometry();
    const QRect place = pageViewWindow()->frameGeometry();
    QVERIFY(free.contains(place));
    QVERIFY(!place.intersects(w->commandArea()));
    // The button raises the open view again and does not open a second one.
    click(w, "PageView1");
    QCOMPARE(pageViewWindow()->isVisible(), true);
    QCOMPARE(QApplication::activeWindow(), w);
#endif
}

#ifdef QUORVIN_HAVE_PAGEVIEW

QWebEngineView *TestLivePage::webView() const
{
    QWidget *window = pageViewWindow();
    return window ? window->findChild<QWebEngineView *>(QStringLiteral("Web1")) : nullptr;
}

// Runs in the view's own script world, which sees the document the page's world would.
QVariant TestLivePage::js(const QString &script)
{
    QVariant result;
    if (!webView()) {
        qWarning("no page view");
        return result;
    }
    bool done = false;
    webView()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, Wait))
        qWarning("no answer from the view's script");
    return result;
}

void TestLivePage::clickAt(const QString &selector, bool twice)
{
    const QVariantList centre = js(QStringLiteral("(function () { const e = document.querySelector(\"%1\");"
                                                  " e.scrollIntoView(); const r = e.getBoundingClientRect();"
                                                  " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                                       .arg(selector))
                                    .toList();
    QCOMPARE(centre.size(), 2);
    // Through the window, as the platform delivers a real click.
    QWidget *target = webView()->focusProxy();
    QVERIFY(target);
    const QPoint inWindow = target->mapTo(target->window(), QPoint(centre[0].toInt(), centre[1].toInt()));
    QWindow *window = target->window()->windowHandle();
    if (twice)
        QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow);
    else
        QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
}

#endif

void TestLivePage::makeChange(Change change)
{
    MainWindow *w = main();
    ScriptedServices &services = m_fixture->services;
    WindowRegistry &registry = m_fixture->registry;
    switch (change) {
    case Change::Text: {
        click(w, "Command1");
        QWidget *d = registry.byName(QStringLiteral("EnterText"));
        control<QPlainTextEdit>(d, "Text1")->setPlainText(QStringLiteral("Hello view"));
        click(d, "Command1");
        break;
    }
    case Change::Picture: {
        click(w, "Command2");
        PictureDialog *d = registry.existing<PictureDialog>();
        auto *files = control<FileListBox>(d, "File1");
        const auto found = files->findItems(QStringLiteral("pic.jpg"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        files->setCurrentItem(found.first());
        click(d, "Command3");
        type(d, "Text1", QStringLiteral("30"));
        type(d, "Text2", QStringLiteral("40"));
        type(d, "Text4", QStringLiteral("0"));
        type(d, "Text3", QStringLiteral("Sun"));
        type(d, "Text5", QStringLiteral("sun1"));
        click(d, "Command1");
        break;
    }
    case Change::Link: {
        click(w, "Command3");
        QWidget *d = registry.byName(QStringLiteral("Linkit"));
        QVERIFY(d);
        type(d, "Text1", QStringLiteral("http://www.example.org/"));
        choose(d, "Option1");
        type(d, "Text2", QStringLiteral("Go there"));
        type(d, "Text3", QStringLiteral("home"));
        click(d, "Command1");
        break;
    }
    case Change::Rule: {
        click(w, "Command7");
        QWidget *d = registry.byName(QStringLiteral("hr"));
        type(d, "Text3", QStringLiteral("r1"));
        click(d, "Command1");
        break;
    }
    case Change::LineBreak: click(w, "Command16"); break;
    case Change::Form: {
        click(w, "Command15");
        QWidget *builder = registry.byName(QStringLiteral("mailto"));
        QVERIFY(builder);
        type(builder, "Text5", QStringLiteral("me@example.org"));
        type(builder, "Text4", QStringLiteral("f1"));
        choose(builder, "Option5");
        click(builder, "Command2");
        QWidget *field = registry.byName(QStringLiteral("pro_text"));
        QVERIFY(field);
        type(field, "Text3", QStringLiteral("yourname"));
        type(field, "Text1", QStringLiteral("20"));
        type(field, "Text2", QStringLiteral("Your name"));
        click(field, "Command1");
        click(builder, "Command3");
        break;
    }
    case Change::Edit: {
        control<QListWidget>(w, "List1")->setCurrentRow(0);
        click(w, "Command17");
        QWidget *d = registry.byName(QStringLiteral("EnterText"));
        QCOMPARE(control<QLabel>(d, "Label1")->text(), QStringLiteral("edit"));
        control<QPlainTextEdit>(d, "Text1")->setPlainText(QStringLiteral("Edited words"));
        click(d, "Command1");
        break;
    }
    case Change::Remove:
        control<QListWidget>(w, "List1")->setCurrentRow(1);
        services.answers.enqueue(MsgAnswer::Yes);
        click(w, "Command18");
        break;
    case Change::TitleBackground: {
        click(w, "Command14");
        QWidget *d = registry.byName(QStringLiteral("edittb"));
        type(d, "Text1", QStringLiteral("Retitled"));
        click(d, "Command1");
        break;
    }
    case Change::Open: {
        // Its pictures are found in its own folder; its four files are written as the program writes them.
        const QString path = m_dir.filePath(QStringLiteral("other/opened.html"));
        StringPage opened;
        opened.doc.setHtmlText(
            pages::head(QStringLiteral("Opened")) +
            QStringLiteral("<PRE><FONT FACE=Arial COLOR=#000000 SIZE=3>Opened page</FONT></PRE>\r\n"
                           "<!--w--><IMG SRC = wide.png WIDTH = 60 HEIGHT = 20 ALT = \"\" BORDER = 0>"
                           "\r\n"));
        opened.doc.setGuideText(QStringLiteral("Opened page\r\nPicture - wide.png\r\n"));
        opened.doc.setEntries({QStringLiteral("Text: Opened page"), QStringLiteral("Picture: wide.png Keyword: w")});
        QVERIFY(writePageFiles(opened.doc, path).ok());
        services.answers.enqueue(MsgAnswer::No);
        services.openAnswers.enqueue(path);
        click(w, "Command8");
        QDir::setCurrent(m_dir.path());
        break;
    }
    case Change::New: {
        services.answers.enqueue(MsgAnswer::No);
        click(w, "Command5");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *wizard = registry.byName(QStringLiteral("start"));
        type(wizard, "Text1", QStringLiteral("Fresh start"));
        click(wizard, "Command1");
        break;
    }
    }
}

void TestLivePage::followsEachChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("drawn"); // holds in the drawn document after the change, not before
    QTest::addColumn<int>("asked");     // the questions the change asks (delete? save?)

    QTest::newRow("text") << Change::Text << "document.body.textContent.includes('Hello view')" << 0;
    QTest::newRow("picture") << Change::Picture << "document.querySelector(\"img[src='pic.jpg']\")?.naturalWidth === 40"
                             << 0;
    QTest::newRow("link") << Change::Link << "!!document.querySelector(\"a[href='http://www.example.org/']\")" << 0;
    QTest::newRow("rule") << Change::Rule << "document.querySelectorAll('hr').length === 1" << 0;
    QTest::newRow("line break") << Change::LineBreak << "document.querySelectorAll('br').length === 1" << 0;
    QTest::newRow("form done") << Change::Form << "!!document.querySelector(\"form input[name='yourname']\")" << 0;
    QTest::newRow("edit") << Change::Edit << "document.body.textContent.includes('Edited words')" << 0;
    QTest::newRow("remove") << Change::Remove << "!document.body.textContent.includes('Goner')" << 1;
    QTest::newRow("title and background") << Change::TitleBackground << "document.title === 'Retitled'" << 0;
    QTest::newRow("open") << Change::Open
                          << "document.body.textContent.includes('Opened page') && "
                             "document.querySelector(\"img[src='wide.png']\")?.naturalWidth === 60"
                          << 1;
    QTest::newRow("new") << Change::New << "document.title === 'Fresh start'" << 1;
}

// After each kind of change, made through the program's own windows, the view draws the page
// as it now stands, with the pictures of its folder.
void TestLivePage::followsEachChange()
{
    SKIP_WITHOUT_VIEW();
#ifdef QUORVIN_HAVE_PAGEVIEW
    QFETCH(Change, change);
    QFETCH(QString, drawn);
    QFETCH(int, asked);
    QVERIFY(m_fixture);
    MainWindow *w = main();
    const QString base = basePage();
    w->page().setHtmlText(base);
    w->page().setGuideText(QStringLiteral("Base\r\nGoner\r\n"));
    w->page().setEntries({QStringLiteral("Text: Base %1").arg(m_bases), QStringLiteral("Text: Goner")});
    w->page().caretsToEnd();
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("document.body.textContent.includes('Base %1')").arg(m_bases)).toBool(),
                             Wait);
    QCOMPARE(js(drawn).toBool(), false);

    const qsizetype messages = m_fixture->services.messages.size();
    makeChange(change);
    QTRY_VERIFY_WITH_TIMEOUT(js(drawn).toBool(), Wait);
    QCOMPARE(m_fixture->services.messages.size(), messages + asked);
    QVERIFY(pageViewWindow()->isVisible());
#endif
}

// Hand typing in the HTML view reaches the view once the typing pauses; the typing goes on
// where it was.
void TestLivePage::followsTypingAfterPause()
{
    SKIP_WITHOUT_VIEW();
#ifdef QUORVIN_HAVE_PAGEVIEW
    MainWindow *w = main();
    w->chooseLayout(Layout::ListAndHtml);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *html = control<QPlainTextEdit>(w, "Text1");
    html->setFocus();
    html->moveCursor(QTextCursor::End);
    QTest::keyClicks(html, QStringLiteral("<P ID=typed>Typed by hand</P>"));
    QTRY_VERIFY_WITH_TIMEOUT(
        js(QStringLiteral("document.querySelector('#typed')?.textContent === 'Typed by hand'")).toBool(), Wait);
    QCOMPARE(QApplication::focusWidget(), html);
    QTest::keyClicks(html, QStringLiteral("<P ID=more>More</P>"));
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("!!document.querySelector('#more')")).toBool(), Wait);
    QVERIFY(html->toPlainText().endsWith(QStringLiteral("<P ID=typed>Typed by hand</P><P ID=more>More</P>")));
#endif
}

// Undo and Redo bring the page back in the view as well.
void TestLivePage::followsUndoAndRedo()
{
    SKIP_WITHOUT_VIEW();
#ifdef QUORVIN_HAVE_PAGEVIEW
    MainWindow *w = main();
    w->page().setHtmlText(basePage());
    w->page().setGuideText(QStringLiteral("Base\r\nGoner\r\n"));
    w->page().setEntries({QStringLiteral("Text: Base %1").arg(m_bases), QStringLiteral("Text: Goner")});
    const QString there = QStringLiteral("document.body.textContent.includes('Goner')");
    QTRY_VERIFY_WITH_TIMEOUT(js(there).toBool(), Wait);
    makeChange(Change::Remove);
    QTRY_VERIFY_WITH_TIMEOUT(!js(there).toBool(), Wait);
    click(w, MainWindow::Names::UndoButton);
    QTRY_VERIFY_WITH_TIMEOUT(js(there).toBool(), Wait);
    click(w, MainWindow::Names::RedoButton);
    QTRY_VERIFY_WITH_TIMEOUT(!js(there).toBool(), Wait);
#endif
}

// Picking an entry in the list scrolls the view to its element and marks it.
void TestLivePage::listPointsAtView()
{
    SKIP_WITHOUT_VIEW();
#ifdef QUORVIN_HAVE_PAGEVIEW
    MainWindow *w = main();
    QString html = pages::head();
    QStringList entries;
    for (int i = 0; i < 120; ++i) {
        html += QStringLiteral("<PRE><FONT FACE=Arial SIZE=3>Line %1</FONT></PRE>\r\n").arg(i);
        entries << QStringLiteral("Text: Line %1").arg(i);
    }
    html += QStringLiteral("<!--far--><HR SIZE=9>\r\n");
    entries << QStringLiteral("Horizontal Line, Keyword far");
    w->page().setHtmlText(html);
    w->page().setEntries(entries);
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("!!document.querySelector(\"hr[size='9']\")")).toBool(), Wait);
    js(QStringLiteral("window.scrollTo(0, 0)"));

    // A save goes through every entry: that points at nothing.
    const QString saved = m_dir.filePath(QStringLiteral("saved.html"));
    m_fixture->services.saveAnswers.enqueue(saved);
    click(w, "Command10");
    QVERIFY(QFile::exists(saved));
    QTest::qWait(300);
    QCOMPARE(js(QStringLiteral("window.scrollY")).toInt(), 0);
    QCOMPARE(js(QStringLiteral("!!document.querySelector('[data-pageview=mark]')")).toBool(), false);

    // A click on the entry does.
    auto *list = control<QListWidget>(w, "List1");
    QListWidgetItem *item = list->item(120);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QCOMPARE(list->currentRow(), 120);
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("!!document.querySelector('[data-pageview=mark]')")).toBool(), Wait);
    const QString inSight =
        QStringLiteral("(function () { const r = document.querySelector('hr').getBoundingClientRect();"
                       " return window.scrollY > 0 && r.top >= 0 && r.bottom <= window.innerHeight; })()");
    QVERIFY(js(inSight).toBool());
#endif
}

void TestLivePage::viewClickSelectsEntry_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("row");

    QTest::newRow("text") << "b font" << 0;
    QTest::newRow("picture") << "img" << 1;
    QTest::newRow("rule") << "hr" << 2;
    QTest::newRow("link") << "a" << 3;
}

// A click on an element in the view selects its entry in the list, as a click there does.
void TestLivePage::viewClickSelectsEntry()
{
    SKIP_WITHOUT_VIEW();
#ifdef QUORVIN_HAVE_PAGEVIEW
    QFETCH(QString, selector);
    QFETCH(int, row);
    MainWindow *w = main();
    const QString html =
        pages::head() +
        QStringLiteral("<B><PRE><FONT FACE=Arial COLOR=#000080 SIZE=5>Click me</FONT></PRE></B>\r\n"
                       "<!--s1--><IMG SRC = pic.jpg WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0>\r\n"
                       "<!--r1--><HR> \r\n"
                       "<!--l1--><A HREF=page2.html>Away</A>\r\n");
    w->page().setHtmlText(html);
    w->page().setEntries({QStringLiteral("Text: Click me"), QStringLiteral("Picture: pic.jpg Keyword: s1"),
                          QStringLiteral("Horizontal Line, Keyword r1"),
                          QStringLiteral("Link: page2.html Keyword: l1")});
    auto *list = control<QListWidget>(w, "List1");
    list->setCurrentRow(row == 0 ? 1 : 0);
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("document.body.textContent.includes('Away') && "
                                               "!document.body.textContent.includes('Line')"))
                                 .toBool(),
                             Wait);
    clickAt(selector, false);
    QTRY_COMPARE_WITH_TIMEOUT(list->currentRow(), row, Wait);
    // As a click in the list: every kind of element can be removed.
    QVERIFY(control<QPushButton>(w, "Command18")->isEnabled());
    QVERIFY(!m_fixture->registry.byName(QStringLiteral("EnterText")) ||
            !m_fixture->registry.byName(QStringLiteral("EnterText"))->isVisible());
#endif
}

// A double click on a text in the view opens its Edit dialog, filled from the page.
void TestLivePage::viewDoubleClickOpensEdit()
{
    SKIP_WITHOUT_VIEW();
#ifdef QUORVIN_HAVE_PAGEVIEW
    MainWindow *w = main();
    const QString html =
        pages::head() + QStringLiteral("<PRE><FONT FACE=Arial COLOR=#000000 SIZE=3>First one</FONT></PRE>\r\n"
                                       "<PRE><FONT FACE=Arial COLOR=#000000 SIZE=3>Second one</FONT></PRE>\r\n");
    w->page().setHtmlText(html);
    w->page().setEntries({QStringLiteral("Text: First one"), QStringLiteral("Text: Second one")});
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("document.body.textContent.includes('Second one')")).toBool(), Wait);
    clickAt(QStringLiteral("pre:nth-of-type(2) font"), true);
    QWidget *d = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((d = m_fixture->registry.byName(QStringLiteral("EnterText"))) && d->isVisible(), Wait);
    QCOMPARE(control<QListWidget>(w, "List1")->currentRow(), 1);
    QCOMPARE(control<QLabel>(d, "Label1")->text(), QStringLiteral("edit"));
    QCOMPARE(control<QPlainTextEdit>(d, "Text1")->toPlainText(), QStringLiteral("Second one"));
    click(d, "Command2");
#endif
}

int main(int argc, char **argv)
{
    // The remembered window place goes to a folder of the test's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestLivePage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_livepage.moc"
