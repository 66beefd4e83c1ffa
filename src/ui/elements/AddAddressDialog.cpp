#include "AddAddressDialog.h"

#include "ControlColours.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace qv {

AddAddressDialog::AddAddressDialog(WindowRegistry &registry) : QDialog(nullptr), m_registry(registry)
{
    setObjectName(QStringLiteral("addlink"));
    setWindowTitle(QStringLiteral("Add"));
    // A small tool window: no control box, no place in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);
    setFixedSize(tw(4560), tw(1140));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Address"));
    placeTw(Text1, 120, 120, 4320, 315);
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("Ok"));
    Command1->setDefault(true);
    placeTw(Command1, 1680, 600, 1320, 375);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAccessibleName(QStringLiteral("Cancel"));
    Command2->setAutoDefault(false);
    placeTw(Command2, 3120, 600, 1320, 375);

    connect(Command1, &QPushButton::clicked, this, &AddAddressDialog::onOk);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void AddAddressDialog::onOk()
{
    const QString address = Text1->text();
    if (address.isEmpty()) {
        m_registry.services().message(QStringLiteral("Please Enter an Address"), MsgIcon::None, MsgButtons::Ok);
        return;
    }
    emit addressEntered(address);
    accept();
}

} // namespace qv
