#include "MainWindow.h"

#include "AboutBox.h"
#include "AddAddressDialog.h"
#include "AddressBookDialog.h"
#include "AdvancedTextDialog.h"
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
#include "PageHeadEdit.h"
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
#include <QFont>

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
    setObjectName(QLatin1String(Names::Window));
    setWindowIcon(programIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);
    resize(tw(11925), tw(8055));
    buildControls();
    setUpKeys();
    setUpSpace();

    m_htmlStore = std::make_unique<WatchedTextStore>(m_htmlView);
    m_guideStore = std::make_unique<WatchedTextStore>(m_guideView);
    m_listStore = std::make_unique<WatchedListStore>(m_elementList);
    m_page = std::make_unique<PageDocument>(*m_htmlStore, *m_guideStore, *m_listStore);
    // The guide and the list start in their design colours; the page's colours follow them.
    m_page->coloursChanged = [this](const PageColours &c) {
        paintColours(c);
        if (m_undo)
            m_undo->noteProgramChange();
    };
    m_page->setGuideColours(0xFFFFFF, 0x000000);
    m_page->setListColours(toDisplay(m_elementList->palette().color(QPalette::Base)),
                           toDisplay(m_elementList->palette().color(QPalette::Text)));

    // The page's history starts here, with the page as it now stands.
    m_undo = new PageUndo(*m_page, *m_htmlStore, *m_guideStore, *m_listStore, this);
    m_undo->fileState = [this] { return fileState(); };
    m_undo->setFileState = [this](const PageUndo::FileState &state) { setFileState(state); };
    m_undo->setButtons(m_undoButton, m_redoButton);
    connect(m_undo, &PageUndo::edited, this, [this](bool byHand) {
        setWindowModified(m_undo->isModified());
        Q_EMIT pageEdited(byHand);
    });

    setCaptionUntitled();
    applyLayout(Layout::ListAndGuide);
    announcePageChanges();
}

MainWindow::~MainWindow()
{
    // The views outlive this part of the window: as they go, what they announce must no longer
    // reach it.
    m_htmlView->disconnect(this);
    m_guideView->disconnect(this);
    m_elementList->disconnect(this);
    m_elementList->model()->disconnect(this);
}

QPushButton *MainWindow::commandButton(const char *name, const QString &caption, int left, int top, int width,
                                       int height, void (MainWindow::*onClick)())
{
    QPushButton *button = makeButton(this, name, caption, left, top, width, height);
    connect(button, &QPushButton::clicked, this, onClick);
    return button;
}

