/*
 * Declares the dialog for a one-line text box of a mail form: its Names add this dialog's window
 * and control object names to FieldDialog's, and its four controls hold what buildField reads.
 */
#pragma once

#include "FieldDialog.h"

class QCheckBox;

namespace qv {

// "Text Box Properties": a one-line text box of a mail form.
class TextBoxFieldDialog : public FieldDialog {
    Q_OBJECT
public:
    // The same names mean other controls in ScrollingTextFieldDialog: Text2 is the caption box
    // here but the line count there.
    struct Names : FieldDialog::Names {
        static constexpr char Window[] = "pro_text";
        static constexpr char ValueLabel[] = "Label1";
        static constexpr char ValueBox[] = "Text4"; // initial value
        static constexpr char WidthLabel[] = "Label2";
        static constexpr char WidthBox[] = "Text1"; // width in characters
        static constexpr char PasswordCheck[] = "Check1";
        static constexpr char CaptionLabel[] = "Label5";
        static constexpr char CaptionBox[] = "Text2";
        static constexpr char ButtonIsLabel[] = "Label6";
    };

    explicit TextBoxFieldDialog(WindowRegistry &registry);

protected:
    FieldOutput buildField() const override;

private:
    QLineEdit *m_nameBox;
    QLineEdit *m_valueBox;
    QLineEdit *m_widthBox;
    QCheckBox *m_passwordCheck;
};

} // namespace qv
