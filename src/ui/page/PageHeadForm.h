#pragma once

#include "PageHead.h"

#include <QFlags>
#include <QRect>
#include <QWidget>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class DesktopServices;
class FileListBox;
class PictureBox;
class SortedCombo;

// The questions about a page's head and body tag, as the Start Up wizard and the title/background dialog both
// ask them: the title, the four page colours with a sample of them, the background picture and sound with their
// file boxes, and on the right the file chooser that Browse >> opens. The dialog keeps the form at its own size,
// adds its heading and its own buttons above it, and sets its width when the form opens or closes the chooser.
class PageHeadForm : public QWidget {
    Q_OBJECT
public:
    // The object names of the form's controls: the stable names by which tests, tools and screen readers find
    // them. Nothing else spells them. The chooser's pattern caption and loop caption are named by each dialog.
    struct Names {
        static constexpr char TitleCaption[] = "Label9"; // "Title"
        static constexpr char TitleBox[] = "Text1";
        static constexpr char TextColourCaption[] = "Label1"; // "Text Colour"
        static constexpr char TextColourCombo[] = "Combo1";
        static constexpr char NoteButton[] = "Command2";      // "!"
        static constexpr char BackColourCaption[] = "Label2"; // "Background Colour"
        static constexpr char BackColourCombo[] = "Combo2";
        static constexpr char LinkColourCaption[] = "Label3"; // "Colour of Hyperlinks"
        static constexpr char LinkColourCombo[] = "Combo3";
        static constexpr char VisitedColourCaption[] = "Label4"; // "Colour of Hyperlnks that have already been ..."
        static constexpr char VisitedColourCombo[] = "Combo4";
        static constexpr char Sample[] = "Shape1";
        static constexpr char SampleText[] = "Label6";    // "Normal Text Colour"
        static constexpr char SampleLink[] = "Label7";    // "Hyper Link Colour"
        static constexpr char SampleVisited[] = "Label8"; // "Visited Link Colour"
        static constexpr char PictureCheck[] = "Check1";  // "Background Picture"
        static constexpr char PictureFileBox[] = "Text2";
        static constexpr char PictureBrowseButton[] = "Command3"; // "Browse >>"
        static constexpr char SoundCheck[] = "Check2";            // "Background Sound"
        static constexpr char SoundFileBox[] = "Text3";
        static constexpr char SoundBrowseButton[] = "Command7"; // "Browse >>"
        static constexpr char ChooserHeading[] = "Label10";     // "Select a Picture"
        static constexpr char FileList[] = "File1";
        static constexpr char SelectButton[] = "Command4";               // "Select..."
        static constexpr char BackButton[] = "Command5";                 // "<< Back"
        static constexpr char OtherFolderButton[] = "BrowseOtherFolder"; // "Browse..."
        static constexpr char Preview[] = "Picture1";
        static constexpr char PlayFrame[] = "Frame1";      // "Play..."
        static constexpr char PlayCaption[] = "FramePlay"; // "Play..." on a plain frame
        static constexpr char LoopBox[] = "Text4";
        static constexpr char ForeverCheck[] = "Check3";     // "Forever"
        static constexpr char LanguageCaption[] = "Label15"; // "Language"
        static constexpr char LanguageCombo[] = "Combo5";
        static constexpr char SamplePicture[] = "Image1";    // the background picture behind the sample
        static constexpr char ContrastWarning[] = "Label16"; // beside the sample: a colour that is hard to read
    };

    // The four page colours, each with its box and its part of the sample.
    enum class PageColour { Text, Background, Link, Visited };

    // A caption beside a colour box: its place in twips and how its text runs.
    struct Caption {
        QRect place;
        bool wraps = false;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    // How the sound options are framed: a group box titled "Play...", or a plain box with "Play..." on it.
    enum class PlayFrameKind { GroupBox, BoxWithCaption };

    // What the two dialogs built on the form do apart: the places (in twips) of the controls they set a few twips
    // apart, the names of two captions, the look of a few controls, and where Tab goes first.
    struct Layout {
        QRect titleCaption;
        QRect titleBox;
        Caption colourCaptions[4]; // text, background, link, visited
        QRect sampleCaptions[3];   // normal text, link, visited link
        QRect pictureCheck;
        QRect pictureFileBox;
        QRect pictureBrowseButton;
        QRect soundCheck;
        QRect soundFileBox;
        QRect soundBrowseButton;
        // The file boxes stay white also while they are disabled.
        bool whiteFileBoxes = false;
        QRect patternCaption;
        const char *patternCaptionName = nullptr;
        PlayFrameKind playFrameKind = PlayFrameKind::GroupBox;
        QRect playFrame;
        QRect loopCaption;
        const char *loopCaptionName = nullptr;
        QRect loopBox;
        QRect foreverCheck;
        QRect languageCaption;
        QRect languageCombo;
        // Tab reaches "!" after all four colour boxes, rather than right after the text colour's.
        bool noteAfterColours = false;
        // Tab reaches each Browse >> before its file box, rather than after it.
        bool browseBeforeFileBox = false;
    };

    enum Option {
        // A typed colour name stays as typed (no completion, also when the box is left), the sample follows every
        // entry chosen, by the user or by the program, and a key in the text colour's box shows the name as it
        // stood before that key. The boxes start on their default entries. Without it the sample follows only
        // the entries the user chooses, and the boxes start with the default names typed in.
        ColourNamesAsTyped = 0x1,
        // The chooser's heading says what it lists: "Select a Picture File" or "Select a Sound File".
        HeadingFollowsMode = 0x2,
        // The chooser works from the keyboard: a new selection in the file list previews at once. (Enter in the
        // list takes the file, as a double click does, in every file list.)
        KeyboardChooser = 0x4,
    };
    Q_DECLARE_FLAGS(Options, Option)

