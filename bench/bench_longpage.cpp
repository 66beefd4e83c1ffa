// A page of 300,000 lines through the real windows: Open, one keystroke in the HTML view, one
// insertion (a line break) and Undo, each timed to the end of the events it starts.
//
//     build/bench/bench_longpage                    300,000 lines
//     QUORVIN_BENCH_LINES=50000 build/bench/bench_longpage
//
// "made elsewhere": the page alone; "made with Quorvin": the page with a guide line and a list entry
// for each of its lines.
#include "MainWindow.h"
#include "PageFiles.h"
#include "PageSession.h"
#include "StringPage.h"
#include "UiFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

const int Lines =
    qEnvironmentVariableIsSet("QUORVIN_BENCH_LINES") ? qEnvironmentVariableIntValue("QUORVIN_BENCH_LINES") : 300000;

// Runs what was started until the program is idle; gives the milliseconds since timer started.
double settled(QElapsedTimer &timer)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

class BenchLongPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openAndEdit_data();
    void openAndEdit();
};

void BenchLongPage::openAndEdit_data()
{
    QTest::addColumn<bool>("companions");
    QTest::newRow("made elsewhere") << false;
    QTest::newRow("made with Quorvin") << true;
}

void BenchLongPage::openAndEdit()
{
    QFETCH(bool, companions);
    QTemporaryDir dir;
    const QString path = dir.filePath("long.html");
    {
        StringPage page;
        QString html = QStringLiteral("<HEAD>\r\n<TITLE>Long</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 "
                                      "BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
        QString guide;
        QStringList entries;
        for (int i = 0; i < Lines; ++i) {
            const QString text = QStringLiteral("Line number %1 of the manual").arg(i);
            html += QStringLiteral("<PRE><FONT FACE=Arial COLOR=#000080 SIZE=3>") + text +
                    QStringLiteral("</FONT></PRE>\r\n");
            if (companions) {
                guide += text + QStringLiteral(" (3) (Dark Blue) (Arial)\r\n");
                entries << QStringLiteral("Text: ") + text;
            }
        }
        page.doc.setHtmlText(html);
        page.doc.setGuideText(guide);
        page.doc.setEntries(entries);
        QVERIFY(writePageFiles(page.doc, path).ok());
        if (!companions)
            for (const QString &companion : {guidePath(path), colourPath(path), listPath(path)})
                QVERIFY(QFile::remove(companion));
    }

    UiFixture f;
    MainWindow *w = f.main();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    f.services.openAnswers << path;
    QElapsedTimer timer;
    timer.start();
    w->session().open();
    const double open = settled(timer);
    QCOMPARE(w->page().htmlText().count(CrLf), Lines + 5);

    auto *html = control<QPlainTextEdit>(w, "Text1");
    html->setFocus();
    QTextCursor middle = html->textCursor();
    middle.setPosition(html->document()->characterCount() / 2);
    html->setTextCursor(middle);
    settled(timer);
    timer.start();
    QTest::keyClick(html, Qt::Key_A);
    const double key = settled(timer);
    w->session().commit();

    timer.start();
    click(w, "Command16"); // NEW LINE
    const double insert = settled(timer);

    timer.start();
    w->session().undo();
    const double undo = settled(timer);
    QCOMPARE(w->page().htmlText().count(QStringLiteral("<BR>")), 0);

    qInfo("%d lines: open %.0f ms, a keystroke %.1f ms, an insertion %.1f ms, undo %.1f ms", Lines, open, key, insert,
          undo);
}

QTEST_MAIN(BenchLongPage)
#include "bench_longpage.moc"
