/*
 * Talks to an SFTP, FTP or FTP-over-TLS server through one libcurl easy handle. Every operation
 * builds a ServerRequest and hands it to perform, which checks the settings, asks for a missing
 * password through the prompts and retries after a refused login. On the first untrusted TLS
 * certificate, perform calls learnCertificate to pin it. performOnce resets the handle, applies
 * the settings, runs the transfer or the quote commands, and maps the library's code and the
 * server's reply onto a ServerFailure and a message. Host keys are checked in onHostKey against
 * the known-hosts file, and the last outcome stays in m_failure and m_message.
 */
#include "ServerConnection.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

namespace qv {

// One request to the server: a file to send, commands to run, or a folder to read.
struct ServerRequest {
    // The whole request URL, built by urlOf or serverUrl.
    QByteArray url;
    // The local file to send: when it is set the request is an upload, otherwise no body is
    // transferred. It is not owned, since upload keeps it on its stack.
    QFile *file = nullptr;
    // Run by the library as quote commands before the transfer; a leading "*" lets that command
    // fail without failing the request.
    QStringList commands;
    // Called with the count of bytes sent so far; returning false stops the transfer.
    std::function<bool(qint64)> onBytes;
    QByteArray *header = nullptr; // what the server answers beside the transfer (an SFTP statvfs)
    // Set when onBytes stopped the transfer.
    bool stopped = false;
};

namespace {

// How many times a refused login may lead to asking for the secret again; see perform.
constexpr int SecretTries = 3;

void initCurlOnce()
{
    // curl_global_init must not run on two threads at once, and connections are made on the
    // publishing worker as well as elsewhere, so it runs once for the whole process.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURL *easy(void *handle)
{
    return static_cast<CURL *>(handle);
}

// The fingerprint OpenSSH shows for a key: "SHA256:" and the hash of its bytes in base64.
QString sshFingerprint(const QByteArray &keyBlob)
{
    // A SHA-256 digest is 32 bytes, whose base64 is 44 characters ending in one "="; dropping that
    // leaves the 43 characters shown after "SHA256:".
    const QByteArray hash = QCryptographicHash::hash(keyBlob, QCryptographicHash::Sha256);
    return QStringLiteral("SHA256:") +
           QString::fromLatin1(hash.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}

size_t discardBytes(char *, size_t size, size_t count, void *)
{
    // Bodies such as folder listings are thrown away, but the full count is returned: a smaller
    // count makes the library stop with a write error.
    return size * count;
}

size_t appendBytes(char *bytes, size_t size, size_t count, void *to)
{
    static_cast<QByteArray *>(to)->append(bytes, qsizetype(size * count));
    return size * count;
}

size_t readFromFile(char *buffer, size_t size, size_t count, void *file)
{
    // A read of 0 bytes at the end of the file ends the upload; a read error aborts it.
    const qint64 got = static_cast<QFile *>(file)->read(buffer, qint64(size * count));
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

int onTransfer(void *clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
{
    // The last argument is the count of bytes uploaded so far. A nonzero return ends the transfer
    // with CURLE_ABORTED_BY_CALLBACK, which performOnce reports as Cancelled.
    auto *request = static_cast<ServerRequest *>(clientp);
    if (request->onBytes && !request->onBytes(qint64(sent))) {
        request->stopped = true;
        return 1;
    }
    return 0;
}

int onHostKeyFound(CURL *, const curl_khkey *, const curl_khkey *found, enum curl_khmatch match, void *clientp)
{
    auto *connection = static_cast<ServerConnection *>(clientp);
    // The library gives the key either as raw bytes with their length or, with a length of 0, as a
    // zero-terminated base64 string; both become the raw bytes that the fingerprint is taken of.
    const QByteArray key = found->len == 0 ? QByteArray::fromBase64(QByteArray(found->key))
                                           : QByteArray(found->key, qsizetype(found->len));
    return connection->onHostKey(key, match == CURLKHMATCH_OK, match == CURLKHMATCH_MISMATCH);
}

// The key of a trusted certificate's line in the known certificates: "host:port".
QString certificateKey(const PublishSettings &settings)
{
    // " Host.LAN " on port 21 gives "host.lan:21", so a host typed in other case or with spaces
    // finds the same line.
    return settings.host.trimmed().toLower() + QLatin1Char(':') + QString::number(settings.portInUse());
}

} // namespace

ServerConnection::ServerConnection(const PublishSettings &settings, const QString &secret,
                                   const QString &knownHostsPath, const QString &knownCertificatesPath,
                                   PublishPrompts &prompts)
    : m_settings(settings), m_secret(secret), m_knownHostsPath(knownHostsPath),
      m_knownCertificatesPath(knownCertificatesPath), m_prompts(prompts)
{
    initCurlOnce();
    // One handle serves every request of this object, which lets the library keep the connection
    // open between requests.
    m_curl = curl_easy_init();
    // The library adds newly trusted host keys to this file, so its folder must exist first.
    if (!m_knownHostsPath.isEmpty())
        QDir().mkpath(QFileInfo(m_knownHostsPath).absolutePath());
    // A certificate trusted earlier is pinned from the first request on.
    loadPin();
}

ServerConnection::~ServerConnection()
{
    curl_easy_cleanup(easy(m_curl));
}

bool ServerConnection::failWith(ServerFailure failure, const QString &message)
{
    // Keeps the failure for later asking and returns false, so that callers can end with return
    // failWith(...).
    m_failure = failure;
    m_message = message;
    return false;
}

QString ServerConnection::fullPath(const QString &path) const
{
    // With the folder "www/" or "www", the path "a.jpg" becomes "www/a.jpg", and with "/" it
    // becomes "/a.jpg". An empty folder or "." leaves the path as it is, and an empty path gives
    // the folder itself.
    QString folder = m_settings.remoteFolder.trimmed();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (folder.isEmpty() || folder == QLatin1String("."))
        return path;
    if (path.isEmpty())
        return folder;
    return folder == QLatin1String("/") ? folder + path : folder + QLatin1Char('/') + path;
}

QByteArray ServerConnection::serverUrl() const
{
    QByteArray url = m_settings.kind == ServerKind::Sftp ? "sftp://" : "ftp://";
    // A host name outside ASCII goes in its ACE form.
    url += QUrl::toAce(m_settings.host.trimmed());
    if (url.endsWith("://")) // a name toAce can't read goes as it is, for the library to refuse
        url += m_settings.host.trimmed().toUtf8();
    return url + ':' + QByteArray::number(m_settings.portInUse());
}

QByteArray ServerConnection::urlOf(const QString &path, bool folder) const
{
    const bool sftp = m_settings.kind == ServerKind::Sftp;
    QByteArray url = serverUrl();
    const QString full = fullPath(path);
    // An FTP URL's path is read from the login's folder, so an absolute path starts with "%2F", an
    // encoded slash. An SFTP URL's path is absolute, and "~" names the home folder. The folder
    // "www" and the path "a b.jpg" give ".../www/a%20b.jpg" for FTP and ".../~/www/a%20b.jpg" for
    // SFTP.
    if (full.startsWith(QLatin1Char('/')))
        url += sftp ? "/" : "/%2F";
    else
        url += sftp ? "/~/" : "/";
    const QStringList parts = full.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QByteArrayList encoded;
    // Each part is encoded alone, so the slashes between parts stay while a "#", "?" or "%" in a
    // name can't change the URL.
    for (const QString &part : parts)
        encoded.append(QUrl::toPercentEncoding(part));
    url += encoded.join('/');
    if (folder && !url.endsWith('/'))
        url += '/';
    return url;
}

QString ServerConnection::quoted(const QString &path) const
{
    return quotedWhole(fullPath(path));
}

QString ServerConnection::quotedWhole(const QString &full) const
{
    if (m_settings.kind != ServerKind::Sftp)
        return full; // an FTP command takes the rest of its line; line ends were refused before
    // For SFTP each backslash and double quote is escaped and the whole is wrapped in quotes: a"b
    // becomes "a\"b".
    QString q = full;
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    q.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool ServerConnection::loadPin()
{
    QFile file(m_knownCertificatesPath);
    // An empty path or a file that can't be opened means no pin. Otherwise the first line whose
    // first word is this host and port gives the pin.
    if (m_knownCertificatesPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray key = certificateKey(m_settings).toUtf8();
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const qsizetype space = line.indexOf(' ');
        if (space > 0 && line.left(space) == key) {
            m_pin = line.mid(space + 1);
            return true;
        }
    }
    return false;
}

// Reads the certificate of an FTP-over-TLS server without logging in (the greeting, AUTH TLS and the
// handshake only), shows it to the user, and remembers its key when the user trusts it.
bool ServerConnection::learnCertificate()
{
    QSslSocket socket;
    socket.connectToHost(m_settings.host.trimmed(), quint16(m_settings.portInUse()));
    auto readReply = [&](QByteArray *reply) {
        // A reply ends with a line "NNN text" (a "NNN-" line goes on).
        while (socket.waitForReadyRead(15000) || socket.canReadLine()) {
            while (socket.canReadLine()) {
                const QByteArray line = socket.readLine();
                if (line.size() >= 4 && line[3] == ' ') {
                    *reply = line;
                    return true;
                }
            }
        }
        return false;
    };
    QByteArray reply;
    if (!socket.waitForConnected(15000) || !readReply(&reply))
        return failWith(ServerFailure::Dropped,
                        QCoreApplication::translate("qv::ServerConnection", "The server did not answer."));
    // The plain greeting has been read; the server must answer 234 before the handshake begins.
    socket.write("AUTH TLS\r\n");
    if (!readReply(&reply) || !reply.startsWith("234"))
        return failWith(ServerFailure::Certificate,
                        QCoreApplication::translate("qv::ServerConnection", "The server does not speak TLS."));
    QSslConfiguration config = socket.sslConfiguration();
    // QueryPeer fetches the certificate without failing the handshake when it can't be verified,
    // since such a certificate is what this step shows the user.
    config.setPeerVerifyMode(QSslSocket::QueryPeer);
    socket.setSslConfiguration(config);
    socket.startClientEncryption();
    // A handshake that ended with errors is still enough if the certificate arrived.
    if (!socket.waitForEncrypted(15000) && socket.peerCertificate().isNull())
        return failWith(
            ServerFailure::Certificate,
            QCoreApplication::translate("qv::ServerConnection", "The server's certificate could not be read."));
    const QSslCertificate certificate = socket.peerCertificate();
    // Nothing more is said to the server; the connection is dropped once the certificate is read.
    socket.abort();
    QString fingerprint;
    const QByteArray digest = certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper();
    fingerprint = QString::fromLatin1(digest);
    const QString subject = certificate.subjectDisplayName();
    if (!m_prompts.acceptCertificate(m_settings.host.trimmed(), fingerprint, subject))
        return failWith(
            ServerFailure::Certificate,
            QCoreApplication::translate("qv::ServerConnection",
                                        "The server's certificate is vouched for by no authority, and it was "
                                        "not trusted. Nothing was sent."));
    const QByteArray publicKey = certificate.publicKey().toDer();
    // The pin uses libcurl's "sha256//" form over the public key in DER, so a renewed certificate
    // that keeps its key still matches.
    m_pin = "sha256//" + QCryptographicHash::hash(publicKey, QCryptographicHash::Sha256).toBase64();
    QByteArray lines;
    QFile old(m_knownCertificatesPath);
    const QByteArray key = certificateKey(m_settings).toUtf8();
    // Lines for other servers are kept and any earlier line for this host and port is dropped, so
    // each host and port has one line.
    if (old.open(QIODevice::ReadOnly)) {
        while (!old.atEnd()) {
            const QByteArray line = old.readLine();
            if (!line.startsWith(key + ' '))
                lines += line;
        }
    }
    lines += key + ' ' + m_pin + '\n';
    QDir().mkpath(QFileInfo(m_knownCertificatesPath).absolutePath());
    // QSaveFile writes to a temporary file and replaces the old one on commit, so the file is
    // never left half written.
    QSaveFile file(m_knownCertificatesPath);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(lines);
        file.commit();
    }
    return true;
}

int ServerConnection::onHostKey(const QByteArray &key, bool known, bool mismatch)
{
    // Kept whatever the outcome, for the failure messages and for checkConnection.
    m_fingerprint = sshFingerprint(key);
    if (known)
        return CURLKHSTAT_FINE;
    if (mismatch) {
        m_hostKeyChanged = true;
        // A changed key is refused without asking the user; the flag lets performOnce tell this
        // apart from a key the user refused.
        return CURLKHSTAT_REJECT;
    }
    if (m_prompts.acceptHostKey(m_settings.host.trimmed(), m_fingerprint))
        return CURLKHSTAT_FINE_ADD_TO_FILE;
    m_hostKeyRejected = true;
    return CURLKHSTAT_REJECT;
}

bool ServerConnection::setUp()
{
    CURL *c = easy(m_curl);
    // Clears every option of the previous request, so an upload's read callback or a quote list
    // doesn't carry over; open connections are kept.
    curl_easy_reset(c);
    // Timeouts by signal don't work in a program with several threads, and this runs on the
    // publishing worker.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    // A connection that carries nothing for a minute has dropped.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Below 1 byte a second for 60 s the transfer ends with CURLE_OPERATION_TIMEDOUT, which
    // performOnce reports as Dropped.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    const QByteArray user = m_settings.user.toUtf8();
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    const QByteArray secret = m_secret.toUtf8();
    if (m_settings.kind == ServerKind::Sftp) {
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "sftp");
        const QByteArray known = QFile::encodeName(m_knownHostsPath);
        curl_easy_setopt(c, CURLOPT_SSH_KNOWNHOSTS, known.constData());
        curl_easy_setopt(c, CURLOPT_SSH_KEYFUNCTION, onHostKeyFound);
        curl_easy_setopt(c, CURLOPT_SSH_KEYDATA, this);
        switch (m_settings.login) {
        case SshLogin::Password:
            // A password login also allows keyboard-interactive, the way some servers ask for a
            // password.
            curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            curl_easy_setopt(c, CURLOPT_PASSWORD, secret.constData());
            break;
        case SshLogin::Agent: curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_AGENT)); break;
        case SshLogin::KeyFile: {
            curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PUBLICKEY));
            const QByteArray keyFile = QFile::encodeName(m_settings.keyFile);
            curl_easy_setopt(c, CURLOPT_SSH_PRIVATE_KEYFILE, keyFile.constData());
            // Here the secret is the key's passphrase, and it may be empty.
            curl_easy_setopt(c, CURLOPT_KEYPASSWD, secret.constData());
            break;
        }
        }
        // Larger writes let the library keep more of the file on the way at once.
        curl_easy_setopt(c, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024L);
    } else {
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(c, CURLOPT_PASSWORD, secret.constData());
        // Every path is given whole, from the folder the login begins in, so the commands run the
        // same on a connection used again.
        curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
        if (m_settings.kind == ServerKind::Ftps) {
            curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            if (!m_pin.isEmpty()) {
                // A certificate the user trusted: its key must be the one remembered.
                curl_easy_setopt(c, CURLOPT_PINNEDPUBLICKEY, m_pin.constData());
                // Trust rests on the pinned key alone: checking the chain would refuse the very
                // certificate the user accepted.
                curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 0L);
                curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
            }
        } else {
            curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_NONE));
        }
    }
    // curl copies every string option, so the byte arrays may go.
    return true;
}

