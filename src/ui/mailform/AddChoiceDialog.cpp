/*
 * Asks for one new choice for a drop-down menu in a small tool window. On Ok, checkMenuChoice
 * either returns a refusal, which is shown while the dialog stays open, or an empty text, in which
 * case the choice is emitted through choiceAdded, the box is emptied and the registry destroys the
 * dialog. Cancel and Escape go through reject, which also empties the box before hiding.
 */
#include "AddChoiceDialog.h"

#include "FormElement.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

AddChoiceDialog::AddChoiceDialog(WindowRegistry &registry)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::AddChoiceDialog", "Add"),
                   .frame = Frame::Tool,
                   .size = {4440, 1110}}),
      m_registry(registry)
{

    auto *choiceLabel = new QLabel(QCoreApplication::translate("qv::AddChoiceDialog", "Menu Choice"), this);
    choiceLabel->setObjectName(QLatin1String(Names::ChoiceLabel));
    placeTw(choiceLabel, 120, 150, 1200, 255);
    m_choiceBox = new QLineEdit(this);
    m_choiceBox->setObjectName(QLatin1String(Names::ChoiceBox));
    m_choiceBox->setAccessibleName(QCoreApplication::translate("qv::AddChoiceDialog", "Menu Choice"));
    placeTw(m_choiceBox, 1380, 120, 2880, 315);
    choiceLabel->setBuddy(m_choiceBox);

    m_okButton = new QPushButton(QCoreApplication::translate("qv::AddChoiceDialog", "Ok"), this);
    m_okButton->setObjectName(QLatin1String(Names::OkButton));
    m_okButton->setAccessibleName(QCoreApplication::translate("qv::AddChoiceDialog", "Ok"));
    placeTw(m_okButton, 1620, 600, 1215, 375);
    // Enter in the box presses Ok.
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(QCoreApplication::translate("qv::AddChoiceDialog", "Cancel"), this);
    m_cancelButton->setObjectName(QLatin1String(Names::CancelButton));
    m_cancelButton->setAccessibleName(QCoreApplication::translate("qv::AddChoiceDialog", "Cancel"));
    placeTw(m_cancelButton, 2955, 600, 1215, 375);

    connect(m_okButton, &QPushButton::clicked, this, &AddChoiceDialog::onOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &AddChoiceDialog::reject);
}

void AddChoiceDialog::onOk()
{
    const QString choice = m_choiceBox->text();
    // An empty refusal means the choice is acceptable.
    const QString refusal = checkMenuChoice(choice);
    if (!refusal.isEmpty()) {
        m_registry.services().message(refusal, MsgIcon::None, MsgButtons::Ok);
        return;
    }
    // The signal is emitted while the dialog still exists, so connected receivers get the text
    // before the registry destroys the window.
    emit choiceAdded(choice);
    m_choiceBox->clear();
    // This dialog ends with its Ok; the next Add starts it afresh.
    m_registry.destroyWindow(this);
}

void AddChoiceDialog::reject()
{
    // Emptying the box means a reused dialog opens blank next time.
    m_choiceBox->clear();
    QDialog::reject();
}

} // namespace qv
