#include "PageDocument.h"
#include "TextElement.h"

#include <QTest>

using namespace qv;

namespace {

TextFields plain(const QString &text, const QString &face = "Times New Roman", const QString &colour = "Black",
                 const QString &size = "4")
{
    TextFields f;
    f.text = text;
    f.face = face;
    f.colourName = colour;
    f.size = size;
    return f;
}

TextFields allTicked(const QString &text, const QString &face, const QString &colour, const QString &size,
                     const QString &comment)
{
    TextFields f = plain(text, face, colour, size);
    f.bold = f.italics = f.underline = f.centered = f.flashing = true;
    f.hasComment = true;
    f.comment = comment;
    return f;
}

// A page with a head and a few elements around the one a test works on.
struct Page {
    StringPage p;
    Page()
    {
        p.html.setText("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                       "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
        p.doc.caretsToEnd();
    }
    void add(const TextFields &f) { insertTextElement(p.doc, f); }
    void lineBreak() { p.doc.insertLineBreak(); }
};

} // namespace

Q_DECLARE_METATYPE(TextFields)

class TestText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pieces_data();
    void pieces();
    void insertWritesAtTheCaretsInOrder();
    void mailCaptionGoesOverTheSelections();

    void replaceInPlace_data();
    void replaceInPlace();
    void replaceWorkedExample();
    void replaceTakesTheFirstOccurrence();
    void replaceKeepsTheGuideWhenItsLineIsGone();
    void replaceRefusesWhatItCannotFind_data();
    void replaceRefusesWhatItCannotFind();
};

void TestText::pieces_data()
{
    QTest::addColumn<TextFields>("fields");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("entry");

    QTest::newRow("defaults") << plain("Hello")
                              << "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>Hello</FONT></PRE>"
                              << "Hello (4) (Black) (Times New Roman)"
                              << "Text: Hello";
    QTest::newRow("every option") << allTicked("Hi", "Arial", "Red", "5", "note")
                                  << "<BLINK><CENTER><U><I><B><PRE><FONT FACE=Arial COLOR=#FF0000 SIZE=5>Hi"
                                     "<!--note--></FONT></PRE></B></I></U></CENTER></BLINK>"
                                  << "Hi (Centered) (Bold) (Italics) (Underline) (5) (Red) (Arial)"
                                  << "Text: Hi";
    QTest::newRow("two lines") << plain("a\r\nb", "Courier", "Turquoise", "2")
                               << "<PRE><FONT FACE=Courier COLOR=#408080 SIZE=2>a\r\nb</FONT></PRE>"
                               << "a\r\nb (2) (Turquoise) (Courier)"
                               << "Text: a\r\nb";
    QTest::newRow("empty text") << plain("") << "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4></FONT></PRE>"
                                << " (4) (Black) (Times New Roman)"
                                << "Text: ";
    QTest::newRow("colour not in the table")
        << plain("x", "Arial", "black") << "<PRE><FONT FACE=Arial COLOR= SIZE=4>x</FONT></PRE>"
        << "x (4) (black) (Arial)"
        << "Text: x";
    QTest::newRow("no colour chosen") << plain("x", "Arial", "") << "<PRE><FONT FACE=Arial COLOR= SIZE=4>x</FONT></PRE>"
                                      << "x (4) () (Arial)"
                                      << "Text: x";
    QTest::newRow("size typed by hand") << plain("x", "Arial", "Blue", "+2")
                                        << "<PRE><FONT FACE=Arial COLOR=#0000FF SIZE=+2>x</FONT></PRE>"
                                        << "x (+2) (Blue) (Arial)"
                                        << "Text: x";
    // A face with a blank would end at the blank, an empty one would take " COLOR=" as its value.
    QTest::newRow("empty face") << plain("x", "") << "<PRE><FONT FACE=\"\" COLOR=#000000 SIZE=4>x</FONT></PRE>"
                                << "x (4) (Black) ()"
                                << "Text: x";
    TextFields comment = plain("x");
    comment.hasComment = true;
    comment.comment = "c";
    QTest::newRow("comment alone") << comment
                                   << "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>x<!--c--></FONT></PRE>"
                                   << "x (4) (Black) (Times New Roman)"
                                   << "Text: x";
    TextFields unticked = comment;
    unticked.hasComment = false; // a comment typed but not ticked is left out
    QTest::newRow("comment not ticked") << unticked
                                        << "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>x</FONT></PRE>"
                                        << "x (4) (Black) (Times New Roman)"
                                        << "Text: x";
    TextFields italicCentred = plain("x");
    italicCentred.italics = italicCentred.centered = true;
    QTest::newRow("italics and centre")
        << italicCentred
        << "<CENTER><I><PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>x</FONT></PRE></I></CENTER>"
        << "x (Centered) (Italics) (4) (Black) (Times New Roman)"
        << "Text: x";
    TextFields flashing = plain("x");
    flashing.flashing = true;
    flashing.underline = true;
    QTest::newRow("flashing is not in the guide")
        << flashing << "<BLINK><U><PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>x</FONT></PRE></U></BLINK>"
        << "x (Underline) (4) (Black) (Times New Roman)"
        << "Text: x";
}

