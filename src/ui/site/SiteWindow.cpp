/*
 * Shows a site's pages, the findings of a site check and the web addresses those findings name,
 * and turns the user's choices into signals for the main window. showPages fills the page list.
 * onCheck runs checkSite on a worker thread through m_checking, whose finished signal hands the
 * result to showFindings. onCheckWeb hands the web addresses to m_webCheck, whose answered,
 * progress and finished signals update the third list. Rows carry their page path, and finding
 * rows carry their index into m_findings. Every click is checked against that index, so a stale
 * row does nothing. showStatus recomputes which buttons are enabled and the status text after each
 * change of pages, selection or check state.
 */
#include "SiteWindow.h"

#include "Controls.h"
#include "RenamePageDialog.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QtConcurrent>

namespace qv {

namespace {

// Item data roles: PathRole holds a row's page path, and IndexRole holds a finding row's position
// in m_findings.
constexpr int PathRole = Qt::UserRole;
constexpr int IndexRole = Qt::UserRole + 1;

// A list of rows with columns, placed in twips.
QTreeWidget *makeTable(QWidget *parent, const char *name, const QString &accessible, const QStringList &columns,
                       int left, int top, int width, int height)
{
    // The last column is not stretched, so the widths set by the caller hold and a wide column
    // scrolls instead of squeezing the others.
    auto *table = named(new QTreeWidget(parent), name, accessible);
    table->setHeaderLabels(columns);
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setAllColumnsShowFocus(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->header()->setStretchLastSection(false);
    placeTw(table, left, top, width, height);
    return table;
}

QString kindWord(SiteFinding::Kind kind)
{
    switch (kind) {
    case SiteFinding::Kind::MissingFile: return QCoreApplication::translate("qv::SiteWindow", "Missing");
    case SiteFinding::Kind::OutsideSite: return QCoreApplication::translate("qv::SiteWindow", "Outside the site");
    case SiteFinding::Kind::Orphan: return QCoreApplication::translate("qv::SiteWindow", "No page links here");
    case SiteFinding::Kind::NoPhoneLines: return QCoreApplication::translate("qv::SiteWindow", "Not fitted to phones");
    case SiteFinding::Kind::LargePicture: return QCoreApplication::translate("qv::SiteWindow", "Picture too large");
    case SiteFinding::Kind::WebAddress: return QCoreApplication::translate("qv::SiteWindow", "Web address");
    }
    // Reached only for a kind the switch does not name; the finding then shows with an empty kind
    // word.
    return {};
}

} // namespace

SiteWindow::SiteWindow(WindowRegistry &registry)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::SiteWindow", "Site"),
                   .frame = Frame::TitleAndClose,
                   .look = Look::Grey,
                   .size = {9720, 7680}}),
      m_registry(registry)
{
    // Modeless, so the main window stays usable while this window is open.
    setModal(false);
    buildControls();
    // The result is read on this thread once the worker is done; showFindings replaces the finding
    // and web lists.
    connect(&m_checking, &QFutureWatcherBase::finished, this, [this] { showFindings(m_checking.result()); });
    connect(&m_webCheck, &WebLinkCheck::answered, this, &SiteWindow::onWebAnswered);
    // The total is set before the value each time, so the bar follows however many addresses the
    // check reports.
    connect(&m_webCheck, &WebLinkCheck::progress, this, [this](int done, int total) {
        m_webProgress->setMaximum(total);
        m_webProgress->setValue(done);
    });
    connect(&m_webCheck, &WebLinkCheck::finished, this, &SiteWindow::onWebFinished);
    showStatus();
}

SiteWindow::~SiteWindow()
{
    // Stops the web asking and blocks until any site check running on the worker ends, so the
    // watcher is not destroyed while its future still runs.
    m_webCheck.cancel();
    m_checking.waitForFinished();
}

