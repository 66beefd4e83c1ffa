#pragma once

#include "PageHead.h"
#include "SecretStore.h"
#include "SiteWatch.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

namespace qv {

class MainWindow;
class PageSession;
class PublishSettingsDialog;
class PublishWindow;
class SiteWindow;
class WindowRegistry;

// The site of a session's page: the pages of its folder, kept read as files come and go, shown in
// the Site window and offered by the link dialog; and the commands of the Site window that work on
// the page: open a page (and an element in it), begin a new page that looks like the open one,
// rename a page with every link to it.
class SiteCommands : public QObject {
    Q_OBJECT
public:
    SiteCommands(WindowRegistry &registry, PageSession &session);
    ~SiteCommands() override;

    // The window whose Site button opens the Site window.
    void attach(MainWindow *main);
    // Opens the Site window (or raises it).
    void open();
    // The Site window made: its commands come here.
    void join(SiteWindow *window);
    // The publishing windows made: while a publishing runs, the page stays open.
    void join(PublishWindow *window);
    void join(PublishSettingsDialog *dialog);
    // The passwords of publishing, for this run of the program.
    SecretStore &secrets() { return m_secrets; }

    // The site's folder: the page's file's folder; empty while the page has no file.
    QString siteFolder() const;
    SiteWatch &watch() { return m_watch; }

    // The commands of the Site window.
    void openPage(const QString &pagePath, const QString &element);
    void newPageInSite();
    void renamePage(const QString &oldPath, const QString &newPath);
    // Shows what publishing the site in this folder sends, ready to go.
    void publish(const QString &siteFolder);
    // Opens the publishing settings of the site in this folder.
    void editPublishSettings(const QString &siteFolder);

    // Shows the pages as last read in the Site window and the link dialog, where they are made.
    void showPages();

private:
    void followPage();
    void newPageStarted(const QString &title);
    struct NewPage;
    void saveNewPage(const NewPage &from, const QString &title);
    // Puts a link to newPage, with this caption, into the page at pagePath at the caret given.
    void linkFromPage(const QString &pagePath, int caret, const QString &caption, const QString &newPage);

    WindowRegistry &m_registry;
    PageSession &m_session;
    SiteWatch m_watch;
    SecretStore m_secrets;
    QPointer<MainWindow> m_main;
    // While a new page of the site is begun: the page it was begun from, and the caret there.
    struct NewPage {
        QString fromPage;
        int caret = 0;
        QString folder;
    };
    std::optional<NewPage> m_newPage;
};

// The colours, background picture and sound of a page's head, as the Start Up wizard asks for them.
PageHeadFields lookOfPage(const QString &html);

// A file name for a new page from its title, in this folder and not yet taken ("About me" gives
// "about-me.html", or "about-me-2.html" when that is there).
QString newPageFileName(const QString &folder, const QString &title);

} // namespace qv
