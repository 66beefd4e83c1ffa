/*
 * Edits one site folder's publish settings. editFor loads them from QSettings into the form,
 * settings() reads the form back, and Ok checks them, saves them and keeps a typed password in the
 * SecretStore. onKindChosen enables or disables the boxes to match the chosen server kind and
 * login. Test Connection runs checkConnection on a QtConcurrent worker, which asks its questions
 * through WindowPrompts. The watcher's finished handler then shows the result on the GUI thread,
 * keeps a password that worked and emits testDone.
 */
#include "PublishSettingsDialog.h"

#include "ControlColours.h"
#include "Controls.h"
#include "DesktopServices.h"
#include "SecretStore.h"
#include "Twips.h"
#include "WindowPrompts.h"
#include "WindowRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>
#include <QtConcurrent>

namespace qv {

namespace {

// Twips. Captions take a column from 120 that is 1800 wide. Boxes start at 2040, which is 120 +
// 1800 + 120, and are 4440 wide, so they end at 6480 in the 6600-wide window.
constexpr int CaptionLeft = 120;
constexpr int CaptionWidth = 1800;
constexpr int BoxLeft = 2040;
constexpr int BoxWidth = 4440;

QComboBox *makeChoice(QWidget *parent, const char *name, const QString &accessible, const QStringList &items, int top)
{
    auto *box = named(new QComboBox(parent), name, accessible);
    box->addItems(items);
    placeTw(box, BoxLeft, top, BoxWidth, 315);
    return box;
}

} // namespace

// These three paths all live under the application's writable data folder. onTest hands the first
// two to the connection check.
QString knownHostsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("known_hosts"));
}

QString knownCertificatesPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("known_certificates"));
}

QString publishRecordFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("published"));
}

PublishSettingsDialog::PublishSettingsDialog(WindowRegistry &registry, SecretStore &secrets)
    : FixedDialog({.name = Names::Window, .title = tr("Publish Settings"), .size = {6600, 5310}}), m_registry(registry),
      m_secrets(secrets), m_prompts(new WindowPrompts(registry, this))
{
    // The caption sits 30 twips below its box's top so the texts line up. The buddy makes the
    // caption's Alt key move focus to the box.
    auto caption = [this](const char *name, const QString &text, int top, QWidget *buddy) {
        QLabel *label = makeLabel(this, name, text, CaptionLeft, top + 30, CaptionWidth);
        label->setBuddy(buddy);
    };
    // Made in the order Alt reaches them.
    m_kindBox = makeChoice(
        this, Names::KindBox, tr("Kind of server"),
        {serverKindName(ServerKind::Sftp), serverKindName(ServerKind::Ftps), serverKindName(ServerKind::Ftp)}, 120);
    caption(Names::KindLabel, tr("Kind of se&rver:"), 120, m_kindBox);
    // onKindChosen handles both the kind and the login choice, so the login box connects to it
    // too.
    connect(m_kindBox, &QComboBox::currentIndexChanged, this, &PublishSettingsDialog::onKindChosen);
    m_warningLabel = makeLabel(this, Names::WarningLabel, QString(), CaptionLeft, 495, 6360, 450);
    m_warningLabel->setWordWrap(true);

    m_hostBox = makeLineEdit(this, Names::HostBox, tr("Server"), BoxLeft, 1020, 2460);
    caption(Names::HostLabel, tr("&Server:"), 1020, m_hostBox);
    m_portBox = makeLineEdit(this, Names::PortBox, tr("Port"), 5460, 1020, 1020);
    // An empty box reads back as port 0, since toInt of an empty string is 0. editFor shows any
    // port of 0 or less as an empty box, with usualPort as the placeholder.
    acceptDigitsOnly(m_portBox);
    QLabel *portLabel = makeLabel(this, Names::PortLabel, tr("P&ort:"), 4620, 1050, 780);
    portLabel->setBuddy(m_portBox);
    m_userBox = makeLineEdit(this, Names::UserBox, tr("User name"), BoxLeft, 1410, BoxWidth);
    caption(Names::UserLabel, tr("&User name:"), 1410, m_userBox);
    m_loginBox = makeChoice(this, Names::LoginBox, tr("Log in with"),
                            {tr("A password"), tr("My SSH key, from the SSH agent"), tr("A key file")}, 1800);
    caption(Names::LoginLabel, tr("&Log in with:"), 1800, m_loginBox);
    connect(m_loginBox, &QComboBox::currentIndexChanged, this, &PublishSettingsDialog::onKindChosen);
    m_passwordBox = makeLineEdit(this, Names::PasswordBox, tr("Password"), BoxLeft, 2190, BoxWidth);
    m_passwordBox->setEchoMode(QLineEdit::Password);
    caption(Names::PasswordLabel, tr("Pass&word:"), 2190, m_passwordBox);
    m_keyFileBox = makeLineEdit(this, Names::KeyFileBox, tr("Key file"), BoxLeft, 2580, BoxWidth - 1440);
    caption(Names::KeyFileLabel, tr("&Key file:"), 2580, m_keyFileBox);
    // Placed at 2040 + 4440 − 1380 = 5100. The key box is 3000 wide and ends at 5040, which leaves
    // a 60-twip gap.
    m_keyFileButton = makeButton(this, Names::KeyFileButton, tr("&Browse..."), BoxLeft + BoxWidth - 1380, 2565, 1380);
    m_keyFileButton->setAccessibleName(tr("Browse for the key file"));
    connect(m_keyFileButton, &QPushButton::clicked, this, &PublishSettingsDialog::onBrowseKeyFile);
    m_folderBox = makeLineEdit(this, Names::FolderBox, tr("Remote folder"), BoxLeft, 2970, BoxWidth);
    m_folderBox->setPlaceholderText(QStringLiteral("public_html"));
    caption(Names::FolderLabel, tr("Remote &folder:"), 2970, m_folderBox);
    m_webBox = makeLineEdit(this, Names::WebBox, tr("Web address"), BoxLeft, 3360, BoxWidth);
    m_webBox->setPlaceholderText(QStringLiteral("https://www.example.org/"));
    caption(Names::WebLabel, tr("Web &address:"), 3360, m_webBox);

    m_testButton = makeButton(this, Names::TestButton, tr("Test &Connection"), CaptionLeft, 3810, 1800);
    connect(m_testButton, &QPushButton::clicked, this, &PublishSettingsDialog::onTest);
    m_testLabel = makeLabel(this, Names::TestLabel, QString(), BoxLeft, 3810, BoxWidth, 900);
    m_testLabel->setWordWrap(true);
    m_testLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_testLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Uses m_tested, the settings captured when the test began, not the form as it stands now. The
    // password is kept only if the check worked and a secret was asked for or typed.
    connect(&m_testing, &QFutureWatcherBase::finished, this, [this] {
        const ConnectionCheck check = m_testing.result();
        if (check.ok && check.secretAsked)
            keepPassword(m_tested, check.secret);
        m_testLabel->setText((check.ok ? tr("It works. %1") : tr("It failed. %1")).arg(check.message));
        m_testButton->setEnabled(true);
        Q_EMIT testDone(check.ok);
    });

    auto *help = makeButton(this, Names::HelpButton, tr("&Help"), CaptionLeft, 4800, 1140);
    connect(help, &QPushButton::clicked, this,
            [this] { m_registry.services().showHelpTopic(QStringLiteral("Publishing")); });
    auto *ok = makeButton(this, Names::OkButton, tr("OK"), 4080, 4800, 1140);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PublishSettingsDialog::onOk);
    auto *cancel = makeButton(this, Names::CancelButton, tr("Cancel"), 5340, 4800, 1140);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the enabled states and the warning for the first item before any editFor call.
    onKindChosen();
}

