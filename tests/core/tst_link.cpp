/*
 * Data-driven Qt tests for the link element. They build LinkFields or pages::Link values and check
 * what the link functions do with them: linkFragment, linkGuideLine and linkEntry render a link,
 * validateLink checks its fields, and insertLink and replaceLink edit a StringPage document. Other
 * slots cover pageLinkColour, captionPreviewSize, locateLink, parseLinkCaption and
 * looksLikeEmailAddress. Each *_data slot fills rows that QFETCH or QTEST read back in the slot of
 * the same name. The helpers captionLink and pictureLink fill fields, and LinkPage sets up a
 * ready-made page holding one selected link.
 */
#include "ElementPages.h"
#include "LinkElement.h"
#include "StringPage.h"

#include <QTest>

using namespace qv;

// Registering these types lets QTest::addColumn and QFETCH carry them through data rows; without
// it those columns would not compile.
Q_DECLARE_METATYPE(qv::LinkFields)
Q_DECLARE_METATYPE(qv::LinkCheck)
Q_DECLARE_METATYPE(qv::LinkCaption::Kind)

namespace {

// A lone double quote, spliced into expected strings where attribute values such as ALT stand in
// quotes.
const QString q = QStringLiteral("\"");

// Sets only address, caption and keyword, so face, size, kind and styles keep the LinkFields
// defaults. The outputs rows show those defaults render as FACE="Times New Roman" SIZE=4 with a
// "Link to" guide line.
LinkFields captionLink(const QString &address, const QString &caption, const QString &keyword)
{
    LinkFields f;
    f.address = address;
    f.caption = caption;
    f.keyword = keyword;
    return f;
}

// Ticks usePicture and fills every picture box, so the result passes validateLink; the validation
// rows then clear boxes one or two at a time to see which check fires first.
LinkFields pictureLink(const QString &address, const QString &file, const QString &keyword)
{
    LinkFields f;
    f.address = address;
    f.keyword = keyword;
    f.usePicture = true;
    f.pictureFile = file;
    f.height = "40";
    f.width = "120";
    f.border = "0";
    f.alt = "Download";
    return f;
}

// A page with a head, a link to a.html (keyword k) and a line break after it.
struct LinkPage {
    // The page under test; the constructor writes its HTML, guide and list through p.doc.
    StringPage p;
    LinkPage()
    {
        // The anchor is followed by a CRLF and a line break, so the replace tests can check that
        // the text after the link survives unchanged.
        p.doc.setHtmlText("<HEAD>\r\n</HEAD>\r\n<!--k--><A HREF=a.html><PRE><FONT FACE=Arial SIZE=3>A</FONT></PRE></A>"
                          "\r\n<BR>\r\n");
        // The guide ends in an empty line, which must still be there after the link's own guide
        // line is replaced.
        p.doc.setGuideText("Link to a.html, Keyword k\r\n\r\n");
        p.doc.addListEntry("Link: a.html Keyword: k");
        p.doc.addListEntry("-- Line Break --");
        // Selecting entry 0 matters because replaceLink finds the link through the selected entry;
        // with no selection it finds nothing.
        p.list.setCurrentIndex(0);
    }
};

} // namespace

// Each private slot is a test function, and QTest pairs every slot with the *_data slot of the
// same name that supplies its rows.
class TestLink : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outputs_data();
    void outputs();
    void validation_data();
    void validation();
    void insertGoesToTheEnd();
    void emailAddressForm_data();
    void emailAddressForm();
    void replaceInPlace_data();
    void replaceInPlace();
    void replaceTheFirstOfTwoLikeLinks();
    void replaceWithAChangedKind();
    void replaceFindsNothing_data();
    void replaceFindsNothing();
    void replaceWithoutGuideLine();
    void pageLinkColour_data();
    void pageLinkColour();
    void previewSize_data();
    void previewSize();

    void linkElement_data();
    void linkElement();
    void linkFoundWhereverItStands();
    void linkNotFound_data();
    void linkNotFound();
    void linkCaption_data();
    void linkCaption();
};