bool ServerConnection::performOnce(ServerRequest &request)
{
    // setUp resets the handle, so every option below is set again on each try.
    setUp();
    CURL *c = easy(m_curl);
    // The buffer lives in this call's frame, so the handle is told to drop it as soon as the
    // transfer ends.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_URL, request.url.constData());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discardBytes);
    curl_slist *commands = nullptr;
    // curl_slist_append copies each string, so the temporary UTF-8 bytes may go.
    for (const QString &command : request.commands)
        commands = curl_slist_append(commands, command.toUtf8().constData());
    if (commands)
        curl_easy_setopt(c, CURLOPT_QUOTE, commands);
    if (request.header) {
        curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, appendBytes);
        curl_easy_setopt(c, CURLOPT_HEADERDATA, request.header);
    }
    if (request.file) {
        // The size is given up front. The progress callback, off by default, is turned on only for
        // uploads, where onBytes follows it.
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, readFromFile);
        curl_easy_setopt(c, CURLOPT_READDATA, request.file);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.file->size()));
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onTransfer);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &request);
    } else {
        // With nothing to send and nothing fetched, only the quote commands run; for a file URL
        // the library still learns the file's size, which remoteSize reads.
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    }
    // Cleared so that the flags tell only of this try's host key.
    m_hostKeyChanged = false;
    m_hostKeyRejected = false;
    const CURLcode code = curl_easy_perform(c);
    // The quote list and the error buffer are freed or go out of scope next, so the handle must
    // not keep pointers to them.
    curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(commands);
    if (code == CURLE_OK) {
        m_failure = ServerFailure::None;
        m_message.clear();
        return true;
    }
    long response = 0;
    // The last reply code: an FTP reply number, or for SFTP the status that the SFTP cases below
    // read.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response);
    const QString detail = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code)).trimmed();
    const QString server = m_settings.host.trimmed();
    // An FTP server's reply names a full disk or a refusal whatever the library made of it (a
    // transfer the server ended is "partial" to the library).
    if (m_settings.kind != ServerKind::Sftp && code != CURLE_ABORTED_BY_CALLBACK) {
        if (response == 452 || response == 552)
            return failWith(
                ServerFailure::DiskFull,
                QCoreApplication::translate("qv::ServerConnection", "The server's disk is full (%1).").arg(detail));
        if (response == 550 || response == 553)
            return failWith(
                ServerFailure::PermissionDenied,
                QCoreApplication::translate("qv::ServerConnection", "The server refused to write there (%1).")
                    .arg(detail));
    }
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        return failWith(ServerFailure::Cancelled, QCoreApplication::translate("qv::ServerConnection", "Cancelled."));
    case CURLE_COULDNT_RESOLVE_HOST:
        return failWith(ServerFailure::HostNotFound,
                        QCoreApplication::translate("qv::ServerConnection", "No server is named %1.").arg(server));
    case CURLE_COULDNT_CONNECT:
        return failWith(
            ServerFailure::Refused,
            QCoreApplication::translate("qv::ServerConnection", "The server %1 refused the connection at port %2 (%3).")
                .arg(server)
                .arg(m_settings.portInUse())
                .arg(detail));
    case CURLE_LOGIN_DENIED:
        return failWith(
            ServerFailure::LoginDenied,
            m_settings.kind == ServerKind::Sftp && m_settings.login == SshLogin::Agent
                ? QCoreApplication::translate("qv::ServerConnection",
                                              "The server did not let %1 in with any key your SSH agent holds.")
                      .arg(m_settings.user)
            : m_settings.kind == ServerKind::Sftp && m_settings.login == SshLogin::KeyFile
                ? QCoreApplication::translate("qv::ServerConnection",
                                              "The server did not let %1 in with the key %2, or its passphrase is "
                                              "wrong.")
                      .arg(m_settings.user, QDir::toNativeSeparators(m_settings.keyFile))
                : QCoreApplication::translate("qv::ServerConnection",
                                              "The server did not let %1 in: the user name or password is wrong.")
                      .arg(m_settings.user));
    // The library gives this code both for a host key refused in onHostKey and for a certificate
    // that failed to verify; the flags set in onHostKey tell which.
    case CURLE_PEER_FAILED_VERIFICATION:
        if (m_hostKeyChanged)
            return failWith(
                ServerFailure::HostKeyChanged,
                QCoreApplication::translate("qv::ServerConnection",
                                            "Warning: the key of %1 is not the one it had before (now %2). Someone "
                                            "may be standing between you and your server, or its key was "
                                            "changed. Nothing was sent. Ask your web host whether the key "
                                            "changed before you publish again.")
                    .arg(server, m_fingerprint));
        if (m_hostKeyRejected)
            return failWith(
                ServerFailure::HostKeyRejected,
                QCoreApplication::translate("qv::ServerConnection", "The key of %1 was not trusted. Nothing was sent.")
                    .arg(server));
        return failWith(
            ServerFailure::Certificate,
            QCoreApplication::translate("qv::ServerConnection",
                                        "The server's certificate could not be trusted (%1). Nothing was sent.")
                .arg(detail));
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return failWith(ServerFailure::Certificate,
                        QCoreApplication::translate("qv::ServerConnection",
                                                    "Warning: the certificate of %1 is not the one you trusted before. "
                                                    "Nothing was sent.")
                            .arg(server));
    case CURLE_USE_SSL_FAILED:
        return failWith(
            ServerFailure::Certificate,
            QCoreApplication::translate("qv::ServerConnection",
                                        "The server %1 does not speak TLS; choose plain FTP only if you accept "
                                        "that your password travels readable.")
                .arg(server));
    case CURLE_REMOTE_DISK_FULL:
        return failWith(
            ServerFailure::DiskFull,
            QCoreApplication::translate("qv::ServerConnection", "The server's disk is full (%1).").arg(detail));
    case CURLE_REMOTE_ACCESS_DENIED:
        return failWith(
            ServerFailure::PermissionDenied,
            QCoreApplication::translate("qv::ServerConnection", "The server denied access (%1).").arg(detail));
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
    case CURLE_REMOTE_FILE_NOT_FOUND:
        // An SFTP status of 3 is a refusal, 14 or 15 a full disk (an FTP server's reply was read above; a
        // failed SFTP write tells no status, and upload() asks the server for its room).
        if (response == 3)
            return failWith(
                ServerFailure::PermissionDenied,
                QCoreApplication::translate("qv::ServerConnection", "The server refused to write there (%1).")
                    .arg(detail));
        if (response == 14 || response == 15)
            return failWith(
                ServerFailure::DiskFull,
                QCoreApplication::translate("qv::ServerConnection", "The server's disk is full (%1).").arg(detail));
        return failWith(ServerFailure::Other,
                        QCoreApplication::translate("qv::ServerConnection", "The server refused (%1).").arg(detail));
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_SSH:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_FAILED:
        return failWith(ServerFailure::Dropped,
                        QCoreApplication::translate("qv::ServerConnection", "The connection to %1 broke off (%2).")
                            .arg(server, detail));
    default: break;
    }
    // TLS handshake errors count as certificate trouble only for FTPS, where perform may then
    // offer the certificate to the user.
    if (m_settings.kind == ServerKind::Ftps &&
        (code == CURLE_SSL_CONNECT_ERROR || code == CURLE_SSL_CACERT_BADFILE || code == CURLE_SSL_CERTPROBLEM))
        return failWith(ServerFailure::Certificate,
                        QCoreApplication::translate("qv::ServerConnection", "The secure connection to %1 failed (%2).")
                            .arg(server, detail));
    return failWith(
        ServerFailure::Other,
        QCoreApplication::translate("qv::ServerConnection", "Talking with %1 failed (%2).").arg(server, detail));
}

