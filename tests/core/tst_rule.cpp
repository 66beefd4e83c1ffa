#include "PageDocument.h"
#include "RuleElement.h"
#include "StringPage.h"

#include <QTest>

using namespace qv;

Q_DECLARE_METATYPE(qv::RuleFields)

namespace {

RuleFields styled(const QString &keyword, const QString &height, const QString &width, const QString &colour,
                  bool solid, RuleAlignment alignment)
{
    return RuleFields{keyword, false, height, width, colour, solid, alignment};
}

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
};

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
    QCOMPARE(ruleGuideLine(fields), "Horizontal Line, Keyword " + fields.keyword);
    QCOMPARE(ruleEntry(fields), "Horizontal Line, Keyword " + fields.keyword);
}

void TestRule::refusals_data()
{
    QTest::addColumn<RuleFields>("fields");
    QTest::addColumn<int>("field"); // -1: accepted
    QTest::addColumn<QString>("message");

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

QTEST_APPLESS_MAIN(TestRule)
#include "tst_rule.moc"
