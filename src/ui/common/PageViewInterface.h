#pragma once

// The live page view: the page drawn by a browser engine in a window of its own, following
// every change. It lives in a plugin (see PageViewLoader) so that the program starts and runs
// without the engine until the view is first opened.

#include "ElementSearch.h"

#include <QList>
#include <QString>
#include <QtPlugin>
#include <functional>

class QWidget;

namespace qv {

// The page as it is now, as the view is given it after each change.
struct PageViewContent {
    // The page's HTML with its unsaved changes, CR LF line ends. The view draws its own copy:
    // whatever it adds to find the elements again never reaches the page or its files.
    QString html;
    // The page's folder (the start folder for an untitled page): pictures, the background and
    // links resolve against it, and nothing outside it is loaded. Empty: nothing is.
    QString folder;
    // Where each element's HTML stands in `html`, one extent per list entry and in list order
    // (elementExtents gives them); an element without an extent cannot be pointed at or clicked.
    QList<Extent> elements;
};

// What the view tells its host.
struct PageViewHandlers {
    // A click on an element drawn in the view, with the list index of its entry; an element
    // inside another (a text found in a link's caption) counts as the innermost.
    std::function<void(int index)> clicked;
    // A double click on an element; it is reported as a click first, as a list reports it.
    std::function<void(int index)> doubleClicked;
    // A redraw has finished: the page is loaded and the scroll position restored.
    std::function<void()> redrawn;
};

// The view's window has the object name "pageview" and the caption "Page"; its web view is
// "Web1" and its status line, which shows the target of a link under the mouse or clicked, is
// "Status1". Its size and place are remembered from one run to the next.
class PageViewInterface {
public:
    virtual ~PageViewInterface() = default;

    // Shows the window (made on first use, beside the host's window the first time) and raises
    // it without taking the focus from where the user types.
    virtual void open() = 0;
    virtual bool isOpen() const = 0;
    // The window, for the host to place or close; made on first use.
    virtual QWidget *window() = 0;

    // Draws the page as it is now. The scroll position is kept, and the focus stays where it is.
    // While the window is closed only the newest page is kept, and drawn when it opens.
    virtual void setPage(const PageViewContent &page) = 0;
    // Scrolls to the element of list index `index` of the page last given and marks it for a
    // moment; after the redraw when one is under way. An element without an extent is ignored.
    virtual void pointAt(int index) = 0;

    virtual void setHandlers(const PageViewHandlers &handlers) = 0;
};

} // namespace qv

#define QuorvinPageViewInterface_iid "org.quorvin.PageViewInterface/1"
Q_DECLARE_INTERFACE(qv::PageViewInterface, QuorvinPageViewInterface_iid)
