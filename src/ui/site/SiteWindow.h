#pragma once

#include "FixedDialog.h"
#include "SiteCheck.h"
#include "SitePages.h"
#include "WebLinkCheck.h"

#include <QFutureWatcher>
#include <QList>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv {

class WindowRegistry;

// "Site": the pages of the page's folder and the folders below it, the page being edited marked;
// the commands on them (open, a new page that looks like them, rename) and the check of the site,
// whose findings lead to the page and element they are about. Modeless, beside the main window.
class SiteWindow : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "site";
        static constexpr char PagesLabel[] = "Label1";          // "&Pages of the site:"
        static constexpr char PageList[] = "List1";             // title, address; the page being edited in bold
        static constexpr char OpenButton[] = "Command1";        // "&Open"
        static constexpr char NewPageButton[] = "Command2";     // "&New Page in Site..."
        static constexpr char RenameButton[] = "Command3";      // "&Rename..."
        static constexpr char CheckButton[] = "Command4";       // "&Check Site"
        static constexpr char FindingsLabel[] = "Label2";       // "&Findings:"
        static constexpr char FindingList[] = "List2";          // page, element, finding
        static constexpr char SmallerCopyButton[] = "Command7"; // "Make a S&maller Copy"
        static constexpr char WebLabel[] = "Label3";            // "&Web addresses (asked only when you say so):"
        static constexpr char WebList[] = "List3";              // address, page, answer
        static constexpr char CheckWebButton[] = "Command5";    // "Check Web &Links"
        static constexpr char CancelWebButton[] = "Command6";   // "C&ancel"
        static constexpr char WebProgress[] = "ProgressBar1";
        static constexpr char StatusLabel[] = "Label4";              // how many pages; what the check is doing
        static constexpr char PublishButton[] = "Command10";         // "P&ublish..."
        static constexpr char PublishSettingsButton[] = "Command11"; // "Publish Se&ttings..."
        static constexpr char HelpButton[] = "Command8";             // "&Help"
        static constexpr char CloseButton[] = "Command9";            // "Clo&se"
    };

    explicit SiteWindow(WindowRegistry &registry);
    ~SiteWindow() override;

    // The site's pages as last read, and the page being edited (empty when it has no file).
    void showPages(const QString &siteFolder, const QList<SitePage> &pages, const QString &editingPath);
    // The page selected in the list; empty when none is.
    QString selectedPage() const;
    // How long a web address may take to answer.
    void setWebTimeoutMs(int ms);

Q_SIGNALS:
    // A page is to be opened, and in it the list entry `element` selected (when not empty).
    void openRequested(const QString &pagePath, const QString &element);
    void newPageRequested();
    // The user chose a new name for a page (a full path beside the old one).
    void renameRequested(const QString &oldPath, const QString &newPath);
    // A check of the site is done (the findings are shown).
    void checkDone();
    // The web addresses were all asked, or the asking was cancelled.
    void webCheckDone(bool cancelled);
    // The site is to go on the web, or its publishing is to be set up.
    void publishRequested(const QString &siteFolder);
    void publishSettingsRequested(const QString &siteFolder);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void onOpen();
    void onNewPage();
    void onRename();
    void onCheck();
    void showFindings(const SiteCheckResult &result);
    void onFindingChosen(QTreeWidgetItem *item);
    void onSmallerCopy();
    void onCheckWeb();
    void onCancelWeb();
    void onWebAnswered(const WebLinkCheck::Answer &answer);
    void onWebFinished(bool cancelled);
    void onHelp();
    void showStatus();
    // The address of a page as the lists show it.
    QString addressOf(const QString &pagePath) const;

    WindowRegistry &m_registry;
    QString m_siteFolder;
    QList<SitePage> m_pages;
    QString m_editingPath;
    QList<SiteFinding> m_findings;
    QFutureWatcher<SiteCheckResult> m_checking;
    WebLinkCheck m_webCheck;

    QTreeWidget *m_pageList = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_newPageButton = nullptr;
    QPushButton *m_renameButton = nullptr;
    QPushButton *m_checkButton = nullptr;
    QTreeWidget *m_findingList = nullptr;
    QPushButton *m_smallerCopyButton = nullptr;
    QTreeWidget *m_webList = nullptr;
    QPushButton *m_checkWebButton = nullptr;
    QPushButton *m_cancelWebButton = nullptr;
    QProgressBar *m_webProgress = nullptr;
    QLabel *m_statusLabel = nullptr;
    QPushButton *m_publishButton = nullptr;
    QPushButton *m_publishSettingsButton = nullptr;
    QPushButton *m_helpButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};

} // namespace qv