// One LinkFields per row, with the three strings it must produce: the HTML fragment, the guide
// line and the list entry.
void TestLink::outputs_data()
{
    QTest::addColumn<LinkFields>("link");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("entry");

    // Centring and bold nest with CENTER outside B. The default face has a blank, so it is written
    // in quotes.
    LinkFields page = captionLink("page2.html", "Next page", "next");
    page.kind = LinkKind::Page;
    page.bold = true;
    page.centered = true;
    QTest::newRow("page, centred and bold")
        << page
        << "<!--next--><A HREF=page2.html><CENTER><B><PRE><FONT FACE=\"Times New Roman\" SIZE=4>Next page</FONT></PRE>"
           "</B></CENTER></A>\r\n"
        << "Link to page2.html, Keyword next\r\n"
        << "Link: page2.html Keyword: next";

    // The Email kind puts mailto: before the address in the HREF and in the entry, while the guide
    // line says "Email to" with the bare address. A face without a blank is written without
    // quotes.
    LinkFields mail = captionLink("sales", "Write to us", "mail");
    mail.kind = LinkKind::Email;
    mail.face = "Arial";
    mail.size = "3";
    QTest::newRow("e-mail")
        << mail << "<!--mail--><A HREF=mailto:sales><PRE><FONT FACE=Arial SIZE=3>Write to us</FONT></PRE></A>\r\n"
        << "Email to sales, Keyword mail\r\n"
        << "Link: mailto:sales Keyword: mail";

    // A picture replaces the PRE/FONT caption with an IMG tag whose attributes stand as "NAME =
    // value" in the order SRC, WIDTH, HEIGHT, ALT, BORDER, with only ALT in quotes.
    LinkFields file = pictureLink("files.zip", "logo.gif", "dl");
    file.kind = LinkKind::File;
    QTest::newRow("file with a picture")
        << file
        << "<!--dl--><A HREF=files.zip><IMG SRC = logo.gif WIDTH = 120 HEIGHT = 40 ALT = " + q + "Download" + q +
               " BORDER = 0></A>\r\n"
        << "Link to files.zip, Keyword dl\r\n"
        << "Link: files.zip Keyword: dl";

    // Clearing alt still writes ALT = "". pictureCentered wraps only the IMG in CENTER, and a file
    // name holding a blank is not quoted.
    LinkFields centredPicture = pictureLink("http://x.org/", "a b.jpg", "pic");
    centredPicture.pictureCentered = true;
    centredPicture.alt = QString();
    QTest::newRow("web with a centred picture")
        << centredPicture
        << "<!--pic--><A HREF=http://x.org/><CENTER><IMG SRC = a b.jpg WIDTH = 120 HEIGHT = 40 ALT = " + q + q +
               " BORDER = 0></CENTER></A>\r\n"
        << "Link to http://x.org/, Keyword pic\r\n"
        << "Link: http://x.org/ Keyword: pic";

    // With all four styles, the tags open in the order CENTER, U, I, B around the PRE and close in
    // reverse.
    LinkFields styled = captionLink("s.html", "All", "all");
    styled.bold = styled.italics = styled.underlined = styled.centered = true;
    QTest::newRow("all four styles nest")
        << styled
        << "<!--all--><A HREF=s.html><CENTER><U><I><B><PRE><FONT FACE=\"Times New Roman\" SIZE=4>All</FONT></PRE>"
           "</B></I></U></CENTER></A>\r\n"
        << "Link to s.html, Keyword all\r\n"
        << "Link: s.html Keyword: all";

    LinkFields italicUnderlined = captionLink("s.html", "Two", "two");
    italicUnderlined.italics = italicUnderlined.underlined = true;
    QTest::newRow("two styles")
        << italicUnderlined
        << "<!--two--><A HREF=s.html><U><I><PRE><FONT FACE=\"Times New Roman\" SIZE=4>Two</FONT></PRE></I></U></A>\r\n"
        << "Link to s.html, Keyword two\r\n"
        << "Link: s.html Keyword: two";

    // The Email kind adds mailto: even when the typed address already has it, so the HREF and
    // entry hold it twice while the guide line shows the address as typed.
    LinkFields doubled = captionLink("mailto:me@x.org", "Me", "me");
    doubled.kind = LinkKind::Email;
    QTest::newRow("typed mailto stands twice")
        << doubled
        << "<!--me--><A HREF=mailto:mailto:me@x.org><PRE><FONT FACE=\"Times New Roman\" SIZE=4>Me</FONT></PRE></A>\r\n"
        << "Email to mailto:me@x.org, Keyword me\r\n"
        << "Link: mailto:mailto:me@x.org Keyword: me";

    // Values go out exactly as typed: no trimming, no escaping of & or tags. The face with a comma
    // and blank is quoted, and the size is not checked.
    LinkFields raw = captionLink(" a&b.html ", "<b>x</b> & y", "<k>");
    raw.face = "Comic, Sans";
    raw.size = "big";
    QTest::newRow("values as typed")
        << raw
        << "<!--<k>--><A HREF= a&b.html ><PRE><FONT FACE=\"Comic, Sans\" SIZE=big><b>x</b> & y</FONT></PRE></A>\r\n"
        << "Link to  a&b.html , Keyword <k>\r\n"
        << "Link:  a&b.html  Keyword: <k>";
}

