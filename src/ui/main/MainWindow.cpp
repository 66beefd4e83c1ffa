#include "MainWindow.h"

#include "AboutBox.h"
#include "BrowserDialog.h"
#include "ControlColours.h"
#include "Controls.h"
#include "DirListBox.h"
#include "ElementEdit.h"
#include "ElementEditor.h"
#include "ElementLookup.h"
#include "LayoutsDialog.h"
#include "LinkDialog.h"
#include "MailFormDialog.h"
#include "PictureBox.h"
#include "PictureDialog.h"
#include "ProgramIcon.h"
#include "RuleDialog.h"
#include "StartUpWizard.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace qv {

namespace {

const QString NothingSelectedMessage = QStringLiteral("Please Select a Procedure from the list above");

QLabel *heading(QWidget *parent, const char *name, const QString &caption, int left, int top, int width)
{
    QLabel *l = makeLabel(parent, name, caption, left, top, width, 435);
    QFont f(QStringLiteral("Arial"), 18);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromLatin1(name));
    o->setAccessibleName(caption.trimmed());
    placeTw(o, left, top, 2055, 240);
    return o;
}

// A thin grey-and-white separator of the button panel.
void separator(QWidget *parent, int left, int top, int width, int height)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(width > height ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    placeTw(line, left, top, std::max(width, 30), std::max(height, 30));
}

QPlainTextEdit *textBox(QWidget *parent, const char *name)
{
    auto *t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return t;
}

} // namespace

