/*
 * Tests for finding page elements from their list entries. locateText, locatePicture and
 * locateLink search a page's HTML and its guide text, and return the element's attributes together
 * with the Extent (start, length) it covers in each. parseLinkCaption sorts a link's caption HTML
 * into text, picture or neither. The pages::Page builder writes fragments and guide lines and
 * reports their spans, so most cases compare a lookup with where the builder put the element.
 * Hand-made rows cover letter case, which match wins, near misses and malformed markup.
 * randomPages builds 1500 seeded pages mixing elements with junk and checks that every hit lies
 * inside the texts and matches one built element.
 */
#include "ElementPages.h"
#include "LinkElement.h"
#include "ListEntry.h"
#include "PictureElement.h"
#include "TextElement.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

using namespace qv;

// Registers the enum and struct types used as table columns, so that QFETCH and QTEST can carry
// them.
Q_DECLARE_METATYPE(qv::ElementKind)
Q_DECLARE_METATYPE(qv::Extent)
Q_DECLARE_METATYPE(qv::LinkCaption::Kind)
Q_DECLARE_METATYPE(qv::pages::Text)
Q_DECLARE_METATYPE(qv::pages::Picture)

namespace qv {
// Lets QCOMPARE print an Extent as "(start, length)" when it fails; QTest finds this overload
// through argument-dependent lookup in namespace qv.
char *toString(const Extent &e)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(e.start).arg(e.length));
}
} // namespace qv

namespace {

QString repeated(QChar c, int n)
{
    return QString(n, c);
}

// Holds when the extent fits within the text. A zero length at the very end passes: start 5,
// length 0 in a 5-character text gives 5 <= 5.
bool inside(const Extent &e, const QString &text)
{
    return e.start >= 0 && e.length >= 0 && e.start + e.length <= text.size();
}

} // namespace

class TestLookup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryKind_data();
    void entryKind();
    void splitKeywordEntry_data();
    void splitKeywordEntry();

    void textElement_data();
    void textElement();
    void textFixedLengths_data();
    void textFixedLengths();
    void textFirstOccurrence_data();
    void textFirstOccurrence();
    void textNotFound_data();
    void textNotFound();

    void pictureElement_data();
    void pictureElement();
    void pictureWorkedExample();
    void pictureNotFound_data();
    void pictureNotFound();

    void linkElement_data();
    void linkElement();
    void linkFoundWhereverItStands();
    void linkNotFound_data();
    void linkNotFound();
    void linkCaption_data();
    void linkCaption();

    void randomPages();
};

// ---------------------------------------------------------------------------------------------
// Entries

void TestLookup::entryKind_data()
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
    // Four leading characters are enough to pick the kind; the next row shows that three are not.
    QTest::newRow("four characters are enough") << "Pict" << ElementKind::Picture;
    QTest::newRow("three are not") << "Pic" << ElementKind::None;
    QTest::newRow("letter case counts") << "text: Hello" << ElementKind::None;
    QTest::newRow("upper case counts") << "LINK: x Keyword: y" << ElementKind::None;
    QTest::newRow("leading blank") << " Text: Hello" << ElementKind::None;
    QTest::newRow("empty") << "" << ElementKind::None;
    QTest::newRow("other") << "Hello" << ElementKind::None;
}

void TestLookup::entryKind()
{
    QFETCH(QString, entry);
    QFETCH(ElementKind, kind);
    QCOMPARE(qv::entryKind(entry), kind);
}

void TestLookup::splitKeywordEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("keyword");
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
    // Skipping 9 characters, then cutting one character before the first "keyword" in any case and
    // two after it, gives "m" and "if Keyword: k".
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
    // A keyword word with nothing in front of it inside the value gives no split.
    QTest::newRow("keyword at the very start") << "Picture: Keyword: s1" << 9 << false << ""
                                               << "";
    QTest::newRow("keyword cut short") << "Picture: sun.gif Keyword" << 9 << false << ""
                                       << "";
    QTest::newRow("entry shorter than its prefix") << "Link" << 6 << false << ""
                                                   << "";
    QTest::newRow("empty entry") << "" << 9 << false << ""
                                 << "";
}

void TestLookup::splitKeywordEntry()
{
    QFETCH(QString, entry);
    QFETCH(int, prefix);
    QFETCH(bool, found);
    const auto split = qv::splitKeywordEntry(entry, prefix);
    QCOMPARE(split.has_value(), found);
    if (found) {
        QTEST(split->value, "value");
        QTEST(split->keyword, "keyword");
    }
}

// ---------------------------------------------------------------------------------------------
// Text elements

