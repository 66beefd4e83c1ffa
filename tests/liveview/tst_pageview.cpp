// The live page view as the program uses it: loaded through PageViewLoader, given pages and
// asked to point, with the engine drawing offscreen. Where Qt WebEngine is not built the
// loader must say the view is not installed, and the rest is skipped.
#include "ElementPages.h"
#include "PageViewInterface.h"
#include "PageViewLoader.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

#ifdef QUORVIN_HAVE_PAGEVIEW
#include <QTcpServer> // the network comes with the engine
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#endif

using namespace qv;

namespace {

const int Wait = 30000; // the engine's first start is slow on a busy machine

// A page put together element by element, with each element's extent in list order.
struct Page {
    QString html = pages::head();
    QList<Extent> elements;
    int add(const QString &fragment)
    {
        elements << Extent{int(html.size()), int(fragment.size())};
        html += fragment + QStringLiteral("\r\n");
        return int(elements.size()) - 1;
    }
    void addLines(int count)
    {
        for (int i = 0; i < count; ++i)
            add(QStringLiteral("<PRE><FONT FACE=Arial COLOR=#000000 SIZE=3>Line %1</FONT></PRE>").arg(i));
    }
};

const QString Picture = QStringLiteral("<!--sun--><IMG SRC = pic.png WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0>");
const QString Text = QStringLiteral("<B><PRE><FONT FACE=Arial COLOR=#000080 SIZE=5>Hello there</FONT></PRE></B>");
const QString Link =
    QStringLiteral("<!--next--><A HREF=page2.html><PRE><FONT FACE=Arial SIZE=4>Next page</FONT></PRE></A>");

} // namespace

class TestPageView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void newElementAfterRedraw_data();
    void newElementAfterRedraw();
    void closedWindowDrawsOnOpen();
    void pointsAtElement();
    void reportsClicks_data();
    void reportsClicks();
    void runsNoScriptLoadsNothingFromOutside();
    void linkClickStaysOnPage_data();
    void linkClickStaysOnPage();
    void keepsScrollAcrossRedraws();
    void redrawsInPlaceWhileHeadStays_data();
    void redrawsInPlaceWhileHeadStays();
    void inPlaceDrawsWhatAFreshDrawDoes_data();
    void inPlaceDrawsWhatAFreshDrawDoes();
    void leavesFocusWhereItIs();
    void remembersSizeAndPlace();

private:
#ifdef QUORVIN_HAVE_PAGEVIEW
    QWebEngineView *webView() const;
    QVariant js(const QString &script);
    void show(const Page &page);
    void clickAt(const QString &selector, bool twice);
    QString folder() const
    {
        return m_dir.filePath(QStringLiteral("site"));
    }
#endif

    std::unique_ptr<PageViewLoader> m_loader;
    PageViewInterface *m_view = nullptr;
    QTemporaryDir m_dir;
    int m_redraws = 0;
    QList<int> m_clicks;
    QList<int> m_doubleClicks;
};

void TestPageView::initTestCase()
{
    m_loader = std::make_unique<PageViewLoader>();
    m_view = m_loader->view();
#ifndef QUORVIN_HAVE_PAGEVIEW
    QVERIFY(!m_view);
    QVERIFY(m_loader->errorString().startsWith(pageViewNotInstalled()));
    QSKIP("Built without Qt WebEngine: the page view is not installed");
#else
    QVERIFY2(m_view, qPrintable(m_loader->errorString()));
    QVERIFY(m_loader->isLoaded());
    // The page's folder holds a picture; another one stands outside it.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("site")));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(QDir(folder()).filePath(QStringLiteral("pic.png"))));
    QVERIFY(picture.save(m_dir.filePath(QStringLiteral("outside.png"))));

    PageViewHandlers handlers;
    handlers.redrawn = [this] { ++m_redraws; };
    handlers.clicked = [this](int index) { m_clicks << index; };
    handlers.doubleClicked = [this](int index) { m_doubleClicks << index; };
    m_view->setHandlers(handlers);
    m_view->window()->resize(600, 400);
    m_view->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_view->window()));
    QCOMPARE(m_view->window()->objectName(), QStringLiteral("pageview"));
    QCOMPARE(m_view->window()->windowTitle(), QStringLiteral("Page"));
#endif
}

void TestPageView::cleanupTestCase()
{
    // The view and its engine go while the application still stands.
    m_loader.reset();
}

