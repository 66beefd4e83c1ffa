/*
 * Sets up the shared choice-field dialog for check boxes: its window name, its captions, the
 * labels of its two states and buildCheckBox as the builder.
 */
#include "pro_check.h"

namespace qv {

pro_check::pro_check(WindowRegistry &registry)
    : ChoiceFieldDialog(registry, {"pro_check", QStringLiteral("Check Box Properties"), QStringLiteral("Check Box"),
                                   QStringLiteral("Name:"), QStringLiteral("Checked"), QStringLiteral("Not Checked"),
                                   &buildCheckBox})
{
}

} // namespace qv
