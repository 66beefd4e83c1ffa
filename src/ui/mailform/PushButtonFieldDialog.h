#pragma once

#include "FieldDialog.h"

namespace qv {

// "Push Button Properties": the submit and reset buttons of a mail form.
class PushButtonFieldDialog : public FieldDialog {
    Q_OBJECT
public:
    explicit PushButtonFieldDialog(WindowRegistry &registry);

    QLineEdit *Text3;                          // name
    QRadioButton *Option1, *Option2, *Option6; // "Submit and Reset", "Submit", "Reset"

protected:
    FieldOutput buildField() const override;
};

} // namespace qv
