/*
 * Tests how a page set is written and read: the .html page with its .hil guide, .col colours and
 * .list entries. It covers companion naming, list-line forms, colour text, decoding, and line
 * reading up to whole saves and opens. The format-level cases call the text functions directly.
 * The larger cases write a StringPage with writePageFiles, check the files with bytesOf, and open
 * them back with openInto into a fresh StringPage. Many tests first fill the receiving page with
 * other content, so an open is seen to replace every part, or to change nothing when it fails
 * before the page is read. The default-browser file and a saved page shown by chromium come last.
 */
#include "FileFixtures.h"
#include "PageFiles.h"
#include "StringPage.h"
#include "TextFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace qv;
using namespace qv::filefixtures;

namespace {

// The UTF-8 mark every saved page file begins with, as workedExampleByteForByte and the empty page
// show.
const QByteArray Bom("\xEF\xBB\xBF");
// The byte-order mark as a character of a text. (Built from a QChar: QString's constructor from
// UTF-8 bytes, like QString::fromUtf8, drops a leading mark.)
const QString Mark(QChar(0xFEFF));

// The page saved as saved.html before each open test: a guide, a line break, blue on green.
QString saveNewPage(const QTemporaryDir &dir)
{
    // Every part differs from holdPreviousPage's, so a part left over from the held page shows in
    // the comparisons.
    const QString path = dir.filePath("saved.html");
    StringPage saved;
    saved.doc.setHtmlText("<BODY>\r\n<BR>\r\n");
    saved.doc.setGuideText("new guide\r\n");
    saved.doc.setEntries({"-- Line Break --"});
    // Blue back, green fore: 0x0000FF is the guideBack that missingCompanion expects whenever the
    // colour file is read.
    saved.doc.setGuideColours(0x0000FF, 0x00FF00);
    // An empty path on a failed write makes the caller's next file operation fail.
    return writePageFiles(saved.doc, path).ok() ? path : QString();
}

// The page the window holds when another is opened: grey on dark red.
void holdPreviousPage(StringPage &page)
{
    // Html, guide, entries and colours all differ from saveNewPage's page, so any part an open
    // leaves behind is seen.
    page.doc.setHtmlText("old html\r\n");
    page.doc.setGuideText("old guide\r\n");
    page.doc.setEntries({"old entry"});
    page.doc.setGuideColours(0x808080, 0x000080);
}

// The page of a wizard's Ok with the title My Page and default colours, then one line break.
void fillWorkedExample(StringPage &p)
{
    p.doc.setHtmlText("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                      "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
    // The carets go to the end of the text, so the line break is appended after the BODY line.
    // Going by the expected files, it adds <BR> to the html, one CR LF to the guide, and the entry
    // "-- Line Break --".
    p.doc.caretsToEnd();
    p.doc.insertLineBreak();
    // White back and black fore: the colour file must read 16777215 and then 0.
    p.doc.setGuideColours(0xFFFFFF, 0x000000);
}

// Numbered lines, each ended by CR LF; for example, lines(2, "g") is "g1\r\ng2\r\n".
QString lines(int count, const QString &prefix)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += prefix + QString::number(i) + "\r\n";
    return text;
}

} // namespace

class TestPageFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void companionPaths_data();
    void companionPaths();
    void listEntryLines_data();
    void listEntryLines();
    void listLinesFromOtherFiles_data();
    void listLinesFromOtherFiles();
    void listFileSavedAgainByteForByte_data();
    void listFileSavedAgainByteForByte();
    void colourFile_data();
    void colourFile();
    void fileEncoding_data();
    void fileEncoding();
    void qtDropsALeadingMark();
    void readingLines_data();
    void readingLines();
    void readingLeadingLines_data();
    void readingLeadingLines();

    void workedExampleByteForByte();
    void roundTripKeepsThePage_data();
    void roundTripKeepsThePage();
    void longPagesAreReadWhole_data();
    void longPagesAreReadWhole();
    void aLongPageIsReadToItsLastLine();
    void fileLargerThanTheBoundIsRefused_data();
    void fileLargerThanTheBoundIsRefused();
    void companionsStayInThePagesFolder();
    void windows1252Page();
    void missingCompanion_data();
    void missingCompanion();
    void openKeepsNothingOfThePreviousPage_data();
    void openKeepsNothingOfThePreviousPage();
    void pageThatCantBeOpenedChangesNothing();
    void failedWriteKeepsWhatWasOnDisk_data();
    void failedWriteKeepsWhatWasOnDisk();
    void defaultBrowserFile_data();
    void defaultBrowserFile();
    void nonAsciiPageInABrowser();
};

// Each row gives a page path and the guide, colour and list paths that must be derived from it.
void TestPageFiles::companionPaths_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QString>("list");
    // Five characters are cut from the file name and the ending is appended: "page.html" loses
    // ".html", leaving "page" and giving "page.hil".
    QTest::newRow("html") << "/w/page.html"
                          << "/w/page.hil"
                          << "/w/page.col"
                          << "/w/page.list";
    // The cut doesn't look at case: ".HTML" goes as ".html" does, and the companion endings stay
    // lower case.
    QTest::newRow("upper HTML") << "/w/page.HTML"
                                << "/w/page.hil"
                                << "/w/page.col"
                                << "/w/page.list";
    // Five characters go whatever the ending: a short ending eats into the name.
    QTest::newRow("htm") << "/w/page.htm"
                         << "/w/pag.hil"
                         << "/w/pag.col"
                         << "/w/pag.list";
    // "page.HTM" loses five characters, "e.HTM", so "pag" remains.
    QTest::newRow("HTM") << "/w/page.HTM"
                         << "/w/pag.hil"
                         << "/w/pag.col"
                         << "/w/pag.list";
    // The cut stays inside the file name and leaves some of it; else the whole name is kept.
    QTest::newRow("short name in a folder") << "/w/docs/a.b"
                                            << "/w/docs/a.b.hil"
                                            << "/w/docs/a.b.col"
                                            << "/w/docs/a.b.list";
    // "a.htm" is exactly five characters; cutting them would leave nothing, so the ending is
    // appended to the whole name.
    QTest::newRow("five-character name") << "/w/a.htm"
                                         << "/w/a.htm.hil"
                                         << "/w/a.htm.col"
                                         << "/w/a.htm.list";
    // "a.html" has six characters; the cut leaves "a", which is kept.
    QTest::newRow("six-character name") << "/w/a.html"
                                        << "/w/a.hil"
                                        << "/w/a.col"
                                        << "/w/a.list";
    // With no folder the rule is the same: "a.b" is three characters, too short to cut.
    QTest::newRow("short name without folder") << "a.b"
                                               << "a.b.hil"
                                               << "a.b.col"
                                               << "a.b.list";
    // Blanks in the folder and in the name are kept as they are.
    QTest::newRow("blank in folder") << "/my pages/a b.html"
                                     << "/my pages/a b.hil"
                                     << "/my pages/a b.col"
                                     << "/my pages/a b.list";
}

