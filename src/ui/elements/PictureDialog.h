#pragma once

#include "PictureElement.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class WindowRegistry;
class PageHost;
class FileListBox;
class PictureBox;

// "Insert a Picture": a GIF or JPEG of the current folder with its size, border, caption and
// keyword. Opened in mode "norm" for a new picture or "edit" to replace the picture of the
// selected list entry. Ok and Cancel destroy the dialog.
class PictureDialog : public QDialog {
    Q_OBJECT
public:
    PictureDialog(WindowRegistry &registry, PageHost &host);

    // The PICTURE button: mode "norm"; a dialog filled before keeps its values.
    void prepareNew();
    // Readies the dialog, in mode "edit", to change the picture of a list entry: file and
    // keyword from the entry, the rest read back from the page where the picture is found.
    // Gives the name of the picture when the preview cannot show it (the preview is then empty).
    std::optional<QString> prepareEdit(const QString &entry);

    // The dialog's values as the page needs them, and the editor's way of filling them in.
    PictureFields fields() const;
    void setFields(const PictureFields &fields);
    // Shows a picture of the file list's folder by its bare name; false (the preview unchanged) when it cannot.
    bool loadPreview(const QString &fileName);

    QLabel *Label1;
    FileListBox *File1;
    PictureBox *Picture1;
    QPushButton *Command3; // "Select"
    QLabel *Label3;
    QLabel *Label2; // the chosen file name
    QLabel *Label4;
    QLineEdit *Text1; // height
    QLabel *Label5;
    QLineEdit *Text2; // width
    QLabel *Label8;
    QLineEdit *Text4; // border width
    QLabel *Label6;
    QLineEdit *Text3;  // alternate caption
    QCheckBox *Check1; // "Centered"
    QLabel *Label9;
    QLineEdit *Text5; // keyword
    QLabel *Label7;   // hidden: "norm" or "edit"
    QPushButton *Command1, *Command2, *Command4;

public Q_SLOTS:
    void reject() override; // Escape: as Cancel

private:
    void onFileChosen();
    void onSelect();
    void onOk();
    void onCancel();

    WindowRegistry &m_registry;
    PageHost &m_host;
};

} // namespace qv
