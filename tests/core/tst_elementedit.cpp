/*
 * Tests removeElement, which takes one element out of a page's HTML, its guide text and its list
 * of entries. catalogue gives each kind of element its HTML, guide lines and entry, and what its
 * removal leaves behind. buildPage joins elements into a page, and with a gone index it builds the
 * page expected after that element's removal. The tests compare a removal against that expected
 * page, check that hand-edited or unknown elements leave all three parts untouched, and cover
 * lookups that could match the wrong element.
 */
#include "ElementEdit.h"
#include "StringPage.h"
#include "TextElement.h"

#include <QHash>
#include <QTest>

using namespace qv;

namespace {

// One element as it stands on a page, and what its removal leaves behind in the HTML and the guide.
// "text" and "link" keep a face with a blank bare, as pages written before hold it; the elements
// "in quotes" hold it as it is written now.
struct Element {
    // The element's HTML as written on the page.
    QString html;
    // Its lines in the guide text.
    QString guide;
    // Its entry in the list.
    QString entry;
    // What stays in the HTML where it stood: "\r\n" for texts and links, nothing for pictures,
    // rules and forms.
    QString htmlLeft;
    // What stays in the guide: usually one "\r\n"; a line break and a foreign form leave nothing.
    QString guideLeft;
};

// The head and body opening that every built page starts with, before its elements.
const QString Head = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                                    "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");

