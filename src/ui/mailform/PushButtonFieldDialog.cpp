/*
 * Builds the push button properties dialog: a name in "Field" and a choice of three variants in
 * "Screen", plus the shared alignment and buttons. buildField turns them into a PushButtonField
 * for buildPushButton. It never calls addCaptionAndPlacement, so it has no caption box.
 */
#include "PushButtonFieldDialog.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace qv {

PushButtonFieldDialog::PushButtonFieldDialog(WindowRegistry &registry)
    : FieldDialog(registry, {Names::Window, Names::OkButton, Names::CancelButton, Names::HelpButton},
                  QCoreApplication::translate("qv::PushButtonFieldDialog", "Push Button Properties"),
                  QStringLiteral("Push Button"))
{
    m_nameBox = lineRow(m_fieldFrame, Names::NameLabel,
                        QCoreApplication::translate("qv::PushButtonFieldDialog", "Name:"), Names::NameBox, 0);
    // The "Screen" frame holds the three variants instead of a caption.
    m_submitAndReset =
        optionAt(m_screenFrame, Names::SubmitAndReset,
                 QCoreApplication::translate("qv::PushButtonFieldDialog", "Submit and Reset"), 120, rowTop(0), 2600);
    m_submitOnly = optionAt(m_screenFrame, Names::SubmitOnly,
                            QCoreApplication::translate("qv::PushButtonFieldDialog", "Submit"), 120, rowTop(1), 2600);
    m_resetOnly = optionAt(m_screenFrame, Names::ResetOnly,
                           QCoreApplication::translate("qv::PushButtonFieldDialog", "Reset"), 120, rowTop(2), 2600);
    m_submitAndReset->setChecked(true);
    // The "Field" frame holds one row (750 + 60 = 810) and "Screen" holds three (1590 + 60 =
    // 1650).
    layOutFrames(rowTop(1) + 60, rowTop(3) + 60);
}

FieldOutput PushButtonFieldDialog::buildField() const
{
    PushButtonField f;
    f.name = m_nameBox->text();
    // Submit and Reset are tested first; otherwise, including when none is checked, the variant is
    // SubmitAndReset.
    f.variant = m_submitOnly->isChecked()  ? PushVariant::Submit
                : m_resetOnly->isChecked() ? PushVariant::Reset
                                           : PushVariant::SubmitAndReset;
    f.align = alignment();
    return buildPushButton(f);
}

} // namespace qv
