#pragma once

#include <QKeySequence>
#include <functional>

class QAbstractButton;
class QShortcut;
class QWidget;

namespace qv {

class DesktopServices;

// A key of a button's window that presses the button (or runs action, when given), while the
// window is in front. The button's tooltip names it: "Save (Ctrl+S)".
QShortcut *addButtonKey(QAbstractButton *button, const QKeySequence &keys, std::function<void()> action = {});

// F1 in a window opens its help, as its Help button does; a window without one opens the contents.
// A window that has an F1 of its own (a shortcut or an action's key) keeps it.
void addHelpKey(QWidget *window, DesktopServices &services);

// The Help button of a window: the button captioned "Help", or null.
QAbstractButton *helpButtonOf(QWidget *window);

} // namespace qv
