#pragma once

#include "ElementExtents.h"
#include "PageViewInterface.h"
#include "PageViewLoader.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace qv {

class MainWindow;
class PageSession;
class WindowRegistry;

// The live page view of a session's page: every change of the page redraws it, the main
// window's Page button opens it (or says it is not installed), and the window's list and the
// view point at each other. The view itself is loaded on first use, so that until then the
// program runs without the engine.
class LivePageView : public QObject {
    Q_OBJECT
public:
    // How long hand typing in the HTML view must pause before the view follows.
    static constexpr int TypingPause = 300; // ms

    // The view's plugin is looked for in `folders` (PageViewLoader::searchFolders() by default).
    LivePageView(WindowRegistry &registry, PageSession &session,
                 const QStringList &folders = PageViewLoader::searchFolders());
    ~LivePageView() override;

    // The window that shows the session's page: its Page button, its list.
    void attach(MainWindow *main);
    // Opens the view (or raises it) with the page as it is now; says so when it is not installed.
    void open();

private:
    void pageChanged(bool typing);
    void redraw();
    void entrySelected(int index);
    void viewClicked(int index);
    void viewDoubleClicked(int index);
    void mainWindowGone();
    // The view when it is loaded and its window open, else null.
    PageViewInterface *openView();
    PageViewContent content();

    WindowRegistry &m_registry;
    PageSession &m_session;
    PageViewLoader m_loader;
    QPointer<MainWindow> m_main;
    QTimer m_redrawTimer;
    ElementExtentsCache m_extents; // the page changes a little at a time
    int m_waitingPoint = -1;       // asked for while a redraw waits
    bool m_selectingFromView = false;
};

} // namespace qv
