#pragma once

#include "FixedDialog.h"

class QLabel;
class QPushButton;

namespace qv {

class WindowRegistry;
class PictureBox;

// The About box: modeless, one instance, hidden by its Ok.
class AboutBox : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "ab";
        static constexpr char ProductLabel[] = "Label1"; // "Quorvin v2.0 "
        static constexpr char ProgramIcon[] = "Picture1";
        static constexpr char OkButton[] = "Command1"; // "Ok"
    };

    explicit AboutBox(WindowRegistry &registry);

private:
    QLabel *m_productLabel = nullptr;
    PictureBox *m_programIcon = nullptr;
    QPushButton *m_okButton = nullptr; // hides the box
};

} // namespace qv