MainWindow::MainWindow(WindowRegistry &registry) : QWidget(nullptr), m_registry(registry)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(programIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);
    resize(tw(11925), tw(8055));
    buildControls();

    m_htmlStore = std::make_unique<TextBoxStore>(Text1);
    m_guideStore = std::make_unique<TextBoxStore>(Text2);
    m_listStore = std::make_unique<ListWidgetStore>(List1);
    m_page = std::make_unique<PageDocument>(*m_htmlStore, *m_guideStore, *m_listStore);
    // The guide and the list start in their design colours; the page's colours follow them.
    m_page->coloursChanged = [this](const PageColours &c) { paintColours(c); };
    m_page->setGuideColours(0xFFFFFF, 0x000000);
    m_page->setListColours(toDisplay(List1->palette().color(QPalette::Base)),
                           toDisplay(List1->palette().color(QPalette::Text)));

    setCaptionUntitled();
    applyLayout(Layout::ListAndGuide);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    Text1 = textBox(this, "Text1");
    Text1->setAccessibleName(QStringLiteral("HTML"));
    placeTw(Text1, 105, 345, 7110, 3375);
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(8.25);
    Text1->setFont(sans);
    setTextColour(Text1, toQColor(0xFF0000));

    Text2 = textBox(this, "Text2");
    Text2->setAccessibleName(QStringLiteral("Rough guide"));
    placeTw(Text2, 105, 4140, 7110, 3825);
    QFont guideFont(QStringLiteral("MS Sans Serif"), 12);
    Text2->setFont(guideFont);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Elements"));
    placeTw(List1, 105, 3975, 7095, 3570);
    List1->hide();

    Text3 = textBox(this, "Text3");
    Text3->setPlainText(QStringLiteral("Text3"));
    Text3->hide();

    hdir = new DirListBox(this);
    hdir->setObjectName(QStringLiteral("hdir"));
    hdir->setPath(QDir::currentPath());
    hdir->hide();

    Label3 = makeLabel(this, "Label3", QStringLiteral("HTML File:"), 105, 75, 3000, 255);
    Label2 = makeLabel(this, "Label2", QStringLiteral("Rough Guide to how it looks:"), 105, 3810, 2680, 255);
    Command17 = makeButton(this, "Command17", QStringLiteral("&Edit..."), 2805, 3730, 1320, 420);
    Command18 = makeButton(this, "Command18", QStringLiteral("&Remove"), 4145, 3730, 1320, 420);

    separator(this, 7350, 0, 30, 6900);
    Label4 = heading(this, "Label4", QStringLiteral("Insert"), 7890, 75, 1500);
    Command1 = makeButton(this, "Command1", QStringLiteral("TEXT"), 7530, 570, 1965, 375);
    Command2 = makeButton(this, "Command2", QStringLiteral("PICTURE"), 7530, 975, 1965, 375);
    Command3 = makeButton(this, "Command3", QStringLiteral("LINK"), 7530, 1380, 1965, 375);
    Command15 = makeButton(this, "Command15", QStringLiteral("FORM"), 7530, 1785, 1965, 375);
    Command7 = makeButton(this, "Command7", QStringLiteral("HORIZONTAL LINE"), 7545, 2220, 1950, 285);
    Command16 = makeButton(this, "Command16", QStringLiteral("NEW LINE"), 7545, 2520, 1950, 285);

    separator(this, 9600, 0, 30, 2880);
    Label8 = heading(this, "Label8", QStringLiteral("View"), 9960, 105, 1500);
    Option1 = option(this, "Option1", QStringLiteral("    HTML"), 9735, 780);
    Option3 = option(this, "Option3", QStringLiteral("    Guide"), 9735, 1020);
    Option2 = option(this, "Option2", QStringLiteral("    List and Guide"), 9735, 1260);
    Option4 = option(this, "Option4", QStringLiteral("    List"), 9735, 1470);
    Option2->setChecked(true);
    Command19 = makeButton(this, "Command19", QStringLiteral("More..."), 10950, 1590, 855, 285);

    separator(this, 9630, 1890, 2200, 30);
    Label10 = heading(this, "Label10", QStringLiteral("Edit"), 10140, 1845 + 60, 1400);
    Command14 = makeButton(this, "Command14", QStringLiteral("Title/Background"), 9690, 2415, 2055, 345);

    separator(this, 7380, 2880, 4500, 30);
    Label5 = heading(this, "Label5", QStringLiteral("File"), 8100, 2955, 1200);
    Command5 = makeButton(this, "Command5", QStringLiteral("New..."), 7560, 3465, 1935, 285);
    Command8 = makeButton(this, "Command8", QStringLiteral("Open..."), 7560, 3765, 1935, 285);
    Command9 = makeButton(this, "Command9", QStringLiteral("Save..."), 7560, 4065, 1935, 285);
    Command10 = makeButton(this, "Command10", QStringLiteral("Save As..."), 7560, 4365, 1935, 285);
    Command4 = makeButton(this, "Command4", QStringLiteral("Preview..."), 7560, 4665, 1935, 285);
    Command6 = makeButton(this, "Command6", QStringLiteral("Quit"), 7560, 4980, 1935, 285);
    Command9->setEnabled(false);

    Label6 = heading(this, "Label6", QStringLiteral("Help"), 10200, 2940, 1200);
    Command11 = makeButton(this, "Command11", QStringLiteral("Help on Help"), 9690, 3465, 2055, 285);
    Command13 = makeButton(this, "Command13", QStringLiteral("Contents"), 9690, 3765, 2055, 285);
    Command12 = makeButton(this, "Command12", QStringLiteral("About"), 9690, 4065, 2055, 285);

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Quorvin"));
    Picture1->setFrameShape(QFrame::NoFrame);
    Picture1->setPixmap(programIcon());
    placeTw(Picture1, 9720, 4770, 480, 480);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    placeTw(Frame1, 7620, 5895, 4125, 735);
    Label7 = new QLabel(QStringLiteral("untitled.html"), Frame1);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setGeometry(tw(60), tw(60), tw(4125 - 120), tw(735 - 120));

    connect(Command16, &QPushButton::clicked, this, &MainWindow::onNewLine);
    connect(Command1, &QPushButton::clicked, this, &MainWindow::onText);
    connect(Command2, &QPushButton::clicked, this, &MainWindow::onPicture);
    connect(Command3, &QPushButton::clicked, this, &MainWindow::onLink);
    connect(Command15, &QPushButton::clicked, this, &MainWindow::onForm);
    connect(Command7, &QPushButton::clicked, this, &MainWindow::onHorizontalLine);
    for (QRadioButton *o : {Option1, Option2, Option3, Option4})
        connect(o, &QRadioButton::clicked, this, &MainWindow::onViewOption);
    connect(Command19, &QPushButton::clicked, this, &MainWindow::onMore);
    connect(Command14, &QPushButton::clicked, this, &MainWindow::onTitleBackground);
    connect(Command5, &QPushButton::clicked, this, &MainWindow::onNew);
    connect(Command8, &QPushButton::clicked, this, &MainWindow::onOpen);
    connect(Command9, &QPushButton::clicked, this, &MainWindow::onSave);
    connect(Command10, &QPushButton::clicked, this, &MainWindow::onSaveAs);
    connect(Command4, &QPushButton::clicked, this, &MainWindow::onPreview);
    connect(Command6, &QPushButton::clicked, this, &MainWindow::quit);
    connect(Command17, &QPushButton::clicked, this, &MainWindow::onEdit);
    connect(List1, &QListWidget::itemDoubleClicked, this, &MainWindow::onEdit);
    connect(Command18, &QPushButton::clicked, this, &MainWindow::onRemove);
    // The list's selection decides the Remove button, by mouse or by keyboard.
    connect(List1, &QListWidget::itemClicked, this, &MainWindow::onListClicked);
    connect(List1, &QListWidget::itemSelectionChanged, this, &MainWindow::onListClicked);
    connect(Command11, &QPushButton::clicked, this, &MainWindow::onHelpOnHelp);
    connect(Command13, &QPushButton::clicked, this, &MainWindow::onContents);
    connect(Command12, &QPushButton::clicked, this, &MainWindow::onAbout);
    connect(Picture1, &PictureBox::doubleClicked, this, &MainWindow::onIconDoubleClicked);
}

