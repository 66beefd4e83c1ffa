/*
 * Shows the address book kept in the host's start folder and lets the user pick, add, save or
 * clear its addresses. Each entry goes both into the visible list and, as a line, into a hidden
 * text box, and a label shows the count. The book is read once at construction; Add opens the
 * registry's AddAddressDialog, whose address is appended here; Save writes the count file and then
 * the entries file from the list; Clear rewrites both files and reads them back.
 */
#include "AddressBookDialog.h"

#include "AddAddressDialog.h"
#include "AddressBook.h"
#include "PageHost.h"
#include "TextBoxStore.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

namespace {

// Each side button is 1320 by 375 twips, 88 by 25 pixels; its screen-reader name drops the
// mnemonic's & and the four dots, so "Add...." reads "Add", and autoDefault stays off so focus on
// it does not take Enter from Ok.
QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("....")));
    b->setAutoDefault(false);
    placeTw(b, left, top, 1320, 375);
    return b;
}

} // namespace

AddressBookDialog::AddressBookDialog(WindowRegistry &registry, PageHost &host)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::AddressBookDialog", "Address Book"),
                   .size = {5400, 3480}}),
      m_registry(registry), m_host(host)
{

    m_addressList = new QListWidget(this);
    m_addressList->setObjectName(QLatin1String(Names::AddressList));
    m_addressList->setAccessibleName(QCoreApplication::translate("qv::AddressBookDialog", "Addresses"));
    placeTw(m_addressList, 120, 120, 3690, 2760);
    connect(m_addressList, &QListWidget::itemDoubleClicked, this, &AddressBookDialog::onOk);

    m_okButton = button(this, Names::OkButton, QCoreApplication::translate("qv::AddressBookDialog", "&Ok"), 3945, 120);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &AddressBookDialog::onOk);
    m_cancelButton =
        button(this, Names::CancelButton, QCoreApplication::translate("qv::AddressBookDialog", "&Cancel"), 3945, 555);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    m_addButton =
        button(this, Names::AddButton, QCoreApplication::translate("qv::AddressBookDialog", "Add...."), 3945, 1185);
    connect(m_addButton, &QPushButton::clicked, this, &AddressBookDialog::onAdd);
    m_saveButton =
        button(this, Names::SaveButton, QCoreApplication::translate("qv::AddressBookDialog", "Save...."), 3945, 1620);
    connect(m_saveButton, &QPushButton::clicked, this, &AddressBookDialog::onSave);
    m_clearButton =
        button(this, Names::ClearButton, QCoreApplication::translate("qv::AddressBookDialog", "C&lear"), 3945, 2505);
    connect(m_clearButton, &QPushButton::clicked, this, &AddressBookDialog::onClear);

    auto *numberOfLinks = new QLabel(QCoreApplication::translate("qv::AddressBookDialog", "Number of Links:"), this);
    numberOfLinks->setObjectName(QLatin1String(Names::NumberOfLinksLabel));
    placeTw(numberOfLinks, 120, 3030, 1680, 255);
    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QLatin1String(Names::CountLabel));
    m_countLabel->setAccessibleName(QCoreApplication::translate("qv::AddressBookDialog", "Number of Links"));
    placeTw(m_countLabel, 1860, 3030, 1200, 255);
    m_bookText = new QPlainTextEdit(this);
    m_bookText->setObjectName(QLatin1String(Names::BookText));
    // Never shown; it holds the same entries as text.
    m_bookText->hide();

    // A failed load is reported, but the dialog is still built with whatever entries were read.
    load(LoadMessages::Load);
}

QString AddressBookDialog::folder() const
{
    // Asked for on each use, so a changed start folder is seen by the next load, save or clear.
    return m_host.startDir();
}

void AddressBookDialog::appendEntry(const QString &entry)
{
    m_addressList->addItem(entry);
    QTextCursor end(m_bookText->document());
    end.movePosition(QTextCursor::End);
    // The entry, with CRLF added and passed through TextBoxStore::toBoxText, goes at the text's
    // end.
    end.insertText(TextBoxStore::toBoxText(entry + QStringLiteral("\r\n")));
}

