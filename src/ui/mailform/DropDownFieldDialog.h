#pragma once

#include "FieldDialog.h"

class QListWidget;
class QPlainTextEdit;

namespace qv {

// "Drop Down Menu Properties": a drop-down menu of a mail form with its choices and default.
class DropDownFieldDialog : public FieldDialog {
    Q_OBJECT
public:
    struct Names : FieldDialog::Names {
        static constexpr char Window[] = "pro_drop";
        static constexpr char HeightLabel[] = "Label7";
        static constexpr char HeightBox[] = "Text4";  // number of visible lines
        static constexpr char ChoiceList[] = "List1"; // the choices, in the order added
        static constexpr char AddButton[] = "Command3";
        static constexpr char RemoveButton[] = "Command4";
        static constexpr char DefaultButton[] = "Command5";
        static constexpr char DefaultCaption[] = "Label2"; // "Default Selection:"
        static constexpr char DefaultLabel[] = "Label1";   // the default choice
        static constexpr char MenuBuffer[] = "Text1";      // hidden: where Ok builds the menu
        static constexpr char CaptionLabel[] = "Label6";
        static constexpr char CaptionBox[] = "Text2";
        static constexpr char ButtonIsLabel[] = "Label5";
        static constexpr char HelpButton[] = "Command6";
    };

    explicit DropDownFieldDialog(WindowRegistry &registry);

    QStringList choices() const;
    // Adds a choice at the end of the list (the "Add" dialog's Ok).
    void addChoice(const QString &choice);

protected:
    FieldOutput buildField() const override;

private:
    void onAdd();
    void onRemove();
    void onDefault();

    QLineEdit *m_nameBox;
    QLineEdit *m_heightBox;
    QListWidget *m_choiceList;
    QPushButton *m_addButton;
    QPushButton *m_removeButton;
    QPushButton *m_defaultButton;
    QLabel *m_defaultLabel;
    QPlainTextEdit *m_menuBuffer;
};

} // namespace qv
