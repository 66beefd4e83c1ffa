#include "PushButtonFieldDialog.h"

namespace qv {

PushButtonFieldDialog::PushButtonFieldDialog(WindowRegistry &registry)
    : FieldDialog(registry, "pro_push", QStringLiteral("Push Button Properties"), QStringLiteral("Push Button"),
                  {"Command1", "Command2", "Command3"})
{
    Text3 = lineRow(fieldFrame, "Label4", QStringLiteral("Name:"), "Text3", 0);
    // The "Screen" frame holds the three variants instead of a caption.
    Option1 = optionAt(screenFrame, "Option1", QStringLiteral("Submit and Reset"), 120, rowTop(0), 2600);
    Option2 = optionAt(screenFrame, "Option2", QStringLiteral("Submit"), 120, rowTop(1), 2600);
    Option6 = optionAt(screenFrame, "Option6", QStringLiteral("Reset"), 120, rowTop(2), 2600);
    Option1->setChecked(true);
    layOutFrames(rowTop(1) + 60, rowTop(3) + 60);
}

FieldOutput PushButtonFieldDialog::buildField() const
{
    PushButtonField f;
    f.name = Text3->text();
    f.variant = Option2->isChecked()   ? PushVariant::Submit
                : Option6->isChecked() ? PushVariant::Reset
                                       : PushVariant::SubmitAndReset;
    f.align = alignment();
    return buildPushButton(f);
}

} // namespace qv
