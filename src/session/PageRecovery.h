#pragma once

#include "RecoveryFile.h"

#include <QObject>
#include <QTimer>

namespace qv {

class DesktopServices;
class MainWindow;

// Keeps the page being built in this program's recovery file, so that a crash or a killed
// session loses nothing: after each change (after typing, once the typing pauses) while
// the page holds something unsaved, and gone when nothing is left to lose (saved, undone
// back to the saved page, or given up at Quit or New). At start-up it offers the pages
// that programs no longer running left behind.
class PageRecovery : public QObject {
    Q_OBJECT
public:
    // How long typing must pause before the page is written.
    static constexpr int TypingPauseMs = 2000;

    explicit PageRecovery(DesktopServices &services, const QString &folder = defaultRecoveryFolder());

    // Keeps this window's page from now on (a window made by New takes over from the one before);
    // nothing when it is already the one kept.
    void watch(MainWindow *window);
    // Offers each page left behind, newest first: restored into the window (true), discarded, or
    // kept for the next start (Cancel, which also ends the offers).
    bool offerLeftPages(MainWindow *window);

    QString path() const { return m_file.path(); }
    // Waits until the newest page handed to the writer is on disk.
    void waitForWritten() { m_file.waitForWritten(); }

private:
    void keepPage();
    void onWriteFailed(const QString &error);

    DesktopServices &m_services;
    QString m_folder;
    RecoveryFile m_file;
    MainWindow *m_window = nullptr;
    QTimer m_typingPause;
    bool m_failureShown = false;
};

} // namespace qv
