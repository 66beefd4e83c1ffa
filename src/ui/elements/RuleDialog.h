#pragma once

#include "RuleElement.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class WindowRegistry;
class PageHost;
class SortedCombo;

// "Insert a Horizontal Line": a plain or styled rule. Ok destroys the dialog, Cancel only hides it.
class RuleDialog : public QDialog {
    Q_OBJECT
public:
    RuleDialog(WindowRegistry &registry, PageHost &host);

    // The dialog's values as the page needs them.
    RuleFields fields() const;

    QCheckBox *Check2; // "Normal Line"
    QLabel *Label4;
    QLineEdit *Text3; // keyword
    QLabel *Label3;
    SortedCombo *Combo1; // colour
    QCheckBox *Check1;   // "Solid Line"
    QGroupBox *Frame1;
    QRadioButton *Option1, *Option2, *Option3;
    QLabel *Label2;
    QLineEdit *Text1; // height
    QLabel *Label1;
    QLineEdit *Text2; // width
    QPushButton *Command1, *Command2, *Command3;

public Q_SLOTS:
    void reject() override; // Escape: as Cancel

private:
    void onNormalLine(bool checked);
    void onOk();
    void onCancel();

    WindowRegistry &m_registry;
    PageHost &m_host;
};

} // namespace qv
