#pragma once

#include "FixedDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qv {

class WindowRegistry;

// "Advanced Options" of a text element: a comment the browser does not show, and flashing.
// Ok and Cancel both only hide it; its options belong to the text dialog's next Ok.
class AdvancedTextDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "advanced";
        static constexpr char CommentCheck[] = "Check2"; // "Comment: (Not displayed on screen)"
        static constexpr char CommentBox[] = "Text1";
        static constexpr char FlashingCheck[] = "Check1";  // "Flashing Text"
        static constexpr char OkButton[] = "Command1";     // "&Ok"
        static constexpr char CancelButton[] = "Command2"; // "&Cancel"
    };

    explicit AdvancedTextDialog(WindowRegistry &registry);

    // The comment emptied and disabled, both options clear.
    void clearOptions();
    bool flashing() const;
    void setFlashing(bool flashing);
    // Ticks "Comment" and fills in its text.
    void setComment(const QString &comment);
    bool hasComment() const;
    QString comment() const;

private:
    // "Comment: (Not displayed on screen)": ticked, the comment box is open for typing;
    // cleared, it is emptied and greyed.
    QCheckBox *m_commentCheck = nullptr;
    void onCommentTicked(bool ticked);
    // The comment's text.
    QLineEdit *m_commentBox = nullptr;
    // "Flashing Text".
    QCheckBox *m_flashingCheck = nullptr;
    // "&Ok" and "&Cancel" both only hide the dialog: what the user set stays for the next text.
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;

    WindowRegistry &m_registry;
};

} // namespace qv
