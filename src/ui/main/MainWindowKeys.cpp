// The main window's keyboard: the keys of its commands and the way Tab moves through its views.
#include "ButtonKeys.h"
#include "MainWindow.h"

#include <QKeyEvent>

namespace qv {

namespace {

// Tab and Shift+Tab leave a text view for the next control, as everywhere else in the window;
// Ctrl+Tab types the tab that Tab no longer types.
class TabTyping : public QObject {
public:
    explicit TabTyping(QPlainTextEdit *view) : QObject(view), m_view(view)
    {
        view->setTabChangesFocus(true);
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier && !m_view->isReadOnly()) {
                m_view->insertPlainText(QStringLiteral("\t"));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit *m_view;
};

} // namespace

void MainWindow::setUpKeys()
{
    // The file commands with the desktop's own keys. Ctrl+S saves a page that has no file yet as
    // Save As does, where a disabled Save would leave the key doing nothing.
    addButtonKey(m_newButton, QKeySequence(Qt::CTRL | Qt::Key_N));
    addButtonKey(m_openButton, QKeySequence(Qt::CTRL | Qt::Key_O));
    addButtonKey(m_saveButton, QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (m_saveButton->isEnabled())
            m_saveButton->click();
        else
            m_saveAsButton->click();
    });
    addButtonKey(m_saveAsButton, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addButtonKey(m_quitButton, QKeySequence(Qt::CTRL | Qt::Key_Q));
    addButtonKey(m_contentsButton, QKeySequence(Qt::Key_F1));

    // The elements: Ctrl+K for a link as in most editors, Ctrl+Enter for a line break, and
    // Ctrl+Shift with the element's letter for the others.
    addButtonKey(m_textButton, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    addButtonKey(m_pictureButton, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    addButtonKey(m_linkButton, QKeySequence(Qt::CTRL | Qt::Key_K));
    addButtonKey(m_formButton, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    addButtonKey(m_horizontalLineButton, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    addButtonKey(m_newLineButton, QKeySequence(Qt::CTRL | Qt::Key_Return));

    new TabTyping(m_htmlView);
    new TabTyping(m_guideView);

    // The view options are one group: the heading's letter reaches it, the arrows choose within it.
    m_viewHeading->setBuddy(m_htmlOption);
}

} // namespace qv
