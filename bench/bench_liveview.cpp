// The live page view on a page of about 2,000 lines: the time from giving the view a changed
// page to its redraw finished (the copy drawn, the page loaded, the scroll position restored),
// with the view scrolled to the middle of the page. The host's share, finding the extents of
// every element for the view, is timed apart. The engine's first start is reported once.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/bench_liveview
#include "ElementExtents.h"
#include "PageViewInterface.h"
#include "PageViewLoader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace qv;

namespace {

const int Lines = 2000;
const int Rounds = 25;
const int Wait = 60000;

// Texts, pictures, links and rules, one element a line, as the dialogs write them.
struct BigPage {
    QString html = QStringLiteral("<HEAD>\r\n<TITLE>Big</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF "
                                  "LINK=#008000 VLINK=#FF0000>\r\n");
    QStringList entries;

    BigPage()
    {
        for (int i = 0; i < Lines - 5; ++i)
            addElement(i);
    }
    void addElement(int i)
    {
        const QString n = QString::number(i);
        switch (i % 8) {
        case 3:
            html += "<!--s" + n + "--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0>\r\n";
            entries << "Picture: sun.gif Keyword: s" + n;
            break;
        case 5:
            html += "<!--l" + n + "--><A HREF=page" + n +
                    ".html><B><PRE><FONT FACE=Arial SIZE=4>Next page</FONT></PRE></B></A>\r\n";
            entries << "Link: page" + n + ".html Keyword: l" + n;
            break;
        case 7:
            html += "<!--r" + n + "--><HR> \r\n";
            entries << "Horizontal Line, Keyword r" + n;
            break;
        default:
            html += "<PRE><FONT FACE=Arial COLOR=#000080 SIZE=3>Line number " + n + " of the page</FONT></PRE>\r\n";
            entries << "Text: Line number " + n + " of the page";
        }
    }
};

double median(QList<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return double(ns[ns.size() / 2]) / 1e6;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

class BenchLiveView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void redraw_data();
    void redraw();

private:
    PageViewContent content(const BigPage &page, qint64 *extentsTime = nullptr);
    // Waits in an event loop of its own, as the program's runs: QTest's waits sleep between
    // rounds of events, and the engine's work, passed on in many small rounds, would be timed
    // with those sleeps.
    bool waitRedraw(int before)
    {
        if (m_redraws > before)
            return true;
        QEventLoop loop;
        m_wake = [&] { loop.quit(); };
        QTimer::singleShot(Wait, &loop, &QEventLoop::quit);
        loop.exec();
        m_wake = nullptr;
        return m_redraws > before;
    }
    std::function<void()> m_wake;

    std::unique_ptr<PageViewLoader> m_loader;
    PageViewInterface *m_view = nullptr;
    QTemporaryDir m_folder;
    ElementExtentsCache m_extents; // as the program keeps it
    int m_redraws = 0;
};

PageViewContent BenchLiveView::content(const BigPage &page, qint64 *extentsTime)
{
    QElapsedTimer timer;
    timer.start();
    PageViewContent c{page.html, m_folder.path(), m_extents.extents(page.entries, page.html)};
    if (extentsTime)
        *extentsTime = timer.nsecsElapsed();
    return c;
}

void BenchLiveView::initTestCase()
{
    m_loader = std::make_unique<PageViewLoader>();
    QElapsedTimer timer;
    timer.start();
    m_view = m_loader->view();
    if (!m_view)
        QSKIP(qPrintable(m_loader->errorString()));
    const qint64 loaded = timer.nsecsElapsed();
    PageViewHandlers handlers;
    handlers.redrawn = [this] {
        ++m_redraws;
        if (m_wake)
            m_wake();
    };
    m_view->setHandlers(handlers);
    m_view->window()->resize(900, 700);
    m_view->open();
    const BigPage page;
    m_view->setPage(content(page));
    QVERIFY(waitRedraw(0));
    qInfo("First opening: plugin loaded in %.1f ms, first page drawn %.1f ms after the start", ms(loaded),
          ms(timer.nsecsElapsed()));
}

void BenchLiveView::cleanupTestCase()
{
    m_loader.reset();
}

void BenchLiveView::redraw_data()
{
    QTest::addColumn<QString>("change"); // what each round does to the page
    QTest::newRow("element added at the end") << QStringLiteral("add at end");
    QTest::newRow("element added at the top") << QStringLiteral("add at top");
    QTest::newRow("element edited in the middle") << QStringLiteral("edit");
    // The elements after it are numbered anew.
    QTest::newRow("element removed from the middle") << QStringLiteral("remove");
}

namespace {

QString textLine(const QString &text)
{
    return "<PRE><FONT FACE=Arial COLOR=#000080 SIZE=3>" + text + "</FONT></PRE>\r\n";
}

// One change of the kind asked for, in the round given: the page's HTML and its list change together.
void change(BigPage &page, const QString &kind, int round)
{
    const QString added = QStringLiteral("Added %1").arg(round);
    // Text lines of the middle: every element whose number leaves 0 when divided by 8 is a text.
    const int middle = (Lines / 2 / 8 + round) * 8;
    const QString old = QStringLiteral("Line number %1 of the page").arg(middle);
    if (kind == u"add at end") {
        page.html += textLine(added);
        page.entries << "Text: " + added;
    } else if (kind == u"add at top") {
        page.html.insert(page.html.indexOf(QStringLiteral("<PRE>")), textLine(added));
        page.entries << "Text: " + added;
    } else if (kind == u"edit") {
        const QString now = old + QStringLiteral(", changed");
        page.html.replace(textLine(old), textLine(now));
        page.entries.replace(page.entries.indexOf("Text: " + old), "Text: " + now);
    } else {
        page.html.remove(textLine(old));
        page.entries.removeOne("Text: " + old);
    }
}

} // namespace

// Each round changes one element, gives the view the page and waits for the redraw; the median
// of the rounds is reported, the host's extents and the whole in the log.
void BenchLiveView::redraw()
{
    QFETCH(QString, change);
    BigPage page;
    const int first = m_redraws;
    m_view->setPage(content(page));
    QVERIFY(waitRedraw(first));
    m_view->pointAt(Lines / 2); // scrolled to the middle, as a user at work would be
    QTest::qWait(500);

    QList<qint64> redraws, extents, wholes;
    for (int round = 0; round < Rounds; ++round) {
        const QString before = page.html;
        ::change(page, change, round);
        QVERIFY(page.html != before);

        QElapsedTimer whole;
        whole.start();
        qint64 extentsTime = 0;
        const PageViewContent c = content(page, &extentsTime);
        const int drawn = m_redraws;
        QElapsedTimer timer;
        timer.start();
        m_view->setPage(c);
        QVERIFY(waitRedraw(drawn));
        redraws << timer.nsecsElapsed();
        wholes << whole.nsecsElapsed();
        extents << extentsTime;
        QTest::qWait(50); // the user's next change comes later
    }
    std::sort(redraws.begin(), redraws.end());
    qInfo("redraw: median %.1f ms, lowest %.1f, highest %.1f; extents %.1f ms; whole change %.1f ms (medians)",
          median(redraws), ms(redraws.first()), ms(redraws.last()), median(extents), median(wholes));
    QTest::setBenchmarkResult(median(redraws), QTest::WalltimeMilliseconds);
}

QTEST_MAIN(BenchLiveView)
#include "bench_liveview.moc"
