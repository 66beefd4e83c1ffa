/*
 * Runs the publish window for one site folder. prepare() reloads the folder's settings and, on a
 * QtConcurrent worker, checks the site and plans what to send; when the m_preparing watcher
 * finishes, showPlan() displays that plan on the main thread. onPublish() turns the settings into
 * a PublishJob through jobFor() and starts m_run, whose progressed and finished signals drive
 * onProgress() and onFinished(). Deleting files that left the site runs on a second worker through
 * m_deleting. showButtons() is called after each change of state and disables Publish, Delete and
 * the check while any of the three jobs runs.
 */
#include "PublishWindow.h"

#include "Controls.h"
#include "DesktopServices.h"
#include "PublishSettingsDialog.h"
#include "SecretStore.h"
#include "Twips.h"
#include "WindowPrompts.h"
#include "WindowRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QSettings>
#include <QUrl>
#include <QtConcurrent>

namespace qv {

namespace {

// Divides by 1024 twice and prints one decimal in the user's locale: 1572864 bytes gives 1.5,
// shown as "1.5 MB" (or "1,5 MB" where the comma is the decimal sign).
QString megabytes(qint64 bytes)
{
    return QCoreApplication::translate("qv::PublishWindow", "%1 MB")
        .arg(QLocale().toString(double(bytes) / (1024.0 * 1024.0), 'f', 1));
}

// The progress bar counts kilobytes, so that a large site stays within its range.
int kilobytes(qint64 bytes)
{
    // Integer division drops the remainder, and the result still fits an int where bytes would
    // not: 3,000,000,000 bytes become 2,929,687.
    return int(bytes / 1024);
}

} // namespace

// Positions and sizes are given in twips to makeLabel, makeButton and placeTw; the window starts
// with no site, so showButtons() at the end leaves Publish and Delete disabled.
PublishWindow::PublishWindow(WindowRegistry &registry, SecretStore &secrets)
    : FixedDialog({.name = Names::Window, .title = tr("Publish"), .frame = Frame::TitleAndClose, .size = {7800, 5460}}),
      m_registry(registry), m_secrets(secrets), m_prompts(new WindowPrompts(registry, this))
{
    setModal(false);
    m_summaryLabel = makeLabel(this, Names::SummaryLabel, QString(), 120, 120, 7560, 960);
    m_summaryLabel->setWordWrap(true);
    m_summaryLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_everythingCheck =
        makeCheck(this, Names::EverythingCheck, tr("Send &everything, changed or not"), 120, 1140, 4800);
    // Ticking or clearing the box plans the same folder again with the new choice. It is ignored
    // during a publishing, and before any folder has been prepared.
    connect(m_everythingCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (!isPublishing() && !m_siteFolder.isEmpty())
            prepare(m_siteFolder, on);
    });
    m_fileLabel = makeLabel(this, Names::FileLabel, QString(), 120, 1500, 7560);
    m_progress = named(new QProgressBar(this), Names::Progress, tr("Bytes sent"));
    placeTw(m_progress, 120, 1800, 7560, 285);
    m_progress->setValue(0);
    m_countsLabel = makeLabel(this, Names::CountsLabel, QString(), 120, 2160, 7560);

    auto *removedLabel =
        makeLabel(this, Names::RemovedLabel, tr("&Removed from the site, still on the server:"), 120, 2550, 5400);
    m_removedList = named(new QListWidget(this), Names::RemovedList, tr("Removed from the site, still on the server"));
    placeTw(m_removedList, 120, 2820, 5400, 1500);
    removedLabel->setBuddy(m_removedList);
    m_deleteButton = makeButton(this, Names::DeleteButton, tr("&Delete on Server"), 5640, 2820, 2040);
    m_deleteButton->setToolTip(tr("Deletes the ticked files on the server"));
    connect(m_deleteButton, &QPushButton::clicked, this, &PublishWindow::onDelete);
    // itemChanged fires when a tick changes, so the Delete button follows the ticks.
    connect(m_removedList, &QListWidget::itemChanged, this, [this] { showButtons(); });

