/*
 * Builds the scrolling text box properties dialog. "Field" holds the name, a multi-line initial
 * value, the width and the line count; "Screen" holds the shared caption and placement, and
 * alignment follows. buildField reads every box as text and leaves checking and output to
 * buildScrollBox.
 */
#include "ScrollingTextFieldDialog.h"

#include "Controls.h"
#include "TextBoxStore.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qv {

ScrollingTextFieldDialog::ScrollingTextFieldDialog(WindowRegistry &registry)
    : FieldDialog(registry, {Names::Window, Names::OkButton, Names::CancelButton, Names::HelpButton},
                  QCoreApplication::translate("qv::ScrollingTextFieldDialog", "Scrolling Text Box Properties"),
                  QStringLiteral("Scrolling Text Box"))
{
    m_nameBox = lineRow(m_fieldFrame, Names::NameLabel,
                        QCoreApplication::translate("qv::ScrollingTextFieldDialog", "Name:"), Names::NameBox, 0);
    QLabel *valueLabel = frameLabel(m_fieldFrame, Names::ValueLabel,
                                    QCoreApplication::translate("qv::ScrollingTextFieldDialog", "Initial Value:"), 1);
    m_valueBox = new QPlainTextEdit(m_fieldFrame);
    m_valueBox->setObjectName(QLatin1String(Names::ValueBox));
    m_valueBox->setAccessibleName(QCoreApplication::translate("qv::ScrollingTextFieldDialog", "Initial Value"));
    // Tab moves on to the next box; the initial value takes line breaks only.
    m_valueBox->setTabChangesFocus(true);
    // The value box spans rows 1 to 3: it is 315 + 2 × 420 = 1155 high from 750, so it ends at
    // 1905, before row 4 at 2010.
    placeTw(m_valueBox, BoxLeft, rowTop(1), 2790, 315 + 2 * 420);
    valueLabel->setBuddy(m_valueBox);
    m_widthBox = lineRow(m_fieldFrame, Names::WidthLabel,
                         QCoreApplication::translate("qv::ScrollingTextFieldDialog", "Width in Characters:"),
                         Names::WidthBox, 4);
    m_linesBox =
        lineRow(m_fieldFrame, Names::LinesLabel,
                QCoreApplication::translate("qv::ScrollingTextFieldDialog", "Number of Lines:"), Names::LinesBox, 5);
    // Width and line count take digits only, yet they are passed on as text.
    acceptDigitsOnly(m_widthBox);
    acceptDigitsOnly(m_linesBox);
    addCaptionAndPlacement(Names::CaptionLabel, Names::CaptionBox, Names::ButtonIsLabel);
    // The "Field" frame holds six rows (2850 + 60 = 2910), which makes the window 6615 by 6300.
    layOutFrames(rowTop(6) + 60, rowTop(3) + 60);
}

FieldOutput ScrollingTextFieldDialog::buildField() const
{
    ScrollBoxField f;
    f.name = m_nameBox->text();
    f.value = TextBoxStore::boxText(m_valueBox);
    // Empty boxes are passed on as empty text; buildScrollBox decides whether to refuse.
    f.columns = m_widthBox->text();
    f.rows = m_linesBox->text();
    f.caption = caption();
    f.place = placement();
    f.align = alignment();
    return buildScrollBox(f);
}

} // namespace qv
