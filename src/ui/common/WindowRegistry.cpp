#include "WindowRegistry.h"

namespace qv {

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
