/*
 * Builds the "More..." dialog, a column of six radio options for the main window's layouts, and
 * reports the checked one. One button group keeps a single option checked, starting at List and
 * Guide. Ok emits layoutChosen with chosenLayout and accepts; Default only checks HTML and Guide
 * without applying it; Cancel rejects.
 */
#include "LayoutsDialog.h"

#include "Twips.h"
#include "WindowRegistry.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

// Every option shares left 150, width 2400 and height 240, so callers give only the top and the
// six form a column.
QRadioButton *option(QWidget *parent, const char *name, const QString &caption, int top)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromLatin1(name));
    o->setAccessibleName(caption);
    placeTw(o, 150, top, 2400, 240);
    return o;
}

// All buttons share top 1680 and size 1035 by 315; callers vary only the left (180, 1350, 2655),
// giving one row.
QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // The caption is copied because remove works in place: "&Ok" becomes "Ok" for the accessible
    // name.
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    placeTw(b, left, 1680, 1035, 315);
    return b;
}

} // namespace

LayoutsDialog::LayoutsDialog(WindowRegistry &registry) : QDialog(nullptr), m_registry(registry)
{
    setObjectName(QLatin1String(Names::Window));
    setWindowTitle(QCoreApplication::translate("qv::LayoutsDialog", "More..."));
    // A small tool window with a title but no close, minimise or maximise box; tool
    // windows stay out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A fixed size, so the hand-placed controls never need to move.
    setFixedSize(tw(3870), tw(2190));

    m_listOption = option(this, Names::ListOption, QCoreApplication::translate("qv::LayoutsDialog", "List"), 150);
    m_listAndGuideOption = option(this, Names::ListAndGuideOption,
                                  QCoreApplication::translate("qv::LayoutsDialog", "List and Guide"), 420);
    m_listAndHtmlOption =
        option(this, Names::ListAndHtmlOption, QCoreApplication::translate("qv::LayoutsDialog", "List and HTML"), 660);
    m_htmlOption = option(this, Names::HtmlOption, QCoreApplication::translate("qv::LayoutsDialog", "HTML"), 900);
    m_htmlAndGuideOption = option(this, Names::HtmlAndGuideOption,
                                  QCoreApplication::translate("qv::LayoutsDialog", "HTML and Guide"), 1110);
    m_guideOption = option(this, Names::GuideOption, QCoreApplication::translate("qv::LayoutsDialog", "Guide"), 1335);
    // The group is parented to the dialog and lives as long as it does.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *o :
         {m_listOption, m_listAndGuideOption, m_listAndHtmlOption, m_htmlOption, m_htmlAndGuideOption, m_guideOption})
        group->addButton(o);
    // The same layout that chosenLayout falls back to.
    m_listAndGuideOption->setChecked(true);

    m_okButton = button(this, Names::OkButton, QCoreApplication::translate("qv::LayoutsDialog", "&Ok"), 180);
    m_defaultButton =
        button(this, Names::DefaultButton, QCoreApplication::translate("qv::LayoutsDialog", "&Default"), 1350);
    m_cancelButton =
        button(this, Names::CancelButton, QCoreApplication::translate("qv::LayoutsDialog", "&Cancel"), 2655);
    // Enter presses Ok; the other buttons have autoDefault off, so focus on them does not take
    // Enter over.
    m_okButton->setDefault(true);
    m_okButton->setAutoDefault(true);
    m_defaultButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);

    connect(m_okButton, &QPushButton::clicked, this, &LayoutsDialog::onOk);
    connect(m_defaultButton, &QPushButton::clicked, this, &LayoutsDialog::onDefault);
    // Cancel, like Escape, only hides the dialog: nothing is applied and the choice stays.
    connect(m_cancelButton, &QPushButton::clicked, this, &LayoutsDialog::reject);
}

// Checked in order; List and Guide is the last resort, reached both when its option is checked and
// when none is.
Layout LayoutsDialog::chosenLayout() const
{
    if (m_listOption->isChecked())
        return Layout::List;
    if (m_listAndHtmlOption->isChecked())
        return Layout::ListAndHtml;
    if (m_htmlOption->isChecked())
        return Layout::Html;
    if (m_htmlAndGuideOption->isChecked())
        return Layout::HtmlAndGuide;
    if (m_guideOption->isChecked())
        return Layout::Guide;
    return Layout::ListAndGuide;
}

void LayoutsDialog::onOk()
{
    // The layout is emitted before accept() closes the dialog.
    emit layoutChosen(chosenLayout());
    accept();
}

void LayoutsDialog::onDefault()
{
    // Only the selection changes: nothing reaches the main window until Ok.
    m_htmlAndGuideOption->setChecked(true);
}

} // namespace qv
