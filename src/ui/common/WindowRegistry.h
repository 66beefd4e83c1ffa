#pragma once

#include "DesktopServices.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeindex>

namespace qv {

// Owns every window of the program. A window is created on first use and is then
// only shown and hidden; where a window is destroyed (New, an Ok that ends its
// dialog), the next use builds it afresh from its defaults. Windows reach each
// other through here.
class WindowRegistry {
public:
    explicit WindowRegistry(DesktopServices &services) : m_services(services) {}
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    DesktopServices &services() { return m_services; }

    // The window of type W, created (hidden) on first use. W's constructor takes the registry.
    template <class W> W *get()
    {
        if (W *w = existing<W>())
            return w;
        auto *w = new W(*this);
        m_windows.insert(std::type_index(typeid(W)), w);
        return w;
    }
    // The window of type W if it exists, else null.
    template <class W> W *existing() const
    {
        return qobject_cast<W *>(m_windows.value(std::type_index(typeid(W))).data());
    }
    template <class W> void destroy() { destroyWindow(existing<W>()); }
    // Finds a window by its name, if it exists.
    QWidget *byName(const QString &objectName) const;
    void destroyWindow(QWidget *window);

    // Shows a modal dialog. The program waits in exec(); tests switch waiting off
    // and drive the open dialog themselves, so a dialog's own buttons do its work.
    void showModal(QDialog *dialog);
    void setModalWaits(bool waits) { m_modalWaits = waits; }

    // Closes every window in the program's fixed order and ends the program.
    void shutdown();
    bool hasEnded() const { return m_ended; }
    // True from the start of the shutdown: closing windows then ask nothing.
    bool isShuttingDown() const { return m_closing || m_ended; }
    // What ending means: quitting the event loop in the program, a flag in tests.
    std::function<void()> onEnded;

private:
    DesktopServices &m_services;
    QHash<std::type_index, QPointer<QWidget>> m_windows;
    bool m_modalWaits = true;
    bool m_ended = false;
    bool m_closing = false;
};

// The windows' names in the order shutdown closes them.
const QStringList &shutdownOrder();

} // namespace qv
