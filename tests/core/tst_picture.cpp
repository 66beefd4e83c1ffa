/*
 * Tests the picture element of the page editor. pictureFragment, pictureGuideLine and pictureEntry
 * build a picture's three texts: the IMG line in the HTML, a line in the guide and an entry in the
 * list. checkPicture refuses fields in a fixed order, and insertPicture and replacePicture edit a
 * StringPage's document. locatePicture finds a picture again from its entry text and the two
 * texts, giving the HTML and guide extents that a replacement rewrites. A failed lookup must leave
 * HTML, guide and entries exactly as they were, which a seeded random test checks over thousands
 * of generated pages.
 */
#include "ElementPages.h"
#include "PageDocument.h"
#include "PictureElement.h"
#include "Rng.h"
#include "StringPage.h"

#include <QHash>
#include <QTest>
#include <functional>

using namespace qv;

// Both field types are registered so they can travel as QTest column values.
Q_DECLARE_METATYPE(qv::PictureFields)
Q_DECLARE_METATYPE(qv::pages::Picture)

namespace {

// A head and BODY ending in CR LF, used as the start of the StringPage pages.
const QString Head = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                                    "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
// The plain fragment for sun(): the keyword in an HTML comment right before the IMG tag, each
// attribute written as "NAME = value" with blanks around the equals sign.
const QString Sun = QStringLiteral("<!--sun1--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" BORDER = 0>");
// Centring wraps the same fragment in CENTER tags on the same line.
const QString SunCentred =
    QStringLiteral("<CENTER><!--sun1--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" BORDER = 0></CENTER>");
// The guide line lists height before width, the reverse of the tag's order; a centred picture adds
// ", Centered".
const QString SunGuide = QStringLiteral("Picture - sun.gif (Height 40, Width 60, Keyword sun1)");
const QString SunCentredGuide = QStringLiteral("Picture - sun.gif (Height 40, Width 60, Keyword sun1, Centered)");
// The entry carries only the file and keyword, the two values the lookup starts from.
const QString SunEntry = QStringLiteral("Picture: sun.gif Keyword: sun1");
const QString Text = QStringLiteral("<PRE><FONT FACE=Arial COLOR=#000080 SIZE=5>Hello</FONT></PRE>\r\n");
const QString Rule = QStringLiteral("<!--r1--><HR> \r\n");

// Builds a complete set of fields that checkPicture accepts; most rows derive from it.
PictureFields sun(bool centred = false)
{
    PictureFields f;
    f.file = "sun.gif";
    f.height = "40";
    f.width = "60";
    f.border = "0";
    f.alt = "Sun";
    f.keyword = "sun1";
    f.centered = centred;
    return f;
}

// Takes the fields by value, so each row changes its own copy and never what sun() returns.
PictureFields with(PictureFields f, const std::function<void(PictureFields &)> &change)
{
    change(f);
    return f;
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void builders_data();
    void builders();
    void checkOrder_data();
    void checkOrder();
    void insertGoesAtTheCaret();

    void replace_data();
    void replace();
    void replaceFindsTheFirstOfTwoAlikes();
    void threeEditsLeaveOneGuideLine();
    void replaceWithoutSelectionChangesNothing();
    void randomPagesChangeOnlyThePicture();
    void notAPictureNamesTheFile_data();
    void notAPictureNamesTheFile();

    void pictureElement_data();
    void pictureElement();
    void pictureWorkedExample();
    void pictureNotFound_data();
    void pictureNotFound();
};

void TestPicture::builders_data()
{
    QTest::addColumn<PictureFields>("fields");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("entry");

    QTest::newRow("sun, plain") << sun() << Sun << SunGuide << SunEntry;
    QTest::newRow("sun, centred") << sun(true) << SunCentred << SunCentredGuide << SunEntry;
    // An empty caption still writes ALT = "" rather than dropping the attribute.
    QTest::newRow("empty caption keeps its quotes")
        << with(sun(), [](PictureFields &f) { f.alt.clear(); })
        << "<!--sun1--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"\" BORDER = 0>" << SunGuide << SunEntry;
    // The brace order here is file, height, width, border, alt, keyword, centered, as the expected
    // fragment shows; blanks, quotes and markup all go out as typed, and only the caption is
    // quoted.
    QTest::newRow("values written as typed")
        << PictureFields{"My Pic.JPG", " 10 ", "50%", "two", "a \"quoted\" <b>", "k w", false}
        << "<!--k w--><IMG SRC = My Pic.JPG WIDTH = 50% HEIGHT =  10  ALT = \"a \"quoted\" <b>\" BORDER = two>"
        << "Picture - My Pic.JPG (Height  10 , Width 50%, Keyword k w)"
        << "Picture: My Pic.JPG Keyword: k w";
}

void TestPicture::builders()
{
    QFETCH(PictureFields, fields);
    QFETCH(QString, fragment);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    QCOMPARE(pictureFragment(fields), fragment);
    QCOMPARE(pictureGuideLine(fields), guide);
    QCOMPARE(pictureEntry(fields), entry);
}

void TestPicture::checkOrder_data()
{
    QTest::addColumn<PictureFields>("fields");
    QTest::addColumn<int>("field"); // -1: accepted
    QTest::addColumn<QString>("message");

    // Fields are checked in the order file, height, width, border, keyword, and the first empty
    // one is named with its message.
    QTest::newRow("all empty") << PictureFields{} << int(PictureField::File) << "Please Select a Picture";
    QTest::newRow("no file, rest filled") << with(sun(), [](PictureFields &f) { f.file.clear(); })
                                          << int(PictureField::File) << "Please Select a Picture";
    QTest::newRow("file only") << PictureFields{"a.gif", "", "", "", "", "", false} << int(PictureField::Height)
                               << "Please Enter a Height";
    QTest::newRow("no width, no border") << PictureFields{"a.gif", "1", "", "", "", "", false}
                                         << int(PictureField::Width) << "Please Enter a Width";
    QTest::newRow("no border") << with(sun(), [](PictureFields &f) { f.border.clear(); }) << int(PictureField::Border)
                               << "Please Set a Border Width";
    QTest::newRow("no keyword") << with(sun(), [](PictureFields &f) { f.keyword.clear(); })
                                << int(PictureField::Keyword) << "Please Set a Defining Keyword";
    // The caption is the one field allowed to be empty.
    QTest::newRow("empty caption is fine") << with(sun(), [](PictureFields &f) { f.alt.clear(); }) << -1 << "";
    // Values that would leave a picture the page can't find again, to change or remove it.
    const QString captionMessage = "Quorvin could not find this picture again with this caption. Please make it "
                                   "shorter, without the words \"alt\", \"height\" and \"border\" and without \">\".";
    // Forty characters is more than the lookup's windows take in, so a caption that long is
    // refused.
    QTest::newRow("caption too long to be found again")
        << with(sun(), [](PictureFields &f) { f.alt = QString(40, 'a'); }) << int(PictureField::Caption)
        << captionMessage;
    QTest::newRow("caption holding border") << with(sun(), [](PictureFields &f) { f.alt = "no border"; })
                                            << int(PictureField::Caption) << captionMessage;
    // The attribute words are matched regardless of case, so "Alt" as the keyword is refused.
    QTest::newRow("keyword holding alt")
        << with(sun(), [](PictureFields &f) { f.keyword = "Alt"; }) << int(PictureField::Keyword)
        << "Quorvin could not find this picture again with this keyword. Please choose one without the words "
           "\"alt\", \"height\" and \"border\".";
    // "heights.gif" holds the word height, which is enough to refuse the file name.
    QTest::newRow("file holding height")
        << with(sun(), [](PictureFields &f) { f.file = "heights.gif"; }) << int(PictureField::File)
        << "Quorvin could not find this picture again with this file name. Please give the picture's file a shorter "
           "name, without the words \"alt\", \"height\" and \"border\".";
    // A long file name alone is not refused; with a short caption the whole still fits the
    // lookup's windows.
    QTest::newRow("long address and caption that still fit") << with(sun(), [](PictureFields &f) {
        f.file = "photos/holiday%202026/the%20beach%20at%20sunset%20from%20the%20hill.jpg";
        f.alt = "The beach";
    }) << -1 << "";
    // The checks look for empty values, not trimmed ones, so single blanks pass.
    QTest::newRow("blanks count as filled") << PictureFields{" ", " ", " ", " ", "", " ", false} << -1 << "";
}

void TestPicture::checkOrder()
{
    QFETCH(PictureFields, fields);
    QFETCH(int, field);
    QFETCH(QString, message);
    // An empty optional means accepted; when refused, both the field and the message must match
    // the row.
    const auto refusal = checkPicture(fields);
    QCOMPARE(refusal.has_value(), field >= 0);
    if (refusal) {
        QCOMPARE(int(refusal->field), field);
        QCOMPARE(refusal->message, message);
    }
}

void TestPicture::insertGoesAtTheCaret()
{
    StringPage p;
    p.doc.setHtmlText(Head + Rule);
    p.doc.setGuideText("one\r\ntwo\r\n");
    p.doc.setEntries({"Horizontal Line, Keyword r1"});
    // The HTML caret sits right after Head with a zero-length selection, so the picture goes in
    // before the rule.
    p.html.setSelection(Head.size(), 0);
    // Offset 5 is just past "one\r\n" (three letters plus CR LF), so the guide line lands between
    // the two existing lines.
    p.guide.setSelection(5, 0);
    insertPicture(p.doc, sun());
    QCOMPARE(p.doc.htmlText(), Head + Sun + "\r\n" + Rule);
    QCOMPARE(p.doc.guideText(), "one\r\n" + SunGuide + "\r\ntwo\r\n");
    // The new entry is appended at the end of the list; no caret places it.
    QCOMPARE(p.list.entries(), QStringList({"Horizontal Line, Keyword r1", SunEntry}));
}

void TestPicture::replace_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");
    QTest::addColumn<PictureFields>("fields");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("newHtml");
    QTest::addColumn<QString>("newGuide");
    QTest::addColumn<QStringList>("newEntries");

    // Row 1 is the picture's entry; the text and rule entries around it must come through
    // unchanged.
    const QStringList entries = {"Text: Hello", SunEntry, "Horizontal Line, Keyword r1"};
    const QString guide = "Hello (Size 5, Colour Dark Blue, Face Arial)\r\n" + SunGuide + "\r\nHorizontal Line\r\n";

    // Widening and centring in one edit rewrites only the picture line and its guide line; the
    // entries already match, since an entry holds only file and keyword.
    QTest::newRow("wider and centred") << Head + Text + Sun + "\r\n" + Rule << guide << entries << 1
                                       << with(sun(true), [](PictureFields &f) { f.width = "80"; }) << true
                                       << Head + Text +
                                              "<CENTER><!--sun1--><IMG SRC = sun.gif WIDTH = 80 HEIGHT = 40 "
                                              "ALT = \"Sun\" BORDER = 0></CENTER>\r\n" +
                                              Rule
                                       << "Hello (Size 5, Colour Dark Blue, Face Arial)\r\n"
                                          "Picture - sun.gif (Height 40, Width 80, Keyword sun1, Centered)\r\n"
                                          "Horizontal Line\r\n"
                                       << entries;
    // Making a centred picture plain removes both CENTER tags and nothing beyond them.
    QTest::newRow("centred made plain leaves its neighbours")
        << Head + Text + SunCentred + "\r\n" + Rule
        << "Hello (Size 5, Colour Dark Blue, Face Arial)\r\n" + SunCentredGuide + "\r\nHorizontal Line\r\n"
        << entries << 1 << sun() << true << Head + Text + Sun + "\r\n" + Rule << guide << entries;
    // A new file and keyword still replace, because the lookup goes by the old entry; the new
    // entry then takes index 1.
    QTest::newRow("new file and keyword, entry keeps its place")
        << Head + Text + Sun + "\r\n" + Rule << guide << entries << 1
        << PictureFields{"moon.jpg", "5", "6", "2", "", "m", false} << true
        << Head + Text + "<!--m--><IMG SRC = moon.jpg WIDTH = 6 HEIGHT = 5 ALT = \"\" BORDER = 2>\r\n" + Rule
        << "Hello (Size 5, Colour Dark Blue, Face Arial)\r\nPicture - moon.jpg (Height 5, Width 6, Keyword m)\r\n"
           "Horizontal Line\r\n"
        << QStringList{"Text: Hello", "Picture: moon.jpg Keyword: m", "Horizontal Line, Keyword r1"};
    // The picture's own CR LF is the last thing on the page, and the lookup still finds it.
    QTest::newRow("picture at the very end of the page")
        << Head + Sun + "\r\n"
        << SunGuide + "\r\n"
        << QStringList{SunEntry} << 0 << with(sun(), [](PictureFields &f) { f.alt = "The sun"; }) << true
        << Head + "<!--sun1--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"The sun\" BORDER = 0>\r\n"
        << SunGuide + "\r\n"
        << QStringList{SunEntry};
    // The lookup ignores case in both the markup and the guide line; the rewritten text comes out
    // in the builders' upper case.
    QTest::newRow("markup typed in lower case is still found")
        << Head + "<!--sun1--><img src = sun.gif width = 60 height = 40 alt = \"Sun\" border = 0>\r\n" + Rule
        << SunGuide.toLower() + "\r\n"
        << QStringList{SunEntry} << 0 << sun(true) << true << Head + SunCentred + "\r\n" + Rule
        << SunCentredGuide + "\r\n"
        << QStringList{SunEntry};
    // If the guide no longer holds the line, the HTML and entry change anyway and the guide is
    // left as it was.
    QTest::newRow("guide line gone: HTML and entry still change")
        << Head + Sun + "\r\n"
        << "something else\r\n"
        << QStringList{SunEntry} << 0 << with(sun(), [](PictureFields &f) { f.keyword = "sun2"; }) << true
        << Head + "<!--sun2--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" BORDER = 0>\r\n"
        << "something else\r\n"
        << QStringList{"Picture: sun.gif Keyword: sun2"};

    // Not found: the page stays exactly as it was.
    const QString page = Head + Text + Sun + "\r\n" + Rule;
    // Changing the marker to sun9 hides the picture from the entry's keyword sun1, so
    // replacePicture returns false.
    QTest::newRow("marker changed by hand") << QString(page).replace("sun1", "sun9") << guide << entries << 1 << sun()
                                            << false << QString(page).replace("sun1", "sun9") << guide << entries;
    // An entry without a " Keyword: " part gives the lookup no marker to search for.
    QTest::newRow("entry without Keyword") << page << guide << QStringList{"Picture: sun.gif"} << 0 << sun() << false
                                           << page << guide << QStringList{"Picture: sun.gif"};
    const QString heightFile = "<!--k--><IMG SRC = height.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" BORDER = 0>\r\n";
    // A file name holding an attribute word cannot be found, even on a page written for it;
    // salt.gif below does the same with alt.
    QTest::newRow("file named height.gif")
        << Head + heightFile << guide << QStringList{"Picture: height.gif Keyword: k"} << 0 << sun() << false
        << Head + heightFile << guide << QStringList{"Picture: height.gif Keyword: k"};
    const QString saltFile = "<!--k--><IMG SRC = salt.gif WIDTH = 60 HEIGHT = 40 ALT = \"x\" BORDER = 0>\r\n";
    QTest::newRow("file named salt.gif") << Head + saltFile << guide << QStringList{"Picture: salt.gif Keyword: k"} << 0
                                         << sun() << false << Head + saltFile << guide
                                         << QStringList{"Picture: salt.gif Keyword: k"};
    const QString longName = "<!--keyword_10--><IMG SRC = a_very_long_picture_file_name_indeed.gif WIDTH = 60 "
                             "HEIGHT = 40 ALT = \"a caption far too long for the windows, whatever the file\" "
                             "BORDER = 0>\r\n";
    const QStringList longEntry = {"Picture: a_very_long_picture_file_name_indeed.gif Keyword: keyword_10"};
    // A long file name and a long caption together run past the lookup's windows.
    QTest::newRow("long file and caption too long to be found")
        << Head + longName << guide << longEntry << 0 << sun() << false << Head + longName << guide << longEntry;
    const QString cut = Head + "<!--sun1--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" BORDER = 0";
    // A tag with no closing bracket and no line end is not taken as a picture.
    QTest::newRow("tag cut short at the end of the page")
        << cut << guide << QStringList{SunEntry} << 0 << sun() << false << cut << guide << QStringList{SunEntry};
}

void TestPicture::replace()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    QFETCH(PictureFields, fields);
    QFETCH(bool, replaced);

    StringPage p;
    p.doc.setHtmlText(html);
    p.doc.setGuideText(guide);
    p.doc.setEntries(entries);
    p.list.setCurrentIndex(selected);
    // replacePicture reports whether it changed anything; the selected index must be the same
    // afterwards.
    QCOMPARE(replacePicture(p.doc, fields), replaced);
    QTEST(p.doc.htmlText(), "newHtml");
    QTEST(p.doc.guideText(), "newGuide");
    QTEST(p.list.entries(), "newEntries");
    QCOMPARE(p.list.currentIndex(), selected);
}

void TestPicture::replaceFindsTheFirstOfTwoAlikes()
{
    StringPage p;
    p.doc.setHtmlText(Head + Sun + "\r\n" + Rule + Sun + "\r\n");
    p.doc.setGuideText(SunGuide + "\r\n" + SunGuide + "\r\n");
    p.doc.setEntries({SunEntry, SunEntry});
    // Index 1 selects the second entry, but both entries read alike, so the lookup finds the first
    // picture in the HTML and that one changes.
    p.list.setCurrentIndex(1);
    QVERIFY(replacePicture(p.doc, sun(true)));
    QCOMPARE(p.doc.htmlText(), Head + SunCentred + "\r\n" + Rule + Sun + "\r\n");
    QCOMPARE(p.doc.guideText(), SunCentredGuide + "\r\n" + SunGuide + "\r\n");
    QCOMPARE(p.list.entries(), QStringList({SunEntry, SunEntry}));
}

void TestPicture::threeEditsLeaveOneGuideLine()
{
    StringPage p;
    p.doc.setHtmlText(Head + Text + Sun + "\r\n" + Rule);
    p.doc.setGuideText("Hello\r\n" + SunGuide + "\r\nHorizontal Line\r\n");
    p.doc.setEntries({"Text: Hello", SunEntry, "Horizontal Line, Keyword r1"});
    p.list.setCurrentIndex(1);
    // Each edit finds the picture written by the edit before it; after the third, the height is
    // back to sun()'s 40 and the guide still holds one picture line.
    QVERIFY(replacePicture(p.doc, sun(true)));
    QVERIFY(replacePicture(p.doc, with(sun(), [](PictureFields &f) { f.height = "400"; })));
    QVERIFY(replacePicture(p.doc, with(sun(true), [](PictureFields &f) { f.border = "3"; })));
    QCOMPARE(p.doc.htmlText(), Head + Text +
                                   "<CENTER><!--sun1--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" "
                                   "BORDER = 3></CENTER>\r\n" +
                                   Rule);
    QCOMPARE(p.doc.guideText(), "Hello\r\n" + SunCentredGuide + "\r\nHorizontal Line\r\n");
    QCOMPARE(p.list.entries(), QStringList({"Text: Hello", SunEntry, "Horizontal Line, Keyword r1"}));
}

void TestPicture::replaceWithoutSelectionChangesNothing()
{
    StringPage p;
    p.doc.setHtmlText(Head + Sun + "\r\n");
    p.doc.setGuideText(SunGuide + "\r\n");
    p.doc.setEntries({SunEntry});
    // A fresh list has no current entry, index -1, and replacePicture then refuses.
    QCOMPARE(p.list.currentIndex(), -1);
    QVERIFY(!replacePicture(p.doc, sun(true)));
    QCOMPARE(p.doc.htmlText(), Head + Sun + "\r\n");
    QCOMPARE(p.doc.guideText(), SunGuide + "\r\n");
    QCOMPARE(p.list.entries(), QStringList({SunEntry}));
}

namespace {

// Plain values never hold an attribute name and stay inside the lookup's windows.
const QString PlainChars = QStringLiteral("0123456789xyzqjw._ ");
// The wild set holds the letters of alt, height and border in both cases, plus tag characters,
// blanks and line ends, so random values can spell attribute names or break the tag.
const QString WildChars = QStringLiteral("aAbBhHlLtTeEiIrRgGdDoO<>/!-=\"# \r\nxyz.:");

PictureFields randomPicture(Rng &r, bool plain)
{
    PictureFields f;
    const QString &chars = plain ? PlainChars : WildChars;
    // Wild file names start with a name that holds an attribute word, or a plain one, and then get
    // wild characters appended.
    f.file = plain ? r.from(chars, 12) + ".gif"
                   : r.pick({"height.gif", "salt.gif", "Border.jpg", "keyword.gif", "a.gif"}) + r.from(chars, 30);
    f.keyword = r.from(chars, 10);
    f.width = r.from(chars, 3);
    f.height = r.from(chars, 3);
    f.alt = r.from(chars, plain ? 8 : 20);
    f.border = r.from(chars, 2);
    f.centered = r.chance(40);
    return f;
}

} // namespace

// Random pages of pictures among other lines: a replacement either leaves the page as it was
// or swaps exactly one picture's line for the new one; nothing else moves.
void TestPicture::randomPagesChangeOnlyThePicture()
{
    // A fixed seed makes every run generate the same pages, so a failure repeats.
    Rng r(20261213);
    int replacedCount = 0;
    // Each round adds one to six pieces after Head: a random picture, the rule, the text line, or
    // a line of wild characters that has no guide line or entry.
    for (int round = 0; round < 3000; ++round) {
        QStringList pieces = {Head};
        QStringList guideLines;
        QStringList entries;
        QList<int> pictureAt; // the piece of each picture, by its entry
        QList<bool> plainAt;
        QHash<int, QString> guideOf; // each picture piece's guide line
        const int n = 1 + r.below(6);
        for (int i = 0; i < n; ++i) {
            switch (r.below(4)) {
            case 0: {
                const bool plain = r.chance(60);
                const PictureFields f = randomPicture(r, plain);
                pieces << pictureFragment(f) + CrLf;
                guideLines << pictureGuideLine(f);
                // The piece index is recorded; Head is piece 0, so a picture is always at index 1
                // or later.
                pictureAt << int(pieces.size()) - 1;
                guideOf[pictureAt.last()] = pictureGuideLine(f);
                plainAt << plain;
                entries << pictureEntry(f);
                break;
            }
            case 1:
                pieces << Rule;
                guideLines << "Horizontal Line, Keyword r1";
                entries << "Horizontal Line, Keyword r1";
                break;
            case 2:
                pieces << Text;
                guideLines << "Hello";
                entries << "Text: Hello";
                break;
            default: pieces << r.from(WildChars, 30) + CrLf; break;
            }
        }
        // A page without a picture has nothing to replace and is skipped.
        if (entries.isEmpty() || pictureAt.isEmpty())
            continue;
        const QString html = pieces.join(QString());
        const QString guide = guideLines.join(CrLf) + CrLf;
        const int pick = r.below(int(pictureAt.size()));
        // The selected entry is the chosen picture's entry: its position among all entries.
        int selected = -1;
        // Counting only entries that start with "Picture: " maps the pick to its index among all
        // entries; for text, picture, rule, picture and pick 1, selected becomes 3.
        for (int e = 0, seen = 0; e < entries.size(); ++e)
            if (entries[e].startsWith("Picture: ") && seen++ == pick)
                selected = e;

        StringPage p;
        p.doc.setHtmlText(html);
        p.doc.setGuideText(guide);
        p.doc.setEntries(entries);
        p.list.setCurrentIndex(selected);
        const PictureFields next = randomPicture(r, r.chance(70));
        const bool replaced = replacePicture(p.doc, next);

        // A refusal must leave all three texts exactly as given.
        if (!replaced) {
            QCOMPARE(p.doc.htmlText(), html);
            QCOMPARE(p.doc.guideText(), guide);
            QCOMPARE(p.list.entries(), entries);
            // A plain picture whose marker is first found at its own place is always replaced.
            const auto [file, keyword] = std::pair(entries[selected].mid(9).section(" Keyword: ", 0, 0),
                                                   entries[selected].section(" Keyword: ", 1));
            // own is the offset of the picture's piece in the HTML, and own + 8 is just past a
            // leading "<CENTER>", where a centred picture's marker starts. A plain picture may
            // only be refused if its marker and file are first found somewhere else, such as in an
            // earlier wild line.
            const qsizetype own = pieces.mid(0, pictureAt[pick]).join(QString()).size();
            const qsizetype first = html.indexOf("<!--" + keyword + "--><IMG SRC = " + file, 0, Qt::CaseInsensitive);
            QVERIFY2(!plainAt[pick] || (first != own && first != own + 8), qPrintable(html));
            continue;
        }
        ++replacedCount;
        int swappedAt = -1;
        // Each picture piece is swapped in turn for the new fragment; the piece whose joined page
        // equals the result is the one replaced, which shows nothing else moved.
        for (int at : pictureAt) {
            QStringList swapped = pieces;
            swapped[at] = pictureFragment(next) + CrLf;
            if (swapped.join(QString()) == p.doc.htmlText())
                swappedAt = at;
        }
        QVERIFY2(swappedAt >= 0, qPrintable(html + "\n=>\n" + p.doc.htmlText()));
        QStringList expectedEntries = entries;
        // Only the selected entry changes, to the new picture's entry.
        expectedEntries[selected] = pictureEntry(next);
        QCOMPARE(p.list.entries(), expectedEntries);
        // The guide keeps every other character: the first copy of the old line gives way to the new one.
        const QString oldLine = guideOf[swappedAt];
        // The search ignores case, as the lookup does, so the first copy found is the one the new
        // line must replace.
        const qsizetype g = guide.indexOf(oldLine, 0, Qt::CaseInsensitive);
        QVERIFY(g >= 0);
        QCOMPARE(p.doc.guideText(), guide.left(g) + pictureGuideLine(next) + guide.mid(g + oldLine.size()));
    }
    // The rounds must exercise real replacements, not only refusals.
    QVERIFY(replacedCount > 1000);
}

void TestPicture::notAPictureNamesTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // The message names the file by its bare name; a path is cut to the part after the last slash.
    QTest::newRow("bare name") << "notes.gif"
                               << "\"notes.gif\" is not a picture Quorvin can show.";
    QTest::newRow("by its name alone") << "/home/me/my pages/notes.gif"
                                       << "\"notes.gif\" is not a picture Quorvin can show.";
}

