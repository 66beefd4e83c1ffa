#include "AddChoiceDialog.h"

#include "FieldDialog.h"
#include "FormElement.h"
#include "Twips.h"
#include "WindowRegistry.h"

namespace qv {

AddChoiceDialog::AddChoiceDialog(WindowRegistry &registry) : QDialog(nullptr), m_registry(registry)
{
    setObjectName(QStringLiteral("add"));
    setWindowTitle(QStringLiteral("Add"));
    // A fixed tool window without a control box, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    paintDialogGrey(this);

    Label1 = new QLabel(QStringLiteral("Menu Choice"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTw(Label1, 120, 150, 1200, 255);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Menu Choice"));
    placeTw(Text1, 1380, 120, 2880, 315);
    Label1->setBuddy(Text1);

    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("Ok"));
    placeTw(Command1, 1620, 600, 1215, 375);
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAccessibleName(QStringLiteral("Cancel"));
    placeTw(Command2, 2955, 600, 1215, 375);
    setFixedSize(tw(4440), tw(1110));

    connect(Command1, &QPushButton::clicked, this, &AddChoiceDialog::onOk);
    connect(Command2, &QPushButton::clicked, this, &AddChoiceDialog::reject);
}

void AddChoiceDialog::onOk()
{
    const QString choice = Text1->text();
    const QString refusal = checkMenuChoice(choice);
    if (!refusal.isEmpty()) {
        m_registry.services().message(refusal, MsgIcon::None, MsgButtons::Ok);
        return;
    }
    emit choiceAdded(choice);
    Text1->clear();
    // This dialog ends with its Ok; the next Add starts it afresh.
    m_registry.destroyWindow(this);
}

void AddChoiceDialog::reject()
{
    Text1->clear();
    QDialog::reject();
}

} // namespace qv