QString MainWindow::hdirPath() const
{
    return hdir->path();
}

void MainWindow::setCaptionUntitled()
{
    setWindowTitle(QStringLiteral("Quorvin - untitled.html"));
}

void MainWindow::setCaptionTitle(const QString &title)
{
    setWindowTitle(QStringLiteral("Quorvin - (") + title + QStringLiteral(")"));
}

void MainWindow::paintColours(const PageColours &c)
{
    setBoxColours(Text2, toQColor(c.guideBack), toQColor(c.guideFore));
    setBoxColours(List1, toQColor(c.listBack), toQColor(c.listFore));
}

void MainWindow::applyLayout(Layout layout)
{
    m_layout = layout;
    const bool listShown = layout == Layout::ListAndGuide || layout == Layout::ListAndHtml || layout == Layout::List;
    QWidget *upper = nullptr;
    QWidget *lower = nullptr;
    switch (layout) {
    case Layout::ListAndGuide:
        upper = List1;
        lower = Text2;
        break;
    case Layout::ListAndHtml:
        upper = List1;
        lower = Text1;
        break;
    case Layout::HtmlAndGuide:
        upper = Text1;
        lower = Text2;
        break;
    case Layout::List: upper = List1; break;
    case Layout::Html: upper = Text1; break;
    case Layout::Guide: upper = Text2; break;
    }
    for (QWidget *box : {static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text2), static_cast<QWidget *>(List1)})
        box->setVisible(box == upper || box == lower);

    const int width = upper == List1 ? 7095 : 7110;
    const int upperHeight = lower ? 3375 : (upper == List1 ? 7275 : 7620);
    placeTw(upper, 105, 345, width, upperHeight);
    if (lower)
        placeTw(lower, 105, 4140, 7110, 3825);

    if (layout == Layout::Guide) {
        Label3->hide();
        Label2->show();
        moveTw(Label2, 105, 75);
        Label2->setText(QStringLiteral("Rough Guide to how it looks:"));
    } else {
        Label3->show();
        Label3->setText(upper == List1 ? QStringLiteral("List View:") : QStringLiteral("HTML File:"));
        Label2->setVisible(lower != nullptr);
        moveTw(Label2, 105, 3810);
        Label2->setText(lower == Text1 ? QStringLiteral("HTML Guide:")
                                       : QStringLiteral("Rough Guide to how it looks:"));
    }

    Command17->setVisible(listShown);
    Command18->setVisible(listShown);
    if (listShown) {
        const int top = 345 + upperHeight + 10;
        const int editLeft = 105 + 2700;
        moveTw(Command17, editLeft, top);
        moveTw(Command18, editLeft + 1320 + 20, top);
    }
}

void MainWindow::quit()
{
    if (m_quitting || !savePrompt())
        return;
    m_quitting = true;
    m_registry.shutdown();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing through the frame acts as Quit; the shutdown itself closes this window too.
    if (m_quitting || m_registry.hasEnded() || m_registry.isShuttingDown()) {
        event->accept();
        return;
    }
    event->ignore();
    quit();
}

