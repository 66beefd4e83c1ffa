#include "DropDownFieldDialog.h"

#include "TextBoxStore.h"
#include "Twips.h"
#include "WindowRegistry.h"
#include "AddChoiceDialog.h"

namespace qv {

namespace {

QPushButton *frameButton(QWidget *frame, const char *name, const QString &caption, int left, int top)
{
    auto *b = new QPushButton(caption, frame);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption);
    b->setAutoDefault(false);
    placeTw(b, left, top, 1230, 375);
    return b;
}

} // namespace

DropDownFieldDialog::DropDownFieldDialog(WindowRegistry &registry)
    : FieldDialog(registry, "pro_drop", QStringLiteral("Drop Down Menu Properties"), QStringLiteral("Drop Down Menu"),
                  {"Command1", "Command2", "Command6"})
{
    Text3 = lineRow(fieldFrame, "Label4", QStringLiteral("Name:"), "Text3", 0);
    Text4 = lineRow(fieldFrame, "Label7", QStringLiteral("Height:"), "Text4", 1);

    List1 = new QListWidget(fieldFrame);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Choices"));
    placeTw(List1, 120, rowTop(2), 3300, 315 + 2 * 420);
    Command3 = frameButton(fieldFrame, "Command3", QStringLiteral("Add"), 3540, rowTop(2));
    Command4 = frameButton(fieldFrame, "Command4", QStringLiteral("Remove"), 3540, rowTop(3));
    Command5 = frameButton(fieldFrame, "Command5", QStringLiteral("Default"), 3540, rowTop(4));

    Label2 = frameLabel(fieldFrame, "Label2", QStringLiteral("Default Selection:"), 5);
    Label1 = new QLabel(fieldFrame);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAccessibleName(QStringLiteral("Default Selection"));
    Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    placeTw(Label1, 1980, rowTop(5), 2790, 315);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    Text2 = addCaptionAndPlacement("Label6", "Text2", "Label5");
    Option2 = m_leftOfCaption;
    Option1 = m_rightOfCaption;
    layOutFrames(rowTop(6) + 60, rowTop(3) + 60);

    connect(Command3, &QPushButton::clicked, this, &DropDownFieldDialog::onAdd);
    connect(Command4, &QPushButton::clicked, this, &DropDownFieldDialog::onRemove);
    connect(Command5, &QPushButton::clicked, this, &DropDownFieldDialog::onDefault);
    connect(List1, &QListWidget::itemDoubleClicked, this, &DropDownFieldDialog::onDefault);
}

void DropDownFieldDialog::addChoice(const QString &choice) { List1->addItem(choice); }

QStringList DropDownFieldDialog::choices() const
{
    QStringList out;
    for (int i = 0; i < List1->count(); ++i)
        out << List1->item(i)->text();
    return out;
}

void DropDownFieldDialog::onAdd()
{
    AddChoiceDialog *add = m_registry.get<AddChoiceDialog>();
    connect(add, &AddChoiceDialog::choiceAdded, this, &DropDownFieldDialog::addChoice, Qt::UniqueConnection);
    m_registry.showModal(add);
}

void DropDownFieldDialog::onRemove()
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    delete List1->takeItem(List1->row(selected.first()));
    // The next choice is not chosen for the user: a second Remove needs a new selection.
    List1->clearSelection();
}

void DropDownFieldDialog::onDefault()
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    Label1->setText(selected.isEmpty() ? QString() : selected.first()->text());
}

FieldOutput DropDownFieldDialog::buildField() const
{
    DropDownField f;
    f.choices = choices();
    f.defaultChoice = Label1->text();
    f.name = Text3->text();
    f.height = Text4->text();
    f.caption = caption();
    f.place = placement();
    f.align = alignment();
    FieldOutput out = buildDropDown(f);
    // The menu is built afresh in the work buffer each time, never added to the last one.
    if (out.ok())
        TextBoxStore(Text1).setText(out.fragment);
    return out;
}

} // namespace qv
