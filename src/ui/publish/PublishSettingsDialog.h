#pragma once

#include "FixedDialog.h"
#include "Publisher.h"

#include <QFutureWatcher>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class SecretStore;
class WindowPrompts;
class WindowRegistry;

// "Publish Settings": where the site goes on the web and how Quorvin logs in there, kept for the
// site's folder; the password goes to the keyring, never into the settings. "Test Connection" logs
// in and says plainly what worked or what failed.
class PublishSettingsDialog : public FixedDialog {
    Q_OBJECT
public:
    struct Names {
        static constexpr char Window[] = "publishset";
        static constexpr char KindLabel[] = "Label1";    // "Kind of se&rver:"
        static constexpr char KindBox[] = "Combo1";      // SFTP, FTP over TLS, FTP
        static constexpr char WarningLabel[] = "Label2"; // what the kind means for the password
        static constexpr char HostLabel[] = "Label3";    // "&Server:"
        static constexpr char HostBox[] = "Text1";
        static constexpr char PortLabel[] = "Label4"; // "P&ort:"
        static constexpr char PortBox[] = "Text2";
        static constexpr char UserLabel[] = "Label5"; // "&User name:"
        static constexpr char UserBox[] = "Text3";
        static constexpr char LoginLabel[] = "Label6";    // "&Log in with:"
        static constexpr char LoginBox[] = "Combo2";      // password, SSH agent, key file
        static constexpr char PasswordLabel[] = "Label7"; // "Pass&word:"
        static constexpr char PasswordBox[] = "Text4";
        static constexpr char KeyFileLabel[] = "Label8"; // "&Key file:"
        static constexpr char KeyFileBox[] = "Text5";
        static constexpr char KeyFileButton[] = "Command5"; // "&Browse...": chooses the key file
        static constexpr char FolderLabel[] = "Label9";     // "Remote &folder:"
        static constexpr char FolderBox[] = "Text6";
        static constexpr char WebLabel[] = "Label10"; // "Web &address:"
        static constexpr char WebBox[] = "Text7";
        static constexpr char TestButton[] = "Command1";   // "Test &Connection"
        static constexpr char TestLabel[] = "Label11";     // what the test found
        static constexpr char OkButton[] = "Command2";     // "OK"
        static constexpr char CancelButton[] = "Command3"; // "Cancel"
        static constexpr char HelpButton[] = "Command4";   // "&Help"
    };

    PublishSettingsDialog(WindowRegistry &registry, SecretStore &secrets);
    ~PublishSettingsDialog() override;

    // Shows the settings kept for the site in this folder.
    void editFor(const QString &siteFolder);
    // The settings as the boxes hold them.
    PublishSettings settings() const;

Q_SIGNALS:
    // OK kept the settings.
    void settingsSaved(const QString &siteFolder);
    // A connection test ended (its sentence is shown).
    void testDone(bool ok);

private:
    void onKindChosen();
    void onTest();
    void onOk();
    void onBrowseKeyFile();
    // Keeps a password typed in the box, in the keyring (or for the session).
    void keepPassword(const PublishSettings &settings, const QString &password);

    WindowRegistry &m_registry;
    SecretStore &m_secrets;
    WindowPrompts *m_prompts = nullptr;
    QString m_siteFolder;
    QFutureWatcher<ConnectionCheck> m_testing;
    PublishSettings m_tested;

    QComboBox *m_kindBox = nullptr;
    QLabel *m_warningLabel = nullptr;
    QLineEdit *m_hostBox = nullptr;
    QLineEdit *m_portBox = nullptr;
    QLineEdit *m_userBox = nullptr;
    QComboBox *m_loginBox = nullptr;
    QLineEdit *m_passwordBox = nullptr;
    QLineEdit *m_keyFileBox = nullptr;
    QPushButton *m_keyFileButton = nullptr;
    QLineEdit *m_folderBox = nullptr;
    QLineEdit *m_webBox = nullptr;
    QPushButton *m_testButton = nullptr;
    QLabel *m_testLabel = nullptr;
};

// The program's own files of publishing, in its data folder.
QString knownHostsPath();
QString knownCertificatesPath();
QString publishRecordFolder();

} // namespace qv