const QHash<QString, Element> &catalogue()
{
    static const QHash<QString, Element> elements = {
        {"text",
         {"<PRE><FONT FACE=Times New Roman COLOR=#000000 SIZE=4>Hello</FONT></PRE>\r\n",
          "Hello (4) (Black) (Times New Roman)\r\n", "Text: Hello", "\r\n", "\r\n"}},
        {"text in quotes",
         {"<PRE><FONT FACE=\"Courier New\" COLOR=#000000 SIZE=4>Quoted</FONT></PRE>\r\n",
          "Quoted (4) (Black) (Courier New)\r\n", "Text: Quoted", "\r\n", "\r\n"}},
        {"link in quotes",
         {"<!--q--><A HREF=q.html><U><PRE><FONT FACE=\"DejaVu Sans\" SIZE=3>Quoted link</FONT></PRE></U></A>\r\n",
          "Link to q.html, Keyword q\r\n", "Link: q.html Keyword: q", "\r\n", "\r\n"}},
        {"styled text",
         {"<BLINK><CENTER><U><I><B><PRE><FONT FACE=Arial COLOR=#FF0000 SIZE=5>Hi<!--note--></FONT></PRE>"
          "</B></I></U></CENTER></BLINK>\r\n",
          "Hi (Centered) (Bold) (Italics) (Underline) (5) (Red) (Arial)\r\n", "Text: Hi", "\r\n", "\r\n"}},
        {"two-line text",
         {"<PRE><FONT FACE=Courier COLOR=#408080 SIZE=2>a line\r\nb line</FONT></PRE>\r\n",
          "a line\r\nb line (2) (Turquoise) (Courier)\r\n", "Text: a line\r\nb line", "\r\n", "\r\n"}},
        {"bold text Hello",
         {"<B><PRE><FONT FACE=Arial COLOR=#000080 SIZE=5>Hello</FONT></PRE></B>\r\n",
          "Hello (Bold) (5) (Dark Blue) (Arial)\r\n", "Text: Hello", "\r\n", "\r\n"}},
        {"picture",
         {"<!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0>\r\n",
          "Picture - sun.gif (Height 30, Width 40, Keyword s1)\r\n", "Picture: sun.gif Keyword: s1", "", "\r\n"}},
        {"centered picture",
         {"<CENTER><!--moon--><IMG SRC = moon.jpg WIDTH = 20 HEIGHT = 10 ALT = \"\" BORDER = 1></CENTER>\r\n",
          "Picture - moon.jpg (Height 10, Width 20, Keyword moon, Centered)\r\n", "Picture: moon.jpg Keyword: moon", "",
          "\r\n"}},
        {"link",
         {"<!--next--><A HREF=page2.html><CENTER><B><PRE><FONT FACE=Times New Roman SIZE=4>Next page</FONT></PRE>"
          "</B></CENTER></A>\r\n",
          "Link to page2.html, Keyword next\r\n", "Link: page2.html Keyword: next", "\r\n", "\r\n"}},
        {"e-mail link",
         {"<!--mail--><A HREF=mailto:sales><PRE><FONT FACE=Arial SIZE=3>Write to us</FONT></PRE></A>\r\n",
          "Email to sales, Keyword mail\r\n", "Link: mailto:sales Keyword: mail", "\r\n", "\r\n"}},
        {"picture link",
         {"<!--dl--><A HREF=files.zip><IMG SRC = logo.gif WIDTH = 120 HEIGHT = 40 ALT = \"Download\" BORDER = 0>"
          "</A>\r\n",
          "Link to files.zip, Keyword dl\r\n", "Link: files.zip Keyword: dl", "\r\n", "\r\n"}},
        {"rule",
         {"<!--rule1--><HR> \r\n", "Horizontal Line, Keyword rule1\r\n", "Horizontal Line, Keyword rule1", "", "\r\n"}},
        {"styled rule",
         {"<!--r2--><HR SIZE=5 WIDTH=80% NOSHADE COLOR=#FF0000 ALIGN = LEFT>\r\n", "Horizontal Line, Keyword r2\r\n",
          "Horizontal Line, Keyword r2", "", "\r\n"}},
        // A rule whose keyword begins another's: its guide line is its own whole line.
        {"rule r", {"<!--r--><HR> \r\n", "Horizontal Line, Keyword r\r\n", "Horizontal Line, Keyword r", "", "\r\n"}},
        {"line break", {"<BR>\r\n", "\r\n", "-- Line Break --", "", ""}},
        {"form",
         {"<form action=\"mailto:me@example.org\" method=POST>\r\n<P ALIGN=LEFT><INPUT TYPE=submit name=go "
          "VALUE=Submit></p>\r\n\r\n</FORM><!--f1-->\r\n",
          "Form Mailed to: me@example.org\r\nSubmit Button\r\n\r\nEnd Form, Keyword f1\r\n",
          "Form Mailed to: me@example.org Keyword: f1", "", "\r\n"}},
        // A form as pages of another make hold it, not as the builder writes it.
        {"foreign form",
         {"<form method=post action=mailto:me@example.org>\r\n<INPUT TYPE=submit VALUE=Send>\r\n</FORM><!--f9-->\r\n",
          "Mail Form\r\n", "Form Mailed to: me@example.org Keyword: f9", "", ""}},
        // A text with a line that looks like a line break, which is the text's and not one.
        {"text with a break line",
         {"<PRE><FONT FACE=Courier COLOR=#408080 SIZE=2>a\r\n<BR>\r\n\r\nb</FONT></PRE>\r\n",
          "a\r\n<BR>\r\n\r\nb (2) (Turquoise) (Courier)\r\n", "Text: a\r\n<BR>\r\n\r\nb", "\r\n", "\r\n"}},
        // Values too long for the windows in which a picture's attributes are sought.
        {"long picture",
         {"<!--kkkkkkkkkk--><IMG SRC = abcdefghijklmnopqrstuvwxyz12345.gif WIDTH = 100 HEIGHT = 100 "
          "ALT = \"a caption far too long for the windows to hold\" BORDER = 1>\r\n",
          "Picture - abcdefghijklmnopqrstuvwxyz12345.gif (Height 100, Width 100, Keyword kkkkkkkkkk)\r\n",
          "Picture: abcdefghijklmnopqrstuvwxyz12345.gif Keyword: kkkkkkkkkk", "", "\r\n"}},
        // An entry of no kind, as a hand-edited list file may hold.
        {"stray entry", {"", "", "Note: nothing", "", ""}},
    };
    return elements;
}