void MainWindow::onNewLine()
{
    m_page->insertLineBreak();
}

// The element buttons below are wired by their own dialogs.

void MainWindow::onText()
{
    TextDialog *dialog = m_registry.get<TextDialog>();
    dialog->prepareNew();
    m_registry.showModal(dialog);
}

void MainWindow::onPicture()
{
    // A dialog that the element editor filled but did not open keeps its values.
    PictureDialog *dialog = m_registry.get<PictureDialog>();
    dialog->prepareNew();
    m_registry.showModal(dialog);
}

void MainWindow::onLink()
{
    LinkDialog *dialog = m_registry.get<LinkDialog>();
    dialog->resetForNewLink();
    m_registry.showModal(dialog);
}

void MainWindow::onForm()
{
    // Nothing is reset: a form under construction shows again as it was left.
    m_registry.showModal(m_registry.get<MailFormDialog>());
}

void MainWindow::onHorizontalLine()
{
    m_registry.showModal(m_registry.get<RuleDialog>());
}

// The view options and More... choose a layout.

void MainWindow::onViewOption()
{
    const QObject *option = sender();
    if (option == Option1)
        applyLayout(Layout::Html);
    else if (option == Option3)
        applyLayout(Layout::Guide);
    else if (option == Option2)
        applyLayout(Layout::ListAndGuide);
    else if (option == Option4)
        applyLayout(Layout::List);
}

void MainWindow::chooseLayout(Layout layout)
{
    QRadioButton *option = nullptr;
    switch (layout) {
    case Layout::Html: option = Option1; break;
    case Layout::Guide: option = Option3; break;
    case Layout::List: option = Option4; break;
    case Layout::ListAndGuide:
    case Layout::ListAndHtml:
    case Layout::HtmlAndGuide: break;
    }
    for (QRadioButton *o : {Option1, Option2, Option3, Option4}) {
        // Exclusive buttons refuse to be cleared one by one.
        o->setAutoExclusive(false);
        o->setChecked(o == option);
        o->setAutoExclusive(true);
    }
    applyLayout(layout);
}

void MainWindow::onMore()
{
    m_registry.showModal(m_registry.get<LayoutsDialog>());
}

// Title and background editor.

void MainWindow::onTitleBackground()
{
    m_registry.showModal(m_registry.get<TitleBackgroundDialog>());
}

// Page files.

namespace {

const QString Untitled = QStringLiteral("untitled.html");
const QString SaveAsTitle = QStringLiteral("Save As...");

} // namespace

PageFiles MainWindow::pageFiles()
{
    PageFiles files(*m_page);
    files.setFileLabel = [this](const QString &path) { setFileLabel(path); };
    files.enableSave = [this] { Command9->setEnabled(true); };
    // Selecting an entry has the effects of a click on it.
    files.entrySelected = [this](int) { onListClicked(); };
    return files;
}

QString MainWindow::chooseFile(bool save, const QString &title, const QString &filter, const QString &defaultExt)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.filterIndex = 1;
    request.defaultExt = defaultExt;
    request.initialDir = m_initDir;
    DesktopServices &services = m_registry.services();
    QString path = save ? services.saveFileName(request) : services.openFileName(request);
    if (path.isEmpty())
        return path;
    // A name typed without an ending gets the default one.
    if (!defaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty() && !path.endsWith(QLatin1Char('.')))
        path += QLatin1Char('.') + defaultExt;
    // The current directory follows the chosen file: the start directory after New comes from it.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

bool MainWindow::writePageFiles(const QString &path)
{
    PageFiles files = pageFiles();
    if (files.writePageFiles(path))
        return true;
    m_registry.services().message(QStringLiteral("Error can't save: ") + path, MsgIcon::None, MsgButtons::Ok);
    return false;
}

