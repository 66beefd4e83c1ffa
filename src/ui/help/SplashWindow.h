#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qv {

class WindowRegistry;
class PictureBox;

// The splash window: waits for the user; Ok reads the installed fonts and opens the Start Up wizard.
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

    // Ok: the font loading, then the wizard.
    void loadFontsAndStart();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    WindowRegistry &m_registry;
};

} // namespace qv
