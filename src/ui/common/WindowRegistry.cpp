#include "WindowRegistry.h"

#include <QApplication>
#include <QEvent>

namespace qv {

namespace {

// Brings a dialog's opener back in front once the dialog is hidden, and then goes. The dialogs have no
// parent, so the window system need not give the keyboard back to the window they were opened from:
// without this, the keys typed after a dialog's Ok or Escape would reach no window.
class ReturnToOpener : public QObject {
public:
    ReturnToOpener(QDialog *dialog, QWidget *opener, const WindowRegistry &registry)
        : QObject(dialog), m_opener(opener), m_registry(registry)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched == parent()) {
            if (m_opener && m_opener->isVisible() && !m_registry.isShuttingDown())
                m_opener->activateWindow();
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_opener;
    const WindowRegistry &m_registry;
};

} // namespace

WindowRegistry::~WindowRegistry()
{
    for (const QPointer<QWidget> &w : std::as_const(m_windows))
        delete w.data();
}

QWidget *WindowRegistry::byName(const QString &objectName) const
{
    for (const QPointer<QWidget> &w : m_windows)
        if (w && w->objectName() == objectName)
            return w.data();
    return nullptr;
}

void WindowRegistry::destroyWindow(QWidget *window)
{
    if (!window)
        return;
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
        if (it.value() == window) {
            m_windows.erase(it);
            break;
        }
    }
    window->hide();
    // A dialog may be destroyed from inside its own handler: let the event finish first.
    window->deleteLater();
}

void WindowRegistry::showModal(QDialog *dialog)
{
    dialog->setModal(true);
    if (QWidget *opener = QApplication::activeWindow(); opener && opener != dialog)
        new ReturnToOpener(dialog, opener, *this);
    if (m_modalWaits)
        dialog->exec();
    else
        dialog->show();
}

void WindowRegistry::shutdown()
{
    if (m_ended || m_closing)
        return;
    m_closing = true;
    for (const std::type_index &type : m_shutdownOrder) {
        if (QWidget *w = m_windows.value(type).data()) {
            w->close();
            destroyWindow(w);
        }
    }
    // Anything not in the order (help, message boxes) goes too: no window outlives the program.
    const auto rest = m_windows.values();
    for (const QPointer<QWidget> &w : rest)
        destroyWindow(w.data());
    m_ended = true;
    if (onEnded)
        onEnded();
}

} // namespace qv