#ifdef QUORVIN_HAVE_PAGEVIEW

QWebEngineView *TestPageView::webView() const
{
    return m_view->window()->findChild<QWebEngineView *>(QStringLiteral("Web1"));
}

// Runs in the view's own script world, which sees the document the page's world would.
QVariant TestPageView::js(const QString &script)
{
    QVariant result;
    bool done = false;
    webView()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, Wait))
        qWarning("no answer from the view's script");
    return result;
}

void TestPageView::show(const Page &page)
{
    const int before = m_redraws;
    m_view->setPage({page.html, folder(), page.elements});
    QTRY_VERIFY_WITH_TIMEOUT(m_redraws > before, Wait);
}

void TestPageView::clickAt(const QString &selector, bool twice)
{
    const QVariantList centre = js(QStringLiteral("(function () { const r = document.querySelector('%1')"
                                                  ".getBoundingClientRect(); return [r.left + r.width / 2, "
                                                  "r.top + r.height / 2]; })()")
                                       .arg(selector))
                                    .toList();
    QCOMPARE(centre.size(), 2);
    const QPoint at(centre[0].toInt(), centre[1].toInt());
    // Through the window, as the platform delivers a real click: the engine counts a double
    // click from two presses, not from a double-click event alone.
    QWidget *target = webView()->focusProxy();
    QVERIFY(target);
    QWindow *window = target->window()->windowHandle();
    const QPoint inWindow = target->mapTo(target->window(), at);
    if (twice)
        QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow);
    else
        QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
}

#endif

void TestPageView::newElementAfterRedraw_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("selector"); // finds the element in the drawn document

    QTest::newRow("text") << Text << "b font[face=Arial]";
    QTest::newRow("picture") << Picture << "img[src='pic.png']";
    QTest::newRow("link") << Link << "a[href='page2.html']";
    QTest::newRow("rule") << "<!--r1--><HR SIZE=4 WIDTH=50% NOSHADE COLOR=#FF0000>"
                          << "hr[size='4']";
    QTest::newRow("form") << "<form action=\"mailto:me@example.org\" method=POST>\r\n"
                             "<P ALIGN=LEFT>Name <INPUT TYPE=TEXT NAME=who SIZE=20></P>\r\n</FORM><!--f1-->"
                          << "form input[name='who']";
    QTest::newRow("line break") << "<BR>"
                                << "br";
}

// After each change the view draws the page as it is now, and knows the new element by its
// place in the list; nothing of this reaches the page's folder.
void TestPageView::newElementAfterRedraw()
{
#ifdef QUORVIN_HAVE_PAGEVIEW
    QFETCH(QString, fragment);
    QFETCH(QString, selector);
    Page page;
    page.add(QStringLiteral("<PRE><FONT FACE=Arial COLOR=#000000 SIZE=3>First</FONT></PRE>"));
    show(page);
    QCOMPARE(js(QStringLiteral("document.querySelectorAll(\"%1\").length").arg(selector)).toInt(), 0);

    const int index = page.add(fragment);
    show(page);
    QCOMPARE(js(QStringLiteral("document.querySelectorAll(\"%1\").length").arg(selector)).toInt(), 1);
    QCOMPARE(js(QStringLiteral("qvPointAt(%1)").arg(index)).toBool(), true);
    QCOMPARE(js(QStringLiteral("qvPointAt(%1)").arg(index + 1)).toBool(), false);
    QCOMPARE(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"pic.png"});
#endif
}

