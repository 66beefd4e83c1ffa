/*
 * Tests the horizontal line (rule) element. The cases cover the fragment, guide line and entry
 * written for given fields, and which fields the dialog refuses. They also cover insertion and
 * replacement through a StringPage's document, list and carets. locateRule must read a line back
 * only when its stretch is exactly what ruleFragment writes with a line end behind it, and must
 * take only a guide line that matches as a whole line.
 */
#include "PageDocument.h"
#include "RuleElement.h"
#include "StringPage.h"

#include <QTest>

using namespace qv;

// Lets RuleFields travel in data-driven columns.
Q_DECLARE_METATYPE(qv::RuleFields)

namespace {

// Builds non-plain fields; the second member is the plain flag, which compareFields reads as
// normal.
RuleFields styled(const QString &keyword, const QString &height, const QString &width, const QString &colour,
                  bool solid, RuleAlignment alignment)
{
    return RuleFields{keyword, false, height, width, colour, solid, alignment};
}

// Default fields with only a keyword; the "plain" row shows these produce the plain "<HR> "
// fragment.
RuleFields plain(const QString &keyword)
{
    RuleFields f;
    f.keyword = keyword;
    return f;
}

} // namespace

class TestRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fragments_data();
    void fragments();
    void refusals_data();
    void refusals();
    void insertAtTheCaretThenCaretsToEnd();
    void readBack_data();
    void readBack();
    void notFound_data();
    void notFound();
    void guideLineOfALongerKeywordIsNotTaken();
    void replaceKeepsTheEntrysPlace();
};

// A colour name not in the table, or one typed in another letter case, writes an empty COLOR=.
// Centre alignment writes no ALIGN attribute, and solid adds NOSHADE.
void TestRule::fragments_data()
{
    QTest::addColumn<RuleFields>("fields");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("plain") << plain("rule1") << "<!--rule1--><HR> ";
    QTest::newRow("plain ignores the styled values")
        << RuleFields{"rule1", true, "5", "80%", "Red", true, RuleAlignment::Left} << "<!--rule1--><HR> ";
    QTest::newRow("solid, dark blue, left") << styled("top", "5", "80%", "Dark Blue", true, RuleAlignment::Left)
                                            << "<!--top--><HR SIZE=5 WIDTH=80% NOSHADE COLOR=#000080 ALIGN = LEFT>";
    QTest::newRow("pink, centred") << styled("x", "2", "300", "Pink", false, RuleAlignment::Center)
                                   << "<!--x--><HR SIZE=2 WIDTH=300 COLOR=#FF8080>";
    QTest::newRow("colour not in the table, right") << styled("y", "3", "50", "navy", false, RuleAlignment::Right)
                                                    << "<!--y--><HR SIZE=3 WIDTH=50 COLOR= ALIGN = RIGHT>";
    QTest::newRow("colour in other letter case")
        << styled("z", "1", "10", "black", false, RuleAlignment::Center) << "<!--z--><HR SIZE=1 WIDTH=10 COLOR=>";
    QTest::newRow("keyword of spaces") << plain("   ") << "<!--   --><HR> ";
}

void TestRule::fragments()
{
    QFETCH(RuleFields, fields);
    QFETCH(QString, fragment);
    QCOMPARE(ruleFragment(fields), fragment);
    // The guide line and the list entry are the same text for a rule.
    QCOMPARE(ruleGuideLine(fields), "Horizontal Line, Keyword " + fields.keyword);
    QCOMPARE(ruleEntry(fields), "Horizontal Line, Keyword " + fields.keyword);
}

void TestRule::refusals_data()
{
    QTest::addColumn<RuleFields>("fields");
    // The field column is the int value of the refused RuleField, or -1 when the fields are
    // accepted.
    QTest::addColumn<int>("field"); // -1: accepted
    QTest::addColumn<QString>("message");

    // Refusals come in keyword, height, width order: a styled row with nothing typed is refused
    // for its keyword first. Plain rules need no height or width.
    QTest::newRow("plain, no keyword") << plain("") << int(RuleField::Keyword) << "Please set a defining keyword";
    QTest::newRow("styled, nothing typed") << styled("", "", "", "Silver", false, RuleAlignment::Center)
                                           << int(RuleField::Keyword) << "Please set a defining keyword";
    QTest::newRow("styled, no height") << styled("k", "", "", "Silver", false, RuleAlignment::Center)
                                       << int(RuleField::Height) << "Please Enter a Height";
    QTest::newRow("styled, no width") << styled("k", "4", "", "Silver", false, RuleAlignment::Center)
                                      << int(RuleField::Width) << "Please Enter a Width";
    QTest::newRow("plain needs no height or width") << plain("k") << -1 << "";
    QTest::newRow("styled, complete") << styled("k", "4", "5", "", false, RuleAlignment::Center) << -1 << "";
}

