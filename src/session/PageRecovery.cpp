#include "PageRecovery.h"

#include "DesktopServices.h"
#include "MainWindow.h"

namespace qv {

PageRecovery::PageRecovery(DesktopServices &services, const QString &folder)
    : m_services(services), m_folder(folder), m_file(folder)
{
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(TypingPauseMs);
    connect(&m_typingPause, &QTimer::timeout, this, &PageRecovery::keepPage);
    // Sent from the writer's thread; shown in this one.
    connect(&m_file, &RecoveryFile::writeFailed, this, &PageRecovery::onWriteFailed, Qt::QueuedConnection);
}

void PageRecovery::watch(MainWindow *window)
{
    if (window == m_window)
        return;
    m_window = window;
    connect(window, &MainWindow::pageEdited, this, [this, window](bool byHand) {
        if (window != m_window)
            return;
        if (byHand)
            m_typingPause.start();
        else
            keepPage();
    });
    // Quit or New after their prompt: the user saved the page or gave it up.
    connect(window, &MainWindow::pageLeft, this, [this, window] {
        if (window == m_window) {
            // Whatever the closing window still does to its page is not kept.
            m_window = nullptr;
            m_typingPause.stop();
            m_file.remove();
        }
    });
    connect(window, &QObject::destroyed, this, [this, window] {
        if (window == m_window)
            m_window = nullptr;
    });
    keepPage();
}

void PageRecovery::keepPage()
{
    m_typingPause.stop();
    if (!m_window)
        return;
    if (m_window->isPageModified())
        m_file.writeLater(m_window->page(), m_window->fileLabel());
    else
        m_file.remove();
}

void PageRecovery::onWriteFailed(const QString &error)
{
    // Once: a full disk would otherwise ask after every key.
    if (m_failureShown)
        return;
    m_failureShown = true;
    m_services.message(QStringLiteral("Quorvin can't keep a copy of this page for recovery after a crash:\n") + error +
                           QStringLiteral("\nSave the page to keep your work safe."),
                       MsgIcon::Exclamation, MsgButtons::Ok);
}

bool PageRecovery::offerLeftPages(MainWindow *window)
{
    for (const LeftRecovery &left : findLeftRecoveries(m_folder)) {
        const QString when = left.written.toLocalTime().toString(QStringLiteral("dddd d MMMM yyyy 'at' HH:mm:ss"));
        const MsgAnswer answer = m_services.message(
            QStringLiteral("A page was not saved when Quorvin last ended:\n\n") + left.fileLabel +
                QStringLiteral("\nas it was on ") + when +
                QStringLiteral("\n\nDo you wish to restore it?\nNo discards it; Cancel keeps it for the next start."),
            MsgIcon::Question, MsgButtons::YesNoCancel);
        if (answer == MsgAnswer::Cancel)
            return false;
        if (answer != MsgAnswer::Yes) {
            discardRecoveryFile(left.path);
            continue;
        }
        // The window is kept first (its page, unchanged, needs no file), then the left file is taken
        // over as this program's own, so that no other program restores it too.
        watch(window);
        const std::optional<RecoveryContent> content = m_file.adopt(left.path);
        if (!content) {
            m_services.message(QStringLiteral("The page could not be restored:\n") + left.fileLabel,
                               MsgIcon::Exclamation, MsgButtons::Ok);
            continue;
        }
        window->restorePage(*content);
        return true;
    }
    return false;
}

} // namespace qv
