#pragma once

#include "PageColourChoice.h"
#include "PageHead.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class WindowRegistry;
class PageHost;
class SortedCombo;
class FileListBox;
class PictureBox;

// The Start Up wizard: a new page's title, colours, background picture and sound.
// Modeless; it runs narrow (the questions) or wide (with the file chooser).
class StartUpWizard : public QDialog {
    Q_OBJECT
public:
    StartUpWizard(WindowRegistry &registry, PageHost &host);

    // The two widths, in twips.
    static constexpr int NarrowWidth = 5025;
    static constexpr int WideWidth = 8520;
    static constexpr int DesignHeight = 7410;

    // Patterns of the chooser's two modes.
    static inline const QString PicturePattern = QStringLiteral("*.GIF;*.JPG");
    static inline const QString SoundPattern = QStringLiteral("*.WAV");

    // The questions as they stand.
    PageHeadFields fields() const;

Q_SIGNALS:
    // Ok has written the new page: its title and the colours it is shown in.
    void pageStarted(const QString &title, const qv::PageColourChoice &colours);

public:
    // Left part.
    QLabel *Label5;
    QLabel *Label9;
    QLineEdit *Text1;
    QLabel *Label1, *Label2, *Label3, *Label4;
    SortedCombo *Combo1, *Combo2, *Combo3, *Combo4;
    QPushButton *Command2;
    QLabel *Shape1;
    QLabel *Label6, *Label7, *Label8;
    QCheckBox *Check1;
    QLineEdit *Text2;
    QPushButton *Command3;
    QCheckBox *Check2;
    QLineEdit *Text3;
    QPushButton *Command7;
    QPushButton *Command1, *Command8, *Command6;

    // Right part: the chooser.
    QLabel *Label10;
    FileListBox *File1;
    QLabel *Label11;
    QPushButton *Command4, *Command5;
    PictureBox *Picture1;
    QGroupBox *Frame1;
    QLabel *Label12;
    QLineEdit *Text4;
    QCheckBox *Check3;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildQuestions();
    void buildChooser();
    void setWidthTw(int twips);
    void paintSampleText(const QString &name);
    void paintSampleBack(const QString &name);
    void onNote();
    void onForever(bool checked);
    void browse(bool pictures);
    void onFileChosen();
    void onFileClicked();
    void takeFile();
    void onOk();

    WindowRegistry &m_registry;
    PageHost &m_host;
    // The row whose selection already showed its picture, so the click that made it does not repeat it.
    int m_shownRow = -1;
};

} // namespace qv
