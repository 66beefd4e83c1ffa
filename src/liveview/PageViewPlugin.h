#pragma once

#include "PageViewInterface.h"

#include <QObject>
#include <memory>

namespace qv {

class PageViewWindow;

// The plugin's one object: the live page view, its window made on first use.
class PageViewPlugin : public QObject, public PageViewInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuorvinPageViewInterface_iid)
    Q_INTERFACES(qv::PageViewInterface)
public:
    PageViewPlugin();
    ~PageViewPlugin() override;

    void open() override;
    bool isOpen() const override;
    QWidget *window() override;
    void setPage(const PageViewContent &page) override;
    void pointAt(int index) override;
    void setHandlers(const PageViewHandlers &handlers) override;

private:
    PageViewWindow *viewWindow();

    std::unique_ptr<PageViewWindow> m_window;
    PageViewHandlers m_handlers;
};

} // namespace qv
