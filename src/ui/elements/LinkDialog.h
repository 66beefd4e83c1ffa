#pragma once

#include "LinkElement.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qv {

class WindowRegistry;
class PageHost;
class SortedCombo;
class FileListBox;
class PictureBox;

// "Insert a Link": a link to a web address, another page, an e-mail address or a file,
// with a styled caption or a picture as its body. Adds a new link, or changes the link
// of the selected list entry when its mode label reads "edit".
class LinkDialog : public QDialog {
    Q_OBJECT
public:
    LinkDialog(WindowRegistry &registry, PageHost &host);

    // The dialog's widths: without and with the picture panel.
    static constexpr int NarrowWidth = 7440;
    static constexpr int WideWidth = 11640;
    static constexpr int Height = 5985;

    // The LINK button: empties the fields, takes the caption colour from the page's
    // link colour and sets the mode to "norm". Showing the dialog is the caller's.
    void resetForNewLink();
    // Readies the dialog, in mode "edit", to change the link of a list entry: address and
    // keyword from the entry, the caption read back from the page where the link is found.
    // previewCaptionFace shows a text caption in its face (the Edit button does, a double
    // click does not). Gives the name of the caption's picture when the preview cannot show it.
    std::optional<QString> prepareEdit(const QString &entry, bool previewCaptionFace);

    // The font list, filled with the installed fonts at start-up.
    void addFontName(const QString &name);
    QStringList fontNames() const;
    void setFontFace(const QString &face);

    // Puts an address into the address box (the address book's Ok).
    void setAddress(const QString &address);
    // The fields as they stand now.
    LinkFields fields() const;
    // Ticks or clears "Use a Picture" with everything that goes with it.
    void setUsePicture(bool use);
    // The caption preview's font size for a size "1" to "7"; other sizes leave it.
    void previewSize(const QString &size);
    void previewFace(const QString &face);
    void showPicturePanel(bool show);
    bool picturePanelShown() const;

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *pickat;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    QPlainTextEdit *Text7;
    QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    SortedCombo *Combo1; // font face, filled with the installed fonts at start-up
    QComboBox *Combo2;   // font size
    QTabWidget *SSTab1;
    FileListBox *File1;
    PictureBox *Picture1;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7;

private:
    void buildControls();
    void onOk();
    void onFileClicked();
    void onSelectFile();
    void onAddressBook();
    void showAt(int width);

    WindowRegistry &m_registry;
    PageHost &m_host;
};

} // namespace qv
