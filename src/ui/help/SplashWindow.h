#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qv {

class WindowRegistry;
class PictureBox;

// The splash window: waits for the user; Ok reads the installed fonts, and the program goes on to the
// Start Up wizard.
class SplashWindow : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(WindowRegistry &registry);

    QLabel *Label1;
    QLabel *Label5;
    PictureBox *Picture2;
    QPushButton *Command1;
    QPushButton *Command3;
    QProgressBar *pb;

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
};

} // namespace qv
