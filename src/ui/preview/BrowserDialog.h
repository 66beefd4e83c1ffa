#pragma once

#include "FixedDialog.h"
#include "PagePreview.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace qv {

class WindowRegistry;
class PageHost;
class DirListBox;
class FileListBox;
class DriveListBox;

// "Select Web Browser": a browser program on the left, a saved page on the right;
// Ok opens the page in the browser. One browser can be kept as the default.
class BrowserDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "preview";
        static constexpr char Hint[] = "Label7"; // "Double Click File to Select..."
        static constexpr char BrowserFolderCaption[] = "Label1";
        static constexpr char BrowserFolderList[] = "Dir1";
        static constexpr char BrowserFileList[] = "File1";
        static constexpr char BrowserDriveList[] = "Drive1";
        static constexpr char PageFolderCaption[] = "Label2";
        static constexpr char PageFolderList[] = "Dir2";
        static constexpr char PageFileList[] = "File2";
        static constexpr char PageDriveList[] = "Drive2";
        static constexpr char BrowserCaption[] = "Label5"; // "Web Browser:"
        static constexpr char BrowserLabel[] = "Label3";   // the chosen browser program
        static constexpr char PageCaption[] = "Label6";    // "Web Page:"
        static constexpr char PageLabel[] = "Label4";      // the chosen page
        static constexpr char MinimiseCheck[] = "Check1";  // "Minimise Quorvin on Execute"
        static constexpr char OkButton[] = "Command1";
        static constexpr char ExitButton[] = "Command2";       // "E&xit Viewer"
        static constexpr char SetDefaultButton[] = "Command3"; // "Set as &Default"
    };

    BrowserDialog(WindowRegistry &registry, PageHost &host);

    // The page path that Ok passes: the page list's folder and its selected file.
    QString pageArgument() const;

    // Preview: the page as it stands, unsaved changes included, in the browser chosen here (or
    // kept as the default), else in the desktop's own. pagePath is the page's file, empty for a
    // page never saved.
    void previewPage(const QString &pagePath);

Q_SIGNALS:
    // Ok with "Minimise Quorvin on Execute" ticked, just before the browser starts.
    void minimiseProgram();
    // Exit Viewer (or Escape): the main window comes back, maximised.
    void viewerLeft();

public Q_SLOTS:
    void reject() override; // Escape leaves the viewer as Exit Viewer does

private:
    void onOk();
    void onExitViewer();
    void onSetDefault();
    QString startDir() const;

    WindowRegistry &m_registry;
    PageHost &m_host;
    DirListBox *m_browserFolderList;
    FileListBox *m_browserFileList;
    DriveListBox *m_browserDriveList;
    DirListBox *m_pageFolderList;
    FileListBox *m_pageFileList;
    DriveListBox *m_pageDriveList;
    QLabel *m_browserLabel;
    QLabel *m_pageLabel;
    QCheckBox *m_minimiseCheck;
    QPushButton *m_okButton;
    QPushButton *m_exitButton;
    QPushButton *m_setDefaultButton;
    PagePreview m_preview;
};

} // namespace qv
