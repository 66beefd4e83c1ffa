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
