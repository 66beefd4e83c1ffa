#include "MainWindow.h"

#include "AboutBox.h"
#include "ActionButton.h"
#include "BrowserDialog.h"
#include "ControlColours.h"
#include "Controls.h"
#include "DirListBox.h"
#include "ElementEditor.h"
#include "LayoutsDialog.h"
#include "LinkDialog.h"
#include "ListEntry.h"
#include "MailFormDialog.h"
#include "PageSession.h"
#include "PageViews.h"
#include "PictureBox.h"
#include "PictureDialog.h"
#include "ProgramIcon.h"
#include "RuleDialog.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"
#include "Twips.h"
#include "WindowRegistry.h"
#include "WindowSpace.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QMenu>
#include <QScrollBar>

namespace qv {

namespace {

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

} // namespace

MainWindow::MainWindow(WindowRegistry &registry, PageSession &session, PageViews &views)
    : QWidget(nullptr), m_registry(registry), m_session(session), m_views(views)
{
    setObjectName(QLatin1String(Names::Window));
    setWindowIcon(programIcon());
    paintDialogGrey(this);
    resize(tw(11925), tw(8055));
    makeCommands();
    buildControls();
    setUpKeys();
    setUpSpace();
    showSession();
    applyLayout(Layout::ListAndGuide);
}

MainWindow::~MainWindow()
{
    // The views are the session's: they stay when the window goes, and what they announce no
    // longer reaches it.
    for (QWidget *view : {static_cast<QWidget *>(m_htmlView), static_cast<QWidget *>(m_guideView),
                          static_cast<QWidget *>(m_elementList)}) {
        if (!view)
            continue;
        view->disconnect(this);
        view->hide();
        view->setParent(nullptr);
    }
    if (m_elementList)
        m_elementList->model()->disconnect(this);
    for (const QPointer<QWidget> &tool : std::as_const(m_toolWindows)) {
        if (!tool)
            continue;
        tool->hide();
        tool->setParent(nullptr, Qt::Window);
    }
}

void MainWindow::keepToolWindow(QWidget *tool)
{
    if (!tool || tool->parentWidget() == this)
        return;
    // A window keeps its place on the screen when it is given a parent.
    const QRect geometry = tool->geometry();
    const bool shown = tool->isVisible();
    tool->setParent(this, Qt::Tool);
    tool->setGeometry(geometry);
    if (shown)
        tool->show();
    m_toolWindows.append(tool);
}

QRect MainWindow::commandArea() const
{
    // From the column of Insert buttons to the window's right edge, top to bottom.
    const int left = std::min(m_textButton->x(), m_newButton->x()) - tw(60);
    return QRect(mapToGlobal(QPoint(left, 0)), QSize(width() - left, height()));
}

PageDocument &MainWindow::page()
{
    return m_session.page();
}

QPushButton *MainWindow::commandButton(const char *name, QAction *command, int left, int top, int width, int height)
{
    QPushButton *button = makeButton(this, name, command->text(), left, top, width, height);
    showAction(button, command);
    return button;
}

// The page's views, made with the session, come first among the controls: the order in which
// they are made is the order Tab follows.
void MainWindow::takeViews()
{
    m_htmlView = m_views.htmlView();
    m_guideView = m_views.guideView();
    m_elementList = m_views.elementList();
    m_htmlView->setParent(this);
    placeTw(m_htmlView, 105, 345, 7110, 3375);
    m_guideView->setParent(this);
    placeTw(m_guideView, 105, 4140, 7110, 3825);
    m_elementList->setParent(this);
    placeTw(m_elementList, 105, 3975, 7095, 3570);
    m_elementList->hide();
    // A double click edits the element.
    connect(m_elementList, &QListWidget::itemDoubleClicked, this, &MainWindow::onEditByDoubleClick);
    // The entry the user picks, by mouse or keys, is shown in the page view; the program's own
    // selections (a save leaves the last entry selected) are not.
    connect(m_elementList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit entrySelected(m_elementList->row(item)); });
    connect(m_elementList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && m_elementList->hasFocus())
            emit entrySelected(row);
    });
}

