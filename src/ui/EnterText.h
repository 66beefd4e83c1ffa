#pragma once

#include <QColor>
#include <QDialog>

namespace qv {

class WindowRegistry;
class SortedCombo;

// "Insert Text": writes a text element, or a caption of a mail form.
class EnterText : public QDialog {
    Q_OBJECT
public:
    explicit EnterText(WindowRegistry &registry);

    SortedCombo *Combo1; // font face, filled with the installed fonts at start-up

    // The page's colours as the Start Up wizard set them: the sample box shows them and
    // the colour list starts at the page's text colour.
    void setPageTextColour(const QColor &back, const QColor &fore, const QString &colourName);

private:
    WindowRegistry &m_registry;
};

} // namespace qv
