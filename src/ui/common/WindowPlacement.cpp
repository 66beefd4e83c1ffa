#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace qv {

QRect placeBeside(const QRect &mainFrame, const QRect &keepClear, const QRect &free, QSize wanted)
{
    wanted = wanted.boundedTo(free.size());
    const int top = std::clamp(mainFrame.top(), free.top(), free.bottom() + 1 - wanted.height());
    // To the right, then to the left, of the main window, where the whole window fits.
    if (free.right() - mainFrame.right() >= wanted.width())
        return QRect(QPoint(mainFrame.right() + 1, top), wanted);
    if (mainFrame.left() - free.left() >= wanted.width())
        return QRect(QPoint(mainFrame.left() - wanted.width(), top), wanted);
    // Else on the side of the screen away from the buttons, as wide as leaves them clear.
    const int roomLeft = keepClear.left() - free.left();
    const int roomRight = free.right() - keepClear.right();
    if (roomLeft >= roomRight) {
        const int width = std::clamp(roomLeft, 1, wanted.width());
        return QRect(free.left(), top, width, wanted.height());
    }
    const int width = std::clamp(roomRight, 1, wanted.width());
    return QRect(free.right() + 1 - width, top, width, wanted.height());
}

void moveBeside(QWidget *window, const QWidget *mainWindow, const QRect &keepClear)
{
    if (!window || !mainWindow || !mainWindow->isVisible())
        return;
    QScreen *screen = mainWindow->screen();
    if (!screen)
        return;
    // The frame's edges: the window's own once the desktop has framed it, else the main window's.
    const bool framedAlready = window->isVisible() && window->frameGeometry() != window->geometry();
    const QWidget *framed = framedAlready ? window : mainWindow;
    const QMargins edges(framed->geometry().left() - framed->frameGeometry().left(),
                         framed->geometry().top() - framed->frameGeometry().top(),
                         framed->frameGeometry().right() - framed->geometry().right(),
                         framed->frameGeometry().bottom() - framed->geometry().bottom());
    const QSize frameSize = window->size().grownBy(edges);
    const QRect frame = placeBeside(mainWindow->frameGeometry(), keepClear, screen->availableGeometry(), frameSize);
    window->resize(frame.size().shrunkBy(edges));
    // A window shown but not framed yet is placed by its inside, where its frame will not be counted.
    const bool shownUnframed = window->isVisible() && !framedAlready;
    window->move(shownUnframed ? frame.topLeft() + QPoint(edges.left(), edges.top()) : frame.topLeft());
}

} // namespace qv
