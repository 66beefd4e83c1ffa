#pragma once

#include "PageDocument.h"
#include "PageFiles.h"
#include "PageRecovery.h"
#include "PageStores.h"
#include "RecentPages.h"
#include "RecoveryFile.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

namespace qv {

class DesktopServices;
class PageHistory;

// The two texts of a page that the user may type in.
enum class PageText { Html, Guide };

// One open page and everything that goes with it: the page itself (its PageDocument), its one
// undo history, the file it belongs to, whether it changed since it was started, opened or saved,
// whether Save has a file to write to, the caption that names it, the copy kept for recovery after
// a crash, and the file commands New, Open, Save and Save As with their prompts. Windows show a
// session and send it commands; a program may hold several.
//
// Each change the program makes through the page is one step of the history, made when the event
// that made it is over; each run of the user's typing in the HTML or the guide is one step, ended
// by commit(). Undoing an Open or a New also brings back the name the page had before, so that a
// later Save writes where the page brought back came from.
class PageSession : public QObject, private KeptPage {
    Q_OBJECT
public:
    // The name of a page that belongs to no file.
    static const QString Untitled;

    // A page kept in the stores given (a window's views), or in strings of its own; its copy for
    // recovery goes into recoveryFolder.
    PageSession(DesktopServices &services, std::unique_ptr<PageStores> stores = {},
                const QString &recoveryFolder = defaultRecoveryFolder(), QObject *parent = nullptr);
    ~PageSession() override;

    PageDocument &page() { return *m_page; }
    const PageDocument &page() const override { return *m_page; }
    DesktopServices &services() { return m_services; }
    PageRecovery &recovery() { return *m_recovery; }

    // "untitled.html" for a page that belongs to no file, else the full path of its page file.
    QString fileLabel() const override { return m_fileLabel; }
    // The page now belongs to this file (a save names it so).
    void setFileLabel(const QString &label);
    // Whether Save has a file to write to.
    bool canSave() const { return m_canSave; }
    // The caption of a window that shows the page: its title, or its file's name.
    QString caption() const { return m_caption; }
    // Whether the page changed since it was started, opened or saved.
    bool isModified() const override;

    // A page longer than this many lines (or its guide) is shown cut to them: the views can't keep up with more.
    static constexpr int ViewLineLimit = 50000;

    // The start directory: where the file dialogs open and the program's own files live.
    QString startDir() const { return m_startDir; }
    void setStartDir(const QString &dir) { m_startDir = dir; }

    // The file commands. The prompt "Do you wish to save" gives true to go on, false when the
    // user stopped or the save the user asked for failed.
    bool savePrompt();
    // Writes the page's four files at path; a failure is shown and gives false.
    bool writePageFiles(const QString &path);
    void save();
    void saveAs();
    void open();
    // Opens a page of the recent list in one step, after the save prompt; a page that is gone is taken off
    // the list with a message, and the page in hand stays.
    void openRecent(const QString &path);
    // The pages opened or saved last, newest first.
    QStringList recentPages() const { return m_recent.pages(); }
    // The folder the page's pictures and sounds are in: its file's folder, or for a page that has no file
    // yet the folder Save will start in.
    QString pageFolder() const;
    // New: after the prompt, the page is blank and untitled and a new one is to be started
    // (newPageBegun); false when the user stopped.
    bool startNewPage();
    // Quit: after the prompt, the page may go (true); nothing more of it is kept for recovery.
    bool leave();
    // While work on the page's site runs (a publishing), the page stays open: Open, New and Quit
    // say why (this sentence) and do nothing. An empty sentence lets the page go again.
    void holdPage(const QString &why) { m_hold = why; }
    bool isHeld() const { return !m_hold.isEmpty(); }

    // A new page was written into the blank one (the Start Up wizard's Ok): it counts as unchanged,
    // and after New, Undo brings back the page that New replaced.
    void pageStarted();
    // The page's head was rewritten (its title, say): the caption follows.
    void headRewritten();
    // Puts back a page kept for recovery: its name as it was, marked changed.
    void restore(const RecoveryContent &content) override;
    // Names the page in its caption again, from its title tag or its file.
    void refreshCaption();

    // Remove of the selected list entry's element, after its question.
    void removeSelectedElement();

    // The history.
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // Makes what changed so far one step (nothing when nothing changed).
    void commit();
    // The user's hand changed a text of the page; the run of typing goes on until commit().
    void noteTyping(PageText text);
    // Whether a run of typing is going on, and in which text.
    bool isTyping() const { return m_typing; }
    PageText typingText() const { return m_typingText; }
    // True while the program changes the page through its stores: a change of a view seen then is
    // not the user's.
    bool isChangingPage() const;

Q_SIGNALS:
    // The file label, Save's state or the caption changed.
    void fileChanged();
    // The page changed: by the user's hand (a step follows when the run of typing ends), or by a
    // step, an undo, a redo or a save.
    void edited(bool byHand);
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    // The page's colours changed.
    void coloursChanged(const qv::PageColours &colours);
    // What a view of the page as a browser draws it depends on changed: the HTML, the list, or
    // the file the page belongs to. `typing`: by hand in the HTML, where more keys are likely.
    void pageChanged(bool typing);
    // New or Quit goes on after its prompt: the page was saved or the user gave it up.
    void pageLeft();
    // New made the page blank and untitled; a new page is to be started in it.
    void newPageBegun();
    // A page was opened or saved, or one was taken off the recent list.
    void recentPagesChanged();

private:
    struct FileState {
        QString label;
        bool canSave = false;
    };
    using FileChange = std::optional<std::pair<FileState, FileState>>;
    struct Watch;

    FileState fileState() const { return {m_fileLabel, m_canSave}; }
    void setFileState(const FileState &state);
    void setCanSave(bool canSave);
    void beforeProgramChange();
    void afterProgramChange(bool drawn);
    void step(bool back);
    // announce: tell of the step (edited); New's step is told of only once the page counts as saved.
    void commitStep(FileChange fileChange, bool announce = true);
    void markSaved();
    void clearHistory();
    QString chooseFile(bool save, const QString &title, const QString &filter, const QString &defaultExt);
    QString choosePageToSave(const QString &filter, const QString &defaultExt, bool htmBecomesHtml);
    bool mayReplace(const QString &pagePath);
    // Whether path is a file opened cut, which a save must not write over.
    bool isCutFile(const QString &path) const;
    void refuseCutFile(const QString &path);
    // The page and guide as the views can hold them: cut to their first lines. True when cut.
    bool cutToViewLimit(PageRead &read);
    void openFile(const QString &path);

    DesktopServices &m_services;
    std::unique_ptr<PageStores> m_stores;
    std::unique_ptr<Watch> m_watch;
    std::unique_ptr<PageDocument> m_page;
    std::unique_ptr<PageHistory> m_history;
    QTimer m_commitTimer;
    bool m_typing = false;
    QString m_hold;
    PageText m_typingText = PageText::Html;
    bool m_applying = false;
    // For each step of the history: the file state before and after it, where it replaced the file.
    std::deque<FileChange> m_fileChanges;
    // After New: the page it replaced, until the new page is started.
    std::optional<std::pair<RecoveryContent, FileState>> m_replacedPage;
    QString m_fileLabel;
    bool m_canSave = false;
    QString m_caption;
    QString m_startDir;
    // The files opened cut (for the views' sake) in this session: never written over, whichever
    // page Undo brings back, so that nothing of them is lost.
    QStringList m_cutFiles;
    RecentPages m_recent;
    // Made last: it watches the session from the start.
    std::unique_ptr<PageRecovery> m_recovery;
};

} // namespace qv
