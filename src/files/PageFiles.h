#pragma once

#include "PageDocument.h"
#include "TextFiles.h"

#include <QString>
#include <QStringList>
#include <functional>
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

// Pages read back at most this many lines of HTML and of guide.
constexpr int PageLineLimit = 1999;
constexpr int GuideLineLimit = 999;
// A page's file larger than this is refused rather than taken into memory.
constexpr qint64 PageFileByteLimit = 50 * 1024 * 1024;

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
QString pageFileText(const QString &html); // also the guide file
QString colourFileText(DisplayColour back, DisplayColour fore);
QString listFileText(const QStringList &entries);

// The text of a page or guide file back as the box's text: each line read, up to
// the limit, followed by CR LF. The empty line that writing adds after the text
// is dropped, so that a page saved and opened again is the same page, unless
// more lines follow (moreFollow: in the part of the file that was not read).
QString textFromFile(const QString &fileText, int lineLimit, bool moreFollow = false);
// The two numbers of a colour file (background, text); nullopt when they aren't there.
std::optional<std::pair<DisplayColour, DisplayColour>> ParseColourFile(const QString &fileText);
// The entries of a list file, in file order.
QStringList entriesFromFile(const QString &fileText);

// Writes and reads a page's four files through its PageDocument. What the window
// shows about the file (its label, the Save button, the selected entry) goes
// through the hooks.
class PageFiles {
public:
    explicit PageFiles(PageDocument &page) : m_page(page) {}

    std::function<void(const QString &path)> setFileLabel;
    std::function<void()> enableSave;
    // Called as each entry is selected while the list file is written.
    std::function<void(int index)> entrySelected;

    // Writes the page, then the guide, colour and list files. Stops at the first
    // file that can't be written and returns false; what was on disk at that path
    // stays whole and the files written before it stay.
    bool writePageFiles(const QString &path);

    enum class OpenResult {
        Opened,    // all four files read
        NotOpened, // the page file can't be opened: nothing changed
        Failed,    // the page was read but a companion wasn't (or the page's bytes failed: nothing changed)
    };
    // Reads a page into the document. When the page file can't be read nothing
    // changes; when it is read, every part of the document belongs to it: a guide or
    // list that can't be read starts empty, colours that can't be read are the
    // defaults, and the result says Failed with the first such file in failedPath().
    OpenResult openPage(const QString &path);

    // The file that stopped the last write or open, and why a write failed (the
    // system's words, "No space left on device").
    QString failedPath() const { return m_failedPath; }
    // Why that file could not be written or read, in the system's words ("No space
    // left on device", "No such file or directory"); empty when the system gave no
    // reason, as for a colour file that holds no colours.
    QString failureReason() const { return m_failureReason; }

private:
    bool write(const QString &path, const QString &text, bool byteOrderMark = false);

    PageDocument &m_page;
    QString m_failedPath;
    QString m_failureReason;
};

// The default-browser file: one line, the browser's full path.
inline const QString DefaultBrowserFileName = QStringLiteral("defbrows.dat");
QString defaultBrowserPath(const QString &startDir);
// The browser named in the file, or nullopt when the file can't be read; then
// failure, when given, says why (missing: no browser was kept yet).
std::optional<QString> readDefaultBrowser(const QString &startDir, ReadFailure *failure = nullptr);
// False when the file could not be written; error (when given) says why.
bool writeDefaultBrowser(const QString &startDir, const QString &browser, QString *error = nullptr);

} // namespace qv
