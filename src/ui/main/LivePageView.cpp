#include "LivePageView.h"

#include "MainWindow.h"
#include "PageSession.h"
#include "WindowPlacement.h"
#include "WindowRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace qv {

LivePageView::LivePageView(WindowRegistry &registry, PageSession &session, const QStringList &folders)
    : m_registry(registry), m_session(session), m_loader(folders)
{
    m_redrawTimer.setSingleShot(true);
    connect(&m_redrawTimer, &QTimer::timeout, this, &LivePageView::redraw);
    connect(&session, &PageSession::pageChanged, this, &LivePageView::pageChanged);
}

LivePageView::~LivePageView() = default;

void LivePageView::attach(MainWindow *main)
{
    m_main = main;
    connect(main, &MainWindow::pageViewRequested, this, &LivePageView::open);
    connect(main, &MainWindow::entrySelected, this, &LivePageView::entrySelected);
    connect(main, &QObject::destroyed, this, &LivePageView::mainWindowGone);
}

void LivePageView::mainWindowGone()
{
    // Quit ends the view with the main window.
    if (m_registry.isShuttingDown() && m_loader.isLoaded())
        m_loader.view()->window()->close();
}

PageViewInterface *LivePageView::openView()
{
    if (!m_loader.isLoaded())
        return nullptr;
    PageViewInterface *view = m_loader.view();
    return view->isOpen() ? view : nullptr;
}

void LivePageView::open()
{
    PageViewInterface *view = m_loader.view();
    if (!view) {
        // Why, where the loader knows more than that it found nothing.
        const QString reason = m_loader.errorString().mid(pageViewNotInstalled().size()).trimmed();
        m_registry.services().message(pageViewNotInstalled() + (reason.isEmpty() ? QString() : u'\n' + reason),
                                      MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    const bool wasOpen = view->isOpen();
    if (!wasOpen) {
        PageViewHandlers handlers;
        handlers.clicked = [this](int index) { viewClicked(index); };
        handlers.doubleClicked = [this](int index) { viewDoubleClicked(index); };
        view->setHandlers(handlers);
        m_redrawTimer.stop();
        view->setPage(content());
        if (m_main)
            m_main->keepToolWindow(view->window());
    }
    view->open();
    // Beside the main window, on its screen, clear of its buttons.
    if (!wasOpen && m_main)
        moveBeside(view->window(), m_main, m_main->commandArea());
}

void LivePageView::pageChanged(bool typing)
{
    // Nothing is worked out for a view that is not there to see it; opening draws the page then.
    if (!openView())
        return;
    // Keys come one after another: the view waits for a pause. A change the program makes is
    // drawn once the change is whole (an insertion writes the HTML, then the list).
    if (typing)
        m_redrawTimer.start(TypingPause);
    else
        m_redrawTimer.start(0);
}

PageViewContent LivePageView::content()
{
    PageDocument &page = m_session.page();
    PageViewContent c;
    c.html = page.htmlText();
    c.elements = m_extents.extents(page.list().entries(), c.html);
    // An untitled page's pictures are found in the start folder, where it is going to be saved.
    c.folder = m_session.pageFolder();
    return c;
}

void LivePageView::redraw()
{
    PageViewInterface *view = openView();
    if (!view)
        return;
    view->setPage(content());
    if (m_waitingPoint >= 0) {
        view->pointAt(m_waitingPoint);
        m_waitingPoint = -1;
    }
}

void LivePageView::entrySelected(int index)
{
    PageViewInterface *view = openView();
    // A click in the view selected the entry: the view shows it already.
    if (!view || m_selectingFromView)
        return;
    if (m_redrawTimer.isActive())
        m_waitingPoint = index;
    else
        view->pointAt(index);
}

void LivePageView::viewClicked(int index)
{
    if (!m_main)
        return;
    m_selectingFromView = true;
    m_main->selectEntry(index);
    m_selectingFromView = false;
}

void LivePageView::viewDoubleClicked(int index)
{
    // The dialog waits for the user: it opens once the view has finished telling of the click.
    QTimer::singleShot(0, this, [this, index] {
        if (m_main)
            m_main->editEntry(index);
    });
}

} // namespace qv
