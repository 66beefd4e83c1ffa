/*
 * Keeps a dialog's mode as the text of a label that stays hidden. setMode writes a word and mode()
 * reads it back.
 */
#include "ModeLabel.h"

namespace qv {

namespace {

const QString EditWord = QStringLiteral("edit");
const QString MailWord = QStringLiteral("mail");

} // namespace

ModeLabel::ModeLabel(QWidget *dialog, const char *name, const QString &newWord) : QLabel(dialog), m_newWord(newWord)
{
    setObjectName(QLatin1String(name));
    // Hidden, since the label only holds state.
    hide();
}

DialogMode ModeLabel::mode() const
{
    if (text() == EditWord)
        return DialogMode::Edit;
    if (text() == MailWord)
        return DialogMode::Mail;
    // Any text other than the two words, such as the dialog's own new word or an empty text, reads
    // as New.
    return DialogMode::New;
}

void ModeLabel::setMode(DialogMode mode)
{
    switch (mode) {
    case DialogMode::New: setText(m_newWord); break;
    case DialogMode::Edit: setText(EditWord); break;
    case DialogMode::Mail: setText(MailWord); break;
    }
}

} // namespace qv
