#include "ElementExtents.h"
#include "ElementPages.h"

#include <QRandomGenerator>
#include <QTest>

using namespace qv;

namespace {

const QString Head = pages::head();

const QString Text = QStringLiteral("<B><PRE><FONT FACE=Arial COLOR=#000080 SIZE=5>Hello</FONT></PRE></B>");
const QString Picture =
    QStringLiteral("<!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0>\r\n");
const QString Link =
    QStringLiteral("<!--next--><A HREF=page2.html><PRE><FONT FACE=Times New Roman SIZE=4>Next page</FONT></PRE></A>");
const QString Rule = QStringLiteral("<!--rule1--><HR SIZE=4 WIDTH=50% NOSHADE COLOR=#FF0000>");
const QString Form = QStringLiteral("<form action=\"mailto:me@example.org\" method=POST>\r\n"
                                    "<P ALIGN=LEFT>Name <INPUT TYPE=TEXT NAME=name SIZE=20></P>\r\n"
                                    "</FORM><!--f1-->");

// A page with one element of each kind, written in an order other than the list's.
const QString Page = Head + Rule + "\r\n" + Form + "\r\n" + Link + "\r\n" + "<BR>\r\n" + Picture + Text + "\r\n";

const QStringList Entries = {"Text: Hello",
                             "Picture: sun.gif Keyword: s1",
                             "Link: page2.html Keyword: next",
                             "Horizontal Line, Keyword rule1",
                             "-- Line Break --",
                             "Form Mailed to: me@example.org Keyword: f1"};

// The page with `piece` put in front of the first place of `at` (or at its end, when `at` is
// empty), and the piece `cut` taken out.
QString edited(const QString &at, const QString &piece, const QString &cut = QString())
{
    QString page = Page;
    if (!cut.isEmpty())
        page.remove(page.indexOf(cut), cut.size());
    page.insert(at.isEmpty() ? page.size() : page.indexOf(at), piece);
    return page;
}

} // namespace

class TestExtents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachKindInListOrder();
    void notFound_data();
    void notFound();
    void firstOccurrenceWins();
    void lineBreaksStandForTheFirstFreeBreak();
    void cacheFollowsAChange_data();
    void cacheFollowsAChange();
    void cacheAgreesOverRandomEdits();
};

// Every extent covers its element's HTML exactly, whatever order the page holds them in.
void TestExtents::eachKindInListOrder()
{
    const QStringList entries = {"Text: Hello",
                                 "Picture: sun.gif Keyword: s1",
                                 "Link: page2.html Keyword: next",
                                 "Horizontal Line, Keyword rule1",
                                 "-- Line Break --",
                                 "Form Mailed to: me@example.org Keyword: f1"};
    const QList<Extent> extents = elementExtents(entries, Page);
    QCOMPARE(extents.size(), entries.size());
    const QStringList expected = {Text, Picture, Link, Rule, "<BR>\r\n", Form};
    for (int i = 0; i < entries.size(); ++i) {
        QVERIFY2(extents[i].found(), qPrintable(entries[i]));
        QCOMPARE(Page.mid(extents[i].start, extents[i].length), expected[i]);
    }
}

// A line break entry stands for the first "<BR>" that no other element holds, for the view as for
// Remove: never one inside a mail form, and none where the page holds no free one.
void TestExtents::lineBreaksStandForTheFirstFreeBreak()
{
    const QString formWithBreak = QStringLiteral("<form action=\"mailto:me@example.org\" method=POST>\r\n<BR>\r\n"
                                                 "</FORM><!--f1-->");
    const QString page = Head + formWithBreak + "\r\n" + "<BR>\r\n";
    const QStringList entries = {"-- Line Break --", "Form Mailed to: me@example.org Keyword: f1",
                                 "-- Line Break --"};
    ElementExtentsCache cache;
    for (const QList<Extent> &extents : {elementExtents(entries, page), cache.extents(entries, page)}) {
        QCOMPARE(page.mid(extents[1].start, extents[1].length), formWithBreak);
        const qsizetype free = page.lastIndexOf("<BR>\r\n");
        QCOMPARE(extents[0], (Extent{int(free), 6}));
        QCOMPARE(extents[2], extents[0]);
    }
    // The only break is the form's: the line break entries stand for none.
    const QString formOnly = Head + formWithBreak + "\r\n";
    const QList<Extent> none = elementExtents(entries, formOnly);
    QVERIFY(!none[0].found());
    QVERIFY(!none[2].found());
    QVERIFY(none[1].found());
}

void TestExtents::notFound_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("text") << "Text: Goodbye";
    QTest::newRow("picture") << "Picture: moon.gif Keyword: s1";
    QTest::newRow("link") << "Link: page3.html Keyword: next";
    QTest::newRow("rule") << "Horizontal Line, Keyword rule2";
    QTest::newRow("form") << "Form Mailed to: me@example.org Keyword: f2";
    QTest::newRow("form without keyword") << "Form Mailed to: me@example.org";
    QTest::newRow("no kind") << "Something else";
}