void SiteWindow::buildControls()
{
    auto *pagesLabel = makeLabel(this, Names::PagesLabel, tr("&Pages of the site:"), 120, 90, 4000, 240);
    m_pageList =
        makeTable(this, Names::PageList, tr("Pages of the site"), {tr("Title"), tr("Address")}, 120, 345, 7080, 2760);
    m_pageList->header()->resizeSection(0, tw(3600));
    m_pageList->header()->resizeSection(1, tw(3360));
    pagesLabel->setBuddy(m_pageList);
    connect(m_pageList, &QTreeWidget::itemActivated, this, &SiteWindow::onOpen);
    // Open and Rename depend on there being a selected page, so the buttons are recomputed on
    // every change of row.
    connect(m_pageList, &QTreeWidget::currentItemChanged, this, [this] { showStatus(); });

    m_openButton = makeButton(this, Names::OpenButton, tr("&Open"), 7380, 345, 2220);
    connect(m_openButton, &QPushButton::clicked, this, &SiteWindow::onOpen);
    m_newPageButton = makeButton(this, Names::NewPageButton, tr("&New Page in Site..."), 7380, 795, 2220);
    connect(m_newPageButton, &QPushButton::clicked, this, &SiteWindow::onNewPage);
    m_renameButton = makeButton(this, Names::RenameButton, tr("&Rename..."), 7380, 1245, 2220);
    connect(m_renameButton, &QPushButton::clicked, this, &SiteWindow::onRename);
    m_checkButton = makeButton(this, Names::CheckButton, tr("&Check Site"), 7380, 1695, 2220);
    connect(m_checkButton, &QPushButton::clicked, this, &SiteWindow::onCheck);

    auto *findingsLabel = makeLabel(this, Names::FindingsLabel, tr("&Findings:"), 120, 3210, 4000, 240);
    m_findingList = makeTable(this, Names::FindingList, tr("Findings"), {tr("Page"), tr("Element"), tr("Finding")}, 120,
                              3465, 7080, 1800);
    m_findingList->header()->resizeSection(0, tw(1500));
    m_findingList->header()->resizeSection(1, tw(2400));
    m_findingList->header()->resizeSection(2, tw(3060));
    findingsLabel->setBuddy(m_findingList);
    connect(m_findingList, &QTreeWidget::itemActivated, this, &SiteWindow::onFindingChosen);
    // Make a Smaller Copy is offered only for a row whose stored index is inside m_findings and
    // whose finding is a large picture; no current row gives index -1 and disables it.
    connect(m_findingList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        const int index = item ? item->data(0, IndexRole).toInt() : -1;
        m_smallerCopyButton->setEnabled(index >= 0 && index < m_findings.size() &&
                                        m_findings[index].kind == SiteFinding::Kind::LargePicture);
    });
    m_smallerCopyButton = makeButton(this, Names::SmallerCopyButton, tr("Make a S&maller Copy"), 7380, 3465, 2220);
    m_smallerCopyButton->setToolTip(tr("A copy of the picture small enough for the web, beside it"));
    m_smallerCopyButton->setEnabled(false);
    connect(m_smallerCopyButton, &QPushButton::clicked, this, &SiteWindow::onSmallerCopy);

    // Nothing is asked on the network until Check Web Links is pressed; the button stays disabled
    // until a check has listed addresses.
    auto *webLabel =
        makeLabel(this, Names::WebLabel, tr("&Web addresses (asked only when you say so):"), 120, 5370, 5000, 240);
    m_webList = makeTable(this, Names::WebList, tr("Web addresses"), {tr("Address"), tr("Page"), tr("Answer")}, 120,
                          5625, 7080, 1500);
    m_webList->header()->resizeSection(0, tw(3300));
    m_webList->header()->resizeSection(1, tw(1500));
    m_webList->header()->resizeSection(2, tw(2160));
    webLabel->setBuddy(m_webList);
    m_checkWebButton = makeButton(this, Names::CheckWebButton, tr("Check Web &Links"), 7380, 5625, 2220);
    m_checkWebButton->setEnabled(false);
    connect(m_checkWebButton, &QPushButton::clicked, this, &SiteWindow::onCheckWeb);
    m_cancelWebButton = makeButton(this, Names::CancelWebButton, tr("C&ancel"), 7380, 6075, 2220);
    m_cancelWebButton->setEnabled(false);
    connect(m_cancelWebButton, &QPushButton::clicked, this, &SiteWindow::onCancelWeb);
    m_webProgress = named(new QProgressBar(this), Names::WebProgress, tr("Web addresses asked"));
    placeTw(m_webProgress, 7380, 6525, 2220, 285);
    m_webProgress->setValue(0);

    m_statusLabel = makeLabel(this, Names::StatusLabel, QString(), 120, 7230, 7080, 255);
    m_helpButton = makeButton(this, Names::HelpButton, tr("&Help"), 7380, 2145, 1065);
    connect(m_helpButton, &QPushButton::clicked, this, &SiteWindow::onHelp);
    m_closeButton = makeButton(this, Names::CloseButton, tr("Clo&se"), 8535, 2145, 1065);
    // Close hides the window instead of destroying it, so its lists and any check in progress
    // survive until it is shown again.
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    m_publishButton = makeButton(this, Names::PublishButton, tr("P&ublish..."), 7380, 2595, 2220);
    m_publishButton->setToolTip(QStringLiteral("Sends the site's pages and the files they use to your web host"));
    // The folder is read when the button is clicked, so the signal carries the site shown at that
    // moment.
    connect(m_publishButton, &QPushButton::clicked, this, [this] { Q_EMIT publishRequested(m_siteFolder); });
    m_publishSettingsButton =
        makeButton(this, Names::PublishSettingsButton, tr("Publish Se&ttings..."), 7380, 3015, 2220);
    connect(m_publishSettingsButton, &QPushButton::clicked, this,
            [this] { Q_EMIT publishSettingsRequested(m_siteFolder); });
}

void SiteWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc closes the window; Enter belongs to the list that has it, never to a default button.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    // Swallowed here, so the dialog's own handling never turns Enter into a click of a default
    // button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    FixedDialog::keyPressEvent(event);
}

// Prefers the address of a listed page, percent-decoded for display. A page not in m_pages falls
// back to its path relative to the site folder: /site/a/b.html in /site shows as "a/b.html".
QString SiteWindow::addressOf(const QString &pagePath) const
{
    for (const SitePage &page : m_pages)
        if (page.path == pagePath)
            return QUrl::fromPercentEncoding(page.address.toUtf8());
    return QDir(m_siteFolder).relativeFilePath(pagePath);
}

// Called each time the site is reread. Findings and web addresses survive a reread of the same
// folder and are dropped when the folder changes.
void SiteWindow::showPages(const QString &siteFolder, const QList<SitePage> &pages, const QString &editingPath)
{
    // Read before the list is cleared, so the same page can be selected again after the refresh.
    const QString selected = selectedPage();
    if (siteFolder != m_siteFolder) {
        m_findingList->clear();
        m_webList->clear();
        m_findings.clear();
    }
    m_siteFolder = siteFolder;
    m_pages = pages;
    m_editingPath = editingPath;
    m_pageList->clear();
    QTreeWidgetItem *current = nullptr;
    for (const SitePage &page : pages) {
        const bool editing = page.path == editingPath;
        const QString title = page.title.isEmpty() ? tr("(no title)") : page.title;
        auto *item = new QTreeWidgetItem(m_pageList, {editing ? tr("%1  (editing)").arg(title) : title,
                                                      QUrl::fromPercentEncoding(page.address.toUtf8())});
        item->setData(0, PathRole, page.path);
        if (editing) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
            item->setFont(1, bold);
        }
        // A row matching the old selection always wins; the page being edited is chosen only while
        // nothing matched before it, so with no old selection the edited page becomes current.
        if (page.path == selected || (!current && editing))
            current = item;
    }
    if (current)
        m_pageList->setCurrentItem(current);
    showStatus();
}

QString SiteWindow::selectedPage() const
{
    const QTreeWidgetItem *item = m_pageList->currentItem();
    return item ? item->data(0, PathRole).toString() : QString();
}

void SiteWindow::setWebTimeoutMs(int ms)
{
    m_webCheck.setTimeoutMs(ms);
}

