// A site's links as a visitor meets them: the folder served by a real HTTP server, each link of each
// page followed by Chromium to the page it names.

#include "HeadlessBrowser.h"
#include "LinkElement.h"
#include "SiteFixture.h"
#include "SitePages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace qv;

namespace {

// python3's HTTP server on a free port of this machine, serving one folder; stopped when it goes.
class FolderServer {
public:
    explicit FolderServer(const QString &folder)
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return;
        m_port = probe.serverPort();
        probe.close();
        m_server.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("http.server"),
                                                   QString::number(m_port), QStringLiteral("--bind"),
                                                   QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), folder});
        if (!m_server.waitForStarted(10000))
            return;
        // Up once it takes a connection.
        for (int tries = 0; tries < 100; ++tries) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(100)) {
                m_up = true;
                return;
            }
            QTest::qWait(50);
        }
    }
    ~FolderServer()
    {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
    bool isUp() const { return m_up; }
    QString url(const QString &address) const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_port) + address;
    }

private:
    QProcess m_server;
    quint16 m_port = 0;
    bool m_up = false;
};

const QByteArray FollowScript =
    "\r\n<SCRIPT>window.onload = function () { var found = [];"
    " document.querySelectorAll('a').forEach(function (a) {"
    "  var r = new XMLHttpRequest(); r.open('GET', a.href, false); r.send();"
    "  var t = r.status == 200 ? new DOMParser().parseFromString(r.responseText, 'text/html').title : 'status ' + r.status;"
    "  found.push(t); });"
    " var out = document.createElement('pre'); out.id = 'probe'; out.textContent = JSON.stringify(found);"
    " document.body.appendChild(out); };</SCRIPT>\r\n";

} // namespace

class TestSiteInBrowser : public QObject {
    Q_OBJECT
private slots:
    void linksChosenFromTheSiteOpenTheirPages();
};

// Three pages in two folders, one with blanks in its name, each linking to the others by the address
// the link dialog writes for a page chosen from the site's list.
void TestSiteInBrowser::linksChosenFromTheSiteOpenTheirPages()
{
    if (browser::chromium().isEmpty())
        QSKIP("Chromium is not installed (scripts/install-deps.sh installs it)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString home = dir.filePath("index.html");
    const QString about = dir.filePath("about me.html");
    const QString photos = dir.filePath("photos/my trip.html");
    const QList<std::pair<QString, QString>> pages = {{home, "Home"}, {about, "About me"}, {photos, "My trip"}};
    for (const auto &[path, title] : pages) {
        SitePageContent content;
        content.title = title;
        content.body = [&, path = path](PageDocument &page) {
            int n = 0;
            for (const auto &[other, otherTitle] : pages)
                if (other != path)
                    insertLink(page, fixtureLink(siteAddress(path, other), QStringLiteral("l%1").arg(++n)));
        };
        QVERIFY(writeSitePage(path, content));
    }

    FolderServer server(dir.path());
    if (!server.isUp())
        QSKIP("python3's HTTP server could not start on this machine");

    // Each page's probe copy stands beside it, so its links are read from its own folder.
    const QMap<QString, QStringList> expected = {
        {home, {"About me", "My trip"}}, {about, {"Home", "My trip"}}, {photos, {"Home", "About me"}}};
    for (const auto &[path, title] : pages) {
        QFile page(path);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString probePath = QFileInfo(path).absolutePath() + "/probe-" + QFileInfo(path).fileName();
        QVERIFY(writeFixtureFile(probePath, page.readAll() + FollowScript));
        const QString address = siteAddress(home, probePath);
        // Chromium loads the page from the server and follows each of its links.
        const QJsonArray found = QJsonDocument::fromJson(browser::probeText(server.url(address))).array();
        QStringList titles;
        for (const auto &t : found)
            titles << t.toString();
        QCOMPARE(titles, expected.value(path));
    }
}

QTEST_GUILESS_MAIN(TestSiteInBrowser)
#include "tst_siteinbrowser.moc"