PublishSettingsDialog::~PublishSettingsDialog()
{
    // Waits for a running test before the child objects go, including the WindowPrompts the worker
    // uses.
    m_testing.waitForFinished();
}

// setCurrentIndex triggers onKindChosen only when the index actually changes, so the explicit call
// at the end covers an unchanged index. The password box is always cleared. Its placeholder says a
// secret is kept only when the settings are complete and a secret exists under their key.
void PublishSettingsDialog::editFor(const QString &siteFolder)
{
    m_siteFolder = siteFolder;
    QSettings store;
    const PublishSettings s = loadPublishSettings(store, siteFolder);
    m_kindBox->setCurrentIndex(int(s.kind));
    m_hostBox->setText(s.host);
    m_portBox->setText(s.port > 0 ? QString::number(s.port) : QString());
    m_userBox->setText(s.user);
    m_loginBox->setCurrentIndex(int(s.login));
    m_passwordBox->clear();
    m_passwordBox->setPlaceholderText(QString());
    if (s.isComplete() && m_secrets.read(s.secretKey()))
        m_passwordBox->setPlaceholderText(m_secrets.usesKeyring() ? tr("(kept in the keyring)")
                                                                  : tr("(kept until Quorvin ends)"));
    m_keyFileBox->setText(s.keyFile);
    m_folderBox->setText(s.remoteFolder);
    m_webBox->setText(s.webAddress);
    m_testLabel->clear();
    onKindChosen();
}

PublishSettings PublishSettingsDialog::settings() const
{
    PublishSettings s;
    // The box index and int(kind) stand for each other in both directions, here and in editFor.
    // qBound turns an index of -1 (no current item) into 0.
    s.kind = ServerKind(qBound(0, m_kindBox->currentIndex(), 2));
    s.host = m_hostBox->text().trimmed();
    s.port = m_portBox->text().toInt();
    s.user = m_userBox->text().trimmed();
    // For any kind other than SFTP the login box is ignored and password login is used.
    s.login = s.kind == ServerKind::Sftp ? SshLogin(qBound(0, m_loginBox->currentIndex(), 2)) : SshLogin::Password;
    s.keyFile = m_keyFileBox->text().trimmed();
    s.remoteFolder = m_folderBox->text().trimmed();
    s.webAddress = m_webBox->text().trimmed();
    return s;
}

