#include "ScrollingTextFieldDialog.h"

#include "TextBoxStore.h"
#include "Twips.h"

namespace qv {

ScrollingTextFieldDialog::ScrollingTextFieldDialog(WindowRegistry &registry)
    : FieldDialog(registry, "pro_scroll", QStringLiteral("Scrolling Text Box Properties"),
                  QStringLiteral("Scrolling Text Box"), {"Command1", "Command2", "Command3"})
{
    Text3 = lineRow(fieldFrame, "Label4", QStringLiteral("Name:"), "Text3", 0);
    QLabel *valueLabel = frameLabel(fieldFrame, "Label1", QStringLiteral("Initial Value:"), 1);
    Text4 = new QPlainTextEdit(fieldFrame);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setAccessibleName(QStringLiteral("Initial Value"));
    // Tab moves on to the next box; the initial value takes line breaks only.
    Text4->setTabChangesFocus(true);
    placeTw(Text4, 1980, rowTop(1), 2790, 315 + 2 * 420);
    valueLabel->setBuddy(Text4);
    Text1 = lineRow(fieldFrame, "Label2", QStringLiteral("Width in Characters:"), "Text1", 4);
    Text2 = lineRow(fieldFrame, "Label5", QStringLiteral("Number of Lines:"), "Text2", 5);
    Text5 = addCaptionAndPlacement("Label6", "Text5", "Label7");
    Option2 = m_leftOfCaption;
    Option1 = m_rightOfCaption;
    layOutFrames(rowTop(6) + 60, rowTop(3) + 60);
}

FieldOutput ScrollingTextFieldDialog::buildField() const
{
    ScrollBoxField f;
    f.name = Text3->text();
    f.value = TextBoxStore::boxText(Text4);
    f.columns = Text1->text();
    f.rows = Text2->text();
    f.caption = caption();
    f.place = placement();
    f.align = alignment();
    return buildScrollBox(f);
}

} // namespace qv
