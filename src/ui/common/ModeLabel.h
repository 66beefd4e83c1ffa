#pragma once

#include <QLabel>

namespace qv {

// Why an element dialog is open: for a new element, to replace an element in place, or to write a
// caption into a mail form under construction.
enum class DialogMode { New, Edit, Mail };

// The hidden label in which an element dialog keeps its mode, as the word that tests and tools read:
// "edit", "mail", and for a new element the dialog's own word ("" or "norm"). Any other word in it
// stands for a new element.
class ModeLabel : public QLabel {
    Q_OBJECT
public:
    ModeLabel(QWidget *dialog, const char *name, const QString &newWord);

    DialogMode mode() const;
    void setMode(DialogMode mode);

private:
    QString m_newWord;
};

} // namespace qv
