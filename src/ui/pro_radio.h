#pragma once

#include "FieldDialog.h"

namespace qv {

// "Radio Button Properties": one radio button of a group in a mail form.
class pro_radio : public ChoiceFieldDialog {
    Q_OBJECT
public:
    explicit pro_radio(WindowRegistry &registry);
};

} // namespace qv