void TestPageFiles::companionPaths()
{
    QFETCH(QString, page);
    QFETCH(QString, guide);
    QFETCH(QString, colours);
    QFETCH(QString, list);
    QCOMPARE(guidePath(page), guide);
    QCOMPARE(colourPath(page), colours);
    QCOMPARE(listPath(page), list);
}

// Each row: an entry, the exact bytes of its .list line, and the entry an open gives back after
// the save.
void TestPageFiles::listEntryLines_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("written"); // the line's bytes in the file, CR LF included
    QTest::addColumn<QString>("readBack");
    // An entry that needs no escape is written as it is, followed by CR LF.
    QTest::newRow("plain") << "-- Line Break --" << QByteArray("-- Line Break --\r\n") << "-- Line Break --";
    // In the usual form a comma is written as U+00A5, since a comma would end the field on
    // reading; the read turns it back into a comma.
    QTest::newRow("comma") << "Text: Hello, world" << QByteArray("Text: Hello\xC2\xA5 world\r\n")
                           << "Text: Hello, world";
    QTest::newRow("CR LF") << "Text: one\r\ntwo" << QByteArray("Text: one??two\r\n") << "Text: one\r\ntwo";
    QTest::newRow("comma and CR LF") << "a,\r\n,b"
                                     << QByteArray("a\xC2\xA5??\xC2\xA5"
                                                   "b\r\n")
                                     << "a,\r\n,b";
    // An empty entry still takes a line of its own: just CR LF.
    QTest::newRow("empty") << "" << QByteArray("\r\n") << "";
    // Non-ASCII text is written as UTF-8 without escapes.
    QTest::newRow("non-ASCII") << QString::fromUtf8("Text: café ß 東京")
                               << QByteArray("Text: caf\xC3\xA9 \xC3\x9F "
                                             "\xE6\x9D\xB1\xE4\xBA\xAC\r\n")
                               << QString::fromUtf8("Text: café ß 東京");
    // An entry that the usual form can't give back whole is written quoted, or in the exact form:
    // a comma (which the usual form never writes) and the entry, with "%", CR and LF escaped.
    QTest::newRow("question marks") << "Text: what??" << QByteArray(",Text: what??\r\n") << "Text: what??";
    QTest::newRow("question mark before a line break")
        << "Text: Questions?\r\nCall us" << QByteArray(",Text: Questions?%0D%0ACall us\r\n")
        << "Text: Questions?\r\nCall us";
    // "???" reads as CR LF and "?", left to right: the usual form serves.
    QTest::newRow("question mark after a line break")
        << "Text: a\r\n?b" << QByteArray("Text: a???b\r\n") << "Text: a\r\n?b";
    // The usual form would read an entry's own U+00A5 back as a comma, so the entry takes the
    // exact form.
    QTest::newRow("stand-in") << QString("Text: \u00A5 5") << QByteArray(",Text: \xC2\xA5 5\r\n")
                              << QString("Text: \u00A5 5");
    QTest::newRow("per cent in the exact form") << "Text: 50%??" << QByteArray(",Text: 50%25??\r\n") << "Text: 50%??";
    QTest::newRow("CR and LF alone") << "a\rb\nc" << QByteArray(",a%0Db%0Ac\r\n") << "a\rb\nc";
    // Leading blanks of an unquoted field are dropped on reading (see "old leading blanks"), so
    // the entry is quoted.
    QTest::newRow("leading blanks") << "   Text: x" << QByteArray("\"   Text: x\"\r\n") << "   Text: x";
    QTest::newRow("blanks only") << "  " << QByteArray("\"  \"\r\n") << "  ";
    // An entry starting with a quote would be read as a quoted field; the exact form's leading
    // comma avoids that, with no escape for the quote.
    QTest::newRow("leading quote") << "\"Hi\" there" << QByteArray(",\"Hi\" there\r\n") << "\"Hi\" there";
    // A leading comma in the usual form is U+00A5; only a literal comma first marks the exact
    // form.
    QTest::newRow("leading comma") << ",x" << QByteArray("\xC2\xA5x\r\n") << ",x";
    // The file's mark comes first and the entry's own U+FEFF follows it, giving two marks;
    // decoding takes only the first as the file's.
    QTest::newRow("byte-order mark first")
        << Mark + "Text: x" << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFText: x\r\n") << Mark + "Text: x";
}

// Writes a page holding this single entry, checks the list file's bytes, then opens the page and
// checks the entry read back.
void TestPageFiles::listEntryLines()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, written);
    QFETCH(QString, readBack);
    QTemporaryDir dir;
    StringPage page;
    page.doc.addListEntry(entry);
    const QString path = dir.filePath("page.html");
    QVERIFY(writePageFiles(page.doc, path).ok());
    QCOMPARE(bytesOf(listPath(path)), written);

    StringPage back;
    QCOMPARE(openInto(back.doc, path).status, PageRead::Status::Opened);
    QCOMPARE(back.list.entries(), QStringList{readBack});
}