void MainWindow::buildControls()
{
    takeViews();

    // Hidden: holds the current directory at creation, from which the start directory is taken.
    m_startDirList = new DirListBox(this);
    m_startDirList->setObjectName(QLatin1String(Names::StartDirList));
    m_startDirList->setPath(QDir::currentPath());
    m_startDirList->hide();

    m_upperCaption = makeLabel(this, Names::UpperCaption, tr("HTML F&ile:"), 105, 75, 3000, 255);
    m_lowerCaption = makeLabel(this, Names::LowerCaption, tr("Rough Gui&de to how it looks:"), 105, 3810, 2680, 255);
    const Commands &c = m_commands;
    m_editButton = commandButton(Names::EditButton, c.edit, 2805, 3730, 1320, 420);
    m_removeButton = commandButton(Names::RemoveButton, c.remove, 4145, 3730, 1320, 420);

    separator(this, 7350, 0, 30, 6900);
    m_insertHeading = heading(this, Names::InsertHeading, tr("Insert"), 7890, 75, 1500);
    m_textButton = commandButton(Names::TextButton, c.text, 7530, 570, 1965, 375);
    m_pictureButton = commandButton(Names::PictureButton, c.picture, 7530, 975, 1965, 375);
    m_linkButton = commandButton(Names::LinkButton, c.link, 7530, 1380, 1965, 375);
    m_formButton = commandButton(Names::FormButton, c.form, 7530, 1785, 1965, 375);
    m_horizontalLineButton = commandButton(Names::HorizontalLineButton, c.horizontalLine, 7545, 2220, 1950, 285);
    m_newLineButton = commandButton(Names::NewLineButton, c.newLine, 7545, 2520, 1950, 285);

    separator(this, 9600, 0, 30, 2880);
    m_viewHeading = heading(this, Names::ViewHeading, tr("&View"), 9960, 105, 1500);
    // Made in the order Tab reads this corner, row by row as the eye does (the long options run on
    // under the buttons): HTML, then the Site and Page buttons beside it, then the other options.
    m_htmlOption = option(this, Names::HtmlOption, tr("    HTML"), 9735, 780);
    // The pages of the page's folder, in a window of its own: above the Page button, beside the short
    // "HTML" option, clear of the long "List and Guide".
    m_siteButton = commandButton(Names::SiteButton, c.site, 10950, 660, 855, 285);
    // The page as a browser draws it, in a window of its own beside this one.
    m_pageButton = commandButton(Names::PageButton, c.page, 10950, 975, 855, 285);
    m_guideOption = option(this, Names::GuideOption, tr("    Guide"), 9735, 1020);
    m_listAndGuideOption = option(this, Names::ListAndGuideOption, tr("    List and Guide"), 9735, 1260);
    m_listOption = option(this, Names::ListOption, tr("    List"), 9735, 1470);
    m_listAndGuideOption->setChecked(true);
    for (QRadioButton *o : {m_htmlOption, m_listAndGuideOption, m_guideOption, m_listOption})
        connect(o, &QRadioButton::clicked, this, &MainWindow::onViewOption);
    m_moreButton = commandButton(Names::MoreButton, c.more, 10950, 1590, 855, 285);

    separator(this, 9630, 1890, 2200, 30);
    m_editHeading = heading(this, Names::EditHeading, tr("Edit"), 10140, 1845 + 60, 1400);
    m_titleBackgroundButton = commandButton(Names::TitleBackgroundButton, c.titleBackground, 9690, 2415, 2055, 345);

    separator(this, 7380, 2880, 4500, 30);
    m_fileHeading = heading(this, Names::FileHeading, tr("File"), 8100, 2955, 1200);
    m_newButton = commandButton(Names::NewButton, c.newPage, 7560, 3465, 1935, 285);
    m_openButton = commandButton(Names::OpenButton, c.open, 7560, 3765, 1935, 285);
    m_saveButton = commandButton(Names::SaveButton, c.save, 7560, 4065, 1935, 285);
    m_saveAsButton = commandButton(Names::SaveAsButton, c.saveAs, 7560, 4365, 1935, 285);
    m_previewButton = commandButton(Names::PreviewButton, c.preview, 7560, 4665, 1935, 285);
    m_browserButton = commandButton(Names::BrowserButton, c.browser, 7560, 4965, 1935, 285);
    m_quitButton = commandButton(Names::QuitButton, c.quit, 7560, 5280, 1935, 285);
    // Undo and Redo of the whole page, beside Quit under the help buttons. Every letter of their
    // names is another control's mnemonic, so they show the desktop's arrows and are reached by
    // their keys, which their tooltips give.
    m_undoButton = makeButton(this, Names::UndoButton, QString(QChar(0x21B6)), 9690, 5280, 1005, 285);
    m_undoButton->setAccessibleName(tr("Undo"));
    showAction(m_undoButton, c.undo);
    m_redoButton = makeButton(this, Names::RedoButton, QString(QChar(0x21B7)), 10740, 5280, 1005, 285);
    m_redoButton->setAccessibleName(tr("Redo"));
    showAction(m_redoButton, c.redo);
    // The arrows alone say what the buttons do: drawn large enough to be read at a glance.
    QFont arrows = m_undoButton->font();
    arrows.setPointSizeF(arrows.pointSizeF() * 1.5);
    arrows.setBold(true);
    m_undoButton->setFont(arrows);
    m_redoButton->setFont(arrows);

    m_helpHeading = heading(this, Names::HelpHeading, tr("Help"), 10200, 2940, 1200);
    m_helpOnHelpButton = commandButton(Names::HelpOnHelpButton, c.helpOnHelp, 9690, 3465, 2055, 285);
    m_contentsButton = commandButton(Names::ContentsButton, c.contents, 9690, 3765, 2055, 285);
    m_aboutButton = commandButton(Names::AboutButton, c.about, 9690, 4065, 2055, 285);

    m_programIcon = makeProgramIconBox(this, Names::ProgramIcon, 9720, 4770);
    m_programIcon->setAccessibleName(QStringLiteral("Quorvin"));
    connect(m_programIcon, &PictureBox::doubleClicked, this, &MainWindow::onIconDoubleClicked);

    // The page file's name, in a sunken frame at the bottom of the panel.
    m_fileFrame = new QFrame(this);
    m_fileFrame->setObjectName(QLatin1String(Names::FileFrame));
    m_fileFrame->setFrameShape(QFrame::Box);
    m_fileFrame->setFrameShadow(QFrame::Sunken);
    placeTw(m_fileFrame, 7620, 5895, 4125, 735);
    m_fileLabel = new QLabel(PageSession::Untitled, m_fileFrame);
    m_fileLabel->setObjectName(QLatin1String(Names::FileLabel));
    m_fileLabel->setWordWrap(true);
    m_fileLabel->setAlignment(Qt::AlignCenter);
    m_fileLabel->setGeometry(tw(60), tw(60), tw(4125 - 120), tw(735 - 120));

    m_recentPagesButton = makeButton(this, Names::RecentPagesButton, tr("Recentl&y Used Pages"), 7620, 6735, 4125, 345);
    m_recentPagesButton->setAccessibleName(tr("Recent pages"));
    m_recentPagesMenu = new QMenu(m_recentPagesButton);
    m_recentPagesMenu->setObjectName(QLatin1String(Names::RecentPagesMenu));
    m_recentPagesButton->setMenu(m_recentPagesMenu);
    connect(m_recentPagesMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentPages);
    // The menu is filled as it opens; while one of its entries is at work it stays as it is.
    const auto showRecentPages = [this] { m_recentPagesButton->setEnabled(!m_session.recentPages().isEmpty()); };
    connect(&m_session, &PageSession::recentPagesChanged, this, showRecentPages);
    showRecentPages();
}

