#pragma once

#include "PublishPrompts.h"
#include "PublishSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace qv {

struct ServerRequest;

// Why a talk with the server failed, in the kinds the user is told.
enum class ServerFailure {
    None,
    Incomplete,       // the settings lack something
    HostNotFound,     // no such server name
    Refused,          // nothing answers at that port
    LoginDenied,      // wrong user name, password, key or passphrase
    HostKeyChanged,   // the server's key is not the one remembered
    HostKeyRejected,  // the user did not trust the server's key
    Certificate,      // the TLS certificate was not trusted, or changed
    PermissionDenied, // the server refused to write or rename
    DiskFull,         // the server's disk is full
    Dropped,          // the connection broke off
    Cancelled,
    Other,
};

// One connection to the publishing server through libcurl, kept open across requests. Paths are
// relative to the remote folder of the settings, "/" between folders. Lives on one thread.
class ServerConnection {
public:
    // knownHostsPath: the program's own known-hosts file (SFTP); knownCertificatesPath: the
    // certificates the user trusted (FTP over TLS). secret: the password or the key's passphrase,
    // empty when not yet known (then prompts are asked).
    ServerConnection(const PublishSettings &settings, const QString &secret, const QString &knownHostsPath,
                     const QString &knownCertificatesPath, PublishPrompts &prompts);
    ~ServerConnection();
    ServerConnection(const ServerConnection &) = delete;
    ServerConnection &operator=(const ServerConnection &) = delete;

    // Sends a local file under a name (remote path); onBytes is told the bytes sent so far and may
    // answer false to stop.
    bool upload(const QString &localPath, const QString &remotePath, const std::function<bool(qint64)> &onBytes);
    // The size of a file on the server as an FTP server tells it; -1 when it can't be told.
    qint64 remoteSize(const QString &remotePath);
    // Makes the remote folder and the folders below it given (each one after those above it);
    // those already there are left.
    bool makeFolders(const QStringList &folders);
    // Puts a file sent under a temporary name in place of the file it stands for; the old one is
    // set aside under asideName first (a server may refuse to rename over a file) and removed after.
    // On failure the old file is put back.
    bool replace(const QString &temporaryPath, const QString &path, const QString &asidePath);
    // Removes files; with mustExist false, a file that isn't there is no failure.
    bool remove(const QStringList &paths, bool mustExist);
    // Logs in (reading the login's own folder), to show that the settings work.
    bool logIn();
    // Reads the remote folder's list.
    bool check();

    ServerFailure failure() const { return m_failure; }
    // The failure in a sentence for the user, naming what failed and why.
    QString failureMessage() const { return m_message; }
    // The secret the server last accepted (what the user typed, when asked).
    QString acceptedSecret() const { return m_secret; }
    bool secretAsked() const { return m_secretAsked; }
    // The fingerprint of the server's key as last seen ("SHA256:...").
    QString hostKeyFingerprint() const { return m_fingerprint; }

    // Used by the library's key check; not for callers.
    int onHostKey(const QByteArray &key, bool known, bool mismatch);

private:
    bool perform(ServerRequest &request);
    bool performOnce(ServerRequest &request);
    bool setUp();
    // "sftp://host:port" or "ftp://host:port".
    QByteArray serverUrl() const;
    QByteArray urlOf(const QString &path, bool folder) const;
    QString fullPath(const QString &path) const;
    QString quoted(const QString &path) const;
    QString quotedWhole(const QString &fullPath) const;
    bool runCommands(const QStringList &commands, QByteArray *answer = nullptr);
    // The bytes free to the user in a folder on an SFTP server; -1 when it can't be told.
    qint64 freeBytes(const QString &remoteFolder);
    bool failWith(ServerFailure failure, const QString &message);
    bool loadPin();
    bool learnCertificate();

    PublishSettings m_settings;
    QString m_secret;
    bool m_secretAsked = false;
    QString m_knownHostsPath;
    QString m_knownCertificatesPath;
    PublishPrompts &m_prompts;
    void *m_curl = nullptr;
    QByteArray m_pin; // "sha256//..." of a certificate the user trusted
    QString m_fingerprint;
    bool m_hostKeyRejected = false;
    bool m_hostKeyChanged = false;
    ServerFailure m_failure = ServerFailure::None;
    QString m_message;
};

} // namespace qv
