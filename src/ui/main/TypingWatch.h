#pragma once

#include <QObject>

class QAction;
class QPlainTextEdit;
class QPoint;

namespace qv {

class PageSession;

// Tells a session of the user's typing in the page's HTML and guide views. Each run of typing is
// one step of the page's history, ended when the user leaves the view, clicks in it, or types in
// the other one. The views' own undo is off, so that no view ever goes back on its own: the
// window's Undo and Redo take their keys also while a view has the focus, and the views' menus
// offer them in place of their own.
class TypingWatch : public QObject {
public:
    TypingWatch(PageSession &session, QPlainTextEdit *html, QPlainTextEdit *guide, QAction *undo, QAction *redo,
                QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QPlainTextEdit *view);
    bool isUndoOrRedo(const QEvent *keyEvent) const;
    void showContextMenu(QPlainTextEdit *view, const QPoint &globalPos);

    PageSession &m_session;
    QPlainTextEdit *m_html;
    QPlainTextEdit *m_guide;
    QAction *m_undo;
    QAction *m_redo;
};

} // namespace qv