// The controls are made in the order that Tab follows.
void MainWindow::buildControls()
{
    // The page's three views: HTML, rough guide and the list of elements.
    m_htmlView = textBox(this, Names::HtmlView);
    m_htmlView->setAccessibleName(QStringLiteral("HTML"));
    placeTw(m_htmlView, 105, 345, 7110, 3375);
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(8.25);
    m_htmlView->setFont(sans);
    setTextColour(m_htmlView, toQColor(0xFF0000));

    m_guideView = textBox(this, Names::GuideView);
    m_guideView->setAccessibleName(QStringLiteral("Rough guide"));
    placeTw(m_guideView, 105, 4140, 7110, 3825);
    QFont guideFont(QStringLiteral("MS Sans Serif"), 12);
    m_guideView->setFont(guideFont);

    m_elementList = new QListWidget(this);
    m_elementList->setObjectName(QLatin1String(Names::ElementList));
    m_elementList->setAccessibleName(QStringLiteral("Elements"));
    placeTw(m_elementList, 105, 3975, 7095, 3570);
    m_elementList->hide();
    // A double click edits the element; the selection, by mouse or by keyboard, decides the Remove button.
    connect(m_elementList, &QListWidget::itemDoubleClicked, this, &MainWindow::onEdit);
    connect(m_elementList, &QListWidget::itemClicked, this, &MainWindow::onListClicked);
    connect(m_elementList, &QListWidget::itemSelectionChanged, this, &MainWindow::onListClicked);
    // The entry the user picks, by mouse or keys, is shown in the page view; the program's own
    // selections (a save goes through every entry) are not.
    connect(m_elementList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit entrySelected(m_elementList->row(item)); });
    connect(m_elementList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && m_elementList->hasFocus())
            emit entrySelected(row);
    });

    // A hidden work buffer; like every new text box it starts with its own name as its text.
    m_scratchBox = textBox(this, Names::ScratchBox);
    m_scratchBox->setPlainText(QLatin1String(Names::ScratchBox));
    m_scratchBox->hide();

    // Hidden: holds the current directory at creation, from which the start directory is taken.
    m_startDirList = new DirListBox(this);
    m_startDirList->setObjectName(QLatin1String(Names::StartDirList));
    m_startDirList->setPath(QDir::currentPath());
    m_startDirList->hide();

    m_upperCaption = makeLabel(this, Names::UpperCaption, QStringLiteral("HTML F&ile:"), 105, 75, 3000, 255);
    m_lowerCaption =
        makeLabel(this, Names::LowerCaption, QStringLiteral("Rough Gui&de to how it looks:"), 105, 3810, 2680, 255);
    m_editButton =
        commandButton(Names::EditButton, QStringLiteral("&Edit..."), 2805, 3730, 1320, 420, &MainWindow::onEdit);
    m_removeButton =
        commandButton(Names::RemoveButton, QStringLiteral("&Remove"), 4145, 3730, 1320, 420, &MainWindow::onRemove);

    separator(this, 7350, 0, 30, 6900);
    m_insertHeading = heading(this, Names::InsertHeading, QStringLiteral("Insert"), 7890, 75, 1500);
    m_textButton = commandButton(Names::TextButton, QStringLiteral("TE&XT"), 7530, 570, 1965, 375, &MainWindow::onText);
    m_pictureButton =
        commandButton(Names::PictureButton, QStringLiteral("PICT&URE"), 7530, 975, 1965, 375, &MainWindow::onPicture);
    m_linkButton =
        commandButton(Names::LinkButton, QStringLiteral("LIN&K"), 7530, 1380, 1965, 375, &MainWindow::onLink);
    m_formButton =
        commandButton(Names::FormButton, QStringLiteral("&FORM"), 7530, 1785, 1965, 375, &MainWindow::onForm);
    m_horizontalLineButton = commandButton(Names::HorizontalLineButton, QStringLiteral("HORI&ZONTAL LINE"), 7545, 2220,
                                           1950, 285, &MainWindow::onHorizontalLine);
    m_newLineButton =
        commandButton(Names::NewLineButton, QStringLiteral("NEW &LINE"), 7545, 2520, 1950, 285, &MainWindow::onNewLine);

    separator(this, 9600, 0, 30, 2880);
    m_viewHeading = heading(this, Names::ViewHeading, QStringLiteral("&View"), 9960, 105, 1500);
    m_htmlOption = option(this, Names::HtmlOption, QStringLiteral("    HTML"), 9735, 780);
    m_guideOption = option(this, Names::GuideOption, QStringLiteral("    Guide"), 9735, 1020);
    m_listAndGuideOption = option(this, Names::ListAndGuideOption, QStringLiteral("    List and Guide"), 9735, 1260);
    m_listOption = option(this, Names::ListOption, QStringLiteral("    List"), 9735, 1470);
    m_listAndGuideOption->setChecked(true);
    for (QRadioButton *o : {m_htmlOption, m_listAndGuideOption, m_guideOption, m_listOption})
        connect(o, &QRadioButton::clicked, this, &MainWindow::onViewOption);
    m_moreButton =
        commandButton(Names::MoreButton, QStringLiteral("&More..."), 10950, 1590, 855, 285, &MainWindow::onMore);
    // The page as a browser draws it, in a window of its own beside this one.
    m_pageButton = commandButton(Names::PageButton, QStringLiteral("Pa&ge"), 10950, 975, 855, 285, &MainWindow::onPage);

    separator(this, 9630, 1890, 2200, 30);
    m_editHeading = heading(this, Names::EditHeading, QStringLiteral("Edit"), 10140, 1845 + 60, 1400);
    m_titleBackgroundButton = commandButton(Names::TitleBackgroundButton, QStringLiteral("&Title/Background"), 9690,
                                            2415, 2055, 345, &MainWindow::onTitleBackground);

    separator(this, 7380, 2880, 4500, 30);
    m_fileHeading = heading(this, Names::FileHeading, QStringLiteral("File"), 8100, 2955, 1200);
    m_newButton = commandButton(Names::NewButton, QStringLiteral("&New..."), 7560, 3465, 1935, 285, &MainWindow::onNew);
    m_openButton =
        commandButton(Names::OpenButton, QStringLiteral("&Open..."), 7560, 3765, 1935, 285, &MainWindow::onOpen);
    m_saveButton =
        commandButton(Names::SaveButton, QStringLiteral("&Save..."), 7560, 4065, 1935, 285, &MainWindow::onSave);
    m_saveAsButton =
        commandButton(Names::SaveAsButton, QStringLiteral("Save &As..."), 7560, 4365, 1935, 285, &MainWindow::onSaveAs);
    m_previewButton = commandButton(Names::PreviewButton, QStringLiteral("&Preview..."), 7560, 4665, 1935, 285,
                                    &MainWindow::onPreview);
    m_browserButton = commandButton(Names::BrowserButton, QStringLiteral("&Web Browser..."), 7560, 4965, 1935, 285,
                                    &MainWindow::onBrowser);
    m_browserButton->setToolTip(QStringLiteral("Choose the web browser that Preview uses"));
    m_quitButton = commandButton(Names::QuitButton, QStringLiteral("&Quit"), 7560, 5280, 1935, 285, &MainWindow::quit);
    // Save has nothing to write to until the page has a file.
    m_saveButton->setEnabled(false);
    // Undo and Redo of the whole page, beside Quit under the help buttons; PageUndo handles them.
    // Every letter of their names is another control's mnemonic, so they show the desktop's arrows
    // and are reached by their keys, which their tooltips give.
    m_undoButton = makeButton(this, Names::UndoButton, QString(QChar(0x21B6)), 9690, 5280, 1005, 285);
    m_undoButton->setAccessibleName(QStringLiteral("Undo"));
    m_undoButton->setToolTip(QStringLiteral("Undo (Ctrl+Z)"));
    m_redoButton = makeButton(this, Names::RedoButton, QString(QChar(0x21B7)), 10740, 5280, 1005, 285);
    m_redoButton->setAccessibleName(QStringLiteral("Redo"));
    m_redoButton->setToolTip(QStringLiteral("Redo (Ctrl+Shift+Z, Ctrl+Y)"));
    // The arrows alone say what the buttons do: drawn large enough to be read at a glance.
    QFont arrows = m_undoButton->font();
    arrows.setPointSizeF(arrows.pointSizeF() * 1.5);
    arrows.setBold(true);
    m_undoButton->setFont(arrows);
    m_redoButton->setFont(arrows);

    m_helpHeading = heading(this, Names::HelpHeading, QStringLiteral("Help"), 10200, 2940, 1200);
    m_helpOnHelpButton = commandButton(Names::HelpOnHelpButton, QStringLiteral("&Help on Help"), 9690, 3465, 2055, 285,
                                       &MainWindow::onHelpOnHelp);
    m_contentsButton = commandButton(Names::ContentsButton, QStringLiteral("&Contents"), 9690, 3765, 2055, 285,
                                     &MainWindow::onContents);
    m_aboutButton =
        commandButton(Names::AboutButton, QStringLiteral("A&bout"), 9690, 4065, 2055, 285, &MainWindow::onAbout);

    m_programIcon = makeProgramIconBox(this, Names::ProgramIcon, 9720, 4770);
    m_programIcon->setAccessibleName(QStringLiteral("Quorvin"));
    connect(m_programIcon, &PictureBox::doubleClicked, this, &MainWindow::onIconDoubleClicked);

    // The page file's name, in a sunken frame at the bottom of the panel.
    m_fileFrame = new QFrame(this);
    m_fileFrame->setObjectName(QLatin1String(Names::FileFrame));
    m_fileFrame->setFrameShape(QFrame::Box);
    m_fileFrame->setFrameShadow(QFrame::Sunken);
    placeTw(m_fileFrame, 7620, 5895, 4125, 735);
    m_fileLabel = new QLabel(QStringLiteral("untitled.html"), m_fileFrame);
    m_fileLabel->setObjectName(QLatin1String(Names::FileLabel));
    m_fileLabel->setWordWrap(true);
    m_fileLabel->setAlignment(Qt::AlignCenter);
    m_fileLabel->setGeometry(tw(60), tw(60), tw(4125 - 120), tw(735 - 120));
}

