/*
 * Builds the "Select Web Browser" window from two matching halves, each a drive list, a folder
 * list and a file list. They are wired so that a chosen drive moves the folder list, and a new
 * folder refills the file list and moves the drive list. Double-clicking a file copies its full
 * path into that half's sunken path label. Ok needs both labels filled, then starts the browser
 * label's program with pageArgument() as its only argument. Set as Default writes the browser
 * label to a file under the host's start directory, and the constructor reads that file back.
 * previewPage hands the host page's current HTML and the browser label to the PagePreview member.
 */
#include "BrowserDialog.h"

#include "ControlColours.h"
#include "Controls.h"
#include "DirListBox.h"
#include "DriveListBox.h"
#include "FileListBox.h"
#include "PageDocument.h"
#include "PageFiles.h"
#include "PageHost.h"
#include "ProgramIcon.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>

namespace qv {

namespace {

// Makes a QLabel with the given object name and places it in twips.
QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTw(l, left, top, width, height);
    return l;
}

// A label that shows a chosen path in a sunken white box.
QLabel *pathLabel(QWidget *parent, const char *name, const QString &accessible, int top)
{
    // Every path box starts at left 120 and is 8655 twips wide, so it spans both halves of the
    // 8925-wide window. It starts empty until a double-click or the kept default fills it.
    QLabel *l = label(parent, name, QString(), 120, top, 8655, 375);
    l->setAccessibleName(accessible);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // Selectable, so the user can copy the path out of the box.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setLabelColours(l, Qt::white, Qt::black);
    return l;
}

// Every button shares top 4920 and height 375, so only left and width vary. The accessible name
// drops the mnemonic marker, so "E&xit Viewer" becomes "Exit Viewer".
QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int width)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    placeTw(b, left, 4920, width, 375);
    return b;
}

// One half of the dialog: a folder, its files and the drive it is on, kept in step.
void connectHalf(DriveListBox *drive, DirListBox *dir, FileListBox *files)
{
    // Forms the chain drive → folder → files. After a folder change the file list is refilled
    // first, and then the drive list follows the new folder.
    QObject::connect(drive, &DriveListBox::driveChosen, dir, [dir](const QString &folder) { dir->setPath(folder); });
    QObject::connect(dir, &DirListBox::pathChanged, files, [drive, files](const QString &folder) {
        files->setPath(folder);
        drive->followFolder(folder);
    });
}

// isFile() keeps out directories, which also report isExecutable() when they can be entered.
bool isProgram(const QFileInfo &file)
{
    return file.isFile() && file.isExecutable();
}

// Compared without regard to case, so "INDEX.HTML" counts; suffix() is the text after the last
// dot.
bool isLongHtmlName(const QFileInfo &file)
{
    return file.suffix().compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
}

} // namespace

