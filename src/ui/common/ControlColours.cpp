/*
 * Reads and sets widget colours through the palette, so each setter has a getter (boxBack,
 * labelFore and so on) that reads back what was set. desktopGivesPalette compares the application
 * palette with the style's standard one on six roles, and paintDialogGrey uses it to leave a
 * desktop palette alone. contrastOf turns colours into RGB triples for contrastRatio, and
 * setAccentColour uses it to fall back to the palette's own text colour when a chosen colour would
 * not read.
 */
#include "ControlColours.h"

#include "Contrast.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace qv {

bool desktopGivesPalette()
{
    const QPalette given = QApplication::palette();
    const QPalette plain = QApplication::style()->standardPalette();
    // Only the Active group is compared, and any one differing role counts as a desktop palette.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                           QPalette::Button, QPalette::ButtonText})
        if (given.color(QPalette::Active, role) != plain.color(QPalette::Active, role))
            return true;
    return false;
}

double contrastOf(const QColor &fore, const QColor &back)
{
    return contrastRatio({fore.red(), fore.green(), fore.blue()}, {back.red(), back.green(), back.blue()});
}

void setAccentColour(QWidget *w, const QColor &fore)
{
    // A text box's words stand on its base, a label's on the window behind it.
    const bool box = w->backgroundRole() == QPalette::Base;
    const QColor back = w->palette().color(box ? QPalette::Base : QPalette::Window);
    // Below ReadableContrast the palette's own text colour is used, so an accent on a dark
    // background is replaced rather than lost in it.
    if (contrastOf(fore, back) >= ReadableContrast)
        setTextColour(w, fore);
    else
        setTextColour(w, w->palette().color(box ? QPalette::Text : QPalette::WindowText));
}

void paintDialogGrey(QWidget *dialog)
{
    if (desktopGivesPalette())
        return;
    QPalette pal = dialog->palette();
    pal.setColor(QPalette::Window, DialogGrey);
    dialog->setPalette(pal);
    // Without auto-fill the Window colour set above would not be painted behind the dialog.
    dialog->setAutoFillBackground(true);
}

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
