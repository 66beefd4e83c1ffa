#pragma once

#include "RecoveryFile.h"

#include <QObject>
#include <QTimer>

namespace qv {

class DesktopServices;
class PageDocument;

// The page a recovery keeps: what is read to keep it, and where a page left behind is put back.
class KeptPage {
public:
    virtual bool isModified() const = 0;
    virtual const PageDocument &page() const = 0;
    virtual QString fileLabel() const = 0;
    virtual void restore(const RecoveryContent &content) = 0;

protected:
    ~KeptPage() = default;
};

// Keeps a session's page in a recovery file of its own, so that a crash or a killed session loses
// nothing: from the moment a page is begun (started or restored), after each change (after typing,
// once the typing pauses) while the page holds something unsaved, and gone when nothing is left to
// lose (saved, undone back to the saved page, or given up at Quit or New). It also offers the pages
// that programs no longer running left behind.
class PageRecovery : public QObject {
    Q_OBJECT
public:
    // How long typing must pause before the page is written.
    static constexpr int TypingPauseMs = 2000;

    PageRecovery(KeptPage &page, DesktopServices &services, const QString &folder = defaultRecoveryFolder());

    // A page was begun in the session: it is kept from now on.
    void keepPage();
    // The page changed: by the user's hand (kept once the typing pauses), or by the program.
    void pageEdited(bool byHand);
    // New or Quit goes on after its prompt: the user saved the page or gave it up. Whatever is
    // still done to the page given up is not kept.
    void pageLeft();

    // Offers each page left behind, newest first: restored into the session (true), discarded, or
    // kept for the next start (Cancel, which also ends the offers).
    bool offerLeftPages();

    QString path() const { return m_file.path(); }
    // Waits until the newest page handed to the writer is on disk.
    void waitForWritten() { m_file.waitForWritten(); }

private:
    void keepChanges();
    void onWriteFailed(const QString &error);

    KeptPage &m_page;
    DesktopServices &m_services;
    QString m_folder;
    RecoveryFile m_file;
    QTimer m_typingPause;
    // On from the moment a page is begun until it is given up (Quit, New).
    bool m_keeping = false;
    bool m_failureShown = false;
};

} // namespace qv