// Files written by hand or by other programs; entriesFromFile must read each of them by the same
// field rules.
void TestPageFiles::listLinesFromOtherFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");
    // Unquoted, a comma ends the field, and the rest of the line is dropped.
    QTest::newRow("field ends at a comma") << QByteArray("Text: a,b\r\n") << QStringList{"Text: a"};
    // Blanks before the opening quote are skipped, commas inside the quotes are kept, and text
    // after the closing quote is dropped.
    QTest::newRow("quoted field") << QByteArray("  \"Text: a,b\" tail\r\n") << QStringList{"Text: a,b"};
    QTest::newRow("Windows-1252 stand-in") << QByteArray("Text: a\xA5 b??c\r\n") << QStringList{"Text: a, b\r\nc"};
    // A last line without a line end is still an entry.
    QTest::newRow("no end on last line") << QByteArray("one\r\ntwo") << QStringList{"one", "two"};
    // An LF alone ends a line, and a final LF makes no empty entry.
    QTest::newRow("LF alone") << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
    // An empty file gives no entries, not one empty entry.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // Lines in the usual form read as they always did, losses included.
    QTest::newRow("old question marks") << QByteArray("Text: what??\r\n") << QStringList{"Text: what\r\n"};
    QTest::newRow("old question mark before a line break")
        << QByteArray("Text: Questions???Call us\r\n") << QStringList{"Text: Questions\r\n?Call us"};
    // U+00A5 in a usual-form line reads as a comma, even where the character itself was meant.
    QTest::newRow("old stand-in") << QByteArray("Text: \xC2\xA5 5\r\n") << QStringList{"Text: , 5"};
    // Leading blanks of an unquoted field are dropped.
    QTest::newRow("old leading blanks") << QByteArray("   Text: x\r\n") << QStringList{"Text: x"};
    // Quotes keep the leading blanks.
    QTest::newRow("quoted leading blanks") << QByteArray("\"  x\"\r\n") << QStringList{"  x"};
    // %0D, %0A and %25 decode to CR, LF and "%", while %41 is kept as written.
    QTest::newRow("exact form") << QByteArray(",a%0D%0Ab%25c%41\r\n") << QStringList{"a\r\nb%c%41"};
    // Lower-case escapes decode too, and an unfinished "%2" at the end is kept as it is.
    QTest::newRow("exact form, lower-case escapes") << QByteArray(",a%0d%0a%2\r\n") << QStringList{"a\r\n%2"};
}

// One file in each form; reading it and writing it again must give the same bytes.
void TestPageFiles::listFileSavedAgainByteForByte_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("usual lines") << QByteArray("-- Line Break --\r\nText: a\xC2\xA5 b??c\r\n");
    QTest::newRow("quoted leading blanks") << QByteArray("\"  x\"\r\n");
    QTest::newRow("exact form") << QByteArray(",Text: Questions?%0D%0ACall us\r\n");
}

// Decodes, parses into entries, writes them as list text and encodes, with no page or file
// involved.
void TestPageFiles::listFileSavedAgainByteForByte()
{
    QFETCH(QByteArray, file);
    QCOMPARE(encodeFileText(listFileText(entriesFromFile(decodeFileText(file)))), file);
}

void TestPageFiles::listLinesFromOtherFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    QCOMPARE(entriesFromFile(decodeFileText(file)), entries);
}

// Two colour values as unsigned 32-bit numbers, and the exact bytes of the colour file written
// from them.
void TestPageFiles::colourFile_data()
{
    QTest::addColumn<quint32>("back");
    QTest::addColumn<quint32>("fore");
    QTest::addColumn<QByteArray>("written");
    // Each value is written as a signed decimal on a line of its own, with a blank before a
    // positive number; 0xFFFFFF is 16777215.
    QTest::newRow("white on black") << 0xFFFFFFu << 0u << QByteArray(" 16777215\r\n 0\r\n");
    // 0xC0C0C0 is 12632256 and 0x800000 is 8388608.
    QTest::newRow("silver, navy") << 0xC0C0C0u << 0x800000u << QByteArray(" 12632256\r\n 8388608\r\n");
    // A value with the top bit set is a negative number: no blank before its sign.
    QTest::newRow("negative") << 0x80000005u << 0x8000000Fu << QByteArray("-2147483643\r\n-2147483633\r\n");
}

// Checks the writer against the bytes, the reader against them, and the reader against a
// hand-spaced line. For the negative row, 0x80000005 taken as qint32 is -2147483643, which the
// spaced line uses too.
void TestPageFiles::colourFile()
{
    QFETCH(quint32, back);
    QFETCH(quint32, fore);
    QFETCH(QByteArray, written);
    QCOMPARE(encodeFileText(colourFileText(back, fore)), written);
    const auto read = parseColourFile(decodeFileText(written));
    QVERIFY(read);
    QCOMPARE(read->first, back);
    QCOMPARE(read->second, fore);
    // Readers skip blanks around the numbers, and either separator serves.
    const auto spaced = parseColourFile(QStringLiteral("  %1 , %2  \r\n").arg(qint32(back)).arg(qint32(fore)));
    QVERIFY(spaced);
    QCOMPARE(spaced->first, back);
    QCOMPARE(spaced->second, fore);
}

// The bytes of a file and the text decodeFileText must give for them.
void TestPageFiles::fileEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // A leading mark means UTF-8, and the mark is not part of the text.
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                   "caf\xC3\xA9")
                                     << QString::fromUtf8("café");
    // Without a mark, bytes that are valid UTF-8 are read as UTF-8.
    QTest::newRow("UTF-8 without mark") << QByteArray("\xE6\x9D\xB1\xE4\xBA\xAC") << QString::fromUtf8("東京");
    // Bytes that are not valid UTF-8 are read as Windows-1252, where 80, 93 and 94 are the euro
    // sign and the curly double quotes.
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80 \x93q\x94 \xDF") << QString::fromUtf8("café € “q” ß");
    // Plain ASCII reads the same in either decoding.
    QTest::newRow("ASCII") << QByteArray("<HEAD>\r\n") << QString("<HEAD>\r\n");
    // Only the first mark is the file's; a second one is the text's own first character.
    QTest::newRow("second mark") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << Mark + "x";
    // The two bytes of a no-break space in UTF-8 must give the single character U+00A0 back,
    // neither dropped nor changed.
    QTest::newRow("no-break space kept") << QByteArray("a\xC2\xA0"
                                                       "b")
                                         << QString("a\u00A0b");
}

void TestPageFiles::fileEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeFileText(bytes), text);
}

