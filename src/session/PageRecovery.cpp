#include "PageRecovery.h"

#include "DesktopServices.h"
#include <QCoreApplication>
#include <QLocale>

namespace qv {

PageRecovery::PageRecovery(KeptPage &page, DesktopServices &services, const QString &folder)
    : m_page(page), m_services(services), m_folder(folder), m_file(folder)
{
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(TypingPauseMs);
    connect(&m_typingPause, &QTimer::timeout, this, &PageRecovery::keepChanges);
    // Sent from the writer's thread; shown in this one.
    connect(&m_file, &RecoveryFile::writeFailed, this, &PageRecovery::onWriteFailed, Qt::QueuedConnection);
}

void PageRecovery::pageEdited(bool byHand)
{
    if (byHand)
        m_typingPause.start();
    else
        keepChanges();
}

void PageRecovery::pageLeft()
{
    m_keeping = false;
    m_typingPause.stop();
    m_file.remove();
}

void PageRecovery::keepPage()
{
    m_keeping = true;
    keepChanges();
}

void PageRecovery::keepChanges()
{
    m_typingPause.stop();
    if (!m_keeping)
        return;
    if (m_page.isModified())
        m_file.writeLater(m_page.page(), m_page.fileLabel());
    else
        m_file.remove();
}

void PageRecovery::onWriteFailed(const QString &error)
{
    // Once: a full disk would otherwise ask after every key.
    if (m_failureShown)
        return;
    m_failureShown = true;
    m_services.message(QCoreApplication::translate(
                           "qv::PageRecovery", "Quorvin can't keep a copy of this page for recovery after a crash:\n") +
                           error +
                           QCoreApplication::translate("qv::PageRecovery", "\nSave the page to keep your work safe."),
                       MsgIcon::Exclamation, MsgButtons::Ok);
}

bool PageRecovery::offerLeftPages()
{
    for (const LeftRecovery &left : findLeftRecoveries(m_folder)) {
        // The day and the month are named in the language the program speaks: its translation says which.
        //: The locale whose names of days and months the date is written with: this translation's language code.
        const QLocale language(QCoreApplication::translate("qv::PageRecovery", "C", "locale of dates"));
        const QString when =
            language.toString(left.written.toLocalTime(),
                              QCoreApplication::translate("qv::PageRecovery", "dddd d MMMM yyyy 'at' HH:mm:ss"));
        const MsgAnswer answer = m_services.message(
            QCoreApplication::translate("qv::PageRecovery",
                                        "A page was not saved when Quorvin last ended:\n\n%1\nas it was on %2\n\n"
                                        "Do you wish to restore it?\nNo discards it; Cancel keeps it for the next "
                                        "start.")
                .arg(left.fileLabel, when),
            MsgIcon::Question, MsgButtons::YesNoCancel);
        if (answer == MsgAnswer::Cancel)
            return false;
        if (answer != MsgAnswer::Yes) {
            discardRecoveryFile(left.path);
            continue;
        }
        // The session's page, unchanged, needs no file; the left file is taken over as this session's
        // own, so that no other program restores it too.
        keepPage();
        const std::optional<RecoveryContent> content = m_file.adopt(left.path);
        if (!content) {
            m_services.message(QCoreApplication::translate("qv::PageRecovery", "The page could not be restored:\n%1")
                                   .arg(left.fileLabel),
                               MsgIcon::Exclamation, MsgButtons::Ok);
            continue;
        }
        m_page.restore(*content);
        return true;
    }
    return false;
}

} // namespace qv
