#include "PushButtonFieldDialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace qv {

PushButtonFieldDialog::PushButtonFieldDialog(WindowRegistry &registry)
    : FieldDialog(registry, {Names::Window, Names::OkButton, Names::CancelButton, Names::HelpButton},
                  QStringLiteral("Push Button Properties"), QStringLiteral("Push Button"))
{
    m_nameBox = lineRow(m_fieldFrame, Names::NameLabel, QStringLiteral("Name:"), Names::NameBox, 0);
    // The "Screen" frame holds the three variants instead of a caption.
    m_submitAndReset =
        optionAt(m_screenFrame, Names::SubmitAndReset, QStringLiteral("Submit and Reset"), 120, rowTop(0), 2600);
    m_submitOnly = optionAt(m_screenFrame, Names::SubmitOnly, QStringLiteral("Submit"), 120, rowTop(1), 2600);
    m_resetOnly = optionAt(m_screenFrame, Names::ResetOnly, QStringLiteral("Reset"), 120, rowTop(2), 2600);
    m_submitAndReset->setChecked(true);
    layOutFrames(rowTop(1) + 60, rowTop(3) + 60);
}

FieldOutput PushButtonFieldDialog::buildField() const
{
    PushButtonField f;
    f.name = m_nameBox->text();
    f.variant = m_submitOnly->isChecked()  ? PushVariant::Submit
                : m_resetOnly->isChecked() ? PushVariant::Reset
                                           : PushVariant::SubmitAndReset;
    f.align = alignment();
    return buildPushButton(f);
}

} // namespace qv
