/*
 * Tests the text element from both sides. The dialog side is covered by TextFields built with
 * plain and allTicked and fed to textFragment, insertTextElement, writeMailCaption and
 * replaceTextElement on a StringPage. The lookup side is covered by pages::Text built with text
 * and styled and added to a pages::Page, after which locateText must find each element again from
 * its entry. Replacement must write exactly what an insert of the new values would and touch
 * nothing when it refuses. Lookup must take the first ">" + text + "<" and read the element's own
 * tags around it, or report nothing.
 */
#include "ElementPages.h"
#include "PageDocument.h"
#include "StringPage.h"
#include "TextElement.h"

#include <QTest>

using namespace qv;

namespace {

// Fields with no style ticked and the defaults Times New Roman, Black and size 4.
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

// Every style tick set, with a comment that is written because hasComment is true.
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
    // Its head is put straight into the HTML store, and caretsToEnd makes each later add land at
    // the end of the page.
    StringPage p;
    Page()
    {
        p.html.setText("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                       "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
        p.doc.caretsToEnd();
    }
    // insertTextElement writes at the carets and moves them to the ends, so consecutive adds stand
    // in order.
    void add(const TextFields &f) { insertTextElement(p.doc, f); }
    void lineBreak() { p.doc.insertLineBreak(); }
};

} // namespace

// Lets both field types travel in data-driven columns.
Q_DECLARE_METATYPE(TextFields)
Q_DECLARE_METATYPE(qv::pages::Text)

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

    void textElement_data();
    void textElement();
    void textFixedLengths_data();
    void textFixedLengths();
    void textFirstOccurrence_data();
    void textFirstOccurrence();
    void textNotFound_data();
    void textNotFound();
};

// Tags nest as BLINK, CENTER, U, I, B, PRE, FONT from outside in. The guide lists Centered, Bold,
// Italics and Underline, then size, colour name and face, leaving out flashing and the comment.
// The face is quoted when it holds a blank or is empty.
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
    // The text's CRLF is kept inside the fragment, the guide line and the entry alike.
    QTest::newRow("two lines") << plain("a\r\nb", "Courier", "Turquoise", "2")
                               << "<PRE><FONT FACE=Courier COLOR=#408080 SIZE=2>a\r\nb</FONT></PRE>"
                               << "a\r\nb (2) (Turquoise) (Courier)"
                               << "Text: a\r\nb";
    QTest::newRow("empty text") << plain("") << "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4></FONT></PRE>"
                                << " (4) (Black) (Times New Roman)"
                                << "Text: ";
    // Lower-case "black" is not a table name, so COLOR= is left empty while the guide keeps the
    // typed name.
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
    // The list entry depends on the text alone.
    QCOMPARE(textListEntry(fields.text), entry);
}

