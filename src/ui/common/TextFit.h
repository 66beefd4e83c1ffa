#pragma once

#include <QString>

class QWidget;

namespace qv {

// Makes room for captions that are longer than the place they were given, as translated captions often are:
// each time the window is shown, a label, button, check box, option or frame whose text would be cut off grows
// to the right into free space, a label with room below wraps its words, and only where neither helps does its
// font shrink until the text fits. A caption that fits is left where and as it is.
void keepTextsWhole(QWidget *window);

// The text a label, button, check box, option or frame shows, without its mnemonic's "&"; empty for a
// control that shows none (a picture, a rich text).
QString shownText(const QWidget *w);

// Does it once, now.
void fitTexts(QWidget *window);

} // namespace qv