void MainWindow::fillRecentPages()
{
    m_recentPagesMenu->clear();
    const QStringList pages = m_session.recentPages();
    for (int i = 0; i < pages.size(); ++i) {
        const QFileInfo page(pages[i]);
        QAction *open =
            m_recentPagesMenu->addAction(QStringLiteral("&%1  ").arg(i + 1) + page.fileName() + QStringLiteral("  (") +
                                         QDir::toNativeSeparators(page.absolutePath()) + QLatin1Char(')'));
        open->setData(pages[i]);
        connect(open, &QAction::triggered, this, [this, path = pages[i]] { m_session.openRecent(path); });
    }
}

// What the window shows of its session: the file's name, Save, the caption with its mark of a
// changed page, and Undo and Redo; and what New leaves it like.
void MainWindow::showSession()
{
    const auto showFile = [this] {
        m_fileLabel->setText(m_session.fileLabel());
        m_commands.save->setEnabled(m_session.canSave());
        // "[*]" shows where the caption marks a page changed since it was started, opened or saved.
        setWindowTitle(m_session.caption() + QStringLiteral("[*]"));
    };
    connect(&m_session, &PageSession::fileChanged, this, showFile);
    connect(&m_session, &PageSession::edited, this, [this] { setWindowModified(m_session.isModified()); });
    connect(&m_session, &PageSession::canUndoChanged, m_commands.undo, &QAction::setEnabled);
    connect(&m_session, &PageSession::canRedoChanged, m_commands.redo, &QAction::setEnabled);
    connect(&m_session, &PageSession::newPageBegun, this, &MainWindow::onNewPageBegun);
    showFile();
    setWindowModified(m_session.isModified());
    m_commands.undo->setEnabled(m_session.canUndo());
    m_commands.redo->setEnabled(m_session.canRedo());
}

