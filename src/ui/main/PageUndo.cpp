/*
 * Keeps the page's one history in step with the HTML and guide views and the element list, and
 * tells the program's changes from the user's typing. Program changes go through each store's
 * ProgramChangeHooks: any run of typing not yet made a step is committed first, and a zero-delay
 * timer then commits everything changed once the current event is over. Hand edits seen in a
 * view's contentsChange start or extend a run of typing, which a key in the other view, leaving or
 * clicking a view, or a program change ends. Event filters on the window and both views turn
 * Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y into undo and redo, and m_applying keeps what an undo, redo or
 * restore writes from counting as an edit. Beside the history, m_fileChanges keeps an optional
 * pair of file states for each step, which setFileState puts back when an Open or New is undone or
 * redone.
 */
#include "PageUndo.h"

#include "PageDocument.h"
#include "PageHistory.h"
#include "RecoveryFile.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextDocument>
#include <memory>

namespace qv {

// The base call runs inside hooks.run, so the contentsChange it causes comes while changing() is
// true and is not taken for typing.
void WatchedTextStore::setText(const QString &text)
{
    hooks.run([&] { TextBoxStore::setText(text); });
}

void WatchedTextStore::replaceSelection(const QString &replacement)
{
    hooks.run([&] { TextBoxStore::replaceSelection(replacement); });
}

// Each list change is wrapped like the text stores' changes, so it too ends a run of typing and
// schedules a commit.
void WatchedListStore::insertEntry(int index, const QString &entry)
{
    hooks.run([&] { ListWidgetStore::insertEntry(index, entry); });
}

void WatchedListStore::removeEntry(int index)
{
    hooks.run([&] { ListWidgetStore::removeEntry(index); });
}

void WatchedListStore::clear()
{
    hooks.run([&] { ListWidgetStore::clear(); });
}

PageUndo::PageUndo(PageDocument &page, WatchedTextStore &html, WatchedTextStore &guide, WatchedListStore &list,
                   QWidget *window)
    : QObject(window), m_page(page), m_htmlView(html.box()), m_guideView(guide.box()),
      m_undoAction(new QAction(tr("&Undo"), this)), m_redoAction(new QAction(tr("&Redo"), this))
{
    // Single shot with no delay: it fires once control is back in the event loop, and restarting
    // it before then adds nothing, so every program change made while one event is handled ends up
    // in one step.
    m_commitTimer.setSingleShot(true);
    m_commitTimer.setInterval(0);
    connect(&m_commitTimer, &QTimer::timeout, this, &PageUndo::commit);

    for (ProgramChangeHooks *hooks : {&html.hooks, &guide.hooks, &list.hooks}) {
        // Typing not yet made a step is a step of its own, apart from the program's change.
        hooks->aboutToChange = [this] {
            if (m_typing && !m_applying)
                commit();
        };
        // A program change only schedules the commit; it is skipped while m_applying is set, so an
        // undo is never made a step of its own.
        hooks->changed = [this] { afterProgramChange(); };
    }
    // Builds one contentsChange slot per view; it holds the store's hooks by reference, so it
    // reads their depth at the moment each change comes.
    const auto handEdit = [this](const ProgramChangeHooks &hooks, QPlainTextEdit *view) {
        return [this, &hooks, view](int, int removed, int added) {
            // A change that removes and adds nothing (a format change) is ignored, and one made
            // inside hooks.run is the program's.
            if (!hooks.changing() && (removed > 0 || added > 0))
                onHandEdit(view);
        };
    };
    connect(m_htmlView->document(), &QTextDocument::contentsChange, this, handEdit(html.hooks, m_htmlView));
    connect(m_guideView->document(), &QTextDocument::contentsChange, this, handEdit(guide.hooks, m_guideView));
    watchView(m_htmlView);
    watchView(m_guideView);
    // The window's own events pass through the same filter; the checks on parent() below tell them
    // apart from the views' events.
    window->installEventFilter(this);

    m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(m_undoAction, &QAction::triggered, this, &PageUndo::undo);
    connect(m_redoAction, &QAction::triggered, this, &PageUndo::redo);
    PageHistory &history = m_page.history();
    // The actions, and through setButtons the buttons, follow the history's canUndo and canRedo.
    connect(&history, &PageHistory::canUndoChanged, m_undoAction, &QAction::setEnabled);
    connect(&history, &PageHistory::canRedoChanged, m_redoAction, &QAction::setEnabled);
    startAfresh();
}

void PageUndo::watchView(QPlainTextEdit *view)
{
    // The page's history is the only undo: the view's own would unpick one view alone.
    view->setUndoRedoEnabled(false);
    // Keys and focus arrive at the view, mouse presses and context menus at its viewport, so both
    // are watched.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

void PageUndo::setButtons(QAbstractButton *undo, QAbstractButton *redo)
{
    connect(undo, &QAbstractButton::clicked, this, &PageUndo::undo);
    connect(redo, &QAbstractButton::clicked, this, &PageUndo::redo);
    connect(m_undoAction, &QAction::enabledChanged, undo, &QWidget::setEnabled);
    connect(m_redoAction, &QAction::enabledChanged, redo, &QWidget::setEnabled);
    // enabledChanged is sent only on later changes, so the buttons take the actions' present state
    // here.
    undo->setEnabled(m_undoAction->isEnabled());
    redo->setEnabled(m_redoAction->isEnabled());
}

PageUndo::Command PageUndo::commandOf(const QKeyEvent *event)
{
    // Only these four modifiers count, so flags such as the keypad's don't stop a match:
    // Ctrl+Shift+Z gives Redo, Ctrl+Alt+Z gives None.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->key() == Qt::Key_Z && mods == Qt::ControlModifier)
        return Command::Undo;
    if ((event->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (event->key() == Qt::Key_Y && mods == Qt::ControlModifier))
        return Command::Redo;
    return Command::None;
}

bool PageUndo::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken as a key press here, before a view can take it as its own undo.
        if (commandOf(static_cast<QKeyEvent *>(event)) != Command::None) {
            // An accepted override makes Qt send the key on as a KeyPress, which the case below
            // turns into undo or redo.
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        switch (commandOf(static_cast<QKeyEvent *>(event))) {
        // Returning true keeps the key from the view.
        case Command::Undo: undo(); return true;
        case Command::Redo: redo(); return true;
        case Command::None: break;
        }
        // Typing in the other view starts a run of its own.
        if (m_typing && watched != m_typingView && (watched == m_htmlView || watched == m_guideView))
            commit();
        break;
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
        // Leaving a view, or putting the caret elsewhere in it, ends a run of typing.
        if (m_typing && watched != parent())
            commit();
        break;
    case QEvent::ContextMenu:
        if (watched != parent()) {
            QWidget *widget = static_cast<QWidget *>(watched);
            // A menu asked for on the guide or its viewport uses the guide; any other watched
            // widget is taken to be the HTML view or its viewport.
            showContextMenu(widget == m_guideView || widget == m_guideView->viewport() ? m_guideView : m_htmlView,
                            static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void PageUndo::showContextMenu(QPlainTextEdit *view, const QPoint &globalPos)
{
    // The view's own menu, with the page's Undo and Redo in place of the view's.
    const std::unique_ptr<QMenu> menu(view->createStandardContextMenu());
    for (QAction *action : menu->actions()) {
        // Matched by the object names Qt gives its standard context menu's undo and redo actions.
        QAction *ours = action->objectName() == QLatin1String("edit-undo")   ? m_undoAction
                        : action->objectName() == QLatin1String("edit-redo") ? m_redoAction
                                                                             : nullptr;
        if (ours) {
            // Inserted before the view's action, then that one removed, so the page's action takes
            // the same place in the menu.
            menu->insertAction(action, ours);
            menu->removeAction(action);
        }
    }
    // The menu is deleted by menu's unique_ptr once exec returns.
    menu->exec(globalPos);
}

void PageUndo::onHandEdit(QPlainTextEdit *view)
{
    // What an undo, redo or restore writes into a view is not typing.
    if (m_applying)
        return;
    m_typing = true;
    m_typingView = view;
    m_page.history().noteTyping();
    Q_EMIT edited(true);
}

void PageUndo::afterProgramChange()
{
    if (!m_applying)
        m_commitTimer.start();
}

void PageUndo::noteProgramChange()
{
    // For changes made outside the stores, which no hooks see.
    afterProgramChange();
}

void PageUndo::commit()
{
    commitStep(std::nullopt);
}

void PageUndo::commitFileChange(const FileState &before)
{
    commitStep(std::make_pair(before, fileState()));
}

// Makes a step only when history.commit changes the page, and keeps m_fileChanges one entry per
// step, in step with the history.
void PageUndo::commitStep(std::optional<std::pair<FileState, FileState>> fileChange)
{
    m_commitTimer.stop();
    m_typing = false;
    PageHistory &history = m_page.history();
    const int before = history.index();
    bool stepped = false;
    // The lambda holds stepped by reference, and the connection is dropped straight after the
    // commit, so it only sees this commit's pageChanged.
    const QMetaObject::Connection watch = connect(&history, &PageHistory::pageChanged, this, [&] { stepped = true; });
    history.commit();
    disconnect(watch);
    // Nothing changed: no entry and no edited signal.
    if (!stepped)
        return;
    // The new step ends the undone ones; the history drops its oldest beyond its limit.
    m_fileChanges.resize(std::size_t(before));
    m_fileChanges.push_back(std::move(fileChange));
    // When the deque holds more entries than the history's count, its oldest ones go, so entry i
    // still belongs to step i.
    while (int(m_fileChanges.size()) > history.count())
        m_fileChanges.pop_front();
    Q_EMIT edited(false);
}

void PageUndo::undo()
{
    step(true);
}

void PageUndo::redo()
{
    step(false);
}

// One step back or forward, the file name the step changed with it.
void PageUndo::step(bool back)
{
    // Any pending typing becomes a step first, so Undo takes back that typing before anything
    // older.
    commit();
    PageHistory &history = m_page.history();
    if (back ? !history.canUndo() : !history.canRedo())
        return;
    // The step taken: undoing from index 4 takes step 3, and redoing from index 3 takes step 3 as
    // well.
    const std::size_t taken = std::size_t(back ? history.index() - 1 : history.index());
    {
        // Set only for the block, so the views' changes during the undo or redo are neither typing
        // nor a new step.
        const QScopedValueRollback<bool> applying(m_applying, true);
        if (back)
            history.undo();
        else
            history.redo();
    }
    // Undo puts back the state before the step, redo the state after; a step with no file change,
    // or no setFileState, leaves the file state as it is.
    if (taken < m_fileChanges.size() && m_fileChanges[taken] && setFileState)
        setFileState(back ? m_fileChanges[taken]->first : m_fileChanges[taken]->second);
    Q_EMIT edited(false);
}

void PageUndo::markSaved()
{
    // Typing is committed first, so the saved page and the step the history marks saved are the
    // same.
    commit();
    PageHistory &history = m_page.history();
    history.markSaved();
    // The page now lives in this file: redoing the last Open or New comes back to it.
    for (int i = std::min(history.index(), int(m_fileChanges.size())) - 1; i >= 0; --i) {
        if (m_fileChanges[std::size_t(i)]) {
            m_fileChanges[std::size_t(i)]->second = fileState();
            break;
        }
    }
    Q_EMIT edited(false);
}

void PageUndo::startAfter(const RecoveryContent &previous, const FileState &previousFile)
{
    const RecoveryContent started = RecoveryContent::of(m_page, QString());
    // With no fileState callback, a default FileState stands for the started page's file.
    const FileState startedFile = fileState ? fileState() : FileState();
    TextStore &html = m_page.html();
    TextStore &guide = m_page.guide();
    const int htmlStart = html.selStart(), htmlLength = html.selLength();
    const int guideStart = guide.selStart(), guideLength = guide.selLength();
    {
        const QScopedValueRollback<bool> applying(m_applying, true);
        // The previous page is shown again under m_applying, so the history can be cleared while
        // it stands.
        previous.restoreInto(m_page);
    }
    clearHistory();
    {
        const QScopedValueRollback<bool> applying(m_applying, true);
        started.restoreInto(m_page);
        // The caret and selections the started page had before the swap are put back.
        html.setSelection(htmlStart, htmlLength);
        guide.setSelection(guideStart, guideLength);
    }
    // Quietly: the page in between is the one New replaced, not one to keep.
    {
        const QSignalBlocker quiet(this);
        commitStep(std::make_pair(previousFile, startedFile));
    }
    // The history's own markSaved is used: the started page counts as unchanged, and the step from
    // the previous page stays there to undo.
    m_page.history().markSaved();
    Q_EMIT edited(false);
}

void PageUndo::clearHistory()
{
    // A pending commit would make a step out of changes the cleared history already holds.
    m_commitTimer.stop();
    m_typing = false;
    m_page.history().clear();
    m_fileChanges.clear();
    // The actions are set from the emptied history here, without waiting for its signals.
    m_undoAction->setEnabled(m_page.history().canUndo());
    m_redoAction->setEnabled(m_page.history().canRedo());
}

void PageUndo::startAfresh()
{
    clearHistory();
    Q_EMIT edited(false);
}

void PageUndo::startRestored()
{
    clearHistory();
    // The recovered page counts as changed, so it is not taken for the file on disk.
    m_page.history().markUnsaved();
    Q_EMIT edited(false);
}

bool PageUndo::isModified() const
{
    return m_page.history().isModified();
}

} // namespace qv
