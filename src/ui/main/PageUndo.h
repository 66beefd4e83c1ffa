#pragma once

#include "ListWidgetStore.h"
#include "TextBoxStore.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

class QAbstractButton;
class QKeyEvent;

namespace qv {

class PageDocument;
struct RecoveryContent;

// What tells a change the program makes to a view from one the user's hand makes: the
// program changes a view only through its store, which says before and after.
struct ProgramChangeHooks {
    std::function<void()> aboutToChange;
    std::function<void()> changed;
    bool changing() const { return m_depth > 0; }
    template <class F> void run(F &&change)
    {
        if (aboutToChange)
            aboutToChange();
        ++m_depth;
        change();
        --m_depth;
        if (changed)
            changed();
    }

private:
    int m_depth = 0;
};

// The HTML and guide views' store, which tells of the program's changes.
class WatchedTextStore : public TextBoxStore {
public:
    using TextBoxStore::TextBoxStore;
    void setText(const QString &text) override;
    void replaceSelection(const QString &replacement) override;
    ProgramChangeHooks hooks;
};

// The element list's store, which tells of the program's changes.
class WatchedListStore : public ListWidgetStore {
public:
    using ListWidgetStore::ListWidgetStore;
    void insertEntry(int index, const QString &entry) override;
    void removeEntry(int index) override;
    void clear() override;
    ProgramChangeHooks hooks;
};

// The page's one undo history as the main window offers it. Each change the program
// makes is one step, made when the event that made it is over; each run of the user's
// typing in the HTML or the guide is one step, ended when the user leaves the view,
// clicks in it, or the program changes the page. Ctrl+Z undoes and Ctrl+Shift+Z and
// Ctrl+Y redo wherever the focus is in the window; the views' own undo is off, so that
// no view ever goes back on its own.
//
// Undoing an Open or a New also brings back what the window showed of the page's file
// (its name, the Save button, the caption), so that a later Save writes where the page
// brought back came from.
class PageUndo : public QObject {
    Q_OBJECT
public:
    struct FileState {
        QString label;
        bool saveEnabled = false;
        QString caption;
    };

    PageUndo(PageDocument &page, WatchedTextStore &html, WatchedTextStore &guide, WatchedListStore &list,
             QWidget *window);

    std::function<FileState()> fileState;
    std::function<void(const FileState &)> setFileState;

    // The buttons that undo and redo, enabled only when there is something to undo or redo.
    void setButtons(QAbstractButton *undo, QAbstractButton *redo);

    void undo();
    void redo();
    // Makes what changed so far one step (nothing when nothing changed).
    void commit();
    // The program changed the page in a way the stores can't tell (its colours).
    void noteProgramChange();
    // Makes the change just made one step that also replaced the page's file (Open).
    void commitFileChange(const FileState &before);
    // The page as it stands is the one on disk.
    void markSaved();
    // A page started after New: one step from the page the previous window held, so that
    // Undo brings that page back; the started page counts as unchanged.
    void startAfter(const RecoveryContent &previous, const FileState &previousFile);
    // The page as it stands starts the history: no steps, unchanged.
    void startAfresh();
    // A page brought back after a crash: no steps, changed.
    void startRestored();

    bool isModified() const;

Q_SIGNALS:
    // The page changed, by hand or by a step, an undo, a redo or a save.
    void edited(bool byHand);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(bool back);
    enum class Command { None, Undo, Redo };
    static Command commandOf(const QKeyEvent *event);
    void watchView(QPlainTextEdit *view);
    void onHandEdit(QPlainTextEdit *view);
    void afterProgramChange();
    void commitStep(std::optional<std::pair<FileState, FileState>> fileChange);
    void showContextMenu(QPlainTextEdit *view, const QPoint &globalPos);
    void clearHistory();

    PageDocument &m_page;
    QPlainTextEdit *m_htmlView;
    QPlainTextEdit *m_guideView;
    QAction *m_undoAction;
    QAction *m_redoAction;
    QTimer m_commitTimer;
    bool m_typing = false;
    QPlainTextEdit *m_typingView = nullptr; // where the run of typing is
    bool m_applying = false;
    // For each step of the history: the file state before and after it, when it replaced the page's file.
    std::deque<std::optional<std::pair<FileState, FileState>>> m_fileChanges;
};

} // namespace qv