// Checks the library behaviour that Mark's construction and decodeFileText have to deal with:
// fromUtf8 drops a leading U+FEFF.
void TestPageFiles::qtDropsALeadingMark()
{
    // Qt's UTF-8 decoding drops a leading mark unasked; a text that starts with U+FEFF keeps it
    // only through a decoder told to.
    QCOMPARE(QString::fromUtf8("\xEF\xBB\xBFx"), QString("x"));
    // With ConvertInitialBom, the decoder turns a leading mark into a character instead of
    // skipping it.
    QStringDecoder keeping(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QCOMPARE(QString(keeping.decode(QByteArray("\xEF\xBB\xBFx"))), Mark + "x");
}

// Text as read from a file, the line limit handed to textFromFile, and the text it must give.
void TestPageFiles::readingLines_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");
    // What writing adds, reading takes away again.
    QTest::newRow("written end dropped") << "<HEAD>\r\n\r\n" << 1999 << "<HEAD>\r\n";
    // A file of one CR LF holds an empty text.
    QTest::newRow("empty text") << "\r\n" << 1999 << "";
    // Of "\r\n\r\n", only the last CR LF is the added end, leaving one empty line.
    QTest::newRow("guide of one empty line") << "\r\n\r\n" << 999 << "\r\n";
    // A file without the added end loses nothing: its last CR LF stays.
    QTest::newRow("text without line end") << "<BR>\r\n" << 1999 << "<BR>\r\n";
    QTest::newRow("empty file") << "" << 1999 << "";
    // An LF or a CR alone becomes CR LF, and a last line without an end gets one.
    QTest::newRow("other line ends") << "a\nb\rc" << 1999 << "a\r\nb\r\nc\r\n";
    // With limit 2, the first two lines are kept and the rest is dropped, the added end included.
    QTest::newRow("limit") << "1\r\n2\r\n3\r\n\r\n" << 2 << "1\r\n2\r\n";
    // Cut at the limit, an empty line read is the page's own.
    QTest::newRow("empty line at the limit") << "1\r\n\r\n3\r\n" << 2 << "1\r\n\r\n";
}

void TestPageFiles::readingLines()
{
    QFETCH(QString, file);
    QFETCH(int, limit);
    QFETCH(QString, text);
    QCOMPARE(textFromFile(file, limit), text);
}

// Raw bytes, the line limit, the bytes kept and whether more followed. The byte bound is 8 in
// every call.
void TestPageFiles::readingLeadingLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("kept"); // "(refused)": more than 8 bytes would have to be read
    QTest::addColumn<bool>("more");
    // Two lines under a limit of three: both are read and nothing more follows.
    QTest::newRow("all lines") << QByteArray("a\r\nb\r\n") << 3 << QByteArray("a\r\nb\r\n") << false;
    // The limit cuts after "b\r\n"; "c" remains, so more is true.
    QTest::newRow("cut at the limit") << QByteArray("a\r\nb\r\nc") << 2 << QByteArray("a\r\nb\r\n") << true;
    // An empty line counts as a line: standing behind the limit, it makes more true.
    QTest::newRow("empty line behind the limit") << QByteArray("a\r\n\r\n") << 1 << QByteArray("a\r\n") << true;
    QTest::newRow("CR LF is one line end") << QByteArray("a\r\nb") << 1 << QByteArray("a\r\n") << true;
    // A CR alone ends a line.
    QTest::newRow("CR alone") << QByteArray("a\rb") << 1 << QByteArray("a\r") << true;
    // "\n" followed by "\r" is two line ends, not one, so limit 2 keeps both.
    QTest::newRow("LF alone") << QByteArray("a\n\rb") << 2 << QByteArray("a\n\r") << true;
    // A CR as the last byte ends the line, and nothing more follows.
    QTest::newRow("CR last") << QByteArray("ab\r") << 1 << QByteArray("ab\r") << false;
    QTest::newRow("no line end at the end") << QByteArray("ab") << 1 << QByteArray("ab") << false;
    QTest::newRow("empty") << QByteArray() << 1 << QByteArray() << false;
    // The first line is 11 bytes, over the bound of 8, so the whole read is refused.
    QTest::newRow("long line past the bound") << QByteArray("123456789\r\n") << 1 << QByteArray("(refused)") << false;
    // The tail behind the limit is longer than the bound, but it is never read, so it doesn't
    // refuse the read.
    QTest::newRow("long tail is not read") << QByteArray("1\r\n23456789abc") << 1 << QByteArray("1\r\n") << true;
}

void TestPageFiles::readingLeadingLines()
{
    QFETCH(QByteArray, file);
    QFETCH(int, limit);
    QFETCH(QByteArray, kept);
    QFETCH(bool, more);
    // However the file comes in, a line end split between two pieces is still one.
    for (const qint64 chunk : {1, 2, 3, 64}) {
        // A new buffer for each chunk size, so each read starts at the first byte; a chunk of 1
        // splits every CR LF across two reads.
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        // The arguments are the limit in lines, the bound of 8 bytes and the chunk size; an empty
        // optional means refused.
        const auto read = readLeadingLines(device, limit, 8, chunk);
        if (kept == "(refused)") {
            QVERIFY(!read);
            continue;
        }
        QVERIFY(read);
        QCOMPARE(read->bytes, kept);
        QCOMPARE(read->more, more);
    }
}

// Writes the wizard's page, checks all four files to the byte, then writes and opens an empty
// page.
void TestPageFiles::workedExampleByteForByte()
{
    QTemporaryDir dir;
    StringPage page;
    fillWorkedExample(page);
    const QString path = dir.filePath("page.html");
    const PageWrite written = writePageFiles(page.doc, path);
    QVERIFY(written.ok());

    // The mark, then the text, then the one CR LF a save adds after the text's own last line end.
    QCOMPARE(bytesOf(path), Bom + QByteArray("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                                             "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n"
                                             "<BR>\r\n\r\n"));
    // The guide text is the single CR LF from the line break; with the added end, the file holds
    // two.
    QCOMPARE(bytesOf(dir.filePath("page.hil")), QByteArray("\r\n\r\n"));
    // The two numbers, then the fingerprints of the page set, which readers of the numbers pass over.
    QCOMPARE(bytesOf(dir.filePath("page.col")),
             QByteArray(" 16777215\r\n 0\r\nFingerprints page=" + fingerprintOf(bytesOf(path)) + " guide=" +
                        fingerprintOf("\r\n\r\n") + " list=" + fingerprintOf("-- Line Break --\r\n") + "\r\n"));
    // One entry, from the line break, ended by CR LF.
    QCOMPARE(bytesOf(dir.filePath("page.list")), QByteArray("-- Line Break --\r\n"));
    // Exactly four files: no temporary file is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);
    QCOMPARE(written.filesWritten, 4);
    QVERIFY(written.failedPath.isEmpty());

    // An empty list writes an empty file and opens as an empty list.
    StringPage empty;
    // An empty document gives an empty list file and a page of the mark and the added CR LF alone.
    QVERIFY(writePageFiles(empty.doc, dir.filePath("empty.html")).ok());
    QCOMPARE(bytesOf(dir.filePath("empty.list")), QByteArray());
    QCOMPARE(bytesOf(dir.filePath("empty.html")), Bom + QByteArray("\r\n"));
    // An entry put into the list only, which the open must clear.
    page.list.append("left over");
    QCOMPARE(openInto(page.doc, dir.filePath("empty.html")).status, PageRead::Status::Opened);
    QCOMPARE(page.list.count(), 0);
    // The mark and the added end read back as an empty text.
    QCOMPARE(page.doc.htmlText(), QString());
}

