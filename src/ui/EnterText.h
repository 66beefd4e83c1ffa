#pragma once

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

private:
    WindowRegistry &m_registry;
};

} // namespace qv