    m_publishButton = makeButton(this, Names::PublishButton, tr("&Publish"), 120, 4560, 1440);
    connect(m_publishButton, &QPushButton::clicked, this, &PublishWindow::onPublish);
    m_cancelButton = makeButton(this, Names::CancelButton, tr("&Cancel"), 1680, 4560, 1440);
    connect(m_cancelButton, &QPushButton::clicked, this, &PublishWindow::onCancel);
    m_openButton = makeButton(this, Names::OpenButton, tr("&Open Published Site"), 3240, 4560, 2160);
    // The address comes from the settings loaded by the last prepare(); showButtons() disables
    // this button while that address is empty.
    connect(m_openButton, &QPushButton::clicked, this,
            [this] { m_registry.services().openUrl(QUrl(m_settings.webAddress)); });
    auto *help = makeButton(this, Names::HelpButton, tr("&Help"), 5520, 4560, 1020);
    connect(help, &QPushButton::clicked, this,
            [this] { m_registry.services().showHelpTopic(QStringLiteral("Publishing")); });
    m_closeButton = makeButton(this, Names::CloseButton, tr("Clo&se"), 6660, 4560, 1020);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    connect(&m_run, &PublishRun::progressed, this, &PublishWindow::onProgress);
    connect(&m_run, &PublishRun::finished, this, &PublishWindow::onFinished);
    // The watcher's finished signal is handled in this object's thread, so m_prepared and the
    // widgets are only written here, never by the worker.
    connect(&m_preparing, &QFutureWatcherBase::finished, this, [this] {
        m_prepared = m_preparing.result();
        showPlan();
        Q_EMIT prepared();
    });
    // result.placed holds the paths deleted on the server; each is removed from the list by exact
    // text match. A password is kept only when the worker asked for one and got an answer.
    connect(&m_deleting, &QFutureWatcherBase::finished, this, [this] {
        const PublishResult result = m_deleting.result();
        if (result.secretAsked && !result.secret.isEmpty())
            m_secrets.write(m_settings.secretKey(), result.secret);
        for (const QString &gone : result.placed)
            for (QListWidgetItem *item : m_removedList->findItems(gone, Qt::MatchExactly))
                delete item;
        m_countsLabel->setText(result.published ? tr("%1 file(s) deleted on the server.").arg(result.placed.size())
                                                : tr("Deleting failed: %1").arg(result.message));
        showButtons();
    });
    showButtons();
}

// Waits for the run and for both workers before the members they use are destroyed. The delete
// worker holds a pointer to m_prompts, a child of this window.
PublishWindow::~PublishWindow()
{
    stop();
    m_preparing.waitForFinished();
    m_deleting.waitForFinished();
}

// Blocks the caller until the run's worker has ended, whether cancel stopped it or it was already
// done.
void PublishWindow::stop()
{
    m_run.cancel();
    m_run.wait();
}

bool PublishWindow::isPublishing() const
{
    return m_run.isRunning();
}

// A call made while a publishing or a preparation runs is dropped, not queued.
void PublishWindow::prepare(const QString &siteFolder, bool everything)
{
    if (isPublishing() || m_preparing.isRunning())
        return;
    m_siteFolder = siteFolder;
    QSettings store;
    // Read afresh on each call, so settings saved since the last prepare() are used.
    m_settings = loadPublishSettings(store, siteFolder);
    {
        // The blocker stops toggled from firing, which would otherwise call prepare() again from
        // the check's handler.
        const QSignalBlocker quiet(m_everythingCheck);
        m_everythingCheck->setChecked(everything);
    }
    m_summaryLabel->setText(tr("Checking the site and what changed..."));
    m_fileLabel->clear();
    m_countsLabel->clear();
    m_progress->setValue(0);
    const QString recordPath = publishRecordPath(siteFolder, publishRecordFolder());
    const QString destination = m_settings.destination();
    // The worker gets only copies of values and touches no widgets; what it returns reaches the
    // window through the watcher.
    m_preparing.setFuture(QtConcurrent::run([siteFolder, recordPath, destination, everything] {
        Prepared p;
        const QList<SitePage> pages = readSitePages(siteFolder);
        p.check = checkSite(siteFolder, pages, homePageOf(siteFolder));
        p.plan = planPublish(siteFolder, pages, readPublishRecord(recordPath), destination, everything);
        return p;
    }));
    showButtons();
}

