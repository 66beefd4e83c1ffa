#pragma once

#include <QDialog>

namespace qv {

class WindowRegistry;
class SortedCombo;

// "Insert a Link".
class Linkit : public QDialog {
    Q_OBJECT
public:
    explicit Linkit(WindowRegistry &registry);

    SortedCombo *Combo1; // font face, filled with the installed fonts at start-up

private:
    WindowRegistry &m_registry;
};

} // namespace qv