namespace {

// Builds a text element. The default face, colour and size are the ones that the first
// fixed-length row below measures.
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

// Each letter in flags turns one style on: b bold, i italics, u underline, c centered, f flashing,
// n comment.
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

// The colour name is checked through colourNameOfHtml of the element's HTML colour, because the
// lookup reads the colour from the HTML. A typed name outside the table, such as "Mauve", cannot
// come back here; the typed name is checked through guideColourName instead.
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

// Rows with awkward values: markup inside the text, comments that hold "->" or "-->", faces of 41,
// 42 and 90 characters, attribute names inside the face, colours outside the table or in lower
// case, and sizes such as "+2", "100" or empty.
void TestLookup::textElement_data()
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

// The page and "removed" are built with the same neighbours, and "removed" has an empty HTML line
// and an empty guide line where the element goes. Taking the found extents out of the page must
// give "removed". That proves the extents cover exactly the fragment and its guide line, without
// their line ends.
void TestLookup::textElement()
{
    QFETCH(pages::Text, element);

    // Elements of other kinds around it, and an empty line where it will be removed.
    pages::Page page, removed;
    for (pages::Page *p : {&page, &removed}) {
        p->add(pages::Picture{});
        p->add(text("Before", "Arial"));
    }
    pages::Span at, guideAt;
    // The builder reports the spans it wrote for this element, in the HTML and in the guide.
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
    // guideColourName repeats the typed name, even one that is empty or outside the table, because
    // the guide line spells the name out.
    QCOMPARE(found->guideColourName, element.colourName);

    // Taking the extents out leaves every other element as it was.
    QString html = page.html, guide = page.guide;
    html.remove(found->html.start, found->html.length);
    guide.remove(found->guide.start, found->guide.length);
    QCOMPARE(html, removed.html);
    QCOMPARE(guide, removed.guide);
}

void TestLookup::textFixedLengths_data()
{
    // Elements of the usual form measure to the lengths of their fixed parts. The head of a new
    // page with the default colours is 107 characters long.
    QTest::addColumn<pages::Text>("element");
    QTest::addColumn<int>("htmlStart");
    QTest::addColumn<int>("htmlLength");
    QTest::addColumn<int>("guideLength");
    // Worked length: "<PRE><FONT FACE=" is 16, "Times New Roman" 15, " COLOR=" plus seven colour
    // characters 14, " SIZE=4>" 8, "Hello" 5, "</FONT></PRE>" 13, which makes 71. The guide line
    // "Hello (4) (Black) (Times New Roman)" is 35.
    QTest::newRow("Hello with the defaults") << text("Hello") << 107 << 71 << 35;
    QTest::newRow("Hi with everything ticked")
        << styled(text("Hi", "Arial", "Red", "5"), "biucfn", "note") << 107 << 122 << 60;
    // Compared with the first row, "Arial" is 10 shorter than the default face and "<B>" with
    // "</B>" adds 7, so 71 - 10 + 7 = 68. In the guide, " (Bold)" adds 7 and "Dark Blue" is 4
    // longer than "Black", so 35 + 7 + 4 - 10 = 36.
    QTest::newRow("bold Hello in Dark Blue")
        << styled(text("Hello", "Arial", "Dark Blue", "5"), "b") << 107 << 68 << 36;
}

void TestLookup::textFixedLengths()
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
    // The text extent stops before the line end that the builder writes after the fragment.
    QCOMPARE(page.html.mid(htmlStart + htmlLength), pages::CrLf);
}

// HTML and guide are columns here, so rows can hold pages edited by hand as well as built ones.
void TestLookup::textFirstOccurrence_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("face");
    QTest::addColumn<Extent>("htmlAt");
    QTest::addColumn<Extent>("guideAt");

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
        // As with the title, the first ">Hello<" stands inside the link's caption. The lookup then
        // reports nothing rather than going on to the real text element.
        QTest::newRow("text equal to an earlier link caption")
            << p.html << p.guide << "Text: Hello" << false << "" << Extent{} << Extent{};
    }
    {
        pages::Page p;
        p.add(text("Hello", "Arial"), &h, &g);
        p.add(text("Hello", "Courier"));
        // Only the first marker counts, so the Arial element is returned and the Courier one is
        // never reached.
        QTest::newRow("two texts alike: the first wins")
            << p.html << p.guide << "Text: Hello" << true << "Arial" << ext(h) << ext(g);
    }
    {
        pages::Page p;
        p.add(styled(text("Hello"), "b"), &h, &g);
        p.add(text("hello"));
        // The marker search ignores case, so the entry "hello" lands on the earlier bold "Hello",
        // and that element's face and extents are expected.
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
        p.guide = "Hello (4) (Mauve) (Courier)\r\n";
        p.add(text("Hello", "Arial", "Mauve"));
        p.add(text("Hello", "Arial", "Lilac"));
        // The guide extent starts at 29, just after the hand-typed 27-character Courier line and
        // its line end. It spans the 25 characters of "Hello (4) (Mauve) (Arial)". The Courier
        // line ends with the wrong face and the Lilac line comes later, so neither is taken.
        QTest::newRow("typed colour name: the first line that fits")
            << p.html << p.guide << "Text: Hello" << true << "Arial" << Extent{107, 54} << Extent{29, 25};
    }
    {
        // Many starts of the line on one guide line, none of them ended by the face: the line
        // that fits is still found behind them.
        pages::Page p;
        p.guide = QString("Hello (4) (").repeated(50) + "\r\n";
        p.add(text("Hello", "Arial", "Mauve"), &h, &g);
        // Fifty copies of the 11-character start "Hello (4) (" stand before the real line; the
        // search has to pass all of them.
        QTest::newRow("typed colour name behind near-misses")
            << p.html << p.guide << "Text: Hello" << true << "Arial" << ext(h) << ext(g);
    }
    {
        pages::Page p;
        p.add(text("Hello"), &h);
        p.guide = "Hello (4) (Black) (Arial)\r\n";
        // The only guide line names another face, so the HTML extent is still found and the guide
        // extent stays the default Extent{}.
        QTest::newRow("guide line not there")
            << p.html << p.guide << "Text: Hello" << true << "Times New Roman" << ext(h) << Extent{};
    }
    {
        // Typed in lower case by hand: still a text element, its colour named in the guide.
        pages::Page p;
        const QString fragment = "<b><pre><font face=Arial color=#ff0000 size=3>Hello</font></pre></b>";
        h = p.addHtml(fragment);
        g = p.addGuide("Hello (Bold) (3) (Red) (Arial)");
        // Lower-case tags and a guide line with "(Bold)" and a colour name still fit, because tags
        // and guide lines are both matched without regard to case.
        QTest::newRow("tags in lower case")
            << p.html << p.guide << "Text: Hello" << true << "Arial" << ext(h) << ext(g);
    }
    {
        // Inserted at a caret standing inside another element's opening tags.
        pages::Page p;
        const QString first = styled(text("First"), "bc").fragment();
        const QString second = text("Second").fragment();
        const int caret = int(p.html.size()) + 11; // behind "<CENTER><B>"
        p.html += first + pages::CrLf;
        // The second fragment is inserted at the caret and splits the first one's tags. Its HTML
        // extent is the caret with the second fragment's own length.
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
        p.add(styled(text("Hi", "Arial", "Black", "+2"), "n", "x>"));
        p.add(text("-->"));
        QTest::newRow("text found inside a comment")
            << p.html << p.guide << "Text: -->" << false << "" << Extent{} << Extent{};
    }
}

// The face is checked as well as the extents, to show which of two matching elements was returned.
void TestLookup::textFirstOccurrence()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    QFETCH(bool, found);
    const auto e = locateText(entry, html, guide);
    QCOMPARE(e.has_value(), found);
    if (found) {
        QTEST(e->face, "face");
        QTEST(e->html, "htmlAt");
        QTEST(e->guide, "guideAt");
    }
}