bool AddressBookDialog::load(LoadMessages messages)
{
    const AddressBookRead book = readAddressBook(folder());
    // Entries read are appended even when the read fails part-way, and nothing is cleared first: a
    // caller that reloads must empty the list and text itself, as onClear does.
    for (const QString &entry : book.entries)
        appendEntry(entry);
    DesktopServices &services = m_registry.services();
    switch (book.failure) {
    // On success the label shows the count the book states, not the list's length.
    case AddressBookRead::Failure::None: m_countLabel->setText(QString::number(book.count)); return true;
    case AddressBookRead::Failure::CountFile:
        // A book never saved in this folder is a first use: it opens empty, with nothing to report.
        if (book.noBookYet) {
            m_countLabel->setText(QStringLiteral("0"));
            return true;
        }
        // messages only picks the wording: Load at construction, Reset after a Clear.
        services.reportFailure(messages == LoadMessages::Load ? tr("Error can't open, read or find addnum.qvn")
                                                              : tr("Error can't reset addnum.qvn"),
                               book.reason, MsgIcon::Critical);
        return false;
    case AddressBookRead::Failure::EntriesFile:
        services.reportFailure(messages == LoadMessages::Load ? tr("Error can't open, read or find addnum.qvn")
                                                              : tr("Error can't reset address.qvn"),
                               book.reason, MsgIcon::Critical);
        return false;
    }
    return false;
}

void AddressBookDialog::addAddress(const QString &address)
{
    appendEntry(address);
    // The count always says how many entries the book holds, also after a load that
    // stopped half-way, so that a Save keeps every one of them.
    m_countLabel->setText(QString::number(m_addressList->count()));
}

void AddressBookDialog::onOk()
{
    const QListWidgetItem *item = m_addressList->currentItem();
    // An unselected current item counts as no choice, and the empty text is still sent before the
    // dialog closes.
    const QString chosen = item && item->isSelected() ? item->text() : QString();
    emit addressChosen(chosen);
    accept();
}

void AddressBookDialog::onAdd()
{
    AddAddressDialog *add = m_registry.get<AddAddressDialog>();
    // The add dialog is kept by the registry between uses; UniqueConnection stops each further Add
    // from connecting again, which would add one address several times.
    connect(add, &AddAddressDialog::addressEntered, this, &AddressBookDialog::addAddress, Qt::UniqueConnection);
    m_registry.showModal(add);
}

void AddressBookDialog::onSave()
{
    DesktopServices &services = m_registry.services();
    QStringList entries;
    for (int i = 0; i < m_addressList->count(); ++i)
        entries << m_addressList->item(i)->text();
    QString why;
    // The count file goes first, as one line: three entries give "3\r\n". If it fails, the entries
    // file is not touched.
    if (!writeAddressFile(folder(), AddressCountFile, QString::number(entries.size()) + QStringLiteral("\r\n"), &why)) {
        services.reportFailure(tr("Error can't save addnum.qvn"), why, MsgIcon::Critical);
        return;
    }
    // The label follows the saved count even if the entries file then fails.
    m_countLabel->setText(QString::number(entries.size()));
    if (!writeAddressFile(folder(), AddressEntriesFile, addressEntriesText(entries), &why))
        services.reportFailure(tr("Error can't save address.qvn"), why, MsgIcon::Critical);
}

void AddressBookDialog::onClear()
{
    DesktopServices &services = m_registry.services();
    if (services.message(tr("Warning: All addresses will be cleared. Proceed?"), MsgIcon::Exclamation,
                         MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    QString why;
    // The entries file becomes the single default address and the count file 1 to match; a failure
    // stops before the other file or the reload.
    if (!writeAddressFile(folder(), AddressEntriesFile, DefaultAddress + QStringLiteral("\r\n"), &why)) {
        services.reportFailure(tr("Error can't clear address.qvn"), why, MsgIcon::Critical);
        return;
    }
    if (!writeAddressFile(folder(), AddressCountFile, QStringLiteral("1\r\n"), &why)) {
        services.reportFailure(tr("Error can't clear addnum.qvn"), why, MsgIcon::Critical);
        return;
    }
    services.message(tr("All addresses have been cleared."), MsgIcon::Information, MsgButtons::Ok);
    // Both copies are emptied first because load appends; the Reset load then shows the default
    // entry read back.
    m_bookText->clear();
    m_addressList->clear();
    load(LoadMessages::Reset);
}

} // namespace qv
