// The main window's commands and keyboard: one action per command, with its caption, keys and
// tooltip, and the way Tab moves through the views.
#include "ActionButton.h"
#include "MainWindow.h"
#include "TypingWatch.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>

namespace qv {

namespace {

// Tab and Shift+Tab leave a text view for the next control, as everywhere else in the window;
// Ctrl+Tab types the tab that Tab no longer types.
class TabTyping : public QObject {
public:
    TabTyping(QPlainTextEdit *view, QObject *owner) : QObject(owner), m_view(view)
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

// In the element list, Delete removes the selected element and Enter edits it, as the Remove and
// Edit buttons do.
class ListKeys : public QObject {
public:
    ListKeys(QListWidget *list, QAction *edit, QAction *remove, QObject *owner)
        : QObject(owner), m_list(list), m_edit(edit), m_remove(remove)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // The keypad's Enter comes with its keypad flag.
            if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                QAction *command = key->key() == Qt::Key_Delete                                  ? m_remove
                                   : key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? m_edit
                                                                                                 : nullptr;
                if (command) {
                    if (command->isEnabled())
                        command->trigger();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget *m_list;
    QAction *m_edit;
    QAction *m_remove;
};

} // namespace

QAction *MainWindow::command(const QString &caption, void (MainWindow::*run)(), const QList<QKeySequence> &keys)
{
    auto *action = new QAction(caption, this);
    // The keys work wherever the focus is in the window.
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    if (!keys.isEmpty())
        action->setToolTip(commandToolTip(caption, keys));
    connect(action, &QAction::triggered, this, run);
    addAction(action);
    return action;
}

void MainWindow::makeCommands()
{
    Commands &c = m_commands;
    // The elements: Ctrl+K for a link as in most editors, Ctrl+Enter for a line break, and
    // Ctrl+Shift with the element's letter for the others.
    c.text = command(tr("TE&XT"), &MainWindow::onText, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)});
    c.picture = command(tr("PICT&URE"), &MainWindow::onPicture, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)});
    c.link = command(tr("LIN&K"), &MainWindow::onLink, {QKeySequence(Qt::CTRL | Qt::Key_K)});
    c.form = command(tr("&FORM"), &MainWindow::onForm, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)});
    c.horizontalLine = command(tr("HORI&ZONTAL LINE"), &MainWindow::onHorizontalLine,
                               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)});
    c.newLine = command(tr("NEW &LINE"), &MainWindow::onNewLine, {QKeySequence(Qt::CTRL | Qt::Key_Return)});
    // The views.
    c.more = command(tr("&More..."), &MainWindow::onMore);
    c.page = command(tr("Pa&ge"), &MainWindow::onPage, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
    // Every letter of "Site" is another command's: J is free.
    c.site = command(tr("Site (&J)"), &MainWindow::onSite, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J)});
    c.titleBackground = command(tr("&Title/Background"), &MainWindow::onTitleBackground);
    // The file commands with the desktop's own keys.
    c.newPage = command(tr("&New..."), &MainWindow::onNew, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    c.open = command(tr("&Open..."), &MainWindow::onOpen, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    c.save = command(tr("&Save..."), &MainWindow::onSave, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    c.saveAs = command(tr("Save &As..."), &MainWindow::onSaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    c.preview = command(tr("&Preview..."), &MainWindow::onPreview, {QKeySequence(Qt::Key_F12)});
    c.browser = command(tr("&Web Browser..."), &MainWindow::onBrowser);
    c.browser->setToolTip(tr("Choose the web browser that Preview uses"));
    c.quit = command(tr("&Quit"), &MainWindow::quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    // Undo and Redo of the whole page.
    c.undo = command(tr("&Undo"), &MainWindow::onUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    c.redo = command(tr("&Redo"), &MainWindow::onRedo,
                     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The list's element.
    c.edit = command(tr("&Edit..."), &MainWindow::onEdit);
    c.remove = command(tr("&Remove"), &MainWindow::onRemove);
    // Help.
    c.helpOnHelp = command(tr("&Help on Help"), &MainWindow::onHelpOnHelp);
    c.contents = command(tr("&Contents"), &MainWindow::onContents, {QKeySequence(Qt::Key_F1)});
    c.about = command(tr("A&bout"), &MainWindow::onAbout);

    // Ctrl+S saves a page that has no file yet as Save As does, where a disabled Save would leave
    // the key doing nothing: Save As takes the key while Save can't.
    const auto saveKeyFollowsSave = [this](bool canSave) {
        QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
        if (!canSave)
            keys << m_commands.save->shortcuts();
        m_commands.saveAs->setShortcuts(keys);
    };
    connect(c.save, &QAction::enabledChanged, this, saveKeyFollowsSave);
    saveKeyFollowsSave(c.save->isEnabled());
}

void MainWindow::setUpKeys()
{
    new TabTyping(m_htmlView, this);
    new TabTyping(m_guideView, this);
    new ListKeys(m_elementList, m_commands.edit, m_commands.remove, this);
    // Typing in the views is the session's too; Undo and Redo take their keys there as well.
    new TypingWatch(m_session, m_htmlView, m_guideView, m_commands.undo, m_commands.redo, this);

    // The view options are one group: the heading's letter reaches it, the arrows choose within it.
    m_viewHeading->setBuddy(m_htmlOption);
}

} // namespace qv