// A page made of elements in order; `gone` (if any) stands as what its removal leaves behind.
void buildPage(StringPage &page, const QStringList &names, int gone = -1)
{
    // The guide starts empty; only the HTML carries Head.
    QString html = Head, guide;
    QStringList entries;
    for (int i = 0; i < names.size(); ++i) {
        const Element &e = catalogue()[names[i]];
        // The removed element still leaves its leftovers, so the expected page keeps the blank
        // lines a real removal keeps.
        html += i == gone ? e.htmlLeft : e.html;
        guide += i == gone ? e.guideLeft : e.guide;
        // Only the entry itself disappears, and every later entry moves up one place.
        if (i != gone)
            entries << e.entry;
    }
    page.doc.setHtmlText(html);
    page.doc.setGuideText(guide);
    page.doc.setEntries(entries);
}

} // namespace

Q_DECLARE_METATYPE(RemoveResult)

class TestElementEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void removeLeavesWhatItsKindLeaves_data();
    void removeLeavesWhatItsKindLeaves();
    void removeChangesNothing_data();
    void removeChangesNothing();
    void sameTextTwiceRemovesFirstElementAndSelectedEntry();
    void textFoundEarlierInGuideDeletesLookupExtent();
    void guideLineMissingStillRemovesHtmlAndEntry();
    void lineBreakTakesNoLineOfAnotherElement();
};

void TestElementEdit::removeLeavesWhatItsKindLeaves_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("index");

    // Each kind is removed in turn from the same fourteen-element page, so every kind is tried
    // between neighbours of other kinds.
    const QStringList page = {"text",       "picture",          "link",           "rule",         "styled text",
                              "line break", "centered picture", "e-mail link",    "picture link", "two-line text",
                              "form",       "text in quotes",   "link in quotes", "styled rule"};
    for (int i = 0; i < page.size(); ++i)
        QTest::newRow(qPrintable(page[i])) << page << i;
    // The first and only element, with nothing before or after it.
    QTest::newRow("only element") << QStringList{"picture"} << 0;
    QTest::newRow("last element") << QStringList{"text", "link"} << 1;
    QTest::newRow("only line break") << QStringList{"line break"} << 0;
    // Keywords "r" and "rule1": removing either must not take the other's guide line, whichever
    // comes first.
    QTest::newRow("rule behind one whose keyword begins with its") << QStringList{"rule", "rule r"} << 1;
    QTest::newRow("rule whose keyword begins with the one behind") << QStringList{"rule r", "rule"} << 0;
    // A line break after a form must not be confused with the form's own lines.
    QTest::newRow("line break behind a form") << QStringList{"form", "line break"} << 1;
    QTest::newRow("line break behind a text with a break line")
        << QStringList{"text with a break line", "line break"} << 1;
    QTest::newRow("form between line breaks") << QStringList{"line break", "form", "line break"} << 1;
}

void TestElementEdit::removeLeavesWhatItsKindLeaves()
{
    QFETCH(QStringList, names);
    QFETCH(int, index);
    StringPage page, expected;
    buildPage(page, names);
    buildPage(expected, names, index);

    // Removed must come with all three parts matching the expected page exactly, blank lines
    // included.
    QCOMPARE(removeElement(page.doc, index), RemoveResult::Removed);
    QCOMPARE(page.doc.htmlText(), expected.doc.htmlText());
    QCOMPARE(page.doc.guideText(), expected.doc.guideText());
    QCOMPARE(page.list.entries(), expected.list.entries());
}

