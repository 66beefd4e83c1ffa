// Edit and Remove through the real windows on a page of about 2,000 lines, with the
// element near the end, so that every lookup searches nearly the whole page.
#include "MainWindow.h"
#include "UiFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <algorithm>

using namespace qv;

namespace {

const int Lines = 2000;
const int Rounds = 15; // elements of each kind near the end of the page

// Text elements with distinct texts fill the page; near its end stand Rounds texts,
// pictures and links, then a few line breaks.
void loadBigPage(MainWindow *w)
{
    QString html = "<HEAD>\r\n<TITLE>Big</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 "
                   "VLINK=#FF0000>\r\n";
    QString guide;
    QStringList entries;
    for (int i = 0; i < Lines - 3 * Rounds - 5 - 5; ++i) {
        const QString text = QString("Line number %1 of the page").arg(i);
        html += "<PRE><FONT FACE=Arial COLOR=#000080 SIZE=3>" + text + "</FONT></PRE>\r\n";
        guide += text + " (3) (Dark Blue) (Arial)\r\n";
        entries << "Text: " + text;
    }
    for (int i = 0; i < Rounds; ++i) {
        const QString n = QString::number(i);
        html += "<B><PRE><FONT FACE=Arial COLOR=#000080 SIZE=5>Near the end " + n + "</FONT></PRE></B>\r\n";
        guide += "Near the end " + n + " (Bold) (5) (Dark Blue) (Arial)\r\n";
        entries << "Text: Near the end " + n;
        html += "<!--s" + n + "--><IMG SRC = sun" + n + ".gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0>\r\n";
        guide += "Picture - sun" + n + ".gif (Height 30, Width 40, Keyword s" + n + ")\r\n";
        entries << "Picture: sun" + n + ".gif Keyword: s" + n;
        html += "<!--next" + n + "--><A HREF=page" + n +
                ".html><B><PRE><FONT FACE=Arial SIZE=4>Next page</FONT></PRE></B></A>\r\n";
        guide += "Link to page" + n + ".html, Keyword next" + n + "\r\n";
        entries << "Link: page" + n + ".html Keyword: next" + n;
    }
    for (int i = 0; i < 5; ++i) {
        html += "<BR>\r\n";
        guide += "\r\n";
        entries << "-- Line Break --";
    }
    w->page().setHtmlText(html);
    w->page().setGuideText(guide);
    w->page().setEntries(entries);
    w->page().caretsToEnd();
}

double median(QList<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return double(ns[ns.size() / 2]) / 1e6;
}

} // namespace

class BenchEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void remove_data();
    void remove();
    void edit_data() { remove_data(); }
    void edit();
};

void BenchEdit::remove_data()
{
    QTest::addColumn<QString>("entry"); // %1 numbers the elements of a kind
    QTest::newRow("text") << "Text: Near the end %1";
    QTest::newRow("picture") << "Picture: sun%1.gif Keyword: s%1";
    QTest::newRow("link") << "Link: page%1.html Keyword: next%1";
}

// Each round selects one more element of the kind near the end and presses Remove; only the
// press is timed. The median of the rounds is reported, since one slow round says more about
// the machine than about the removal.
void BenchEdit::remove()
{
    QFETCH(QString, entry);
    UiFixture f;
    MainWindow *w = f.main();
    loadBigPage(w);
    QList<qint64> times;
    for (int i = Rounds - 1; i >= 0; --i) {
        const QStringList entries = w->page().list().entries();
        const int row = int(entries.indexOf(entry.arg(i)));
        QVERIFY(row >= 0);
        control<QListWidget>(w, "List1")->setCurrentRow(row);
        f.services.answers.enqueue(MsgAnswer::Yes);
        QElapsedTimer timer;
        timer.start();
        click(w, "Command18");
        times << timer.nsecsElapsed();
        QCOMPARE(w->page().list().count(), entries.size() - 1);
    }
    QTest::setBenchmarkResult(median(times), QTest::WalltimeMilliseconds);
}

// Each round presses Edit on an element near the end (the dialog is filled and opened), then
// Ok in the open dialog (the element is found again and replaced by itself). Both are timed
// apart; the medians are reported, Edit as the result and Ok in the log.
void BenchEdit::edit()
{
    QFETCH(QString, entry);
    UiFixture f;
    MainWindow *w = f.main();
    loadBigPage(w);
    const QString before = w->page().htmlText();
    QList<qint64> opens, oks;
    for (int i = Rounds - 1; i >= 0; --i) {
        const int row = int(w->page().list().entries().indexOf(entry.arg(i)));
        QVERIFY(row >= 0);
        control<QListWidget>(w, "List1")->setCurrentRow(row);
        QElapsedTimer timer;
        timer.start();
        click(w, "Command17");
        opens << timer.nsecsElapsed();
        QWidget *dialog = QApplication::activeModalWidget();
        for (const char *name : {"EnterText", "enterpicture", "Linkit"})
            if (QWidget *d = f.registry.byName(name); d && d->isVisible())
                dialog = d;
        QVERIFY(dialog);
        timer.start();
        click(dialog, "Command1");
        oks << timer.nsecsElapsed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(w->page().htmlText(), before);
    qInfo("Ok in the open dialog: %.2f ms (median)", median(oks));
    QTest::setBenchmarkResult(median(opens), QTest::WalltimeMilliseconds);
}

QTEST_MAIN(BenchEdit)
#include "bench_edit.moc"
