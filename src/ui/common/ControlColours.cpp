#include "ControlColours.h"

#include <QPalette>

namespace qv {

void setBoxColours(QWidget *w, const QColor &back, const QColor &fore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, fore);
    w->setPalette(p);
}

void setLabelColours(QWidget *w, const QColor &back, const QColor &fore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, fore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget *w, const QColor &fore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, fore);
    p.setColor(QPalette::WindowText, fore);
    w->setPalette(p);
}

void setBackColour(QWidget *w, const QColor &back)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QColor boxBack(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}
QColor boxFore(const QWidget *w)
{
    return w->palette().color(QPalette::Text);
}
QColor labelBack(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}
QColor labelFore(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

} // namespace qv
