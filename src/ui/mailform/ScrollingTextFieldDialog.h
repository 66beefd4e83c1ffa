#pragma once

#include "FieldDialog.h"

namespace qv {

// "Scrolling Text Box Properties": a text area of a mail form.
class ScrollingTextFieldDialog : public FieldDialog {
    Q_OBJECT
public:
    explicit ScrollingTextFieldDialog(WindowRegistry &registry);

    QLineEdit *Text3;                // name
    QPlainTextEdit *Text4;           // initial value, several lines
    QLineEdit *Text1;                // width in characters
    QLineEdit *Text2;                // number of lines
    QLineEdit *Text5;                // caption
    QRadioButton *Option2, *Option1; // "Left of Caption", "Right of Caption"

protected:
    FieldOutput buildField() const override;
};

} // namespace qv
