/*
 * Builds the editor shared by check-box and radio-button fields: name and value rows, an initially
 * on/off pair, and the caption and placement controls. buildField gathers these into a ChoiceField
 * and passes it to the build function supplied by the kind. After a field is written, kinds with
 * oneOnInGroup switch to "off" so the next member of the group starts off.
 */
#include "ChoiceFieldDialog.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace qv {

ChoiceFieldDialog::ChoiceFieldDialog(WindowRegistry &registry, const Kind &kind)
    : FieldDialog(registry, {kind.window, Names::OkButton, Names::CancelButton, Names::HelpButton}, kind.heading,
                  kind.helpTopic),
      m_build(kind.build), m_oneOnInGroup(kind.oneOnInGroup)
{
    m_nameBox = lineRow(m_fieldFrame, Names::NameLabel, kind.nameCaption, Names::NameBox, 0);
    m_valueBox = lineRow(m_fieldFrame, Names::ValueLabel,
                         QCoreApplication::translate("qv::ChoiceFieldDialog", "Value:"), Names::ValueBox, 1);
    m_initiallyOn = optionAt(m_fieldFrame, Names::InitiallyOn, kind.onCaption, BoxLeft, rowTop(2));
    m_initiallyOff = optionAt(m_fieldFrame, Names::InitiallyOff, kind.offCaption, BoxLeft, rowTop(3));
    // Each new dialog starts with the field initially on.
    m_initiallyOn->setChecked(true);
    addCaptionAndPlacement(Names::CaptionLabel, Names::CaptionBox, Names::ButtonIsLabel);
    layOutFrames(rowTop(4) + 60, rowTop(3) + 60);
}

FieldOutput ChoiceFieldDialog::buildField() const
{
    ChoiceField f;
    f.name = m_nameBox->text();
    f.value = m_valueBox->text();
    f.caption = caption();
    f.initiallyOn = m_initiallyOn->isChecked();
    f.place = placement();
    f.align = alignment();
    return m_build(f);
}

void ChoiceFieldDialog::fieldWritten()
{
    // The name and value are left as typed; only the state turns off, since one button of a group
    // is already on.
    if (m_oneOnInGroup)
        m_initiallyOff->setChecked(true);
}

} // namespace qv
