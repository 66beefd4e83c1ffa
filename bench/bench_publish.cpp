// Publishing a site of 200 files (20 MB) to a local OpenSSH server by SFTP, side by side with
// `scp -r` of the same files to the same server; then a second publishing with one changed file.
// Prints both times and their ratio.
#include "PublishServers.h"
#include "PublishSite.h"
#include "Publisher.h"
#include "SitePages.h"

#include <QElapsedTimer>
#include <QTest>

using namespace qv;

namespace {

constexpr int Pages = 40;
constexpr int PicturesPerPage = 4;
constexpr qint64 PictureBytes = 100 * 1024;

// 40 pages, each with 4 pictures of its own (160 pictures of 100 KB): 200 files, about 16 MB of
// pictures and pages padded to 100 KB, 20 MB in all.
void writeSite(const QString &folder)
{
    for (int p = 0; p < Pages; ++p) {
        QByteArray html = "<HTML><HEAD><TITLE>Page " + QByteArray::number(p) + "</TITLE></HEAD><BODY>\r\n";
        for (int i = 0; i < PicturesPerPage; ++i) {
            const QString picture = QStringLiteral("pictures/p%1-%2.jpg").arg(p).arg(i);
            writeFixtureFile(QDir(folder).filePath(picture), fixtureBytes(PictureBytes, quint32(p * 10 + i)));
            html += "<IMG SRC=" + picture.toUtf8() + ">\r\n";
        }
        html += "<A HREF=page" + QByteArray::number((p + 1) % Pages) + ".html>Next</A>\r\n";
        html += QByteArray(PictureBytes - html.size() - 20, 'x') + "\r\n</BODY></HTML>\r\n";
        writeFixtureFile(QDir(folder).filePath(QStringLiteral("page%1.html").arg(p)), html);
    }
}

} // namespace

class BenchPublish : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void publishBesideScp()
    {
        QTemporaryDir temp;
        useHomeIn(temp.filePath(QStringLiteral("home")));
        SshServer server(temp.filePath(QStringLiteral("sshd")));
        QDir().mkpath(server.folder());
        if (!server.start())
            QSKIP(qPrintable(QStringLiteral("No SFTP server: ") + server.error()));
        const QString site = temp.filePath(QStringLiteral("site"));
        writeSite(site);

        PublishSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = server.port();
        settings.user = QStringLiteral("root");
        settings.login = SshLogin::KeyFile;
        settings.keyFile = server.userKey();
        settings.remoteFolder = temp.filePath(QStringLiteral("remote/quorvin"));
        const QString data = temp.filePath(QStringLiteral("data"));
        const QString knownHosts = data + QStringLiteral("/known_hosts");
        auto plan = [&] {
            return planPublish(site, readSitePages(site), readPublishRecord(publishRecordPath(site, data)),
                               settings.destination(), false);
        };
        auto job = [&](const PublishPlan &p) {
            PublishJob j;
            j.settings = settings;
            j.files = p.toSend;
            j.recordPath = publishRecordPath(site, data);
            j.knownHostsPath = knownHosts;
            return j;
        };
        ScriptedPrompts prompts;
        std::atomic_bool cancel = false;
        // The server's key is learnt first, so that neither run below waits on it.
        PublishJob probe = job(PublishPlan());
        QVERIFY(checkConnection(probe, prompts).ok);

        QElapsedTimer clock;
        clock.start();
        const PublishPlan first = plan();
        const PublishResult result = publishFiles(job(first), prompts, cancel);
        const qint64 publishMs = clock.elapsed();
        QVERIFY2(result.published, qPrintable(result.message));
        QCOMPARE(first.toSend.size(), Pages * (PicturesPerPage + 1));

        // scp -r of the same folder, with the same key, to the same server.
        QDir().mkpath(temp.filePath(QStringLiteral("remote/scp")));
        clock.restart();
        const int scp = runProgram(
            QStringLiteral("scp"),
            {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-P"), QString::number(server.port()),
             QStringLiteral("-i"), server.userKey(), QStringLiteral("-o"), QStringLiteral("BatchMode=yes"),
             QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=no"), QStringLiteral("-o"),
             QStringLiteral("UserKnownHostsFile=") + temp.filePath(QStringLiteral("scp_known_hosts")), site,
             QStringLiteral("root@127.0.0.1:") + temp.filePath(QStringLiteral("remote/scp"))});
        const qint64 scpMs = clock.elapsed();
        QCOMPARE(scp, 0);

        // One changed picture.
        writeFixtureFile(QDir(site).filePath(QStringLiteral("pictures/p7-2.jpg")), fixtureBytes(PictureBytes, 999));
        clock.restart();
        const PublishPlan second = plan();
        const PublishResult again = publishFiles(job(second), prompts, cancel);
        const qint64 secondMs = clock.elapsed();
        QVERIFY2(again.published, qPrintable(again.message));
        QCOMPARE(again.placed.size(), 1);

        qInfo("Publish of %lld files (%.1f MB) by SFTP: %lld ms; scp -r of the same: %lld ms; ratio %.2f "
              "(target within 1.5)",
              qlonglong(first.toSend.size()), first.bytesToSend() / (1024.0 * 1024.0), publishMs, scpMs,
              scpMs > 0 ? double(publishMs) / double(scpMs) : 0.0);
        qInfo("Second publish with one changed file: %lld ms (target under 1000 ms)", secondMs);
    }
};

QTEST_GUILESS_MAIN(BenchPublish)
#include "bench_publish.moc"
