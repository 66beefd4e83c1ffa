#pragma once

#include "FieldDialog.h"

#include <QListWidget>

namespace qv {

// "Drop Down Menu Properties": a drop-down menu of a mail form with its choices and default.
class DropDownFieldDialog : public FieldDialog {
    Q_OBJECT
public:
    explicit DropDownFieldDialog(WindowRegistry &registry);

    QListWidget *List1;                          // the choices, in the order added
    QPushButton *Command3, *Command4, *Command5; // "Add", "Remove", "Default"
    QLabel *Label2;
    QLabel *Label1;                  // the default choice
    QLineEdit *Text3;                // name
    QLineEdit *Text4;                // number of visible lines
    QLineEdit *Text2;                // caption
    QRadioButton *Option2, *Option1; // "Left of Caption", "Right of Caption"
    QPlainTextEdit *Text1;           // hidden work buffer in which Ok builds the menu

    QStringList choices() const;
    // Adds a choice at the end of the list (the "Add" dialog's Ok).
    void addChoice(const QString &choice);

protected:
    FieldOutput buildField() const override;

private:
    void onAdd();
    void onRemove();
    void onDefault();
};

} // namespace qv
