#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class WindowRegistry;
class PageHost;

// "Address Book": link targets kept in two files of the start directory. Its Ok hands
// the chosen address to the link dialog that opened it.
class AddressBookDialog : public QDialog {
    Q_OBJECT
public:
    AddressBookDialog(WindowRegistry &registry, PageHost &host);

    // Adds an address to the book in the dialog (the files change only on Save).
    void addAddress(const QString &address);
    // The folder of the book's files: the start directory.
    QString folder() const;

Q_SIGNALS:
    // Ok: the selected address, or the empty text when none is selected.
    void addressChosen(const QString &address);

public:
    QListWidget *List1;
    QLabel *Label1, *Label2;
    QPlainTextEdit *Text1; // hidden: every entry with its line end
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;

private:
    enum class LoadMessages { Load, Reset };
    // Reads the book from its files into the dialog; false when it failed (the message is shown).
    bool load(LoadMessages messages);
    void appendEntry(const QString &entry);
    void onOk();
    void onAdd();
    void onSave();
    void onClear();

    WindowRegistry &m_registry;
    PageHost &m_host;
};

} // namespace qv
