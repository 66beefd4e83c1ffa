/*
 * Benchmarks the writing and reading of the page files on the largest page they give back, once on
 * a page held by strings and once through the main window's text boxes and list. Each write
 * benchmark times only the write into a temporary folder. Each open benchmark writes the files
 * once beforehand and then times reading them back.
 */
#include "MainWindow.h"
#include "PageFiles.h"
#include "StringPage.h"
#include "UiFixture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// The largest page the files give back: 1999 HTML lines, 999 guide lines and 500 entries.
void fillLargestPage(PageDocument &page)
{
    // Each HTML line carries an accented letter, each guide line a comma, and each entry a comma
    // and a line break of its own, so the benchmark also covers those characters.
    QString html, guide;
    for (int i = 0; i < 1999; ++i)
        html += QStringLiteral(
                    "<!--k%1--><FONT FACE=\"Arial\" SIZE=3 COLOR=#000000>Text of line %1, caf\u00E9</FONT><BR>\r\n")
                    .arg(i);
    for (int i = 0; i < 999; ++i)
        guide += QStringLiteral("Guide line %1, with a comma\r\n").arg(i);
    QStringList entries;
    for (int i = 0; i < 500; ++i)
        entries << QStringLiteral("Text: entry %1, two\r\nlines").arg(i);
    page.setHtmlText(html);
    page.setGuideText(guide);
    page.setEntries(entries);
}

} // namespace

class BenchFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writeStrings()
    {
        QTemporaryDir dir;
        StringPage page;
        fillLargestPage(page.doc);
        QBENCHMARK
        {
            writePageFiles(page.doc, dir.filePath("page.html"));
        }
    }
    void openStrings()
    {
        QTemporaryDir dir;
        StringPage page;
        fillLargestPage(page.doc);
        writePageFiles(page.doc, dir.filePath("page.html"));
        // The files are read into a second page, so the page they were written from stays
        // unchanged.
        StringPage back;
        QBENCHMARK
        {
            readPageFiles(dir.filePath("page.html")).applyTo(back.doc);
        }
    }
    // The same through the main window's text boxes and list.
    void writeMainWindow()
    {
        QTemporaryDir dir;
        UiFixture f;
        MainWindow *w = f.main();
        fillLargestPage(w->page());
        QBENCHMARK
        {
            w->writePageFiles(dir.filePath("page.html"));
        }
    }
    void openMainWindow()
    {
        QTemporaryDir dir;
        UiFixture f;
        MainWindow *w = f.main();
        fillLargestPage(w->page());
        w->writePageFiles(dir.filePath("page.html"));
        // Leftover answers are cleared, so each round's click uses only the No answer and the path
        // queued in that same round.
        f.services.answers.clear();
        QBENCHMARK
        {
            f.services.answers << MsgAnswer::No;
            f.services.openAnswers << dir.filePath("page.html");
            QTest::mouseClick(control<QPushButton>(w, "Command8"), Qt::LeftButton);
        }
    }
};

int main(int argc, char **argv)
{
    // The offscreen platform is used unless the caller has already chosen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchFiles bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_files.moc"