// Pages that must come back unchanged after being saved and opened twice.
void TestPageFiles::roundTripKeepsThePage_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("usual page") << "<HEAD>\r\n</HEAD>\r\n\r\n<BODY>\r\n<BR>\r\n"
                                << "Hello\r\n\r\n"
                                << QStringList{"Text: Hello", "-- Line Break --"};
    // Trailing empty lines survive, since reading drops only the one added end.
    QTest::newRow("ends in empty lines") << "<BR>\r\n\r\n\r\n"
                                         << "\r\n\r\n"
                                         << QStringList{"-- Line Break --"};
    // A comma and a CR LF inside a non-ASCII entry, both written escaped and read back.
    QTest::newRow("non-ASCII") << QString::fromUtf8("<TITLE>Café</TITLE>\r\nStraße 東京\r\n")
                               << QString::fromUtf8("Straße 東京\r\n")
                               << QStringList{QString::fromUtf8("Text: Straße, 東京\r\nnext")};
    QTest::newRow("no-break space") << QString("a\u00A0b\r\n") << QString("a\u00A0b\r\n") << QStringList{};
    // Each text begins with a U+FEFF of its own; only the file's mark is dropped on reading.
    QTest::newRow("texts that start with a byte-order mark") << Mark + "<HEAD>\r\n"
                                                             << Mark + "guide\r\n"
                                                             << QStringList{Mark + "Text: x", "b"};
    // Entries that need the exact or the quoted form, together in one list.
    QTest::newRow("entries the usual form loses")
        << QString("<BR>\r\n") << QString("\r\n")
        << QStringList{"Text: Questions?\r\nCall us", "  x", "Text: 100% \u00A5??", "\"q\""};
}

// Writes once, then opens and saves twice. The second round reads what the first round wrote, so
// anything a save adds would show.
void TestPageFiles::roundTripKeepsThePage()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(QStringList, entries);
    QTemporaryDir dir;
    StringPage page;
    page.doc.setHtmlText(html);
    page.doc.setGuideText(guide);
    page.doc.setEntries(entries);
    page.doc.setGuideColours(0x808000, 0x00FFFF);
    const QString path = dir.filePath("round trip.html");
    writePageFiles(page.doc, path);

    // Twice round: nothing grows.
    for (int round = 0; round < 2; ++round) {
        StringPage back;
        const PageRead read = openInto(back.doc, path);
        QCOMPARE(read.status, PageRead::Status::Opened);
        QCOMPARE(back.doc.htmlText(), html);
        QCOMPARE(back.doc.guideText(), guide);
        QCOMPARE(back.list.entries(), entries);
        QCOMPARE(back.doc.colours().guideBack, DisplayColour(0x808000));
        QCOMPARE(back.doc.colours().guideFore, DisplayColour(0x00FFFF));
        // After an open, the html and guide selections start at the end of their texts.
        QCOMPARE(back.html.selStart(), html.size());
        QCOMPARE(back.guide.selStart(), guide.size());
        QVERIFY(read.pageRead());
        QVERIFY(read.failedPath.isEmpty());
        // This save is what the next round opens.
        QVERIFY(writePageFiles(back.doc, path).ok());
    }
}

// Line counts written and line counts expected back; in every row the two are equal.
void TestPageFiles::longPagesAreReadWhole_data()
{
    QTest::addColumn<int>("htmlLines");
    QTest::addColumn<int>("guideLines");
    QTest::addColumn<int>("htmlRead");
    QTest::addColumn<int>("guideRead");
    // Read whole, however long: a page cut on opening would be saved cut.
    QTest::newRow("long page") << 2500 << 10 << 2500 << 10;
    // A guide of 1500 lines is read whole as well.
    QTest::newRow("long guide") << 10 << 1500 << 10 << 1500;
    // 1999 and 999 lines, the limits passed in readingLines, and one line over them: the open
    // reads every line.
    QTest::newRow("at the old limits") << 1999 << 999 << 1999 << 999;
    QTest::newRow("one over the old limits") << 2000 << 1000 << 2000 << 1000;
    // 30000 page lines and 5000 guide lines.
    QTest::newRow("a long manual") << 30000 << 5000 << 30000 << 5000;
}

void TestPageFiles::longPagesAreReadWhole()
{
    QFETCH(int, htmlLines);
    QFETCH(int, guideLines);
    QFETCH(int, htmlRead);
    QFETCH(int, guideRead);
    QTemporaryDir dir;
    const QString path = dir.filePath("long.html");
    StringPage page;
    page.doc.setHtmlText(lines(htmlLines, "<P>"));
    page.doc.setGuideText(lines(guideLines, "g"));
    QVERIFY(writePageFiles(page.doc, path).ok());

    const QByteArray pageBytes = bytesOf(path), guideBytes = bytesOf(guidePath(path));

    StringPage back;
    QCOMPARE(openInto(back.doc, path).status, PageRead::Status::Opened);
    QCOMPARE(back.doc.htmlText(), lines(htmlRead, "<P>"));
    QCOMPARE(back.doc.guideText(), lines(guideRead, "g"));
    // Opened and saved unchanged, the files are the same to the byte.
    QVERIFY(writePageFiles(back.doc, path).ok());
    // After the open, a save without changes must reproduce the first save's bytes.
    QCOMPARE(bytesOf(path), pageBytes);
    QCOMPARE(bytesOf(guidePath(path)), guideBytes);
}