// A page given while the window is closed is drawn when it opens, and not before.
void TestPageView::closedWindowDrawsOnOpen()
{
#ifdef QUORVIN_HAVE_PAGEVIEW
    m_view->window()->close();
    QVERIFY(!m_view->isOpen());
    Page page;
    page.add(QStringLiteral("<PRE><FONT FACE=Arial COLOR=#000000 SIZE=3>While closed</FONT></PRE>"));
    const int before = m_redraws;
    m_view->setPage({page.html, folder(), page.elements});
    QTest::qWait(300);
    QCOMPARE(m_redraws, before);
    m_view->open();
    QVERIFY(m_view->isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(m_redraws > before, Wait);
    QVERIFY(js(QStringLiteral("document.body.textContent")).toString().contains(QStringLiteral("While closed")));
#endif
}

// Pointing scrolls the element into sight and marks it for a moment, also when asked while
// the redraw is still under way.
void TestPageView::pointsAtElement()
{
#ifdef QUORVIN_HAVE_PAGEVIEW
    Page page;
    page.addLines(150);
    const int picture = page.add(Picture);
    page.addLines(150);
    show(page);
    QCOMPARE(js(QStringLiteral("window.scrollY")).toInt(), 0);

    page.add(QStringLiteral("<BR>"));
    const int before = m_redraws;
    m_view->setPage({page.html, folder(), page.elements});
    m_view->pointAt(picture);
    QTRY_VERIFY_WITH_TIMEOUT(m_redraws > before, Wait);
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("!!document.querySelector('[data-pageview=mark]')")).toBool(), Wait);

    QVERIFY(js(QStringLiteral("window.scrollY")).toInt() > 0);
    const QString inSight =
        QStringLiteral("(function () { const r = document.querySelector('img').getBoundingClientRect();"
                       " return r.top >= 0 && r.bottom <= window.innerHeight; })()");
    QVERIFY(js(inSight).toBool());
    const QString markCovers = QStringLiteral(
        "(function () { const m = document.querySelector('[data-pageview=mark]').getBoundingClientRect();"
        " const r = document.querySelector('img').getBoundingClientRect();"
        " return m.left <= r.left && m.top <= r.top && m.right >= r.right && m.bottom >= r.bottom; })()");
    QVERIFY(js(markCovers).toBool());
    // The mark goes by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!js(QStringLiteral("!!document.querySelector('[data-pageview=mark]')")).toBool(), 5000);

    // An element the view has no extent for is passed over.
    const int y = js(QStringLiteral("window.scrollY")).toInt();
    m_view->pointAt(int(page.elements.size()) + 5);
    QTest::qWait(200);
    QCOMPARE(js(QStringLiteral("window.scrollY")).toInt(), y);
#endif
}

void TestPageView::reportsClicks_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("index"); // -1: nothing reported

    QTest::newRow("picture") << "img" << 1;
    QTest::newRow("text") << "b font" << 0;
    // The text element is found inside the link's caption: the innermost element counts.
    QTest::newRow("text inside a link") << "a font" << 3;
    QTest::newRow("rule") << "hr" << 4;
    QTest::newRow("outside every element") << "#free" << -1;
}

// A click on an element reports its list index, a double click reports it twice over.
void TestPageView::reportsClicks()
{
#ifdef QUORVIN_HAVE_PAGEVIEW
    QFETCH(QString, selector);
    QFETCH(int, index);
    Page page;
    page.add(Text);    // 0
    page.add(Picture); // 1
    page.add(Link);    // 2
    // 3: a text element with the link's caption text, found inside the link.
    const QString caption = QStringLiteral("<PRE><FONT FACE=Arial SIZE=4>Next page</FONT></PRE>");
    page.elements << Extent{int(page.html.indexOf(caption)), int(caption.size())};
    page.add(QStringLiteral("<!--r1--><HR>")); // 4
    page.elements << Extent{};                 // 5: a line break, which has no extent
    page.html += QStringLiteral("<P ID=free>Not an element</P>\r\n");
    show(page);

    for (const bool twice : {false, true}) {
        m_clicks.clear();
        m_doubleClicks.clear();
        clickAt(selector, twice);
        const QList<int> &reports = twice ? m_doubleClicks : m_clicks;
        if (index < 0) {
            QTest::qWait(500);
            QVERIFY(reports.isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(reports, QList<int>{index}, Wait);
        }
        // A double click is reported as a click first; a click alone is no double click.
        if (twice)
            QCOMPARE(m_clicks.contains(index), index >= 0);
        else
            QVERIFY(m_doubleClicks.isEmpty());
    }
#endif
}

// The page's scripts do not run, and nothing outside the page's folder is loaded: not from the
// network (a server on this machine counts every connection), not from elsewhere on the disk.
void TestPageView::runsNoScriptLoadsNothingFromOutside()
{
#ifdef QUORVIN_HAVE_PAGEVIEW
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            ++connections;
            socket->close();
        }
    });
    const QString remote = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    const QString outside = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("outside.png"))).toString();

    Page page;
    page.html = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n<LINK REL=stylesheet HREF=") + remote +
                QStringLiteral("style.css>\r\n<META HTTP-EQUIV=refresh CONTENT=\"0; URL=") + remote +
                QStringLiteral("\">\r\n</HEAD>\r\n\r\n<BODY BACKGROUND=") + remote +
                QStringLiteral("back.gif ONLOAD=\"document.body.setAttribute('data-ran', 'onload')\">\r\n");
    page.add(QStringLiteral("<SCRIPT>document.body.setAttribute('data-ran', 'script');</SCRIPT>"));
    page.add(QStringLiteral("<SCRIPT SRC=") + remote + QStringLiteral("script.js></SCRIPT>"));
    page.add(QStringLiteral("<IMG ID=remote SRC=") + remote + QStringLiteral("sun.gif>"));
    page.add(QStringLiteral("<IMG ID=up SRC=../outside.png>"));
    page.add(QStringLiteral("<IMG ID=elsewhere SRC=") + outside + QStringLiteral(">"));
    page.add(QStringLiteral("<IMG ID=own SRC=pic.png ONERROR=\"document.body.setAttribute('data-ran', 'error')\">"));
    page.add(QStringLiteral("<IFRAME SRC=") + remote + QStringLiteral("frame.html></IFRAME>"));
    page.add(QStringLiteral("<A ID=js HREF=\"javascript:document.body.setAttribute('data-ran', 'link')\">Run</A>"));
    show(page);
    const QUrl drawn = webView()->url();
    clickAt(QStringLiteral("#js"), false);
    QTest::qWait(1500); // time for the refresh, late loads and the link to do their worst

    QCOMPARE(connections, 0);
    QCOMPARE(webView()->url(), drawn);
    QVERIFY(js(QStringLiteral("document.body.hasAttribute('data-ran')")).toBool() == false);
    QCOMPARE(js(QStringLiteral("document.querySelector('#own').naturalWidth")).toInt(), 40);
    QCOMPARE(js(QStringLiteral("document.querySelector('#up').naturalWidth")).toInt(), 0);
    QCOMPARE(js(QStringLiteral("document.querySelector('#elsewhere').naturalWidth")).toInt(), 0);
    QCOMPARE(js(QStringLiteral("document.querySelector('#remote').naturalWidth")).toInt(), 0);
