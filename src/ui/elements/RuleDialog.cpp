#include "RuleDialog.h"

#include "Controls.h"
#include "PageHost.h"
#include "SortedCombo.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

RuleDialog::RuleDialog(WindowRegistry &registry, PageHost &host) : QDialog(nullptr), m_registry(registry), m_host(host)
{
    setObjectName(QStringLiteral("hr"));
    setWindowTitle(QStringLiteral("Insert a Horizontal Line"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(tw(5535), tw(3780));

    Check2 = named(new QCheckBox(QStringLiteral("Normal Line"), this), "Check2", QStringLiteral("Normal Line"));
    Check2->setChecked(true);
    placeTw(Check2, 240, 180, 2400, 285);

    Label4 = named(new QLabel(QStringLiteral("Defining Keyword:      (10 characters max.)"), this), "Label4",
                   QStringLiteral("Defining Keyword"));
    placeTw(Label4, 240, 600, 5055, 255);
    Text3 = named(new QLineEdit(this), "Text3", QStringLiteral("Defining Keyword"));
    Text3->setMaxLength(10);
    placeTw(Text3, 240, 870, 2400, 315);
    Label4->setBuddy(Text3);

    Label2 = named(new QLabel(QStringLiteral("Height:"), this), "Label2", QStringLiteral("Height"));
    placeTw(Label2, 240, 1440, 855, 255);
    Text1 = named(new QLineEdit(this), "Text1", QStringLiteral("Height"));
    placeTw(Text1, 1140, 1410, 1500, 315);
    Label2->setBuddy(Text1);

    Label1 = named(new QLabel(QStringLiteral("Width:"), this), "Label1", QStringLiteral("Width"));
    placeTw(Label1, 240, 1860, 855, 255);
    Text2 = named(new QLineEdit(this), "Text2", QStringLiteral("Width"));
    placeTw(Text2, 1140, 1830, 1500, 315);
    Label1->setBuddy(Text2);

    Label3 = named(new QLabel(QStringLiteral("Colour:"), this), "Label3", QStringLiteral("Colour"));
    placeTw(Label3, 240, 2280, 855, 255);
    Combo1 = named(new SortedCombo(this), "Combo1", QStringLiteral("Colour"));
    fillColourCombo(Combo1);
    Combo1->setEditText(QStringLiteral("Silver"));
    placeTw(Combo1, 1140, 2250, 1500, 315);
    Label3->setBuddy(Combo1);

    Check1 = named(new QCheckBox(QStringLiteral("Solid Line"), this), "Check1", QStringLiteral("Solid Line"));
    placeTw(Check1, 240, 2700, 2400, 285);

    Frame1 = named(new QGroupBox(QStringLiteral("Alignment:"), this), "Frame1", QStringLiteral("Alignment"));
    placeTw(Frame1, 3000, 1320, 2295, 1665);
    Option1 = named(new QRadioButton(QStringLiteral("Left"), Frame1), "Option1", QStringLiteral("Left"));
    placeTw(Option1, 240, 360, 1815, 285);
    Option2 = named(new QRadioButton(QStringLiteral("Center"), Frame1), "Option2", QStringLiteral("Center"));
    placeTw(Option2, 240, 780, 1815, 285);
    Option3 = named(new QRadioButton(QStringLiteral("Right"), Frame1), "Option3", QStringLiteral("Right"));
    placeTw(Option3, 240, 1200, 1815, 285);
    Option2->setChecked(true);

    Command1 = named(new QPushButton(QStringLiteral("Ok"), this), "Command1", QStringLiteral("Ok"));
    placeTw(Command1, 240, 3240, 1515, 375);
    Command1->setDefault(true);
    Command2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2", QStringLiteral("Cancel"));
    placeTw(Command2, 2010, 3240, 1515, 375);
    Command3 = named(new QPushButton(QStringLiteral("&Help"), this), "Command3", QStringLiteral("Help"));
    placeTw(Command3, 3780, 3240, 1515, 375);

    setTabOrder(Check2, Text3);
    setTabOrder(Text3, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Combo1);
    setTabOrder(Combo1, Check1);
    setTabOrder(Check1, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    // A new dialog offers the plain line: the styled line's controls wait until "Normal Line" is cleared.
    onNormalLine(true);
    connect(Check2, &QCheckBox::toggled, this, &RuleDialog::onNormalLine);
    connect(Command1, &QPushButton::clicked, this, &RuleDialog::onOk);
    connect(Command2, &QPushButton::clicked, this, &RuleDialog::onCancel);
    connect(Command3, &QPushButton::clicked, this,
            [this] { m_registry.services().showHelpTopic(QStringLiteral("Horizontal Line")); });
}

void RuleDialog::onNormalLine(bool checked)
{
    // Values typed into these controls stay while they are disabled.
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label2, Text1, Text2, Combo1, Check1, Option1, Option2,
                                                       Option3, Frame1})
        w->setEnabled(!checked);
}

RuleFields RuleDialog::fields() const
{
    RuleFields f;
    f.keyword = Text3->text();
    f.normal = Check2->isChecked();
    f.height = Text1->text();
    f.width = Text2->text();
    f.colourName = Combo1->currentText();
    f.solid = Check1->isChecked();
    f.alignment = Option1->isChecked()   ? RuleAlignment::Left
                  : Option3->isChecked() ? RuleAlignment::Right
                                         : RuleAlignment::Center;
    return f;
}

void RuleDialog::onOk()
{
    const RuleFields f = fields();
    if (const auto refusal = checkRule(f)) {
        m_registry.services().message(refusal->message, MsgIcon::None, MsgButtons::Ok);
        QLineEdit *box = refusal->field == RuleField::Keyword  ? Text3
                         : refusal->field == RuleField::Height ? Text1
                                                               : Text2;
        box->setFocus();
        return;
    }
    insertRule(m_host.page(), f);
    // The next opening starts again from the defaults.
    m_registry.destroyWindow(this);
}

void RuleDialog::onCancel()
{
    hide();
}

void RuleDialog::reject()
{
    onCancel();
}

} // namespace qv