void TestElementEdit::removeChangesNothing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("index");
    // The HTML is changed before the removal so that the element on the page no longer matches its
    // entry; an empty value changes nothing.
    QTest::addColumn<QString>("handEdit"); // replaces the first "from|to" in the HTML before the removal
    QTest::addColumn<RemoveResult>("result");

    // Nine entries, indexes 0 to 8, so index 9 below is one past the end.
    const QStringList page = {"text",    "rule", "line break",   "form",        "stray entry",
                              "picture", "link", "long picture", "foreign form"};
    QTest::newRow("rule keyword changed by hand") << page << 1 << "<!--rule1-->|<!--rule2-->" << RemoveResult::NotFound;
    QTest::newRow("rule with an attribute added by hand")
        << page << 1 << "<HR> |<HR CLASS=x> " << RemoveResult::NotFound;
    // With the page's only line break gone, the line-break entry points at nothing.
    QTest::newRow("line break taken out by hand") << page << 2 << "<BR>\r\n|" << RemoveResult::NotFound;
    QTest::newRow("form keyword changed by hand") << page << 3 << "<!--f1-->|<!--f2-->" << RemoveResult::NotFound;
    // A form written in another layout cannot be matched to its entry and stays put.
    QTest::newRow("form not written by the builder") << page << 8 << "" << RemoveResult::NotFound;
    // NotRemovable is for an entry that no kind can handle or an index outside the list; NotFound
    // is for an entry whose element cannot be found on the page.
    QTest::newRow("entry of no kind") << page << 4 << "" << RemoveResult::NotRemovable;
    QTest::newRow("no entry selected") << page << -1 << "" << RemoveResult::NotRemovable;
    QTest::newRow("index past the list") << page << 9 << "" << RemoveResult::NotRemovable;
    // The caption and file name are longer than the lookup searches, so the picture is not found
    // and the page is left alone.
    QTest::newRow("picture caption too long for its windows") << page << 7 << "" << RemoveResult::NotFound;
    QTest::newRow("text changed by hand") << page << 0 << ">Hello<|>Hallo<" << RemoveResult::NotFound;
    QTest::newRow("picture keyword changed by hand") << page << 5 << "<!--s1-->|<!--s2-->" << RemoveResult::NotFound;
    QTest::newRow("picture without HEIGHT") << page << 5 << "HEIGHT = 30|TALL = 30" << RemoveResult::NotFound;
    QTest::newRow("link address changed by hand")
        << page << 6 << "HREF=page2.html|HREF=page3.html" << RemoveResult::NotFound;
    QTest::newRow("link without its end") << page << 6 << "</A>|" << RemoveResult::NotFound;
}

void TestElementEdit::removeChangesNothing()
{
    QFETCH(QStringList, names);
    QFETCH(int, index);
    QFETCH(QString, handEdit);
    QFETCH(RemoveResult, result);
    StringPage page;
    buildPage(page, names);
    if (!handEdit.isEmpty()) {
        // Only the first occurrence of the "from" part is replaced, and the test fails at once if
        // it is missing, so a typo in a row cannot pass as "nothing changed".
        const QStringList edit = handEdit.split('|');
        QString html = page.doc.htmlText();
        QVERIFY(html.contains(edit[0]));
        page.doc.setHtmlText(html.replace(html.indexOf(edit[0]), edit[0].size(), edit[1]));
    }
    const QString html = page.doc.htmlText();
    const QString guide = page.doc.guideText();
    const QStringList entries = page.list.entries();

    // Whatever the result, the HTML, guide and entries must be exactly as before the call.
    QCOMPARE(removeElement(page.doc, index), result);
    QCOMPARE(page.doc.htmlText(), html);
    QCOMPARE(page.doc.guideText(), guide);
    QCOMPARE(page.list.entries(), entries);
}

// The first ">Hello<" of the page wins, whichever entry was selected; the selected entry leaves the list.
void TestElementEdit::sameTextTwiceRemovesFirstElementAndSelectedEntry()
{
    // The first text and the third element, both reading Hello, are each removed in turn from a
    // fresh page.
    for (int selected : {0, 2}) {
        StringPage page;
        buildPage(page, {"text", "picture", "bold text Hello"});
        QCOMPARE(removeElement(page.doc, selected), RemoveResult::Removed);
        StringPage expected;
        // Whichever entry was selected, the expected HTML and guide are the first element's
        // removal.
        buildPage(expected, {"text", "picture", "bold text Hello"}, 0);
        QCOMPARE(page.doc.htmlText(), expected.doc.htmlText());
        QCOMPARE(page.doc.guideText(), expected.doc.guideText());
        QStringList entries = {"Text: Hello", "Picture: sun.gif Keyword: s1", "Text: Hello"};
        entries.removeAt(selected);
        QCOMPARE(page.list.entries(), entries);
    }
}

