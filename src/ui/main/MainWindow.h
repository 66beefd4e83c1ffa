#pragma once

#include "Layout.h"
#include "ListWidgetStore.h"
#include "PageDocument.h"
#include "PageFiles.h"
#include "PageUndo.h"
#include "RecoveryFile.h"
#include "TextBoxStore.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <memory>
#include <optional>

namespace qv {

class WindowRegistry;
class DirListBox;
class PictureBox;
class WindowSpace;

// The main window: it owns the page being built and shows it as HTML, rough guide and list.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "Form1";
        // The page's three views, their captions and the list's buttons.
        static constexpr char HtmlView[] = "Text1";
        static constexpr char GuideView[] = "Text2";
        static constexpr char ElementList[] = "List1";
        static constexpr char UpperCaption[] = "Label3";    // "HTML File:", "List View:"
        static constexpr char LowerCaption[] = "Label2";    // "Rough Guide to how it looks:", "HTML Guide:"
        static constexpr char EditButton[] = "Command17";   // "&Edit..."
        static constexpr char RemoveButton[] = "Command18"; // "&Remove"
        // Insert
        static constexpr char InsertHeading[] = "Label4";
        static constexpr char TextButton[] = "Command1";           // "TEXT"
        static constexpr char PictureButton[] = "Command2";        // "PICTURE"
        static constexpr char LinkButton[] = "Command3";           // "LINK"
        static constexpr char FormButton[] = "Command15";          // "FORM"
        static constexpr char HorizontalLineButton[] = "Command7"; // "HORIZONTAL LINE"
        static constexpr char NewLineButton[] = "Command16";       // "NEW LINE"
        // View
        static constexpr char ViewHeading[] = "Label8";
        static constexpr char HtmlOption[] = "Option1";         // "    HTML"
        static constexpr char GuideOption[] = "Option3";        // "    Guide"
        static constexpr char ListAndGuideOption[] = "Option2"; // "    List and Guide"
        static constexpr char ListOption[] = "Option4";         // "    List"
        static constexpr char MoreButton[] = "Command19";       // "More..."
        static constexpr char PageButton[] = "PageView1";       // "Pa&ge", Ctrl+Shift+P
        // Edit
        static constexpr char EditHeading[] = "Label10";
        static constexpr char TitleBackgroundButton[] = "Command14"; // "Title/Background"
        // File
        static constexpr char FileHeading[] = "Label5";
        static constexpr char NewButton[] = "Command5";     // "New..."
        static constexpr char OpenButton[] = "Command8";    // "Open..."
        static constexpr char SaveButton[] = "Command9";    // "Save..."
        static constexpr char SaveAsButton[] = "Command10"; // "Save As..."
        static constexpr char PreviewButton[] = "Command4"; // "Preview..."
        static constexpr char QuitButton[] = "Command6";    // "Quit"
        // "&Web Browser...": chooses the browser that Preview uses.
        static constexpr char BrowserButton[] = "BrowserButton";
        // Help
        static constexpr char HelpHeading[] = "Label6";
        static constexpr char HelpOnHelpButton[] = "Command11"; // "Help on Help"
        static constexpr char ContentsButton[] = "Command13";   // "Contents"
        static constexpr char AboutButton[] = "Command12";      // "About"
        static constexpr char ProgramIcon[] = "Picture1";
        // The page file's name, in its frame; and the hidden helpers.
        static constexpr char FileFrame[] = "Frame1";
        static constexpr char FileLabel[] = "Label7"; // "untitled.html"
        static constexpr char ScratchBox[] = "Text3";
        static constexpr char StartDirList[] = "hdir";
        // Undo and Redo of the whole page.
        static constexpr char UndoButton[] = "UndoButton"; // an arrow back, "Undo (Ctrl+Z)"
        static constexpr char RedoButton[] = "RedoButton"; // an arrow forward, "Redo (Ctrl+Shift+Z, Ctrl+Y)"
    };

    explicit MainWindow(WindowRegistry &registry);
    ~MainWindow() override;

    PageDocument &page() { return *m_page; }
    WindowRegistry &registry() { return m_registry; }

    // The start directory: where the file dialogs open and the program's own files live.
    QString initDir() const { return m_initDir; }
    void setInitDir(const QString &dir) { m_initDir = dir; }
    // The folder that the hidden directory list showed when this window was made.
    QString folderAtCreation() const;

    // "untitled.html" for a page never saved, else the page file's full path.
    QString fileLabel() const;
    void setFileLabel(const QString &text);
    void setCaptionUntitled();
    void setCaptionTitle(const QString &title);
    // The caption of a page read from a file: its title tag's text as the wizard's title gives
    // it, or the file's name when the page has no title.
    void setCaptionFromPage(const QString &fileName);

    void applyLayout(Layout layout);
    // Applies a layout chosen in "More..." and shows it on the view option buttons:
    // the button of the same layout is selected, or none when no button has it.
    void chooseLayout(Layout layout);
    Layout layout() const { return m_layout; }

    // Shows the window where it stood when it was last closed; maximised the first time.
    void showAsRemembered();

    // Quit: offers to save, then ends the program through the shutdown order.
    void quit();

    // "Do you wish to save": true to go on, false when the user stopped (or a save failed).
    bool savePrompt();
    // Writes the page's four files at path; a failure is shown and gives false.
    bool writePageFiles(const QString &path);

    // The Start Up wizard's Ok began this window's page: it counts as unchanged, and after New
    // Undo brings back the page that New replaced.
    void onPageStarted();
    // Puts back a page kept for recovery: its name as it was, marked changed.
    void restorePage(const RecoveryContent &content);
    // Whether the page changed since it was started, opened or saved.
    bool isPageModified() const;
    // Selects the list entry of this index, as a click on it does.
    void selectEntry(int index);
    // Opens the Edit dialog of the list entry of this index, as a double click on it does.
    void editEntry(int index);

