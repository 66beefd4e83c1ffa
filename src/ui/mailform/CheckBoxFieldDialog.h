#pragma once

#include "FieldDialog.h"

namespace qv {

// "Check Box Properties": a check box of a mail form.
class CheckBoxFieldDialog : public ChoiceFieldDialog {
    Q_OBJECT
public:
    explicit CheckBoxFieldDialog(WindowRegistry &registry);
};

} // namespace qv
