// Page operations and colour lookups on a page of 2,000 lines, through the text-box
// store of the main window and through the string store. Run by hand:
//   build/bench_page            (add -median 5 for steadier figures)
#include "BenchPage.h"
#include "ColourTable.h"

#include <QTest>

using namespace qv;

// Every page benchmark fetches the bool column textBoxes from the rows that addStores adds and
// builds its BenchPage with it, so each figure is taken once per store. The four colour lookups at
// the end take no rows and run once.
class BenchPageOps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first slot, so every BenchPage below is built after it.
    void initTestCase() { setUpTestApplication(); }

    void insertHtml_data() { addStores(); }
    void insertHtml();
    void insertGuide_data() { addStores(); }
    void insertGuide();
    void addListEntry_data() { addStores(); }
    void addListEntry();
    void caretsToEnd_data() { addStores(); }
    void caretsToEnd();
    void lineBreak_data() { addStores(); }
    void lineBreak();
    void readWholeHtml_data() { addStores(); }
    void readWholeHtml();
    void insertThenRead_data() { addStores(); }
    void insertThenRead();
    void selectAndRead_data() { addStores(); }
    void selectAndRead();
    void replaceRange_data() { addStores(); }
    void replaceRange();
    void listAccess_data() { addStores(); }
    void listAccess();
    void listInsertRemove_data() { addStores(); }
    void listInsertRemove();
    void pageColours_data() { addStores(); }
    void pageColours();
    void replaceWholeHtml_data() { addStores(); }
    void replaceWholeHtml();

    void colourHtml();
    void colourDisplay();
    void colourNameOfDisplay();
    void colourNameOfHtml();
};

void BenchPageOps::insertHtml()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    // The caret goes back to the same middle offset on every pass, so each break lands at one
    // place while the page grows by one break per pass.
    const int at = p.middle(p.doc().html());
    QBENCHMARK {
        p.doc().html().setSelection(at, 0);
        p.doc().insertHtml(QStringLiteral("<BR>\r\n"));
    }
}

void BenchPageOps::insertGuide()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    // The guide's middle is taken by its length, since the middle helper is only applied to the
    // HTML box here.
    const int at = p.doc().guide().length() / 2;
    QBENCHMARK {
        p.doc().guide().setSelection(at, 0);
        p.doc().insertGuide(QStringLiteral("Text - Hello\r\n"));
    }
}

void BenchPageOps::addListEntry()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    // Nothing is removed between passes, so the list grows by one entry each time.
    QBENCHMARK {
        p.doc().addListEntry(QStringLiteral("Text: Hello"));
    }
}

void BenchPageOps::caretsToEnd()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    // caretsToEnd moves the caret, so it is put back at the middle on every pass to measure the
    // same move each time.
    const int at = p.middle(p.doc().html());
    QBENCHMARK {
        p.doc().html().setSelection(at, 0);
        p.doc().caretsToEnd();
    }
}

void BenchPageOps::lineBreak()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    QBENCHMARK {
        p.doc().insertLineBreak();
    }
}

void BenchPageOps::readWholeHtml()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    // The sizes are summed so the read is used, and the check confirms the reads gave text.
    qsizetype total = 0;
    QBENCHMARK {
        total += p.doc().htmlText().size();
    }
    QVERIFY(total > 0);
}

// The first read after a change converts the whole box; later reads are kept.
void BenchPageOps::insertThenRead()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    const int at = p.middle(p.doc().html());
    qsizetype total = 0;
    QBENCHMARK {
        p.doc().html().setSelection(at, 0);
        p.doc().insertHtml(QStringLiteral("<BR>\r\n"));
        total += p.doc().htmlText().size();
    }
    QVERIFY(total > 0);
}

void BenchPageOps::selectAndRead()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    const int at = p.middle(p.doc().html());
    const int length = int(pictureLine(1000).size()) - 2;
    QString read;
    QBENCHMARK {
        p.doc().html().setSelection(at, length);
        read = p.doc().html().selectedText();
    }
    QCOMPARE(read + QStringLiteral("\r\n"), pictureLine(1000));
}

void BenchPageOps::replaceRange()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    const int at = p.middle(p.doc().html());
    const QString line = pictureLine(1000);
    // The range is replaced by the same line of the same length, so the page keeps its size across
    // passes, and the compare proves the text there is still that line.
    QBENCHMARK {
        p.doc().html().replaceRange(at, int(line.size()), line);
    }
    QCOMPARE(p.doc().html().text().mid(at, line.size()), line);
}

void BenchPageOps::listAccess()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    ListStore &list = p.doc().list();
    int found = -1;
    // found keeps the index only when the entry read starts with "Pict", so the final 1500 shows
    // that the entry at 1500 was read and is a picture entry.
    QBENCHMARK {
        list.setCurrentIndex(1500);
        const QString entry = list.currentEntry();
        found = entry.startsWith(QStringLiteral("Pict")) ? list.currentIndex() : -1;
    }
    QCOMPARE(found, 1500);
}

void BenchPageOps::listInsertRemove()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    ListStore &list = p.doc().list();
    // Removing and putting back one entry at 1000 leaves the count at PageLines, which is checked
    // after the runs.
    QBENCHMARK {
        list.removeEntry(1000);
        list.insertEntry(1000, QStringLiteral("Picture: pic1000.gif Keyword: k1000"));
    }
    QCOMPARE(list.count(), PageLines);
}

void BenchPageOps::pageColours()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    QBENCHMARK {
        p.doc().setGuideColours(0x8080FF, 0x800000);
        p.doc().setListColours(0x8080FF, 0x800000);
    }
}

void BenchPageOps::replaceWholeHtml()
{
    QFETCH(bool, textBoxes);
    BenchPage p(textBoxes);
    // The page is read once outside the loop, so each pass measures only setting the whole HTML to
    // the same text.
    const QString page = p.doc().htmlText();
    QBENCHMARK {
        p.doc().setHtmlText(page);
    }
}

void BenchPageOps::colourHtml()
{
    QString v;
    QBENCHMARK {
        v = qv::colourHtml(QStringLiteral("Purple"));
    }
    QCOMPARE(v, QString("#800080"));
}

void BenchPageOps::colourDisplay()
{
    DisplayColour v = 0;
    QBENCHMARK {
        v = qv::colourDisplay(QStringLiteral("Purple"));
    }
    QCOMPARE(v, DisplayColour(8388736));
}

void BenchPageOps::colourNameOfDisplay()
{
    QString v;
    QBENCHMARK {
        v = qv::colourNameOfDisplay(8421631);
    }
    QCOMPARE(v, QString("Pink"));
}

void BenchPageOps::colourNameOfHtml()
{
    QString v;
    QBENCHMARK {
        v = qv::colourNameOfHtml(QStringLiteral("#FF8080"));
    }
    QCOMPARE(v, QString("Pink"));
}

// QTEST_MAIN makes the application and runs every private slot, and the moc include is needed
// because the Q_OBJECT class lives in this source file.
QTEST_MAIN(BenchPageOps)
#include "bench_page.moc"
