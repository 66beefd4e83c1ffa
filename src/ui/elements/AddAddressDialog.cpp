/*
 * Builds the fixed-size Add tool window: one address box with Ok and Cancel under it, placed in
 * twips. Ok refuses an empty box with a message and otherwise hands the text on through
 * addressEntered and accepts; Cancel just rejects.
 */
#include "AddAddressDialog.h"

#include "Twips.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

AddAddressDialog::AddAddressDialog(WindowRegistry &registry)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::AddAddressDialog", "Add"),
                   .frame = Frame::Tool,
                   .size = {4560, 1140}}),
      m_registry(registry)
{

    m_addressBox = new QLineEdit(this);
    m_addressBox->setObjectName(QLatin1String(Names::AddressBox));
    m_addressBox->setAccessibleName(QCoreApplication::translate("qv::AddAddressDialog", "Address"));
    // Twips to pixels: 120 becomes (120 + 7) / 15 = 8 and 4320 becomes 288.
    placeTw(m_addressBox, 120, 120, 4320, 315);

    m_okButton = new QPushButton(QCoreApplication::translate("qv::AddAddressDialog", "&Ok"), this);
    m_okButton->setObjectName(QLatin1String(Names::OkButton));
    m_okButton->setAccessibleName(QCoreApplication::translate("qv::AddAddressDialog", "Ok"));
    m_okButton->setDefault(true);
    placeTw(m_okButton, 1680, 600, 1320, 375);
    connect(m_okButton, &QPushButton::clicked, this, &AddAddressDialog::onOk);

    m_cancelButton = new QPushButton(QCoreApplication::translate("qv::AddAddressDialog", "&Cancel"), this);
    m_cancelButton->setObjectName(QLatin1String(Names::CancelButton));
    m_cancelButton->setAccessibleName(QCoreApplication::translate("qv::AddAddressDialog", "Cancel"));
    // Cancel does not turn default when focused, so Enter stays with Ok.
    m_cancelButton->setAutoDefault(false);
    placeTw(m_cancelButton, 3120, 600, 1320, 375);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void AddAddressDialog::onOk()
{
    const QString address = m_addressBox->text();
    // Only a wholly empty text is refused, and the dialog stays open with the box as it was.
    if (address.isEmpty()) {
        m_registry.services().message(tr("Please Enter an Address"), MsgIcon::None, MsgButtons::Ok);
        return;
    }
    // Emitted before accept, so the receiver has the address before the dialog hides.
    emit addressEntered(address);
    accept();
}

} // namespace qv
