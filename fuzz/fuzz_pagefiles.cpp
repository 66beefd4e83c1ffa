// The page files: the page and its companions written and read back, and the readers on any file.
// Input: the HTML, the guide, the two guide colours (from the bytes of a text), then list entries.
//
// Contract:
// - a page written and opened again gives back its HTML and guide (each as lines ending in CR LF,
//   within the line limits), its colours and every list entry exactly;
// - any list file read, written and read again gives the same entries, and a line of the usual
//   form (one that does not start with a comma) reads as it always did;
// - reading a file line by line keeps the same text as reading it whole and cutting it after
//   the line limit, however the file comes in.

#include "FuzzInput.h"
#include "PageFiles.h"
#include "StringPage.h"
#include "TextFiles.h"

#include <QBuffer>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::fuzz;

namespace {

// What a box holds after its text went through a file: every line ends in CR LF.
QString asRead(const QString &text)
{
    return text.isEmpty() || text.endsWith(CrLf) ? text : text + CrLf;
}

// The list line as programs before the exact form read it.
QString usualDecoding(const QString &line)
{
    return firstField(line).replace(QStringLiteral("??"), CrLf).replace(CommaStandIn, QLatin1Char(','));
}

DisplayColour colourFrom(const QByteArray &bytes, int at)
{
    DisplayColour c = 0;
    for (int i = 0; i < 4; ++i)
        c = c << 8 | (at + i < bytes.size() ? quint8(bytes[at + i]) : 0u);
    return c;
}

void checkRoundTrip(const QStringList &fields)
{
    static QTemporaryDir dir;
    const QString html = field(fields, 0);
    const QString guide = field(fields, 1);
    const QByteArray colourBytes = field(fields, 2).toUtf8();
    const QStringList entries = fields.mid(3);
    StringPage page;
    page.doc.setHtmlText(html);
    page.doc.setGuideText(guide);
    page.doc.setEntries(entries);
    page.doc.setGuideColours(colourFrom(colourBytes, 0), colourFrom(colourBytes, 4));
    const QString path = dir.filePath(QStringLiteral("page.html"));
    require(writePageFiles(page.doc, path).ok(), "a page is written");

    StringPage back;
    const PageRead read = readPageFiles(path);
    require(read.status == PageRead::Status::Opened && !read.foreignCompanions,
            "a written page opens, with its companions");
    read.applyTo(back.doc);
    if (linesEndInCrLf(html))
        require(back.doc.htmlText() == asRead(html), "the HTML comes back", html);
    if (linesEndInCrLf(guide))
        require(back.doc.guideText() == asRead(guide), "the guide comes back", guide);
    require(back.doc.colours().guideBack == page.doc.colours().guideBack &&
                back.doc.colours().guideFore == page.doc.colours().guideFore,
            "the colours come back");
    require(back.list.entries() == entries, "every entry comes back exactly", entries.join(QStringLiteral("|")));
}

void checkReaders(const QStringList &fields)
{
    // The HTML field read as a list file of its own.
    const QString file = field(fields, 0);
    const QStringList entries = entriesFromFile(file);
    require(entriesFromFile(decodeFileText(encodeFileText(listFileText(entries)))) == entries,
            "a list file read, written and read again gives the same entries", file);
    for (const QString &line : splitLines(file))
        if (!line.startsWith(QLatin1Char(',')))
            require(decodeListEntry(line) == usualDecoding(line), "a line of the usual form reads as before", line);

    // The same field read as a page file, line by line in small pieces.
    const QByteArray bytes = file.toUtf8();
    const int limit = 1 + int(bytes.size() % 7);
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    const auto kept = readLeadingLines(device, limit, bytes.size(), 1 + bytes.size() % 5);
    require(bool(kept), "a page file within the bound is read");
    require(textFromFile(decodeFileText(kept->bytes), limit, kept->more) == textFromFile(decodeFileText(bytes), limit),
            "reading line by line keeps what cutting the whole text keeps", file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList fields = fieldsOf(data, size);
    checkReaders(fields);
    checkRoundTrip(fields);
    return 0;
}
