/*
 * Builds the radio button properties dialog entirely through ChoiceFieldDialog. It passes the
 * window name, title, help topic, "Group Name:" caption, the two option captions, buildRadioButton
 * as the builder, and a true flag.
 */
#include "RadioButtonFieldDialog.h"
#include <QCoreApplication>

namespace qv {

RadioButtonFieldDialog::RadioButtonFieldDialog(WindowRegistry &registry)
    : ChoiceFieldDialog(
          registry,
          {Names::Window, QCoreApplication::translate("qv::RadioButtonFieldDialog", "Radio Button Properties"),
           QStringLiteral("Radio Button"), QCoreApplication::translate("qv::RadioButtonFieldDialog", "Group Name:"),
           QCoreApplication::translate("qv::RadioButtonFieldDialog", "Selected"),
           QCoreApplication::translate("qv::RadioButtonFieldDialog", "Not Selected"), &buildRadioButton, true})
{
}

} // namespace qv