void TestLookup::textNotFound_data()
{
    // A marker whose element cannot be read counts as not found; nothing is read outside the text.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("entry");
    // A well-formed opening. Each row below breaks one part around the marker and expects no
    // result.
    const QString tag = "<PRE><FONT FACE=Arial COLOR=#000000 SIZE=4>";
    QTest::newRow("empty page") << ""
                                << "Text: Hello";
    QTest::newRow("text not on the page") << tag + "Hi</FONT></PRE>\r\n"
                                          << "Text: Hello";
    // With the marker at position 0 there are no opening tags in front of it to read.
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
    // FACE, COLOR and SIZE are expected in that order; with the last two swapped nothing is found.
    QTest::newRow("size before colour") << "<PRE><FONT FACE=Arial SIZE=4 COLOR=#000000>Hello</FONT></PRE>"
                                        << "Text: Hello";
    // The font tag ends the line before, so the tags just in front of the marker are not those of
    // a text element.
    QTest::newRow("font tag of another line") << tag + "\r\n<P>Hello</P>\r\n"
                                              << "Text: Hello";
    // A comment after the text must close on the same line and be followed by "</FONT></PRE>";
    // each of these three rows misses one of those.
    QTest::newRow("comment never closed") << tag + "Hello<!--note"
                                          << "Text: Hello";
    QTest::newRow("comment without the closing tags") << tag + "Hello<!--note--></FONT>"
                                                      << "Text: Hello";
    QTest::newRow("comment over two lines") << tag + "Hello<!--a\r\nb--></FONT></PRE>"
                                            << "Text: Hello";
    // An empty entry has no text kind, so there is nothing to look for.
    QTest::newRow("empty entry") << "<B><I>"
                                 << "";
}

void TestLookup::textNotFound()
{
    QFETCH(QString, html);
    QFETCH(QString, entry);
    // The HTML also serves as the guide; only the absence of a result is checked.
    QVERIFY(!locateText(entry, html, html));
}

// ---------------------------------------------------------------------------------------------
// Pictures

void TestLookup::pictureElement_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<pages::Picture>("element");
    QTest::addColumn<Extent>("htmlAt");
    QTest::addColumn<Extent>("guideAt");

    // The extra 2 adds the line end, which a picture's HTML extent takes along.
    const auto ext = [](pages::Span s, int extra = 0) { return Extent{s.start, s.length + extra}; };
    // A text before and another picture after make the lookup pick out the middle element.
    const auto row = [&](const char *name, const pages::Picture &pic) {
        pages::Page p;
        p.add(text("Before"));
        pages::Span h, g;
        p.add(pic, &h, &g);
        p.add(pages::Picture{"moon.gif", "m1"});
        QTest::newRow(name) << p.html << p.guide << pic << ext(h, 2) << ext(g);
    };
    pages::Picture pic;
    row("sun", pic);
    pic.centered = true;
    row("centered", pic);
    pic = {};
    pic.alt = "";
    row("empty caption", pic);
    // Aggregate order is file, keyword, width, height, alt, border. These values carry blanks,
    // quotes, "=" and the letter O in "4O".
    pic = {"my sun picture.jpg", "sun 1", "50%", "4O", "a \"big\" = sun", "none"};
    row("free text values", pic);
    // A 30-character file name and a 10-character keyword. The not-found rows below hold a
    // 31-character file name.
    pic = {"p2345678901234567890123456.gif", "k123456789", "100", "200", "", "1"};
    row("longest values the windows allow", pic);
    pic.centered = true;
    row("longest values, centered", pic);

    {
        pages::Page p;
        pages::Span h, g;
        p.add(pages::Picture{}, &h, &g);
        p.add(pages::Picture{"sun.gif", "s1", "1", "2", "other", "3"});
        // The second picture has the same entry, sun.gif with s1, but other attributes. The
        // default picture's attributes, which belong to the first, are expected.
        QTest::newRow("two alike: the first wins") << p.html << p.guide << pages::Picture{} << ext(h, 2) << ext(g);
    }
    {
        pages::Page p;
        // Lower-case tags and an upper-case guide line are still found, because both are matched
        // without regard to case.
        const pages::Span h = p.addHtml("<!--s1--><img src = sun.gif width = 40 height = 30 alt = \"Sun\" border = 0>");
        const pages::Span g = p.addGuide("PICTURE - SUN.GIF (HEIGHT 30, WIDTH 40, KEYWORD S1)");
        QTest::newRow("tags in lower case") << p.html << p.guide << pages::Picture{} << ext(h, 2) << ext(g);
    }
    {
        // "<CENTER>" in front alone does not make it centred: the closing tag must follow the image.
        pages::Page p;
        p.html += "<CENTER>";
        const pages::Span h = p.addHtml(pages::Picture{}.fragment());
        p.html += "</CENTER>\r\n";
        const pages::Span g = p.addGuide(pages::Picture{}.guideLine());
        QTest::newRow("closing centre tag on the next line")
            << p.html << p.guide << pages::Picture{} << ext(h, 2) << ext(g);
    }
    {
        pages::Page p;
        pages::Picture centred;
        centred.centered = true;
        pages::Span h;
        p.add(centred, &h);
        p.guide = pages::Picture{}.guideLine() + pages::CrLf; // the line of an uncentred picture
        // A centred picture's guide line is not the uncentred line given here, so only the HTML
        // extent is found.
        QTest::newRow("guide line not there") << p.html << p.guide << centred << ext(h, 2) << Extent{};
    }
}

void TestLookup::pictureElement()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(pages::Picture, element);
    const auto found = locatePicture(element.entry(), html, guide);
    QVERIFY(found);
    QCOMPARE(found->file, element.file);
    QCOMPARE(found->keyword, element.keyword);
    QCOMPARE(found->width, element.width);
    QCOMPARE(found->height, element.height);
    QCOMPARE(found->alt, element.alt);
    QCOMPARE(found->border, element.border);
    QCOMPARE(found->centered, element.centered);
    QTEST(found->html, "htmlAt");
    QTEST(found->guide, "guideAt");
}

