#pragma once

#include "Layout.h"
#include "ListWidgetStore.h"
#include "PageDocument.h"
#include "PageFiles.h"
#include "TextBoxStore.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <memory>

namespace qv {

class WindowRegistry;
class DirListBox;
class PictureBox;

// The main window: it owns the page being built and shows it as HTML, rough guide and list.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(WindowRegistry &registry);
    ~MainWindow() override;

    PageDocument &page() { return *m_page; }
    WindowRegistry &registry() { return m_registry; }

    // The start directory: where the file dialogs open and the program's own files live.
    QString initDir() const { return m_initDir; }
    void setInitDir(const QString &dir) { m_initDir = dir; }
    // The folder that the hidden directory list showed when this window was made.
    QString hdirPath() const;

    // "untitled.html" for a page never saved, else the page file's full path.
    QString fileLabel() const { return Label7->text(); }
    void setFileLabel(const QString &text) { Label7->setText(text); }
    void setCaptionUntitled();
    void setCaptionTitle(const QString &title);

    void applyLayout(Layout layout);
    // Applies a layout chosen in "More..." and shows it on the view option buttons:
    // the button of the same layout is selected, or none when no button has it.
    void chooseLayout(Layout layout);
    Layout layout() const { return m_layout; }

    // Quit: offers to save, then ends the program through the shutdown order.
    void quit();

    // "Do you wish to save": true to go on, false when the user stopped (or a save failed).
    bool savePrompt();
    // Writes the page's four files at path; a failure is shown and gives false.
    bool writePageFiles(const QString &path);

    QPlainTextEdit *Text1;
    QPlainTextEdit *Text2;
    QPlainTextEdit *Text3; // scratch box
    QListWidget *List1;
    QLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label10;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8, *Command9,
        *Command10, *Command11, *Command12, *Command13, *Command14, *Command15, *Command16, *Command17, *Command18,
        *Command19;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    PictureBox *Picture1;
    QFrame *Frame1;
    DirListBox *hdir;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void paintColours(const PageColours &colours);
    void onNewLine();
    void onText();
    void onPicture();
    void onLink();
    void onForm();
    void onHorizontalLine();
    void onViewOption();
    void onMore();
    void onTitleBackground();
    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onPreview();
    QString chooseFile(bool save, const QString &title, const QString &filter, const QString &defaultExt);
    PageFiles pageFiles();
    void onEdit();
    void onRemove();
    void onListClicked();
    void onHelpOnHelp();
    void onContents();
    void onAbout();
    void onIconDoubleClicked();

    WindowRegistry &m_registry;
    std::unique_ptr<TextBoxStore> m_htmlStore;
    std::unique_ptr<TextBoxStore> m_guideStore;
    std::unique_ptr<ListWidgetStore> m_listStore;
    std::unique_ptr<PageDocument> m_page;
    QString m_initDir;
    Layout m_layout = Layout::ListAndGuide;
    bool m_quitting = false;
};

} // namespace qv
