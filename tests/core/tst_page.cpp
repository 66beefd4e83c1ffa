/*
 * Checks a page document built on string-backed stores, covering line breaks, HTML insertion and
 * caret moves, list index tracking, the colour-change callback and the colour name tables.
 * StringPage ties html, guide and list stores to a doc, so each test seeds the stores, calls the
 * doc and reads the stores back. Line breaks are checked to add "<BR>\r\n" to the HTML, a bare
 * "\r\n" to the guide and a "-- Line Break --" list entry.
 */
#include "ColourTable.h"
#include "PageDocument.h"
#include "StoreCases.h"
#include "StringPage.h"

#include <QTest>

using namespace qv;

class TestPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stringStore_data() { storecases::addRows(); }
    // Shared store cases run against a StringStore made by this factory.
    void stringStore()
    {
        storecases::run([] { return std::make_unique<StringStore>(); });
    }

    void lineBreak_data();
    void lineBreak();
    void lineBreakOverSelection();
    void threeLineBreaks();
    void insertionSequence();
    void listStore();
    void colourChangesReachTheWindow();

    void colourLookups_data();
    void colourLookups();
    void colourRoundTrips();
    void fillOrderSortsAlphabetically();
};

void TestPage::lineBreak_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expectedHtml");
    QTest::newRow("empty page") << "" << 0 << "<BR>\r\n";
    QTest::newRow("caret in the middle") << "<HEAD>\r\n</HEAD>\r\n" << 8 << "<HEAD>\r\n<BR>\r\n</HEAD>\r\n";
    QTest::newRow("caret at end") << "a\r\n" << 3 << "a\r\n<BR>\r\n";
}

// Caret 8 in the middle row sits just after "<HEAD>\r\n", so the break lands between the tags.
// Both carets end at the end of their text, not after the inserted break.
void TestPage::lineBreak()
{
    QFETCH(QString, html);
    QFETCH(int, caret);
    QFETCH(QString, expectedHtml);
    StringPage p;
    p.html.setText(html);
    p.html.setSelection(caret, 0);
    p.guide.setText("g1\r\ng2\r\n");
    p.guide.setSelection(4, 0);
    p.list.append("Text: x");
    p.doc.insertLineBreak();
    QCOMPARE(p.doc.htmlText(), expectedHtml);
    QCOMPARE(p.doc.guideText(), QString("g1\r\n\r\ng2\r\n"));
    QCOMPARE(p.list.entries(), QStringList({"Text: x", "-- Line Break --"}));
    QCOMPARE(p.html.selStart(), int(expectedHtml.size()));
    QCOMPARE(p.guide.selStart(), p.guide.length());
}

// Selection 5+3 covers "two", which the break replaces; the trailing "\r\n" stays.
void TestPage::lineBreakOverSelection()
{
    StringPage p;
    p.html.setText("one\r\ntwo\r\n");
    p.html.setSelection(5, 3);
    p.doc.insertLineBreak();
    QCOMPARE(p.doc.htmlText(), QString("one\r\n<BR>\r\n\r\n"));
}

// With nothing seeded, each call appends at the end of every store.
void TestPage::threeLineBreaks()
{
    StringPage p;
    for (int i = 0; i < 3; ++i)
        p.doc.insertLineBreak();
    QCOMPARE(p.doc.htmlText(), QString("<BR>\r\n<BR>\r\n<BR>\r\n"));
    QCOMPARE(p.doc.guideText(), QString("\r\n\r\n\r\n"));
    QCOMPARE(p.list.count(), 3);
}

// Unlike a line break, insertHtml leaves the caret just after the new text, so a second insert
// follows it, until caretsToEnd puts it at the end.
void TestPage::insertionSequence()
{
    StringPage p;
    p.html.setText("ab");
    p.html.setSelection(1, 0);
    p.doc.insertHtml("X");
    QCOMPARE(p.html.selStart(), 2); // the caret stays behind the inserted text
    p.doc.insertHtml("Y");
    QCOMPARE(p.doc.htmlText(), QString("aXYb"));
    p.doc.caretsToEnd();
    QCOMPARE(p.html.selStart(), 4);
    QCOMPARE(p.html.selLength(), 0);
}