QString MainWindow::folderAtCreation() const
{
    return m_startDirList->path();
}

QString MainWindow::fileLabel() const
{
    return m_fileLabel->text();
}

void MainWindow::setFileLabel(const QString &text)
{
    m_fileLabel->setText(text);
    // The page's pictures are found in its file's folder.
    emit pageChanged(false);
}

// "[*]" shows where the caption marks a page changed since it was started, opened or saved.
void MainWindow::setCaptionUntitled()
{
    setWindowTitle(QStringLiteral("Quorvin - untitled.html[*]"));
}

void MainWindow::setCaptionTitle(const QString &title)
{
    setWindowTitle(QStringLiteral("Quorvin - (") + title + QStringLiteral(")[*]"));
}

bool MainWindow::isPageModified() const
{
    return m_undo->isModified();
}

PageUndo::FileState MainWindow::fileState() const
{
    return {fileLabel(), m_saveButton->isEnabled(), windowTitle()};
}

void MainWindow::setFileState(const PageUndo::FileState &state)
{
    setFileLabel(state.label);
    m_saveButton->setEnabled(state.saveEnabled);
    setWindowTitle(state.caption);
}

void MainWindow::onPageStarted()
{
    if (m_replacedPage) {
        m_undo->startAfter(m_replacedPage->first, m_replacedPage->second);
        m_replacedPage.reset();
    } else {
        m_undo->startAfresh();
    }
}

