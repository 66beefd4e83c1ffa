#pragma once

#include <QString>
#include <memory>
#include <optional>

class QTemporaryDir;

namespace qv {

// The address under which a page in `folder` finds its links and pictures: the folder as a file
// URL that ends in "/", with blanks, "#", "%" and letters beyond ASCII percent-encoded.
QString folderBaseUrl(const QString &folder);

// The page as its preview copy holds it: "<BASE HREF=" + the folder's address in double quotes +
// ">" directly behind its "<HEAD>", so that a copy kept elsewhere finds what the page finds in its
// own folder; the rest of the page is left as it is. A page without "<HEAD>" before its body gets
// it in front. A page that sets its own base is left whole: it resolves as it always did.
QString pageWithBase(const QString &html, const QString &folder);

// The folder in which a page's links and pictures resolve: that of its file, or the start
// directory for a page never saved (an empty path).
QString pageFolder(const QString &pagePath, const QString &startDir);

// Copies of the page as it stands, unsaved changes included, for a browser to show: each is
// written into a private temporary folder that lasts as long as this object, so the user's own
// files are never touched. Keep one for the whole run: a browser may read a copy late.
class PreviewCopies {
public:
    PreviewCopies();
    ~PreviewCopies();

    // Writes the page's text as a page file would hold it, with its base (pageWithBase), and
    // gives the copy's path; nothing when it can't be written. pagePath is the page's file,
    // empty for a page never saved; startDir is where an unsaved page's files are looked for.
    std::optional<QString> write(const QString &html, const QString &pagePath, const QString &startDir);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace qv