void TestRule::refusals()
{
    QFETCH(RuleFields, fields);
    QFETCH(int, field);
    QFETCH(QString, message);
    const auto refusal = checkRule(fields);
    QCOMPARE(refusal.has_value(), field >= 0);
    if (refusal) {
        QCOMPARE(int(refusal->field), field);
        QCOMPARE(refusal->message, message);
    }
}

// Caret 8 stands just behind "<HEAD>\r\n". The fragment plus CRLF goes there, the guide line plus
// CRLF goes at guide offset 0, and the entry is appended to the list. Afterwards both carets stand
// at the ends of their texts.
void TestRule::insertAtTheCaretThenCaretsToEnd()
{
    StringPage p;
    p.doc.setHtmlText("<HEAD>\r\n</HEAD>\r\n<BR>\r\n");
    p.doc.setGuideText("\r\n");
    p.doc.setEntries({"-- Line Break --"});
    p.html.setSelection(8, 0);
    p.guide.setSelection(0, 0);
    insertRule(p.doc, plain("mid"));
    QCOMPARE(p.doc.htmlText(), QString("<HEAD>\r\n<!--mid--><HR> \r\n</HEAD>\r\n<BR>\r\n"));
    QCOMPARE(p.doc.guideText(), QString("Horizontal Line, Keyword mid\r\n\r\n"));
    QCOMPARE(p.list.entries(), QStringList({"-- Line Break --", "Horizontal Line, Keyword mid"}));
    QCOMPARE(p.html.selStart(), p.html.length());
    QCOMPARE(p.html.selLength(), 0);
    QCOMPARE(p.guide.selStart(), p.guide.length());
}

namespace {

// Page head used in front of the rule fragments in the read-back tests.
const QString RuleHead = QStringLiteral("<HEAD>\r\n<TITLE>Lines</TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\n");

// The styled values are only compared for non-plain fields, because a plain fragment writes none
// of them and they cannot be read back.
void compareFields(const RuleFields &found, const RuleFields &expected)
{
    QCOMPARE(found.keyword, expected.keyword);
    QCOMPARE(found.normal, expected.normal);
    if (expected.normal)
        return;
    QCOMPARE(found.height, expected.height);
    QCOMPARE(found.width, expected.width);
    QCOMPARE(found.colourName, expected.colourName);
    QCOMPARE(found.solid, expected.solid);
    QCOMPARE(found.alignment, expected.alignment);
}

} // namespace

void TestRule::readBack_data()
{
    QTest::addColumn<RuleFields>("fields");
    QTest::newRow("plain") << plain("r1");
    QTest::newRow("styled, centred") << styled("r2", "5", "80%", "Red", false, RuleAlignment::Center);
    QTest::newRow("solid, left") << styled("r3", "2", "300", "Dark Blue", true, RuleAlignment::Left);
    QTest::newRow("right, a colour not in the table") << styled("r4", "10", "50%", "", false, RuleAlignment::Right);
    QTest::newRow("keyword with blanks and digits")
        << styled("a line 10", "1", "1", "Black", true, RuleAlignment::Right);
}

// A line is read back as its dialog wrote it, with its line end, after another line and before a
// line break, and its guide line is found as a whole line.
void TestRule::readBack()
{
    QFETCH(RuleFields, fields);
    // A plain rule stands before the tested one and a line break after it, so the lookup must pick
    // its own keyword among neighbours.
    const QString other = ruleFragment(plain("other")) + "\r\n";
    const QString fragment = ruleFragment(fields) + "\r\n";
    const QString html = RuleHead + other + fragment + "<BR>\r\n";
    const QString guide = "Horizontal Line, Keyword other\r\n" + ruleGuideLine(fields) + "\r\n\r\n";
    const auto found = locateRule(ruleEntry(fields), html, guide);
    QVERIFY(found);
    compareFields(*found, fields);
    // The HTML extent includes the trailing CRLF, while the guide extent below covers the line
    // without its line end.
    QCOMPARE(html.mid(found->html.start, found->html.length), fragment);
    QCOMPARE(guide.mid(found->guide.start, found->guide.length), ruleGuideLine(fields));
    QCOMPARE(found->guide.start, guide.indexOf(ruleGuideLine(fields)));
}