void TestLookup::pictureWorkedExample()
{
    pages::Page page;
    page.add(pages::Picture{});
    const QString entry = "Picture: sun.gif Keyword: s1";
    const auto found = locatePicture(entry, page.html, page.guide);
    QVERIFY(found);
    QCOMPARE(found->width, QString("40"));
    QCOMPARE(found->height, QString("30"));
    QCOMPARE(found->alt, QString("Sun"));
    QCOMPARE(found->border, QString("0"));
    QVERIFY(!found->centered);
    // Worked length: "<!--s1-->" 9, "<IMG SRC = sun.gif" 18, " WIDTH = 40" 11, " HEIGHT = 30" 12,
    // " ALT = \"Sun\"" 12, " BORDER = 0>" 12 make 74 characters after the 107-character head, plus
    // the 2-character line end.
    QCOMPARE(found->html, (Extent{107, 76}));
    // "Picture - sun.gif (Height 30, Width 40, Keyword s1)" is 51 characters, and its line end is
    // not included.
    QCOMPARE(found->guide, (Extent{0, 51}));

    // Removing it takes its line end along, and leaves the line end of its guide line.
    QString html = page.html, guide = page.guide;
    html.remove(found->html.start, found->html.length);
    guide.remove(found->guide.start, found->guide.length);
    QCOMPARE(html, pages::head());
    QCOMPARE(guide, pages::CrLf);
}

void TestLookup::pictureNotFound_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("entry");

    // Each page is written by the builder itself, so a miss comes only from the element's values.
    const auto row = [](const char *name, const pages::Picture &pic) {
        pages::Page p;
        p.add(pic);
        QTest::newRow(name) << p.html << pic.entry();
    };
    row("file name one character too long for the windows",
        {"p23456789012345678901234567.gif", "k123456789", "100", "200", "", "1"});
    row("caption too long for the windows", {"sun.gif", "s1", "40", "30", repeated('a', 40), "0"});
    // The rows from here to "file name holding keyword" put an attribute word, the tag end or
    // "keyword" inside a value, and each one expects no result.
    row("file name holding alt", {"salt.gif", "s1"});
    row("file name holding height", {"heights.gif", "s1"});
    row("file name holding border", {"border.gif", "s1"});
    row("keyword holding alt", {"sun.gif", "ALT"});
    row("keyword holding height", {"sun.gif", "Height"});
    row("keyword holding border", {"sun.gif", "noborder"});
    row("caption holding border", {"sun.gif", "s1", "40", "30", "no border", "0"});
    row("caption holding the tag end", {"sun.gif", "s1", "40", "30", "a>b", "0"});
    row("file name holding keyword", {"mykeyword.gif", "s1"});

    const pages::Picture sun;
    const QString fragment = sun.fragment();
    QTest::newRow("empty page") << "" << sun.entry();
    QTest::newRow("no line end behind it") << pages::head() + fragment << sun.entry();
    // A centred picture needs "<CENTER>" in front of it. Here the fragment opens the text and only
    // the closing tag follows.
    QTest::newRow("fragment at the very start, centred") << fragment.chopped(1) + "></CENTER>\r\n" << sun.entry();
    QTest::newRow("closing centre tag without the opening one") << pages::head() + fragment + "</CENTER>\r\n"
                                                                << sun.entry();
    // Each attribute and the closing ">" is required; leaving out any one of them gives no result.
    QTest::newRow("no height") << "<!--s1--><IMG SRC = sun.gif WIDTH = 40 ALT = \"Sun\" BORDER = 0>\r\n" << sun.entry();
    QTest::newRow("no caption") << "<!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 BORDER = 0>\r\n" << sun.entry();
    QTest::newRow("no border") << "<!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\">\r\n"
                               << sun.entry();
    QTest::newRow("no tag end") << "<!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0"
                                << sun.entry();
    QTest::newRow("other keyword") << pages::head() + fragment + "\r\n"
                                   << "Picture: sun.gif Keyword: s2";
    // Without " Keyword: " the entry cannot be split, so nothing is searched.
    QTest::newRow("entry without keyword") << pages::head() + fragment + "\r\n"
                                           << "Picture: sun.gif";
}

void TestLookup::pictureNotFound()
{
    QFETCH(QString, html);
    QFETCH(QString, entry);
    QVERIFY(!locatePicture(entry, html, html));
}

// ---------------------------------------------------------------------------------------------
// Links

void TestLookup::linkElement_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("email");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Extent>("htmlAt");
    QTest::addColumn<Extent>("guideAt");

    const auto ext = [](pages::Span s) { return Extent{s.start, s.length}; };
    // The link sits between a picture and a text, and every field of the row comes from the link
    // as it was built.
    const auto row = [&](const char *name, const pages::Link &link) {
        pages::Page p;
        p.add(pages::Picture{});
        pages::Span h, g;
        p.add(link, &h, &g);
        p.add(text("After"));
        QTest::newRow(name) << p.html << p.guide << link.entry() << link.href() << link.address << link.email
                            << link.keyword << link.caption << ext(h) << ext(g);
    };
    pages::Link link;
    // The trailing flags are bold, italics, underline and centred, in the order the linkCaption
    // rows show.
    link.caption = pages::textCaption("Times New Roman", "4", "Next page", true, false, false, true);
    row("page link", link);
    // Aggregate order is address, email, keyword, caption. For e-mail links href() differs from
    // the address; the "guide line of the other kind" row expects "mailto:sales" for the address
    // "sales".
    link = {"sales", true, "mail", pages::textCaption("Arial", "3", "Write to us")};
    row("e-mail link", link);
    link = {"files.zip", false, "dl", pages::pictureCaption("logo.gif", "120", "40", "Download", "0")};
    row("file link with a picture", link);
    link = {"mailto:sales", true, "mail", "Write"};
    row("e-mail address typed with mailto", link);
    // A ">" inside the address must not be taken as the end of the anchor's opening tag.
    link = {"http://example.com/a>b", false, "k", "x"};
    row("address holding a tag end", link);
    link = {"page2.html", false, "next", ""};
    row("empty caption", link);

    {
        pages::Page p;
        pages::Span h, g;
        p.add(pages::Link{}, &h, &g);
        p.add(pages::Link{"page2.html", false, "next", "Second"});
        const pages::Link first;
        // The second link has the same entry but the caption "Second"; the first link's caption
        // and extents are expected.
        QTest::newRow("two alike: the first wins")
            << p.html << p.guide << first.entry() << "page2.html"
            << "page2.html" << false << "next" << first.caption << ext(h) << ext(g);
    }
    {
        pages::Page p;
        const pages::Span h = p.addHtml("<!--next--><a href=page2.html>Next</a>");
        const pages::Span g = p.addGuide("link to PAGE2.HTML, keyword NEXT");
        // A lower-case anchor and an upper-case guide line are both found, and the caption between
        // the tags is "Next".
        QTest::newRow("tags in lower case") << p.html << p.guide << "Link: page2.html Keyword: next"
                                            << "page2.html"
                                            << "page2.html" << false << "next"
                                            << "Next" << ext(h) << ext(g);
    }
    {
        // The guide line of an e-mail link names the bare address.
        pages::Page p;
        const pages::Link mail{"sales", true, "mail", "Write"};
        const pages::Span h = p.addHtml(mail.fragment());
        p.addGuide("Link to mailto:sales, Keyword mail");
        QTest::newRow("guide line of the other kind") << p.html << p.guide << mail.entry() << "mailto:sales"
                                                      << "sales" << true << "mail"
                                                      << "Write" << ext(h) << Extent{};
    }
}