void TestLink::outputs()
{
    QFETCH(LinkFields, link);
    QFETCH(QString, fragment);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    // All three outputs come from the same fields, so a change to one renderer is caught in its
    // own compare.
    QCOMPARE(linkFragment(link), fragment);
    QCOMPARE(linkGuideLine(link), guide);
    QCOMPARE(linkEntry(link), entry);
}

// Rows that clear two fields show the order of the checks: address, caption, picture, height,
// width, border, keyword. The earlier check wins.
void TestLink::validation_data()
{
    QTest::addColumn<LinkFields>("link");
    QTest::addColumn<LinkCheck>("check");

    const LinkFields caption = captionLink("a.html", "A", "k");
    const LinkFields picture = pictureLink("a.html", "a.gif", "k");
    QTest::newRow("caption link passes") << caption << LinkCheck::Passed;
    QTest::newRow("picture link passes") << picture << LinkCheck::Passed;

    // Default fields with face and size cleared still fail on the address first, since that check
    // comes before all others.
    LinkFields empty;
    empty.face.clear();
    empty.size.clear();
    QTest::newRow("all empty: address first") << empty << LinkCheck::NoAddress;

    LinkFields noCaption = caption;
    noCaption.caption.clear();
    noCaption.keyword.clear();
    QTest::newRow("caption before keyword") << noCaption << LinkCheck::NoCaption;

    // A picture file filled in counts for nothing while usePicture is false, so the missing
    // caption is reported.
    LinkFields chosenButUnticked = picture;
    chosenButUnticked.usePicture = false;
    QTest::newRow("chosen picture, box unticked, no caption") << chosenButUnticked << LinkCheck::NoCaption;

    // A picture link needs no caption, since the IMG stands in its place.
    LinkFields pictureNoCaption = picture;
    pictureNoCaption.caption.clear();
    QTest::newRow("picture needs no caption") << pictureNoCaption << LinkCheck::Passed;

    LinkFields noFile = picture;
    noFile.pictureFile.clear();
    noFile.height.clear();
    QTest::newRow("picture before height") << noFile << LinkCheck::NoPicture;

    LinkFields noHeight = picture;
    noHeight.height.clear();
    noHeight.width.clear();
    QTest::newRow("height before width") << noHeight << LinkCheck::NoHeight;

    LinkFields noWidth = picture;
    noWidth.width.clear();
    noWidth.border.clear();
    QTest::newRow("width before border") << noWidth << LinkCheck::NoWidth;

    LinkFields noBorder = picture;
    noBorder.border.clear();
    noBorder.keyword.clear();
    QTest::newRow("border before keyword") << noBorder << LinkCheck::NoBorder;

    // A border of "0" and a height of "tall" both pass, so these rows show no numeric or non-zero
    // check on the picture boxes.
    LinkFields zeroBorder = picture;
    zeroBorder.border = "0";
    zeroBorder.height = "tall";
    QTest::newRow("0 and words are sizes") << zeroBorder << LinkCheck::Passed;

    // Picture boxes are checked only when usePicture is set, so an empty height does not stop a
    // caption link.
    LinkFields captionIgnoresPicture = caption;
    captionIgnoresPicture.height.clear();
    QTest::newRow("caption link ignores picture boxes") << captionIgnoresPicture << LinkCheck::Passed;

    LinkFields noKeyword = caption;
    noKeyword.keyword.clear();
    QTest::newRow("keyword last") << noKeyword << LinkCheck::NoKeyword;
}

void TestLink::validation()
{
    QFETCH(LinkFields, link);
    QFETCH(LinkCheck, check);
    QCOMPARE(validateLink(link), check);
    // Every failing check must have a message, and a passed check must have none.
    QCOMPARE(linkCheckMessage(check).isEmpty(), check == LinkCheck::Passed);
}

