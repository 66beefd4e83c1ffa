#pragma once

#include "FixedDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace qv {

class WindowRegistry;
class PictureBox;

// The splash window: waits for the user; Ok reads the installed fonts, and the program goes on to the
// Start Up wizard.
class SplashWindow : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "about";
        static constexpr char ProductLabel[] = "Label1"; // "Quorvin v2.0 "
        static constexpr char ProgramIcon[] = "Picture2";
        static constexpr char OkButton[] = "Command1";   // "&Ok"
        static constexpr char ExitButton[] = "Command3"; // "E&xit"
        static constexpr char FontsLabel[] = "Label5";   // "Fonts:"
        static constexpr char FontsProgress[] = "pb";
    };

    explicit SplashWindow(WindowRegistry &registry);

    // Ok: reads the installed fonts with the progress bar running, then hands them on.
    void loadFontsAndStart();

Q_SIGNALS:
    // The fonts are read; the program fills its font lists and opens the Start Up wizard.
    void fontsLoaded(const QStringList &fontNames);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    WindowRegistry &m_registry;
    QLabel *m_productLabel = nullptr;
    PictureBox *m_programIcon = nullptr;
    QPushButton *m_okButton = nullptr;   // loadFontsAndStart
    QPushButton *m_exitButton = nullptr; // ends the program
    QLabel *m_fontsLabel = nullptr;
    QProgressBar *m_fontsProgress = nullptr;
};

} // namespace qv