void TestRule::notFound_data()
{
    QTest::addColumn<QString>("html");
    // Red is written as #FF0000 and Left as " ALIGN = LEFT>", which the rows below alter by hand.
    const QString fragment = ruleFragment(styled("k", "5", "80%", "Red", false, RuleAlignment::Left));
    QTest::newRow("no such keyword") << RuleHead + ruleFragment(plain("other")) + "\r\n";
    QTest::newRow("an attribute added by hand")
        << RuleHead + QString(fragment).replace(" ALIGN = LEFT>", " ALIGN = LEFT CLASS=x>") + "\r\n";
    // chopped(1) drops the fragment's closing '>', so the tag never ends.
    QTest::newRow("the tag never closes") << RuleHead + fragment.chopped(1);
    QTest::newRow("no line end behind it") << RuleHead + fragment;
    QTest::newRow("a colour value changed by hand")
        << RuleHead + QString(fragment).replace("#FF0000", "#123456") + "\r\n";
}

// A line whose stretch is not exactly what its dialog writes is not found, so Edit and Remove
// touch nothing that may not be the line's.
void TestRule::notFound()
{
    QFETCH(QString, html);
    QVERIFY(!locateRule("Horizontal Line, Keyword k", html, "Horizontal Line, Keyword k\r\n"));
}

// "Horizontal Line, Keyword a" is a prefix of the "ab" line, so it must be matched only as a whole
// line. The "ab" line is 27 characters, so its CRLF is at 27 and the wanted line starts at 27 + 2
// = 29.
void TestRule::guideLineOfALongerKeywordIsNotTaken()
{
    const QString html = RuleHead + ruleFragment(plain("ab")) + "\r\n" + ruleFragment(plain("a")) + "\r\n";
    const QString guide = "Horizontal Line, Keyword ab\r\nHorizontal Line, Keyword a\r\n";
    const auto found = locateRule("Horizontal Line, Keyword a", html, guide);
    QVERIFY(found);
    QCOMPARE(found->html.start, html.indexOf("<!--a-->"));
    QCOMPARE(found->guide.start, guide.indexOf("\r\n") + 2);
    // Without its own line the guide is left alone.
    QVERIFY(!locateRule("Horizontal Line, Keyword a", html, "Horizontal Line, Keyword ab\r\n")->guide.found());
}

// Index 1 selects the rule entry between two line break entries. After replacing it, the entry
// keeps its place in the list and stays current.
void TestRule::replaceKeepsTheEntrysPlace()
{
    StringPage p;
    p.doc.setHtmlText(RuleHead + "<BR>\r\n" + ruleFragment(plain("r1")) + "\r\n<BR>\r\n");
    p.doc.setGuideText("\r\nHorizontal Line, Keyword r1\r\n\r\n");
    p.doc.setEntries({"-- Line Break --", "Horizontal Line, Keyword r1", "-- Line Break --"});
    p.list.setCurrentIndex(1);
    const RuleFields now = styled("r2", "3", "90%", "Green", true, RuleAlignment::Right);
    QVERIFY(replaceRule(p.doc, now));
    QCOMPARE(p.doc.htmlText(), RuleHead + "<BR>\r\n" + ruleFragment(now) + "\r\n<BR>\r\n");
    QCOMPARE(p.doc.guideText(), "\r\n" + ruleGuideLine(now) + "\r\n\r\n");
    QCOMPARE(p.list.entries(), QStringList({"-- Line Break --", ruleEntry(now), "-- Line Break --"}));
    QCOMPARE(p.list.currentIndex(), 1);
    // The old line is gone: replacing it again finds nothing and changes nothing.
    p.list.setCurrentIndex(0);
    const QString html = p.doc.htmlText();
    // With a line break entry selected there is no rule to replace, so replaceRule returns false
    // and the HTML stays as it was.
    QVERIFY(!replaceRule(p.doc, plain("r3")));
    QCOMPARE(p.doc.htmlText(), html);
}

QTEST_APPLESS_MAIN(TestRule)
#include "tst_rule.moc"