BrowserDialog::BrowserDialog(WindowRegistry &registry, PageHost &host)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::BrowserDialog", "Select Web Browser"),
                   .size = {8925, 5565}}),
      m_registry(registry), m_host(host), m_preview(registry.services())
{
    setWindowIcon(programIcon());

    // Taken before any folder list moves. It is the page half's starting folder and the browser
    // half's fallback.
    const QString here = QDir::currentPath();

    label(this, Names::Hint, QCoreApplication::translate("qv::BrowserDialog", "Double Click File to Select..."), 120,
          120, 4200, 255);
    // The two halves alike: a caption over a folder list, the folder's files beside it and its drive below both.
    // The page's half stands 4440 twips right of the browser's, with a line between them.
    const struct {
        // These are references to the dialog's pointer members. Assigning half.folderList in the
        // loop below sets m_browserFolderList or m_pageFolderList, even through the const loop
        // variable.
        DirListBox *&folderList;
        FileListBox *&fileList;
        DriveListBox *&driveList;
        const char *captionName, *folderListName, *fileListName, *driveListName;
        QString caption, folderAccessible, fileAccessible, driveAccessible;
        int left;
    } halves[] = {
        {m_browserFolderList, m_browserFileList, m_browserDriveList, Names::BrowserFolderCaption,
         Names::BrowserFolderList, Names::BrowserFileList, Names::BrowserDriveList,
         QCoreApplication::translate("qv::BrowserDialog", "Select path for Web Browser"),
         QCoreApplication::translate("qv::BrowserDialog", "Web browser folder"),
         QCoreApplication::translate("qv::BrowserDialog", "Web browser program"),
         QCoreApplication::translate("qv::BrowserDialog", "Web browser drive"), 120},
        {m_pageFolderList, m_pageFileList, m_pageDriveList, Names::PageFolderCaption, Names::PageFolderList,
         Names::PageFileList, Names::PageDriveList,
         QCoreApplication::translate("qv::BrowserDialog", "Select path of Web Page"),
         QCoreApplication::translate("qv::BrowserDialog", "Web page folder"),
         QCoreApplication::translate("qv::BrowserDialog", "Web page file"),
         QCoreApplication::translate("qv::BrowserDialog", "Web page drive"), 4560},
    };
    // The file list sits 2055 twips right of the folder list's left edge, which is the folder
    // list's 1935 width plus a 120 gap. The 4245-wide drive list runs under both.
    for (const auto &half : halves) {
        label(this, half.captionName, half.caption, half.left, 480, 4200, 255);
        half.folderList = named(new DirListBox(this), half.folderListName, half.folderAccessible);
        placeTw(half.folderList, half.left, 840, 1935, 2055);
        half.fileList = named(new FileListBox(this), half.fileListName, half.fileAccessible);
        placeTw(half.fileList, half.left + 2055, 840, 2175, 1815);
        half.driveList = named(new DriveListBox(this), half.driveListName, half.driveAccessible);
        placeTw(half.driveList, half.left, 3000, 4245, 315);
    }
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    // Centred on x 4440: it is 30 twips wide and starts 15 twips to the left of that line.
    placeTw(divider, 4440 - 15, 420, 30, 2940);

    label(this, Names::BrowserCaption, QCoreApplication::translate("qv::BrowserDialog", "Web Browser:"), 120, 3480,
          3000, 255);
    m_browserLabel =
        pathLabel(this, Names::BrowserLabel, QCoreApplication::translate("qv::BrowserDialog", "Web Browser"), 3720);
    label(this, Names::PageCaption, QCoreApplication::translate("qv::BrowserDialog", "Web Page:"), 120, 4200, 3000,
          255);
    m_pageLabel = pathLabel(this, Names::PageLabel, QCoreApplication::translate("qv::BrowserDialog", "Web Page"), 4440);
    // Only the page path wraps; the browser path stays on one line.
    m_pageLabel->setWordWrap(true);

    m_minimiseCheck =
        new QCheckBox(QCoreApplication::translate("qv::BrowserDialog", "Minimise Quorvin on Execute"), this);
    m_minimiseCheck->setObjectName(QLatin1String(Names::MinimiseCheck));
    m_minimiseCheck->setAccessibleName(m_minimiseCheck->text());
    placeTw(m_minimiseCheck, 75, 4980, 3200, 255);

    m_okButton = button(this, Names::OkButton, QCoreApplication::translate("qv::BrowserDialog", "Ok"), 3375, 1095);
    // Ok is the default button, so Enter runs it. The other two buttons have autoDefault turned
    // off, so focusing them does not take Enter away from Ok.
    m_okButton->setDefault(true);
    m_okButton->setAutoDefault(true);
    m_exitButton =
        button(this, Names::ExitButton, QCoreApplication::translate("qv::BrowserDialog", "E&xit Viewer"), 4560, 1335);
    m_setDefaultButton = button(this, Names::SetDefaultButton,
                                QCoreApplication::translate("qv::BrowserDialog", "Set as &Default"), 6120, 1335);
    m_setDefaultButton->setAutoDefault(false);
    m_exitButton->setAutoDefault(false);

    // Connected before the folders are set below, so later drive and folder changes flow through
    // the chain.
    connectHalf(m_browserDriveList, m_browserFolderList, m_browserFileList);
    connectHalf(m_pageDriveList, m_pageFolderList, m_pageFileList);
    // The full path joins the file list's current folder with the item's text.
    connect(m_browserFileList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        m_browserLabel->setText(QDir(m_browserFileList->path()).filePath(item->text()));
    });
    connect(m_pageFileList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        m_pageLabel->setText(QDir(m_pageFileList->path()).filePath(item->text()));
    });
    connect(m_okButton, &QPushButton::clicked, this, &BrowserDialog::onOk);
    connect(m_exitButton, &QPushButton::clicked, this, &BrowserDialog::onExitViewer);
    connect(m_setDefaultButton, &QPushButton::clicked, this, &BrowserDialog::onSetDefault);

    // The default browser, if one was kept; a missing file leaves the label empty.
    if (const std::optional<QString> browser = readDefaultBrowser(startDir()))
        m_browserLabel->setText(*browser);
    // Programs here carry no ending, so the browser list also shows every executable file;
    // the page list shows the long ".html" ending with ".htm".
    m_browserFileList->setAlsoShown(isProgram);
    m_browserFileList->setPattern(QStringLiteral("*.exe;*.com;*.bat"));
    m_pageFileList->setAlsoShown(isLongHtmlName);
    m_pageFileList->setPattern(QStringLiteral("*.htm"));
    // Browsers are found among the programs, not where the user keeps pages.
    const QString programs = QStringLiteral("/usr/bin");
    // Uses /usr/bin when that is a directory, otherwise the directory that was current when the
    // dialog was built.
    m_browserFolderList->setPath(QFileInfo(programs).isDir() ? programs : here);
    m_pageFolderList->setPath(here);
    // The file lists and drive lists are set directly, so they match the folder lists whether or
    // not setPath reported a change.
    m_browserFileList->setPath(m_browserFolderList->path());
    m_pageFileList->setPath(m_pageFolderList->path());
    m_browserDriveList->followFolder(m_browserFolderList->path());
    m_pageDriveList->followFolder(m_pageFolderList->path());

    // Runs through the browser half, then the page half, then the check box and the three buttons;
    // the labels are not in the chain.
    setTabOrder(m_browserFolderList, m_browserFileList);
    setTabOrder(m_browserFileList, m_browserDriveList);
    setTabOrder(m_browserDriveList, m_pageFolderList);
    setTabOrder(m_pageFolderList, m_pageFileList);
    setTabOrder(m_pageFileList, m_pageDriveList);
    setTabOrder(m_pageDriveList, m_minimiseCheck);
    setTabOrder(m_minimiseCheck, m_okButton);
    setTabOrder(m_okButton, m_exitButton);
    setTabOrder(m_exitButton, m_setDefaultButton);
}

