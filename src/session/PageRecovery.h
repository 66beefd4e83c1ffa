#pragma once

#include "RecoveryFile.h"

#include <QObject>
#include <QTimer>

namespace qv {

class DesktopServices;
class PageSession;

// Keeps a session's page in a recovery file of its own, so that a crash or a killed session loses
// nothing: after each change (after typing, once the typing pauses) while the page holds something
// unsaved, and gone when nothing is left to lose (saved, undone back to the saved page, or given up
// at Quit or New). It also offers the pages that programs no longer running left behind.
class PageRecovery : public QObject {
    Q_OBJECT
public:
    // How long typing must pause before the page is written.
    static constexpr int TypingPauseMs = 2000;

    PageRecovery(PageSession &session, const QString &folder = defaultRecoveryFolder());

    // Offers each page left behind, newest first: restored into the session (true), discarded, or
    // kept for the next start (Cancel, which also ends the offers).
    bool offerLeftPages();

    QString path() const { return m_file.path(); }
    // Waits until the newest page handed to the writer is on disk.
    void waitForWritten() { m_file.waitForWritten(); }

private:
    void keepPage();
    void onWriteFailed(const QString &error);

    PageSession &m_session;
    DesktopServices &m_services;
    QString m_folder;
    RecoveryFile m_file;
    QTimer m_typingPause;
    // Off from the moment the page is given up (Quit, New) until a new page is begun.
    bool m_keeping = true;
    bool m_failureShown = false;
};

} // namespace qv
