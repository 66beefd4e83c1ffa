#include "ApplicationLook.h"

#include "ControlColours.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace qv {

namespace {

// The style of the desktop, with the outlines of text boxes, lists, combo boxes, check boxes and
// option buttons drawn where the style's own would not show: it draws them a shade darker than the
// window, which is nothing on a black window (a dark or high-contrast desktop), and the controls
// vanish into it.
class VisibleFramesStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        switch (element) {
        case PE_PanelLineEdit:
        case PE_FrameLineEdit:
            if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
                frame && frame->lineWidth <= 0)
                return; // a text box drawn without a frame (inside a combo box, say)
            outlineIfUnseen(option, painter, false);
            return;
        case PE_Frame:
        case PE_IndicatorCheckBox: outlineIfUnseen(option, painter, false); return;
        case PE_IndicatorRadioButton: outlineIfUnseen(option, painter, true); return;
        default: return;
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox)
            outlineIfUnseen(option, painter, false);
    }

private:
    static void outlineIfUnseen(const QStyleOption *option, QPainter *painter, bool round)
    {
        const QColor window = option->palette.color(QPalette::Window);
        constexpr double Seen = 1.5;
        if (contrastOf(window.darker(140), window) >= Seen)
            return;
        // Between the window's text and the window: seen, yet quieter than the text.
        const QColor text = option->palette.color(QPalette::WindowText);
        QColor line;
        line.setRgbF(text.redF() * 0.6 + window.redF() * 0.4, text.greenF() * 0.6 + window.greenF() * 0.4,
                     text.blueF() * 0.6 + window.blueF() * 0.4);
        painter->save();
        painter->setPen(line);
        painter->setBrush(Qt::NoBrush);
        const QRect r = option->rect.adjusted(0, 0, -1, -1);
        if (round) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        } else {
            painter->drawRect(r);
        }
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
