/*
 * Builds the "Advanced Options" tool window for a text element and exposes its two options, a
 * comment and flashing, through getters and setters. The constructor places each control in twips,
 * fixes the tab order and wires the comment tick to onCommentTicked, which opens the comment box
 * or greys and empties it. Ok and Cancel only accept or reject, so the caller reads flashing(),
 * hasComment() and comment() afterwards, and prepares the dialog for a text with clearOptions() or
 * the setters.
 */
#include "AdvancedTextDialog.h"

#include "ControlColours.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

AdvancedTextDialog::AdvancedTextDialog(WindowRegistry &registry)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::AdvancedTextDialog", "Advanced Options"),
                   .frame = Frame::Tool,
                   .size = {7365, 1710}}),
      m_registry(registry)
{

    m_commentCheck = new QCheckBox(
        QCoreApplication::translate("qv::AdvancedTextDialog", "Comment: (Not displayed on screen)"), this);
    m_commentCheck->setObjectName(QLatin1String(Names::CommentCheck));
    m_commentCheck->setAccessibleName(QCoreApplication::translate("qv::AdvancedTextDialog", "Comment"));
    placeTw(m_commentCheck, 120, 180, 3135, 285);

    m_commentBox = new QLineEdit(this);
    m_commentBox->setObjectName(QLatin1String(Names::CommentBox));
    m_commentBox->setAccessibleName(QCoreApplication::translate("qv::AdvancedTextDialog", "Comment text"));
    placeTw(m_commentBox, 3300, 150, 3945, 330);

    m_flashingCheck = new QCheckBox(QCoreApplication::translate("qv::AdvancedTextDialog", "Flashing Text"), this);
    m_flashingCheck->setObjectName(QLatin1String(Names::FlashingCheck));
    m_flashingCheck->setAccessibleName(QCoreApplication::translate("qv::AdvancedTextDialog", "Flashing Text"));
    placeTw(m_flashingCheck, 120, 630, 2500, 285);

    m_okButton = new QPushButton(QCoreApplication::translate("qv::AdvancedTextDialog", "&Ok"), this);
    m_okButton->setObjectName(QLatin1String(Names::OkButton));
    m_okButton->setAccessibleName(QCoreApplication::translate("qv::AdvancedTextDialog", "Ok"));
    m_okButton->setDefault(true);
    placeTw(m_okButton, 4770, 1170, 1185, 375);

    m_cancelButton = new QPushButton(QCoreApplication::translate("qv::AdvancedTextDialog", "&Cancel"), this);
    m_cancelButton->setObjectName(QLatin1String(Names::CancelButton));
    m_cancelButton->setAccessibleName(QCoreApplication::translate("qv::AdvancedTextDialog", "Cancel"));
    placeTw(m_cancelButton, 6060, 1170, 1185, 375);

    setTabOrder(m_commentCheck, m_commentBox);
    setTabOrder(m_commentBox, m_flashingCheck);
    setTabOrder(m_flashingCheck, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);

    connect(m_commentCheck, &QCheckBox::toggled, this, &AdvancedTextDialog::onCommentTicked);
    // Both buttons only hide the dialog: what the user set stays for the next text.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The check starts unticked, so no toggled signal will ever set the box's first state; this
    // call greys and disables it from the start.
    onCommentTicked(false);
}

void AdvancedTextDialog::onCommentTicked(bool ticked)
{
    if (ticked) {
        setBoxColours(m_commentBox, Qt::white, Qt::black);
        m_commentBox->setEnabled(true);
    } else {
        setBoxColours(m_commentBox, DialogGrey, Qt::black);
        m_commentBox->setEnabled(false);
        // Unticking throws away the typed text, so comment() is empty whenever the comment is
        // switched off.
        m_commentBox->clear();
    }
}

void AdvancedTextDialog::clearOptions()
{
    m_commentBox->clear();
    m_flashingCheck->setChecked(false);
    m_commentCheck->setChecked(false);
    // When the check was already unticked, setChecked(false) emits no toggled signal, so the box
    // is greyed and emptied here explicitly rather than left to the signal.
    onCommentTicked(false);
}

bool AdvancedTextDialog::flashing() const
{
    return m_flashingCheck->isChecked();
}
void AdvancedTextDialog::setFlashing(bool flashing)
{
    m_flashingCheck->setChecked(flashing);
}

void AdvancedTextDialog::setComment(const QString &comment)
{
    // If the check was unticked, ticking it runs onCommentTicked(true) through toggled, which
    // opens the box; the text is set in either case.
    m_commentCheck->setChecked(true);
    m_commentBox->setText(comment);
}

bool AdvancedTextDialog::hasComment() const
{
    // Reports the tick only: a ticked comment with an empty box still counts as having a comment.
    return m_commentCheck->isChecked();
}
QString AdvancedTextDialog::comment() const
{
    return m_commentBox->text();
}

} // namespace qv