void TestPageFiles::aLongPageIsReadToItsLastLine()
{
    // Far behind the first lines stands a byte that is not UTF-8: the page is read whole, so the
    // whole page is taken for Windows-1252, to its last line.
    QTemporaryDir dir;
    const QString path = dir.filePath("long.html");
    QByteArray page, guide;
    // 2541 lines of "café" in UTF-8, then a last E9 byte that is not valid UTF-8. The whole file
    // is decoded as Windows-1252, so each earlier é also comes back as two characters.
    for (int i = 0; i < 2541; ++i)
        page += "caf\xC3\xA9\r\n";
    for (int i = 0; i < 1200; ++i)
        guide += "\xC3\xA9\r\n";
    put(path, page + "\xE9\r\n");
    put(dir.filePath("long.hil"), guide + "\xE9\r\n");
    // Colour and list files are written by hand, with no fingerprints, so the set opens with its
    // companions read.
    put(dir.filePath("long.col"), " 0\r\n 0\r\n");
    put(dir.filePath("long.list"), "");
    StringPage back;
    QCOMPARE(openInto(back.doc, path).status, PageRead::Status::Opened);
    QCOMPARE(back.doc.htmlText(), decodeWindows1252(page + "\xE9\r\n"));
    QCOMPARE(back.doc.guideText(), decodeWindows1252(guide + "\xE9\r\n"));
}

// Which file is made too large, and whether the page and the guide are still read.
void TestPageFiles::fileLargerThanTheBoundIsRefused_data()
{
    QTest::addColumn<QString>("large");
    QTest::addColumn<bool>("pageRead");
    QTest::addColumn<bool>("guideRead");
    // A page over the bound stops the open before anything changes.
    QTest::newRow("page") << ".html" << false << false;
    // A companion over the bound fails only its own part, which starts empty or with default
    // colours; the other companions are still read.
    QTest::newRow("guide") << ".hil" << true << false;
    QTest::newRow("list") << ".list" << true << true;
    QTest::newRow("colours") << ".col" << true << true;
}

void TestPageFiles::fileLargerThanTheBoundIsRefused()
{
    QFETCH(QString, large);
    QFETCH(bool, pageRead);
    QFETCH(bool, guideRead);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    StringPage saved;
    saved.doc.setHtmlText("new\r\n");
    saved.doc.setGuideText("new\r\n");
    saved.doc.setEntries({"new"});
    QVERIFY(writePageFiles(saved.doc, path).ok());
    // A file just over the bound, without taking up the disk: the size alone refuses it.
    QFile file(companionPath(path, large));
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The size grows without data being written; one byte over PageFileByteLimit is enough to
    // refuse the file.
    QVERIFY(file.resize(PageFileByteLimit + 1));
    file.close();

    StringPage page;
    page.doc.setHtmlText("old\r\n");
    page.doc.setGuideText("old\r\n");
    page.doc.setEntries({"old"});
    const PageRead read = openInto(page.doc, path);
    QCOMPARE(read.status, PageRead::Status::Failed);
    QCOMPARE(read.failedPath, companionPath(path, large));
    // The page's html changes only when the page file itself was read.
    QCOMPARE(page.doc.htmlText(), QString(pageRead ? "new\r\n" : "old\r\n"));
    QCOMPARE(read.pageRead(), pageRead);
    // Once the page is read nothing of the previous page stays: what can't be read starts empty.
    QCOMPARE(page.doc.guideText(), QString(!pageRead ? "old\r\n" : guideRead ? "new\r\n" : ""));
    QCOMPARE(page.list.entries(), !pageRead          ? QStringList{"old"}
                                  : large == ".list" ? QStringList()
                                                     : QStringList{"new"});
    // With the colour file refused, the colours fall back to PageColours' defaults and keep
    // neither the saved blue nor anything held before.
    if (pageRead && large == ".col")
        QCOMPARE(page.doc.colours().guideBack, PageColours().guideBack);
}

// "a.b" is too short to cut, so the companions are "a.b.hil" and so on, and all of them stay
// inside docs.
void TestPageFiles::companionsStayInThePagesFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("docs"));
    const QString path = dir.filePath("docs/a.b");
    StringPage page;
    page.doc.setHtmlText("<BR>\r\n");
    page.doc.setEntries({"-- Line Break --"});
    QVERIFY(writePageFiles(page.doc, path).ok());
    // Nothing but the docs folder is written in the parent.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"docs"});
    QCOMPARE(QDir(dir.filePath("docs")).entryList(QDir::Files), (QStringList{"a.b", "a.b.col", "a.b.hil", "a.b.list"}));
    StringPage back;
    QCOMPARE(openInto(back.doc, path).status, PageRead::Status::Opened);
    QCOMPARE(back.list.entries(), QStringList{"-- Line Break --"});
}

void TestPageFiles::windows1252Page()
{
    // A page made on an older system: bytes of Windows-1252 and no mark.
    QTemporaryDir dir;
    const QString path = dir.filePath("old.html");
    // Bytes that are not valid UTF-8 and no mark, so the page is read as Windows-1252.
    put(path, "<TITLE>Caf\xE9 \x80 5</TITLE>\r\n");
    put(dir.filePath("old.hil"), "Stra\xDF"
                                 "e\r\n\r\n");
    // A colour file without a fingerprint line, read as before.
    put(dir.filePath("old.col"), " 255\r\n 65280\r\n");
    // The A5 byte decodes to U+00A5, which the usual list form reads as a comma.
    put(dir.filePath("old.list"), "Text: Stra\xDF"
                                  "e\xA5 Caf\xE9\r\n");
    StringPage page;
    QCOMPARE(openInto(page.doc, path).status, PageRead::Status::Opened);
    QCOMPARE(page.doc.htmlText(), QString::fromUtf8("<TITLE>Café € 5</TITLE>\r\n"));
    // Of the guide's two CR LFs, the added end is dropped and one remains.
    QCOMPARE(page.doc.guideText(), QString::fromUtf8("Straße\r\n"));
    QCOMPARE(page.doc.colours().guideBack, DisplayColour(255));
    QCOMPARE(page.doc.colours().guideFore, DisplayColour(65280));
    QCOMPARE(page.list.entries(), QStringList{QString::fromUtf8("Text: Straße, Café")});
}

// Which companion is removed, and which parts must still come back from the saved page.
void TestPageFiles::missingCompanion_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("guideRead");
    QTest::addColumn<bool>("coloursRead");
    QTest::addColumn<bool>("listRead");
    QTest::newRow(".hil") << ".hil" << false << true << true;
    QTest::newRow(".col") << ".col" << true << false << true;
    QTest::newRow(".list") << ".list" << true << true << false;
}

