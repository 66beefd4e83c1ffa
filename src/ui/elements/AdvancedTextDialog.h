#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qv {

class WindowRegistry;

// "Advanced Options" of a text element: a comment the browser does not show, and flashing.
// Ok and Cancel both only hide it; its options belong to the text dialog's next Ok.
class AdvancedTextDialog : public QDialog {
    Q_OBJECT
public:
    explicit AdvancedTextDialog(WindowRegistry &registry);

    QCheckBox *Check2; // "Comment: (Not displayed on screen)"
    QLineEdit *Text1;  // the comment
    QCheckBox *Check1; // "Flashing Text"
    QPushButton *Command1;
    QPushButton *Command2;

    // The comment emptied and disabled, both options clear.
    void clearOptions();
    bool flashing() const;
    void setFlashing(bool flashing);
    // Ticks "Comment" and fills in its text.
    void setComment(const QString &comment);
    bool hasComment() const;
    QString comment() const;

private:
    void onCommentTicked(bool ticked);
    WindowRegistry &m_registry;
};

} // namespace qv