void TestExtents::notFound()
{
    QFETCH(QString, entry);
    const QList<Extent> extents = elementExtents({entry}, Page);
    QCOMPARE(extents.size(), 1);
    QVERIFY(!extents[0].found());
}

// Two entries for the same text both stand for its first occurrence; a closing form marker with no
// form opened before it is not a form.
void TestExtents::firstOccurrenceWins()
{
    const QString page = Head + Text + "\r\n" + Text + "\r\n" + "</FORM><!--f1-->\r\n";
    const QList<Extent> extents = elementExtents({"Text: Hello", "Text: Hello", "Form Mailed to: x Keyword: f1"}, page);
    QCOMPARE(extents[0], extents[1]);
    QCOMPARE(extents[0].start, Head.size());
    QVERIFY(!extents[2].found());
}

void TestExtents::cacheFollowsAChange_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QStringList>("entries"); // of the changed page

    const QString otherText = QStringLiteral("<PRE><FONT FACE=Arial COLOR=#000000 SIZE=3>Hello</FONT></PRE>\r\n");
    QTest::newRow("nothing changed") << Page << Page << Entries;
    QTest::newRow("element added at the top")
        << Page << edited(Rule, Text + "\r\n") << Entries + QStringList{"Text: Hello"};
    QTest::newRow("element added at the end")
        << Page << edited(QString(), "<!--rule2--><HR>\r\n") << Entries + QStringList{"Horizontal Line, Keyword rule2"};
    // The element behind the change is found first in the new one.
    QTest::newRow("same text added before it") << Page << edited(Link, otherText) << Entries;
    QTest::newRow("same picture added before it") << Page << edited(Rule, Picture) << Entries;
    QTest::newRow("element taken out") << Page << edited(QString(), QString(), Rule + "\r\n") << Entries;
    QTest::newRow("marker broken inside it") << Page << edited("next-->", "x") << Entries;
    QTest::newRow("marker made across the change") << Page << edited("<BR>", "<!--s1--><IMG") << Entries;
    // Styles put right around an element change how it is read.
    QTest::newRow("italics put inside a text's tags")
        << Page << edited("<PRE><FONT FACE=Arial COLOR=#000080", "<I>") << Entries;
    QTest::newRow("centring closed behind a picture")
        << Page << edited("<B><PRE><FONT FACE=Arial COLOR=#000080", "</CENTER>") << Entries;
    // Italics closed right behind a text whose opening stands right before it, and the other way.
    const QString italic = edited(Text, "<I>");
    QTest::newRow("italics closed behind a text")
        << italic << QString(italic).insert(italic.indexOf(Text) + Text.size(), "</I>") << Entries;
    const QString closed = QString(Page).insert(Page.indexOf(Text) + Text.size(), "</I>");
    QTest::newRow("italics opened before a text")
        << closed << QString(closed).insert(closed.indexOf(Text), "<I>") << Entries;
    QTest::newRow("form end typed over") << Page << edited(QString(), QString(), "</FORM>") << Entries;
    QTest::newRow("all taken out") << Page << Head << Entries;
}

// The cache gives what looking every element up again gives, after any change.
void TestExtents::cacheFollowsAChange()
{
    QFETCH(QString, before);
    QFETCH(QString, changed);
    QFETCH(QStringList, entries);
    ElementExtentsCache cache;
    QCOMPARE(cache.extents(Entries, before), elementExtents(Entries, before));
    QCOMPARE(cache.extents(entries, changed), elementExtents(entries, changed));
}

// Pieces of elements typed, copied and cut anywhere, one change after another.
void TestExtents::cacheAgreesOverRandomEdits()
{
    QRandomGenerator random(20261214);
    const QStringList pieces = {
        Text + "\r\n",   Picture, Link + "\r\n", Rule + "\r\n", Form + "\r\n", "<B>", "</B>", "<CENTER>", "</CENTER>",
        "</FONT></PRE>", "<!--",  "-->",         "Hello",       "s1",          ">",   "<",    "\r\n",     "x"};
    QString page = Page;
    QStringList entries = Entries;
    ElementExtentsCache cache;
    for (int step = 0; step < 600; ++step) {
        const int at = random.bounded(int(page.size()) + 1);
        switch (random.bounded(4)) {
        case 0:
        case 1: page.insert(at, pieces[random.bounded(int(pieces.size()))]); break;
        case 2: page.remove(at, random.bounded(1, 40)); break;
        case 3: // a stretch of the page copied elsewhere
            page.insert(random.bounded(int(page.size()) + 1), page.mid(at, random.bounded(1, 120)));
            break;
        }
        if (page.size() > 6000)
            page = Page;
        if (step % 50 == 0)
            entries.swapItemsAt(random.bounded(int(entries.size())), random.bounded(int(entries.size())));
        const QList<Extent> expected = elementExtents(entries, page);
        QVERIFY2(cache.extents(entries, page) == expected, qPrintable(QStringLiteral("step %1").arg(step)));
    }
}

QTEST_APPLESS_MAIN(TestExtents)
#include "tst_extents.moc"