void MainWindow::restorePage(const RecoveryContent &content)
{
    content.restoreInto(*m_page);
    setFileLabel(content.fileLabel);
    m_saveButton->setEnabled(content.fileLabel != QLatin1String("untitled.html"));
    const HeadReadBack head = readPageHead(content.html);
    if (head.hasTitle)
        setCaptionTitle(head.title);
    else
        setCaptionUntitled();
    m_undo->startRestored();
}

void MainWindow::setCaptionFromPage(const QString &fileName)
{
    const HeadReadBack head = readPageHead(m_page->htmlText());
    if (head.hasTitle)
        setCaptionTitle(head.title);
    else
        setWindowTitle(QStringLiteral("Quorvin - ") + fileName + QStringLiteral("[*]"));
}

void MainWindow::paintColours(const PageColours &c)
{
    setBoxColours(m_guideView, toQColor(c.guideBack), toQColor(c.guideFore));
    setBoxColours(m_elementList, toQColor(c.listBack), toQColor(c.listFore));
}

void MainWindow::applyLayout(Layout layout)
{
    m_layout = layout;
    const bool listShown = layout == Layout::ListAndGuide || layout == Layout::ListAndHtml || layout == Layout::List;
    QWidget *upper = nullptr;
    QWidget *lower = nullptr;
    switch (layout) {
    case Layout::ListAndGuide:
        upper = m_elementList;
        lower = m_guideView;
        break;
    case Layout::ListAndHtml:
        upper = m_elementList;
        lower = m_htmlView;
        break;
    case Layout::HtmlAndGuide:
        upper = m_htmlView;
        lower = m_guideView;
        break;
    case Layout::List: upper = m_elementList; break;
    case Layout::Html: upper = m_htmlView; break;
    case Layout::Guide: upper = m_guideView; break;
    }
    for (QWidget *box : {static_cast<QWidget *>(m_htmlView), static_cast<QWidget *>(m_guideView),
                         static_cast<QWidget *>(m_elementList)})
        box->setVisible(box == upper || box == lower);

    const int width = upper == m_elementList ? 7095 : 7110;
    const int upperHeight = lower ? 3375 : (upper == m_elementList ? 7275 : 7620);
    placeTw(upper, 105, 345, width, upperHeight);
    if (lower)
        placeTw(lower, 105, 4140, 7110, 3825);

    if (layout == Layout::Guide) {
        m_upperCaption->hide();
        m_lowerCaption->show();
        moveTw(m_lowerCaption, 105, 75);
        m_lowerCaption->setText(QStringLiteral("Rough Gui&de to how it looks:"));
    } else {
        m_upperCaption->show();
        m_upperCaption->setText(upper == m_elementList ? QStringLiteral("L&ist View:") : QStringLiteral("HTML F&ile:"));
        m_lowerCaption->setVisible(lower != nullptr);
        moveTw(m_lowerCaption, 105, 3810);
        m_lowerCaption->setText(lower == m_htmlView ? QStringLiteral("HTML Gui&de:")
                                                    : QStringLiteral("Rough Gui&de to how it looks:"));
    }

    // The captions' letters reach the views they stand over.
    m_upperCaption->setBuddy(upper);
    m_lowerCaption->setBuddy(layout == Layout::Guide ? upper : lower);

    m_editButton->setVisible(listShown);
    m_removeButton->setVisible(listShown);
    if (listShown) {
        const int top = 345 + upperHeight + 10;
        const int editLeft = 105 + 2700;
        moveTw(m_editButton, editLeft, top);
        moveTw(m_removeButton, editLeft + 1320 + 20, top);
    }
    stretchViews();
}

