#pragma once

// Pages the program writes, read in Debian's Chromium as a phone and a desktop browser read them,
// through puppeteer-core (tests/phone, installed by scripts/install-deps.sh), and served by a real
// web server.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace qv::phone {

// The folder of the reading script and its node_modules.
inline QString scriptFolder()
{
    return QStringLiteral(QUORVIN_PHONE_DIR);
}

// Why the pages can't be read here, or the empty text: the browser, node or puppeteer-core missing.
inline QString missingReader()
{
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        return QStringLiteral("chromium is not installed (scripts/install-deps.sh installs it)");
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return QStringLiteral("node is not installed (scripts/install-deps.sh installs it)");
    if (!QFileInfo::exists(scriptFolder() + QStringLiteral("/node_modules/puppeteer-core/package.json")))
        return QStringLiteral("puppeteer-core is not installed in tests/phone (scripts/install-deps.sh installs it)");
    return QString();
}

// A page to read: its address, as a phone ("phone") or a desktop window of `width` pixels
// ("desktop"), with a screenshot of the whole page saved as PNG when `screenshot` is given.
inline QJsonObject job(const QString &url, const QString &device, int width = 1024, const QString &screenshot = {})
{
    QJsonObject j{{"url", url}, {"device", device}, {"width", width}};
    if (!screenshot.isEmpty())
        j.insert("screenshot", screenshot);
    return j;
}

// Reads the pages in one browser; a result per job (see tests/phone/read-page.js), or an empty
// array with the reason in `error`.
inline QJsonArray readPages(const QJsonArray &jobs, QString *error)
{
    QProcess node;
    node.setWorkingDirectory(scriptFolder());
    node.start(QStringLiteral("node"), {scriptFolder() + QStringLiteral("/read-page.js"),
                                        QString::fromUtf8(QJsonDocument(jobs).toJson(QJsonDocument::Compact))});
    if (!node.waitForFinished(180000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0) {
        *error = QString::fromUtf8(node.readAllStandardError());
        node.kill();
        return {};
    }
    return QJsonDocument::fromJson(node.readAllStandardOutput()).array();
}

// A web server that serves a folder as an ordinary one does (python3 -m http.server: no character
// set in its answers) on a free port of this machine, for as long as it lives.
class PageServer {
public:
    explicit PageServer(const QString &folder)
    {
        // Debian's own Python, whatever else the path holds. Port 0: the server takes a free port and
        // names it in its first line.
        const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
                                   ? QStringLiteral("/usr/bin/python3")
                                   : QStandardPaths::findExecutable(QStringLiteral("python3"));
        m_server.start(python,
                       {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("0"),
                        QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), folder});
        if (!m_server.waitForStarted(10000))
            return;
        QByteArray said;
        while (!said.contains('\n') && m_server.waitForReadyRead(10000))
            said += m_server.readAllStandardOutput();
        const qsizetype at = said.indexOf(" port ");
        if (at < 0)
            return;
        m_port = said.mid(at + 6).split(' ').value(0).toUShort();
        m_ready = m_port != 0;
    }
    ~PageServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
    PageServer(const PageServer &) = delete;
    PageServer &operator=(const PageServer &) = delete;

    bool ready() const { return m_ready; }
    QString url(const QString &file) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2")
            .arg(m_port)
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(file)));
    }

private:
    QProcess m_server;
    quint16 m_port = 0;
    bool m_ready = false;
};

} // namespace qv::phone
