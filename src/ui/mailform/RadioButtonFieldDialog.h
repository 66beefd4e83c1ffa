#pragma once

#include "ChoiceFieldDialog.h"

namespace qv {

// "Radio Button Properties": one radio button of a group in a mail form.
class RadioButtonFieldDialog : public ChoiceFieldDialog {
    Q_OBJECT
public:
    struct Names : ChoiceFieldDialog::Names {
        static constexpr char Window[] = "pro_radio";
    };

    explicit RadioButtonFieldDialog(WindowRegistry &registry);
};

} // namespace qv
