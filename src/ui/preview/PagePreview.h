#pragma once

#include "PreviewCopy.h"

#include <QString>

namespace qv {

class DesktopServices;

// What Preview says of a browser that stopped at once with an error, with its reason (what it
// wrote, in its own words).
QString browserStoppedMessage(const QString &browser, const QString &why);

// Preview: the page as it stands on screen, unsaved changes included, shown in a web browser.
// A copy of it is written to a private folder, with its links and pictures still found in the
// page's own folder; the user's files are not touched.
class PagePreview {
public:
    explicit PagePreview(DesktopServices &services);

    // Shows the page in the browser program given, or in the desktop's own web browser when
    // none is given. pagePath is the page's file, empty for a page never saved; startDir is
    // where an unsaved page's files are looked for. A failure is told to the user.
    void show(const QString &html, const QString &pagePath, const QString &startDir, const QString &browser);

private:
    DesktopServices &m_services;
    // Kept for the whole run: a browser may read its copy after Preview has returned.
    PreviewCopies m_copies;
};

} // namespace qv