#endif
}

void TestPageView::linkClickStaysOnPage_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("status"); // what the status line shows, %1 the page's folder

    QTest::newRow("page") << "<A ID=go HREF=page2.html>Next</A>"
                          << "%1/page2.html";
    QTest::newRow("web, new window") << "<A ID=go HREF=http://example.org/ TARGET=_blank>Web</A>"
                                     << "http://example.org/";
    QTest::newRow("e-mail") << "<A ID=go HREF=mailto:sales@example.org>Mail</A>"
                            << "mailto:sales@example.org";
}

// A link click leaves the page where it is and shows the link's target in the status line.
void TestPageView::linkClickStaysOnPage()
{
#ifdef QUORVIN_HAVE_PAGEVIEW
    QFETCH(QString, link);
    QFETCH(QString, status);
    Page page;
    page.add(link);
    show(page);
    const QUrl drawn = webView()->url();
    const int redraws = m_redraws;
    auto *statusLine = m_view->window()->findChild<QStatusBar *>(QStringLiteral("Status1"));
    QVERIFY(statusLine);

    clickAt(QStringLiteral("#go"), false);
    const QString expected = QString(status).replace(QStringLiteral("%1"), QDir(folder()).canonicalPath());
    QTRY_COMPARE_WITH_TIMEOUT(statusLine->currentMessage(), expected, Wait);
    QTest::qWait(500);
    QCOMPARE(webView()->url(), drawn);
    QCOMPARE(m_redraws, redraws);
    QCOMPARE(js(QStringLiteral("!!document.querySelector('#go')")).toBool(), true);
#endif
}

// A redraw keeps the place the user scrolled to, also when changes come faster than redraws.
void TestPageView::keepsScrollAcrossRedraws()
{
#ifdef QUORVIN_HAVE_PAGEVIEW
    Page page;
    page.addLines(300);
    show(page);
    js(QStringLiteral("window.scrollTo(0, 900)"));
    QTRY_COMPARE_WITH_TIMEOUT(webView()->page()->scrollPosition().toPoint().y(), 900, Wait);

    page.add(Text);
    show(page);
    QCOMPARE(js(QStringLiteral("window.scrollY")).toInt(), 900);

    page.add(Picture);
    m_view->setPage({page.html, folder(), page.elements});
    page.add(Link);
    show(page);
    QCOMPARE(js(QStringLiteral("window.scrollY")).toInt(), 900);
    QCOMPARE(js(QStringLiteral("document.querySelectorAll('a').length")).toInt(), 1);
#endif
}