bool MainWindow::savePrompt()
{
    const MsgAnswer answer = m_registry.services().message(QStringLiteral("Do you wish to save ") + fileLabel(),
                                                           MsgIcon::Question, MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Cancel)
        return false;
    if (answer != MsgAnswer::Yes)
        return true;
    if (fileLabel() != Untitled)
        return writePageFiles(fileLabel());
    const QString path =
        chooseFile(true, SaveAsTitle, QStringLiteral("HTML Files, (*.HTML)|*.HTML|"), QStringLiteral("HTML"));
    // Cancelling the dialog counts as No. A failed write stops, so that nothing unsaved is thrown away.
    if (path.isEmpty())
        return true;
    return writePageFiles(path);
}

void MainWindow::onNew()
{
    if (!savePrompt())
        return;
    WindowRegistry &registry = m_registry;
    static const char *const destroyed[] = {"start",   "edittb",  "enterpicture", "advanced",
                                            "Address", "addlink", "hr",           "ab"};
    for (const char *name : destroyed)
        registry.destroyWindow(registry.byName(QString::fromLatin1(name)));
    // This window goes with its page; loading the wizard makes a fresh one.
    registry.destroyWindow(this);
    // The wizard opens without waiting, as at start-up.
    StartUpWizard *wizard = registry.get<StartUpWizard>();
    wizard->show();
    registry.get<MainWindow>()->Command9->setEnabled(false);
}

void MainWindow::onOpen()
{
    if (!savePrompt())
        return;
    const QString path =
        chooseFile(false, QStringLiteral("Open HTML File"), QStringLiteral("HTML Files, (*.HTML)|*.HTML|"), QString());
    if (path.isEmpty())
        return;
    PageFiles files = pageFiles();
    if (files.openPageFiles(path) == PageFiles::OpenResult::Failed)
        m_registry.services().message(QStringLiteral("Error:\nCan't Open ") + path, MsgIcon::None, MsgButtons::Ok);
}

void MainWindow::onSave()
{
    writePageFiles(fileLabel());
}

void MainWindow::onSaveAs()
{
    QString path =
        chooseFile(true, SaveAsTitle, QStringLiteral("HTML Files, (*.html)|*.html|"), QStringLiteral("html"));
    if (path.isEmpty())
        return;
    if (path.endsWith(QLatin1String(".htm")))
        path += QLatin1Char('l');
    writePageFiles(path);
}

// Browser preview.

void MainWindow::onPreview()
{
    m_registry.showModal(m_registry.get<BrowserDialog>());
}

// Element editing through the list.

void MainWindow::onEdit()
{
    editSelectedElement(m_registry, *m_page, sender() == List1 ? EditTrigger::DoubleClick : EditTrigger::Button);
}

void MainWindow::onRemove()
{
    DesktopServices &desk = m_registry.services();
    const int index = m_page->list().currentIndex();
    if (index < 0 || m_page->list().entry(index).isEmpty()) {
        desk.message(NothingSelectedMessage, MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    if (desk.message(QStringLiteral("About to delete the selected procedure, Delete?"), MsgIcon::Question,
                     MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // A removed entry leaves none selected, so a second Remove asks for a selection again.
    if (removeElement(*m_page, index) == RemoveResult::NotFound)
        desk.message(QStringLiteral("The selected procedure could not be found in the HTML, so nothing was "
                                    "deleted.\n\nIt may have been changed by hand in the HTML view."),
                     MsgIcon::Information, MsgButtons::Ok);
    m_page->caretsToEnd();
}

void MainWindow::onListClicked()
{
    const int index = m_page->list().currentIndex();
    // Only a selected entry decides; losing the selection keeps the last state.
    if (index < 0)
        return;
    const ElementKind kind = entryKind(m_page->list().entry(index));
    Command18->setEnabled(kind != ElementKind::MailForm && kind != ElementKind::HorizontalLine &&
                          kind != ElementKind::LineBreak);
}

// Help and about.

void MainWindow::onHelpOnHelp()
{
    m_registry.services().showHelp(HelpOnHelpBook, QString());
}

void MainWindow::onContents()
{
    m_registry.services().showHelpTopic(QStringLiteral("Contents"));
}

void MainWindow::onAbout()
{
    AboutBox *box = m_registry.get<AboutBox>();
    box->show();
    box->raise();
    box->activateWindow();
}

void MainWindow::onIconDoubleClicked()
{
    m_registry.services().message(QStringLiteral("WOW!\n\nYou have won a billion dollars!!!\n\nhehehehehe..."));
}

} // namespace qv