void MainWindow::quit()
{
    if (m_quitting || !savePrompt())
        return;
    m_quitting = true;
    Q_EMIT pageLeft();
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
    m_undo->commit();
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
    if (option == m_htmlOption)
        applyLayout(Layout::Html);
    else if (option == m_guideOption)
        applyLayout(Layout::Guide);
    else if (option == m_listAndGuideOption)
        applyLayout(Layout::ListAndGuide);
    else if (option == m_listOption)
        applyLayout(Layout::List);
}

void MainWindow::chooseLayout(Layout layout)
{
    QRadioButton *option = nullptr;
    switch (layout) {
    case Layout::Html: option = m_htmlOption; break;
    case Layout::Guide: option = m_guideOption; break;
    case Layout::List: option = m_listOption; break;
    case Layout::ListAndGuide:
    case Layout::ListAndHtml:
    case Layout::HtmlAndGuide: break;
    }
    for (QRadioButton *o : {m_htmlOption, m_listAndGuideOption, m_guideOption, m_listOption}) {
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

void MainWindow::onPage()
{
    emit pageViewRequested();
}

// Every change of the page reaches its HTML view or its list, whoever makes it: a dialog, the
// program, undo, or the user typing in the HTML view.
void MainWindow::announcePageChanges()
{
    connect(m_htmlView, &QPlainTextEdit::textChanged, this, [this] { emit pageChanged(m_htmlView->hasFocus()); });
    const QAbstractItemModel *entries = m_elementList->model();
    const auto listChanged = [this] { emit pageChanged(false); };
    connect(entries, &QAbstractItemModel::rowsInserted, this, listChanged);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, listChanged);
    connect(entries, &QAbstractItemModel::dataChanged, this, listChanged);
    connect(entries, &QAbstractItemModel::modelReset, this, listChanged);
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
    const PageWrite written = qv::writePageFiles(*m_page, path);
    // The page belongs to its path once its file is written; Save has a file once the colours
    // are, and the list's last entry is left selected, as writing the list goes through them.
    if (written.pageWritten())
        setFileLabel(path);
    if (written.coloursWritten()) {
        m_saveButton->setEnabled(true);
        if (const int count = m_page->list().count(); count > 0)
            m_page->list().setCurrentIndex(count - 1);
    }
    if (written.ok()) {
        m_undo->markSaved();
        return true;
    }
    m_registry.services().reportFailure(QStringLiteral("Error can't save: ") + path, written.failureReason);
    return false;
}

bool MainWindow::savePrompt()
{
    // Nothing to lose: nothing to ask.
    if (!m_undo->isModified())
        return true;
    const MsgAnswer answer = m_registry.services().message(QStringLiteral("Do you wish to save ") + fileLabel(),
                                                           MsgIcon::Question, MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Cancel)
        return false;
    if (answer != MsgAnswer::Yes)
        return true;
    if (fileLabel() != Untitled)
        return writePageFiles(fileLabel());
    const QString path =
        choosePageToSave(QStringLiteral("HTML Files, (*.HTML)|*.HTML|"), QStringLiteral("HTML"), false);
    // The user asked to keep the page: cancelling the dialog, like a failed write, stops what asked,
    // so that nothing unsaved is thrown away.
    if (path.isEmpty())
        return false;
    return writePageFiles(path);
}

QString MainWindow::choosePageToSave(const QString &filter, const QString &defaultExt, bool htmBecomesHtml)
{
    for (;;) {
        QString path = chooseFile(true, SaveAsTitle, filter, defaultExt);
        if (path.isEmpty())
            return path;
        if (htmBecomesHtml && path.endsWith(QLatin1String(".htm")))
            path += QLatin1Char('l');
        // No to replacing goes back to the dialog, as the desktop's own question does.
        if (mayReplace(path))
            return path;
    }
}

bool MainWindow::mayReplace(const QString &pagePath)
{
    // The page and its companions go together: any of them already there is asked about.
    for (const QString &path : {pagePath, guidePath(pagePath), colourPath(pagePath), listPath(pagePath)}) {
        if (QFileInfo::exists(path))
            return m_registry.services().message(QFileInfo(path).fileName() +
                                                     QStringLiteral(" already exists.\nDo you want to replace it?"),
                                                 MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes;
    }
    return true;
}

void MainWindow::onNew()
{
    if (!savePrompt())
        return;
    WindowRegistry &registry = m_registry;
    Q_EMIT pageLeft();
    // The page goes with this window; the new window's Undo brings it back.
    m_undo->commit();
    auto replaced = std::make_pair(RecoveryContent::of(*m_page, fileLabel()), fileState());
    // A new page starts these windows afresh from their defaults; the others keep their values.
    registry.destroy<StartUpWizard, TitleBackgroundDialog, PictureDialog, AdvancedTextDialog, AddressBookDialog,
                     AddAddressDialog, RuleDialog, AboutBox>();
    // This window goes with its page; loading the wizard makes a fresh one.
    registry.destroyWindow(this);
    // The wizard opens without waiting, as at start-up.
    StartUpWizard *wizard = registry.get<StartUpWizard>();
    wizard->show();
    MainWindow *fresh = registry.get<MainWindow>();
    fresh->m_saveButton->setEnabled(false);
    fresh->m_replacedPage = std::move(replaced);
}

void MainWindow::onOpen()
{
    if (!savePrompt())
        return;
    const QString path =
        chooseFile(false, QStringLiteral("Open HTML File"), QStringLiteral("HTML Files, (*.HTML)|*.HTML|"), QString());
    if (path.isEmpty())
        return;
    // Opening is one step: Undo brings back the page it replaced, and the name that page had.
    m_undo->commit();
    const PageUndo::FileState before = fileState();
    const PageRead read = readPageFiles(path);
    if (read.pageRead()) {
        setFileLabel(path);
        read.applyTo(*m_page);
        m_saveButton->setEnabled(true);
        // The caption names the page read.
        setCaptionFromPage(QFileInfo(path).fileName());
        m_undo->commitFileChange(before);
        m_undo->markSaved();
    }
    if (read.status == PageRead::Status::Failed)
        m_registry.services().reportFailure(QStringLiteral("Error:\nCan't Open ") + path, read.failureReason);
}

void MainWindow::onSave()
{
    writePageFiles(fileLabel());
}

void MainWindow::onSaveAs()
{
    const QString path = choosePageToSave(QStringLiteral("HTML Files, (*.html)|*.html|"), QStringLiteral("html"), true);
    if (path.isEmpty())
        return;
    writePageFiles(path);
}

// Browser preview.

void MainWindow::onPreview()
{
    m_registry.get<BrowserDialog>()->previewPage(fileLabel() == Untitled ? QString() : fileLabel());
}

void MainWindow::onBrowser()
{
    m_registry.showModal(m_registry.get<BrowserDialog>());
}

// Element editing through the list.

void MainWindow::onEdit()
{
    editSelectedElement(m_registry, *m_page,
                        sender() == m_elementList ? EditTrigger::DoubleClick : EditTrigger::Button);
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
    const RemoveResult removed = removeElement(*m_page, index);
    m_page->caretsToEnd();
    m_undo->commit();
    if (removed == RemoveResult::NotFound)
        desk.message(QStringLiteral("The selected procedure could not be found in the HTML, so nothing was "
                                    "deleted.\n\nIt may have been changed by hand in the HTML view."),
                     MsgIcon::Information, MsgButtons::Ok);
}

void MainWindow::onListClicked()
{
    const int index = m_page->list().currentIndex();
    // Only a selected entry decides; losing the selection keeps the last state.
    if (index < 0)
        return;
    const ElementKind kind = entryKind(m_page->list().entry(index));
    m_removeButton->setEnabled(kind != ElementKind::MailForm && kind != ElementKind::HorizontalLine &&
                               kind != ElementKind::LineBreak);
}

void MainWindow::selectEntry(int index)
{
    if (index < 0 || index >= m_page->list().count())
        return;
    // The list's selection signal does the rest, as for a click.
    m_page->list().setCurrentIndex(index);
}

void MainWindow::editEntry(int index)
{
    if (index < 0 || index >= m_page->list().count())
        return;
    selectEntry(index);
    editSelectedElement(m_registry, *m_page, EditTrigger::DoubleClick);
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
