/*
 * Makes a window laid out for one fixed design size fill its space by scrolling: the constructor
 * moves every direct child control onto an inner page and records the panel controls with their
 * design positions. The page never shrinks below the design size, so a small window scrolls. Each
 * page resize shifts the panel right by the extra width and then calls pageResized.
 */
#include "WindowSpace.h"

#include <QEvent>
#include <QVBoxLayout>

namespace qv {

WindowSpace::WindowSpace(QWidget *window, QSize designSize, int panelLeft)
    : QScrollArea(window), m_page(new QWidget), m_design(designSize)
{
    setObjectName(QStringLiteral("space"));
    setFrameShape(QFrame::NoFrame);
    // Only the controls take the focus; the window's own colour shows through.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    m_page->setAutoFillBackground(false);

    // The controls keep their places and their order (the order Tab follows).
    const auto controls = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        if (control == this)
            continue;
        const bool hidden = control->isHidden();
        const QRect place = control->geometry();
        // Changing the parent hides a widget, so its hidden state is read first and restored after
        // the move.
        control->setParent(m_page);
        control->setGeometry(place);
        control->setVisible(!hidden);
        if (place.x() >= panelLeft)
            m_panel.append({control, place.topLeft()});
    }
    m_page->setMinimumSize(designSize);
    m_page->resize(designSize);
    setWidget(m_page);
    setWidgetResizable(true);
    m_page->installEventFilter(this);

    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
}

QSize WindowSpace::extra() const
{
    return QSize(std::max(0, m_page->width() - m_design.width()), std::max(0, m_page->height() - m_design.height()));
}

bool WindowSpace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && event->type() == QEvent::Resize) {
        // With a design 800 pixels wide and a page 900 wide, a panel control designed at x 600
        // moves to x 700, while its y stays as designed.
        const int dx = extra().width();
        for (const Placed &p : std::as_const(m_panel))
            if (p.widget)
                p.widget->move(p.designPos.x() + dx, p.designPos.y());
        if (pageResized)
            pageResized();
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace qv
