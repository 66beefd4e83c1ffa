#include "ElementExtents.h"
#include "ElementPages.h"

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

} // namespace

class TestExtents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachKindInListOrder();
    void notFound_data();
    void notFound();
    void firstOccurrenceWins();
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
    const QStringList expected = {Text, Picture, Link, Rule, QString(), Form};
    for (int i = 0; i < entries.size(); ++i) {
        if (expected[i].isEmpty()) {
            QVERIFY2(!extents[i].found(), qPrintable(entries[i]));
            continue;
        }
        QVERIFY2(extents[i].found(), qPrintable(entries[i]));
        QCOMPARE(Page.mid(extents[i].start, extents[i].length), expected[i]);
    }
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

QTEST_APPLESS_MAIN(TestExtents)
#include "tst_extents.moc"