bool ServerConnection::perform(ServerRequest &request)
{
    QString why;
    // The settings, the key file and the agent are all checked before any connection is tried.
    if (!m_settings.isComplete(&why))
        return failWith(ServerFailure::Incomplete, why);
    // FTP with or without TLS always logs in with a password; SFTP does so only when its login is
    // Password.
    const bool needsPassword = m_settings.kind != ServerKind::Sftp || m_settings.login == SshLogin::Password;
    if (m_settings.kind == ServerKind::Sftp && m_settings.login == SshLogin::KeyFile &&
        !QFileInfo(m_settings.keyFile).isReadable())
        return failWith(ServerFailure::Incomplete,
                        QCoreApplication::translate("qv::ServerConnection", "The key file %1 can't be read.")
                            .arg(QDir::toNativeSeparators(m_settings.keyFile)));
    // An agent is reached through SSH_AUTH_SOCK, so without it the login can't use one.
    if (m_settings.kind == ServerKind::Sftp && m_settings.login == SshLogin::Agent &&
        qEnvironmentVariableIsEmpty("SSH_AUTH_SOCK"))
        return failWith(ServerFailure::LoginDenied,
                        QCoreApplication::translate("qv::ServerConnection",
                                                    "No SSH agent is running in your session to hold your key. "
                                                    "Start one, or choose a key file or a password."));
    if (needsPassword && m_secret.isEmpty()) {
        const auto asked =
            m_prompts.askSecret(QCoreApplication::translate("qv::ServerConnection", "The password of %1 on %2")
                                    .arg(m_settings.user, m_settings.host.trimmed()),
                                false);
        if (!asked)
            return failWith(
                ServerFailure::Cancelled,
                QCoreApplication::translate("qv::ServerConnection", "No password was given. Nothing was sent."));
        m_secret = *asked;
        m_secretAsked = true;
    }
    for (int attempt = 0;; ++attempt) {
        // The file's position at the start of the try is restored before a retry, so the upload
        // starts again from the same byte and not from where the failed try stopped.
        const qint64 at = request.file ? request.file->pos() : 0;
        if (performOnce(request))
            return true;
        // Only on the first try, for FTPS, with no pin yet: learnCertificate asks the user and, if
        // the certificate is trusted, sets m_pin so the retry uses it. A second certificate
        // failure isn't offered again.
        if (m_failure == ServerFailure::Certificate && m_settings.kind == ServerKind::Ftps && m_pin.isEmpty() &&
            attempt == 0) {
            // Verified against the system's authorities and refused: the user may trust it.
            if (!learnCertificate())
                return false;
            if (request.file)
                request.file->seek(at);
            continue;
        }
        // An agent login has no secret to ask for. Without the certificate step, a refused login
        // leads to a new prompt until attempt reaches SecretTries, which means three prompts and
        // four tries.
        const bool canAsk = m_settings.kind != ServerKind::Sftp || m_settings.login != SshLogin::Agent;
        if (m_failure != ServerFailure::LoginDenied || !canAsk || attempt >= SecretTries)
            return false;
        const QString what = needsPassword
                                 ? QCoreApplication::translate("qv::ServerConnection", "The password of %1 on %2")
                                       .arg(m_settings.user, m_settings.host.trimmed())
                                 : QCoreApplication::translate("qv::ServerConnection", "The passphrase of the key %1")
                                       .arg(m_settings.keyFile);
        const auto asked = m_prompts.askSecret(what, !m_secret.isEmpty() || needsPassword);
        if (!asked)
            return false;
        m_secret = *asked;
        m_secretAsked = true;
        if (request.file)
            request.file->seek(at);
    }
}