void TestText::insertWritesAtTheCaretsInOrder()
{
    StringPage p;
    // In "<A>\r\n<B>\r\n" offset 5 starts "<B>"; the fragment and its CRLF replace it, so the old
    // CRLF behind "<B>" follows, giving "</PRE>\r\n\r\n".
    p.html.setText("<A>\r\n<B>\r\n");
    p.html.setSelection(5, 3); // "<B>" selected: the fragment replaces it
    p.guide.setText("one\r\ntwo\r\n");
    // Guide caret 5 stands behind "one\r\n", so the new line goes between "one" and "two".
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

// Caret 11 stands behind "<INPUT A>\r\n" (9 + 2 characters). Unlike an insert, the HTML caret ends
// just behind the written fragment, at "<INPUT B>", and no list entry is involved.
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

// Each page holds first, a line break, the element and last, so entry 2 is the middle element. The
// expected page is built directly from the new values.
void TestText::replaceInPlace()
{
    QFETCH(TextFields, before);
    QFETCH(TextFields, after);

    // Page instances are built inside the lambda and returned through unique_ptr, so each call
    // yields a fresh page.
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

// The hand-written face is unquoted and holds blanks, yet the element is still found. Its old line
// end and the following line break are kept as they were.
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
    // The first element is written as ">Go home now<", so the first ">home<" marker belongs to the
    // second element. That element is replaced even though the third entry is selected, and the
    // list entry at the selected index is renamed.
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

// The guide no longer holds the element's line, so it is left untouched while the HTML and the
// entry are still replaced.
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
    // Rows: a hand edit that makes the text unfindable, no entry selected, and a line break entry
    // selected.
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
    // A selection is set so the test can check that a refused replace leaves selections as well as
    // texts alone.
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

// Finding a text element again from its entry: ">" + text + "<" first, then its own tags around it.

namespace {

QString repeated(QChar c, int n)
{
    return QString(n, c);
}

// Builds a pages::Text with the same defaults as plain, for the lookup tests.
pages::Text text(const QString &t, const QString &face = QStringLiteral("Times New Roman"),
                 const QString &colour = QStringLiteral("Black"), const QString &size = QStringLiteral("4"))
{
    pages::Text e;
    e.text = t;
    e.face = face;
    e.colourName = colour;
    e.size = size;
    return e;
}

// One flag letter per field: b bold, i italics, u underline, c centred, f flashing, n comment
// ticked.
pages::Text styled(pages::Text e, const QString &flags, const QString &comment = QString())
{
    e.bold = flags.contains('b');
    e.italics = flags.contains('i');
    e.underline = flags.contains('u');
    e.centered = flags.contains('c');
    e.flashing = flags.contains('f');
    e.hasComment = flags.contains('n');
    e.comment = comment;
    return e;
}

// The found colour name is compared with the name colourNameOfHtml gives for the element's written
// colour, not with the typed name.
void compareText(const TextElement &found, const pages::Text &e)
{
    QCOMPARE(found.text, e.text);
    QCOMPARE(found.face, e.face);
    QCOMPARE(found.colourHtml, e.colourHtml());
    QCOMPARE(found.colourName, colourNameOfHtml(e.colourHtml()));
    QCOMPARE(found.size, e.size);
    QCOMPARE(found.bold, e.bold);
    QCOMPARE(found.italics, e.italics);
    QCOMPARE(found.underline, e.underline);
    QCOMPARE(found.centered, e.centered);
    QCOMPARE(found.flashing, e.flashing);
    QCOMPARE(found.hasComment, e.hasComment);
    QCOMPARE(found.comment, e.comment);
}

} // namespace

// Rows cover each style alone and in pairs, comments with arrows or comment ends, and texts
// holding tags. They also cover faces of several lengths or holding attribute names, colours
// outside the table and sizes typed by hand.
void TestText::textElement_data()
{
    QTest::addColumn<pages::Text>("element");
    const QString arial = QStringLiteral("Arial");
    QTest::newRow("defaults") << text("Hello");
    QTest::newRow("every style and a comment") << styled(text("Hi", arial, "Red", "5"), "biucfn", "note");
    QTest::newRow("two lines") << text("a\r\nb", "Courier", "Turquoise", "2");
    QTest::newRow("bold") << styled(text("Hello", arial, "Dark Blue", "5"), "b");
    QTest::newRow("italics") << styled(text("Hello", arial, "Pink", "1"), "i");
    QTest::newRow("underline") << styled(text("Hello", arial, "Grey", "7"), "u");
    QTest::newRow("centered") << styled(text("Hello"), "c");
    QTest::newRow("flashing") << styled(text("Hello"), "f");
    QTest::newRow("centered and flashing") << styled(text("Hello"), "cf");
    QTest::newRow("italics and underline") << styled(text("Hello"), "iu");
    QTest::newRow("comment only") << styled(text("Hello"), "n", "hidden remark");
    QTest::newRow("empty comment") << styled(text("Hello"), "n");
    QTest::newRow("comment starting with an arrow") << styled(text("Hello"), "bn", "->x");
    QTest::newRow("comment holding a comment end") << styled(text("Hello"), "n", "a-->b");
    QTest::newRow("text holding tags") << styled(text("x <B>y</B> z > 0"), "b");
    QTest::newRow("text holding a font tag") << text("<PRE><FONT FACE=Arial COLOR=#000000 SIZE=4>");
    QTest::newRow("face of 41 characters") << styled(text("Hello", repeated('F', 41)), "bicf");
    QTest::newRow("face of 42 characters") << styled(text("Hello", repeated('F', 42)), "bicf");
    QTest::newRow("face of 90 characters") << styled(text("Hello", repeated('F', 90)), "biucfn", "c");
    QTest::newRow("empty face") << text("Hello", "");
    QTest::newRow("face holding attribute names") << text("Hello", "My FACE= COLOR= SIZE= Font");
    QTest::newRow("colour not in the table") << styled(text("Hello", arial, "Mauve"), "bu");
    QTest::newRow("colour name in lower case") << text("Hello", arial, "black");
    QTest::newRow("no colour chosen") << text("Hello", arial, "");
    QTest::newRow("size +2") << styled(text("Hello", arial, "Red", "+2"), "ic");
    QTest::newRow("size of three characters") << text("Hello", arial, "Red", "100");
    QTest::newRow("empty size") << text("Hello", arial, "Red", "");
    QTest::newRow("every value typed by hand")
        << styled(text("Hello", repeated('x', 50), "Light Mauve", "+3"), "biucfn", "remark");
}

void TestText::textElement()
{
    // Two pages get the same neighbours. In removed, the element's place holds only an empty HTML
    // line and an empty guide line.
    QFETCH(pages::Text, element);

    // Elements of other kinds around it, and an empty line where it will be removed.
    pages::Page page, removed;
    for (pages::Page *p : {&page, &removed}) {
        p->add(pages::Picture{});
        p->add(text("Before", "Arial"));
    }
    pages::Span at, guideAt;
    page.add(element, &at, &guideAt);
    removed.addHtml(QString());
    removed.addGuide(QString());
    for (pages::Page *p : {&page, &removed}) {
        p->add(pages::Link{});
        p->add(styled(text("After"), "biucf"));
    }

    const auto found = locateText(element.entry(), page.html, page.guide);
    QVERIFY(found);
    compareText(*found, element);
    QCOMPARE(found->html, (Extent{at.start, at.length}));
    QCOMPARE(found->guide, (Extent{guideAt.start, guideAt.length}));
    // The guide colour name is the typed one, even when it is not in the table and the written
    // COLOR= is empty.
    QCOMPARE(found->guideColourName, element.colourName);

    // Taking the extents out leaves every other element as it was.
    QString html = page.html, guide = page.guide;
    html.remove(found->html.start, found->html.length);
    guide.remove(found->guide.start, found->guide.length);
    QCOMPARE(html, removed.html);
    QCOMPARE(guide, removed.guide);
}

void TestText::textFixedLengths_data()
{
    // Elements of the usual form measure to the lengths of their fixed parts. The head of a new
    // page with the default colours is 107 characters long.
    QTest::addColumn<pages::Text>("element");
    QTest::addColumn<int>("htmlStart");
    QTest::addColumn<int>("htmlLength");
    QTest::addColumn<int>("guideLength");
    // "Hello" with the defaults as written by pages::Page has an unquoted face, so its HTML extent
    // is 71 characters. Its guide line "Hello (4) (Black) (Times New Roman)" is 5 + 4 + 8 + 18 =
    // 35.
    QTest::newRow("Hello with the defaults") << text("Hello") << 107 << 71 << 35;
    QTest::newRow("Hi with everything ticked")
        << styled(text("Hi", "Arial", "Red", "5"), "biucfn", "note") << 107 << 122 << 60;
    QTest::newRow("bold Hello in Dark Blue")
        << styled(text("Hello", "Arial", "Dark Blue", "5"), "b") << 107 << 68 << 36;
}

void TestText::textFixedLengths()
{
    QFETCH(pages::Text, element);
    QFETCH(int, htmlStart);
    QFETCH(int, htmlLength);
    QFETCH(int, guideLength);
    pages::Page page;
    page.add(element);
    const auto found = locateText(element.entry(), page.html, page.guide);
    QVERIFY(found);
    QCOMPARE(found->html, (Extent{htmlStart, htmlLength}));
    QCOMPARE(found->guide, (Extent{0, guideLength}));
    // Only the CRLF follows the extent, so the HTML extent stops before the line end.
    QCOMPARE(page.html.mid(htmlStart + htmlLength), pages::CrLf);
}

void TestText::textFirstOccurrence_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("face");
    QTest::addColumn<Extent>("htmlAt");
    QTest::addColumn<Extent>("guideAt");

    // Converts a span reported by Page::add into the extent type the lookup returns.
    const auto ext = [](pages::Span s) { return Extent{s.start, s.length}; };
    pages::Span h, g;
    {
        // The marker is first found in the title, where no element stands: nothing is found.
        pages::Page p;
        p.html = pages::head("Hello");
        p.add(text("Hello"));
        QTest::newRow("text equal to the title")
            << p.html << p.guide << "Text: Hello" << false << "" << Extent{} << Extent{};
    }
    {
        pages::Page p;
        pages::Link link;
        link.caption = pages::textCaption("Times New Roman", "4", "Hello");
        p.add(link);
        p.add(text("Hello"));
        QTest::newRow("text equal to an earlier link caption")
            << p.html << p.guide << "Text: Hello" << false << "" << Extent{} << Extent{};
    }
    {
        pages::Page p;
        p.add(text("Hello", "Arial"), &h, &g);
        p.add(text("Hello", "Courier"));
        QTest::newRow("two texts alike: the first wins")
            << p.html << p.guide << "Text: Hello" << true << "Arial" << ext(h) << ext(g);
    }
    {
        pages::Page p;
        p.add(styled(text("Hello"), "b"), &h, &g);
        p.add(text("hello"));
        QTest::newRow("letter case does not tell them apart")
            << p.html << p.guide << "Text: hello" << true << "Times New Roman" << ext(h) << ext(g);
    }
    {
        // The guide line is the element's own, not the first place its text shows in the guide.
        pages::Page p;
        pages::Picture pic;
        pic.file = "Hello.gif";
        p.add(pic);
        p.add(text("Hello world"));
        p.add(pages::Link{"hello", false, "hello"});
        p.add(text("Hello"), &h, &g);
        QTest::newRow("text also inside earlier guide lines")
            << p.html << p.guide << "Text: Hello" << true << "Times New Roman" << ext(h) << ext(g);
    }
    {
        pages::Page p;
        // The hand-typed first guide line ends in "(Courier)" and is skipped, so the match starts
        // behind its 27 + 2 = 29 characters with a 25-character line. In the HTML, Mauve writes an
        // empty COLOR=, which makes the Arial fragment 54 characters long.
        p.guide = "Hello (4) (Mauve) (Courier)\r\n";
        p.add(text("Hello", "Arial", "Mauve"));
        p.add(text("Hello", "Arial", "Lilac"));
        QTest::newRow("typed colour name: the first line that fits")
            << p.html << p.guide << "Text: Hello" << true << "Arial" << Extent{107, 54} << Extent{29, 25};
    }
    {
        // Many starts of the line on one guide line, none of them ended by the face: the line
        // that fits is still found behind them.
        pages::Page p;
        // Fifty starts of "Hello (4) (" on one guide line, none completed by a colour and face,
        // before the element's real line.
        p.guide = QString("Hello (4) (").repeated(50) + "\r\n";
        p.add(text("Hello", "Arial", "Mauve"), &h, &g);
        QTest::newRow("typed colour name behind near-misses")
            << p.html << p.guide << "Text: Hello" << true << "Arial" << ext(h) << ext(g);
    }
    {
        pages::Page p;
        p.add(text("Hello"), &h);
        p.guide = "Hello (4) (Black) (Arial)\r\n";
        QTest::newRow("guide line not there")
            << p.html << p.guide << "Text: Hello" << true << "Times New Roman" << ext(h) << Extent{};
    }
    {
        // Typed in lower case by hand: still a text element, its colour named in the guide.
        pages::Page p;
        // Written in lower case by hand rather than by Page::add, so both extents come from
        // addHtml and addGuide.
        const QString fragment = "<b><pre><font face=Arial color=#ff0000 size=3>Hello</font></pre></b>";
        h = p.addHtml(fragment);
        g = p.addGuide("Hello (Bold) (3) (Red) (Arial)");
        QTest::newRow("tags in lower case")
            << p.html << p.guide << "Text: Hello" << true << "Arial" << ext(h) << ext(g);
    }
    {
        // Inserted at a caret standing inside another element's opening tags.
        pages::Page p;
        const QString first = styled(text("First"), "bc").fragment();
        const QString second = text("Second").fragment();
        // The 11 characters are "<CENTER><B>" (8 + 3); the second fragment is inserted right
        // behind them, inside the first element's opening tags.
        const int caret = int(p.html.size()) + 11; // behind "<CENTER><B>"
        p.html += first + pages::CrLf;
        p.html.insert(caret, second + pages::CrLf);
        p.addGuide(styled(text("First"), "bc").guideLine());
        g = p.addGuide(text("Second").guideLine());
        QTest::newRow("inserted inside another element's tags")
            << p.html << p.guide << "Text: Second" << true << "Times New Roman" << Extent{caret, int(second.size())}
            << ext(g);
    }
    {
        // An empty text is looked for as "><", which every text fragment holds first in "<PRE><FONT".
        pages::Page p;
        p.add(text(""));
        QTest::newRow("empty text") << p.html << p.guide << "Text: " << false << "" << Extent{} << Extent{};
    }
    {
        // The first ">" + text + "<" stands inside another element's comment.
        pages::Page p;
        // The comment "x>" makes the first element hold ">--><" (its "x>", then "-->", then
        // "</FONT>"). The lookup meets that marker first, inside a comment, and reports nothing
        // rather than moving on to the real element.
        p.add(styled(text("Hi", "Arial", "Black", "+2"), "n", "x>"));
        p.add(text("-->"));
        QTest::newRow("text found inside a comment")
            << p.html << p.guide << "Text: -->" << false << "" << Extent{} << Extent{};
    }
}

void TestText::textFirstOccurrence()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    QFETCH(bool, found);
    const auto e = locateText(entry, html, guide);
    QCOMPARE(e.has_value(), found);
    // Face and extents are only checked for rows where an element is expected.
    if (found) {
        QTEST(e->face, "face");
        QTEST(e->html, "htmlAt");
        QTEST(e->guide, "guideAt");
    }
}

