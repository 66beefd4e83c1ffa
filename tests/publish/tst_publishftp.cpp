// Publishing to a real pyftpdlib server, by plain FTP and by FTP over TLS with a self-signed
// certificate: the whole site, then only what changed; Cancel leaves the old site; a wrong password
// and a certificate not trusted (or changed) send nothing.
#include "PublishServers.h"
#include "PublishSite.h"
#include "Publisher.h"
#include "SitePages.h"

#include <QStandardPaths>
#include <QTest>

using namespace qv;

// Each test row starts its own pyftpdlib server through start(), and a Run holds that server
// together with the row's site, data folder and settings. The test object itself keeps only the
// temporary folder and a counter.
class PublishFtpTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_temp;
    // Counts the calls to start(), so each server gets a folder of its own (ftp1, ftp2, ...) under
    // the one temporary folder.
    int m_round = 0;

    // Holds everything one test row needs. The server is held by a unique_ptr, so it goes when the
    // Run goes at the end of the test function.
    struct Run {
        std::unique_ptr<FtpServer> server;
        QString site;
        QString data;
        PublishSettings settings;
        // The size handed to writeFixtureSite for the large pictures: 1500 * 1024 = 1,536,000
        // bytes. The break points and disk sizes in the tests below are reckoned from it.
        qint64 bigBytes = 1500 * 1024;
        // The folder on the server that settings.remoteFolder "www" reaches. It is read straight
        // from disk to check what arrived.
        QString remote() const { return server->root() + QStringLiteral("/www"); }

        // The record is read again on every call. A plan made after a publishing therefore sees
        // what that publishing noted, and sends only what changed since.
        PublishPlan plan(bool everything = false) const
        {
            return planPublish(site, readSitePages(site), readPublishRecord(publishRecordPath(site, data)),
                               settings.destination(), everything);
        }
        // Builds a job from the plan's files, using the server's own password. The known-hosts and
        // certificates files live in the data folder, so a certificate trusted by one publishing
        // is known to the next publishing of the same row.
        PublishJob job(const PublishPlan &plan) const
        {
            PublishJob j;
            j.settings = settings;
            j.secret = server->password();
            j.files = plan.toSend;
            j.recordPath = publishRecordPath(site, data);
            j.knownHostsPath = data + QStringLiteral("/known_hosts");
            j.knownCertificatesPath = data + QStringLiteral("/known_certificates");
            return j;
        }
    };

    // A server of the kind asked for, a fresh site and nothing published yet.
    std::unique_ptr<Run> start(bool tls)
    {
        ++m_round;
        auto run = std::make_unique<Run>();
        // A fresh folder for each call, so no record, certificate or file from an earlier row is
        // seen.
        const QString folder = m_temp.filePath(QStringLiteral("ftp%1").arg(m_round));
        QDir().mkpath(folder);
        run->server = std::make_unique<FtpServer>(folder, QStringLiteral(QUORVIN_FTP_SERVER));
        // A null Run tells the caller to skip the test, since the server could not start.
        if (!run->server->start(tls))
            return nullptr;
        run->site = folder + QStringLiteral("/site");
        run->data = folder + QStringLiteral("/data");
        // Seed 10 writes the site that is first published. Tests later rewrite it with another
        // seed to change it, and write seed 10 into another folder to compare with what the server
        // should still hold.
        writeFixtureSite(run->site, run->bigBytes, 10);
        run->settings.kind = tls ? ServerKind::Ftps : ServerKind::Ftp;
        run->settings.host = QStringLiteral("127.0.0.1");
        // The port is taken from the running server rather than fixed.
        run->settings.port = run->server->port();
        run->settings.user = run->server->user();
        run->settings.remoteFolder = QStringLiteral("www");
        return run;
    }

    // Stricter than compareBytes: the server must hold exactly the files of the site, with no
    // temporary or other file left beside them.
    static void compareFiles(const QString &siteFolder, const QString &remote)
    {
        QCOMPARE(filesBelow(remote), fixtureSiteSent());
        compareBytes(siteFolder, remote);
    }

    // Every file of the site stands on the server byte for byte (others may stand beside them).
    static void compareBytes(const QString &siteFolder, const QString &remote)
    {
        // Checks each file meant to be sent. The message gives the size on both sides, so a file
        // cut short shows how much of it arrived.
        for (const QString &path : fixtureSiteSent()) {
            QFile local(QDir(siteFolder).filePath(path));
            QFile there(QDir(remote).filePath(path));
            QVERIFY(local.open(QIODevice::ReadOnly));
            QVERIFY(there.open(QIODevice::ReadOnly));
            const QByteArray sent = local.readAll(), got = there.readAll();
            QVERIFY2(
                sent == got,
                qPrintable(
                    QStringLiteral("%1: %2 bytes sent, %3 on the server").arg(path).arg(sent.size()).arg(got.size())));
        }
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_temp.isValid()); }

    // This row table runs the test once over plain FTP and once over FTP over TLS.
    void sendsTheSiteThenOnlyWhatChanged_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("FTP") << false;
        QTest::newRow("FTP over TLS") << true;
    }

    void sendsTheSiteThenOnlyWhatChanged()
    {
        QFETCH(bool, tls);
        auto run = start(tls);
        if (!run)
            QSKIP("No FTP server to publish to: pyftpdlib could not start");
        ScriptedPrompts prompts;
        std::atomic_bool cancel = false;
        // This is the first publishing and no record exists yet, so the plan holds every file of
        // the site.
        PublishResult result = publishFiles(run->job(run->plan()), prompts, cancel);
        QVERIFY2(result.published, qPrintable(result.message));
        compareFiles(run->site, run->remote());
        // The self-signed certificate was shown once, then trusted by its key.
        QCOMPARE(prompts.certificatesShown.size(), tls ? 1 : 0);

        // The same file rewritten with other bytes is the only change. The plan must hold that one
        // file, and the publishing must place only index.html.
        writeFixtureFile(QDir(run->site).filePath(QStringLiteral("index.html")), "<HTML>changed</HTML>\r\n");
        const PublishPlan plan = run->plan();
        QCOMPARE(plan.toSend.size(), 1);
        result = publishFiles(run->job(plan), prompts, cancel);
        QVERIFY2(result.published, qPrintable(result.message));
        QCOMPARE(result.placed, QStringList{QStringLiteral("index.html")});
        // The count stays at one: the certificate trusted during the first publishing is not shown
        // again.
        QCOMPARE(prompts.certificatesShown.size(), tls ? 1 : 0);
        // There are still as many files as the site has, so the replaced index.html left no
        // temporary copy beside it.
        QCOMPARE(filesBelow(run->remote()).size(), fixtureSiteSent().size());
        QFile index(QDir(run->remote()).filePath(QStringLiteral("index.html")));
        QVERIFY(index.open(QIODevice::ReadOnly));
        QCOMPARE(index.readAll(), QByteArray("<HTML>changed</HTML>\r\n"));
    }

    // Four rows: a cancel and a stopped server, each over FTP and over FTP over TLS.
    void brokenOffLeavesTheOldSite_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("killServer");
        QTest::newRow("FTP, cancelled") << false << false;
        QTest::newRow("FTP over TLS, cancelled") << true << false;
        QTest::newRow("FTP, server killed") << false << true;
        QTest::newRow("FTP over TLS, server killed") << true << true;
    }

    void brokenOffLeavesTheOldSite()
    {
        QFETCH(bool, tls);
        QFETCH(bool, killServer);
        auto run = start(tls);
        if (!run)
            QSKIP("No FTP server to publish to: pyftpdlib could not start");
        ScriptedPrompts prompts;
        std::atomic_bool cancel = false;
        // The first publishing puts up the seed-10 site. This is the old site the rest of the test
        // expects to survive.
        QVERIFY(publishFiles(run->job(run->plan()), prompts, cancel).published);
        const QString old = run->site + QStringLiteral("-old");
        // A copy of those first bytes, written with the same seed into a folder of its own. The
        // server is compared with it after the second publishing breaks off.
        writeFixtureSite(old, run->bigBytes, 10);
        // Seed 20 changes the files, so the second plan sends them again.
        writeFixtureSite(run->site, run->bigBytes, 20);
        bool broken = false;
        // The callback breaks the publishing once bytesDone passes bigBytes * 1.5 = 2,304,000
        // bytes. The flag keeps later callbacks from stopping the server or setting cancel a
        // second time.
        const PublishResult result =
            publishFiles(run->job(run->plan()), prompts, cancel, [&](const PublishProgress &p) {
                // Midway through the second large picture.
                if (p.stage == PublishProgress::Stage::Sending && p.bytesDone > run->bigBytes + run->bigBytes / 2 &&
                    !broken) {
                    broken = true;
                    if (killServer)
                        run->server->stop();
                    else
                        cancel = true;
                }
            });
        // Whichever way it broke off, nothing counts as published and no file was put in place.
        QVERIFY(!result.published);
        QVERIFY(result.placed.isEmpty());
        QVERIFY2(!result.message.isEmpty(), "the failure is told");
        if (killServer) {
            // For a stopped server the test accepts either Dropped or Refused.
            QVERIFY2(result.failure == ServerFailure::Dropped || result.failure == ServerFailure::Refused,
                     qPrintable(result.message));
            // The old site stands beside hidden temporary files, which the next publishing removes.
            QStringList standing = filesBelow(run->remote());
            // Temporary files end in .quorvin-part. Once they are set aside, what stands must be
            // exactly the old site.
            standing.removeIf([](const QString &p) { return p.endsWith(QStringLiteral(".quorvin-part")); });
            QCOMPARE(standing, fixtureSiteSent());
            compareBytes(old, run->remote());
            // The server is started again in the same mode and the site is published again. The
            // server must end with exactly the new site, so the leftover temporary files were
            // removed along the way.
            QVERIFY(run->server->start(tls));
            std::atomic_bool go = false;
            const PublishResult again = publishFiles(run->job(run->plan()), prompts, go);
            QVERIFY2(again.published, qPrintable(again.message));
            QCOMPARE(filesBelow(run->remote()), fixtureSiteSent());
            compareFiles(run->site, run->remote());
        } else {
            // A cancel is reported as Cancelled and, unlike a stopped server, leaves no temporary
            // file behind.
            QCOMPARE(result.failure, ServerFailure::Cancelled);
            QVERIFY(result.leftTemporary.isEmpty());
            QCOMPARE(filesBelow(run->remote()), fixtureSiteSent());
            // compareFiles, not compareBytes, because nothing but the old site may stand.
            compareFiles(old, run->remote());
        }
    }

    // The server refuses to write, because its disk is full or the user may only read, or it keeps
    // only part of a file and answers that the file arrived (the publisher asks each file's size):
    // the failure is named, and the old site stands with no temporary file left beside it.
    void refusedWriteLeavesTheOldSite_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("failure");
        QTest::newRow("FTP, disk full") << false << "disk" << int(ServerFailure::DiskFull);
        QTest::newRow("FTP over TLS, disk full") << true << "disk" << int(ServerFailure::DiskFull);
        QTest::newRow("FTP, read only") << false << "read only" << int(ServerFailure::PermissionDenied);
        QTest::newRow("FTP, file kept short") << false << "short" << int(ServerFailure::Dropped);
        QTest::newRow("FTP over TLS, file kept short") << true << "short" << int(ServerFailure::Dropped);
    }

    void refusedWriteLeavesTheOldSite()
    {
        QFETCH(bool, tls);
        QFETCH(QString, refusal);
        QFETCH(int, failure);
        auto run = start(tls);
        if (!run)
            QSKIP("No FTP server to publish to: pyftpdlib could not start");
        // Only the disk row mounts a small disk over the remote folder. The row is skipped where
        // the disk cannot be mounted.
        std::optional<SmallDisk> disk;
        if (refusal == QLatin1String("disk")) {
            // Room for the old site and half a large picture more.
            disk.emplace(run->remote(), 2 * run->bigBytes + run->bigBytes / 2 + 64 * 1024);
            if (!disk->mounted())
                QSKIP(qPrintable(disk->error()));
        }
        ScriptedPrompts prompts;
        std::atomic_bool cancel = false;
        const PublishResult first = publishFiles(run->job(run->plan()), prompts, cancel);
        QVERIFY2(first.published, qPrintable(first.message));
        // The read-only and short rows change the server between the two publishings, so the first
        // publishing goes through unchanged. The server is stopped to change it and then started
        // again in the same mode.
        if (refusal != QLatin1String("disk")) {
            run->server->stop();
            if (refusal == QLatin1String("read only"))
                run->server->setReadOnly(true);
            else
                run->server->setKeepBytes(run->bigBytes / 2);
            QVERIFY(run->server->start(tls));
        }
        const QString old = run->site + QStringLiteral("-old");
        writeFixtureSite(old, run->bigBytes, 10);
        // Seed 50 makes the files differ from the old site, so the second publishing has the large
        // pictures to send again.
        writeFixtureSite(run->site, run->bigBytes, 50);
        const PublishResult result = publishFiles(run->job(run->plan()), prompts, cancel);
        QVERIFY(!result.published);
        QVERIFY(result.placed.isEmpty());
        // The expected failure is carried as an int in the row table, so it is compared as an int.
        QVERIFY2(int(result.failure) == failure, qPrintable(result.message));
        QVERIFY2(result.message.contains(QStringLiteral("as it was")), qPrintable(result.message));
        if (refusal == QLatin1String("short"))
            QVERIFY2(result.message.contains(QStringLiteral("reached the server incomplete")),
                     qPrintable(result.message));
        // A refused write leaves no temporary file behind: exactly the old site stands.
        QVERIFY(result.leftTemporary.isEmpty());
        QCOMPARE(filesBelow(run->remote()), fixtureSiteSent());
        compareFiles(old, run->remote());
    }

    void refusedSendsNothing_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("failure");
        QTest::newRow("FTP, wrong password") << false << "password" << int(ServerFailure::LoginDenied);
        QTest::newRow("TLS, wrong password") << true << "password" << int(ServerFailure::LoginDenied);
        QTest::newRow("TLS, certificate not trusted") << true << "untrusted" << int(ServerFailure::Certificate);
        QTest::newRow("TLS, certificate changed") << true << "changed" << int(ServerFailure::Certificate);
    }

    void refusedSendsNothing()
    {
        QFETCH(bool, tls);
        QFETCH(QString, refusal);
        QFETCH(int, failure);
        auto run = start(tls);
        if (!run)
            QSKIP("No FTP server to publish to: pyftpdlib could not start");
        ScriptedPrompts prompts;
        std::atomic_bool cancel = false;
        PublishJob job = run->job(run->plan());
        // Each refusal changes one thing: the job's secret, the prompt's answer about trusting the
        // certificate, or the certificate itself.
        if (refusal == QLatin1String("password")) {
            job.secret = QStringLiteral("wrong");
        } else if (refusal == QLatin1String("untrusted")) {
            prompts.trustCertificate = false;
        } else {
            // For a changed certificate, a first publishing trusts the old certificate. The site
            // is then changed so the next plan has files to send, and the server comes back with a
            // new certificate.
            QVERIFY(publishFiles(job, prompts, cancel).published);
            writeFixtureSite(run->site, run->bigBytes, 30);
            job = run->job(run->plan());
            run->server->stop();
            QVERIFY(run->server->makeCertificate());
            QVERIFY(run->server->start(true));
            // The job was built before the restart, so its port is taken again from the restarted
            // server.
            job.settings.port = run->server->port();
        }
        // Lists every file under the server's root before publishing, to show afterwards that no
        // file was added or removed.
        const QStringList before = filesBelow(run->server->root());
        // The number of certificates shown so far, so that a changed certificate can be shown not
        // to have been offered again.
        const int shown = int(prompts.certificatesShown.size());
        const PublishResult result = publishFiles(job, prompts, cancel);
        QVERIFY(!result.published);
        QCOMPARE(int(result.failure), failure);
        QVERIFY(!result.message.isEmpty());
        QCOMPARE(filesBelow(run->server->root()), before);
        if (refusal == QLatin1String("changed")) {
            // A changed certificate is never offered to be trusted.
            QCOMPARE(int(prompts.certificatesShown.size()), shown);
            QVERIFY(result.message.contains(QStringLiteral("not the one you trusted")));
        }
    }
};

QTEST_GUILESS_MAIN(PublishFtpTest)
#include "tst_publishftp.moc"
