#pragma once

class QWidget;

namespace qv {

class DesktopServices;

// What every window of the program does the same way, set once as the window is made: every
// button and field caption has a letter for Alt (giveMnemonics), F1 opens
// its help, a window of fixed size offers no maximise button, a dialog opens with the focus
// on its first field, so that the first letters typed are not lost, the box typed into in a combo box
// has the combo box's name for screen readers, and captions longer than their places are not cut off.
void setUpWindowHabits(QWidget *window, DesktopServices &services);

// The first field of a window in the order Tab follows: the first control that takes the focus
// and is not a push button; for a group of options, its chosen one. Null when it has none.
QWidget *firstField(QWidget *window);

} // namespace qv
