#include "RadioButtonFieldDialog.h"

namespace qv {

RadioButtonFieldDialog::RadioButtonFieldDialog(WindowRegistry &registry)
    : ChoiceFieldDialog(registry, {Names::Window, QStringLiteral("Radio Button Properties"),
                                   QStringLiteral("Radio Button"), QStringLiteral("Group Name:"),
                                   QStringLiteral("Selected"), QStringLiteral("Not Selected"), &buildRadioButton, true})
{
}

} // namespace qv