bool ServerConnection::upload(const QString &localPath, const QString &remotePath,
                              const std::function<bool(qint64)> &onBytes)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(ServerFailure::Other,
                        QCoreApplication::translate("qv::ServerConnection", "%1 could not be read (%2).")
                            .arg(QDir::toNativeSeparators(localPath), file.errorString()));
    ServerRequest request;
    request.url = urlOf(remotePath, false);
    request.file = &file;
    request.onBytes = onBytes;
    if (perform(request))
        return true;
    // An SFTP server tells no reason when a write fails, and the library reports it as trouble in
    // the SSH layer: the server is asked how much room is left, and a full disk is said as one.
    if (m_settings.kind == ServerKind::Sftp && m_failure == ServerFailure::Dropped) {
        const ServerFailure failure = m_failure;
        const QString message = m_message;
        const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
        // The folder of the remote path: "a/.b.jpg.x" gives "a", and an empty string stands for
        // the remote folder itself once quoted resolves it.
        const qint64 room = freeBytes(slash < 0 ? QString() : remotePath.left(slash));
        // A room of -1, which means unknown, keeps the original failure. With 4,096 bytes free and
        // a 10,000-byte file, the failure becomes DiskFull.
        if (room >= 0 && room < file.size())
            return failWith(ServerFailure::DiskFull,
                            QCoreApplication::translate("qv::ServerConnection",
                                                        "The server's disk is full: %1 needs %2 bytes and %3 are "
                                                        "free.")
                                .arg(QFileInfo(localPath).fileName())
                                .arg(file.size())
                                .arg(room));
        // freeBytes ran another request that overwrote the failure, so the first one is restored.
        return failWith(failure, message);
    }
    return false;
}