// The HTML and guide selections are set mid-text to show that insertLink ignores them and always
// appends.
void TestLink::insertGoesToTheEnd()
{
    StringPage p;
    p.doc.setHtmlText("<HEAD>\r\n</HEAD>\r\n");
    p.doc.setGuideText("one\r\ntwo\r\n");
    p.html.setSelection(2, 3);
    p.guide.setSelection(0, 0);
    insertLink(p.doc, captionLink("a.html", "A", "k"));
    // The fragment follows the head directly and ends in CRLF; the guide line follows the existing
    // lines, and the entry goes into the empty list.
    QCOMPARE(p.doc.htmlText(),
             QString("<HEAD>\r\n</HEAD>\r\n<!--k--><A HREF=a.html><PRE><FONT FACE=\"Times New Roman\" "
                     "SIZE=4>A</FONT></PRE></A>\r\n"));
    QCOMPARE(p.doc.guideText(), QString("one\r\ntwo\r\nLink to a.html, Keyword k\r\n"));
    QCOMPARE(p.list.entries(), QStringList{"Link: a.html Keyword: k"});
    // After the insert the HTML caret sits at the very end with nothing selected, and the guide
    // caret is at its end too.
    QCOMPARE(p.html.selStart(), p.html.length());
    QCOMPARE(p.html.selLength(), 0);
    QCOMPARE(p.guide.selStart(), p.guide.length());
}

// Expected texts keep the "\r\n<BR>\r\n" after the anchor and the guide's trailing empty line, so
// only the link's own text is swapped.
void TestLink::replaceInPlace_data()
{
    QTest::addColumn<LinkFields>("link");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("entry");

    LinkFields caption = captionLink("b.html", "B", "k2");
    caption.bold = true;
    QTest::newRow("new caption, address and keyword") << caption
                                                      << "<HEAD>\r\n</HEAD>\r\n<!--k2--><A HREF=b.html><B><PRE><FONT "
                                                         "FACE=\"Times New Roman\" SIZE=4>B</FONT></PRE></B>"
                                                         "</A>\r\n<BR>\r\n"
                                                      << "Link to b.html, Keyword k2\r\n\r\n"
                                                      << "Link: b.html Keyword: k2";

    // Same address and keyword as the page's link, but a picture caption, so the kind of caption
    // can change in place.
    const LinkFields picture = pictureLink("a.html", "p.gif", "k");
    QTest::newRow("caption becomes a picture")
        << picture
        << "<HEAD>\r\n</HEAD>\r\n<!--k--><A HREF=a.html><IMG SRC = p.gif WIDTH = 120 HEIGHT = 40 ALT = " + q +
               "Download" + q + " BORDER = 0></A>\r\n<BR>\r\n"
        << "Link to a.html, Keyword k\r\n\r\n"
        << "Link: a.html Keyword: k";
}

// The old link, its guide line and its entry give way to the new ones at their places;
// each line keeps exactly one line end, however often it is edited.
void TestLink::replaceInPlace()
{
    QFETCH(LinkFields, link);
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    LinkPage page;
    // Three passes with the same fields: from the second pass on, the link is found by the entry
    // the previous pass wrote. The texts must then come out identical, so no extra CRLF piles up.
    for (int edit = 0; edit < 3; ++edit) {
        QVERIFY(replaceLink(page.p.doc, link));
        QCOMPARE(page.p.doc.htmlText(), html);
        QCOMPARE(page.p.doc.guideText(), guide);
        QCOMPARE(page.p.list.entries(), (QStringList{entry, "-- Line Break --"}));
        // The replaced entry keeps its place and stays selected.
        QCOMPARE(page.p.list.currentIndex(), 0);
        QCOMPARE(page.p.html.selStart(), page.p.html.length());
        QCOMPARE(page.p.guide.selStart(), page.p.guide.length());
    }
}

void TestLink::replaceTheFirstOfTwoLikeLinks()
{
    StringPage p;
    // The two links differ only in the case of the address and in their caption; the list's second
    // entry is the one selected.
    const QString first = "<!--k--><A HREF=a.html><PRE><FONT FACE=Arial SIZE=3>First</FONT></PRE></A>\r\n";
    const QString second = "<!--k--><A HREF=A.HTML><PRE><FONT FACE=Arial SIZE=3>Second</FONT></PRE></A>\r\n";
    p.doc.setHtmlText(first + second);
    p.doc.setGuideText("Link to a.html, Keyword k\r\nLink to A.HTML, Keyword k\r\n");
    p.doc.addListEntry("Link: a.html Keyword: k");
    p.doc.addListEntry("Link: A.HTML Keyword: k");
    p.list.setCurrentIndex(1);
    QVERIFY(replaceLink(p.doc, captionLink("c.html", "Third", "k3")));
    // The search ignores case: the first link and the first guide line give way, the selected entry too.
    QCOMPARE(p.doc.htmlText(),
             "<!--k3--><A HREF=c.html><PRE><FONT FACE=\"Times New Roman\" SIZE=4>Third</FONT></PRE></A>\r\n" + second);
    QCOMPARE(p.doc.guideText(), QString("Link to c.html, Keyword k3\r\nLink to A.HTML, Keyword k\r\n"));
    // Only the selected entry changes, even though the HTML and guide changes land on the first
    // link.
    QCOMPARE(p.list.entries(), (QStringList{"Link: a.html Keyword: k", "Link: c.html Keyword: k3"}));
}

