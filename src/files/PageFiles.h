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
// characters cut and its own ending added, whatever the page path ends with.
QString companionPath(const QString &pagePath, const QString &ending);
QString guidePath(const QString &pagePath);
QString colourPath(const QString &pagePath);
QString listPath(const QString &pagePath);

// Pages read back at most this many lines of HTML and of guide.
constexpr int PageLineLimit = 1999;
constexpr int GuideLineLimit = 999;

// The character that stands for a comma in the list file.
inline const QChar CommaStandIn{0x00A5};

// A list entry as one line of the list file: CR LF becomes "??", then each comma the stand-in.
QString encodeListEntry(const QString &entry);
// A line of the list file back as an entry: read as one comma-separated field,
// then "??" becomes CR LF and the stand-in a comma.
QString decodeListEntry(const QString &line);

// The texts of the four files as written.
QString pageFileText(const QString &html); // also the guide file
QString colourFileText(DisplayColour back, DisplayColour fore);
QString listFileText(const QStringList &entries);

// The text of a page or guide file back as the box's text: each line read, up to
// the limit, followed by CR LF. The empty line that writing adds after the text
// is dropped, so that a page saved and opened again is the same page.
QString textFromFile(const QString &fileText, int lineLimit);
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
        Failed,    // a later step failed: the steps before it stay done
    };
    OpenResult openPageFiles(const QString &path);

    // The file that stopped the last write or open.
    QString failedPath() const { return m_failedPath; }
    // Why that file could not be read, in the system's words ("No such file or
    // directory"); empty when the system gave no reason, as for a colour file
    // that holds no colours.
    QString failureReason() const { return m_failureReason; }

private:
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
bool writeDefaultBrowser(const QString &startDir, const QString &browser);

} // namespace qv