void TestPageFiles::missingCompanion()
{
    QFETCH(QString, missing);
    QFETCH(bool, guideRead);
    QFETCH(bool, coloursRead);
    QFETCH(bool, listRead);
    QTemporaryDir dir;
    const QString path = saveNewPage(dir);
    QVERIFY(QFile::remove(companionPath(path, missing)));

    // The window holds another page, of which nothing stays: the missing part starts empty, and the
    // parts after it are still read. A missing companion is no failure.
    StringPage page;
    holdPreviousPage(page);
    const PageRead read = openInto(page.doc, path);
    QCOMPARE(read.status, PageRead::Status::Opened);
    QCOMPARE(read.failedPath, QString());
    // The missing file is listed in missingCompanions and never in failedPath.
    QCOMPARE(read.missingCompanions, QStringList{companionPath(path, missing)});
    // One missing companion doesn't make the page one made elsewhere.
    QVERIFY(!read.madeElsewhere());
    QCOMPARE(page.doc.htmlText(), QString("<BODY>\r\n<BR>\r\n"));
    QVERIFY(read.pageRead());
    QCOMPARE(page.doc.guideText(), QString(guideRead ? "new guide\r\n" : ""));
    // A missing colour file leaves the default guideBack, not the previous page's grey.
    QCOMPARE(page.doc.colours().guideBack, coloursRead ? DisplayColour(0x0000FF) : PageColours().guideBack);
    QCOMPARE(page.list.entries(), listRead ? QStringList{"-- Line Break --"} : QStringList());
}

// Missing companions, or a damaged colour file, with a previous page held in the window.
void TestPageFiles::openKeepsNothingOfThePreviousPage_data()
{
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<bool>("colourFileDamaged");
    QTest::newRow(".hil") << QStringList{".hil"} << false;
    QTest::newRow(".col") << QStringList{".col"} << false;
    QTest::newRow(".list") << QStringList{".list"} << false;
    // The colour file exists but holds no numbers: the open fails and names that file, yet the
    // page, guide and list are still read.
    QTest::newRow("colour file without numbers") << QStringList{} << true;
    // With no companions at all, the page counts as made elsewhere.
    QTest::newRow("a page made elsewhere") << QStringList{".hil", ".col", ".list"} << false;
}

void TestPageFiles::openKeepsNothingOfThePreviousPage()
{
    QFETCH(QStringList, missing);
    QFETCH(bool, colourFileDamaged);
    QTemporaryDir dir;
    const QString path = saveNewPage(dir);
    for (const QString &ending : missing)
        QVERIFY(QFile::remove(companionPath(path, ending)));
    if (colourFileDamaged)
        put(colourPath(path), "not a colour\r\n");

    // The window holds another page, of which nothing may stay.
    StringPage page;
    holdPreviousPage(page);
    const PageRead read = openInto(page.doc, path);
    QCOMPARE(read.status, colourFileDamaged ? PageRead::Status::Failed : PageRead::Status::Opened);
    const bool guideRead = !missing.contains(".hil");
    const bool coloursRead = !missing.contains(".col") && !colourFileDamaged;
    const bool listRead = !missing.contains(".list");
    QCOMPARE(read.failedPath, colourFileDamaged ? colourPath(path) : QString());
    // madeElsewhere holds exactly when all three companions are missing.
    QCOMPARE(read.madeElsewhere(), missing.size() == 3);
    QVERIFY(read.pageRead());
    QCOMPARE(page.doc.htmlText(), QString("<BODY>\r\n<BR>\r\n"));
    const QString guide = guideRead ? "new guide\r\n" : "";
    // PageColours{} gives the defaults expected when the colours aren't read.
    const PageColours colours = coloursRead ? PageColours{0x0000FF, 0x00FF00} : PageColours{};
    const QStringList entries = listRead ? QStringList{"-- Line Break --"} : QStringList{};
    QCOMPARE(page.doc.guideText(), guide);
    QCOMPARE(page.doc.colours().guideBack, colours.guideBack);
    QCOMPARE(page.doc.colours().guideFore, colours.guideFore);
    QCOMPARE(page.list.entries(), entries);
    // The guide's selection starts at its end, whether or not any guide text was read.
    QCOMPARE(page.guide.selStart(), page.guide.length());

    // Saved again, every companion belongs to the page that was opened.
    QVERIFY(writePageFiles(page.doc, path).ok());
    // The guide and list files must be exactly what the writers give for the opened texts. The
    // colour file only has to start with its numbers, since the fingerprints follow them.
    QCOMPARE(bytesOf(guidePath(path)), pageFileText(guide).toUtf8());
    QVERIFY(bytesOf(colourPath(path)).startsWith(colourFileText(colours.guideBack, colours.guideFore).toUtf8()));
    QCOMPARE(bytesOf(listPath(path)), listFileText(entries).toUtf8());
}

// A missing file and a folder each give NotOpened, twice over, and the held html stays.
void TestPageFiles::pageThatCantBeOpenedChangesNothing()
{
    QTemporaryDir dir;
    StringPage page;
    page.doc.setHtmlText("kept\r\n");
    for (const QString &path : {dir.filePath("nothing.html"), dir.path() /* a folder is no page */}) {
        for (int time = 0; time < 2; ++time) {
            const PageRead read = openInto(page.doc, path);
            QCOMPARE(read.status, PageRead::Status::NotOpened);
            QVERIFY(!read.pageRead());
        }
    }
    QCOMPARE(page.doc.htmlText(), QString("kept\r\n"));
}

// A folder stands where one file would be written.
void TestPageFiles::failedWriteKeepsWhatWasOnDisk_data()
{
    QTest::addColumn<QString>("blocked"); // the file that can't be written: a folder stands in its place
    QTest::addColumn<QStringList>("replaced");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<bool>("pageWritten");
    QTest::addColumn<bool>("coloursWritten");
    // Going by the rows, files are written in the order page, guide, colours, list. A failure
    // stops the save: files before the blocked one are replaced, and those after keep their old
    // bytes.
    QTest::newRow("page") << ".html" << QStringList{} << QStringList{".hil", ".col", ".list"} << false << false;
    QTest::newRow("guide") << ".hil" << QStringList{".html"} << QStringList{".col", ".list"} << true << false;
    QTest::newRow("colours") << ".col" << QStringList{".html", ".hil"} << QStringList{".list"} << true << false;
    // coloursWritten is true only in this row, where the colour file was replaced before the list
    // failed.
    QTest::newRow("list") << ".list" << QStringList{".html", ".hil", ".col"} << QStringList{} << true << true;
}

