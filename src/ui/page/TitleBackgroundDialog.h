#pragma once

#include "PageColourChoice.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class WindowRegistry;
class PageHost;
class SortedCombo;
class FileListBox;
class PictureBox;

// "Edit Title/Background": reads the page's head back when it is made and rewrites
// the title, sound tag and body tag in place.
class TitleBackgroundDialog : public QDialog {
    Q_OBJECT
public:
    TitleBackgroundDialog(WindowRegistry &registry, PageHost &host);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14;
    QLineEdit *Text1, *Text2, *Text3, *Text4;
    SortedCombo *Combo1, *Combo2, *Combo3, *Combo4;
    QCheckBox *Check1, *Check2, *Check3;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8;
    QFrame *Shape1;
    QFrame *Frame1;
    FileListBox *File1;
    PictureBox *Picture1;

    void ok();

Q_SIGNALS:
    // Ok has rewritten the head: the new title and the colours the page is shown in.
    void headRewritten(const QString &title, const qv::PageColourChoice &colours);

protected:
    void reject() override; // Escape and Cancel only hide

private:
    void buildControls();
    void readBack();
    void browse(bool pictures);
    void selectFile();
    void setForever(bool loopsForever);
    void setSampleBack(const QColor &colour);

    WindowRegistry &m_registry;
    PageHost &m_host;
};

} // namespace qv