qint64 ServerConnection::freeBytes(const QString &remoteFolder)
{
    QByteArray answer;
    // statvfs is a quote command the library offers for SFTP, and its answer arrives through the
    // header callback into answer.
    if (!runCommands({QStringLiteral("statvfs ") + quoted(remoteFolder)}, &answer))
        return -1;
    // "f_bavail: N" blocks free to the user, of "f_frsize: N" bytes each.
    qint64 blocks = -1;
    qint64 blockSize = -1;
    for (const QByteArray &line : answer.split('\n')) {
        const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
        if (line.startsWith("f_bavail:"))
            blocks = value.toLongLong();
        else if (line.startsWith("f_frsize:"))
            blockSize = value.toLongLong();
    }
    // f_bavail of 1000 with f_frsize of 4096 gives 4,096,000 bytes; a missing or unreadable field
    // gives -1.
    return blocks < 0 || blockSize <= 0 ? -1 : blocks * blockSize;
}

bool ServerConnection::runCommands(const QStringList &commands, QByteArray *answer)
{
    ServerRequest request;
    request.header = answer;
    // The commands run before the listing of the login's own folder, which is always there.
    request.url = serverUrl() + (m_settings.kind == ServerKind::Sftp ? "/~/" : "/");
    request.commands = commands;
    return perform(request);
}

