#include "TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace qv {

namespace {

// The width a control needs to show its whole text in its font, or 0 where it has no text to fit.
int neededWidth(const QWidget *w)
{
    const QString text = shownText(w);
    if (text.trimmed().isEmpty())
        return 0;
    const QFontMetrics fm = w->fontMetrics();
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->wordWrap() ? 0 : widest + (label->width() - label->contentsRect().width()) + 2 * label->margin();
    // The box or circle, the gap, and then the text, as the style draws them.
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return w->sizeHint().width();
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return widest + icon + 2 * frame + 2;
    }
    if (qobject_cast<const QGroupBox *>(w))
        return widest + 14;
    return 0;
}

// How far a control may grow to the right before it meets a neighbour or the edge of what holds it.
int roomToTheRight(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    int limit = parent->width() - 2;
    const QRect own = w->geometry();
    for (const QObject *o : parent->children()) {
        const auto *other = qobject_cast<const QWidget *>(o);
        if (!other || other == w || other->isWindow() || !other->isVisibleTo(parent))
            continue;
        const QRect g = other->geometry();
        if (g.left() >= own.right() && g.top() <= own.bottom() && g.bottom() >= own.top())
            limit = qMin(limit, g.left() - 2);
    }
    return limit - own.left();
}

void fitOne(QWidget *w)
{
    const int needed = neededWidth(w);
    if (needed <= w->width())
        return;
    // Grow into the free space beside it.
    const int room = roomToTheRight(w);
    if (room > w->width())
        w->resize(qMin(needed, room), w->height());
    if (needed <= w->width())
        return;
    // A label with room for another line wraps its words.
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (!shownText(label).contains(QLatin1Char('\n')) &&
            label->contentsRect().height() >= 2 * label->fontMetrics().height()) {
            label->setWordWrap(true);
            if (label->heightForWidth(label->width()) <= label->height())
                return;
            label->setWordWrap(false);
        }
    }
    // Last, a smaller font: never below three quarters of its size.
    QFont font = w->font();
    const qreal size = font.pointSizeF();
    if (size <= 0)
        return;
    for (qreal s = size - 0.25; s >= size * 0.75; s -= 0.25) {
        font.setPointSizeF(s);
        w->setFont(font);
        if (neededWidth(w) <= w->width())
            return;
    }
}

// Fits a window's captions as it is shown, and a part of it that is shown later (a panel that opens).
class TextKeeper : public QObject {
public:
    explicit TextKeeper(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
        const QList<QWidget *> parts = window->findChildren<QWidget *>();
        for (QWidget *part : parts)
            part->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *shown = static_cast<QWidget *>(watched);
            // A window's own Show comes first and fits everything in it; a part's Show alone is a part that
            // opened in a window already shown.
            if (shown == parent())
                fitTexts(shown);
            else if (shown->window()->isVisible())
                fitPart(shown);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void fitPart(QWidget *part)
    {
        fitOne(part);
        const QList<QWidget *> widgets = part->findChildren<QWidget *>();
        for (QWidget *w : widgets)
            if (w->isVisibleTo(part))
                fitOne(w);
    }
};

} // namespace

QString shownText(const QWidget *w)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        text = label->textFormat() == Qt::RichText || !label->pixmap().isNull() ? QString() : label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (const auto *group = qobject_cast<const QGroupBox *>(w))
        text = group->title();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

void fitTexts(QWidget *window)
{
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets)
        if (w->isVisibleTo(window) && w->window() == window)
            fitOne(w);
}

void keepTextsWhole(QWidget *window)
{
    new TextKeeper(window);
}

} // namespace qv