void TestLink::replaceWithAChangedKind()
{
    StringPage p;
    // The page starts with an Email link, which is then replaced by a web link with the same
    // caption and keyword.
    p.doc.setHtmlText("<!--m--><A HREF=mailto:sales><PRE><FONT FACE=Arial SIZE=3>Mail</FONT></PRE></A>\r\n");
    p.doc.setGuideText("Email to sales, Keyword m\r\n");
    p.doc.addListEntry("Link: mailto:sales Keyword: m");
    p.list.setCurrentIndex(0);
    LinkFields web = captionLink("sales.html", "Mail", "m");
    web.face = "Arial";
    web.size = "3";
    QVERIFY(replaceLink(p.doc, web));
    QCOMPARE(p.doc.htmlText(),
             QString("<!--m--><A HREF=sales.html><PRE><FONT FACE=Arial SIZE=3>Mail</FONT></PRE></A>\r\n"));
    // The old guide line is found by the link's old kind, so the guide follows the change.
    QCOMPARE(p.doc.guideText(), QString("Link to sales.html, Keyword m\r\n"));
    QCOMPARE(p.list.entries(), QStringList{"Link: sales.html Keyword: m"});

    // Switching back to Email finds the "Link to" guide line written by the previous replace and
    // turns it into "Email to". The entry gets the mailto: prefix again.
    web.kind = LinkKind::Email;
    QVERIFY(replaceLink(p.doc, web));
    QCOMPARE(p.doc.guideText(), QString("Email to sales.html, Keyword m\r\n"));
    QCOMPARE(p.list.entries(), QStringList{"Link: mailto:sales.html Keyword: m"});
}

// Each row puts an entry that does not match the page's link in place of entry 0, or leaves no
// entry selected.
void TestLink::replaceFindsNothing_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("selected");
    QTest::newRow("keyword differs") << "Link: a.html Keyword: other" << 0;
    QTest::newRow("address differs") << "Link: b.html Keyword: k" << 0;
    QTest::newRow("entry without keyword") << "Link: a.html" << 0;
    QTest::newRow("no entry selected") << "Link: a.html Keyword: k" << -1;
}

void TestLink::replaceFindsNothing()
{
    QFETCH(QString, entry);
    QFETCH(int, selected);
    LinkPage page;
    // The selected entry is swapped out, while the HTML and guide still hold the link to a.html
    // with keyword k.
    page.p.list.removeEntry(0);
    page.p.list.insertEntry(0, entry);
    page.p.list.setCurrentIndex(selected);
    // A selection is set before the call so the test can check that a failed replace leaves it
    // alone.
    page.p.html.setSelection(3, 2);
    const QString html = page.p.doc.htmlText(), guide = page.p.doc.guideText();
    const QStringList entries = page.p.list.entries();
    // When nothing matches, replaceLink returns false and changes no text, entry or selection.
    QVERIFY(!replaceLink(page.p.doc, captionLink("z.html", "Z", "z")));
    QCOMPARE(page.p.doc.htmlText(), html);
    QCOMPARE(page.p.doc.guideText(), guide);
    QCOMPARE(page.p.list.entries(), entries);
    QCOMPARE(page.p.html.selStart(), 3);
    QCOMPARE(page.p.html.selLength(), 2);
}

// The guide is typed over so that no guide line matches. The replace still succeeds, updating the
// HTML and the entry and leaving the guide as it was.
void TestLink::replaceWithoutGuideLine()
{
    LinkPage page;
    page.p.doc.setGuideText("typed over\r\n");
    QVERIFY(replaceLink(page.p.doc, captionLink("b.html", "B", "k")));
    QVERIFY(page.p.doc.htmlText().contains("<!--k--><A HREF=b.html><PRE>"));
    QCOMPARE(page.p.doc.guideText(), QString("typed over\r\n"));
    QCOMPARE(page.p.list.entry(0), QString("Link: b.html Keyword: k"));
}

