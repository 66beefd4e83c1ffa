#include "TextBoxFieldDialog.h"

#include "Twips.h"

namespace qv {

TextBoxFieldDialog::TextBoxFieldDialog(WindowRegistry &registry)
    : FieldDialog(registry, "pro_text", QStringLiteral("Text Box Properties"), QStringLiteral("One Line Text Box"),
                  {"Command1", "Command2", "Command3"})
{
    Text3 = lineRow(fieldFrame, "Label4", QStringLiteral("Name:"), "Text3", 0);
    Text4 = lineRow(fieldFrame, "Label1", QStringLiteral("Initial Value:"), "Text4", 1);
    Text1 = lineRow(fieldFrame, "Label2", QStringLiteral("Width in Characters:"), "Text1", 2);
    Check1 = new QCheckBox(QStringLiteral("Password Field"), fieldFrame);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAccessibleName(Check1->text());
    placeTw(Check1, 1980, rowTop(3), 2790, 285);
    Text2 = addCaptionAndPlacement("Label5", "Text2", "Label6");
    Option2 = m_leftOfCaption;
    Option1 = m_rightOfCaption;
    layOutFrames(rowTop(4) + 60, rowTop(3) + 60);
}

FieldOutput TextBoxFieldDialog::buildField() const
{
    TextBoxField f;
    f.name = Text3->text();
    f.value = Text4->text();
    f.width = Text1->text();
    f.caption = caption();
    f.password = Check1->isChecked();
    f.place = placement();
    f.align = alignment();
    return buildTextBox(f);
}

} // namespace qv