void SiteWindow::showStatus()
{
    const bool hasPage = !selectedPage().isEmpty();
    m_openButton->setEnabled(hasPage);
    m_renameButton->setEnabled(hasPage);
    // New Page and Publish Settings need only a folder, Publish needs pages, and Check also needs
    // no check already running.
    m_newPageButton->setEnabled(!m_siteFolder.isEmpty());
    m_publishButton->setEnabled(!m_pages.isEmpty());
    m_publishSettingsButton->setEnabled(!m_siteFolder.isEmpty());
    m_checkButton->setEnabled(!m_pages.isEmpty() && !m_checking.isRunning());
    // With no folder, the other two texts would be empty or wrong, so this case is tested first.
    if (m_siteFolder.isEmpty())
        m_statusLabel->setText(tr("The page has no folder yet: save it, and its folder is the site."));
    else if (m_checking.isRunning())
        m_statusLabel->setText(tr("Checking the site..."));
    else
        m_statusLabel->setText(tr("%1 page(s) in %2").arg(m_pages.size()).arg(QDir::toNativeSeparators(m_siteFolder)));
}

void SiteWindow::onOpen()
{
    const QString page = selectedPage();
    if (!page.isEmpty())
        Q_EMIT openRequested(page, QString());
}

void SiteWindow::onNewPage()
{
    Q_EMIT newPageRequested();
}

void SiteWindow::onRename()
{
    const QString page = selectedPage();
    if (page.isEmpty())
        return;
    auto *dialog = m_registry.get<RenamePageDialog>();
    // The dialog comes from the registry and is used again on each rename; UniqueConnection keeps
    // repeated renames from stacking connections, which would emit renameRequested once per
    // connection. The signal is forwarded as is, with the old and new paths.
    connect(dialog, &RenamePageDialog::nameChosen, this, &SiteWindow::renameRequested, Qt::UniqueConnection);
    dialog->askFor(page);
    m_registry.showModal(dialog);
}

void SiteWindow::onCheck()
{
    // One check at a time: a click while one runs, or with no pages, is ignored.
    if (m_checking.isRunning() || m_pages.isEmpty())
        return;
    // Old results are cleared before the new check starts, so a stale finding row cannot be chosen
    // while the indexes are being replaced.
    m_findingList->clear();
    m_webList->clear();
    m_findings.clear();
    // The lambda captures copies of the folder and pages, so the worker thread reads no member of
    // the window while it runs.
    m_checking.setFuture(QtConcurrent::run(
        [folder = m_siteFolder, pages = m_pages] { return checkSite(folder, pages, homePageOf(folder)); }));
    showStatus();
}

void SiteWindow::showFindings(const SiteCheckResult &result)
{
    m_findings = result.findings;
    m_findingList->clear();
    for (int i = 0; i < m_findings.size(); ++i) {
        const SiteFinding &f = m_findings[i];
        auto *item = new QTreeWidgetItem(m_findingList, {addressOf(f.pagePath),
                                                         f.element.isEmpty() ? tr("(the whole page)") : f.element,
                                                         kindWord(f.kind) + QStringLiteral(": ") + f.message});
        item->setData(0, PathRole, f.pagePath);
        // The index ties the row to m_findings, which onFindingChosen, onSmallerCopy and the
        // Smaller Copy button's enabling all check against its bounds.
        item->setData(0, IndexRole, i);
        item->setToolTip(2, f.message);
    }
    // A finding is read whole: the list scrolls sideways rather than cut it.
    m_findingList->resizeColumnToContents(2);
    // One row per web address finding, so an address used on several pages shows once for each of
    // them.
    m_webList->clear();
    for (const SiteFinding &f : result.webAddresses) {
        auto *item = new QTreeWidgetItem(m_webList, {f.address, addressOf(f.pagePath), tr("Not asked")});
        item->setData(0, PathRole, f.pagePath);
    }
    m_checkWebButton->setEnabled(!result.webAddresses.isEmpty());
    // showStatus runs first because it overwrites the status label; the check's own summary is set
    // after it.
    showStatus();
    if (m_findings.isEmpty())
        m_statusLabel->setText(tr("The check found nothing wrong in %1 page(s).").arg(m_pages.size()));
    else
        m_statusLabel->setText(tr("The check found %1 thing(s) to look at.").arg(m_findings.size()));
    Q_EMIT checkDone();
}