QString BrowserDialog::startDir() const
{
    return m_host.startDir();
}

// Adds '/' only when it is missing: "/home/u" with "a.htm" gives "/home/u/a.htm", and "/" gives
// "/a.htm". With an empty fileName() the result is the folder alone, ending in '/'.
QString BrowserDialog::pageArgument() const
{
    // The page list as it stands: its folder and its selection, which may be no file at all.
    QString folder = m_pageFileList->path();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + m_pageFileList->fileName();
}

void BrowserDialog::previewPage(const QString &pagePath)
{
    // An empty browser label makes PagePreview use the desktop's own browser.
    m_preview.show(m_host.page().htmlText(), pagePath, startDir(), m_browserLabel->text());
}

// The browser label is checked first, then the page label. The path actually passed is
// pageArgument(), taken from the page file list's folder and its selection, not the page label's
// text.
void BrowserDialog::onOk()
{
    DesktopServices &services = m_registry.services();
    if (m_browserLabel->text().isEmpty()) {
        services.message(tr("Please Select a Web Browser"));
        return;
    }
    if (m_pageLabel->text().isEmpty()) {
        services.message(tr("Please Select an HTML file"));
        return;
    }
    if (m_minimiseCheck->isChecked())
        emit minimiseProgram();
    // The browser gets the page path as its one argument: no shell, no splitting at blanks.
    const QString browser = m_browserLabel->text();
    // Captures the browser text by value, so the message names the program that was started even
    // if the label changes afterwards.
    const auto stoppedAtOnce = [&services, browser](const QString &why) {
        services.message(browserStoppedMessage(browser, why), MsgIcon::Critical);
    };
    // A false return means the program could not be started at all. A program that starts and then
    // quits with an error is reported later through stoppedAtOnce.
    if (!services.startProgram(browser, {pageArgument()}, stoppedAtOnce))
        services.message(tr("Unexpected Error"), MsgIcon::Critical);
}

void BrowserDialog::onExitViewer()
{
    // Hides the window first, then tells listeners that the viewer was left.
    hide();
    emit viewerLeft();
}

// Escape and the close box come here. They run the same steps as Exit Viewer, and then
// QDialog::reject sets the Rejected result.
void BrowserDialog::reject()
{
    onExitViewer();
    QDialog::reject();
}

// Writes whatever the browser label holds. A failure shows the file's path from defaultBrowserPath
// together with the reason writeDefaultBrowser gave.
void BrowserDialog::onSetDefault()
{
    QString why;
    if (!writeDefaultBrowser(startDir(), m_browserLabel->text(), &why))
        m_registry.services().reportFailure(tr("Error can't save: %1").arg(defaultBrowserPath(startDir())), why);
}

} // namespace qv
