/*
 * Asks for a password in a masked line edit. askFor() readies the dialog before each showing, OK
 * stores the typed text in m_answer and clears the box, and a rejection clears the box too, so the
 * text does not stay in the widget after the dialog ends.
 */
#include "SecretDialog.h"

#include "Controls.h"

namespace qv {

SecretDialog::SecretDialog(WindowRegistry &)
    : FixedDialog({.name = Names::Window, .title = tr("Password"), .size = {5400, 1950}})
{
    m_questionLabel = makeLabel(this, Names::QuestionLabel, QString(), 120, 120, 5160, 600);
    m_questionLabel->setWordWrap(true);
    m_secretBox = makeLineEdit(this, Names::SecretBox, tr("Password"), 120, 795, 5160);
    m_secretBox->setEchoMode(QLineEdit::Password);
    m_questionLabel->setBuddy(m_secretBox);
    auto *ok = makeButton(this, Names::OkButton, tr("OK"), 2880, 1350, 1140);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        m_answer = m_secretBox->text();
        m_secretBox->clear();
        accept();
    });
    auto *cancel = makeButton(this, Names::CancelButton, tr("Cancel"), 4140, 1350, 1140);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { m_secretBox->clear(); });
}

void SecretDialog::askFor(const QString &what, bool again)
{
    // Reset so a dialog reused for a new question reports nullopt, meaning cancelled, unless OK is
    // pressed again.
    m_answer.reset();
    m_secretBox->clear();
    m_questionLabel->setText(again ? tr("%1 was refused. Type it again:").arg(what) : tr("%1:").arg(what));
    m_secretBox->setFocus();
}

} // namespace qv