void MainWindow::onNewPageBegun()
{
    // The window waits, put away, while the new page is begun, and then shows it as a window made
    // for it would: the design layout, the current directory, no focus left on a control.
    hide();
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    m_startDirList->setPath(QDir::currentPath());
    for (QRadioButton *o : {m_htmlOption, m_listAndGuideOption, m_guideOption, m_listOption}) {
        o->setAutoExclusive(false);
        o->setChecked(o == m_listAndGuideOption);
        o->setAutoExclusive(true);
    }
    applyLayout(Layout::ListAndGuide);
    m_commands.remove->setEnabled(true);
    m_space->horizontalScrollBar()->setValue(0);
    m_space->verticalScrollBar()->setValue(0);
}

QString MainWindow::initDir() const
{
    return m_session.startDir();
}

void MainWindow::setInitDir(const QString &dir)
{
    m_session.setStartDir(dir);
}

QString MainWindow::folderAtCreation() const
{
    return m_startDirList->path();
}

QString MainWindow::fileLabel() const
{
    return m_session.fileLabel();
}

void MainWindow::setFileLabel(const QString &text)
{
    m_session.setFileLabel(text);
}

bool MainWindow::writePageFiles(const QString &path)
{
    return m_session.writePageFiles(path);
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
        m_lowerCaption->setText(tr("Rough Gui&de to how it looks:"));
    } else {
        m_upperCaption->show();
        m_upperCaption->setText(upper == m_elementList ? tr("L&ist View:") : tr("HTML F&ile:"));
        m_lowerCaption->setVisible(lower != nullptr);
        moveTw(m_lowerCaption, 105, 3810);
        m_lowerCaption->setText(lower == m_htmlView ? tr("HTML Gui&de:") : tr("Rough Gui&de to how it looks:"));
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
    // Tab goes down the left side as it is read: the upper view, Edit and Remove under it, the lower view.
    QWidget *previous = upper;
    for (QWidget *next : {static_cast<QWidget *>(m_editButton), static_cast<QWidget *>(m_removeButton), lower,
                          static_cast<QWidget *>(m_textButton)}) {
        if (next) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    stretchViews();
}

void MainWindow::quit()
{
    if (m_quitting || !m_session.leave())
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
    page().insertLineBreak();
    m_session.commit();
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

void MainWindow::onSite()
{
    emit siteRequested();
}

void MainWindow::onTitleBackground()
{
    m_registry.showModal(m_registry.get<TitleBackgroundDialog>());
}

// The file commands are the session's.

void MainWindow::onNew()
{
    // What follows is the session's New: this window waits for the new page (onNewPageBegun).
    m_session.startNewPage();
}

void MainWindow::onOpen()
{
    m_session.open();
}

void MainWindow::onSave()
{
    m_session.save();
}

void MainWindow::onSaveAs()
{
    m_session.saveAs();
}

void MainWindow::onPreview()
{
    const QString file = m_session.fileLabel();
    m_registry.get<BrowserDialog>()->previewPage(file == PageSession::Untitled ? QString() : file);
}

void MainWindow::onBrowser()
{
    m_registry.showModal(m_registry.get<BrowserDialog>());
}

void MainWindow::onUndo()
{
    m_session.undo();
}

void MainWindow::onRedo()
{
    m_session.redo();
}

// Element editing through the list.

void MainWindow::onEdit()
{
    editSelectedElement(m_registry, page(), EditTrigger::Button);
}

void MainWindow::onEditByDoubleClick()
{
    editSelectedElement(m_registry, page(), EditTrigger::DoubleClick);
}

void MainWindow::onRemove()
{
    m_session.removeSelectedElement();
}

void MainWindow::selectEntry(int index)
{
    if (index < 0 || index >= page().list().count())
        return;
    // The list's selection signal does the rest, as for a click.
    page().list().setCurrentIndex(index);
}

void MainWindow::editEntry(int index)
{
    if (index < 0 || index >= page().list().count())
        return;
    selectEntry(index);
    editSelectedElement(m_registry, page(), EditTrigger::DoubleClick);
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
    m_registry.services().message(tr("WOW!\n\nYou have won a billion dollars!!!\n\nhehehehehe..."));
}

} // namespace qv
