#pragma once

#include "FixedDialog.h"

class QLineEdit;
class QLabel;

namespace qv {

class WindowRegistry;

// "Rename a Page": asks for a page's new name, beside the old one. Ok hands the new path on; the
// renaming is the caller's.
class RenamePageDialog : public FixedDialog {
    Q_OBJECT
public:
    struct Names {
        static constexpr char Window[] = "renamepage";
        static constexpr char NameLabel[] = "Label1"; // "&New name of the page:"
        static constexpr char NameBox[] = "Text1";
        static constexpr char OkButton[] = "Command1";     // "&Ok"
        static constexpr char CancelButton[] = "Command2"; // "&Cancel"
    };

    explicit RenamePageDialog(WindowRegistry &registry);

    // Readies the dialog for the page at this path, its name proposed.
    void askFor(const QString &pagePath);

Q_SIGNALS:
    void nameChosen(const QString &oldPath, const QString &newPath);

private:
    void onOk();

    WindowRegistry &m_registry;
    QString m_oldPath;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameBox = nullptr;
};

} // namespace qv
