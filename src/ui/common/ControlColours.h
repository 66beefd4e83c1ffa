#pragma once

#include "PageDocument.h"

#include <QColor>
#include <QWidget>

namespace qv {

// Display colours are 0x00BBGGRR.
inline QColor toQColor(DisplayColour c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
inline DisplayColour toDisplay(const QColor &c)
{
    return DisplayColour(c.red()) | (DisplayColour(c.green()) << 8) | (DisplayColour(c.blue()) << 16);
}

// The grey of dialog backgrounds (&H00C0C0C0&).
inline const QColor DialogGrey{0xC0, 0xC0, 0xC0};

// Whether the desktop gives the windows a palette of its own (a dark or a high-contrast one, say) rather
// than the style's plain one.
bool desktopGivesPalette();

// A dialog's grey background, where the desktop gives no palette of its own; its text boxes keep their own
// white. Under a desktop palette the dialog takes the desktop's colours.
void paintDialogGrey(QWidget *dialog);

// How well a text in `fore` reads on `back`: from 1 (not at all) to 21 (black on white).
double contrastOf(const QColor &fore, const QColor &back);

// An interface text in a colour of its own (a heading, a note, the HTML's code): that colour where it reads
// on the control's background, the palette's text colour where it would not (on a dark desktop, say).
void setAccentColour(QWidget *w, const QColor &fore);

// Colours go through the palette so that they can be read back.
void setBoxColours(QWidget *w, const QColor &back, const QColor &fore);   // Base and Text
void setLabelColours(QWidget *w, const QColor &back, const QColor &fore); // Window and WindowText
void setTextColour(QWidget *w, const QColor &fore);                       // Text and WindowText
void setBackColour(QWidget *w, const QColor &back);                       // Base and Window, filled
QColor boxBack(const QWidget *w);
QColor boxFore(const QWidget *w);
QColor labelBack(const QWidget *w);
QColor labelFore(const QWidget *w);

} // namespace qv
