#pragma once

#include <QRect>
#include <QWidget>

namespace qv {

// Window sizes and positions are given in twips: 15 to a pixel at 96 dpi.
constexpr int tw(int twips)
{
    return (twips + 7) / 15;
}
constexpr int toTwips(int pixels)
{
    return pixels * 15;
}

inline void placeTw(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}
inline void placeTw(QWidget *w, const QRect &twips)
{
    placeTw(w, twips.x(), twips.y(), twips.width(), twips.height());
}
inline void moveTw(QWidget *w, int left, int top)
{
    w->move(tw(left), tw(top));
}

} // namespace qv