    PageHeadForm(DesktopServices &services, const Layout &layout, Options options, QWidget *parent);

    // The questions as they stand, the colours by the names the page keeps.
    PageHeadFields fields() const;
    // The sample's colours, which are the page's background and text colour as shown.
    QColor sampleBack() const;
    QColor sampleText() const;

    // Values read back from a page.
    void setTitle(const QString &title);
    // A colour's box shows this name (a kept one, shown in the user's language) and its part of the sample this
    // colour.
    void showColour(PageColour which, const QString &name, const QColor &shown);
    // Ticks "Background Picture" with this file, or "Background Sound" with this file and Forever as given.
    void setBackgroundPicture(const QString &file);
    void setBackgroundSound(const QString &file, bool loopsForever);
    // The page's language: its tag, or empty for a page that does not say. A tag the list lacks is added.
    void setLanguage(const QString &tag);
    // The colours ("#RRGGBB") of the texts already on the page, which the contrast warning checks too.
    void setPageTextColours(const QStringList &colours);
    // What the sample says about colours that are hard to read; empty when all read well.
    QString contrastWarning() const;
    // The page's folder, which the chooser lists and into which files from elsewhere are offered to be copied.
    void setPageFolder(const QString &folder);
    // Before the fields are written: a file box's path of a file outside the page's folder is offered for
    // copying into it, and becomes the copy's address on Yes.
    void settleFiles();
    // Shows a picture file in the preview; false when it can't be loaded.
    bool showPreview(const QString &path);

    // Shows the preview (pictures) or the sound options (sounds), as the chooser's mode does.
    void showChooserOptions(bool pictures);
    // Whether Tab reaches the chooser: out of sight, it takes no focus, and focus left in it goes to the title.
    void setChooserInReach(bool inReach);
    // Puts the dialog's own controls in the Tab order after the questions, before the chooser.
    void setTabOrderAfterQuestions(std::initializer_list<QWidget *> controls);

Q_SIGNALS:
    // Browse >> has set the chooser's mode; the dialog widens to show it.
    void chooserOpened();
    // << Back; the dialog narrows again. The chooser keeps its mode and selection.
    void chooserClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildColourBoxes(const Layout &layout);
    void buildSample(const Layout &layout);
    void buildFileRows(const Layout &layout);
    void buildChooser(const Layout &layout);
    void joinFileRow(QCheckBox *check, QLineEdit *fileBox, QPushButton *browseButton, bool pictures, bool whiteFileBox);
    void buildLanguage(const Layout &layout);
    void applyTabOrder(const Layout &layout);
    // The background picture behind the sample, and its average colour, which texts are read against.
    void updateSamplePicture();
    void updateContrastWarning();
    SortedCombo *colourCombo(PageColour which) const;
    void paintSample(PageColour which, const QColor &colour);
    void onNote();
    void setForever(bool loopsForever);
    void browse(bool pictures);
    // "<< Back".
    void closeChooser();
    void onSelectionChanged();
    void onFileClicked(int row);
    void previewSelected();
    void takeFile();
    // "Browse...": a file of any folder through the desktop's file dialog.
    void browseOtherFolder();

    DesktopServices &m_services;
    const Options m_options;

    QLineEdit *m_titleBox = nullptr;
    SortedCombo *m_textColourCombo = nullptr;
    QPushButton *m_noteButton = nullptr;
    SortedCombo *m_backColourCombo = nullptr;
    SortedCombo *m_linkColourCombo = nullptr;
    SortedCombo *m_visitedColourCombo = nullptr;
    // The sample: the page's background with its three kinds of text on it.
    QLabel *m_sample = nullptr;
    QLabel *m_sampleText = nullptr;
    QLabel *m_sampleLink = nullptr;
    QLabel *m_sampleVisited = nullptr;
    // The background picture, tiled behind the sample's texts as a browser tiles it; hidden without one.
    QLabel *m_samplePicture = nullptr;
    // The picture's average colour over the page's background; invalid without a picture.
    QColor m_pictureAverage;
    QLabel *m_contrastWarning = nullptr;
    QStringList m_pageTextColours;
    QComboBox *m_languageCombo = nullptr;
    QCheckBox *m_pictureCheck = nullptr;
    QLineEdit *m_pictureFileBox = nullptr;
    QPushButton *m_pictureBrowseButton = nullptr;
    QCheckBox *m_soundCheck = nullptr;
    QLineEdit *m_soundFileBox = nullptr;
    QPushButton *m_soundBrowseButton = nullptr;

    // The chooser.
    QLabel *m_chooserHeading = nullptr;
    FileListBox *m_fileList = nullptr;
    // Shows the pattern in use, which is the chooser's mode.
    QLabel *m_patternCaption = nullptr;
    QPushButton *m_selectButton = nullptr;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_otherFolderButton = nullptr;
    // Whether the chooser lists pictures (else sounds).
    bool m_choosingPictures = true;
    QString m_pageFolder;
    PictureBox *m_preview = nullptr;
    // The sound options: the frame, the loop count with its caption, and Forever.
    QWidget *m_playFrame = nullptr;
    QLineEdit *m_loopBox = nullptr;
    QLabel *m_loopCaption = nullptr;
    QCheckBox *m_foreverCheck = nullptr;
    // The last question in the Tab order, after which the dialog's own controls come.
    QWidget *m_lastQuestion = nullptr;
    // The row whose selection already showed its picture, so the click that made it does not repeat it.
    int m_shownRow = -1;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PageHeadForm::Options)

} // namespace qv
