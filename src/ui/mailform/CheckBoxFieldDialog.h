#pragma once

#include "ChoiceFieldDialog.h"

namespace qv {

// "Check Box Properties": a check box of a mail form.
class CheckBoxFieldDialog : public ChoiceFieldDialog {
    Q_OBJECT
public:
    struct Names : ChoiceFieldDialog::Names {
        static constexpr char Window[] = "pro_check";
    };

    explicit CheckBoxFieldDialog(WindowRegistry &registry);
};

} // namespace qv
