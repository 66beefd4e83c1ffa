#pragma once

#include "PageDocument.h"
#include "TextFiles.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

// A page lives in four files side by side: the page (.html) and the companions
// that bring back its guide (.hil), the guide's colours (.col) and its element
// list (.list). A companion's path is the page path with its last five
// characters cut and its own ending added, whatever the page path ends with;
// a file name of five characters or fewer is kept whole.
QString companionPath(const QString &pagePath, const QString &ending);
QString guidePath(const QString &pagePath);
QString colourPath(const QString &pagePath);
QString listPath(const QString &pagePath);

// A page's file larger than this is refused rather than taken into memory; so is a guide or
// list file. The page and its guide are read whole, however many lines they have.
constexpr qint64 PageFileByteLimit = 50 * 1024 * 1024;
// The colour file holds two numbers and the page set's fingerprints: a few lines.
constexpr qint64 ColourFileByteLimit = 4096;

// The fingerprints that tie the companions to the page they were saved with: of the bytes of the
// page file, the guide file and the list file as written. They stand in the colour file, on a
// line after its two numbers ("Fingerprints page=<hex> guide=<hex> list=<hex>"), where every
// reader of colour files looks no further than the numbers. The colour file is written after
// the page and the guide and before the list, so whichever file a broken-off save left behind
// from the save before, one of the three differs.
struct PageFingerprints {
    QByteArray page, guide, list; // SHA-256, in hexadecimal
};
QByteArray fingerprintOf(const QByteArray &fileBytes);
QString fingerprintLine(const PageFingerprints &fingerprints);
// The fingerprints a colour file's text holds; nullopt for a colour file written without them.
std::optional<PageFingerprints> parseFingerprints(const QString &colourFileText);

// Whether a file's bytes are not text: a byte that no text file holds (NUL, or a control
// character other than the tab, the line ends, the form feed, the escape and the old end-of-file mark).
// A file that starts with the UTF-8 byte-order mark, as every page the program writes does, is text.
bool holdsBinaryBytes(QByteArrayView bytes);

// The character that stands for a comma in the list file.
inline const QChar CommaStandIn{0x00A5};

// A list entry as one line of the list file. The usual form: CR LF becomes "??", then each
// comma the stand-in, in double quotes when the entry starts with a blank. An entry that the
// usual form would not give back exactly takes the exact form: a comma, then the entry with
// "%", CR and LF written "%25", "%0D" and "%0A".
QString encodeListEntry(const QString &entry);
// A line of the list file back as an entry. A line that starts with a comma is in the exact
// form; any other is read as one comma-separated field, then "??" becomes CR LF and the
// stand-in a comma.
QString decodeListEntry(const QString &line);

// The texts of the four files as written.
QString pageFileText(const QString &html);                      // also the guide file
QString colourFileText(DisplayColour back, DisplayColour fore); // the two numbers
QString listFileText(const QStringList &entries);

// The text of a page or guide file back as the box's text: each line read, up to
// the limit, followed by CR LF. The empty line that writing adds after the text
// is dropped, so that a page saved and opened again is the same page, unless
// more lines follow (moreFollow: in the part of the file that was not read).
QString textFromFile(const QString &fileText, int lineLimit, bool moreFollow = false);
// The two numbers of a colour file (background, text); nullopt when they aren't there.
std::optional<std::pair<DisplayColour, DisplayColour>> parseColourFile(const QString &fileText);
// The entries of a list file, in file order.
QStringList entriesFromFile(const QString &fileText);

// What a write of a page's four files did. The files are written in turn, page, guide, colours,
// list, and the first that can't be written stops the write: what was on disk at its path stays
// whole, and the files written before it stay.
struct PageWrite {
    int filesWritten = 0;
    QString failedPath;    // the file that stopped the write
    QString failureReason; // why, in the system's words ("No space left on device")

    // The companions that stood as links (to files outside the page set, or to nothing): each
    // link was removed, its target left as it was, and a file of the page's own written there.
    QStringList linksReplaced;

    bool ok() const { return filesWritten == 4; }
    // The page file itself is written: the page now belongs to its path.
    bool pageWritten() const { return filesWritten >= 1; }
    // The page, its guide and its colours are written: only the list was left to write.
    bool coloursWritten() const { return filesWritten >= 3; }
};
PageWrite writePageFiles(const PageDocument &page, const QString &path);

// What an open of a page's four files read. When the page file can't be read nothing is kept
// (status NotOpened when it can't even be opened, Failed when its bytes failed or it is no file
// of its own, NotText when its bytes are no text). When it is read, every part of the page belongs
// to it: a guide or list that is missing or can't be read is empty, colours that are missing or
// can't be read are the defaults. A companion that is missing is no failure (a page made
// elsewhere has none); one that is there and can't be read makes the status Failed, with the
// first such file in failedPath. Companions saved with another page text than the one read
// (a save broken off, the page changed by another program) are not used at all.
struct PageRead {
    enum class Status {
        Opened,    // the page read, and each companion read or missing
        NotOpened, // the page file can't be opened: nothing read
        Failed,    // a file failed; see above
        NotText,   // the page file is not text: nothing read
    };
    Status status = Status::NotOpened;
    std::optional<QString> html; // the page's text, as its view holds it
    QString guide;
    DisplayColour guideBack = PageColours().guideBack;
    DisplayColour guideFore = PageColours().guideFore;
    QStringList entries;
    QString failedPath;
    // Why that file could not be read, in the system's words ("No such file or directory"); empty
    // when the system gave no reason, as for a colour file that holds no colours.
    QString failureReason;

    // The companions that were not there.
    QStringList missingCompanions;
    // The companions were saved with another page text and were left out.
    bool foreignCompanions = false;

    bool pageRead() const { return html.has_value(); }
    // None of the companions was there: a page made with another program.
    bool madeElsewhere() const { return pageRead() && missingCompanions.size() == 3; }
    // Puts what was read into a document, whole: HTML, guide (both carets at the ends), the guide's
    // colours and the entries. Nothing when the page file was not read.
    void applyTo(PageDocument &page) const;
};
PageRead readPageFiles(const QString &path);

// The default-browser file: one line, the browser's full path.
inline const QString DefaultBrowserFileName = QStringLiteral("defbrows.dat");
QString defaultBrowserPath(const QString &startDir);
// The browser named in the file, or nullopt when the file can't be read; then
// failure, when given, says why (missing: no browser was kept yet).
std::optional<QString> readDefaultBrowser(const QString &startDir, ReadFailure *failure = nullptr);
// False when the file could not be written; error (when given) says why.
bool writeDefaultBrowser(const QString &startDir, const QString &browser, QString *error = nullptr);

} // namespace qv