void TestPicture::notAPictureNamesTheFile()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    QCOMPARE(notAPictureMessage(file), message);
}

// Finding a picture again from its entry, by its marker and the attribute names close behind it.

void TestPicture::pictureElement_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<pages::Picture>("element");
    QTest::addColumn<Extent>("htmlAt");
    QTest::addColumn<Extent>("guideAt");

    // ext turns a Span into an Extent, adding extra to the length; rows pass 2 so the HTML extent
    // covers the CR LF after the fragment, while the guide extent stops before its line end.
    const auto ext = [](pages::Span s, int extra = 0) { return Extent{s.start, s.length + extra}; };
    // Each row puts the picture between a text line and a moon picture, so the lookup must stop at
    // its own tag and line.
    const auto row = [&](const char *name, const pages::Picture &pic) {
        pages::Page p;
        pages::Text before;
        before.text = "Before";
        p.add(before);
        pages::Span h, g;
        p.add(pic, &h, &g);
        p.add(pages::Picture{"moon.gif", "m1"});
        QTest::newRow(name) << p.html << p.guide << pic << ext(h, 2) << ext(g);
    };
    pages::Picture pic;
    row("sun", pic);
    pic.centered = true;
    row("centered", pic);
    // Back to the defaults, then only the caption is cleared.
    pic = {};
    pic.alt = "";
    row("empty caption", pic);
    // Blanks, quotes, an equals sign inside the caption and a letter O among digits are all read
    // back as written.
    pic = {"my sun picture.jpg", "sun 1", "50%", "4O", "a \"big\" = sun", "none"};
    row("free text values", pic);
    pic = {"p2345678901234567890123456.gif", "k123456789", "100", "200", "", "1"};
    row("longest values the windows allow", pic);
    pic.centered = true;
    row("longest values, centered", pic);
    // A picture kept in a folder of the page's folder is named by its address, however long.
    pic = {"p23456789012345678901234567.gif", "k123456789", "100", "200", "", "1"};
    row("file name one character longer than a short one's windows", pic);
    pic = {"photos/holiday%202026/the%20beach%20at%20sunset%20from%20the%20hill.jpg", "beach", "640", "480",
           "The beach", "0"};
    row("picture named by a long address", pic);
    pic.centered = true;
    row("picture named by a long address, centered", pic);

    {
        pages::Page p;
        pages::Span h, g;
        // Two pictures share one entry, and the lookup takes the first in the page.
        p.add(pages::Picture{}, &h, &g);
        p.add(pages::Picture{"sun.gif", "s1", "1", "2", "other", "3"});
        QTest::newRow("two alike: the first wins") << p.html << p.guide << pages::Picture{} << ext(h, 2) << ext(g);
    }
    {
        pages::Page p;
        // addHtml and addGuide return the span of exactly what they add.
        const pages::Span h = p.addHtml("<!--s1--><img src = sun.gif width = 40 height = 30 alt = \"Sun\" border = 0>");
        const pages::Span g = p.addGuide("PICTURE - SUN.GIF (HEIGHT 30, WIDTH 40, KEYWORD S1)");
        QTest::newRow("tags in lower case") << p.html << p.guide << pages::Picture{} << ext(h, 2) << ext(g);
    }
    {
        // "<CENTER>" in front alone does not make it centred: the closing tag must follow the image.
        pages::Page p;
        // "<CENTER>" goes in before the span starts, so the extent covers only the fragment and
        // its line end.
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
        // The guide is replaced by an uncentred picture's line, which does not match the centred
        // picture, so the guide extent comes back empty while the HTML is still found.
        p.guide = pages::Picture{}.guideLine() + pages::CrLf; // the line of an uncentred picture
        QTest::newRow("guide line not there") << p.html << p.guide << centred << ext(h, 2) << Extent{};
    }
}

