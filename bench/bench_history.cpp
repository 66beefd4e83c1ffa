// What the undo history and the recovery file add to a change on a page of 2,000 lines,
// through the main window's boxes and through strings. Run by hand:
//   build/bench_history         (add -median 5 for steadier figures)
// change prints what the undo step and the recovery write add to a change on the
// program's thread (the file itself is written by the recovery writer's thread, timed
// apart); undoRedo times Undo and Redo; stepsMemory prints what 200 undo steps hold.
#include "BenchPage.h"
#include "PageHistory.h"
#include "RecoveryFile.h"
#include "TextElement.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <malloc.h>

using namespace qv;

namespace {

TextFields helloFields()
{
    TextFields f;
    f.text = QStringLiteral("Hello, world");
    f.face = QStringLiteral("Arial");
    f.colourName = QStringLiteral("Black");
    f.size = QStringLiteral("3");
    return f;
}

// One program change after another: a text element put in at the middle of the page,
// then taken out again, so that the page keeps its size however often it runs.
class Changes {
public:
    explicit Changes(PageDocument &doc)
        : m_doc(doc), m_htmlAt(BenchPage::middleOf(doc.html())), m_guideAt(doc.guide().length() / 2)
    {
    }
    void next()
    {
        if (!m_inserted) {
            const int html = m_doc.html().length();
            const int guide = m_doc.guide().length();
            m_doc.html().setSelection(m_htmlAt, 0);
            m_doc.guide().setSelection(m_guideAt, 0);
            insertTextElement(m_doc, helloFields());
            m_htmlLength = m_doc.html().length() - html;
            m_guideLength = m_doc.guide().length() - guide;
        } else {
            m_doc.html().replaceRange(m_htmlAt, m_htmlLength, QString());
            m_doc.guide().replaceRange(m_guideAt, m_guideLength, QString());
            m_doc.list().removeEntry(m_doc.list().count() - 1);
            m_doc.caretsToEnd();
        }
        m_inserted = !m_inserted;
    }

private:
    PageDocument &m_doc;
    int m_htmlAt;
    int m_guideAt;
    int m_htmlLength = 0;
    int m_guideLength = 0;
    bool m_inserted = false;
};

double median(QList<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return double(ns[ns.size() / 2]) / 1e6;
}

qsizetype heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qsizetype(info.uordblks + info.hblkhd);
}

} // namespace

class BenchHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        setUpTestApplication();
        QStandardPaths::setTestModeEnabled(true);
    }
    void cleanupTestCase() { QDir(defaultRecoveryFolder()).removeRecursively(); }

    void change_data() { addStores(); }
    void change();
    void undoRedo_data() { addStores(); }
    void undoRedo();
    void stepsMemory_data() { addStores(); }
    void stepsMemory();
};

void BenchHistory::change()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    PageDocument &doc = p.doc();
    PageHistory history(doc);
    history.clear();
    Changes changes(doc);
    RecoveryFile recovery;
    // Each part timed on its own, as the program's thread meets it after a click; the
    // writer writes while the program waits for the next click.
    constexpr int Rounds = 41;
    QList<qint64> change, step, handOver, written;
    QElapsedTimer timer;
    for (int i = 0; i < Rounds; ++i) {
        timer.start();
        changes.next();
        change << timer.nsecsElapsed();
        timer.start();
        history.commit();
        step << timer.nsecsElapsed();
        timer.start();
        recovery.writeLater(doc, QStringLiteral("untitled.html"));
        handOver << timer.nsecsElapsed();
        timer.start();
        recovery.waitForWritten();
        written << timer.nsecsElapsed();
    }
    QVERIFY(readRecoveryFile(recovery.path()));
    QVERIFY(recovery.remove());
    qInfo("%s, medians of %d: the change %.2f ms; on top of it the undo step %.2f ms and handing the page "
          "to the recovery writer %.2f ms, together %.2f ms; the writer's write %.2f ms",
          textBoxes ? "text boxes" : "strings", Rounds, median(change), median(step), median(handOver),
          median(step) + median(handOver), median(written));
}

void BenchHistory::undoRedo()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    PageDocument &doc = p.doc();
    PageHistory history(doc);
    history.clear();
    Changes changes(doc);
    changes.next();
    history.commit();
    QBENCHMARK
    {
        history.undo();
        history.redo();
    }
}

void BenchHistory::stepsMemory()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    PageDocument &doc = p.doc();
    PageHistory history(doc);
    history.clear();
    const qsizetype start = heapInUse();
    // Two hundred program changes: text elements and line breaks all over the page.
    for (int i = 0; i < PageHistory::DefaultLimit; ++i) {
        doc.html().setSelection(int(doc.htmlText().indexOf(pictureLine(i * 10))), 0);
        doc.guide().setSelection(0, 0);
        if (i % 2)
            insertTextElement(doc, helloFields());
        else
            doc.insertLineBreak();
        history.commit();
    }
    QCOMPARE(history.count(), PageHistory::DefaultLimit);
    const qsizetype withSteps = heapInUse();
    const qsizetype counted = history.stepBytes();
    history.clear();
    const qsizetype held = withSteps - heapInUse();
    qInfo("200 undo steps: %.1f KB on the heap (%.1f KB counted by the history); "
          "page and steps together grew by %.1f KB; one copy of the page's HTML is %.1f KB",
          held / 1024.0, counted / 1024.0, (withSteps - start) / 1024.0, doc.htmlText().size() * 2 / 1024.0);
}

QTEST_MAIN(BenchHistory)
#include "bench_history.moc"
