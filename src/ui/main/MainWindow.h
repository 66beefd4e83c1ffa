#pragma once

#include "Layout.h"
#include "PageSession.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class QAction;
class QMenu;

namespace qv {

class DirListBox;
class PageViews;
class PictureBox;
class WindowRegistry;
class WindowSpace;

// The main window: it shows a page session, its page as HTML, rough guide and list, and sends it
// the commands of its buttons and keys.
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
        static constexpr char SiteButton[] = "Site1";           // "Site (&J)", Ctrl+Shift+J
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
        static constexpr char RecentPagesButton[] = "RecentPagesButton"; // "Recentl&y Used Pages", a menu of them
        static constexpr char RecentPagesMenu[] = "RecentPagesMenu";
        // Help
        static constexpr char HelpHeading[] = "Label6";
        static constexpr char HelpOnHelpButton[] = "Command11"; // "Help on Help"
        static constexpr char ContentsButton[] = "Command13";   // "Contents"
        static constexpr char AboutButton[] = "Command12";      // "About"
        static constexpr char ProgramIcon[] = "Picture1";
        // The page file's name, in its frame; and the hidden start directory.
        static constexpr char FileFrame[] = "Frame1";
        static constexpr char FileLabel[] = "Label7"; // "untitled.html"
        static constexpr char StartDirList[] = "hdir";
        // Undo and Redo of the whole page.
        static constexpr char UndoButton[] = "UndoButton"; // an arrow back, "Undo (Ctrl+Z)"
        static constexpr char RedoButton[] = "RedoButton"; // an arrow forward, "Redo (Ctrl+Shift+Z, Ctrl+Y)"
    };

    // Shows the session, whose page is kept in these views; the views become this window's.
    MainWindow(WindowRegistry &registry, PageSession &session, PageViews &views);
    ~MainWindow() override;

    PageSession &session() { return m_session; }
    // Where the window's buttons are, on the screen: the windows that open beside it keep clear of them.
    QRect commandArea() const;
    PageDocument &page();
    WindowRegistry &registry() { return m_registry; }

    // The start directory: where the file dialogs open and the program's own files live.
    QString initDir() const;
    void setInitDir(const QString &dir);
    // The folder that the hidden directory list shows: the current one when this window was made
    // or New began a page.
    QString folderAtCreation() const;

    // "untitled.html" for a page never saved, else the page file's full path.
    QString fileLabel() const;
    void setFileLabel(const QString &text);
    // Writes the page's four files at path; a failure is shown and gives false.
    bool writePageFiles(const QString &path);

    void applyLayout(Layout layout);
    // Applies a layout chosen in "More..." and shows it on the view option buttons:
    // the button of the same layout is selected, or none when no button has it.
    void chooseLayout(Layout layout);
    Layout layout() const { return m_layout; }

    // Shows the window where it stood when it was last closed; maximised the first time.
    void showAsRemembered();

    // Quit: offers to save, then ends the program through the shutdown order.
    void quit();

    // Selects the list entry of this index, as a click on it does.
    void selectEntry(int index);
    // Opens the Edit dialog of the list entry of this index, as a double click on it does.
    void editEntry(int index);

    // A window that works beside this one (the page view) becomes its tool window: it stays above it,
    // also when this one is maximised, and goes to the back and comes back with it. The tool window is
    // not this window's to delete: it is handed back, hidden, when this window goes.
    void keepToolWindow(QWidget *tool);