// The colour column holds the expected DisplayColour value, or -1 when no LINK= is found at all.
// The value is read from the BODY tag's LINK= attribute.
void TestLink::pageLinkColour_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("colour"); // -1: none
    const QString head = "<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n\r\n";
    QTest::newRow("dark green") << head + "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n"
                                << 0x008000;
    QTest::newRow("turquoise shows its display value")
        << head + "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#408080 VLINK=#FF0000>\r\n"
        << 0x808000;
    // The attribute name in lower case is still found. The expected value holds the bytes of the
    // page's hex value in reverse order.
    QTest::newRow("red, reversed bytes") << "<BODY link=#FF0000>" << 0x0000FF;
    // A lower-case hex value, an unknown value and a cut-off value all give black (0) rather than
    // no colour. So a value counts only when it matches a known upper-case spelling; otherwise
    // black is used, as long as LINK= is present.
    QTest::newRow("lower-case value is black") << "<BODY LINK=#ff8080 VLINK=#FF0000>" << 0;
    QTest::newRow("unknown value is black") << "<BODY LINK=#123456>" << 0;
    QTest::newRow("cut-off value is black") << "<BODY LINK=#80" << 0;
    QTest::newRow("no LINK=") << head + "<BODY TEXT=#000000>\r\n" << -1;
    QTest::newRow("empty page") << QString() << -1;
}

void TestLink::pageLinkColour()
{
    QFETCH(QString, html);
    QFETCH(int, colour);
    // The qv:: prefix is needed because the slot of the same name would otherwise hide the free
    // function.
    const std::optional<DisplayColour> found = qv::pageLinkColour(html);
    QCOMPARE(found.has_value(), colour >= 0);
    if (found)
        QCOMPARE(*found, DisplayColour(colour));
}

// Sizes "1" to "7" map to the listed point sizes. Every other string, including "0", "8", a signed
// size, an empty string or a size with a trailing blank, gives no value, marked here by 0.0.
void TestLink::previewSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("points"); // 0: unchanged
    const double points[] = {8.25, 9.75, 12, 13.5, 18, 24, 39.75};
    // Each row is named after the size it tests.
    for (int i = 0; i < 7; ++i)
        QTest::newRow(qPrintable(QString::number(i + 1))) << QString::number(i + 1) << points[i];
    QTest::newRow("0") << "0" << 0.0;
    QTest::newRow("8") << "8" << 0.0;
    QTest::newRow("+1") << "+1" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("4 with a blank") << "4 " << 0.0;
}

void TestLink::previewSize()
{
    QFETCH(QString, size);
    QFETCH(double, points);
    const std::optional<double> found = captionPreviewSize(size);
    // A zero in the points column stands for "no value", so has_value must match points > 0.
    QCOMPARE(found.has_value(), points > 0);
    if (found)
        QCOMPARE(*found, points);
}

// Finding a link again from its entry, and reading its caption back.

void TestLink::linkElement_data()
{
    // Each row gives the page texts, the entry used to search, and the expected parts and extents
    // of the link that is found.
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

    // Converts a span recorded while building the page into the Extent type that locateLink
    // reports.
    const auto ext = [](pages::Span s) { return Extent{s.start, s.length}; };
    // Puts a picture before the link and text after it, so the link neither starts nor ends the
    // page. h and g receive where the link's HTML and guide line were written, and the expected
    // values are taken from the link itself.
    const auto row = [&](const char *name, const pages::Link &link) {
        pages::Page p;
        p.add(pages::Picture{});
        pages::Span h, g;
        p.add(link, &h, &g);
        pages::Text after;
        after.text = "After";
        p.add(after);
        QTest::newRow(name) << p.html << p.guide << link.entry() << link.href() << link.address << link.email
                            << link.keyword << link.caption << ext(h) << ext(g);
    };
    pages::Link link;
    // A default Link has address page2.html, keyword next and no e-mail, as the "two alike" row
    // shows; only its caption is set here. The textCaption flags are bold, italics, underline and
    // centred, in that order.
    link.caption = pages::textCaption("Times New Roman", "4", "Next page", true, false, false, true);
    row("page link", link);
    // Brace order is address, e-mail flag, keyword and caption.
    link = {"sales", true, "mail", pages::textCaption("Arial", "3", "Write to us")};
    row("e-mail link", link);
    link = {"files.zip", false, "dl", pages::pictureCaption("logo.gif", "120", "40", "Download", "0")};
    row("file link with a picture", link);
    link = {"mailto:sales", true, "mail", "Write"};
    row("e-mail address typed with mailto", link);
    // The address holds a ">", so the search must not stop at the first ">" inside the anchor.
    link = {"http://example.com/a>b", false, "k", "x"};
    row("address holding a tag end", link);
    // An empty caption must still be found and read back as empty.
    link = {"page2.html", false, "next", ""};
    row("empty caption", link);

    {
        pages::Page p;
        pages::Span h, g;
        // Two links with the same address and keyword; the expected extents are those of the first
        // one written.
        p.add(pages::Link{}, &h, &g);
        p.add(pages::Link{"page2.html", false, "next", "Second"});
        const pages::Link first;
        QTest::newRow("two alike: the first wins")
            << p.html << p.guide << first.entry() << "page2.html"
            << "page2.html" << false << "next" << first.caption << ext(h) << ext(g);
    }
    {
        pages::Page p;
        // Tags in lower case and a guide line in other letter case are still matched by an entry
        // written in the usual case.
        const pages::Span h = p.addHtml("<!--next--><a href=page2.html>Next</a>");
        const pages::Span g = p.addGuide("link to PAGE2.HTML, keyword NEXT");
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
        // A guide line written as if for a web link, with the mailto: form, does not match an
        // e-mail link. So the guide extent is the empty Extent while the HTML is still found.
        p.addGuide("Link to mailto:sales, Keyword mail");
        QTest::newRow("guide line of the other kind") << p.html << p.guide << mail.entry() << "mailto:sales"
                                                      << "sales" << true << "mail"
                                                      << "Write" << ext(h) << Extent{};
    }
}

