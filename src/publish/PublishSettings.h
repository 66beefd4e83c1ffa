#pragma once

#include <QString>

class QSettings;

namespace qv {

// The kind of server a site is published to. SFTP is the default; plain FTP sends the password
// readable to anyone on the way.
enum class ServerKind { Sftp, Ftps, Ftp };

// How an SFTP login proves who the user is; FTP always logs in with a password.
enum class SshLogin { Password, Agent, KeyFile };

// Where and how a site goes on the web. The password is never part of it: it lives in the keyring
// (SecretStore).
struct PublishSettings {
    ServerKind kind = ServerKind::Sftp;
    QString host;
    int port = 0; // 0: the kind's usual port
    QString user;
    QString remoteFolder; // on the server; without a leading "/" it is read from the login's home
    QString webAddress;   // where the published site is seen ("https://example.org/")
    SshLogin login = SshLogin::Password;
    QString keyFile; // the private key, for SshLogin::KeyFile

    bool operator==(const PublishSettings &) const = default;
    // The port used: the one given, or the kind's usual one.
    int portInUse() const;
    // Whether host, user and remote folder are there and hold nothing a command could be bent by.
    bool isComplete(QString *why = nullptr) const;
    // The server as a word for the user ("sftp://user@host:22/folder"); also the name of what was
    // published there, so that a change of server starts afresh.
    QString destination() const;
    // The name under which the password is kept in the keyring ("user@host:port").
    QString secretKey() const;
};

int usualPort(ServerKind kind);
QString serverKindName(ServerKind kind); // "SFTP", "FTP over TLS", "FTP"

// The settings of the site in a folder, from the user's settings (defaults where none were kept).
PublishSettings loadPublishSettings(QSettings &settings, const QString &siteFolder);
void savePublishSettings(QSettings &settings, const QString &siteFolder, const PublishSettings &publish);
// The group of the user's settings that belongs to the site in a folder.
QString publishSettingsGroup(const QString &siteFolder);

} // namespace qv
