#pragma once

#include <QCheckBox>
#include <QDialog>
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
class BrowserDialog : public QDialog {
    Q_OBJECT
public:
    BrowserDialog(WindowRegistry &registry, PageHost &host);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    DirListBox *Dir1, *Dir2;
    FileListBox *File1, *File2;
    DriveListBox *Drive1, *Drive2;
    QCheckBox *Check1;
    QPushButton *Command1, *Command2, *Command3;

    // The page path that Ok passes: the page list's folder and its selected file.
    QString pageArgument() const;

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
};

} // namespace qv
