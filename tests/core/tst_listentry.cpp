/*
 * Data-driven Qt tests for two list-entry helpers. entryKind maps an entry string to an
 * ElementKind, and splitKeywordEntry skips a given prefix length and cuts the rest into a value
 * and a keyword. Each _data slot fills a table of named rows, and the slot of the same name runs
 * once per row, reading the columns with QFETCH and checking them with QCOMPARE or QTEST. The rows
 * fix the rules both helpers must keep: exact letter case, no leading blank, and a not-found
 * result for short or malformed entries.
 */
#include "ListEntry.h"

#include <QTest>

using namespace qv;

// Registers the enum with the meta-type system, so that addColumn<ElementKind> and QFETCH can
// carry it through the test table.
Q_DECLARE_METATYPE(qv::ElementKind)

class TestListEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryKind_data();
    void entryKind();
    void splitKeywordEntry_data();
    void splitKeywordEntry();
};

void TestListEntry::entryKind_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<ElementKind>("kind");
    QTest::newRow("text") << "Text: Hello" << ElementKind::Text;
    QTest::newRow("empty text") << "Text: " << ElementKind::Text;
    QTest::newRow("picture") << "Picture: sun.gif Keyword: s1" << ElementKind::Picture;
    QTest::newRow("link") << "Link: page2.html Keyword: next" << ElementKind::Link;
    QTest::newRow("e-mail link") << "Link: mailto:sales Keyword: mail" << ElementKind::Link;
    QTest::newRow("horizontal line") << "Horizontal Line, Keyword rule1" << ElementKind::HorizontalLine;
    QTest::newRow("line break") << "-- Line Break --" << ElementKind::LineBreak;
    QTest::newRow("mail form") << "Form Mailed to: me@example.com Keyword: f1" << ElementKind::MailForm;
    // "Pict" is classified as a picture but "Pic" is not, so the kind depends on the leading
    // characters, and four of them are needed.
    QTest::newRow("four characters are enough") << "Pict" << ElementKind::Picture;
    QTest::newRow("three are not") << "Pic" << ElementKind::None;
    QTest::newRow("letter case counts") << "text: Hello" << ElementKind::None;
    QTest::newRow("upper case counts") << "LINK: x Keyword: y" << ElementKind::None;
    QTest::newRow("leading blank") << " Text: Hello" << ElementKind::None;
    QTest::newRow("empty") << "" << ElementKind::None;
    QTest::newRow("other") << "Hello" << ElementKind::None;
}

void TestListEntry::entryKind()
{
    QFETCH(QString, entry);
    QFETCH(ElementKind, kind);
    QCOMPARE(qv::entryKind(entry), kind);
}

void TestListEntry::splitKeywordEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("keyword");
    // The prefix column is the length of the label to skip: 9 for "Picture: " and 6 for "Link: ".
    QTest::newRow("picture") << "Picture: sun.gif Keyword: s1" << 9 << true << "sun.gif"
                             << "s1";
    QTest::newRow("link") << "Link: page2.html Keyword: next" << 6 << true << "page2.html"
                          << "next";
    QTest::newRow("e-mail link keeps mailto") << "Link: mailto:sales Keyword: mail" << 6 << true << "mailto:sales"
                                              << "mail";
    QTest::newRow("blanks in the value") << "Picture: my sun.gif Keyword: s 1" << 9 << true << "my sun.gif"
                                         << "s 1";
    QTest::newRow("keyword word in any case") << "Link: a KEYWORD: b" << 6 << true << "a"
                                              << "b";
    // Worked case: after the 9-character prefix, the first "keyword" in any case sits inside
    // "mykeyword.gif". The value drops the single character before the word ("y") and leaves "m".
    // The keyword starts two characters after the word, past ".g", which gives "if Keyword: k".
    QTest::newRow("value holding keyword is cut there") << "Picture: mykeyword.gif Keyword: k" << 9 << true << "m"
                                                        << "if Keyword: k";
    QTest::newRow("value holding Keyword in capitals") << "Link: www.Keywords.com Keyword: k" << 6 << true << "www"
                                                       << "com Keyword: k";
    QTest::newRow("empty keyword") << "Picture: sun.gif Keyword: " << 9 << true << "sun.gif"
                                   << "";
    QTest::newRow("empty value") << "Picture:  Keyword: s1" << 9 << true << ""
                                 << "s1";
    QTest::newRow("no keyword") << "Picture: sun.gif" << 9 << false << ""
                                << "";
    // No split when the keyword word has no character in front of it, or fewer than two characters
    // after it, as in the next row.
    QTest::newRow("keyword at the very start") << "Picture: Keyword: s1" << 9 << false << ""
                                               << "";
    QTest::newRow("keyword cut short") << "Picture: sun.gif Keyword" << 9 << false << ""
                                       << "";
    QTest::newRow("entry shorter than its prefix") << "Link" << 6 << false << ""
                                                   << "";
    QTest::newRow("empty entry") << "" << 9 << false << ""
                                 << "";
}

void TestListEntry::splitKeywordEntry()
{
    QFETCH(QString, entry);
    QFETCH(int, prefix);
    QFETCH(bool, found);
    const auto split = qv::splitKeywordEntry(entry, prefix);
    // Value and keyword are compared only for rows that are found; the empty strings in not-found
    // rows are never read.
    QCOMPARE(split.has_value(), found);
    if (found) {
        QTEST(split->value, "value");
        QTEST(split->keyword, "keyword");
    }
}

// Builds a main() without any QApplication, because none of these checks needs an event loop.
QTEST_APPLESS_MAIN(TestListEntry)
#include "tst_listentry.moc"
