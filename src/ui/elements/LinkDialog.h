#pragma once

#include "FixedDialog.h"
#include "LinkElement.h"
#include "ModeLabel.h"
#include "PictureSizeBoxes.h"

#include <QList>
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
class FontCombo;
struct FontFamilies;
class FileListBox;
class PictureBox;

// A page of the site as the link dialog offers it: its title, and its address from the page being edited.
struct SitePageChoice {
    QString title;
    QString address;
};

// "Insert a Link": a link to a web address, another page, an e-mail address or a file,
// with a styled caption or a picture as its body. Adds a new link, or changes the link
// of the selected list entry when its mode label reads "edit".
class LinkDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "Linkit";
        static constexpr char AddressLabel[] = "Label1"; // "Type the name of the Link"
        static constexpr char AddressBox[] = "Text1";
        static constexpr char AddressBookButton[] = "Command3"; // "Address Book..."
        static constexpr char SitePagesLabel[] = "Label10";     // "Or a page of &your site:"
        static constexpr char SitePagesCombo[] = "Combo3";      // the site's pages by title
        static constexpr char CaptionLabel[] = "Label2";        // "Caption"
        static constexpr char CaptionBox[] = "Text2";
        static constexpr char UsePictureCheck[] = "Check1"; // "Use a Picture"
        static constexpr char ChosenFileLabel[] = "Label3";
        static constexpr char BrowseButton[] = "Command4"; // "Browse >>"
        static constexpr char SettingsTabs[] = "SSTab1";   // "Link Type", "Font and Style", "Keyword"
        // Tab "Link Type"
        static constexpr char WebOption[] = "Option1";   // "Internet Link (http://...)"
        static constexpr char PageOption[] = "Option2";  // "Another Page"
        static constexpr char EmailOption[] = "Option3"; // "Email Address (you@example.com)"
        static constexpr char FileOption[] = "Option4";  // "File (ZIP, JPG etc)"
        // Tab "Font and Style"
        static constexpr char FontLabel[] = "FaceLabel"; // "&Font:"
        static constexpr char FontCombo[] = "Combo1";
        static constexpr char SizeLabel[] = "SizeLabel"; // "&Size:"
        static constexpr char SizeCombo[] = "Combo2";
        static constexpr char BoldCheck[] = "Check3";            // "Bold"
        static constexpr char ItalicsCheck[] = "Check4";         // "Italics"
        static constexpr char UnderlinedCheck[] = "Check5";      // "Underlined"
        static constexpr char CaptionCenteredCheck[] = "Check6"; // "Centered"
        // Tab "Keyword"
        static constexpr char KeywordLabel[] = "Label9"; // "Defining Keyword       (10 characters max.)"
        static constexpr char KeywordBox[] = "Text3";
        static constexpr char OkButton[] = "Command1";     // "&Ok"
        static constexpr char CancelButton[] = "Command2"; // "&Cancel"
        static constexpr char HelpButton[] = "Command5";   // "&Help"
        static constexpr char ModeLabel[] = "Label4";
        static constexpr char LinkBodyLabel[] = "pickat";
        // The picture panel
        static constexpr char PicturePanel[] = "picturePanel";
        static constexpr char FileList[] = "File1";
        static constexpr char ThumbnailBox[] = "Picture1";
        static constexpr char HeightLabel[] = "Label5"; // "Height:"
        static constexpr char HeightBox[] = "Text4";
        static constexpr char WidthLabel[] = "Label6"; // "Width:"
        static constexpr char WidthBox[] = "Text5";
        static constexpr char BorderLabel[] = "Label7"; // "Border:"
        static constexpr char BorderBox[] = "Text6";
        static constexpr char PictureCenteredCheck[] = "Check2"; // "Centered"
        static constexpr char AltLabel[] = "Label8";             // "Alternate Caption:"
        static constexpr char AltBox[] = "Text7";
        static constexpr char SelectButton[] = "Command6"; // "Select"
        static constexpr char BackButton[] = "Command7";   // "<< Back"
    };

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

    // The font list, filled with the installed families at start-up.
    void setFontFamilies(const FontFamilies &families);
    const FontFamilies &fontFamilies() const;
    void setFontFace(const QString &face);

    // Puts an address into the address box (the address book's Ok).
    void setAddress(const QString &address);
    // The site's pages, offered beside the address box; choosing one writes its address.
    void setSitePages(const QList<SitePageChoice> &pages);
    // The fields as they stand now.
    LinkFields fields() const;
    // Ticks or clears "Use a Picture" with everything that goes with it.
    void setUsePicture(bool use);
    // The caption preview's font size for a size "1" to "7"; other sizes leave it.
    void previewSize(const QString &size);
    void previewFace(const QString &face);
    void showPicturePanel(bool show);
    bool picturePanelShown() const;