void TestText::textNotFound_data()
{
    // A marker whose element cannot be read counts as not found; nothing is read outside the text.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("entry");
    // A complete opening of a text fragment; each row below cuts or alters what would follow it.
    const QString tag = "<PRE><FONT FACE=Arial COLOR=#000000 SIZE=4>";
    QTest::newRow("empty page") << ""
                                << "Text: Hello";
    QTest::newRow("text not on the page") << tag + "Hi</FONT></PRE>\r\n"
                                          << "Text: Hello";
    QTest::newRow("marker at the very start") << ">Hello</FONT></PRE>"
                                              << "Text: Hello";
    QTest::newRow("marker alone") << ">Hello<"
                                  << "Text: Hello";
    QTest::newRow("page ends after the marker") << tag + "Hello<"
                                                << "Text: Hello";
    QTest::newRow("closing tags cut short") << tag + "Hello</FONT></PR"
                                            << "Text: Hello";
    QTest::newRow("no closing tags") << tag + "Hello</FONT>\r\n"
                                     << "Text: Hello";
    QTest::newRow("no face") << "<PRE><FONT COLOR=#000000 SIZE=4>Hello</FONT></PRE>"
                             << "Text: Hello";
    QTest::newRow("no colour") << "<PRE><FONT FACE=Arial SIZE=4>Hello</FONT></PRE>"
                               << "Text: Hello";
    QTest::newRow("no size") << "<PRE><FONT FACE=Arial COLOR=#000000>Hello</FONT></PRE>"
                             << "Text: Hello";
    // Attributes must stand in the order FACE, COLOR, SIZE.
    QTest::newRow("size before colour") << "<PRE><FONT FACE=Arial SIZE=4 COLOR=#000000>Hello</FONT></PRE>"
                                        << "Text: Hello";
    // The tag ends before a line break and the text sits in another tag, so no ">Hello<" marker
    // follows the font tag.
    QTest::newRow("font tag of another line") << tag + "\r\n<P>Hello</P>\r\n"
                                              << "Text: Hello";
    QTest::newRow("comment never closed") << tag + "Hello<!--note"
                                          << "Text: Hello";
    QTest::newRow("comment without the closing tags") << tag + "Hello<!--note--></FONT>"
                                                      << "Text: Hello";
    QTest::newRow("comment over two lines") << tag + "Hello<!--a\r\nb--></FONT></PRE>"
                                            << "Text: Hello";
    // An entry without the "Text: " prefix.
    QTest::newRow("empty entry") << "<B><I>"
                                 << "";
}

void TestText::textNotFound()
{
    QFETCH(QString, html);
    QFETCH(QString, entry);
    // The HTML is also passed as the guide; every row must fail on the HTML alone.
    QVERIFY(!locateText(entry, html, html));
}

QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
