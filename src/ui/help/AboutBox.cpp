#include "AboutBox.h"

#include "ControlColours.h"
#include "PictureBox.h"
#include "ProgramIcon.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace qv {

QLabel *makeProductLabel(QWidget *parent, int left, int top, int width, int height)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);
    placeTw(frame, left - 60, top - 60, width + 120, height + 120);

    auto *label = new QLabel(QStringLiteral("Quorvin v2.0 "), parent);
    label->setObjectName(QStringLiteral("Label1"));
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
    setTextColour(label, toQColor(0x800000));
    placeTw(label, left, top, width, height);
    return label;
}

AboutBox::AboutBox(WindowRegistry &registry) : QDialog(nullptr)
{
    Q_UNUSED(registry);
    setObjectName(QStringLiteral("ab"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(tw(4635), tw(5415));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);

    Label1 = makeProductLabel(this, 990, 195, 2520, 2580);
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::NoFrame);
    Picture1->setPixmap(programIcon());
    placeTw(Picture1, 2865, 1920, 480, 480);
    Picture1->raise();

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    placeTw(line, 120, 4700, 4395, 30);

    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    placeTw(Command1, 1590, 4905, 1320, 315);
    connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
}

} // namespace qv