void TestPageView::redrawsInPlaceWhileHeadStays_data()
{
    QTest::addColumn<QString>("head"); // the head and body tag of the changed page
    QTest::addColumn<bool>("inPlace");

    QTest::newRow("body changed") << pages::head() << true;
    QTest::newRow("title changed") << pages::head(QStringLiteral("Other")) << false;
    QTest::newRow("background changed")
        << QString(pages::head()).replace(QStringLiteral("BGCOLOR=#FFFFFF"), QStringLiteral("BGCOLOR=#FFFF00"))
        << false;
}

// A change inside the body is put into the document drawn; a change of the head or the BODY tag
// draws the page afresh. Either way the document is the page as it now stands, and its elements
// can be pointed at.
void TestPageView::redrawsInPlaceWhileHeadStays()
{
#ifdef QUORVIN_HAVE_PAGEVIEW
    QFETCH(QString, head);
    QFETCH(bool, inPlace);
    Page page;
    page.add(Text);
    show(page);
    // A mark of the document drawn, which only a new document is without.
    js(QStringLiteral("window.qvDrawnBefore = true"));

    Page changed;
    changed.html = head;
    changed.add(Text);
    const int picture = changed.add(Picture);
    show(changed);
    QCOMPARE(js(QStringLiteral("window.qvDrawnBefore === true")).toBool(), inPlace);
    QCOMPARE(js(QStringLiteral("document.querySelector('img').naturalWidth")).toInt(), 40);
    QCOMPARE(js(QStringLiteral("document.title")).toString(),
             head.contains(QStringLiteral("Other")) ? "Other" : "My Page");
    QCOMPARE(js(QStringLiteral("document.body.bgColor")).toString(),
             head.contains(QStringLiteral("FFFF00")) ? "#FFFF00" : "#FFFFFF");
    QCOMPARE(js(QStringLiteral("qvPointAt(%1)").arg(picture)).toBool(), true);
#endif
}

namespace {

QString line(int n)
{
    return QStringLiteral("<PRE><FONT FACE=Arial COLOR=#000000 SIZE=3>Line %1</FONT></PRE>").arg(n);
}

Page pageOf(const QStringList &fragments, const QString &head = pages::head())
{
    Page page;
    page.html = head;
    for (const QString &fragment : fragments)
        page.add(fragment);
    return page;
}

} // namespace

void TestPageView::inPlaceDrawsWhatAFreshDrawDoes_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    const QStringList lines = {line(0), line(1), line(2), line(3), line(4)};
    const QString centred = "<CENTER>" + Picture + "<!--n--><A HREF=n.html>Next</A></CENTER>";
    QTest::newRow("added at the top") << lines << QStringList{Text} + lines;
    QTest::newRow("added in the middle") << lines << QStringList{line(0), line(1), Link, line(2), line(3), line(4)};
    QTest::newRow("added at the end") << lines << lines + QStringList{Picture};
    QTest::newRow("removed from the middle") << lines << QStringList{line(0), line(1), line(3), line(4)};
    QTest::newRow("changed in the middle") << lines << QStringList{line(0), line(1), line(22), line(3), line(4)};
    QTest::newRow("all removed") << lines << QStringList{};
    QTest::newRow("first on an empty page") << QStringList{} << QStringList{Text};
    // Typed by hand: an open tag takes in all that follows, a stray end tag closes nothing.
    QTest::newRow("open tag at the top") << lines << QStringList{"<CENTER><I>"} + lines;
    QTest::newRow("stray end tag") << lines << QStringList{line(0), "</PRE></B>", line(1), line(2)};
    // Elements inside another tag are numbered anew when one is added before it.
    QTest::newRow("numbered anew inside a tag")
        << QStringList{line(0), centred, line(1)} << QStringList{Text, line(0), centred, line(1)};
    // Where the page leaves something open or misnested, the lines after it are put in as one.
    QTest::newRow("formatting closed by an outer end tag")
        << QStringList{line(0), "<P><B>bold</P>", "more", line(1)}
        << QStringList{line(0), "<P><B>bold</P>", "more", Picture, line(1)};
    QTest::newRow("paragraph left open") << QStringList{line(0), "<P>open", line(1), line(2)}
                                         << QStringList{line(0), "<P>open", line(1), Text, line(2)};
    QTest::newRow("form over lines, changed inside")
        << QStringList{line(0), "<FORM>\r\n<SELECT NAME=a><OPTION>1\r\n<OPTION>2</SELECT>\r\n</FORM>", line(1)}
        << QStringList{line(0), "<FORM>\r\n<SELECT NAME=a><OPTION>1\r\n<OPTION>3</SELECT>\r\n</FORM>", line(1)};
    QTest::newRow("table closed") << QStringList{"<TABLE><TR><TD>x</TABLE>", line(0), line(1)}
                                  << QStringList{"<TABLE><TR><TD>x</TABLE>", line(0), Link, line(1)};
    QTest::newRow("second body tag") << lines << QStringList{line(0), "<BODY TEXT=#FF0000>", line(1), line(2)};
    QTest::newRow("removed from the top, the rest numbered anew")
        << lines << QStringList{line(1), line(2), line(3), line(4)};
    // The B's end tag inside the table is one the parser passes over: the notes that cut the
    // pieces land inside the table, and the whole body is put in.
    QTest::newRow("end tag the parser passes over")
        << QStringList{line(0), "<B>", "<TABLE><TR><TD>cell", "</B>", line(1), line(2)}
        << QStringList{line(0), "<B>", "<TABLE><TR><TD>cell", "</B>", line(1), Text, line(2)};
    QTest::newRow("two lines of one element") << QStringList{line(0), line(1) + "\r\n" + line(2), line(3)}
                                              << QStringList{line(0), Text, line(1) + "\r\n" + line(2), line(3)};
}

