#pragma once

#include "FixedDialog.h"

class QLineEdit;
class QPushButton;

namespace qv {

class WindowRegistry;

// "Add": one address for the address book.
class AddAddressDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "addlink";
        static constexpr char AddressBox[] = "Text1";
        static constexpr char OkButton[] = "Command1";     // "&Ok"
        static constexpr char CancelButton[] = "Command2"; // "&Cancel"
    };

    explicit AddAddressDialog(WindowRegistry &registry);

Q_SIGNALS:
    // Ok with an address typed: the address book takes it.
    void addressEntered(const QString &address);

private:
    // The address to add; it keeps its text between openings.
    QLineEdit *m_addressBox = nullptr;
    // "&Ok": refuses an empty address, else hands it on and closes.
    QPushButton *m_okButton = nullptr;
    void onOk();
    // "&Cancel": closes.
    QPushButton *m_cancelButton = nullptr;

    WindowRegistry &m_registry;
};

} // namespace qv
