#pragma once

// Real servers for the publishing tests, each on a free local port with throwaway keys, users and
// certificates under a temporary folder, started and stopped by the test: OpenSSH's sshd for SFTP
// and pyftpdlib (Debian's python3) for FTP and FTP over TLS.
#include "PublishPrompts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <optional>
#include <sys/types.h>
#include <unistd.h>

namespace qv {

// The user's home, and so the program's settings and data folders, become a folder of the test's.
inline void useHomeIn(const QString &home)
{
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
}

inline int freeLocalPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

inline bool waitForPort(int port, int ms = 8000)
{
    for (int waited = 0; waited < ms; waited += 50) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (socket.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Runs a program to its end; its exit code, or -1 when it could not start.
inline int runProgram(const QString &program, const QStringList &arguments, const QByteArray &input = {},
                      QByteArray *output = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForStarted(5000))
        return -1;
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (output)
        *output = p.readAllStandardOutput() + p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Kills a process that this test started and every process below it (sshd forks one per connection).
inline void killProcessTree(qint64 pid)
{
    QList<qint64> below;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        bool number = false;
        const qint64 child = it.fileName().toLongLong(&number);
        if (!number)
            continue;
        QFile stat(it.filePath() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // "pid (name) state ppid ...": the name may hold blanks, so read after its ")".
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == pid)
            below.append(child);
    }
    ::kill(pid_t(pid), SIGKILL);
    for (qint64 child : below)
        killProcessTree(child);
}

// Lists every file below a folder, as paths from it, hidden ones too.
inline QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// OpenSSH's sshd with a host key of its own, key login for root through an authorized-keys file,
// and password login for a throwaway user (made only when the test runs as root).
class SshServer {
public:
    explicit SshServer(const QString &folder) : m_folder(folder) {}
    ~SshServer()
    {
        stop();
        removeUser();
    }

    QString folder() const { return m_folder; }
    int port() const { return m_port; }
    QString userKey() const { return m_folder + QStringLiteral("/userkey"); }
    QString error() const { return m_error; }
    QString hostKeyPath() const { return m_folder + QStringLiteral("/hostkey"); }

    // A new host key (the server's key "changed").
    bool makeHostKey()
    {
        QFile::remove(hostKeyPath());
        QFile::remove(hostKeyPath() + QStringLiteral(".pub"));
        return runProgram(QStringLiteral("ssh-keygen"),
                          {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"),
                           QString(), QStringLiteral("-f"), hostKeyPath()}) == 0;
    }

    bool start()
    {
        if (!QFile::exists(QStringLiteral("/usr/sbin/sshd")))
            return fail(QStringLiteral("/usr/sbin/sshd is not installed (Debian openssh-server)"));
        if (!QFile::exists(hostKeyPath()) && !makeHostKey())
            return fail(QStringLiteral("ssh-keygen could not make a host key"));
        if (!QFile::exists(userKey())) {
            if (runProgram(QStringLiteral("ssh-keygen"),
                           {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"),
                            QString(), QStringLiteral("-f"), userKey()}) != 0)
                return fail(QStringLiteral("ssh-keygen could not make a user key"));
            QFile::remove(m_folder + QStringLiteral("/authorized_keys"));
            QFile::copy(userKey() + QStringLiteral(".pub"), m_folder + QStringLiteral("/authorized_keys"));
        }
        QDir().mkpath(QStringLiteral("/run/sshd"));
        if (m_port == 0)
            m_port = freeLocalPort();
        const QString config = m_folder + QStringLiteral("/sshd_config");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("the server's settings could not be written"));
        file.write(QStringLiteral("ListenAddress 127.0.0.1\n"
                                  "HostKey %1\n"
                                  "PidFile %2/sshd.pid\n"
                                  "AuthorizedKeysFile %2/authorized_keys\n"
                                  "StrictModes no\n"
                                  "PermitRootLogin yes\n"
                                  "PasswordAuthentication yes\n"
                                  "KbdInteractiveAuthentication no\n"
                                  "UsePAM no\n"
                                  "Subsystem sftp internal-sftp\n"
                                  "LogLevel ERROR\n")
                       .arg(hostKeyPath(), m_folder)
                       .toUtf8());
        file.close();
        m_process = new QProcess;
        // Its messages go to a file, so that no pipe of the test's stays open with it.
        m_process->setStandardErrorFile(m_folder + QStringLiteral("/sshd.log"));
        m_process->start(QStringLiteral("/usr/sbin/sshd"),
                         {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config,
                          QStringLiteral("-p"), QString::number(m_port)});
        if (!m_process->waitForStarted(5000) || !waitForPort(m_port)) {
            stop();
            return fail(QStringLiteral("sshd did not start (it may need root to run)"));
        }
        return true;
    }

    void stop()
    {
        if (!m_process)
            return;
        if (m_process->state() != QProcess::NotRunning)
            killProcessTree(m_process->processId());
        m_process->waitForFinished(5000);
        delete m_process;
        m_process = nullptr;
    }

    // A user with a password and a home of its own below the folder; only as root.
    bool addUser(const QString &password)
    {
        if (::geteuid() != 0)
            return fail(QStringLiteral("a throwaway user can only be made by root"));
        m_user = QStringLiteral("qvpub%1").arg(::getpid());
        const QString home = m_folder + QStringLiteral("/home");
        QDir().mkpath(home);
        if (runProgram(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-d"), home,
                                                   QStringLiteral("-s"), QStringLiteral("/bin/sh"), m_user}) != 0)
            return fail(QStringLiteral("useradd failed"));
        runProgram(QStringLiteral("chown"), {m_user, home});
        // The user reaches its home through the test's folders.
        for (QString folder = m_folder; folder.size() > 5; folder = QFileInfo(folder).absolutePath())
            QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ExeOther);
        return runProgram(QStringLiteral("chpasswd"), {},
                          (m_user + QLatin1Char(':') + password + QLatin1Char('\n')).toUtf8()) == 0;
    }
    // Lets a further key of the user's in (its ".pub" file).
    bool authorizeKey(const QString &publicKey)
    {
        QFile key(publicKey);
        QFile keys(m_folder + QStringLiteral("/authorized_keys"));
        if (!key.open(QIODevice::ReadOnly) || !keys.open(QIODevice::Append))
            return false;
        return keys.write(key.readAll()) > 0;
    }
    QString user() const { return m_user; }
    QString userHome() const { return m_folder + QStringLiteral("/home"); }

    void removeUser()
    {
        if (m_user.isEmpty())
            return;
        runProgram(QStringLiteral("userdel"), {m_user});
        m_user.clear();
    }