// A text that also stands earlier in the guide, inside a link's line: the guide loses exactly
// the stretch the text lookup names, and nothing else.
void TestElementEdit::textFoundEarlierInGuideDeletesLookupExtent()
{
    StringPage page;
    buildPage(page, {"link", "picture"});
    const QString textHtml = "<PRE><FONT FACE=Arial COLOR=#000000 SIZE=3>page2</FONT></PRE>\r\n";
    const QString textGuide = "page2 (3) (Black) (Arial)\r\n";
    page.doc.setHtmlText(page.doc.htmlText() + textHtml);
    page.doc.setGuideText(page.doc.guideText() + textGuide);
    // The new text, entry 2, reads page2, which also stands inside the link's guide line "Link to
    // page2.html".
    page.doc.addListEntry("Text: page2");
    const QString html = page.doc.htmlText();
    const QString guide = page.doc.guideText();
    const auto found = locateText("Text: page2", html, guide);
    QVERIFY(found);
    // The stretch locateText reports is what the removal must cut from the guide, and the test
    // relies on it being found.
    QVERIFY(found->guide.found());

    QCOMPARE(removeElement(page.doc, 2), RemoveResult::Removed);
    QCOMPARE(page.doc.guideText(), QString(guide).remove(found->guide.start, found->guide.length));
    // The text's HTML is replaced by the "\r\n" it leaves, as in the catalogue.
    QCOMPARE(page.doc.htmlText(), QString(html).replace(textHtml, "\r\n"));
    QCOMPARE(page.list.entries(), QStringList({"Link: page2.html Keyword: next", "Picture: sun.gif Keyword: s1"}));
}

void TestElementEdit::guideLineMissingStillRemovesHtmlAndEntry()
{
    for (const QString &kind : {QString("text"), QString("picture"), QString("link")}) {
        StringPage page;
        buildPage(page, {"line break", kind, "rule"});
        // The middle element's guide line has been changed by hand, so the guide has no line to
        // match it.
        const QString guide = "\r\nchanged by hand\r\nHorizontal Line, Keyword rule1\r\n";
        page.doc.setGuideText(guide);
        QCOMPARE(removeElement(page.doc, 1), RemoveResult::Removed);
        StringPage expected;
        buildPage(expected, {"line break", kind, "rule"}, 1);
        QCOMPARE(page.doc.htmlText(), expected.doc.htmlText());
        // The guide is left exactly as it was, while the HTML and the entry still go.
        QCOMPARE(page.doc.guideText(), guide);
        QCOMPARE(page.list.entries(), expected.list.entries());
    }
}

// A line that reads "<BR>" inside a text or a form's fields, and the empty guide lines of a form's
// block and of a text, belong to those elements: the line break is the one that stands alone.
void TestElementEdit::lineBreakTakesNoLineOfAnotherElement()
{
    StringPage page;
    // The text holds a line reading "<BR>" and the line break stands last, as the fourth entry.
    buildPage(page, {"text with a break line", "form", "picture", "line break"});
    QString html = page.doc.htmlText();
    // The form holds a line of its own that reads "<BR>" too.
    html.replace("<P ALIGN=LEFT>", "<BR>\r\n<P ALIGN=LEFT>");
    page.doc.setHtmlText(html);
    const QString guide = page.doc.guideText();
    QCOMPARE(removeElement(page.doc, 3), RemoveResult::Removed);
    // Only the last "<BR>\r\n" goes from the HTML, and the guide loses just the line break's
    // "\r\n".
    QCOMPARE(page.doc.htmlText(), html.chopped(QString("<BR>\r\n").size()));
    QCOMPARE(page.doc.guideText(), guide.chopped(2));
    // Three entries remain: the text, the form and the picture.
    QCOMPARE(page.list.count(), 3);
    // With the one line break gone, none is left to take.
    page.doc.addListEntry(LineBreakEntry);
    // Index 3 is now the added line-break entry, and the only "<BR>" lines left belong to the text
    // and the form, so nothing matches it.
    QCOMPARE(removeElement(page.doc, 3), RemoveResult::NotFound);
}

QTEST_APPLESS_MAIN(TestElementEdit)
#include "tst_elementedit.moc"