void TestPicture::pictureElement()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(pages::Picture, element);
    // The lookup starts from the entry text and the two texts and nothing else.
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

void TestPicture::pictureWorkedExample()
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
    // Head is 107 characters, as the removal below confirms, so the picture starts there; the
    // fragment is 74 characters and its CR LF makes 76. The guide line "Picture - sun.gif (Height
    // 30, Width 40, Keyword s1)" is 51 characters from offset 0, its line end not included.
    QCOMPARE(found->html, (Extent{107, 76}));
    QCOMPARE(found->guide, (Extent{0, 51}));

    // Removing it takes its line end along, and leaves the line end of its guide line.
    QString html = page.html, guide = page.guide;
    html.remove(found->html.start, found->html.length);
    guide.remove(found->guide.start, found->guide.length);
    QCOMPARE(html, pages::head());
    QCOMPARE(guide, pages::CrLf);
}

void TestPicture::pictureNotFound_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("entry");

    // Each row builds a page holding only that picture; the values are chosen so that the lookup
    // must fail.
    const auto row = [](const char *name, const pages::Picture &pic) {
        pages::Page p;
        p.add(pic);
        QTest::newRow(name) << p.html << pic.entry();
    };
    row("caption too long for the windows behind a long address",
        {"photos/holiday%202026/beach.jpg", "beach", "640", "480", QString(40, 'a'), "0"});
    row("caption too long for the windows", {"sun.gif", "s1", "40", "30", QString(40, 'a'), "0"});
    row("file name holding alt", {"salt.gif", "s1"});
    row("file name holding height", {"heights.gif", "s1"});
    row("file name holding border", {"border.gif", "s1"});
    row("keyword holding alt", {"sun.gif", "ALT"});
    row("keyword holding height", {"sun.gif", "Height"});
    row("keyword holding border", {"sun.gif", "noborder"});
    row("caption holding border", {"sun.gif", "s1", "40", "30", "no border", "0"});
    row("caption holding the tag end", {"sun.gif", "s1", "40", "30", "a>b", "0"});
    // The word keyword in the file name also blocks the lookup.
    row("file name holding keyword", {"mykeyword.gif", "s1"});

    const pages::Picture sun;
    const QString fragment = sun.fragment();
    QTest::newRow("empty page") << "" << sun.entry();
    // Without a CR LF after the fragment the picture is not found, unlike the end-of-page replace
    // row, where the CR LF is there.
    QTest::newRow("no line end behind it") << pages::head() + fragment << sun.entry();
    // chopped(1) drops the fragment's final ">" and "></CENTER>" puts it back, leaving a closing
    // tag with no opening one, at offset 0.
    QTest::newRow("fragment at the very start, centred") << fragment.chopped(1) + "></CENTER>\r\n" << sun.entry();
    QTest::newRow("closing centre tag without the opening one") << pages::head() + fragment + "</CENTER>\r\n"
                                                                << sun.entry();
    // Each missing attribute stops the lookup on its own, even with everything else in place.
    QTest::newRow("no height") << "<!--s1--><IMG SRC = sun.gif WIDTH = 40 ALT = \"Sun\" BORDER = 0>\r\n" << sun.entry();
    QTest::newRow("no caption") << "<!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 BORDER = 0>\r\n" << sun.entry();
    QTest::newRow("no border") << "<!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\">\r\n"
                               << sun.entry();
    QTest::newRow("no tag end") << "<!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0"
                                << sun.entry();
    QTest::newRow("other keyword") << pages::head() + fragment + "\r\n"
                                   << "Picture: sun.gif Keyword: s2";
    QTest::newRow("entry without keyword") << pages::head() + fragment + "\r\n"
                                           << "Picture: sun.gif";
}

void TestPicture::pictureNotFound()
{
    QFETCH(QString, html);
    QFETCH(QString, entry);
    // Only failure is checked, so the HTML is passed as the guide text too.
    QVERIFY(!locatePicture(entry, html, html));
}

QTEST_APPLESS_MAIN(TestPicture)
#include "tst_picture.moc"
