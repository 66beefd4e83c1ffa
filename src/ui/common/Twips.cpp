/*
 * Sets the colours and font that widgets are drawn with. Each colour setter copies the widget's
 * palette, changes one or two roles and sets it back, so the other roles keep their values; the
 * getters read those same roles. Boxes use Base and Text, labels Window and WindowText.
 */
#include "Twips.h"

#include <QApplication>
#include <QFont>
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
    // A label paints its Window colour only with autofill on; without it the parent shows through.
    w->setAutoFillBackground(true);
}

// Sets both text roles, so one call serves a box and a label alike.
void setTextColour(QWidget *w, const QColor &fore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, fore);
    p.setColor(QPalette::WindowText, fore);
    w->setPalette(p);
}

// Likewise both background roles, with autofill on so a label paints its background.
void setBackColour(QWidget *w, const QColor &back)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setUpApplicationLook()
{
    // Liberation fonts keep the metrics of the classic ones the windows were laid out for.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPointSizeF(8.25);
    QApplication::setFont(dialogFont);
}

QColor boxBack(const QWidget *w) { return w->palette().color(QPalette::Base); }
QColor boxFore(const QWidget *w) { return w->palette().color(QPalette::Text); }
QColor labelBack(const QWidget *w) { return w->palette().color(QPalette::Window); }
QColor labelFore(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

} // namespace qv