private:
    bool fail(const QString &why)
    {
        m_error = why;
        return false;
    }

    QString m_folder;
    int m_port = 0;
    QProcess *m_process = nullptr;
    QString m_user;
    QString m_error;
};

// A small disk of its own (tmpfs) mounted on a folder, so that a server writing there finds its disk
// full; only root may mount.
class SmallDisk {
public:
    SmallDisk(const QString &folder, qint64 bytes) : m_folder(folder)
    {
        QDir().mkpath(folder);
        QByteArray output;
        m_mounted = runProgram(QStringLiteral("mount"),
                               {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), folder},
                               {}, &output) == 0;
        if (!m_mounted)
            m_error = QStringLiteral("a small disk could not be mounted (it needs root): ") +
                      QString::fromLocal8Bit(output).trimmed();
    }
    ~SmallDisk()
    {
        if (m_mounted)
            runProgram(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_error;
};

// OpenSSH's ssh-agent on a socket of the test's, holding the keys the test adds.
class SshAgent {
public:
    explicit SshAgent(const QString &socket) : m_socket(socket) {}
    ~SshAgent()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        QFile::remove(m_socket);
    }

    QString socket() const { return m_socket; }
    QString error() const { return m_error; }

    bool start()
    {
        QFile::remove(m_socket);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("ssh-agent"), {QStringLiteral("-D"), QStringLiteral("-a"), m_socket});
        if (!m_process.waitForStarted(5000)) {
            m_error = QStringLiteral("ssh-agent could not be started (Debian openssh-client)");
            return false;
        }
        for (int waited = 0; waited < 5000 && !QFileInfo::exists(m_socket); waited += 20)
            QThread::msleep(20);
        if (!QFileInfo::exists(m_socket)) {
            m_error = QStringLiteral("ssh-agent made no socket");
            return false;
        }
        return true;
    }

    // Adds a key locked with a passphrase, as ssh-add does when the user types it.
    bool add(const QString &key, const QString &passphrase)
    {
        QTemporaryDir askFolder;
        const QString ask = askFolder.filePath(QStringLiteral("ask.sh"));
        QFile script(ask);
        if (!script.open(QIODevice::WriteOnly))
            return false;
        script.write("#!/bin/sh\nprintf '%s\\n' \"$QV_PASSPHRASE\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess add;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SSH_AUTH_SOCK"), m_socket);
        env.insert(QStringLiteral("SSH_ASKPASS"), ask);
        env.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
        env.insert(QStringLiteral("QV_PASSPHRASE"), passphrase);
        add.setProcessEnvironment(env);
        add.start(QStringLiteral("ssh-add"), {key});
        add.closeWriteChannel();
        if (!add.waitForFinished(15000) || add.exitCode() != 0) {
            m_error = QStringLiteral("ssh-add failed: ") + QString::fromLocal8Bit(add.readAllStandardError());
            return false;
        }
        return true;
    }

