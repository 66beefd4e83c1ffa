#include "LayoutsDialog.h"

#include "Twips.h"
#include "WindowRegistry.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, int top)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromLatin1(name));
    o->setAccessibleName(caption);
    placeTw(o, 150, top, 2400, 240);
    return o;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    placeTw(b, left, 1680, 1035, 315);
    return b;
}

} // namespace

LayoutsDialog::LayoutsDialog(WindowRegistry &registry) : QDialog(nullptr), m_registry(registry)
{
    setObjectName(QStringLiteral("more"));
    setWindowTitle(QStringLiteral("More..."));
    // A small tool window with a title but no close, minimise or maximise box; tool
    // windows stay out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(tw(3870), tw(2190));

    Option1 = option(this, "Option1", QStringLiteral("List"), 150);
    Option2 = option(this, "Option2", QStringLiteral("List and Guide"), 420);
    Option3 = option(this, "Option3", QStringLiteral("List and HTML"), 660);
    Option4 = option(this, "Option4", QStringLiteral("HTML"), 900);
    Option5 = option(this, "Option5", QStringLiteral("HTML and Guide"), 1110);
    Option6 = option(this, "Option6", QStringLiteral("Guide"), 1335);
    auto *group = new QButtonGroup(this);
    for (QRadioButton *o : {Option1, Option2, Option3, Option4, Option5, Option6})
        group->addButton(o);
    Option2->setChecked(true);

    Command1 = button(this, "Command1", QStringLiteral("&Ok"), 180);
    Command2 = button(this, "Command2", QStringLiteral("&Default"), 1350);
    Command3 = button(this, "Command3", QStringLiteral("&Cancel"), 2655);
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(false);
    Command3->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &LayoutsDialog::onOk);
    connect(Command2, &QPushButton::clicked, this, &LayoutsDialog::onDefault);
    // Cancel, like Escape, only hides the dialog: nothing is applied and the choice stays.
    connect(Command3, &QPushButton::clicked, this, &LayoutsDialog::reject);
}

Layout LayoutsDialog::chosenLayout() const
{
    if (Option1->isChecked())
        return Layout::List;
    if (Option3->isChecked())
        return Layout::ListAndHtml;
    if (Option4->isChecked())
        return Layout::Html;
    if (Option5->isChecked())
        return Layout::HtmlAndGuide;
    if (Option6->isChecked())
        return Layout::Guide;
    return Layout::ListAndGuide;
}

void LayoutsDialog::onOk()
{
    emit layoutChosen(chosenLayout());
    accept();
}

void LayoutsDialog::onDefault()
{
    Option5->setChecked(true);
}

} // namespace qv
