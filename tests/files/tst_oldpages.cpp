/*
 * Opens a page set copied from the old-unquoted fixture and checks that it reads, saves and edits
 * correctly. The fixture's FONT FACE values contain blanks but are not quoted, and its head
 * carries a sound. OldPage copies the fixture's four files into a temporary folder and opens them
 * into a StringPage. Each test then compares stretches of the document's html and guide texts with
 * the Hello, Note and Next constants and their guide lines. The data-driven test pairs a Change
 * callable with the exact old and new stretches. replaced() builds the whole expected text from
 * the untouched original, so any byte changed outside the element fails the comparison.
 */
#include "ElementEdit.h"
#include "FileFixtures.h"
#include "LinkElement.h"
#include "PageFiles.h"
#include "PageHeadEdit.h"
#include "StringPage.h"
#include "TextElement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace qv;

// A page saved before faces with a blank were written in quotes (and before the sound became an
// audio element): it opens, edits and removes exactly as it always did.

namespace {

// The face has blanks and no quotes; opensWithItsValues still expects the whole "Times New Roman"
// back as the element's face.
const QString Hello = QStringLiteral("<PRE><FONT FACE=Times New Roman COLOR=#000000 SIZE=4>Hello</FONT></PRE>");
// Bold wraps the PRE from outside, and an HTML comment sits inside the FONT; the comment reads
// back as the element's comment "draft".
const QString Note =
    QStringLiteral("<B><PRE><FONT FACE=Courier New COLOR=#FF0000 SIZE=5>Note<!--draft--></FONT></PRE></B>");
// A link element: a keyword comment before it, an unquoted HREF, and a centred caption whose face
// contains a blank.
const QString Next = QStringLiteral("<!--next--><A HREF=page2.html><CENTER><PRE><FONT FACE=DejaVu Sans SIZE=4>Next "
                                    "page</FONT></PRE></CENTER></A>");
// The guide lines of the three elements, which the located guide spans must cover exactly.
const QString HelloLine = QStringLiteral("Hello (4) (Black) (Times New Roman)");
const QString NoteLine = QStringLiteral("Note (Bold) (5) (Red) (Courier New)");
const QString NextLine = QStringLiteral("Link to page2.html, Keyword next");

// Reads the whole file, or gives the marker "<missing>" when it can't be opened, so a missing file
// never compares equal to an empty one.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The fixture's four files, copied where a test may change them.
struct OldPage {
    // Owns the copies: they go with the OldPage, so each test starts from untouched fixture files.
    QTemporaryDir dir;
    QString path;
    StringPage page;
    OldPage()
    {
        // QFINDTESTDATA finds the fixture page; only its folder is used, and the companions are
        // taken from beside it.
        const QString from = QFileInfo(QFINDTESTDATA("fixtures/old-unquoted/page.html")).absolutePath();
        // All four files are copied: without a companion, that part of the page would open empty
        // or with default colours.
        for (const char *name : {"page.html", "page.hil", "page.col", "page.list"})
            QFile::copy(QDir(from).filePath(QLatin1String(name)), dir.filePath(QLatin1String(name)));
        path = dir.filePath(QStringLiteral("page.html"));
    }
    // Opens into the page's document, which the page's list and texts follow; any status other
    // than Opened counts as failure.
    bool open() { return filefixtures::openInto(page.doc, path).status == PageRead::Status::Opened; }
};

// The element's text with one stretch replaced: what the page must become, byte for byte.
QString replaced(QString text, const QString &old, const QString &now)
{
    // Only the first occurrence of old is replaced; for example, replaced("aXbX", "X", "") gives
    // "abX".
    const qsizetype at = text.indexOf(old);
    // When old isn't found, the result is a marker text no page equals, so the comparison fails
    // and its message names the stretch that was looked for.
    return at < 0 ? QStringLiteral("<not in the page: ") + old + QLatin1Char('>') : text.replace(at, old.size(), now);
}

using Change = std::function<bool(PageDocument &)>;

} // namespace

// Registers the callable type so that QTest can carry it in a data column through
// addColumn<Change> and QFETCH.
Q_DECLARE_METATYPE(Change)

class TestOldPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithItsValues();
    void savesAsItWas();
    void changesExactlyTheElement_data();
    void changesExactlyTheElement();
};

// Locates each element through its list entry text in both the html and the guide, then checks the
// fields taken from the unquoted tags and the exact spans.
void TestOldPages::opensWithItsValues()
{
    OldPage old;
    QVERIFY(old.open());
    const QString html = old.page.doc.htmlText();
    const QString guide = old.page.doc.guideText();

    // The spans in the result are a start and a length into the html and guide texts passed in;
    // mid() with them must give the fixture's stretch.
    const auto hello = locateText(QStringLiteral("Text: Hello"), html, guide);
    QVERIFY(hello);
    QCOMPARE(hello->face, QString("Times New Roman"));
    QCOMPARE(hello->colourName, QString("Black"));
    QCOMPARE(hello->size, QString("4"));
    QCOMPARE(html.mid(hello->html.start, hello->html.length), Hello);
    QCOMPARE(guide.mid(hello->guide.start, hello->guide.length), HelloLine);

    const auto note = locateText(QStringLiteral("Text: Note"), html, guide);
    QVERIFY(note);
    QCOMPARE(note->face, QString("Courier New"));
    QVERIFY(note->bold);
    QCOMPARE(note->comment, QString("draft"));
    QCOMPARE(html.mid(note->html.start, note->html.length), Note);
    QCOMPARE(guide.mid(note->guide.start, note->guide.length), NoteLine);

    // The caption's face, text and centring come from parseLinkCaption on the caption html alone,
    // not from the whole link.
    const auto next = locateLink(QStringLiteral("Link: page2.html Keyword: next"), html, guide);
    QVERIFY(next);
    QCOMPARE(html.mid(next->html.start, next->html.length), Next);
    const LinkCaption caption = parseLinkCaption(next->captionHtml);
    QCOMPARE(caption.kind, LinkCaption::Kind::Text);
    QCOMPARE(caption.face, QString("DejaVu Sans"));
    QCOMPARE(caption.text, QString("Next page"));
    QVERIFY(caption.centered);

    const HeadReadBack head = readPageHead(html);
    // The expected sound name keeps its trailing blank, as it stands in the fixture's head.
    QCOMPARE(head.sound, QString("tune.wav "));
    QVERIFY(head.loopsForever);
}

