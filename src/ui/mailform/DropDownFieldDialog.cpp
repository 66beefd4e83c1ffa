/*
 * Edits a drop-down menu field: a name, a height that accepts digits only, a list of choices with
 * Add, Remove and Default buttons, a label showing the default, and the shared caption and
 * placement controls. Add opens the registry's AddChoiceDialog modally, and its choiceAdded signal
 * appends to the list. Default copies the selected choice into the label. buildField gathers
 * everything, calls buildDropDown and, when that succeeds, writes the fragment into a hidden
 * plain-text buffer.
 */
#include "DropDownFieldDialog.h"

#include "Controls.h"
#include "TextBoxStore.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include "AddChoiceDialog.h"
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

namespace {

QPushButton *frameButton(QWidget *frame, const char *name, const QString &caption, int left, int top)
{
    auto *b = new QPushButton(caption, frame);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption);
    // Turning off auto-default keeps Enter going to the dialog's default button even while one of
    // these buttons has focus.
    b->setAutoDefault(false);
    placeTw(b, left, top, 1230, 375);
    return b;
}

} // namespace

DropDownFieldDialog::DropDownFieldDialog(WindowRegistry &registry)
    : FieldDialog(registry, {Names::Window, Names::OkButton, Names::CancelButton, Names::HelpButton},
                  QCoreApplication::translate("qv::DropDownFieldDialog", "Drop Down Menu Properties"),
                  QStringLiteral("Drop Down Menu"))
{
    m_nameBox = lineRow(m_fieldFrame, Names::NameLabel, QCoreApplication::translate("qv::DropDownFieldDialog", "Name:"),
                        Names::NameBox, 0);
    m_heightBox = lineRow(m_fieldFrame, Names::HeightLabel,
                          QCoreApplication::translate("qv::DropDownFieldDialog", "Height:"), Names::HeightBox, 1);
    acceptDigitsOnly(m_heightBox);

    m_choiceList = new QListWidget(m_fieldFrame);
    m_choiceList->setObjectName(QLatin1String(Names::ChoiceList));
    m_choiceList->setAccessibleName(QCoreApplication::translate("qv::DropDownFieldDialog", "Choices"));
    // The list is 315 + 2 * 420 = 1155 twips tall, reaching down beside the three buttons at rows
    // 2 to 4.
    placeTw(m_choiceList, 120, rowTop(2), 3300, 315 + 2 * 420);
    m_addButton = frameButton(m_fieldFrame, Names::AddButton,
                              QCoreApplication::translate("qv::DropDownFieldDialog", "Add"), 3540, rowTop(2));
    m_removeButton = frameButton(m_fieldFrame, Names::RemoveButton,
                                 QCoreApplication::translate("qv::DropDownFieldDialog", "Remove"), 3540, rowTop(3));
    m_defaultButton = frameButton(m_fieldFrame, Names::DefaultButton,
                                  QCoreApplication::translate("qv::DropDownFieldDialog", "Default"), 3540, rowTop(4));

    frameLabel(m_fieldFrame, Names::DefaultCaption,
               QCoreApplication::translate("qv::DropDownFieldDialog", "Default Selection:"), 5);
    m_defaultLabel = new QLabel(m_fieldFrame);
    m_defaultLabel->setObjectName(QLatin1String(Names::DefaultLabel));
    m_defaultLabel->setAccessibleName(QCoreApplication::translate("qv::DropDownFieldDialog", "Default Selection"));
    m_defaultLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    placeTw(m_defaultLabel, BoxLeft, rowTop(5), 2790, 315);

    m_menuBuffer = new QPlainTextEdit(this);
    m_menuBuffer->setObjectName(QLatin1String(Names::MenuBuffer));
    // The buffer is never shown; buildField only uses it as storage for the built menu.
    m_menuBuffer->hide();

    addCaptionAndPlacement(Names::CaptionLabel, Names::CaptionBox, Names::ButtonIsLabel);
    layOutFrames(rowTop(6) + 60, rowTop(3) + 60);

    connect(m_addButton, &QPushButton::clicked, this, &DropDownFieldDialog::onAdd);
    connect(m_removeButton, &QPushButton::clicked, this, &DropDownFieldDialog::onRemove);
    connect(m_defaultButton, &QPushButton::clicked, this, &DropDownFieldDialog::onDefault);
    // A double click or Enter on a choice makes it the default.
    connect(m_choiceList, &QListWidget::itemDoubleClicked, this, &DropDownFieldDialog::onDefault);
    enterActsAsDoubleClick(m_choiceList);
}

void DropDownFieldDialog::addChoice(const QString &choice)
{
    // The choice goes at the end; nothing here checks whether it is already listed.
    m_choiceList->addItem(choice);
}

QStringList DropDownFieldDialog::choices() const
{
    QStringList out;
    for (int i = 0; i < m_choiceList->count(); ++i)
        out << m_choiceList->item(i)->text();
    return out;
}

void DropDownFieldDialog::onAdd()
{
    AddChoiceDialog *add = m_registry.get<AddChoiceDialog>();
    // The registry can hand back the same Add dialog on each call; UniqueConnection stops repeated
    // Adds from stacking connections that would add one choice several times.
    connect(add, &AddChoiceDialog::choiceAdded, this, &DropDownFieldDialog::addChoice, Qt::UniqueConnection);
    // The Add dialog runs modally, so the list cannot change underneath it.
    m_registry.showModal(add);
}

void DropDownFieldDialog::onRemove()
{
    const QList<QListWidgetItem *> selected = m_choiceList->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected item is removed; takeItem detaches it from the list and delete frees
    // it.
    delete m_choiceList->takeItem(m_choiceList->row(selected.first()));
    // The next choice is not chosen for the user: a second Remove needs a new selection.
    m_choiceList->clearSelection();
}

void DropDownFieldDialog::onDefault()
{
    const QList<QListWidgetItem *> selected = m_choiceList->selectedItems();
    // With nothing selected, the default is cleared.
    m_defaultLabel->setText(selected.isEmpty() ? QString() : selected.first()->text());
}

FieldOutput DropDownFieldDialog::buildField() const
{
    DropDownField f;
    f.choices = choices();
    f.defaultChoice = m_defaultLabel->text();
    f.name = m_nameBox->text();
    f.height = m_heightBox->text();
    f.caption = caption();
    f.place = placement();
    f.align = alignment();
    // Only a successful build replaces the buffer's text; a failed one leaves the last good menu
    // in place.
    FieldOutput out = buildDropDown(f);
    // The menu is built afresh in the work buffer each time, never added to the last one.
    if (out.ok())
        TextBoxStore(m_menuBuffer).setText(out.fragment);
    return out;
}

} // namespace qv
