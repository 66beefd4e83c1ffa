#pragma once

#include "FixedDialog.h"
#include "ModeLabel.h"
#include "PictureElement.h"
#include "PictureSizeBoxes.h"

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

// "Insert a Picture": a picture of the page's folder, or of any folder through "Browse...", with its size,
// border, caption and keyword. Opened in mode "norm" for a new picture or "edit" to replace the picture of the
// selected list entry. Ok and Cancel destroy the dialog.
class PictureDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "enterpicture";
        static constexpr char FileListLabel[] = "Label1"; // "In the page's folder:"
        static constexpr char FileList[] = "File1";
        static constexpr char PreviewBox[] = "Picture1";
        static constexpr char SelectButton[] = "Command3";     // "Select"
        static constexpr char BrowseButton[] = "BrowseButton"; // "Browse..."
        static constexpr char FileNameLabel[] = "Label3";      // "File Name:"
        static constexpr char ChosenFileLabel[] = "Label2";    // the chosen file's name
        static constexpr char HeightLabel[] = "Label4";        // "Height: (Pixels)"
        static constexpr char HeightBox[] = "Text1";
        static constexpr char WidthLabel[] = "Label5"; // "Width (Pixels)"
        static constexpr char WidthBox[] = "Text2";
        static constexpr char BorderLabel[] = "Label8"; // "Border Width:"
        static constexpr char BorderBox[] = "Text4";
        static constexpr char CenteredCheck[] = "Check1"; // "Centered"
        static constexpr char AltLabel[] = "Label6";      // "Alternate Caption:"
        static constexpr char AltBox[] = "Text3";
        static constexpr char KeywordLabel[] = "Label9"; // "Defining Keyword: (10 characters max.)"
        static constexpr char KeywordBox[] = "Text5";
        static constexpr char ModeLabel[] = "Label7";
        static constexpr char OkButton[] = "Command1";     // "&Ok"
        static constexpr char CancelButton[] = "Command2"; // "&Cancel"
        static constexpr char HelpButton[] = "Command4";   // "&Help"
    };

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
    // Shows a picture by the address the page gives it (relative to the page's folder) or by its path;
    // false (the preview unchanged) when it cannot.
    bool loadPreview(const QString &fileName);

public Q_SLOTS:
    void reject() override; // Escape: as Cancel

private:
    // The pictures of the page's folder as it was when the dialog was made; a click shows the file in the
    // preview, a double click selects it.
    FileListBox *m_fileList = nullptr;
    void onFileChosen();
    PictureBox *m_previewBox = nullptr;
    // "Select": the highlighted file becomes the chosen one.
    QPushButton *m_selectButton = nullptr;
    void onSelect();
    // "Browse...": a picture from any folder through the desktop's file dialog; one from outside the page's
    // folder is offered to be copied into it.
    QPushButton *m_browseButton = nullptr;
    void onBrowse();
    // The chosen file's bare name.
    QLabel *m_chosenFileLabel = nullptr;
    // The picture's fields.
    QLineEdit *m_heightBox = nullptr;
    QLineEdit *m_widthBox = nullptr;
    QLineEdit *m_borderBox = nullptr;
    // Height and width take the chosen picture's size.
    std::optional<PictureSizeBoxes> m_sizeBoxes;
    QCheckBox *m_centeredCheck = nullptr;
    QLineEdit *m_altBox = nullptr; // the alternate caption
    QLineEdit *m_keywordBox = nullptr;
    // Hidden: "norm" or "edit".
    ModeLabel *m_modeLabel = nullptr;
    // "&Ok": checks the fields, writes the picture as the mode says and destroys the dialog.
    QPushButton *m_okButton = nullptr;
    void onOk();
    // "&Cancel": destroys the dialog; nothing is written.
    QPushButton *m_cancelButton = nullptr;
    void onCancel();
    // "&Help": the help topic on pictures.
    QPushButton *m_helpButton = nullptr;
    void onHelp();

    WindowRegistry &m_registry;
    PageHost &m_host;
};

} // namespace qv
