#pragma once

#include "FieldDialog.h"

namespace qv {

// "Check Box Properties": a check box of a mail form.
class pro_check : public ChoiceFieldDialog {
    Q_OBJECT
public:
    explicit pro_check(WindowRegistry &registry);
};

} // namespace qv