bool ServerConnection::makeFolders(const QStringList &folders)
{
    QStringList commands;
    // The leading "*" lets a folder that already exists pass.
    const QString make = m_settings.kind == ServerKind::Sftp ? QStringLiteral("*mkdir ") : QStringLiteral("*MKD ");
    // The remote folder itself, each folder of its path after the one above it.
    const QString top = fullPath(QString());
    // A top of "/srv/www" gives a mkdir for "/srv" and then one for "/srv/www". A "." or ".." part
    // adds to the path without a command of its own. The job's folders follow through quoted,
    // which puts them under the remote folder.
    QString prefix = top.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (const QString &part : top.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        prefix += part;
        if (part != QLatin1String(".") && part != QLatin1String(".."))
            commands << make + quotedWhole(prefix);
        prefix += QLatin1Char('/');
    }
    for (const QString &folder : folders)
        commands << make + quoted(folder);
    if (commands.isEmpty())
        return true;
    return runCommands(commands);
}

bool ServerConnection::replace(const QString &temporaryPath, const QString &path, const QString &asidePath)
{
    QStringList commands;
    if (m_settings.kind == ServerKind::Sftp) {
        // The old file stays until the new one can take its place. A stale aside copy goes, the
        // current file moves aside, the temporary takes its name, and the aside copy goes. Only
        // the rename of the temporary lacks "*", so only its failure fails the request; the others
        // may fail harmlessly when no old file exists.
        commands << QStringLiteral("*rm ") + quoted(asidePath)
                 << QStringLiteral("*rename %1 %2").arg(quoted(path), quoted(asidePath))
                 << QStringLiteral("rename %1 %2").arg(quoted(temporaryPath), quoted(path))
                 << QStringLiteral("*rm ") + quoted(asidePath);
    } else {
        commands << QStringLiteral("*DELE ") + quoted(asidePath) << QStringLiteral("*RNFR ") + quoted(path)
                 << QStringLiteral("*RNTO ") + quoted(asidePath) << QStringLiteral("RNFR ") + quoted(temporaryPath)
                 << QStringLiteral("RNTO ") + quoted(path) << QStringLiteral("*DELE ") + quoted(asidePath);
    }
    if (runCommands(commands))
        return true;
    // The new file could not take the old one's place: the old one goes back.
    const ServerFailure failure = m_failure;
    const QString message = m_message;
    // A failing command stops the ones after it, so the current file may be left aside; it is
    // moved back. The first failure is kept and restored, because this request overwrites it.
    if (m_settings.kind == ServerKind::Sftp)
        runCommands({QStringLiteral("*rename %1 %2").arg(quoted(asidePath), quoted(path))});
    else
        runCommands({QStringLiteral("*RNFR ") + quoted(asidePath), QStringLiteral("*RNTO ") + quoted(path)});
    return failWith(failure, message);
}