void TestText::pieces()
{
    QFETCH(TextFields, fields);
    QFETCH(QString, fragment);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    QCOMPARE(textFragment(fields), fragment);
    QCOMPARE(textGuideLine(fields), guide);
    QCOMPARE(textListEntry(fields.text), entry);
}

void TestText::insertWritesAtTheCaretsInOrder()
{
    StringPage p;
    p.html.setText("<A>\r\n<B>\r\n");
    p.html.setSelection(5, 3); // "<B>" selected: the fragment replaces it
    p.guide.setText("one\r\ntwo\r\n");
    p.guide.setSelection(5, 0);
    p.list.append("-- Line Break --");
    p.list.setCurrentIndex(0);
    insertTextElement(p.doc, plain("Hello"));
    QCOMPARE(p.doc.htmlText(),
             QString("<A>\r\n<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>Hello</FONT></PRE>\r\n\r\n"));
    QCOMPARE(p.doc.guideText(), QString("one\r\nHello (4) (Black) (Times New Roman)\r\ntwo\r\n"));
    QCOMPARE(p.list.entries(), QStringList({"-- Line Break --", "Text: Hello"}));
    QCOMPARE(p.html.selStart(), p.html.length());
    QCOMPARE(p.html.selLength(), 0);
    QCOMPARE(p.guide.selStart(), p.guide.length());
}

void TestText::mailCaptionGoesOverTheSelections()
{
    StringStore html("<INPUT A>\r\n<INPUT B>\r\n");
    StringStore guide("field A\r\nfield B\r\n");
    html.setSelection(11, 0);
    guide.setSelection(0, 9); // "field A\r\n" is replaced
    writeMailCaption(html, guide, plain("Name", "Arial", "Red", "3"));
    QCOMPARE(html.text(), QString("<INPUT A>\r\n<PRE><FONT FACE=Arial COLOR=#FF0000 SIZE=3>Name</FONT></PRE>\r\n"
                                  "<INPUT B>\r\n"));
    QCOMPARE(guide.text(), QString("Name (3) (Red) (Arial)\r\nfield B\r\n"));
    QCOMPARE(html.selStart(), html.text().indexOf("<INPUT B>"));
    QCOMPARE(html.selLength(), 0);
}

// An element between two others is replaced by exactly what an insert of the new
// values would have written: the pages with the old and the new element differ in
// that element alone.
void TestText::replaceInPlace_data()
{
    QTest::addColumn<TextFields>("before");
    QTest::addColumn<TextFields>("after");

    TextFields bold = plain("Hello world", "Arial");
    bold.bold = true;
    QTest::newRow("plain to bold") << plain("Hello") << bold;
    TextFields centredBold = plain("Hello");
    centredBold.centered = centredBold.bold = true;
    QTest::newRow("plain to centred bold") << plain("Hello") << centredBold;
    QTest::newRow("every option to plain") << allTicked("Hi", "Arial", "Red", "5", "note") << plain("Hi");
    QTest::newRow("plain to every option") << plain("Hi") << allTicked("Ho", "Courier", "Pink", "7", "");
    QTest::newRow("two lines") << plain("a\r\nb", "Courier", "Turquoise", "2") << plain("a\r\nb\r\nc");
    QTest::newRow("comment with a dash") << allTicked("Note", "Arial", "Grey", "1", "a - b") << plain("Note");
    QTest::newRow("text with markup signs") << plain("1 < 2 & 3 > 0") << plain("x > y");
    // Elements written with a face, colour or size that fixed lengths cannot measure.
    QTest::newRow("long face") << plain("x", QString(50, QChar('F')), "Red", "3") << plain("y");
    QTest::newRow("colour not in the table") << plain("x", "Arial", "Mauve", "3") << plain("y");
    QTest::newRow("size typed by hand") << plain("x", "Arial", "Red", "+2") << plain("y");
    QTest::newRow("empty face") << plain("x", "", "Red", "3") << plain("y", "Courier New");
    QTest::newRow("face in quotes inside the text") << plain("FACE=\"a b\" x", "a b") << plain("y", "a b");
}

