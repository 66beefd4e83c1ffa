#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace qv {

// Where a window of the program's (the help window, the page view) opens beside the main window: on the
// screen that holds the main window (free: that screen's available area), wholly on it, to the right of the
// main window where there is room for it, else to its left, else over the main window's views but never
// over its buttons (keepClear). wanted is the window's frame size; it shrinks to what fits.
QRect placeBeside(const QRect &mainFrame, const QRect &keepClear, const QRect &free, QSize wanted);

// Moves window beside the main window by those rules, keeping its size where it fits. The place is for the
// window's frame; the frame's edges are taken from the window when it has them, else from the main window.
void moveBeside(QWidget *window, const QWidget *mainWindow, const QRect &keepClear);

} // namespace qv