bool ServerConnection::remove(const QStringList &paths, bool mustExist)
{
    // Nothing to remove means no request, and so no login either.
    if (paths.isEmpty())
        return true;
    QStringList commands;
    const QString star = mustExist ? QString() : QStringLiteral("*");
    for (const QString &path : paths)
        commands << star + (m_settings.kind == ServerKind::Sftp ? QStringLiteral("rm ") : QStringLiteral("DELE ")) +
                        quoted(path);
    return runCommands(commands);
}

qint64 ServerConnection::remoteSize(const QString &remotePath)
{
    ServerRequest request;
    // Goes through perform like every other request, so a refused login here may also prompt for
    // the password.
    request.url = urlOf(remotePath, false);
    if (!perform(request))
        return -1;
    curl_off_t size = -1;
    // The size stays -1 when the server gave none.
    curl_easy_getinfo(easy(m_curl), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return qint64(size);
}

bool ServerConnection::logIn()
{
    // With no commands, the request only reaches the login's own folder without fetching it, which
    // is enough to connect and log in.
    return runCommands({});
}

bool ServerConnection::check()
{
    ServerRequest request;
    // The trailing slash makes the library treat the remote folder as a folder, and the request
    // fails when it isn't there.
    request.url = urlOf(QString(), true);
    return perform(request);
}

} // namespace qv