void TestLookup::linkElement()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    const auto found = locateLink(entry, html, guide);
    QVERIFY(found);
    QTEST(found->href, "href");
    QTEST(found->address, "address");
    QTEST(found->email, "email");
    QTEST(found->keyword, "keyword");
    QTEST(found->captionHtml, "caption");
    QTEST(found->html, "htmlAt");
    QTEST(found->guide, "guideAt");
}

void TestLookup::linkFoundWhereverItStands()
{
    // At every place of the page, right up to its last character, behind near misses that begin
    // and end like the anchor, written in another letter case.
    const pages::Link link{"Page2.html", false, "Next", "x"};
    const QString fragment = link.fragment().toLower();
    const QString nearMiss = "<!--next--><A HREF=Page3.html>";
    for (int padding = 0; padding < 40; ++padding) {
        // The padding % 9 dots move the starting offset, and the run of '<' characters makes false
        // tag starts. The near miss in front has another address, so the only match ends at the
        // last character.
        const QString html = repeated('.', padding % 9) + nearMiss + repeated('<', padding) + fragment;
        const auto found = locateLink(link.entry(), html, QString());
        QVERIFY2(found, QByteArray::number(padding));
        QCOMPARE(found->html, (Extent{int(html.size() - fragment.size()), int(fragment.size())}));
        // Dropping the last character breaks the closing "</a>", so the same page no longer yields
        // the link.
        QVERIFY(!locateLink(link.entry(), html.chopped(1), QString()));
    }
}

void TestLookup::linkNotFound_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("entry");
    const pages::Link link;
    const QString page = pages::head() + link.fragment() + pages::CrLf;
    QTest::newRow("empty page") << "" << link.entry();
    // Chopping 4 characters removes the anchor's closing tag.
    QTest::newRow("no end of anchor") << pages::head() + link.fragment().chopped(4) + pages::CrLf << link.entry();
    // The keyword must match whole; "nex" does not match "next".
    QTest::newRow("other keyword") << page << "Link: page2.html Keyword: nex";
    QTest::newRow("other address") << page << "Link: page3.html Keyword: next";
    // An e-mail entry does not match a link written as a web address.
    QTest::newRow("e-mail entry for a web link") << page << "Link: mailto:page2.html Keyword: next";
    QTest::newRow("entry without keyword") << page << "Link: page2.html";
    // The value starts with "keywords", so the entry cannot be split (see "keyword at the very
    // start") and nothing is found.
    QTest::newRow("address holding keyword") << pages::head() + pages::Link{"keywords.html"}.fragment() + "\r\n"
                                             << "Link: keywords.html Keyword: next";
    // Its own "</A>" deleted by hand: the next "</A>" is another link's, which stays out of reach.
    QTest::newRow("own end deleted, another link behind")
        << pages::head() + link.fragment().chopped(4) + pages::CrLf +
               pages::Link{"page3.html", false, "other"}.fragment() + pages::CrLf
        << link.entry();
    // The address holds "</A>", so the first closing tag falls inside the address.
    QTest::newRow("anchor end inside the address") << pages::head() + pages::Link{"x</A>y"}.fragment() + "\r\n"
                                                   << "Link: x</A>y Keyword: next";
}

void TestLookup::linkNotFound()
{
    QFETCH(QString, html);
    QFETCH(QString, entry);
    QVERIFY(!locateLink(entry, html, html));
}