void TestLink::linkElement()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    // locateLink returns an empty result when the link is not found, so QVERIFY must pass before
    // any field is read.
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

void TestLink::linkFoundWhereverItStands()
{
    // At every place of the page, right up to its last character, behind near misses that begin
    // and end like the anchor, written in another letter case.
    const pages::Link link{"Page2.html", false, "Next", "x"};
    // The fragment is lowered so the anchor's case differs from the entry's.
    const QString fragment = link.fragment().toLower();
    // Same keyword comment and anchor start as the link, but another address and no anchor end.
    const QString nearMiss = "<!--next--><A HREF=Page3.html>";
    for (int padding = 0; padding < 40; ++padding) {
        // Between 0 and 8 dots, then the near miss, then a run of '<' growing to 39 characters, so
        // the real anchor appears at many offsets behind text that looks like its start.
        const QString html = QString(padding % 9, '.') + nearMiss + QString(padding, '<') + fragment;
        const auto found = locateLink(link.entry(), html, QString());
        QVERIFY2(found, QByteArray::number(padding));
        // The found extent must cover exactly the fragment at the end of the page.
        QCOMPARE(found->html, (Extent{int(html.size() - fragment.size()), int(fragment.size())}));
        // Removing the last character breaks the anchor end, and then nothing may be found.
        QVERIFY(!locateLink(link.entry(), html.chopped(1), QString()));
    }
}

void TestLink::linkNotFound_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("entry");
    const pages::Link link;
    // The head, the default link and a CRLF; the rows below search this page with entries that
    // differ in one part.
    const QString page = pages::head() + link.fragment() + pages::CrLf;
    QTest::newRow("empty page") << "" << link.entry();
    // The fragment ends in "</A>", so chopping four characters leaves an anchor with no end.
    QTest::newRow("no end of anchor") << pages::head() + link.fragment().chopped(4) + pages::CrLf << link.entry();
    // "nex" is a prefix of the keyword and must not match.
    QTest::newRow("other keyword") << page << "Link: page2.html Keyword: nex";
    QTest::newRow("other address") << page << "Link: page3.html Keyword: next";
    QTest::newRow("e-mail entry for a web link") << page << "Link: mailto:page2.html Keyword: next";
    QTest::newRow("entry without keyword") << page << "Link: page2.html";
    // The address holds the letters "keyword"; the row expects no match for the entry naming it.
    QTest::newRow("address holding keyword") << pages::head() + pages::Link{"keywords.html"}.fragment() + "\r\n"
                                             << "Link: keywords.html Keyword: next";
    // Its own "</A>" deleted by hand: the next "</A>" is another link's, which stays out of reach.
    QTest::newRow("own end deleted, another link behind")
        << pages::head() + link.fragment().chopped(4) + pages::CrLf +
               pages::Link{"page3.html", false, "other"}.fragment() + pages::CrLf
        << link.entry();
    // The address itself holds "</A>", and the row expects no match.
    QTest::newRow("anchor end inside the address") << pages::head() + pages::Link{"x</A>y"}.fragment() + "\r\n"
                                                   << "Link: x</A>y Keyword: next";
}

void TestLink::linkNotFound()
{
    QFETCH(QString, html);
    QFETCH(QString, entry);
    // The HTML is passed as the guide too; none of these rows may be found at all.
    QVERIFY(!locateLink(entry, html, html));
}

