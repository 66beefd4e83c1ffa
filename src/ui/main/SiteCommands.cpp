/*
 * Carries out the site commands of the Site window, the Publish window, its settings dialog and
 * the main window against the page session. The site is the folder of the page being edited: each
 * time the session's file changes, the folder watch is pointed at it and the list of pages is
 * shown again in the Site window and the link dialog. New page in site remembers the old page's
 * look, caret and folder, starts a new page through the wizard, and when the wizard reports its
 * title saves the page in the folder and offers to link to it from the old page, written straight
 * into that page's files. Rename changes the files on disk and the open page's links in the
 * editor, the latter as one step Undo takes back.
 */
#include "SiteCommands.h"

#include "ColourTable.h"
#include "Controls.h"
#include "LinkDialog.h"
#include "LinkElement.h"
#include "MainWindow.h"
#include "PageFiles.h"
#include "PageHeadEdit.h"
#include "PageSession.h"
#include "PublishSettingsDialog.h"
#include "PublishWindow.h"
#include "RecentPages.h"
#include "SiteRename.h"
#include "SiteWindow.h"
#include "StartUpWizard.h"
#include "StringPage.h"
#include "WindowRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

namespace qv {

// Each colour found is turned into a colour name; one that gives an empty name leaves that field
// of look as it was.
PageHeadFields lookOfPage(const QString &html)
{
    PageHeadFields look;
    const HeadReadBack head = readPageHead(html);
    // The text and background colours stand in the body tag.
    static const QRegularExpression bodyTag(QStringLiteral("<BODY\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    // With no BODY tag, body is empty and neither attribute is matched.
    const QString body = bodyTag.match(html).captured(0);
    const auto colourOf = [&body](const char *attribute) {
        // Matches a space, the attribute, an optional quote, then # and six hex digits: in `
        // bgcolor="#ffcc00"` it captures "#ffcc00", made "#FFCC00".
        const QRegularExpression value(QStringLiteral("\\s%1=\"?(#[0-9A-Fa-f]{6})").arg(QLatin1String(attribute)),
                                       QRegularExpression::CaseInsensitiveOption);
        return colourNameOfHtml(value.match(body).captured(1).toUpper());
    };
    const QString text = colourOf("TEXT"), back = colourOf("BGCOLOR");
    if (!text.isEmpty())
        look.textColour = text;
    if (!back.isEmpty())
        look.backColour = back;
    // left(7) keeps the # and six digits and drops anything after them.
    if (const QString link = colourNameOfHtml(head.linkHtml.left(7).toUpper()); head.hasLink && !link.isEmpty())
        look.linkColour = link;
    if (const QString visited = colourNameOfHtml(head.vlinkHtml.left(7).toUpper()); head.hasVlink && !visited.isEmpty())
        look.visitedColour = visited;
    // A picture or sound counts only when the head has it and its file name isn't blank.
    look.picture = head.hasPicture && !head.picture.trimmed().isEmpty();
    look.pictureFile = head.picture.trimmed();
    look.sound = head.hasSound && !head.sound.trimmed().isEmpty();
    look.soundFile = head.sound.trimmed();
    look.endless = head.loopsForever;
    return look;
}

QString newPageFileName(const QString &folder, const QString &title)
{
    // Letters and digits of the title, words joined by "-", in lower case: a name every web server takes.
    QString base;
    // Example: "My Café Page!" gives m, y, "-", c, a, f, then "-" for the non-ASCII é, nothing for
    // the following space, then p, a, g, e and "-" for "!"; the trailing "-" is chopped, leaving
    // "my-caf-page". Characters before the first letter or digit add nothing.
    for (const QChar c : title.trimmed().toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            base += c;
        else if (!base.isEmpty() && !base.endsWith(QLatin1Char('-')))
            base += QLatin1Char('-');
    }
    while (base.endsWith(QLatin1Char('-')))
        base.chop(1);
    if (base.isEmpty())
        base = QStringLiteral("page");
    const QDir dir(folder);
    QString name = base + QStringLiteral(".html");
    // When "my-caf-page.html" exists, "my-caf-page-2.html", then "-3" and on are tried until a
    // free name is found.
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = base + QStringLiteral("-%1.html").arg(n);
    return name;
}

SiteCommands::SiteCommands(WindowRegistry &registry, PageSession &session) : m_registry(registry), m_session(session)
{
    connect(&m_session, &PageSession::fileChanged, this, &SiteCommands::followPage);
    connect(&m_watch, &SiteWatch::pagesRead, this, &SiteCommands::showPages);
    // The watch starts at once on the current page's folder.
    followPage();
}

SiteCommands::~SiteCommands() = default;

void SiteCommands::attach(MainWindow *main)
{
    m_main = main;
    connect(main, &MainWindow::siteRequested, this, &SiteCommands::open);
}

void SiteCommands::join(SiteWindow *window)
{
    connect(window, &SiteWindow::openRequested, this, &SiteCommands::openPage);
    connect(window, &SiteWindow::newPageRequested, this, &SiteCommands::newPageInSite);
    connect(window, &SiteWindow::renameRequested, this, &SiteCommands::renamePage);
    connect(window, &SiteWindow::publishRequested, this, &SiteCommands::publish);
    connect(window, &SiteWindow::publishSettingsRequested, this, &SiteCommands::editPublishSettings);
}

void SiteCommands::join(PublishWindow *window)
{
    connect(window, &PublishWindow::publishingChanged, this, [this](bool running) {
        // While publishing runs the session holds the page with this message; the empty message is
        // given when publishing stops.
        m_session.holdPage(running ? tr("The site is being published: the page stays open until the "
                                        "publishing ends or you cancel it in the Publish window.")
                                   : QString());
    });
    connect(window, &PublishWindow::settingsRequested, this, &SiteCommands::editPublishSettings);
}

void SiteCommands::join(PublishSettingsDialog *dialog)
{
    connect(dialog, &PublishSettingsDialog::settingsSaved, this, [this](const QString &folder) {
        // The Publish window, when open, shows what goes to the server as now set.
        if (PublishWindow *window = m_registry.existing<PublishWindow>(); window && window->isVisible())
            window->prepare(folder);
    });
}

void SiteCommands::publish(const QString &siteFolder)
{
    // An empty folder is a page with no site.
    if (siteFolder.isEmpty())
        return;
    PublishWindow *window = m_registry.get<PublishWindow>();
    window->prepare(siteFolder);
    window->show();
    window->raise();
    window->activateWindow();
}

void SiteCommands::editPublishSettings(const QString &siteFolder)
{
    if (siteFolder.isEmpty())
        return;
    PublishSettingsDialog *dialog = m_registry.get<PublishSettingsDialog>();
    dialog->editFor(siteFolder);
    m_registry.showModal(dialog);
}

QString SiteCommands::siteFolder() const
{
    // A page that has no file has no folder of its own yet: it belongs to no site.
    if (!m_session.canSave() || m_session.fileLabel() == PageSession::Untitled)
        return {};
    // The site folder is the folder of the page's file.
    return QFileInfo(m_session.fileLabel()).absolutePath();
}

void SiteCommands::followPage()
{
    m_watch.setFolder(siteFolder());
    showPages();
}

void SiteCommands::showPages()
{
    const QString folder = m_watch.folder();
    // The page being edited, by absolute path; empty when it can't be saved, so it matches no
    // page.
    const QString editing = m_session.canSave() ? QFileInfo(m_session.fileLabel()).absoluteFilePath() : QString();
    if (SiteWindow *window = m_registry.existing<SiteWindow>())
        window->showPages(folder, folder.isEmpty() ? QList<SitePage>() : m_watch.pages(), editing);
    // The link dialog offers the other pages, each by its address from the page being edited.
    if (LinkDialog *link = m_registry.existing<LinkDialog>()) {
        QList<SitePageChoice> choices;
        if (!folder.isEmpty())
            for (const SitePage &page : m_watch.pages())
                if (page.path != editing)
                    choices << SitePageChoice{page.title, siteAddress(editing, page.path)};
        link->setSitePages(choices);
    }
}

void SiteCommands::open()
{
    SiteWindow *window = m_registry.get<SiteWindow>();
    // The window is made by get first, so showPages, which only fills a Site window that exists,
    // fills this one.
    showPages();
    window->show();
    window->raise();
    window->activateWindow();
}

void SiteCommands::openPage(const QString &pagePath, const QString &element)
{
    const QString open = m_session.canSave() ? QFileInfo(m_session.fileLabel()).absoluteFilePath() : QString();
    // Only a page other than the open one is opened; paths are compared absolute.
    if (QFileInfo(pagePath).absoluteFilePath() != open) {
        m_session.openRecent(pagePath);
        if (QFileInfo(m_session.fileLabel()).absoluteFilePath() != QFileInfo(pagePath).absoluteFilePath())
            return; // the user stopped at the prompt, or the page could not be opened
    }
    MainWindow *main = m_registry.get<MainWindow>();
    if (!main->isVisible())
        main->showAsRemembered();
    // Selects the first list entry equal to element.
    if (!element.isEmpty()) {
        ListStore &list = m_session.page().list();
        for (int i = 0; i < list.count(); ++i)
            if (list.entry(i) == element) {
                main->selectEntry(i);
                break;
            }
    }
    main->raise();
    main->activateWindow();
}

void SiteCommands::newPageInSite()
{
    const QString folder = siteFolder();
    if (folder.isEmpty()) {
        m_registry.services().message(tr("Please save this page first: the folder it is saved in is the site."),
                                      MsgIcon::Information);
        return;
    }
    // Taken before startNewPage replaces the page they come from.
    const QString fromPage = m_session.fileLabel();
    const PageHeadFields look = lookOfPage(m_session.page().htmlText());
    const int caret = m_session.page().html().selStart();
    // The wizard's file chooser and the new page's pictures are in the site's folder.
    RecentPages().setDialogFolder(folder);
    // When startNewPage returns false, nothing is remembered and no wizard is connected.
    if (!m_session.startNewPage())
        return;
    // m_newPage ties the wizard's later pageStarted to this request.
    m_newPage = NewPage{fromPage, caret, folder};
    StartUpWizard *wizard = m_registry.get<StartUpWizard>();
    wizard->chooseLook(look);
    // UniqueConnection keeps repeated new pages from connecting the wizard twice.
    connect(wizard, &StartUpWizard::pageStarted, this, &SiteCommands::newPageStarted, Qt::UniqueConnection);
}

void SiteCommands::newPageStarted(const QString &title)
{
    // A pageStarted with no request from here is ignored; resetting makes only the first answer
    // count.
    if (!m_newPage)
        return;
    // Copied, since m_newPage is reset before the delayed save runs.
    const NewPage from = *m_newPage;
    m_newPage.reset();
    // Once the wizard's Ok is over and the wizard gone, so that the question stands alone before the new page.
    QTimer::singleShot(0, this, [this, from, title] { saveNewPage(from, title); });
}

void SiteCommands::saveNewPage(const NewPage &from, const QString &title)
{
    // Saved at once in the site's folder, under a name made from its title: the page is in the site
    // from the start and can be linked to; Rename in the Site window gives it another name.
    const QString path = QDir(from.folder).filePath(newPageFileName(from.folder, title));
    // Nothing more is done when the page files can't be written.
    if (!m_session.writePageFiles(path))
        return;
    // Example: a blank title and the path page-2.html give the caption "page-2".
    const QString caption = title.trimmed().isEmpty() ? QFileInfo(path).completeBaseName() : title.trimmed();
    if (m_registry.services().message(
            tr("The new page is saved as %1 in the site's folder.\nPut a link to "
               "it, \"%2\", on the page %3?")
                .arg(QFileInfo(path).fileName(), caption, QFileInfo(from.fromPage).fileName()),
            MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes)
        linkFromPage(from.fromPage, from.caret, caption, path);
    m_watch.reread();
}

void SiteCommands::linkFromPage(const QString &pagePath, int caret, const QString &caption, const QString &newPage)
{
    // The page the new one was begun from is changed in its files, not in the editor, which now
    // holds the new page.
    const PageRead read = readPageFiles(pagePath);
    if (!read.pageRead()) {
        m_registry.services().reportFailure(
            tr("The link could not be put on %1: the page could not be read.").arg(QFileInfo(pagePath).fileName()),
            read.failureReason, MsgIcon::Critical);
        return;
    }
    StringPage page;
    read.applyTo(page.doc);
    // At the caret the page had when the new page was begun, as the link dialog writes a link.
    page.doc.html().setSelection(std::clamp(caret, 0, page.doc.html().length()), 0);
    LinkFields link;
    link.address = siteAddress(pagePath, newPage);
    link.kind = LinkKind::Page;
    link.caption = caption;
    // The keyword is the new file's base name cut to KeywordLength characters.
    link.keyword = QFileInfo(newPage).completeBaseName().left(KeywordLength);
    // The link goes in as the link dialog writes one: HTML at the caret, a guide line and a list
    // entry.
    page.doc.insertHtml(linkFragment(link));
    page.doc.insertGuide(linkGuideLine(link));
    page.doc.addListEntry(linkEntry(link));
    const PageWrite written = writePageFiles(page.doc, pagePath);
    if (!written.ok())
        m_registry.services().reportFailure(tr("The link could not be put on %1.").arg(QFileInfo(pagePath).fileName()),
                                            written.failureReason, MsgIcon::Critical);
}

void SiteCommands::renamePage(const QString &oldPath, const QString &newPath)
{
    const QString folder = siteFolder();
    const QString open = m_session.canSave() ? QFileInfo(m_session.fileLabel()).absoluteFilePath() : QString();
    // Busy only while renameSitePage runs over the site's files.
    m_registry.services().setBusy(true);
    const SiteRenameResult result = renameSitePage(folder, m_watch.pages(), oldPath, newPath, open);
    m_registry.services().setBusy(false);
    if (!result.ok) {
        m_registry.services().message(
            tr("%1 was not renamed, and no file was changed.\n%2").arg(QFileInfo(oldPath).fileName(), result.failure),
            MsgIcon::Critical);
        return;
    }
    int pagesChanged = int(result.changedPages.size());
    bool openChanged = false;
    int links = result.linksChanged;
    // The open page's links change in the editor, as one step that Undo takes back.
    if (!open.isEmpty()) {
        // When the open page is the one renamed, its path from here on is newPath.
        const QString openNow = open == oldPath ? newPath : open;
        if (open == oldPath)
            m_session.setFileLabel(newPath);
        // The page renamed keeps naming the same files (and itself) from its new name.
        const int changed = open == oldPath ? movePageLinks(m_session.page(), oldPath, newPath)
                                            : retargetLinks(m_session.page(), openNow, oldPath, newPath);
        if (changed > 0) {
            // Committed at once, so the editor's link changes are a single step of their own.
            m_session.commit();
            ++pagesChanged;
            links += changed;
            openChanged = true;
        }
    }
    // Read again so the Site window and the link dialog show the new name.
    m_watch.reread();
    QString summary = tr("%1 is now %2.\n%3 page(s) changed, %4 link(s).")
                          .arg(QFileInfo(oldPath).fileName(), QFileInfo(newPath).fileName())
                          .arg(pagesChanged)
                          .arg(links);
    if (openChanged)
        summary += tr("\nThe links of the page you are editing changed in the editor: Save keeps them, "
                      "Undo takes them back.");
    m_registry.services().message(summary, MsgIcon::Information);
}

} // namespace qv