void SiteWindow::onFindingChosen(QTreeWidgetItem *item)
{
    const int index = item ? item->data(0, IndexRole).toInt() : -1;
    // A row without a valid index, or no row at all, opens nothing.
    if (index < 0 || index >= m_findings.size())
        return;
    Q_EMIT openRequested(m_findings[index].pagePath, m_findings[index].element);
}

void SiteWindow::onSmallerCopy()
{
    const QTreeWidgetItem *item = m_findingList->currentItem();
    const int index = item ? item->data(0, IndexRole).toInt() : -1;
    // Checked again here and not only through the button's state, so a click arriving on a row
    // that is no longer a large picture does nothing.
    if (index < 0 || index >= m_findings.size() || m_findings[index].kind != SiteFinding::Kind::LargePicture)
        return;
    const SiteFinding &f = m_findings[index];
    if (m_registry.services().message(tr("Make a smaller copy of %1 beside it? The picture itself stays as "
                                         "it is; the page goes on using it until you choose the copy.")
                                          .arg(QFileInfo(f.filePath).fileName()),
                                      MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    QString error;
    const QString copy = makeSmallerCopy(f.filePath, &error);
    // An empty path means no copy was made; the error text filled in by makeSmallerCopy goes with
    // the failure report.
    if (copy.isEmpty())
        m_registry.services().reportFailure(
            tr("No smaller copy of %1 could be made.").arg(QFileInfo(f.filePath).fileName()), error, MsgIcon::Critical);
    else
        m_registry.services().message(tr("The smaller copy is %1.").arg(QDir::toNativeSeparators(copy)),
                                      MsgIcon::Information);
}

void SiteWindow::onCheckWeb()
{
    QStringList addresses;
    QSet<QString> seen;
    // Every row is marked as waiting, but each address is asked only once: rows a, b, a give two
    // addresses and a progress maximum of 2.
    for (int i = 0; i < m_webList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_webList->topLevelItem(i);
        item->setText(2, tr("Waiting"));
        if (!seen.contains(item->text(0))) {
            seen.insert(item->text(0));
            addresses << item->text(0);
        }
    }
    // No rows means nothing to ask, and the buttons and progress bar are left as they were.
    if (addresses.isEmpty())
        return;
    m_webProgress->setMaximum(int(addresses.size()));
    m_webProgress->setValue(0);
    m_checkWebButton->setEnabled(false);
    m_cancelWebButton->setEnabled(true);
    m_webCheck.start(addresses);
}

void SiteWindow::onCancelWeb()
{
    m_webCheck.cancel();
}

void SiteWindow::onWebAnswered(const WebLinkCheck::Answer &answer)
{
    // Every row holding the answered address gets the same answer, since one question serves all
    // of them.
    for (int i = 0; i < m_webList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_webList->topLevelItem(i);
        if (item->text(0) == answer.address)
            item->setText(2, (answer.ok ? tr("Found: ") : tr("Not found: ")) + answer.outcome);
    }
    m_webList->resizeColumnToContents(2);
}

void SiteWindow::onWebFinished(bool cancelled)
{
    // Check Web Links can be pressed again whenever the list has rows, whether the asking finished
    // or was cancelled.
    m_checkWebButton->setEnabled(m_webList->topLevelItemCount() > 0);
    m_cancelWebButton->setEnabled(false);
    // What got no answer: the check was cancelled, or the address is no web page (a mail address).
    for (int i = 0; i < m_webList->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *item = m_webList->topLevelItem(i); item->text(2) == QLatin1String("Waiting"))
            item->setText(2, cancelled ? tr("Not asked (cancelled)") : tr("Not asked (only web pages are asked for)"));
    Q_EMIT webCheckDone(cancelled);
}

void SiteWindow::onHelp()
{
    // The topic name passed here is what the help system is asked for.
    m_registry.services().showHelpTopic(QStringLiteral("Site"));
}

} // namespace qv
