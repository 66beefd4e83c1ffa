/*
 * Sets up a check-box field editor: a ChoiceFieldDialog given its window name, captions, help
 * topic and builder, with all behaviour inherited.
 */
#include "CheckBoxFieldDialog.h"
#include <QCoreApplication>

namespace qv {

// The Kind leaves oneOnInGroup at its default false, so the chosen initial state stays after a
// field is written.
CheckBoxFieldDialog::CheckBoxFieldDialog(WindowRegistry &registry)
    : ChoiceFieldDialog(registry,
                        {Names::Window, QCoreApplication::translate("qv::CheckBoxFieldDialog", "Check Box Properties"),
                         QStringLiteral("Check Box"), QCoreApplication::translate("qv::CheckBoxFieldDialog", "Name:"),
                         QCoreApplication::translate("qv::CheckBoxFieldDialog", "Checked"),
                         QCoreApplication::translate("qv::CheckBoxFieldDialog", "Not Checked"), &buildCheckBox})
{
}

} // namespace qv
