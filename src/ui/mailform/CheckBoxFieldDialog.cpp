#include "CheckBoxFieldDialog.h"

namespace qv {

CheckBoxFieldDialog::CheckBoxFieldDialog(WindowRegistry &registry)
    : ChoiceFieldDialog(registry, {Names::Window, QStringLiteral("Check Box Properties"), QStringLiteral("Check Box"),
                                   QStringLiteral("Name:"), QStringLiteral("Checked"), QStringLiteral("Not Checked"),
                                   &buildCheckBox})
{
}

} // namespace qv
