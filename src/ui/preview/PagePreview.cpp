/*
 * Writes a copy of the page's HTML through PreviewCopies, then opens that copy either in a named
 * browser program or through the desktop's URL handler. Failures are shown to the user as
 * messages; nothing is returned to the caller. browserStoppedMessage is shared with the Ok button
 * of BrowserDialog.
 */
#include "PagePreview.h"

#include "DesktopServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace qv {

QString browserStoppedMessage(const QString &browser, const QString &why)
{
    // Builds the fixed text plus the browser path, then a blank line, then the browser's own
    // reason.
    return QCoreApplication::translate("qv::PagePreview",
                                       "The web browser stopped at once without showing the page: ") +
           browser + QStringLiteral("\n\n") + why;
}

PagePreview::PagePreview(DesktopServices &services) : m_services(services) {}

void PagePreview::show(const QString &html, const QString &pagePath, const QString &startDir, const QString &browser)
{
    // An empty optional means the copy could not be written. The message names the system temp
    // folder, in native form.
    const std::optional<QString> copy = m_copies.write(html, pagePath, startDir);
    if (!copy) {
        m_services.message(
            QCoreApplication::translate("qv::PagePreview", "The page could not be written for the preview in %1")
                .arg(QDir::toNativeSeparators(QDir::tempPath())),
            MsgIcon::Exclamation);
        return;
    }
    // With no browser named, the copy opens as a file URL in the desktop's default handler. A
    // false return from openUrl is taken to mean there is no handler.
    if (browser.isEmpty()) {
        if (!m_services.openUrl(QUrl::fromLocalFile(*copy)))
            m_services.message(QCoreApplication::translate("qv::PagePreview",
                                                           "The desktop has no web browser to show the page in.\n"
                                                           "Choose one with \"Web Browser...\"."),
                               MsgIcon::Exclamation);
        return;
    }
    // The browser gets the copy's path as its one argument: no shell, no splitting at blanks. One
    // that stops at once with an error says why in its own words.
    DesktopServices &services = m_services;
    const auto stoppedAtOnce = [&services, browser](const QString &why) {
        services.message(browserStoppedMessage(browser, why), MsgIcon::Critical);
    };
    // A false return means the program never started. An early exit with an error is reported
    // later through stoppedAtOnce.
    if (!m_services.startProgram(browser, {*copy}, stoppedAtOnce))
        m_services.message(
            QCoreApplication::translate("qv::PagePreview", "The web browser could not be started: %1").arg(browser),
            MsgIcon::Critical);
}

} // namespace qv
