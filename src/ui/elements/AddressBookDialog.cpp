#include "AddressBookDialog.h"

#include "AddAddressDialog.h"
#include "AddressBook.h"
#include "ControlColours.h"
#include "PageHost.h"
#include "TextBoxStore.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

namespace {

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
    : QDialog(nullptr), m_registry(registry), m_host(host)
{
    setObjectName(QStringLiteral("Address"));
    setWindowTitle(QStringLiteral("Address Book"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);
    setFixedSize(tw(5400), tw(3480));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Addresses"));
    placeTw(List1, 120, 120, 3690, 2760);
    Command1 = button(this, "Command1", QStringLiteral("&Ok"), 3945, 120);
    Command1->setDefault(true);
    Command2 = button(this, "Command2", QStringLiteral("&Cancel"), 3945, 555);
    Command4 = button(this, "Command4", QStringLiteral("Add...."), 3945, 1185);
    Command3 = button(this, "Command3", QStringLiteral("Save...."), 3945, 1620);
    Command5 = button(this, "Command5", QStringLiteral("C&lear"), 3945, 2505);
    Label1 = new QLabel(QStringLiteral("Number of Links:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTw(Label1, 120, 3030, 1680, 255);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAccessibleName(QStringLiteral("Number of Links"));
    placeTw(Label2, 1860, 3030, 1200, 255);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    connect(Command1, &QPushButton::clicked, this, &AddressBookDialog::onOk);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command4, &QPushButton::clicked, this, &AddressBookDialog::onAdd);
    connect(Command3, &QPushButton::clicked, this, &AddressBookDialog::onSave);
    connect(Command5, &QPushButton::clicked, this, &AddressBookDialog::onClear);
    connect(List1, &QListWidget::itemDoubleClicked, this, &AddressBookDialog::onOk);

    load(LoadMessages::Load);
}

QString AddressBookDialog::folder() const
{
    return m_host.startDir();
}

void AddressBookDialog::appendEntry(const QString &entry)
{
    List1->addItem(entry);
    QTextCursor end(Text1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(TextBoxStore::toBoxText(entry + QStringLiteral("\r\n")));
}

bool AddressBookDialog::load(LoadMessages messages)
{
    const AddressBookRead book = readAddressBook(folder());
    for (const QString &entry : book.entries)
        appendEntry(entry);
    DesktopServices &services = m_registry.services();
    switch (book.failure) {
    case AddressBookRead::Failure::None: Label2->setText(QString::number(book.count)); return true;
    case AddressBookRead::Failure::CountFile:
        services.message(messages == LoadMessages::Load ? QStringLiteral("Error can't open, read or find addnum.qvn")
                                                        : QStringLiteral("Error can't reset addnum.qvn"),
                         MsgIcon::Critical, MsgButtons::Ok);
        return false;
    case AddressBookRead::Failure::EntriesFile:
        services.message(messages == LoadMessages::Load ? QStringLiteral("Error can't open, read or find addnum.qvn")
                                                        : QStringLiteral("Error can't reset address.qvn"),
                         MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    return false;
}

void AddressBookDialog::addAddress(const QString &address)
{
    appendEntry(address);
    // The count always says how many entries the book holds, also after a load that
    // stopped half-way, so that a Save keeps every one of them.
    Label2->setText(QString::number(List1->count()));
}

void AddressBookDialog::onOk()
{
    const QListWidgetItem *item = List1->currentItem();
    const QString chosen = item && item->isSelected() ? item->text() : QString();
    emit addressChosen(chosen);
    accept();
}

void AddressBookDialog::onAdd()
{
    AddAddressDialog *add = m_registry.get<AddAddressDialog>();
    connect(add, &AddAddressDialog::addressEntered, this, &AddressBookDialog::addAddress, Qt::UniqueConnection);
    m_registry.showModal(add);
}

void AddressBookDialog::onSave()
{
    DesktopServices &services = m_registry.services();
    QStringList entries;
    for (int i = 0; i < List1->count(); ++i)
        entries << List1->item(i)->text();
    if (!writeAddressFile(folder(), AddressCountFile, QString::number(entries.size()) + QStringLiteral("\r\n"))) {
        services.message(QStringLiteral("Error can't save addnum.qvn"), MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    Label2->setText(QString::number(entries.size()));
    if (!writeAddressFile(folder(), AddressEntriesFile, addressEntriesText(entries)))
        services.message(QStringLiteral("Error can't save address.qvn"), MsgIcon::Critical, MsgButtons::Ok);
}

void AddressBookDialog::onClear()
{
    DesktopServices &services = m_registry.services();
    if (services.message(QStringLiteral("Warning: All addresses will be cleared. Proceed?"), MsgIcon::Exclamation,
                         MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    if (!writeAddressFile(folder(), AddressEntriesFile, DefaultAddress + QStringLiteral("\r\n"))) {
        services.message(QStringLiteral("Error can't clear address.qvn"), MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    if (!writeAddressFile(folder(), AddressCountFile, QStringLiteral("1\r\n"))) {
        services.message(QStringLiteral("Error can't clear addnum.qvn"), MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    services.message(QStringLiteral("All addresses have been cleared."), MsgIcon::Information, MsgButtons::Ok);
    Text1->clear();
    List1->clear();
    load(LoadMessages::Reset);
}

} // namespace qv