// Builds the summary one sentence at a time: the reason the settings are incomplete, or the
// destination; then the counts; then the check's findings and any files outside the folder. For 3
// files totalling 1572864 bytes and 10 unchanged: "3 file(s) to send (1.5 MB), 10 unchanged since
// the last publishing."
void PublishWindow::showPlan()
{
    const PublishPlan &plan = m_prepared.plan;
    QString why;
    QString text;
    // isComplete fills why; the plan is still shown when the settings are incomplete, but Publish
    // stays disabled.
    if (!m_settings.isComplete(&why))
        text = tr("Publishing is not set up for this site yet (%1) Choose Publish Settings... in the "
                  "Site window first. ")
                   .arg(why);
    else
        text = tr("To %1. ").arg(m_settings.destination());
    text += tr("%1 file(s) to send (%2), %3 unchanged since the last publishing.")
                .arg(plan.toSend.size())
                .arg(megabytes(plan.bytesToSend()))
                .arg(plan.unchanged.size());
    const qsizetype found = m_prepared.check.findings.size();
    if (found > 0)
        text += tr(" The site check found %1 thing(s) to look at (the Site window lists them); you may "
                   "publish all the same.")
                    .arg(found);
    else
        text += tr(" The site check found nothing wrong.");
    if (!plan.outside.isEmpty())
        text +=
            tr(" %1 file(s) the pages use lie outside the site's folder and are not sent.").arg(plan.outside.size());
    m_summaryLabel->setText(text);
    // qMax keeps the maximum at 1 or more: with nothing to send, or under 1024 bytes, kilobytes()
    // gives 0, and a QProgressBar whose range is 0 to 0 shows a busy indicator instead.
    m_progress->setMaximum(qMax(1, kilobytes(plan.bytesToSend())));
    m_progress->setValue(0);
    m_countsLabel->setText(plan.toSend.isEmpty() ? tr("Nothing changed: nothing to send.")
                                                 : tr("Ready to send %1 file(s).").arg(plan.toSend.size()));
    showRemoved(plan.removed);
    showButtons();
}

