#pragma once

#include "FieldDialog.h"

namespace qv {

// "Radio Button Properties": one radio button of a group in a mail form.
class RadioButtonFieldDialog : public ChoiceFieldDialog {
    Q_OBJECT
public:
    explicit RadioButtonFieldDialog(WindowRegistry &registry);
};

} // namespace qv