void TestLookup::linkCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<LinkCaption::Kind>("kind");
    QTest::addColumn<bool>("centered");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styles"); // b, i, u
    // File, width, height, alt and border, filled only for picture captions.
    QTest::addColumn<QStringList>("picture");

    using K = LinkCaption::Kind;
    const QStringList none;
    QTest::newRow("centred bold text") << pages::textCaption("Times New Roman", "4", "Next page", true, false, false,
                                                             true)
                                       << K::Text << true << "Times New Roman"
                                       << "4"
                                       << "Next page"
                                       << "b" << none;
    QTest::newRow("plain text") << pages::textCaption("Arial", "3", "Write to us") << K::Text << false << "Arial"
                                << "3"
                                << "Write to us"
                                << "" << none;
    QTest::newRow("every style") << pages::textCaption("Arial", "7", "x", true, true, true, true) << K::Text << true
                                 << "Arial"
                                 << "7"
                                 << "x"
                                 << "biu" << none;
    QTest::newRow("italics and underline")
        << pages::textCaption("Arial", "2", "y", false, true, true) << K::Text << false << "Arial"
        << "2"
        << "y"
        << "iu" << none;
    QTest::newRow("centred italics") << pages::textCaption("Arial", "2", "y", false, true, false, true) << K::Text
                                     << true << "Arial"
                                     << "2"
                                     << "y"
                                     << "i" << none;
    QTest::newRow("typed size and empty text") << pages::textCaption("Arial", "+2", "") << K::Text << false << "Arial"
                                               << "+2"
                                               << ""
                                               << "" << none;
    QTest::newRow("two-line text") << pages::textCaption("Courier", "1", "a\r\nb") << K::Text << false << "Courier"
                                   << "1"
                                   << "a\r\nb"
                                   << "" << none;
    // Captions of pages written now: a face with a blank, or none, stands in quotes.
    QTest::newRow("face in quotes") << "<PRE><FONT FACE=\"Times New Roman\" SIZE=4>Next page</FONT></PRE>" << K::Text
                                    << false << "Times New Roman"
                                    << "4"
                                    << "Next page"
                                    << "" << none;
    QTest::newRow("empty face in quotes")
        << "<CENTER><B><PRE><FONT FACE=\"\" SIZE=3>x</FONT></PRE></B></CENTER>" << K::Text << true << ""
        << "3"
        << "x"
        << "b" << none;
    // Picture captions leave face, size and text empty and carry their values in the picture
    // column.
    QTest::newRow("picture") << pages::pictureCaption("logo.gif", "120", "40", "Download", "0") << K::Picture << false
                             << ""
                             << ""
                             << ""
                             << "" << QStringList{"logo.gif", "120", "40", "Download", "0"};
    QTest::newRow("centred picture") << pages::pictureCaption("logo.gif", "120", "40", "", "2", true) << K::Picture
                                     << true << ""
                                     << ""
                                     << ""
                                     << "" << QStringList{"logo.gif", "120", "40", "", "2"};
    QTest::newRow("picture with free text values")
        << pages::pictureCaption("my logo.jpg", "50%", "4O", "a b", "none") << K::Picture << false << ""
        << ""
        << ""
        << "" << QStringList{"my logo.jpg", "50%", "4O", "a b", "none"};

    // Neither: the whole caption is the text.
    const auto neither = [&](const char *name, const QString &caption) {
        QTest::newRow(name) << caption << K::Neither << false << ""
                            << "" << caption << "" << none;
    };
    neither("plain words", "Click here");
    neither("empty", "");
    // The rows from here to "image without attributes" miss part of the exact form (PRE, upper
    // case, "</FONT>", SIZE, attributes), and each falls back to Neither with the whole caption as
    // text.
    neither("font tag without PRE", "<FONT FACE=Arial SIZE=3>x</FONT>");
    neither("tags in lower case", "<pre><font face=Arial size=3>x</font></pre>");
    neither("text caption without font end", "<PRE><FONT FACE=Arial SIZE=3>x</PRE>");
    neither("text caption without size", "<PRE><FONT FACE=Arial>x</FONT></PRE>");
    neither("bold tag alone", "<B>");
    neither("image without attributes", "<IMG SRC = logo.gif>");
    // A picture caption whose file name holds an attribute word is not read as a picture; it
    // becomes Neither.
    neither("picture file holding width", pages::pictureCaption("width.gif", "1", "2", "a", "0"));
    neither("picture file holding alt", pages::pictureCaption("salt.gif", "1", "2", "a", "0"));
    neither("picture file holding height", pages::pictureCaption("heights.gif", "1", "2", "a", "0"));
    neither("picture file holding border", pages::pictureCaption("border.gif", "1", "2", "a", "0"));
}

void TestLookup::linkCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, styles);
    QFETCH(QStringList, picture);
    const LinkCaption c = parseLinkCaption(caption);
    QTEST(c.kind, "kind");
    QTEST(c.centered, "centered");
    QTEST(c.face, "face");
    QTEST(c.size, "size");
    QTEST(c.text, "text");
    QCOMPARE(c.bold, styles.contains('b'));
    QCOMPARE(c.italics, styles.contains('i'));
    QCOMPARE(c.underline, styles.contains('u'));
    // Rows that are not pictures expect all five picture fields to be empty.
    if (picture.isEmpty())
        picture = QStringList(5, QString());
    QCOMPARE((QStringList{c.file, c.width, c.height, c.alt, c.border}), picture);
}

// ---------------------------------------------------------------------------------------------
// Random pages: every lookup of every entry stays inside the texts, and whatever it finds is
// exactly one element as it was built.

