#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

class WindowRegistry;

// "Add": one more choice for the drop-down menu being made.
class AddChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddChoiceDialog(WindowRegistry &registry);

    QLabel *Label1;
    QLineEdit *Text1;                 // the choice
    QPushButton *Command1, *Command2; // "Ok", "Cancel"

    // Cancel, also by Escape: the box is emptied and the dialog hidden.
    void reject() override;

Q_SIGNALS:
    // Ok with an acceptable choice: the drop-down menu dialog adds it to its list.
    void choiceAdded(const QString &choice);

private:
    void onOk();
    WindowRegistry &m_registry;
};

} // namespace qv