private:
    void buildControls();
    void showAt(int width);

    // The link's target as typed: web address, page, e-mail address (without "mailto:") or file.
    QLineEdit *m_addressBox = nullptr;
    // "Address Book...": the book's Ok puts its chosen address into the address box.
    QPushButton *m_addressBookButton = nullptr;
    void onAddressBook();
    // The pages of the site, by title: a choice writes the page's address into the address box.
    QComboBox *m_sitePagesCombo = nullptr;
    void onSitePageChosen(int index);
    // The caption, and its preview in the chosen face, size and styles and the page's link colour.
    QLineEdit *m_captionBox = nullptr;
    // "Use a Picture": a picture as the link's body in place of the caption.
    QCheckBox *m_usePictureCheck = nullptr;
    // The chosen picture file's name.
    QLabel *m_chosenFileLabel = nullptr;
    // "Browse >>": widens the dialog to show the picture panel.
    QPushButton *m_browseButton = nullptr;
    void onBrowse();

    QTabWidget *m_settingsTabs = nullptr;
    // Tab "Link Type": what the address is.
    QRadioButton *m_webOption = nullptr;
    QRadioButton *m_pageOption = nullptr;
    QRadioButton *m_emailOption = nullptr;
    QRadioButton *m_fileOption = nullptr;
    // Tab "Font and Style": the caption's font face (filled with the installed fonts at
    // start-up), size and styles.
    FontCombo *m_fontCombo = nullptr;
    QComboBox *m_sizeCombo = nullptr;
    QCheckBox *m_boldCheck = nullptr;
    QCheckBox *m_italicsCheck = nullptr;
    QCheckBox *m_underlinedCheck = nullptr;
    QCheckBox *m_captionCenteredCheck = nullptr;
    // Tab "Keyword": the link's defining keyword.
    QLineEdit *m_keywordBox = nullptr;

    // "&Ok": checks the fields, writes the link as the mode says and hides the dialog.
    QPushButton *m_okButton = nullptr;
    void onOk();
    // "&Cancel": hides the dialog; nothing is written.
    QPushButton *m_cancelButton = nullptr;
    // "&Help": the help topic on links.
    QPushButton *m_helpButton = nullptr;
    void onHelp();
    // Hidden: "norm" or "edit".
    ModeLabel *m_modeLabel = nullptr;
    // Hidden: the body of the link Ok wrote last.
    QLabel *m_linkBodyLabel = nullptr;

    // The picture panel, seen when the dialog is wide.
    QWidget *m_picturePanel = nullptr;
    // The GIF and JPEG files of the current folder; a click shows the file in the thumbnail,
    // a double click chooses it.
    FileListBox *m_fileList = nullptr;
    void onFileClicked();
    PictureBox *m_thumbnailBox = nullptr;
    QLineEdit *m_heightBox = nullptr;
    QLineEdit *m_widthBox = nullptr;
    QLineEdit *m_borderBox = nullptr;
    // Height and width take the chosen picture's size.
    std::optional<PictureSizeBoxes> m_sizeBoxes;
    QCheckBox *m_pictureCenteredCheck = nullptr;
    QPlainTextEdit *m_altBox = nullptr; // the alternate caption
    // "Select": the highlighted file becomes the chosen one.
    QPushButton *m_selectButton = nullptr;
    void onSelectFile();
    // The file becomes the chosen picture; its size goes into the empty size boxes.
    void choosePicture(const QString &fileName);
    // "<< Back": narrows the dialog, hiding the picture panel.
    QPushButton *m_backButton = nullptr;
    void onBack();

    WindowRegistry &m_registry;
    PageHost &m_host;
};

} // namespace qv
