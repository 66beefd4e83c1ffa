// The main window's space: the views grow with the window, the button panel keeps to its right
// edge, a window smaller than the design scrolls, and the window's place is remembered.
#include "MainWindow.h"
#include "Twips.h"
#include "WindowSpace.h"

#include <QHideEvent>
#include <QSettings>

namespace qv {

namespace {

// Where the window's place is kept between runs.
const QString PlacementKey = QStringLiteral("MainWindow/geometry");

QSettings programSettings()
{
    return QSettings(QStringLiteral("Quorvin"), QStringLiteral("Quorvin"));
}

} // namespace

void MainWindow::setUpSpace()
{
    // The panel starts at its separator line, right of the views.
    m_space = new WindowSpace(this, QSize(tw(11925), tw(8055)), tw(7350));
    m_space->pageResized = [this] { applyLayout(m_layout); };
    // Small enough for any screen: what does not fit scrolls.
    setMinimumSize(tw(3000), tw(2250));
}

void MainWindow::stretchViews()
{
    if (!m_space)
        return;
    const QSize extra = m_space->extra();
    if (extra.isNull())
        return;
    // The layout has just placed the views at their design places: the upper box at the top,
    // the lower one (if any) below it. They share the extra height; both take the extra width.
    QWidget *upper = nullptr;
    QWidget *lower = nullptr;
    for (QWidget *box : {static_cast<QWidget *>(m_htmlView), static_cast<QWidget *>(m_guideView),
                         static_cast<QWidget *>(m_elementList)}) {
        if (box->isHidden())
            continue;
        (box->y() == tw(345) ? upper : lower) = box;
    }
    if (!upper)
        return;
    const int upperGrowth = lower ? extra.height() / 2 : extra.height();
    const int listBottom = m_elementList->geometry().bottom();
    upper->setGeometry(upper->x(), upper->y(), upper->width() + extra.width(), upper->height() + upperGrowth);
    if (lower) {
        lower->setGeometry(lower->x(), lower->y() + upperGrowth, lower->width() + extra.width(),
                           lower->height() + extra.height() - upperGrowth);
        m_lowerCaption->move(m_lowerCaption->x(), m_lowerCaption->y() + upperGrowth);
    }
    // Edit and Remove stay under the list.
    const int listGrowth = m_elementList->geometry().bottom() - listBottom;
    for (QPushButton *b : {m_editButton, m_removeButton})
        b->move(b->x(), b->y() + listGrowth);
}

void MainWindow::showAsRemembered()
{
    const QByteArray placement = programSettings().value(PlacementKey).toByteArray();
    // The first run, or a place that no longer fits any screen: the window opens maximised.
    if (placement.isEmpty() || !restoreGeometry(placement))
        showMaximized();
    else
        show();
}

void MainWindow::hideEvent(QHideEvent *event)
{
    // Closed, or put away for a new page; a minimised window keeps the place it had.
    if (!event->spontaneous() && !isMinimized())
        programSettings().setValue(PlacementKey, saveGeometry());
    QWidget::hideEvent(event);
}

} // namespace qv
