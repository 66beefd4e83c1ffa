#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qv {

class WindowRegistry;

// "Add": one address for the address book.
class AddAddressDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddAddressDialog(WindowRegistry &registry);

    QLineEdit *Text1;
    QPushButton *Command1, *Command2;

Q_SIGNALS:
    // Ok with an address typed: the address book takes it.
    void addressEntered(const QString &address);

private:
    void onOk();

    WindowRegistry &m_registry;
};

} // namespace qv
