#pragma once

#include "ButtonKeys.h"
#include "DesktopServices.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace qv {

// Owns every window of the program. A window is created on first use and is then
// only shown and hidden; where a window is destroyed (New, an Ok that ends its
// dialog), the next use builds it afresh from its defaults.
//
// A window whose constructor takes only the registry is made here directly. A window
// that needs more (the page it works on, say) is made by the factory that the
// program's start-up registers for it, so that no window has to know who owns what
// it needs.
class WindowRegistry {
public:
    explicit WindowRegistry(DesktopServices &services) : m_services(services) {}
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    DesktopServices &services() { return m_services; }

    // The window of type W, created (hidden) on first use, by its factory when it has one.
    template <class W> W *get()
    {
        if (W *w = existing<W>())
            return w;
        W *w = nullptr;
        if (const auto factory = m_factories.constFind(std::type_index(typeid(W))); factory != m_factories.cend())
            w = static_cast<W *>(factory.value()(*this));
        else if constexpr (std::is_constructible_v<W, WindowRegistry &>)
            w = new W(*this);
        else
            qFatal("no factory for the window %s", typeid(W).name());
        m_windows.insert(std::type_index(typeid(W)), w);
        if constexpr (requires { W::Names::HelpButton; })
            setHelpButtonName(w, W::Names::HelpButton);
        if (onWindowMade)
            onWindowMade(w);
        return w;
    }
    // How windows of type W are made from now on.
    template <class W> void setFactory(std::function<W *(WindowRegistry &)> make)
    {
        m_factories.insert(std::type_index(typeid(W)),
                           [make](WindowRegistry &registry) -> QWidget * { return make(registry); });
    }
    // The window of type W if it exists, else null.
    template <class W> W *existing() const
    {
        return qobject_cast<W *>(m_windows.value(std::type_index(typeid(W))).data());
    }
    // Destroys the windows of these types that exist, in the order given.
    template <class... Ws> void destroy() { (destroyWindow(existing<Ws>()), ...); }
    // Finds a window by its name, if it exists.
    QWidget *byName(const QString &objectName) const;
    void destroyWindow(QWidget *window);

    // Shows a modal dialog. The program waits in exec(); tests switch waiting off
    // and drive the open dialog themselves, so a dialog's own buttons do its work.
    // The window in front when the dialog opens comes back in front when it is hidden.
    void showModal(QDialog *dialog);
    void setModalWaits(bool waits) { m_modalWaits = waits; }

    // The order in which shutdown closes the windows, by type. The program's start-up sets it, as the
    // one place that knows every window; windows of types not named are destroyed after these.
    template <class... Ws> void setShutdownOrder() { m_shutdownOrder = {std::type_index(typeid(Ws))...}; }
    // Closes every window in the shutdown order and ends the program.
    void shutdown();
    bool hasEnded() const { return m_ended; }
    // True from the start of the shutdown: closing windows then ask nothing.
    bool isShuttingDown() const { return m_closing || m_ended; }
    // What ending means: quitting the event loop in the program, a flag in tests.
    std::function<void()> onEnded;
    // Called with each window as it is made, before it is first shown: what every window shares.
    std::function<void(QWidget *)> onWindowMade;

private:
    DesktopServices &m_services;
    QHash<std::type_index, QPointer<QWidget>> m_windows;
    QHash<std::type_index, std::function<QWidget *(WindowRegistry &)>> m_factories;
    std::vector<std::type_index> m_shutdownOrder;
    bool m_modalWaits = true;
    bool m_ended = false;
    bool m_closing = false;
};

} // namespace qv
