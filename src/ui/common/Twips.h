#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include "PageDocument.h"

namespace qv {

// Window sizes and positions are given in twips: 15 to a pixel at 96 dpi.
constexpr int tw(int twips) { return (twips + 7) / 15; }
constexpr int toTwips(int pixels) { return pixels * 15; }

inline void placeTw(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}
inline void moveTw(QWidget *w, int left, int top) { w->move(tw(left), tw(top)); }

// Display colours are 0x00BBGGRR.
inline QColor toQColor(DisplayColour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
inline DisplayColour toDisplay(const QColor &c)
{
    return DisplayColour(c.red()) | (DisplayColour(c.green()) << 8) | (DisplayColour(c.blue()) << 16);
}

// The grey of dialog backgrounds (&H00C0C0C0&).
inline const QColor DialogGrey{0xC0, 0xC0, 0xC0};

// Colours go through the palette so that they can be read back.
void setBoxColours(QWidget *w, const QColor &back, const QColor &fore);  // Base and Text
void setLabelColours(QWidget *w, const QColor &back, const QColor &fore); // Window and WindowText
void setTextColour(QWidget *w, const QColor &fore);                      // Text and WindowText
void setBackColour(QWidget *w, const QColor &back);                      // Base and Window, filled
QColor boxBack(const QWidget *w);
QColor boxFore(const QWidget *w);
QColor labelBack(const QWidget *w);
QColor labelFore(const QWidget *w);

// The fonts the windows are laid out for, mapped to fonts this system has; call once after the application starts.
void setUpApplicationLook();

} // namespace qv
