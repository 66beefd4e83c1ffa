/*
 * Builds the "Text Box Properties" dialog of a mail form and turns what the user entered into a
 * field. The constructor stacks name, initial value and width rows, then a password check box,
 * then the caption and placement controls that FieldDialog adds. buildField, FieldDialog's
 * override, copies each entry into a TextBoxField and hands it to buildTextBox.
 */
#include "TextBoxFieldDialog.h"

#include "Controls.h"
#include "Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>

namespace qv {

TextBoxFieldDialog::TextBoxFieldDialog(WindowRegistry &registry)
    : FieldDialog(registry, {Names::Window, Names::OkButton, Names::CancelButton, Names::HelpButton},
                  QCoreApplication::translate("qv::TextBoxFieldDialog", "Text Box Properties"),
                  QStringLiteral("One Line Text Box"))
{
    // The rows are numbered 0 to 2 in order; the check box takes row 3, so the frame layout below
    // counts past it.
    m_nameBox = lineRow(m_fieldFrame, Names::NameLabel, QCoreApplication::translate("qv::TextBoxFieldDialog", "Name:"),
                        Names::NameBox, 0);
    m_valueBox = lineRow(m_fieldFrame, Names::ValueLabel,
                         QCoreApplication::translate("qv::TextBoxFieldDialog", "Initial Value:"), Names::ValueBox, 1);
    m_widthBox =
        lineRow(m_fieldFrame, Names::WidthLabel,
                QCoreApplication::translate("qv::TextBoxFieldDialog", "Width in Characters:"), Names::WidthBox, 2);
    acceptDigitsOnly(m_widthBox);
    m_passwordCheck =
        new QCheckBox(QCoreApplication::translate("qv::TextBoxFieldDialog", "Password Field"), m_fieldFrame);
    m_passwordCheck->setObjectName(QLatin1String(Names::PasswordCheck));
    m_passwordCheck->setAccessibleName(m_passwordCheck->text());
    // The check box is placed by hand at the boxes' left, since it has no label row of its own.
    placeTw(m_passwordCheck, BoxLeft, rowTop(3), 2790, 285);
    addCaptionAndPlacement(Names::CaptionLabel, Names::CaptionBox, Names::ButtonIsLabel);
    layOutFrames(rowTop(4) + 60, rowTop(3) + 60);
}

FieldOutput TextBoxFieldDialog::buildField() const
{
    TextBoxField f;
    f.name = m_nameBox->text();
    f.value = m_valueBox->text();
    // The width stays text here, exactly as typed.
    f.width = m_widthBox->text();
    // Caption, placement and alignment are read from the base class's controls, made by
    // addCaptionAndPlacement above.
    f.caption = caption();
    f.password = m_passwordCheck->isChecked();
    f.place = placement();
    f.align = alignment();
    return buildTextBox(f);
}

} // namespace qv