namespace {

// Seeded random source, so every seed builds the same page on each run. below(n) gives a value
// from 0 to n - 1, and chance(p) is true about p percent of the time.
struct Rng {
    QRandomGenerator g;
    explicit Rng(quint32 seed) : g(seed) {}
    int below(int n) { return int(g.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T &pick(const QList<T> &list) { return list.at(below(int(list.size()))); }
    // The length is drawn from 0 to maxLength inclusive, so empty strings occur.
    QString from(const QString &alphabet, int maxLength)
    {
        QString s;
        const int n = below(maxLength + 1);
        for (int i = 0; i < n; ++i)
            s += alphabet.at(below(int(alphabet.size())));
        return s;
    }
};

// These characters cannot spell ALT, HEIGHT, WIDTH, BORDER or KEYWORD, and hold no tag characters.
const QString safeChars = QStringLiteral("0123456789xyzqjw._ ");
// Letters of the attribute words, tag and comment characters, quotes and line ends, to make near
// misses and broken markup.
const QString wildChars = QStringLiteral("aAbBhHlLtTeEiIrR<>/!-=\"# \r\nxyz.:");
// Tag pieces, attribute words and line ends that can be set loose between elements to form false
// matches.
const QStringList junkPieces = {
    "<B>",  "</B>",     "<I>",         "</U>",  "<CENTER>", "</CENTER>", "<BLINK>", "</FONT>", "<!--",
    "-->",  ">",        "<",           "FACE=", " COLOR=",  " SIZE=",    "ALT",     "HEIGHT",  "BORDER",
    "</A>", "<A HREF=", "<IMG SRC = ", "\r\n",  "Hello",    "mailto:",   "<PRE>",   "<HR>",    "<BR>"};

QString randomWords(Rng &r, bool wild, int maxLength)
{
    return r.from(wild ? wildChars : safeChars, maxLength);
}

// Mostly common texts, faces and table colours. The rest are random text, long odd faces, colours
// outside the table or empty or in lower case, and sizes outside 1 to 7.
pages::Text randomText(Rng &r)
{
    pages::Text e;
    e.text =
        r.chance(70) ? r.pick(QStringList{"Hello", "Hi", "a\r\nb", "Welcome", ""}) : randomWords(r, r.chance(40), 12);
    e.face = r.chance(70) ? r.pick(QStringList{"Arial", "Times New Roman", "Courier"})
                          : r.from(QStringLiteral("Fontxyz =-"), 60);
    e.colourName = r.chance(80) ? r.pick(ColourTable::fillOrder()) : r.pick(QStringList{"Mauve", "", "black"});
    e.size = r.chance(80) ? QString::number(1 + r.below(7)) : r.pick(QStringList{"+2", "", "10", "-1"});
    e.bold = r.chance(30);
    e.italics = r.chance(30);
    e.underline = r.chance(30);
    e.centered = r.chance(30);
    e.flashing = r.chance(20);
    e.hasComment = r.chance(25);
    if (e.hasComment)
        e.comment = r.from(QStringLiteral("note ->x"), 8);
    return e;
}

// The caller keeps the safe flag, and the exact-position check in randomPages skips pictures built
// without it.
pages::Picture randomPicture(Rng &r, bool &safe)
{
    safe = r.chance(70);
    pages::Picture p;
    if (safe) {
        // Values the windows always allow, holding none of the attribute names.
        p.file = r.from(safeChars, 12) + ".gif";
        p.keyword = r.from(safeChars, 10);
        p.width = r.from(safeChars, 3);
        p.height = r.from(safeChars, 3);
        p.alt = r.from(safeChars, 8);
        p.border = r.from(safeChars, 2);
    } else {
        p.file = randomWords(r, true, 40);
        p.keyword = randomWords(r, true, 10);
        p.width = randomWords(r, true, 6);
        p.height = randomWords(r, true, 6);
        p.alt = randomWords(r, true, 20);
        p.border = randomWords(r, true, 4);
    }
    p.centered = r.chance(40);
    return p;
}

pages::Link randomLink(Rng &r)
{
    pages::Link l;
    l.address = randomWords(r, r.chance(30), 16);
    l.email = r.chance(30);
    l.keyword = randomWords(r, r.chance(30), 10);
    // Half of the captions are text. Of the rest, 70 percent are pictures, so about 35 percent in
    // all, and the last 15 percent are raw wild characters.
    if (r.chance(50))
        l.caption =
            pages::textCaption(r.pick(QStringList{"Arial", "Courier New"}), QString::number(1 + r.below(7)),
                               randomWords(r, false, 10), r.chance(50), r.chance(50), r.chance(50), r.chance(50));
    else if (r.chance(70))
        l.caption =
            pages::pictureCaption(randomWords(r, false, 8) + ".gif", randomWords(r, false, 3), randomWords(r, false, 3),
                                  randomWords(r, false, 6), randomWords(r, false, 2), r.chance(50));
    else
        l.caption = randomWords(r, true, 20);
    return l;
}

// Up to five pieces. Each is taken from junkPieces 60 percent of the time, otherwise it is a short
// wild string.
QString randomJunk(Rng &r)
{
    QString s;
    const int n = r.below(6);
    for (int i = 0; i < n; ++i)
        s += r.chance(60) ? r.pick(junkPieces) : randomWords(r, true, 6);
    return s;
}

// One built element with the extents it was written at. Only pictures set safe; the others keep
// true.
template <typename T> struct Built {
    T element;
    Extent html;
    Extent guide;
    bool safe = true;
};

} // namespace

void TestLookup::randomPages()
{
    // Each failure message names the seed, so the failing page can be rebuilt.
    for (quint32 seed = 1; seed <= 1500; ++seed) {
        Rng r(seed);
        pages::Page page;
        QList<Built<pages::Text>> texts;
        QList<Built<pages::Picture>> pictures;
        QList<Built<pages::Link>> links;
        const int pieces = 1 + r.below(14);
        for (int i = 0; i < pieces; ++i) {
            pages::Span h, g;
            // below(5) gives 0 to 4: three element kinds, a plain line, and junk for the default
            // case.
            switch (r.below(5)) {
            case 0: {
                const pages::Text t = randomText(r);
                page.add(t, &h, &g);
                texts.append({t, {h.start, h.length}, {g.start, g.length}});
                break;
            }
            case 1: {
                bool safe = true;
                const pages::Picture p = randomPicture(r, safe);
                page.add(p, &h, &g);
                // The 2 adds the line end, as the picture rows above do.
                pictures.append({p, {h.start, h.length + 2}, {g.start, g.length}, safe});
                break;
            }
            case 2: {
                const pages::Link l = randomLink(r);
                page.add(l, &h, &g);
                links.append({l, {h.start, h.length}, {g.start, g.length}});
                break;
            }
            case 3:
                // A break or a commented rule line, with an empty guide line to go with it.
                page.addHtml(r.chance(50) ? "<BR>" : "<!--" + randomWords(r, false, 10) + "--><HR> ");
                page.addGuide(QString());
                break;
            default:
                // Junk is added with no line end, so it runs into the next fragment; the guide
                // gets a random line only half of the time.
                page.html += randomJunk(r);
                if (r.chance(50))
                    page.guide += randomWords(r, false, 20) + pages::CrLf;
                break;
            }
        }
        const QString &html = page.html;
        const QString &guide = page.guide;

        // The builder's own entries, plus four random ones that may lack a known kind or a
        // keyword.
        QStringList entries = page.entries;
        for (int i = 0; i < 4; ++i)
            entries << r.pick(QStringList{"Text: ", "Picture: ", "Link: ", ""}) + randomJunk(r) +
                           (r.chance(50) ? " Keyword: " + randomJunk(r) : QString());

        for (const QString &entry : std::as_const(entries)) {
            const QByteArray where = "seed " + QByteArray::number(seed) + ", entry " + entry.toUtf8();
            // Any text that is found must lie inside the HTML, its guide extent, if found, inside
            // the guide, and it must match a built text at the same HTML extent. The text is
            // compared without case, as the lookup matches it.
            if (const auto t = locateText(entry, html, guide)) {
                QVERIFY2(inside(t->html, html), where);
                QVERIFY2(!t->guide.found() || inside(t->guide, guide), where);
                const auto same = std::find_if(texts.cbegin(), texts.cend(), [&](const auto &b) {
                    return b.html == t->html && b.element.text.compare(t->text, Qt::CaseInsensitive) == 0;
                });
                QVERIFY2(same != texts.cend(), where);
                QCOMPARE(t->face, same->element.face);
                QCOMPARE(t->colourHtml, same->element.colourHtml());
                QCOMPARE(t->size, same->element.size);
                QCOMPARE(t->comment, same->element.comment);
                QCOMPARE((QList<bool>{t->bold, t->italics, t->underline, t->centered, t->flashing, t->hasComment}),
                         (QList<bool>{same->element.bold, same->element.italics, same->element.underline,
                                      same->element.centered, same->element.flashing, same->element.hasComment}));
                // A guide line that is found must begin with the text and end with the face in
                // parentheses.
                if (t->guide.found()) {
                    const QString line = guide.mid(t->guide.start, t->guide.length);
                    QVERIFY2(line.startsWith(t->text, Qt::CaseInsensitive), where);
                    QVERIFY2(line.endsWith(" (" + t->face + ")", Qt::CaseInsensitive), where);
                }
            }
            if (const auto p = locatePicture(entry, html, guide)) {
                QVERIFY2(inside(p->html, html), where);
                QVERIFY2(!p->guide.found() || inside(p->guide, guide), where);
                const auto same =
                    std::find_if(pictures.cbegin(), pictures.cend(), [&](const auto &b) { return b.html == p->html; });
                QVERIFY2(same != pictures.cend(), where);
                QCOMPARE(
                    (QStringList{p->width, p->height, p->alt, p->border}),
                    (QStringList{same->element.width, same->element.height, same->element.alt, same->element.border}));
                QCOMPARE(p->centered, same->element.centered);
            }
            if (const auto l = locateLink(entry, html, guide)) {
                QVERIFY2(inside(l->html, html), where);
                QVERIFY2(!l->guide.found() || inside(l->guide, guide), where);
                // A link extent must end in "</A>" in any case, and its caption must hold no
                // comment start.
                QVERIFY2(html.mid(l->html.start + l->html.length - 4, 4).compare("</A>", Qt::CaseInsensitive) == 0,
                         where);
                QVERIFY2(!l->captionHtml.contains("<!--"), where);
                // The result is not used: the call only has to finish on any caption the lookup
                // returned.
                parseLinkCaption(l->captionHtml);
            }
        }

        // An element whose marker first stands in its own place is found there, exactly.
        for (const auto &t : std::as_const(texts)) {
            const QString marker = ">" + t.element.text + "<";
            // The element's own marker position is its fragment start plus markerOffset. When an
            // earlier match comes first, the element is skipped, because the lookup would stop
            // there.
            const int own = t.html.start + t.element.markerOffset();
            if (html.indexOf(marker, 0, Qt::CaseInsensitive) != own)
                continue;
            const QByteArray where = "seed " + QByteArray::number(seed) + ", text " + t.element.text.toUtf8();
            const auto found = locateText(t.element.entry(), html, guide);
            QVERIFY2(found, where);
            QCOMPARE(found->html, t.html);
            // The guide extent is compared only when the element's line comes first in the guide
            // and its colour maps to a name in the table.
            if (guide.indexOf(t.element.guideLine(), 0, Qt::CaseInsensitive) == t.guide.start &&
                !colourNameOfHtml(t.element.colourHtml()).isEmpty())
                QCOMPARE(found->guide, t.guide);
        }
        for (const auto &p : std::as_const(pictures)) {
            const QString marker = "<!--" + p.element.keyword + "--><IMG SRC = " + p.element.file;
            // Pictures built without the safe flag are skipped. A centred fragment starts with the
            // 8-character "<CENTER>", so its marker stands 8 characters in.
            if (!p.safe || html.indexOf(marker, 0, Qt::CaseInsensitive) != p.html.start + (p.element.centered ? 8 : 0))
                continue;
            const QByteArray where = "seed " + QByteArray::number(seed) + ", picture " + p.element.entry().toUtf8();
            const auto found = locatePicture(p.element.entry(), html, guide);
            QVERIFY2(found, where);
            QCOMPARE(found->html, p.html);
            if (guide.indexOf(p.element.guideLine(), 0, Qt::CaseInsensitive) == p.guide.start)
                QCOMPARE(found->guide, p.guide);
        }
        for (const auto &l : std::as_const(links)) {
            const QString anchor = "<!--" + l.element.keyword + "--><A HREF=" + l.element.href() + ">";
            const auto split = qv::splitKeywordEntry(l.element.entry(), 6);
            // Links are skipped when the entry does not split back into href and keyword, when the
            // anchor is not the first one, or when "</A>" or "<!--" stands where the lookup would
            // stop or refuse.
            if (!split || split->value != l.element.href() || split->keyword != l.element.keyword ||
                html.indexOf(anchor, 0, Qt::CaseInsensitive) != l.html.start ||
                l.element.caption.contains("</A>", Qt::CaseInsensitive) ||
                anchor.contains("</A>", Qt::CaseInsensitive) || l.element.caption.contains("<!--"))
                continue;
            const QByteArray where = "seed " + QByteArray::number(seed) + ", link " + l.element.entry().toUtf8();
            const auto found = locateLink(l.element.entry(), html, guide);
            QVERIFY2(found, where);
            QCOMPARE(found->html, l.html);
            QCOMPARE(found->captionHtml, l.element.caption);
            if (guide.indexOf(l.element.guideLine(), 0, Qt::CaseInsensitive) == l.guide.start)
                QCOMPARE(found->guide, l.guide);
        }
    }
}

// Builds a main() without any QApplication; these tests need no event loop.
QTEST_APPLESS_MAIN(TestLookup)
#include "tst_lookup.moc"