Q_SIGNALS:
    // The page changed: by the user's hand (a step follows when the run of typing ends),
    // or by a step, an undo, a redo, a save.
    void pageEdited(bool byHand);
    // Quit or New goes on after its prompt: the page was saved or the user gave it up.
    void pageLeft();
    // The Page button or its shortcut: the page view is wanted.
    void pageViewRequested();
    // The page changed: its HTML, its list or the file it belongs to. `typing`: by hand, in the
    // HTML view, where more keys are likely to follow.
    void pageChanged(bool typing);
    // The user picked a list entry, by mouse or keys.
    void entrySelected(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildControls();
    void announcePageChanges();
    // The keys of the window's commands, Tab through the views (MainWindowKeys.cpp).
    void setUpKeys();
    // The views grow with the window, the panel keeps right, a small window scrolls (MainWindowSpace.cpp).
    void setUpSpace();
    void stretchViews();
    // A button of the panel, placed in twips, whose click runs the handler.
    QPushButton *commandButton(const char *name, const QString &caption, int left, int top, int width, int height,
                               void (MainWindow::*onClick)());
    void paintColours(const PageColours &colours);

    // Insert
    void onText();
    void onPicture();
    void onLink();
    void onForm();
    void onHorizontalLine();
    void onNewLine();
    // View
    void onViewOption();
    void onMore();
    void onPage();
    // Edit
    void onTitleBackground();
    // File
    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onPreview();
    void onBrowser();
    QString chooseFile(bool save, const QString &title, const QString &filter, const QString &defaultExt);
    // The save dialog until a name is chosen whose files may be replaced; empty when cancelled.
    QString choosePageToSave(const QString &filter, const QString &defaultExt, bool htmBecomesHtml);
    bool mayReplace(const QString &pagePath);
    PageUndo::FileState fileState() const;
    void setFileState(const PageUndo::FileState &state);
    // The list's element: Edit, Remove, and the Remove button following the selection.
    void onEdit();
    void onRemove();
    void onListClicked();
    // Help
    void onHelpOnHelp();
    void onContents();
    void onAbout();
    void onIconDoubleClicked();

    WindowRegistry &m_registry;
    std::unique_ptr<WatchedTextStore> m_htmlStore;
    std::unique_ptr<WatchedTextStore> m_guideStore;
    std::unique_ptr<WatchedListStore> m_listStore;
    std::unique_ptr<PageDocument> m_page;
    PageUndo *m_undo = nullptr;
    // After New: the page it replaced, until the wizard's Ok makes replacing it a step.
    std::optional<std::pair<RecoveryContent, PageUndo::FileState>> m_replacedPage;
    QString m_initDir;
    Layout m_layout = Layout::ListAndGuide;
    bool m_quitting = false;

    // The page's views and their captions.
    QPlainTextEdit *m_htmlView = nullptr;
    QPlainTextEdit *m_guideView = nullptr;
    QListWidget *m_elementList = nullptr;
    QLabel *m_upperCaption = nullptr;
    QLabel *m_lowerCaption = nullptr;
    QPushButton *m_editButton = nullptr;   // onEdit
    QPushButton *m_removeButton = nullptr; // onRemove
    // Insert
    QLabel *m_insertHeading = nullptr;
    QPushButton *m_textButton = nullptr;           // onText
    QPushButton *m_pictureButton = nullptr;        // onPicture
    QPushButton *m_linkButton = nullptr;           // onLink
    QPushButton *m_formButton = nullptr;           // onForm
    QPushButton *m_horizontalLineButton = nullptr; // onHorizontalLine
    QPushButton *m_newLineButton = nullptr;        // onNewLine
    // View
    QLabel *m_viewHeading = nullptr;
    QRadioButton *m_htmlOption = nullptr; // onViewOption, for all four
    QRadioButton *m_guideOption = nullptr;
    QRadioButton *m_listAndGuideOption = nullptr;
    QRadioButton *m_listOption = nullptr;
    QPushButton *m_moreButton = nullptr; // onMore
    QPushButton *m_pageButton = nullptr; // onPage
    // Edit
    QLabel *m_editHeading = nullptr;
    QPushButton *m_titleBackgroundButton = nullptr; // onTitleBackground
    // File
    QLabel *m_fileHeading = nullptr;
    QPushButton *m_newButton = nullptr;     // onNew
    QPushButton *m_openButton = nullptr;    // onOpen
    QPushButton *m_saveButton = nullptr;    // onSave
    QPushButton *m_saveAsButton = nullptr;  // onSaveAs
    QPushButton *m_previewButton = nullptr; // onPreview, and F12
    QPushButton *m_browserButton = nullptr; // onBrowser
    QPushButton *m_quitButton = nullptr;    // quit
    // Undo and Redo of the whole page
    QPushButton *m_undoButton = nullptr; // PageUndo::undo
    QPushButton *m_redoButton = nullptr; // PageUndo::redo
    // Help
    QLabel *m_helpHeading = nullptr;
    QPushButton *m_helpOnHelpButton = nullptr; // onHelpOnHelp
    QPushButton *m_contentsButton = nullptr;   // onContents
    QPushButton *m_aboutButton = nullptr;      // onAbout
    PictureBox *m_programIcon = nullptr;       // double click: onIconDoubleClicked
    // The page file's name; a work buffer for the file operations; the start directory at creation.
    QFrame *m_fileFrame = nullptr;
    QLabel *m_fileLabel = nullptr;
    QPlainTextEdit *m_scratchBox = nullptr;
    DirListBox *m_startDirList = nullptr;
    WindowSpace *m_space = nullptr;
};

} // namespace qv