Q_SIGNALS:
    // The Page button or its shortcut: the page view is wanted.
    void pageViewRequested();
    // The Site button or its shortcut: the Site window is wanted.
    void siteRequested();
    // The user picked a list entry, by mouse or keys.
    void entrySelected(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void takeViews();
    void buildControls();
    void showSession();
    void onNewPageBegun();
    // The commands of the window, each one action with its caption, keys and tooltip, and the keys
    // that move through the views (MainWindowKeys.cpp).
    void makeCommands();
    QAction *command(const QString &caption, void (MainWindow::*run)(), const QList<QKeySequence> &keys = {});
    void setUpKeys();
    // The views grow with the window, the panel keeps right, a small window scrolls (MainWindowSpace.cpp).
    void setUpSpace();
    void stretchViews();
    // A button of the panel, placed in twips, that shows its command.
    QPushButton *commandButton(const char *name, QAction *command, int left, int top, int width, int height);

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
    void onSite();
    // Edit
    void onTitleBackground();
    // File
    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onPreview();
    void onBrowser();
    // Undo and Redo of the whole page
    void onUndo();
    void onRedo();
    // The list's element: Edit and Remove, for every kind.
    void onEdit();
    void onEditByDoubleClick();
    void onRemove();
    // Help
    void onHelpOnHelp();
    void onContents();
    void onAbout();
    void onIconDoubleClicked();
    // Fills the recent pages' menu, the newest first; a choice opens that page.
    void fillRecentPages();

    WindowRegistry &m_registry;
    PageSession &m_session;
    PageViews &m_views;
    Layout m_layout = Layout::ListAndGuide;
    bool m_quitting = false;

    // The commands.
    struct Commands {
        QAction *text, *picture, *link, *form, *horizontalLine, *newLine;
        QAction *more, *page, *site, *titleBackground;
        QAction *newPage, *open, *save, *saveAs, *preview, *browser, *quit;
        QAction *undo, *redo, *edit, *remove;
        QAction *helpOnHelp, *contents, *about;
    } m_commands{};

    // The page's views, the session's own (PageViews), and their captions.
    QPointer<QPlainTextEdit> m_htmlView;
    QPointer<QPlainTextEdit> m_guideView;
    QPointer<QListWidget> m_elementList;
    QList<QPointer<QWidget>> m_toolWindows;
    QLabel *m_upperCaption = nullptr;
    QLabel *m_lowerCaption = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    // Insert
    QLabel *m_insertHeading = nullptr;
    QPushButton *m_textButton = nullptr;
    QPushButton *m_pictureButton = nullptr;
    QPushButton *m_linkButton = nullptr;
    QPushButton *m_formButton = nullptr;
    QPushButton *m_horizontalLineButton = nullptr;
    QPushButton *m_newLineButton = nullptr;
    // View
    QLabel *m_viewHeading = nullptr;
    QRadioButton *m_htmlOption = nullptr; // onViewOption, for all four
    QRadioButton *m_guideOption = nullptr;
    QRadioButton *m_listAndGuideOption = nullptr;
    QRadioButton *m_listOption = nullptr;
    QPushButton *m_moreButton = nullptr;
    QPushButton *m_pageButton = nullptr;
    QPushButton *m_siteButton = nullptr;
    // Edit
    QLabel *m_editHeading = nullptr;
    QPushButton *m_titleBackgroundButton = nullptr;
    // File
    QLabel *m_fileHeading = nullptr;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_saveAsButton = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_browserButton = nullptr;
    QPushButton *m_quitButton = nullptr;
    // Undo and Redo of the whole page
    QPushButton *m_undoButton = nullptr;
    QPushButton *m_redoButton = nullptr;
    // Help
    QLabel *m_helpHeading = nullptr;
    QPushButton *m_helpOnHelpButton = nullptr;
    QPushButton *m_contentsButton = nullptr;
    QPushButton *m_aboutButton = nullptr;
    PictureBox *m_programIcon = nullptr; // double click: onIconDoubleClicked
    // The page file's name; the start directory.
    QFrame *m_fileFrame = nullptr;
    QLabel *m_fileLabel = nullptr;
    // The pages opened or saved last, as a menu that opens one in one step.
    QPushButton *m_recentPagesButton = nullptr;
    QMenu *m_recentPagesMenu = nullptr;
    DirListBox *m_startDirList = nullptr;
    WindowSpace *m_space = nullptr;
};

} // namespace qv
