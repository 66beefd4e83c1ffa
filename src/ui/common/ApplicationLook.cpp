#include "ApplicationLook.h"

#include "Contrast.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace qv {

namespace {

double contrastOfColours(const QColor &a, const QColor &b)
{
    return contrastRatio({a.red(), a.green(), a.blue()}, {b.red(), b.green(), b.blue()});
}

// The style of the desktop, with the frames of text boxes and lists drawn where the style's own would
// not show: it draws them a shade darker than the window, which is nothing on a black window (a dark
// or high-contrast desktop), and the boxes vanish into it.
class VisibleFramesStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_PanelLineEdit && element != PE_FrameLineEdit && element != PE_Frame)
            return;
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
            frame && frame->lineWidth <= 0 && element != PE_Frame)
            return; // a text box drawn without a frame (inside a combo box, say)
        const QColor window = option->palette.color(QPalette::Window);
        const QColor styleFrame = window.darker(140);
        constexpr double Seen = 1.5;
        if (contrastOfColours(styleFrame, window) >= Seen)
            return;
        // Between the window's text and the window: seen, yet quieter than the text.
        const QColor text = option->palette.color(QPalette::WindowText);
        QColor line;
        line.setRgbF(text.redF() * 0.6 + window.redF() * 0.4, text.greenF() * 0.6 + window.greenF() * 0.4,
                     text.blueF() * 0.6 + window.blueF() * 0.4);
        painter->save();
        painter->setPen(line);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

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
    QApplication::setStyle(new VisibleFramesStyle);
}

} // namespace qv