private:
    QString m_socket;
    QString m_error;
    QProcess m_process;
};

// pyftpdlib under Debian's python3: plain FTP, or FTP over TLS with a self-signed certificate.
class FtpServer {
public:
    FtpServer(const QString &folder, const QString &script) : m_folder(folder), m_script(script) {}
    ~FtpServer() { stop(); }

    int port() const { return m_port; }
    QString root() const { return m_folder + QStringLiteral("/root"); }
    QString error() const { return m_error; }
    QString user() const { return QStringLiteral("ann"); }
    QString password() const { return QStringLiteral("ftp-Passw0rd"); }

    // A new self-signed certificate (the server's certificate "changed").
    bool makeCertificate()
    {
        return runProgram(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                           QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                           QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                           QStringLiteral("-keyout"), m_folder + QStringLiteral("/key.pem"), QStringLiteral("-out"),
                           m_folder + QStringLiteral("/cert.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                           QStringLiteral("-subj"), QStringLiteral("/CN=quorvin-test")}) == 0;
    }

    bool start(bool tls)
    {
        if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
            return fail(QStringLiteral("/usr/bin/python3 is not installed"));
        if (runProgram(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-c"), QStringLiteral("import pyftpdlib, OpenSSL")}) != 0)
            return fail(
                QStringLiteral("pyftpdlib or pyOpenSSL is missing (Debian python3-pyftpdlib, python3-openssl)"));
        if (tls && !QFile::exists(m_folder + QStringLiteral("/cert.pem")) && !makeCertificate())
            return fail(QStringLiteral("openssl could not make a certificate"));
        QDir().mkpath(root());
        if (m_port == 0)
            m_port = freeLocalPort();
        QStringList arguments{m_script,
                              QStringLiteral("--port"),
                              QString::number(m_port),
                              QStringLiteral("--root"),
                              root(),
                              QStringLiteral("--user"),
                              user(),
                              QStringLiteral("--password"),
                              password()};
        if (tls)
            arguments << QStringLiteral("--cert") << m_folder + QStringLiteral("/cert.pem") << QStringLiteral("--key")
                      << m_folder + QStringLiteral("/key.pem");
        if (m_readOnly)
            arguments << QStringLiteral("--read-only");
        if (m_keepBytes >= 0)
            arguments << QStringLiteral("--keep-bytes") << QString::number(m_keepBytes);
        m_process = new QProcess;
        m_process->setStandardErrorFile(m_folder + QStringLiteral("/ftpserver.log"));
        m_process->start(QStringLiteral("/usr/bin/python3"), arguments);
        if (!m_process->waitForStarted(5000) || !m_process->waitForReadyRead(10000) || !waitForPort(m_port)) {
            stop();
            return fail(QStringLiteral("pyftpdlib did not start"));
        }
        return true;
    }

    // The user may only read (on the next start).
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // The server keeps only the first bytes of each file sent and answers that it arrived (on the
    // next start); -1 keeps files whole.
    void setKeepBytes(qint64 bytes) { m_keepBytes = bytes; }

    void stop()
    {
        if (!m_process)
            return;
        m_process->kill();
        m_process->waitForFinished(5000);
        delete m_process;
        m_process = nullptr;
    }

private:
    bool fail(const QString &why)
    {
        m_error = why;
        return false;
    }

    bool m_readOnly = false;
    qint64 m_keepBytes = -1;
    QString m_folder;
    QString m_script;
    int m_port = 0;
    QProcess *m_process = nullptr;
    QString m_error;
};

// Answers a publishing's questions as a test planned them, and notes what was asked.
class ScriptedPrompts : public PublishPrompts {
public:
    bool trustHostKey = true;
    bool trustCertificate = true;
    QStringList secrets; // given in turn; none left: the user gives up
    QStringList hostKeysShown;
    QStringList certificatesShown;
    int secretsAsked = 0;

    bool acceptHostKey(const QString &, const QString &fingerprint) override
    {
        hostKeysShown.append(fingerprint);
        return trustHostKey;
    }
    bool acceptCertificate(const QString &, const QString &fingerprint, const QString &) override
    {
        certificatesShown.append(fingerprint);
        return trustCertificate;
    }
    std::optional<QString> askSecret(const QString &, bool) override
    {
        ++secretsAsked;
        if (secrets.isEmpty())
            return std::nullopt;
        return secrets.takeFirst();
    }
};

} // namespace qv