// Removing an entry before the current one shifts the index down so it still points at "c".
// Removing the current entry, or setting an out-of-range index, leaves -1.
void TestPage::listStore()
{
    StringListStore l;
    l.append("a");
    l.append("b");
    l.append("c");
    l.setCurrentIndex(2);
    l.removeEntry(0);
    QCOMPARE(l.currentIndex(), 1);
    QCOMPARE(l.currentEntry(), QString("c"));
    l.insertEntry(1, "x");
    QCOMPARE(l.entries(), QStringList({"b", "x", "c"}));
    l.removeEntry(2);
    QCOMPARE(l.currentIndex(), -1);
    l.setCurrentIndex(7);
    QCOMPARE(l.currentIndex(), -1);
}

// guideBack still holds the first setter's value after the second call, so the callback gets the
// whole colour set each time.
void TestPage::colourChangesReachTheWindow()
{
    StringPage p;
    PageColours seen;
    p.doc.coloursChanged = [&](const PageColours &c) { seen = c; };
    p.doc.setGuideColours(0x808000, 0x0000FF);
    p.doc.setListColours(1, 2);
    QCOMPARE(seen, p.doc.colours());
    QCOMPARE(seen.guideBack, DisplayColour(0x808000));
    QCOMPARE(seen.listFore, DisplayColour(2));
}

// The display value is the HTML bytes in reverse order, as with Blue: "#0000FF" becomes 16711680,
// which is 0xFF0000. Names must match exactly, so "black" and "Gray" return an empty string and 0.
void TestPage::colourLookups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("display");
    QTest::newRow("Turquoise") << "Turquoise"
                               << "#408080" << 8421376;
    QTest::newRow("Dark Red") << "Dark Red"
                              << "#800000" << 128;
    QTest::newRow("Blue") << "Blue"
                          << "#0000FF" << 16711680;
    QTest::newRow("Pink") << "Pink"
                          << "#FF8080" << 8421631;
    QTest::newRow("Grey") << "Grey"
                          << "#808080" << 8421504;
    QTest::newRow("lower case") << "black"
                                << "" << 0;
    QTest::newRow("empty") << ""
                           << "" << 0;
    QTest::newRow("not a colour") << "Gray"
                                  << "" << 0;
}

void TestPage::colourLookups()
{
    QFETCH(QString, name);
    QFETCH(QString, html);
    QFETCH(int, display);
    QCOMPARE(colourHtml(name), html);
    QCOMPARE(colourDisplay(name), DisplayColour(display));
}

// Every one of the 15 rows must map back to its own name through both its display value and its
// HTML string.
void TestPage::colourRoundTrips()
{
    QCOMPARE(ColourTable::rows().size(), 15);
    for (const ColourRow &row : ColourTable::rows()) {
        QCOMPARE(colourNameOfDisplay(colourDisplay(row.name)), row.name);
        QCOMPARE(colourNameOfHtml(colourHtml(row.name)), row.name);
        QCOMPARE(row.html.size(), 7);
    }
    QCOMPARE(colourNameOfDisplay(0x808040), QString()); // what #408080 itself stands for
    QCOMPARE(colourNameOfHtml("#C0C0C0"), QString("Silver"));
    // HTML lookup is exact, so lower-case hex or a missing '#' finds no name.
    QCOMPARE(colourNameOfHtml("#c0c0c0"), QString());
    QCOMPARE(colourNameOfHtml("C0C0C0"), QString());
    QCOMPARE(colourNameOfDisplay(0x123456), QString());
}

// The fill order is not sorted, since Pink comes first. Sorting shows it holds the same names as
// the table rows.
void TestPage::fillOrderSortsAlphabetically()
{
    QStringList names = ColourTable::fillOrder();
    QCOMPARE(names.size(), 15);
    QCOMPARE(names.first(), QString("Pink"));
    names.sort();
    QCOMPARE(names.first(), QString("Aqua"));
    QCOMPARE(names.last(), QString("Yellow"));
    for (const ColourRow &row : ColourTable::rows())
        QVERIFY(names.contains(row.name));
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestPage)
#include "tst_page.moc"