void TestText::replaceInPlace()
{
    QFETCH(TextFields, before);
    QFETCH(TextFields, after);

    auto build = [](const TextFields &middle) {
        auto page = std::make_unique<Page>();
        page->add(plain("first"));
        page->lineBreak();
        page->add(middle);
        page->add(plain("last", "Arial", "Blue", "6"));
        return page;
    };
    auto edited = build(before);
    const auto expected = build(after);

    edited->p.list.setCurrentIndex(2);
    edited->p.html.setSelection(3, 4); // the old selections do not matter
    QVERIFY(replaceTextElement(edited->p.doc, after));
    QCOMPARE(edited->p.doc.htmlText(), expected->p.doc.htmlText());
    QCOMPARE(edited->p.doc.guideText(), expected->p.doc.guideText());
    QCOMPARE(edited->p.list.entries(), expected->p.list.entries());
    QCOMPARE(edited->p.list.currentIndex(), 2);
}

void TestText::replaceWorkedExample()
{
    StringPage p;
    const QString head = "<HEAD>\r\n<TITLE>Page</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000>\r\n";
    p.html.setText(head + "<PRE><FONT FACE=Times New Roman COLOR=#000000 SIZE=4>Hello</FONT></PRE>\r\n<BR>\r\n");
    p.guide.setText("Hello (4) (Black) (Times New Roman)\r\n\r\n");
    p.list.append("Text: Hello");
    p.list.append("-- Line Break --");
    p.list.setCurrentIndex(0);
    TextFields f = plain("Hello world", "Arial");
    f.bold = true;
    QVERIFY(replaceTextElement(p.doc, f));
    QCOMPARE(p.doc.htmlText(),
             head + "<B><PRE><FONT FACE=Arial COLOR=#000000 SIZE=4>Hello world</FONT></PRE></B>\r\n<BR>\r\n");
    QCOMPARE(p.doc.guideText(), QString("Hello world (Bold) (4) (Black) (Arial)\r\n\r\n"));
    QCOMPARE(p.list.entries(), QStringList({"Text: Hello world", "-- Line Break --"}));
}

// The old element is the first one whose text stands between ">" and "<" in the
// HTML, whichever of equal entries is selected; a guide line is replaced whole,
// never inside another element's line that holds the same words.
void TestText::replaceTakesTheFirstOccurrence()
{
    Page page;
    page.add(plain("Go home now"));
    page.add(plain("home"));
    page.add(plain("home"));
    const QString htmlBefore = page.p.doc.htmlText();
    page.p.list.setCurrentIndex(2); // the second "home" entry
    QVERIFY(replaceTextElement(page.p.doc, plain("away")));

    const QString home = "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>home</FONT></PRE>";
    const QString away = "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>away</FONT></PRE>";
    QString htmlAfter = htmlBefore;
    htmlAfter.replace(htmlAfter.indexOf(home), home.size(), away);
    QCOMPARE(page.p.doc.htmlText(), htmlAfter);
    QCOMPARE(page.p.doc.guideText(), QString("Go home now (4) (Black) (Times New Roman)\r\n"
                                             "away (4) (Black) (Times New Roman)\r\n"
                                             "home (4) (Black) (Times New Roman)\r\n"));
    QCOMPARE(page.p.list.entries(), QStringList({"Text: Go home now", "Text: home", "Text: away"}));
}

void TestText::replaceKeepsTheGuideWhenItsLineIsGone()
{
    Page page;
    page.add(plain("Hello"));
    page.p.guide.setText("typed over\r\n");
    page.p.list.setCurrentIndex(0);
    QVERIFY(replaceTextElement(page.p.doc, plain("Bye")));
    QCOMPARE(page.p.doc.guideText(), QString("typed over\r\n"));
    QVERIFY(page.p.doc.htmlText().endsWith(
        "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>Bye</FONT></PRE>\r\n"));
    QCOMPARE(page.p.list.entries(), QStringList({"Text: Bye"}));
}

void TestText::replaceRefusesWhatItCannotFind_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("handEdit"); // replaces "Hello" in the HTML when not empty

    QTest::newRow("text changed by hand in the HTML") << 0 << "Howdy";
    QTest::newRow("no entry selected") << -1 << "";
    QTest::newRow("a line break entry selected") << 1 << "";
}

void TestText::replaceRefusesWhatItCannotFind()
{
    QFETCH(int, selected);
    QFETCH(QString, handEdit);
    Page page;
    page.add(plain("Hello"));
    page.lineBreak();
    if (!handEdit.isEmpty())
        page.p.html.setText(page.p.doc.htmlText().replace("Hello", handEdit));
    page.p.list.setCurrentIndex(selected);
    page.p.html.setSelection(2, 3);
    const QString html = page.p.doc.htmlText();
    const QString guide = page.p.doc.guideText();
    const QStringList entries = page.p.list.entries();

    QVERIFY(!replaceTextElement(page.p.doc, plain("Bye")));
    QCOMPARE(page.p.doc.htmlText(), html);
    QCOMPARE(page.p.doc.guideText(), guide);
    QCOMPARE(page.p.list.entries(), entries);
    QCOMPARE(page.p.html.selStart(), 2);
    QCOMPARE(page.p.html.selLength(), 3);
}

QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
