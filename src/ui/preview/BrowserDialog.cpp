#include "BrowserDialog.h"

#include "ControlColours.h"
#include "DirListBox.h"
#include "DriveListBox.h"
#include "FileListBox.h"
#include "PageFiles.h"
#include "PageHost.h"
#include "ProgramIcon.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>

namespace qv {

namespace {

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
    QLabel *l = label(parent, name, QString(), 120, top, 8655, 375);
    l->setAccessibleName(accessible);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setLabelColours(l, Qt::white, Qt::black);
    return l;
}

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
    QObject::connect(drive, &DriveListBox::driveChosen, dir, [dir](const QString &folder) { dir->setPath(folder); });
    QObject::connect(dir, &DirListBox::pathChanged, files, [drive, files](const QString &folder) {
        files->setPath(folder);
        drive->followFolder(folder);
    });
}

bool isProgram(const QFileInfo &file)
{
    return file.isFile() && file.isExecutable();
}

bool isLongHtmlName(const QFileInfo &file)
{
    return file.suffix().compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
}

} // namespace

BrowserDialog::BrowserDialog(WindowRegistry &registry, PageHost &host)
    : QDialog(nullptr), m_registry(registry), m_host(host)
{
    setObjectName(QStringLiteral("preview"));
    setWindowTitle(QStringLiteral("Select Web Browser"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(programIcon());
    setFixedSize(tw(8925), tw(5565));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);

    const QString here = QDir::currentPath();

    Label7 = label(this, "Label7", QStringLiteral("Double Click File to Select..."), 120, 120, 4200, 255);
    Label1 = label(this, "Label1", QStringLiteral("Select path for Web Browser"), 120, 480, 4200, 255);
    Dir1 = new DirListBox(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setAccessibleName(QStringLiteral("Web browser folder"));
    placeTw(Dir1, 120, 840, 1935, 2055);
    File1 = new FileListBox(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setAccessibleName(QStringLiteral("Web browser program"));
    placeTw(File1, 2175, 840, 2175, 1815);
    Drive1 = new DriveListBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setAccessibleName(QStringLiteral("Web browser drive"));
    placeTw(Drive1, 120, 3000, 4245, 315);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    placeTw(divider, 4440 - 15, 420, 30, 2940);

    Label2 = label(this, "Label2", QStringLiteral("Select path of Web Page"), 4560, 480, 4200, 255);
    Dir2 = new DirListBox(this);
    Dir2->setObjectName(QStringLiteral("Dir2"));
    Dir2->setAccessibleName(QStringLiteral("Web page folder"));
    placeTw(Dir2, 4560, 840, 1935, 2055);
    File2 = new FileListBox(this);
    File2->setObjectName(QStringLiteral("File2"));
    File2->setAccessibleName(QStringLiteral("Web page file"));
    placeTw(File2, 6615, 840, 2175, 1815);
    Drive2 = new DriveListBox(this);
    Drive2->setObjectName(QStringLiteral("Drive2"));
    Drive2->setAccessibleName(QStringLiteral("Web page drive"));
    placeTw(Drive2, 4560, 3000, 4245, 315);

    Label5 = label(this, "Label5", QStringLiteral("Web Browser:"), 120, 3480, 3000, 255);
    Label3 = pathLabel(this, "Label3", QStringLiteral("Web Browser"), 3720);
    Label6 = label(this, "Label6", QStringLiteral("Web Page:"), 120, 4200, 3000, 255);
    Label4 = pathLabel(this, "Label4", QStringLiteral("Web Page"), 4440);
    Label4->setWordWrap(true);

    Check1 = new QCheckBox(QStringLiteral("Minimise Quorvin on Execute"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAccessibleName(Check1->text());
    placeTw(Check1, 75, 4980, 3200, 255);

    Command1 = button(this, "Command1", QStringLiteral("Ok"), 3375, 1095);
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    Command2 = button(this, "Command2", QStringLiteral("E&xit Viewer"), 4560, 1335);
    Command3 = button(this, "Command3", QStringLiteral("Set as &Default"), 6120, 1335);
    Command3->setAutoDefault(false);
    Command2->setAutoDefault(false);

    connectHalf(Drive1, Dir1, File1);
    connectHalf(Drive2, Dir2, File2);
    connect(File1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { Label3->setText(QDir(File1->path()).filePath(item->text())); });
    connect(File2, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { Label4->setText(QDir(File2->path()).filePath(item->text())); });
    connect(Command1, &QPushButton::clicked, this, &BrowserDialog::onOk);
    connect(Command2, &QPushButton::clicked, this, &BrowserDialog::onExitViewer);
    connect(Command3, &QPushButton::clicked, this, &BrowserDialog::onSetDefault);

    // The default browser, if one was kept; a missing file leaves the label empty.
    if (const std::optional<QString> browser = readDefaultBrowser(startDir()))
        Label3->setText(*browser);
    // Programs here carry no ending, so the browser list also shows every executable file;
    // the page list shows the long ".html" ending with ".htm".
    File1->setAlsoShown(isProgram);
    File1->setPattern(QStringLiteral("*.exe;*.com;*.bat"));
    File2->setAlsoShown(isLongHtmlName);
    File2->setPattern(QStringLiteral("*.htm"));
    Dir1->setPath(here);
    Dir2->setPath(here);
    File1->setPath(Dir1->path());
    File2->setPath(Dir2->path());
    Drive1->followFolder(Dir1->path());
    Drive2->followFolder(Dir2->path());

    setTabOrder(Dir1, File1);
    setTabOrder(File1, Drive1);
    setTabOrder(Drive1, Dir2);
    setTabOrder(Dir2, File2);
    setTabOrder(File2, Drive2);
    setTabOrder(Drive2, Check1);
    setTabOrder(Check1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
}

QString BrowserDialog::startDir() const
{
    return m_host.startDir();
}

QString BrowserDialog::pageArgument() const
{
    // The page list as it stands: its folder and its selection, which may be no file at all.
    QString folder = File2->path();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + File2->fileName();
}

void BrowserDialog::onOk()
{
    DesktopServices &services = m_registry.services();
    if (Label3->text().isEmpty()) {
        services.message(QStringLiteral("Please Select a Web Browser"));
        return;
    }
    if (Label4->text().isEmpty()) {
        services.message(QStringLiteral("Please Select an HTML file"));
        return;
    }
    if (Check1->isChecked())
        emit minimiseProgram();
    // The browser gets the page path as its one argument: no shell, no splitting at blanks.
    if (!services.startProgram(Label3->text(), {pageArgument()}))
        services.message(QStringLiteral("Unexpected Error"), MsgIcon::Critical);
}

void BrowserDialog::onExitViewer()
{
    hide();
    emit viewerLeft();
}

void BrowserDialog::reject()
{
    onExitViewer();
    QDialog::reject();
}

void BrowserDialog::onSetDefault()
{
    if (!writeDefaultBrowser(startDir(), Label3->text()))
        m_registry.services().message(QStringLiteral("Error can't save: ") + defaultBrowserPath(startDir()));
}

} // namespace qv