void PublishWindow::showRemoved(const QStringList &removed)
{
    m_removedList->clear();
    for (const QString &path : removed) {
        auto *item = new QListWidgetItem(path, m_removedList);
        // Each path gets an unticked box, so nothing is deleted on the server unless the user
        // ticks it.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void PublishWindow::showButtons()
{
    const bool running = isPublishing();
    const bool busy = running || m_preparing.isRunning() || m_deleting.isRunning();
    // Publish needs no job running, complete settings and at least one file in the last plan.
    m_publishButton->setEnabled(!busy && m_settings.isComplete() && !m_prepared.plan.toSend.isEmpty());
    m_cancelButton->setEnabled(running);
    m_everythingCheck->setEnabled(!busy);
    bool ticked = false;
    for (int i = 0; i < m_removedList->count(); ++i)
        ticked = ticked || m_removedList->item(i)->checkState() == Qt::Checked;
    m_deleteButton->setEnabled(!busy && ticked);
    m_openButton->setEnabled(!m_settings.webAddress.isEmpty());
}

// Builds a job from the settings: the stored secret is read for every login except SFTP with the
// SSH agent, and a missing secret becomes an empty string.
PublishJob PublishWindow::jobFor(const PublishSettings &settings) const
{
    PublishJob job;
    job.settings = settings;
    if (settings.kind != ServerKind::Sftp || settings.login != SshLogin::Agent)
        job.secret = m_secrets.read(settings.secretKey()).value_or(QString());
    job.recordPath = publishRecordPath(m_siteFolder, publishRecordFolder());
    job.knownHostsPath = knownHostsPath();
    job.knownCertificatesPath = knownCertificatesPath();
    return job;
}

void PublishWindow::onPublish()
{
    if (isPublishing())
        return;
    QString why;
    // Incomplete settings start nothing: the window asks for the settings dialog instead.
    if (!m_settings.isComplete(&why)) {
        Q_EMIT settingsRequested(m_siteFolder);
        return;
    }
    PublishJob job = jobFor(m_settings);
    // Sends exactly the files the last plan showed; a change on disk since then is not picked up
    // until prepare() runs again.
    job.files = m_prepared.plan.toSend;
    m_progress->setMaximum(qMax(1, kilobytes(m_prepared.plan.bytesToSend())));
    m_progress->setValue(0);
    m_countsLabel->setText(tr("Connecting to %1...").arg(m_settings.host));
    m_run.start(job, m_prompts);
    showButtons();
    Q_EMIT publishingChanged(true);
}

void PublishWindow::onCancel()
{
    if (!isPublishing())
        return;
    // Only asks the run to stop; the end is reported later through onFinished.
    m_run.cancel();
    m_countsLabel->setText(tr("Cancelling: the temporary files are being removed..."));
    // Disabled at once so a second press cannot cancel again; showButtons() sets it again when the
    // run ends.
    m_cancelButton->setEnabled(false);
}

void PublishWindow::onProgress(const PublishProgress &p)
{
    switch (p.stage) {
    case PublishProgress::Stage::Connecting:
        m_fileLabel->setText(tr("Connecting to %1...").arg(m_settings.host));
        break;
    case PublishProgress::Stage::Sending: m_fileLabel->setText(tr("Sending: %1").arg(p.file)); break;
    case PublishProgress::Stage::Placing: m_fileLabel->setText(tr("Putting in place: %1").arg(p.file)); break;
    case PublishProgress::Stage::Tidying: m_fileLabel->setText(tr("Removing the temporary files...")); break;
    }
    // In kilobytes, to match the maximum set from bytesToSend() in onPublish().
    m_progress->setValue(kilobytes(p.bytesDone));
    m_countsLabel->setText(
        tr("%1 of %2 file(s), %3 of %4, %5/s")
            .arg(p.filesDone)
            .arg(p.filesTotal)
            .arg(megabytes(p.bytesDone), megabytes(p.bytesTotal), megabytes(qint64(p.bytesPerSecond))));
}

void PublishWindow::onFinished(const PublishResult &result)
{
    // Waits for the worker to end before its result is acted on.
    m_run.wait();
    // A typed password is written to the store only if one was asked for, is non-empty and the
    // server did not deny the login, so a refused password is not kept.
    if (result.secretAsked && !result.secret.isEmpty() && result.failure != ServerFailure::LoginDenied)
        m_secrets.write(m_settings.secretKey(), result.secret);
    m_fileLabel->clear();
    if (result.published) {
        m_countsLabel->setText(tr("Published: %1 file(s) sent.").arg(result.placed.size()));
        // Emptying toSend keeps Publish disabled until prepare() plans again.
        m_prepared.plan.toSend.clear();
    } else {
        m_countsLabel->setText(result.failure == ServerFailure::Cancelled ? tr("Cancelled.")
                                                                          : tr("Publishing failed."));
        m_registry.services().message(
            result.message, result.failure == ServerFailure::HostKeyChanged ? MsgIcon::Critical : MsgIcon::Exclamation);
    }
    showButtons();
    Q_EMIT publishingChanged(false);
    Q_EMIT published(result);
}

// Collects the ticked paths, asks for confirmation, then deletes them on a worker with a job built
// from the current settings.
void PublishWindow::onDelete()
{
    QStringList ticked;
    for (int i = 0; i < m_removedList->count(); ++i)
        if (m_removedList->item(i)->checkState() == Qt::Checked)
            ticked << m_removedList->item(i)->text();
    // Also returns when nothing is ticked or a job is already running.
    if (ticked.isEmpty() || isPublishing() || m_deleting.isRunning())
        return;
    if (m_registry.services().message(tr("Delete %1 file(s) on the server? They are no longer part of "
                                         "the site, and can't be brought back from there.")
                                          .arg(ticked.size()),
                                      MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    const PublishJob job = jobFor(m_settings);
    m_deleting.setFuture(
        QtConcurrent::run([job, ticked, prompts = m_prompts] { return deleteRemoteFiles(job, ticked, *prompts); }));
    showButtons();
}

void PublishWindow::closeEvent(QCloseEvent *event)
{
    // The window goes only once the publishing has ended or been cancelled.
    if (isPublishing()) {
        m_registry.services().message(tr("Publishing is under way: cancel it first, or wait until it "
                                         "ends."),
                                      MsgIcon::Information);
        event->ignore();
        return;
    }
    FixedDialog::closeEvent(event);
}

void PublishWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through close(), so closeEvent's refusal during a publishing applies to it too.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    FixedDialog::keyPressEvent(event);
}

} // namespace qv