void PublishSettingsDialog::onBrowseKeyFile()
{
    // The keys are looked for where OpenSSH keeps them, unless one is chosen already.
    FileDialogRequest request;
    request.title = tr("Choose Your SSH Key");
    request.filter = tr("All Files (*)|*");
    const QString chosen = m_keyFileBox->text().trimmed();
    // Uses the folder of a key already named. Otherwise it uses ~/.ssh if that exists, else the
    // home folder.
    request.initialDir = !chosen.isEmpty() ? QFileInfo(chosen).absolutePath()
                         : QFileInfo::exists(QDir::home().filePath(QStringLiteral(".ssh")))
                             ? QDir::home().filePath(QStringLiteral(".ssh"))
                             : QDir::homePath();
    const QString path = m_registry.services().openFileName(request);
    // An empty path means the user cancelled, so the box is left as it was.
    if (path.isEmpty())
        return;
    m_keyFileBox->setText(QDir::toNativeSeparators(path));
    m_keyFileBox->setFocus();
}

// SFTP with a password: password on, key file off. With the agent: password off. With a key file:
// key file on and password on, renamed as the passphrase. FTPS and plain FTP: login box off and
// treated as password login.
void PublishSettingsDialog::onKindChosen()
{
    const auto kind = ServerKind(qBound(0, m_kindBox->currentIndex(), 2));
    const bool sftp = kind == ServerKind::Sftp;
    m_loginBox->setEnabled(sftp);
    const auto login = sftp ? SshLogin(qBound(0, m_loginBox->currentIndex(), 2)) : SshLogin::Password;
    m_keyFileBox->setEnabled(login == SshLogin::KeyFile);
    m_keyFileButton->setEnabled(login == SshLogin::KeyFile);
    m_passwordBox->setEnabled(login != SshLogin::Agent);
    m_passwordBox->setAccessibleName(login == SshLogin::KeyFile ? tr("Passphrase of the key") : tr("Password"));
    m_portBox->setPlaceholderText(QString::number(usualPort(kind)));
    // The warning takes the window's text colour; plain FTP's in dark red, where that reads.
    m_warningLabel->setPalette(QPalette());
    switch (kind) {
    case ServerKind::Sftp:
        m_warningLabel->setText(tr("SFTP: the password and the files travel encrypted, and the server "
                                   "proves who it is."));
        break;
    case ServerKind::Ftps:
        m_warningLabel->setText(tr("FTP over TLS: the password and the files travel encrypted; the "
                                   "server's certificate is checked."));
        break;
    case ServerKind::Ftp:
        m_warningLabel->setText(tr("Warning: plain FTP sends your password readable to anyone on the "
                                   "way. Use it only if your web host offers nothing else."));
        setAccentColour(m_warningLabel, QColor(0x80, 0, 0));
        break;
    }
}

void PublishSettingsDialog::keepPassword(const PublishSettings &settings, const QString &password)
{
    // Nothing is stored for an empty password or incomplete settings, since a secret key needs
    // complete settings.
    if (password.isEmpty() || !settings.isComplete())
        return;
    m_secrets.write(settings.secretKey(), password);
}

void PublishSettingsDialog::onTest()
{
    // A second click while a test runs is ignored; the button is also disabled below.
    if (m_testing.isRunning())
        return;
    m_tested = settings();
    QString why;
    if (!m_tested.isComplete(&why)) {
        m_testLabel->setText(tr("It can't be tried yet: %1").arg(why));
        Q_EMIT testDone(false);
        return;
    }
    PublishJob job;
    job.settings = m_tested;
    job.secret = m_passwordBox->text();
    // With an empty box, the stored secret is used. Agent login skips this, so it passes an empty
    // or typed secret.
    if (job.secret.isEmpty() && m_tested.login != SshLogin::Agent)
        job.secret = m_secrets.read(m_tested.secretKey()).value_or(QString());
    job.knownHostsPath = knownHostsPath();
    job.knownCertificatesPath = knownCertificatesPath();
    m_testButton->setEnabled(false);
    m_testLabel->setText(tr("Connecting to %1...").arg(m_tested.host));
    // Worked out on the GUI thread. The worker gets the job by value and the prompts pointer, and
    // reads no widgets.
    const bool typed = !m_passwordBox->text().isEmpty();
    m_testing.setFuture(QtConcurrent::run([job, prompts = m_prompts, typed] {
        ConnectionCheck check = checkConnection(job, *prompts);
        // A password typed in the box counts as given, to be kept once it worked.
        check.secretAsked = check.secretAsked || typed;
        return check;
    }));
}

void PublishSettingsDialog::onOk()
{
    const PublishSettings s = settings();
    QString why;
    // Incomplete settings show the reason and keep the window open.
    if (!s.isComplete(&why)) {
        m_registry.services().message(why, MsgIcon::Exclamation);
        return;
    }
    QSettings store;
    savePublishSettings(store, m_siteFolder, s);
    keepPassword(s, m_passwordBox->text());
    // Cleared after the password is kept, so it does not remain in the box for the next editFor.
    // settingsSaved is emitted after accept().
    m_passwordBox->clear();
    accept();
    Q_EMIT settingsSaved(m_siteFolder);
}

} // namespace qv
