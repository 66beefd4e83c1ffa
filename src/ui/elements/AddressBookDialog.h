#pragma once

#include "FixedDialog.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class WindowRegistry;
class PageHost;

// "Address Book": link targets kept in two files of the start directory. Its Ok hands
// the chosen address to the link dialog that opened it.
class AddressBookDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "Address";
        static constexpr char AddressList[] = "List1";
        static constexpr char OkButton[] = "Command1";         // "&Ok"
        static constexpr char CancelButton[] = "Command2";     // "&Cancel"
        static constexpr char AddButton[] = "Command4";        // "Add...."
        static constexpr char SaveButton[] = "Command3";       // "Save...."
        static constexpr char ClearButton[] = "Command5";      // "C&lear"
        static constexpr char NumberOfLinksLabel[] = "Label1"; // "Number of Links:"
        static constexpr char CountLabel[] = "Label2";
        static constexpr char BookText[] = "Text1";
    };

    AddressBookDialog(WindowRegistry &registry, PageHost &host);

    // Adds an address to the book in the dialog (the files change only on Save).
    void addAddress(const QString &address);
    // The folder of the book's files: the start directory.
    QString folder() const;

Q_SIGNALS:
    // Ok: the selected address, or the empty text when none is selected.
    void addressChosen(const QString &address);

private:
    enum class LoadMessages { Load, Reset };
    // Reads the book from its files into the dialog; false when it failed (the message is shown).
    bool load(LoadMessages messages);
    void appendEntry(const QString &entry);

    // The book's entries; the selected one is Ok's answer, a double click is Ok too.
    QListWidget *m_addressList = nullptr;
    // How many entries the book holds; Save writes it to the count file.
    QLabel *m_countLabel = nullptr;
    // Hidden: every entry with its line end.
    QPlainTextEdit *m_bookText = nullptr;

    // "&Ok": hands on the selected address and closes.
    QPushButton *m_okButton = nullptr;
    void onOk();
    // "&Cancel": closes; additions stay in the dialog.
    QPushButton *m_cancelButton = nullptr;
    // "Add....": asks for one more address.
    QPushButton *m_addButton = nullptr;
    void onAdd();
    // "Save....": writes the book to its two files.
    QPushButton *m_saveButton = nullptr;
    void onSave();
    // "C&lear": after a warning, empties the book to its one default address.
    QPushButton *m_clearButton = nullptr;
    void onClear();

    WindowRegistry &m_registry;
    PageHost &m_host;
};

} // namespace qv
