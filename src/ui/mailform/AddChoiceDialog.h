#pragma once

#include "FixedDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

class WindowRegistry;

// "Add": one more choice for the drop-down menu being made.
class AddChoiceDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "add";
        static constexpr char ChoiceLabel[] = "Label1";
        static constexpr char ChoiceBox[] = "Text1";
        static constexpr char OkButton[] = "Command1";
        static constexpr char CancelButton[] = "Command2";
    };

    explicit AddChoiceDialog(WindowRegistry &registry);

    // Cancel, also by Escape: the box is emptied and the dialog hidden.
    void reject() override;

Q_SIGNALS:
    // Ok with an acceptable choice: the drop-down menu dialog adds it to its list.
    void choiceAdded(const QString &choice);

private:
    void onOk();

    WindowRegistry &m_registry;
    QLineEdit *m_choiceBox;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

} // namespace qv
