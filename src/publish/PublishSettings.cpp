/*
 * Turns a site's publishing settings into the strings the program uses for them and keeps those
 * settings in the user's settings. isComplete checks the fields in a fixed order and reports only
 * the first problem it finds. destination names the server a record belongs to, and secretKey
 * names the stored password. Loading and saving use one settings group per site folder, named by
 * publishSettingsGroup; words that are missing or unknown load as the defaults, SFTP and password
 * login.
 */
#include "PublishSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace qv {

namespace {

// A value that would end a line of an FTP command, or a quoted SFTP word, early.
bool holdsLineEnd(const QString &value)
{
    // A carriage return, line feed or NUL anywhere in the value makes it fail.
    for (const QChar c : value)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return true;
    return false;
}

QString kindWord(ServerKind kind)
{
    // Sftp breaks out to the return below, so a value matching no case also reads as "sftp".
    switch (kind) {
    case ServerKind::Ftps: return QStringLiteral("ftps");
    case ServerKind::Ftp: return QStringLiteral("ftp");
    case ServerKind::Sftp: break;
    }
    return QStringLiteral("sftp");
}

} // namespace

int usualPort(ServerKind kind)
{
    // Plain FTP and FTP over TLS both use 21.
    return kind == ServerKind::Sftp ? 22 : 21;
}

QString serverKindName(ServerKind kind)
{
    switch (kind) {
    case ServerKind::Ftps: return QCoreApplication::translate("qv::PublishSettings", "FTP over TLS");
    case ServerKind::Ftp: return QStringLiteral("FTP");
    case ServerKind::Sftp: break;
    }
    return QStringLiteral("SFTP");
}

int PublishSettings::portInUse() const
{
    // Zero or a negative port means the usual one: Ftps with port 0 gives 21.
    return port > 0 ? port : usualPort(kind);
}

bool PublishSettings::isComplete(QString *why) const
{
    auto fail = [&](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (host.trimmed().isEmpty())
        return fail(QCoreApplication::translate("qv::PublishSettings", "The server's name is missing."));
    if (host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('@')) || host.contains(QLatin1Char(' ')) ||
        holdsLineEnd(host))
        return fail(QCoreApplication::translate("qv::PublishSettings",
                                                "The server's name holds a character no server name has."));
    // A user of only spaces counts as missing, yet the user is stored and used untrimmed.
    if (user.trimmed().isEmpty())
        return fail(QCoreApplication::translate("qv::PublishSettings", "The user name is missing."));
    if (holdsLineEnd(user) || holdsLineEnd(remoteFolder) || holdsLineEnd(keyFile))
        return fail(
            QCoreApplication::translate("qv::PublishSettings", "A line break can't stand in a user name or folder."));
    // Port 0 passes and means the usual port, even though the message speaks of 1 to 65535.
    if (port < 0 || port > 65535)
        return fail(QCoreApplication::translate("qv::PublishSettings", "The port is a number from 1 to 65535."));
    // The key file is checked only for SFTP with a key-file login; other kinds ignore it.
    if (kind == ServerKind::Sftp && login == SshLogin::KeyFile && keyFile.isEmpty())
        return fail(QCoreApplication::translate("qv::PublishSettings", "The key file is missing."));
    return true;
}

QString PublishSettings::destination() const
{
    QString folder = remoteFolder;
    if (!folder.startsWith(QLatin1Char('/')))
        folder.prepend(QStringLiteral("~/"));
    return QStringLiteral("%1://%2@%3:%4%5%6")
        .arg(kindWord(kind), user, host.trimmed())
        .arg(portInUse())
        .arg(folder.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"), folder);
}

QString PublishSettings::secretKey() const
{
    // Kind and folder are not part of the key, so sites with the same user, host and port share
    // one stored password.
    return QStringLiteral("%1@%2:%3").arg(user, host.trimmed()).arg(portInUse());
}

QString publishSettingsGroup(const QString &siteFolder)
{
    // Settings keys can't hold "/" as a character of their own: the folder is written as an address.
    const QString folder = QDir::cleanPath(QFileInfo(siteFolder).absoluteFilePath());
    // Percent-encoding turns "/" into "%2F": "/home/a/site" becomes "publish/%2Fhome%2Fa%2Fsite";
    // cleaning the path first makes different spellings of a folder meet in one group.
    return QStringLiteral("publish/") + QString::fromLatin1(QUrl::toPercentEncoding(folder));
}

PublishSettings loadPublishSettings(QSettings &settings, const QString &siteFolder)
{
    PublishSettings p;
    settings.beginGroup(publishSettingsGroup(siteFolder));
    // A missing or unknown word leaves the default, Sftp.
    const QString kind = settings.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("ftps"))
        p.kind = ServerKind::Ftps;
    else if (kind == QLatin1String("ftp"))
        p.kind = ServerKind::Ftp;
    p.host = settings.value(QStringLiteral("host")).toString();
    // A missing port reads as 0, which means the kind's usual port.
    p.port = settings.value(QStringLiteral("port"), 0).toInt();
    p.user = settings.value(QStringLiteral("user")).toString();
    p.remoteFolder = settings.value(QStringLiteral("remoteFolder")).toString();
    p.webAddress = settings.value(QStringLiteral("webAddress")).toString();
    const QString login = settings.value(QStringLiteral("login")).toString();
    if (login == QLatin1String("agent"))
        p.login = SshLogin::Agent;
    else if (login == QLatin1String("keyFile"))
        p.login = SshLogin::KeyFile;
    p.keyFile = settings.value(QStringLiteral("keyFile")).toString();
    settings.endGroup();
    return p;
}

void savePublishSettings(QSettings &settings, const QString &siteFolder, const PublishSettings &p)
{
    settings.beginGroup(publishSettingsGroup(siteFolder));
    settings.setValue(QStringLiteral("kind"), kindWord(p.kind));
    // Only the host is trimmed when saved; the other fields are kept as typed.
    settings.setValue(QStringLiteral("host"), p.host.trimmed());
    settings.setValue(QStringLiteral("port"), p.port);
    settings.setValue(QStringLiteral("user"), p.user);
    settings.setValue(QStringLiteral("remoteFolder"), p.remoteFolder);
    settings.setValue(QStringLiteral("webAddress"), p.webAddress);
    // "password" is never tested when loading, but it reaches the default Password all the same.
    settings.setValue(QStringLiteral("login"), p.login == SshLogin::Agent     ? QStringLiteral("agent")
                                               : p.login == SshLogin::KeyFile ? QStringLiteral("keyFile")
                                                                              : QStringLiteral("password"));
    settings.setValue(QStringLiteral("keyFile"), p.keyFile);
    settings.endGroup();
    // Written to storage at once rather than whenever QSettings would next write.
    settings.sync();
}

} // namespace qv