// The styles column lists the letters b, i and u for bold, italics and underline. The picture
// column lists file, width, height, alt and border, or is empty for text captions.
void TestLink::linkCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<LinkCaption::Kind>("kind");
    QTest::addColumn<bool>("centered");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styles"); // b, i, u
    QTest::addColumn<QStringList>("picture");

    using K = LinkCaption::Kind;
    // Text rows pass an empty list, which the test slot widens to five empty strings.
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
    // A signed size is kept as typed, and an empty text is still a text caption.
    QTest::newRow("typed size and empty text") << pages::textCaption("Arial", "+2", "") << K::Text << false << "Arial"
                                               << "+2"
                                               << ""
                                               << "" << none;
    // A caption text spanning two lines is read back whole.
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
    // An empty quoted face reads as an empty face, while the centring and bold around it are still
    // found.
    QTest::newRow("empty face in quotes")
        << "<CENTER><B><PRE><FONT FACE=\"\" SIZE=3>x</FONT></PRE></B></CENTER>" << K::Text << true << ""
        << "3"
        << "x"
        << "b" << none;
    // pictureCaption takes file, width, height, alt, border and optionally centred. A picture
    // caption leaves face, size and text empty.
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
    // Picture values are read back as typed, with no check that they are numbers.
    QTest::newRow("picture with free text values")
        << pages::pictureCaption("my logo.jpg", "50%", "4O", "a b", "none") << K::Picture << false << ""
        << ""
        << ""
        << "" << QStringList{"my logo.jpg", "50%", "4O", "a b", "none"};

    // Neither: the whole caption is the text.
    const auto neither = [&](const char *name, const QString &caption) {
        // A caption of neither kind reports no style or picture, and its whole string becomes the
        // text.
        QTest::newRow(name) << caption << K::Neither << false << ""
                            << "" << caption << "" << none;
    };
    neither("plain words", "Click here");
    neither("empty", "");
    // A text caption needs PRE around FONT, upper-case tags, a closing FONT and a SIZE; each row
    // below lacks one of these.
    neither("font tag without PRE", "<FONT FACE=Arial SIZE=3>x</FONT>");
    neither("tags in lower case", "<pre><font face=Arial size=3>x</font></pre>");
    neither("text caption without font end", "<PRE><FONT FACE=Arial SIZE=3>x</PRE>");
    neither("text caption without size", "<PRE><FONT FACE=Arial>x</FONT></PRE>");
    neither("bold tag alone", "<B>");
    // An IMG tag without the full set of attributes is not read as a picture.
    neither("image without attributes", "<IMG SRC = logo.gif>");
    // A file name holding an attribute word such as width, alt, height or border makes the caption
    // come back as Neither in these rows.
    neither("picture file holding width", pages::pictureCaption("width.gif", "1", "2", "a", "0"));
    neither("picture file holding alt", pages::pictureCaption("salt.gif", "1", "2", "a", "0"));
    neither("picture file holding height", pages::pictureCaption("heights.gif", "1", "2", "a", "0"));
    neither("picture file holding border", pages::pictureCaption("border.gif", "1", "2", "a", "0"));
}

void TestLink::linkCaption()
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
    // Text captions leave all five picture fields empty, so an empty expected list is widened to
    // five empty strings before comparing.
    if (picture.isEmpty())
        picture = QStringList(5, QString());
    QCOMPARE((QStringList{c.file, c.width, c.height, c.alt, c.border}), picture);
}

// Rows expect exactly one @ with a name before it, a domain holding a dot that is not at its end,
// and no blank, scheme, mailto: or path.
void TestLink::emailAddressForm_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("looksLikeEmail");
    QTest::newRow("plain") << "anna@example.com" << true;
    QTest::newRow("dots and a plus") << "anna.b+web@mail.example.co.uk" << true;
    QTest::newRow("with mailto") << "mailto:anna@example.com" << false;
    QTest::newRow("with a web scheme") << "http://anna@example.com" << false;
    QTest::newRow("a page") << "page2.html" << false;
    QTest::newRow("no name") << "@example.com" << false;
    QTest::newRow("no dot in the domain") << "anna@localhost" << false;
    QTest::newRow("domain ends with a dot") << "anna@example." << false;
    QTest::newRow("two at signs") << "anna@b@example.com" << false;
    QTest::newRow("a blank") << "anna @example.com" << false;
    QTest::newRow("a path behind") << "anna@example.com/x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLink::emailAddressForm()
{
    QFETCH(QString, address);
    QTEST(looksLikeEmailAddress(address), "looksLikeEmail");
}

// Runs the tests without creating a QApplication; the moc include is needed because TestLink is
// declared in this .cpp with Q_OBJECT.
QTEST_APPLESS_MAIN(TestLink)
#include "tst_link.moc"