// A save straight after the open must give back the page file to the byte: the unquoted faces are
// rewritten only when their element is edited.
void TestOldPages::savesAsItWas()
{
    OldPage old;
    const QByteArray before = bytesOf(old.path);
    QVERIFY(old.open());
    QVERIFY(writePageFiles(old.page.doc, old.path).ok());
    QCOMPARE(bytesOf(old.path), before);
}

// Each row names the list index to select, the change to run, and the stretches of html and guide
// the change must replace; everything else must stay as it was.
void TestOldPages::changesExactlyTheElement_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("oldHtml");
    QTest::addColumn<QString>("newHtml");
    QTest::addColumn<QString>("oldGuide");
    QTest::addColumn<QString>("newGuide");

    // An edit writes the element anew, in the form of today, where the old one stood.
    const TextFields underlined{.text = "Hello there",
                                .face = "Times New Roman",
                                .colourName = "Black",
                                .size = "4",
                                .underline = true,
                                .comment = {}};
    // The edit writes the face in quotes and wraps the PRE in U for the underline. The guide line
    // lists Underline before the size, colour and face.
    QTest::newRow("edit text") << 0 << Change([=](PageDocument &p) { return replaceTextElement(p, underlined); })
                               << Hello
                               << "<U><PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>Hello there</FONT>"
                                  "</PRE></U>"
                               << HelloLine << "Hello there (Underline) (4) (Black) (Times New Roman)";
    // No comment and no bold are given, so the new element loses both <!--draft--> and the B.
    const TextFields arial{.text = "Note", .face = "Arial", .colourName = "Red", .size = "5", .comment = {}};
    // Arial has no blank, and the expected element shows it still written without quotes.
    QTest::newRow("edit text with a comment")
        << 1 << Change([=](PageDocument &p) { return replaceTextElement(p, arial); }) << Note
        << "<PRE><FONT FACE=Arial COLOR=#FF0000 SIZE=5>Note</FONT></PRE>" << NoteLine << "Note (5) (Red) (Arial)";
    LinkFields link;
    link.address = "page2.html";
    link.keyword = "next";
    link.caption = "Next page";
    link.face = "DejaVu Sans";
    // The old and new stretches both end in the line end, which stays. The rewritten link has no
    // CENTER, and its guide line is unchanged.
    QTest::newRow("edit link") << 2 << Change([=](PageDocument &p) { return replaceLink(p, link); }) << Next + "\r\n"
                               << "<!--next--><A HREF=page2.html><PRE><FONT FACE=\"DejaVu Sans\" SIZE=4>Next page"
                                  "</FONT></PRE></A>\r\n"
                               << NextLine << NextLine;

    // A removal takes the element; the line end behind it stays, as an empty line.
    const auto remove = [](int index) {
        // The change counts as done only when removeElement reports Removed.
        return Change([index](PageDocument &p) { return removeElement(p, index) == RemoveResult::Removed; });
    };
    // The old stretches here stop before the CR LF, so replaced() leaves the line end in place as
    // an empty line.
    QTest::newRow("remove text") << 0 << remove(0) << Hello << "" << HelloLine << "";
    QTest::newRow("remove text with a comment") << 1 << remove(1) << Note << "" << NoteLine << "";
    QTest::newRow("remove link") << 2 << remove(2) << Next << "" << NextLine << "";
}

// Runs one change on a freshly opened copy and compares both whole texts with the original, in
// which exactly one stretch has been replaced.
void TestOldPages::changesExactlyTheElement()
{
    QFETCH(int, index);
    QFETCH(Change, change);
    QFETCH(QString, oldHtml);
    QFETCH(QString, newHtml);
    QFETCH(QString, oldGuide);
    QFETCH(QString, newGuide);
    OldPage old;
    QVERIFY(old.open());
    const QString html = old.page.doc.htmlText();
    const QString guide = old.page.doc.guideText();
    const int entries = old.page.list.count();
    // The current entry is set before the change; replaceTextElement and replaceLink are given no
    // index.
    old.page.list.setCurrentIndex(index);

    QVERIFY(change(old.page.doc));
    QCOMPARE(old.page.doc.htmlText(), replaced(html, oldHtml, newHtml));
    QCOMPARE(old.page.doc.guideText(), replaced(guide, oldGuide, newGuide));
    // An edit keeps the number of entries. A removal, marked by an empty new html, takes exactly
    // one entry.
    QCOMPARE(old.page.list.count(), newHtml.isEmpty() ? entries - 1 : entries);
}

QTEST_APPLESS_MAIN(TestOldPages)
#include "tst_oldpages.moc"
