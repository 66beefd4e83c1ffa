#pragma once

#include "FixedDialog.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace qv {

class WindowRegistry;

// "Password": asks for the password of a server or the passphrase of a key, shown as dots.
class SecretDialog : public FixedDialog {
    Q_OBJECT
public:
    struct Names {
        static constexpr char Window[] = "password";
        static constexpr char QuestionLabel[] = "Label1"; // what is asked, and why again
        static constexpr char SecretBox[] = "Text1";
        static constexpr char OkButton[] = "Command1";     // "OK"
        static constexpr char CancelButton[] = "Command2"; // "Cancel"
    };

    explicit SecretDialog(WindowRegistry &registry);

    // Readies the dialog for a question; again: the last answer was refused.
    void askFor(const QString &what, bool again);
    // What the user typed when the dialog ended with OK; nullopt when it was cancelled.
    std::optional<QString> answer() const { return m_answer; }

private:
    QLabel *m_questionLabel = nullptr;
    QLineEdit *m_secretBox = nullptr;
    std::optional<QString> m_answer;
};

} // namespace qv
