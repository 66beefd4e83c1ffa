#pragma once

#include "FieldDialog.h"

#include <QCheckBox>

namespace qv {

// "Text Box Properties": a one-line text box of a mail form.
class TextBoxFieldDialog : public FieldDialog {
    Q_OBJECT
public:
    explicit TextBoxFieldDialog(WindowRegistry &registry);

    QLineEdit *Text3;                // name
    QLineEdit *Text4;                // initial value
    QLineEdit *Text1;                // width in characters
    QCheckBox *Check1;               // password field
    QLineEdit *Text2;                // caption
    QRadioButton *Option2, *Option1; // "Left of Caption", "Right of Caption"

protected:
    FieldOutput buildField() const override;
};

} // namespace qv
