#pragma once

#include "Layout.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace qv {

class WindowRegistry;

// "More...": offers all six layouts of the main window. It is only hidden when it
// closes, so its choice is still there at the next opening.
class LayoutsDialog : public QDialog {
    Q_OBJECT
public:
    explicit LayoutsDialog(WindowRegistry &registry);

    QRadioButton *Option1; // List
    QRadioButton *Option2; // List and Guide
    QRadioButton *Option3; // List and HTML
    QRadioButton *Option4; // HTML
    QRadioButton *Option5; // HTML and Guide
    QRadioButton *Option6; // Guide
    QPushButton *Command1; // &Ok
    QPushButton *Command2; // &Default
    QPushButton *Command3; // &Cancel

    // The layout of the selected option.
    Layout chosenLayout() const;

Q_SIGNALS:
    // Ok: the main window takes this layout.
    void layoutChosen(qv::Layout layout);

private:
    void onOk();
    void onDefault();

    WindowRegistry &m_registry;
};

} // namespace qv
