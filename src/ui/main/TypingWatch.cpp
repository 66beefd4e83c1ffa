#include "TypingWatch.h"

#include "PageSession.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <memory>

namespace qv {

TypingWatch::TypingWatch(PageSession &session, QPlainTextEdit *html, QPlainTextEdit *guide, QAction *undo,
                         QAction *redo, QObject *owner)
    : QObject(owner), m_session(session), m_html(html), m_guide(guide), m_undo(undo), m_redo(redo)
{
    watch(html);
    watch(guide);
}

void TypingWatch::watch(QPlainTextEdit *view)
{
    // The page's history is the only undo: the view's own would unpick one view alone.
    view->setUndoRedoEnabled(false);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    const PageText text = view == m_html ? PageText::Html : PageText::Guide;
    connect(view->document(), &QTextDocument::contentsChange, this, [this, text](int, int removed, int added) {
        // What the program changes goes through the page; anything else is the user's hand.
        if (!m_session.isChangingPage() && (removed > 0 || added > 0))
            m_session.noteTyping(text);
    });
}

bool TypingWatch::isUndoOrRedo(const QEvent *event) const
{
    const QKeySequence keys(static_cast<const QKeyEvent *>(event)->keyCombination());
    return m_undo->shortcuts().contains(keys) || m_redo->shortcuts().contains(keys);
}

bool TypingWatch::eventFilter(QObject *watched, QEvent *event)
{
    const bool inView = watched == m_html || watched == m_guide;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The view would take these keys as its own undo; left unclaimed, they reach the window's
        // Undo and Redo.
        if (inView && isUndoOrRedo(event)) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // Typing in the other view starts a run of its own.
        if (inView && m_session.isTyping() &&
            m_session.typingText() != (watched == m_html ? PageText::Html : PageText::Guide))
            m_session.commit();
        break;
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
        // Leaving a view, or putting the caret elsewhere in it, ends a run of typing.
        if (m_session.isTyping())
            m_session.commit();
        break;
    case QEvent::ContextMenu: {
        const bool guide = watched == m_guide || watched == m_guide->viewport();
        showContextMenu(guide ? m_guide : m_html, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void TypingWatch::showContextMenu(QPlainTextEdit *view, const QPoint &globalPos)
{
    // The view's own menu, with the page's Undo and Redo in place of the view's.
    const std::unique_ptr<QMenu> menu(view->createStandardContextMenu());
    for (QAction *action : menu->actions()) {
        QAction *ours = action->objectName() == QLatin1String("edit-undo")   ? m_undo
                        : action->objectName() == QLatin1String("edit-redo") ? m_redo
                                                                             : nullptr;
        if (ours) {
            menu->insertAction(action, ours);
            menu->removeAction(action);
        }
    }
    menu->exec(globalPos);
}

} // namespace qv
