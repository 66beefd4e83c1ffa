#include "ProductLabel.h"

#include "ControlColours.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <algorithm>

namespace qv {

QLabel *makeProductLabel(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);
    placeTw(frame, left - 60, top - 60, width + 120, height + 120);

    auto *label = new QLabel(QCoreApplication::translate("qv::ProductLabel", "Quorvin v2.0 "), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QFont f(QStringLiteral("URW Chancery L"), 39);
    f.setStyleHint(QFont::Cursive);
    f.setBold(true);
    f.setItalic(true);
    // The script font this system offers in its place may run wider than the frame:
    // squeeze it sideways until the longest word fits, keeping its size.
    const int room = tw(width) - 6;
    int widest = 0;
    for (const QString &word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, QFontMetrics(f).horizontalAdvance(word));
    if (widest > room)
        f.setStretch(std::max(40, 100 * room / widest));
    label->setFont(f);
    setAccentColour(label, toQColor(0x800000));
    placeTw(label, left, top, width, height);
    return label;
}

} // namespace qv
