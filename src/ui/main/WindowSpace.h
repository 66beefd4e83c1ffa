#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <functional>

namespace qv {

// The space of a window whose controls are placed for one design size. The controls move onto
// a page that fills the window: a larger window leaves the page larger than the design, and the
// panel (the controls from panelLeft rightwards) keeps to its right edge; a smaller one scrolls,
// so that nothing is out of reach.
class WindowSpace : public QScrollArea {
    Q_OBJECT
public:
    WindowSpace(QWidget *window, QSize designSize, int panelLeft);

    // How much larger than the design the page is now, never less than nothing.
    QSize extra() const;
    // Called after the page changed its size, for the window to fit what grows.
    std::function<void()> pageResized;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_page;
    QSize m_design;
    struct Placed {
        QPointer<QWidget> widget;
        QPoint designPos;
    };
    QList<Placed> m_panel;
};

} // namespace qv