// Putting the changed nodes in place leaves the body as drawing the page afresh makes it, with
// every element found again by the view.
void TestPageView::inPlaceDrawsWhatAFreshDrawDoes()
{
#ifdef QUORVIN_HAVE_PAGEVIEW
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    show(pageOf(before));
    js(QStringLiteral("window.qvDrawnBefore = true"));
    const Page changed = pageOf(after);
    show(changed);
    QVERIFY(js(QStringLiteral("window.qvDrawnBefore === true")).toBool());
    const QString inPlace = js(QStringLiteral("document.body.innerHTML")).toString();
    QList<bool> pointed;
    for (int i = 0; i < changed.elements.size(); ++i)
        pointed << js(QStringLiteral("qvPointAt(%1)").arg(i)).toBool();

    // Another title draws the same body afresh.
    show(pageOf(after, pages::head(QStringLiteral("Afresh"))));
    QVERIFY(!js(QStringLiteral("window.qvDrawnBefore === true")).toBool());
    QCOMPARE(inPlace, js(QStringLiteral("document.body.innerHTML")).toString());
    for (int i = 0; i < changed.elements.size(); ++i)
        QCOMPARE(pointed[i], js(QStringLiteral("qvPointAt(%1)").arg(i)).toBool());
    QVERIFY(pointed.isEmpty() || pointed.contains(true));
#endif
}

// A redraw never takes the focus from where the user types.
void TestPageView::leavesFocusWhereItIs()
{
#ifdef QUORVIN_HAVE_PAGEVIEW
    QWidget editor;
    auto *field = new QLineEdit(&editor);
    (new QVBoxLayout(&editor))->addWidget(field);
    editor.show();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);

    Page page;
    page.add(Text);
    show(page);
    page.add(Link);
    show(page);
    QTest::qWait(200);
    QCOMPARE(QApplication::activeWindow(), &editor);
    QCOMPARE(QApplication::focusWidget(), field);
    QTest::keyClicks(field, QStringLiteral("abc"));
    QCOMPARE(field->text(), QStringLiteral("abc"));
#endif
}

// The window comes back where the user left it, also after the view was unloaded.
void TestPageView::remembersSizeAndPlace()
{
#ifdef QUORVIN_HAVE_PAGEVIEW
    const QRect place(120, 90, 520, 380);
    m_view->window()->setGeometry(place);
    QTRY_COMPARE(m_view->window()->geometry(), place);
    m_view->window()->close();
    m_loader = std::make_unique<PageViewLoader>();
    m_view = m_loader->view();
    QVERIFY(m_view);
    m_view->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_view->window()));
    QCOMPARE(m_view->window()->geometry(), place);
#endif
}

int main(int argc, char **argv)
{
    // The remembered window place goes to a folder of the test's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestPageView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pageview.moc"
