#include "RadioButtonFieldDialog.h"

namespace qv {

RadioButtonFieldDialog::RadioButtonFieldDialog(WindowRegistry &registry)
    : ChoiceFieldDialog(registry, {"pro_radio", QStringLiteral("Radio Button Properties"),
                                   QStringLiteral("Radio Button"), QStringLiteral("Group Name:"),
                                   QStringLiteral("Selected"), QStringLiteral("Not Selected"), &buildRadioButton})
{
}

} // namespace qv
