#include "PageViewPlugin.h"

#include "PageViewWindow.h"

#include <QCoreApplication>

namespace qv {

PageViewPlugin::PageViewPlugin()
{
    // The engine's objects must not outlive the application object; a host that keeps the
    // view to the end still ends it in time.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_window.reset(); });
}

PageViewPlugin::~PageViewPlugin() = default;

PageViewWindow *PageViewPlugin::viewWindow()
{
    if (!m_window) {
        m_window = std::make_unique<PageViewWindow>();
        m_window->setHandlers(m_handlers);
    }
    return m_window.get();
}

void PageViewPlugin::open()
{
    viewWindow()->open();
}

bool PageViewPlugin::isOpen() const
{
    return m_window && m_window->isVisible();
}

QWidget *PageViewPlugin::window()
{
    return viewWindow();
}

void PageViewPlugin::setPage(const PageViewContent &page)
{
    viewWindow()->setPage(page);
}

void PageViewPlugin::pointAt(int index)
{
    if (m_window)
        m_window->pointAt(index);
}

void PageViewPlugin::setHandlers(const PageViewHandlers &handlers)
{
    m_handlers = handlers;
    if (m_window)
        m_window->setHandlers(handlers);
}

} // namespace qv
