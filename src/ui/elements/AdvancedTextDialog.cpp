#include "AdvancedTextDialog.h"

#include "ControlColours.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

AdvancedTextDialog::AdvancedTextDialog(WindowRegistry &registry) : QDialog(nullptr), m_registry(registry)
{
    setObjectName(QStringLiteral("advanced"));
    setWindowTitle(QStringLiteral("Advanced Options"));
    // A small tool window: no minimise, maximise or close box, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(tw(7365), tw(1710));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);

    Check2 = new QCheckBox(QStringLiteral("Comment: (Not displayed on screen)"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setAccessibleName(QStringLiteral("Comment"));
    placeTw(Check2, 120, 180, 3135, 285);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Comment text"));
    placeTw(Text1, 3300, 150, 3945, 330);

    Check1 = new QCheckBox(QStringLiteral("Flashing Text"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAccessibleName(QStringLiteral("Flashing Text"));
    placeTw(Check1, 120, 630, 2500, 285);

    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("Ok"));
    Command1->setDefault(true);
    placeTw(Command1, 4770, 1170, 1185, 375);

    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAccessibleName(QStringLiteral("Cancel"));
    placeTw(Command2, 6060, 1170, 1185, 375);

    setTabOrder(Check2, Text1);
    setTabOrder(Text1, Check1);
    setTabOrder(Check1, Command1);
    setTabOrder(Command1, Command2);

    connect(Check2, &QCheckBox::toggled, this, &AdvancedTextDialog::onCommentTicked);
    // Both buttons only hide the dialog: what the user set stays for the next text.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    onCommentTicked(false);
}

void AdvancedTextDialog::onCommentTicked(bool ticked)
{
    if (ticked) {
        setBoxColours(Text1, Qt::white, Qt::black);
        Text1->setEnabled(true);
    } else {
        setBoxColours(Text1, DialogGrey, Qt::black);
        Text1->setEnabled(false);
        Text1->clear();
    }
}

void AdvancedTextDialog::clearOptions()
{
    Text1->clear();
    Check1->setChecked(false);
    Check2->setChecked(false);
    onCommentTicked(false);
}

bool AdvancedTextDialog::flashing() const
{
    return Check1->isChecked();
}
void AdvancedTextDialog::setFlashing(bool flashing)
{
    Check1->setChecked(flashing);
}

void AdvancedTextDialog::setComment(const QString &comment)
{
    Check2->setChecked(true);
    Text1->setText(comment);
}

bool AdvancedTextDialog::hasComment() const
{
    return Check2->isChecked();
}
QString AdvancedTextDialog::comment() const
{
    return Text1->text();
}

} // namespace qv
