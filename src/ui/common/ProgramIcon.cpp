/*
 * Draws the program's 32 by 32 icon on first use and puts it into a frameless picture box placed
 * by twips.
 */
#include "ProgramIcon.h"

#include "PictureBox.h"
#include "Twips.h"

#include <QPainter>
#include <QPainterPath>

namespace qv {

QPixmap programIcon()
{
    // Because the pixmap is static, the drawing runs on the first call only, and later calls
    // return the same pixmap.
    static QPixmap icon;
    if (icon.isNull()) {
        icon = QPixmap(32, 32);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        // A page with a folded corner and a blue Q on it.
        QPainterPath page;
        page.moveTo(5, 2);
        page.lineTo(21, 2);
        page.lineTo(28, 9);
        page.lineTo(28, 30);
        page.lineTo(5, 30);
        page.closeSubpath();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPath(page);
        p.setBrush(QColor(0xC0, 0xC0, 0xC0));
        // The fold is a grey triangle over the page's cut corner, running from (21,2) down to
        // (28,9).
        p.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(21, 9), QPointF(28, 9)}));
        p.setPen(QPen(QColor(0, 0, 0x80), 3));
        p.setBrush(Qt::NoBrush);
        // The Q's ring and tail are drawn with a 3-pixel dark blue pen and no fill.
        p.drawEllipse(QRectF(9, 11, 13, 13));
        p.drawLine(QPointF(18, 21), QPointF(24, 27));
    }
    return icon;
}

PictureBox *makeProgramIconBox(QWidget *parent, const char *name, int left, int top)
{
    auto *box = new PictureBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFrameShape(QFrame::NoFrame);
    box->setPixmap(programIcon());
    // A screen reader names the picture by the program it stands for.
    box->setAccessibleName(QStringLiteral("Quorvin"));
    placeTw(box, left, top, 480, 480);
    return box;
}

} // namespace qv
