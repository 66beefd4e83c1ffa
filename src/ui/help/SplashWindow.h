#pragma once

#include "FixedDialog.h"

class QLabel;
class QListWidget;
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
        static constexpr char RecentPagesLabel[] = "RecentPagesLabel"; // "&Recent pages:"
        static constexpr char RecentPagesList[] = "RecentPagesList";
        static constexpr char OpenRecentButton[] = "OpenRecentButton"; // "O&pen"
    };

    explicit SplashWindow(WindowRegistry &registry);

    // Ok: reads the installed fonts with the progress bar running, then hands them on.
    void loadFontsAndStart();
    // The pages opened or saved last, newest first: shown beside the rest, where one opens in one step.
    void setRecentPages(const QStringList &paths);
    // The recent page chosen to start with instead of a new one, or the empty text.
    QString pageToOpen() const { return m_pageToOpen; }

Q_SIGNALS:
    // The fonts are read; the program fills its font lists and opens the Start Up wizard.
    void fontsLoaded(const QStringList &fontNames);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // A recent page chosen: the fonts are read as Ok reads them, and the program opens it.
    void onOpenRecent();

    WindowRegistry &m_registry;
    QLabel *m_recentPagesLabel = nullptr;
    QListWidget *m_recentPagesList = nullptr;
    QPushButton *m_openRecentButton = nullptr;
    QStringList m_recentPages;
    QString m_pageToOpen;
    QLabel *m_productLabel = nullptr;
    PictureBox *m_programIcon = nullptr;
    QPushButton *m_okButton = nullptr;   // loadFontsAndStart
    QPushButton *m_exitButton = nullptr; // ends the program
    QLabel *m_fontsLabel = nullptr;
    QProgressBar *m_fontsProgress = nullptr;
};

} // namespace qv
