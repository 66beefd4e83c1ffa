#pragma once

#include "FixedDialog.h"
#include "Publisher.h"
#include "SiteCheck.h"

#include <QFutureWatcher>

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace qv {

class SecretStore;
class WindowPrompts;
class WindowRegistry;

// "Publish": what goes on the web (the site's check and what changed since the last publishing),
// then the sending itself on a worker thread, with the file being sent, bytes and files done, the
// speed and Cancel; afterwards the files no longer part of the site, deleted on the server only
// when the user asks. Modeless: the main window stays usable meanwhile.
class PublishWindow : public FixedDialog {
    Q_OBJECT
public:
    struct Names {
        static constexpr char Window[] = "publish";
        static constexpr char SummaryLabel[] = "Label1";    // where to, what goes, what the check found
        static constexpr char EverythingCheck[] = "Check1"; // "Send &everything, changed or not"
        static constexpr char FileLabel[] = "Label2";       // the file being sent
        static constexpr char Progress[] = "ProgressBar1";  // bytes sent
        static constexpr char CountsLabel[] = "Label3";     // files and bytes done, speed
        static constexpr char RemovedLabel[] = "Label4";    // "&Removed from the site, still on the server:"
        static constexpr char RemovedList[] = "List1";      // ticked: to be deleted on the server
        static constexpr char DeleteButton[] = "Command3";  // "&Delete on Server"
        static constexpr char PublishButton[] = "Command1"; // "&Publish"
        static constexpr char CancelButton[] = "Command2";  // "&Cancel"
        static constexpr char OpenButton[] = "Command4";    // "&Open Published Site"
        static constexpr char HelpButton[] = "Command5";    // "&Help"
        static constexpr char CloseButton[] = "Command6";   // "Clo&se"
    };

    PublishWindow(WindowRegistry &registry, SecretStore &secrets);
    ~PublishWindow() override;

    // Readies the window for the site in this folder: checks the site and works out what goes.
    // everything: every file goes, changed or not.
    void prepare(const QString &siteFolder, bool everything = false);
    bool isPublishing() const;
    // Cancels a publishing and waits for its worker (when the program ends).
    void stop();

Q_SIGNALS:
    // A publishing began or ended: the page stays open meanwhile.
    void publishingChanged(bool running);
    // What to send is known (the window shows it).
    void prepared();
    // A publishing ended (its result is shown).
    void published(const qv::PublishResult &result);
    // The settings are wanted (none are complete).
    void settingsRequested(const QString &siteFolder);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Prepared {
        PublishPlan plan;
        SiteCheckResult check;
    };
    void onPublish();
    void onCancel();
    void onDelete();
    void onProgress(const PublishProgress &progress);
    void onFinished(const PublishResult &result);
    void showPlan();
    void showRemoved(const QStringList &removed);
    PublishJob jobFor(const PublishSettings &settings) const;
    void showButtons();

    WindowRegistry &m_registry;
    SecretStore &m_secrets;
    WindowPrompts *m_prompts = nullptr;
    PublishRun m_run;
    QFutureWatcher<Prepared> m_preparing;
    QFutureWatcher<PublishResult> m_deleting;
    QString m_siteFolder;
    PublishSettings m_settings;
    Prepared m_prepared;

    QLabel *m_summaryLabel = nullptr;
    QCheckBox *m_everythingCheck = nullptr;
    QLabel *m_fileLabel = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_countsLabel = nullptr;
    QListWidget *m_removedList = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_publishButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};

} // namespace qv
