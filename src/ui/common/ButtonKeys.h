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

// Makes the button of this object name the Help button of the window, which F1 presses. The window
// registry does this for every window whose Names table declares a HelpButton.
void setHelpButtonName(QWidget *window, const char *objectName);
// The Help button of a window, found by the object name given above; null when it has none.
QAbstractButton *helpButtonOf(QWidget *window);

} // namespace qv