void TestPageFiles::failedWriteKeepsWhatWasOnDisk()
{
    QFETCH(QString, blocked);
    QFETCH(QStringList, replaced);
    QFETCH(QStringList, kept);
    QFETCH(bool, pageWritten);
    QFETCH(bool, coloursWritten);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    StringPage before;
    before.doc.setHtmlText("before\r\n");
    before.doc.setGuideText("before\r\n");
    before.doc.setEntries({"before"});
    before.doc.setGuideColours(1, 2);
    QVERIFY(writePageFiles(before.doc, path).ok());
    // Each file's bytes from the first save, to tell replaced files from kept ones.
    QHash<QString, QByteArray> old;
    for (const QString &ending : QStringList{".html", ".hil", ".col", ".list"})
        old.insert(ending, bytesOf(companionPath(path, ending)));
    QVERIFY(QFile::remove(companionPath(path, blocked)));
    // A folder at the file's path makes its write fail.
    QVERIFY(QDir().mkdir(companionPath(path, blocked)));

    StringPage page;
    page.doc.setHtmlText("after\r\n");
    page.doc.setGuideText("after\r\n");
    page.doc.setEntries({"after"});
    const PageWrite written = writePageFiles(page.doc, path);
    QVERIFY(!written.ok());
    // failedPath names the blocked file, not the page.
    QCOMPARE(written.failedPath, companionPath(path, blocked));
    QCOMPARE(written.pageWritten(), pageWritten);
    QCOMPARE(written.coloursWritten(), coloursWritten);
    for (const QString &ending : replaced)
        QVERIFY2(bytesOf(companionPath(path, ending)) != old.value(ending), qPrintable(ending));
    for (const QString &ending : kept)
        QCOMPARE(bytesOf(companionPath(path, ending)), old.value(ending));
    // No half-written or temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).size(), 4);

    // A folder that can't exist: the page's parent is a plain file.
    const QString impossible = dir.filePath("page.col/inside.html");
    // With .col blocked, page.col is a folder, so a path inside it could be written; the check
    // runs only while page.col is a plain file.
    if (blocked != ".col") {
        const PageWrite nowhere = writePageFiles(page.doc, impossible);
        QVERIFY(!nowhere.ok());
        QCOMPARE(nowhere.failedPath, impossible);
    }
}

// A browser path, the bytes of defbrows.dat, and the path read back.
void TestPageFiles::defaultBrowserFile_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("readBack");
    // The path is written as one line, ended by CR LF.
    QTest::newRow("path") << "/usr/bin/firefox" << QByteArray("/usr/bin/firefox\r\n") << "/usr/bin/firefox";
    QTest::newRow("blank in path") << "/opt/my browser/run" << QByteArray("/opt/my browser/run\r\n")
                                   << "/opt/my browser/run";
    // An empty path still writes a line.
    QTest::newRow("empty") << "" << QByteArray("\r\n") << "";
    // Read as the first field of a record: a comma cuts the path.
    QTest::newRow("comma") << "/opt/a,b/run" << QByteArray("/opt/a,b/run\r\n") << "/opt/a";
    // Non-ASCII is written as UTF-8.
    QTest::newRow("non-ASCII") << QString::fromUtf8("/opt/東京/run")
                               << QByteArray("/opt/\xE6\x9D\xB1\xE4\xBA\xAC/run\r\n")
                               << QString::fromUtf8("/opt/東京/run");
}

void TestPageFiles::defaultBrowserFile()
{
    QFETCH(QString, browser);
    QFETCH(QByteArray, written);
    QFETCH(QString, readBack);
    QTemporaryDir dir;
    // No defbrows.dat yet, so the read gives an empty optional.
    QVERIFY(!readDefaultBrowser(dir.path()));
    QVERIFY(writeDefaultBrowser(dir.path(), browser));
    QCOMPARE(bytesOf(dir.filePath("defbrows.dat")), written);
    QCOMPARE(readDefaultBrowser(dir.path()), std::optional<QString>(readBack));
    // Leading blanks before the path are skipped, as for an unquoted field.
    put(dir.filePath("defbrows.dat"), "   " + written);
    QCOMPARE(readDefaultBrowser(dir.path()), std::optional<QString>(readBack));
    // defbrows.dat is a file, so a folder path under it can't be written.
    QVERIFY(!writeDefaultBrowser(dir.filePath("defbrows.dat/sub"), browser));
}

// Skipped when chromium isn't installed. The page is saved, opened and saved again, then
// chromium's --dump-dom output must hold the title and paragraph with their non-ASCII characters
// intact.
void TestPageFiles::nonAsciiPageInABrowser()
{
    const QString chromium = QStandardPaths::findExecutable("chromium");
    if (chromium.isEmpty())
        QSKIP("no chromium here");
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    StringPage page;
    page.doc.setHtmlText(QString::fromUtf8("<HEAD>\r\n<TITLE>Café</TITLE>\r\n</HEAD>\r\n\r\n"
                                           "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n"
                                           "<P>é ß 東京</P>\r\n"));
    QVERIFY(writePageFiles(page.doc, path).ok());
    // Opened and saved again: still the same page.
    StringPage back;
    QCOMPARE(openInto(back.doc, path).status, PageRead::Status::Opened);
    QVERIFY(writePageFiles(back.doc, path).ok());

    QProcess browser;
    browser.start(chromium,
                  {"--headless", "--no-sandbox", "--disable-gpu", "--dump-dom", QUrl::fromLocalFile(path).toString()});
    // A headless start may take up to two minutes; the DOM gives the tag names in lower case.
    QVERIFY(browser.waitForFinished(120000));
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    QVERIFY2(dom.contains(QString::fromUtf8("<p>é ß 東京</p>")), qPrintable(dom));
    QVERIFY2(dom.contains(QString::fromUtf8("<title>Café</title>")), qPrintable(dom));
}

QTEST_APPLESS_MAIN(TestPageFiles)
#include "tst_pagefiles.moc"
