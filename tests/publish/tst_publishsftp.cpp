// Publishing to a real OpenSSH server: the whole site, then only what changed; a publishing broken
// off leaves the old site; a wrong password or a server not trusted gets nothing; the password is
// never written to a file.
#include "PublishServers.h"
#include "PublishSite.h"
#include "Publisher.h"
#include "SecretStore.h"
#include "SitePages.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace qv;

// One OpenSSH server runs for all tests and is started in initTestCase. Each test sets up its own
// site and remote folder with startAfresh, while the data folder with its known_hosts is shared by
// all tests.
class PublishSftpTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    // Optional, so the server is built only once the temporary folder exists, and is reset in
    // cleanupTestCase.
    std::optional<SshServer> m_server;
    QString m_site;
    // The folder the site goes to. Because root logs in, it is an absolute path on this machine
    // and is checked straight from disk.
    QString m_remote;
    QString m_data;

    // Root logs in with the server's own key file, so no password is asked for. The tests that
    // need a password set another user on the returned settings.
    PublishSettings rootSettings() const
    {
        PublishSettings s;
        s.kind = ServerKind::Sftp;
        s.host = QStringLiteral("127.0.0.1");
        s.port = m_server->port();
        s.user = QStringLiteral("root");
        s.login = SshLogin::KeyFile;
        s.keyFile = m_server->userKey();
        s.remoteFolder = m_remote;
        return s;
    }

    // No secret is set here. The tests that log in with a password set job.secret or answer the
    // prompt.
    PublishJob jobFor(const PublishSettings &settings, const PublishPlan &plan) const
    {
        PublishJob job;
        job.settings = settings;
        job.files = plan.toSend;
        job.recordPath = publishRecordPath(m_site, m_data);
        job.knownHostsPath = m_data + QStringLiteral("/known_hosts");
        job.knownCertificatesPath = m_data + QStringLiteral("/known_certificates");
        return job;
    }

    // The record is read anew each time, so each plan follows the last publishing.
    PublishPlan planFor(const PublishSettings &settings, bool everything = false) const
    {
        return planPublish(m_site, readSitePages(m_site), readPublishRecord(publishRecordPath(m_site, m_data)),
                           settings.destination(), everything);
    }

    // Sorted, so the result can be compared with fixtureSiteSent whatever order the plan sends in.
    static QStringList remotePaths(const QList<PublishFile> &files)
    {
        QStringList paths;
        for (const PublishFile &f : files)
            paths.append(f.remotePath);
        paths.sort();
        return paths;
    }

    // Whether every file of the site stands on the server byte for byte.
    static void compareFiles(const QString &siteFolder, const QString &remote)
    {
        // Compares byte for byte for each file of the site. Extra files on the server are not
        // checked here.
        for (const QString &path : fixtureSiteSent()) {
            QFile local(QDir(siteFolder).filePath(path));
            QFile there(QDir(remote).filePath(path));
            QVERIFY(local.open(QIODevice::ReadOnly));
            QVERIFY(there.open(QIODevice::ReadOnly));
            QVERIFY2(local.readAll() == there.readAll(), qPrintable(path));
        }
    }

    // The same, and nothing else stands there.
    static void compareServer(const QString &siteFolder, const QString &remote)
    {
        QCOMPARE(filesBelow(remote), fixtureSiteSent());
        compareFiles(siteFolder, remote);
    }

    // A fresh site, a fresh remote folder and no record: each test begins with nothing published.
    void startAfresh()
    {
        // Static, so every call in the whole run gets new folders. The record path follows the
        // site path, so no record is found for the new site.
        static int round = 0;
        ++round;
        m_site = m_temp.filePath(QStringLiteral("sites/%1/site").arg(round));
        m_remote = m_temp.filePath(QStringLiteral("remote/%1").arg(round));
        // Seed 10 writes the old site, the same one that compareWithOld rebuilds.
        writeFixtureSite(m_site, 1500 * 1024, 10);
    }

    // Publishes the whole site once with key login, as the old site the other cases begin from.
    void publishFirst()
    {
        ScriptedPrompts prompts;
        std::atomic_bool cancel = false;
        const PublishSettings settings = rootSettings();
        const PublishResult result = publishFiles(jobFor(settings, planFor(settings)), prompts, cancel);
        QVERIFY2(result.published, qPrintable(result.message));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        // The user's home and the program's folders are the test's own.
        const QString home = m_temp.filePath(QStringLiteral("home"));
        // The home is moved before the data folder is asked for, so the known hosts, record and
        // settings written later land inside the test's folder. The check below confirms this.
        useHomeIn(home);
        m_data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(m_data.startsWith(home));
        const QString serverFolder = m_temp.filePath(QStringLiteral("sshd"));
        QDir().mkpath(serverFolder);
        m_server.emplace(serverFolder);
        // If sshd cannot start, every test is skipped and the server's reason is given.
        if (!m_server->start())
            QSKIP(qPrintable(QStringLiteral("No SFTP server to publish to: ") + m_server->error()));
    }

    void cleanupTestCase() { m_server.reset(); }

    void sendsTheSiteThenOnlyWhatChanged()
    {
        startAfresh();
        // The data folder is shared by all tests, so the known hosts are removed here to have the
        // host key shown exactly once.
        QFile::remove(m_data + QStringLiteral("/known_hosts"));
        const PublishSettings settings = rootSettings();
        PublishPlan plan = planFor(settings);
        QCOMPARE(remotePaths(plan.toSend), fixtureSiteSent());
        // plan.outside names the outside file by its cleaned absolute path.
        QCOMPARE(plan.outside, QStringList{QDir::cleanPath(m_site + QStringLiteral("/../outside.png"))});
        // Pages go after every file they use.
        QVERIFY(!plan.toSend.constLast().remotePath.endsWith(QStringLiteral(".jpg")));
        // The last two entries are both pages.
        QVERIFY(plan.toSend.constLast().page && plan.toSend.at(plan.toSend.size() - 2).page);

        ScriptedPrompts prompts;
        std::atomic_bool cancel = false;
        QList<PublishProgress> told;
        PublishResult result =
            publishFiles(jobFor(settings, plan), prompts, cancel, [&](const PublishProgress &p) { told.append(p); });
        QVERIFY2(result.published, qPrintable(result.message));
        // The host key is shown once, as a SHA256 fingerprint, and is trusted from then on.
        QCOMPARE(prompts.hostKeysShown.size(), 1);
        QVERIFY(prompts.hostKeysShown.first().startsWith(QStringLiteral("SHA256:")));
        compareServer(m_site, m_remote);
        QCOMPARE(told.constLast().filesDone, int(fixtureSiteSent().size()));
        QCOMPARE(told.constLast().bytesDone, plan.bytesToSend());

        // Nothing changed: nothing to send, and the known key is not asked about again.
        plan = planFor(settings);
        QVERIFY(plan.toSend.isEmpty());
        // unchanged lists every file the plan found unchanged.
        QCOMPARE(plan.unchanged.size(), fixtureSiteSent().size());

        // 22,000 bytes of other content, written with seed 99.
        writeFixtureFile(QDir(m_site).filePath(QStringLiteral("pictures/tree.jpg")), fixtureBytes(22000, 99));
        plan = planFor(settings);
        QCOMPARE(remotePaths(plan.toSend), QStringList{QStringLiteral("pictures/tree.jpg")});
        result = publishFiles(jobFor(settings, plan), prompts, cancel);
        QVERIFY2(result.published, qPrintable(result.message));
        QCOMPARE(result.placed, QStringList{QStringLiteral("pictures/tree.jpg")});
        // Still one: the trusted key is not shown again on the second publishing.
        QCOMPARE(prompts.hostKeysShown.size(), 1);
        compareServer(m_site, m_remote);

        // "Publish everything" sends every file again.
        plan = planFor(settings, true);
        // Only the plan is checked here; nothing is sent.
        QCOMPARE(remotePaths(plan.toSend), fixtureSiteSent());
    }

    void removedFilesGoOnlyWhenAsked()
    {
        startAfresh();
        publishFirst();
        const PublishSettings settings = rootSettings();
        // Removing the page also drops the two large pictures from the plan, so three paths are
        // listed as removed.
        QVERIFY(QFile::remove(QDir(m_site).filePath(QStringLiteral("about.html"))));
        PublishPlan plan = planFor(settings);
        const QStringList gone{QStringLiteral("about.html"), QStringLiteral("pictures/big1.jpg"),
                               QStringLiteral("pictures/big2.jpg")};
        QCOMPARE(plan.removed, gone);
        // Publishing leaves them.
        ScriptedPrompts prompts;
        std::atomic_bool cancel = false;
        // A normal publishing deletes nothing: about.html still stands on the server.
        QVERIFY(publishFiles(jobFor(settings, plan), prompts, cancel).published);
        QVERIFY(QFile::exists(QDir(m_remote).filePath(QStringLiteral("about.html"))));
        // Deleted when the user asks; then forgotten.
        const PublishResult result = deleteRemoteFiles(jobFor(settings, plan), plan.removed, prompts);
        QVERIFY2(result.published, qPrintable(result.message));
        for (const QString &path : gone)
            QVERIFY(!QFile::exists(QDir(m_remote).filePath(path)));
        QVERIFY(planFor(settings).removed.isEmpty());
    }

    void brokenOffLeavesTheOldSite_data()
    {
        QTest::addColumn<bool>("killServer");
        QTest::newRow("cancelled") << false;
        QTest::newRow("server killed") << true;
    }

    void brokenOffLeavesTheOldSite()
    {
        QFETCH(bool, killServer);
        startAfresh();
        publishFirst();
        // The old site is rebuilt for each row, in a folder named after the row.
        const QString oldSite = m_temp.filePath(QStringLiteral("old-site-%1").arg(killServer));
        writeFixtureSite(oldSite, 1500 * 1024, 10);
        // Seed 20 changes every file, as the plan check below confirms.
        writeFixtureSite(m_site, 1500 * 1024, 20);

        const PublishSettings settings = rootSettings();
        const PublishPlan plan = planFor(settings);
        QCOMPARE(remotePaths(plan.toSend), fixtureSiteSent());
        ScriptedPrompts prompts;
        std::atomic_bool cancel = false;
        bool broken = false;
        const PublishResult result =
            publishFiles(jobFor(settings, plan), prompts, cancel, [&](const PublishProgress &p) {
                // Midway through the second large picture.
                if (p.stage == PublishProgress::Stage::Sending && p.bytesDone > 2 * 1024 * 1024 && !broken) {
                    broken = true;
                    if (killServer)
                        m_server->stop();
                    else
                        cancel = true;
                }
            });
        QVERIFY(!result.published);
        QVERIFY(result.placed.isEmpty());
        // Over SFTP a stopped server must show as Dropped only.
        QCOMPARE(result.failure, killServer ? ServerFailure::Dropped : ServerFailure::Cancelled);
        if (killServer) {
            // A stopped server leaves temporary files behind, and the result notes them. The
            // server is then started again for the checks and the next publishing.
            QVERIFY(!result.leftTemporary.isEmpty());
            QVERIFY(m_server->start());
            // The old site stands; what the broken-off publishing left is only hidden temporary files.
            for (const QString &path : filesBelow(m_remote))
                QVERIFY2(fixtureSiteSent().contains(path) || path.endsWith(QStringLiteral(".quorvin-part")),
                         qPrintable(path));
            QStringList standing = filesBelow(m_remote);
            standing.removeIf([](const QString &p) { return p.endsWith(QStringLiteral(".quorvin-part")); });
            QCOMPARE(standing, fixtureSiteSent());
        } else {
            QVERIFY(result.leftTemporary.isEmpty());
        }
        // Either way, the server still holds the seed-10 bytes.
        compareWithOld(oldSite);
        // Nothing was noted as sent: the next publishing sends it all, and tidies what was left.
        QCOMPARE(remotePaths(planFor(settings).toSend), fixtureSiteSent());
        std::atomic_bool go = false;
        // A fresh flag is used, because the callback may have set cancel.
        const PublishResult again = publishFiles(jobFor(settings, planFor(settings)), prompts, go);
        QVERIFY2(again.published, qPrintable(again.message));
        // An exact compare: the retry also removed the leftover temporary files.
        compareServer(m_site, m_remote);
    }

    void refusedSendsNothing_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("failure");
        QTest::newRow("wrong password") << "password" << int(ServerFailure::LoginDenied);
        QTest::newRow("host key not trusted") << "untrusted" << int(ServerFailure::HostKeyRejected);
        QTest::newRow("host key changed") << "changed" << int(ServerFailure::HostKeyChanged);
    }

    void refusedSendsNothing()
    {
        QFETCH(QString, refusal);
        QFETCH(int, failure);
        startAfresh();
        PublishSettings settings = rootSettings();
        ScriptedPrompts prompts;
        std::atomic_bool cancel = false;
        PublishJob job = jobFor(settings, planFor(settings));
        if (refusal == QLatin1String("password")) {
            // A user with this password is added for the row and removed at the end of the row.
            if (!m_server->addUser(QStringLiteral("right horse battery")))
                QSKIP(qPrintable(QStringLiteral("No user to log in with a password: ") + m_server->error()));
            settings.user = m_server->user();
            settings.login = SshLogin::Password;
            // A relative folder below the user's home. That home is listed before and after to
            // show nothing was written there.
            settings.remoteFolder = QStringLiteral("public_html");
            job.settings = settings;
            job.secret = QStringLiteral("wrong staple");
            // The job's secret is refused, the prompt answers one more wrong password, and then it
            // has no more answers to give.
            prompts.secrets << QStringLiteral("still wrong");
        } else if (refusal == QLatin1String("untrusted")) {
            // With no known hosts and a refusal to trust, the key is rejected and nothing is sent.
            QFile::remove(job.knownHostsPath);
            prompts.trustHostKey = false;
        } else {
            // A first publishing trusts the key. The site is then changed so there is work to
            // send, and the server restarts with a new host key.
            publishFirst();
            writeFixtureSite(m_site, 1500 * 1024, 30);
            job = jobFor(settings, planFor(settings));
            m_server->stop();
            QVERIFY(m_server->makeHostKey());
            QVERIFY(m_server->start());
        }
        const QStringList before = filesBelow(m_remote);
        // Only the password row lists the user's home, to show it stays as it was.
        const QStringList homeBefore =
            refusal == QLatin1String("password") ? filesBelow(m_server->userHome()) : QStringList();
        const PublishResult result = publishFiles(job, prompts, cancel);
        QVERIFY(!result.published);
        QCOMPARE(int(result.failure), failure);
        QVERIFY(result.placed.isEmpty());
        QVERIFY2(!result.message.isEmpty(), "the failure is told");
        QCOMPARE(filesBelow(m_remote), before);
        if (refusal == QLatin1String("password")) {
            QCOMPARE(prompts.secretsAsked, 2); // asked again after each refusal, until the user gave up
            QCOMPARE(filesBelow(m_server->userHome()), homeBefore);
            m_server->removeUser();
        } else if (refusal == QLatin1String("changed")) {
            QVERIFY(prompts.hostKeysShown.isEmpty()); // a changed key is never offered to be trusted
            QVERIFY(result.message.contains(QStringLiteral("Nothing was sent")));
            // The old site stands as it was.
            compareWithOld(m_temp.filePath(QStringLiteral("sites-old")));
            // The user trusts the new key only by removing the old one; the test starts the next case afresh.
            QFile::remove(job.knownHostsPath);
        }
    }

    void passwordIsNeverWritten()
    {
        startAfresh();
        const QString password = QStringLiteral("Tr0ub4dor&3-quorvin");
        if (!m_server->addUser(password))
            QSKIP(qPrintable(QStringLiteral("No user to log in with a password: ") + m_server->error()));
        PublishSettings settings = rootSettings();
        settings.user = m_server->user();
        settings.login = SshLogin::Password;
        // No key file is set, so only the password can log the user in.
        settings.keyFile.clear();
        settings.remoteFolder = QStringLiteral("public_html");
        // As the windows keep them: the settings in the user's settings, the password in the store.
        QSettings userSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvin"),
                               QStringLiteral("Quorvin"));
        // The settings are saved the way the program's windows save them, into the user's settings
        // under the test's home. That file is among those searched below.
        savePublishSettings(userSettings, m_site, settings);
        SecretStore secrets;
        // Memory only, so the store itself writes nothing under the home.
        secrets.useMemoryOnly();
        ScriptedPrompts prompts;
        // The job carries no secret, so the password comes from the prompt, which is asked once.
        prompts.secrets << password;
        std::atomic_bool cancel = false;
        const PublishResult result = publishFiles(jobFor(settings, planFor(settings)), prompts, cancel);
        QVERIFY2(result.published, qPrintable(result.message));
        QCOMPARE(prompts.secretsAsked, 1);
        QCOMPARE(result.secret, password);
        QVERIFY(result.secretAsked);
        // The result returns the secret that was typed, for the caller to keep in its store.
        secrets.write(settings.secretKey(), result.secret);
        QCOMPARE(secrets.read(settings.secretKey()), std::optional<QString>(password));
        compareServer(m_site, m_server->userHome() + QStringLiteral("/public_html"));
        QCOMPARE(loadPublishSettings(userSettings, m_site), settings);

        // No file under the home, the settings among them, holds the password in any common form.
        const QString home = QDir::homePath();
        QVERIFY(QFileInfo::exists(userSettings.fileName()));
        QVERIFY(userSettings.fileName().startsWith(home));
        // Each of these is searched for: the raw UTF-8 bytes, Base64, percent-encoding, and the
        // UTF-16 code units in memory order.
        const QList<QByteArray> forms{
            password.toUtf8(), password.toUtf8().toBase64(), password.toUtf8().toPercentEncoding(),
            QByteArray(reinterpret_cast<const char *>(password.utf16()), password.size() * 2)};
        const QStringList files = filesBelow(home);
        // At least three files: the settings, the record and the known hosts.
        QVERIFY(files.size() >= 3); // the settings, the record and the known hosts
        for (const QString &path : files) {
            QFile file(QDir(home).filePath(path));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            for (const QByteArray &form : forms)
                QVERIFY2(!bytes.contains(form), qPrintable(path));
        }
        m_server->removeUser();
    }

    // The server refuses to write, because its disk is full or the folder is not the user's: the
    // failure is named, and the old site stands with no temporary file left beside it.
    void refusedWriteLeavesTheOldSite_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("told");
        QTest::newRow("disk full") << "disk" << int(ServerFailure::DiskFull) << "disk is full";
        QTest::newRow("folder not the user's")
            << "permission" << int(ServerFailure::PermissionDenied) << "denied access";
    }

    void refusedWriteLeavesTheOldSite()
    {
        QFETCH(QString, refusal);
        QFETCH(int, failure);
        QFETCH(QString, told);
        startAfresh();
        PublishSettings settings = rootSettings();
        std::optional<SmallDisk> disk;
        QString secret;
        if (refusal == QLatin1String("disk")) {
            // Room for the old site and a little more, not for the new pictures beside it.
            disk.emplace(m_remote, 4 * 1024 * 1024);
            if (!disk->mounted())
                QSKIP(qPrintable(disk->error()));
            // The first publishing onto the small disk must fit.
            publishFirst();
        } else {
            secret = QStringLiteral("right horse battery");
            if (!m_server->addUser(secret))
                QSKIP(qPrintable(QStringLiteral("No user to log in with a password: ") + m_server->error()));
            // The old site went up as root, into a folder the user may read but not write.
            m_remote = m_server->userHome() + QStringLiteral("/roots-site");
            publishFirst();
            settings.user = m_server->user();
            settings.login = SshLogin::Password;
            // The same folder, now reached relative to the user's home.
            settings.remoteFolder = QStringLiteral("roots-site");
        }
        // Seed 40 changes the files, so the second publishing has the large pictures to write.
        writeFixtureSite(m_site, 1500 * 1024, 40);
        ScriptedPrompts prompts;
        std::atomic_bool cancel = false;
        PublishJob job = jobFor(settings, planFor(settings));
        // Empty for the disk row, where root logs in with its key.
        job.secret = secret;
        const PublishResult result = publishFiles(job, prompts, cancel);
        // Removed before the checks, so a failing check, which returns at once, leaves no user
        // behind.
        m_server->removeUser();
        QVERIFY(!result.published);
        QVERIFY(result.placed.isEmpty());
        QVERIFY(result.leftTemporary.isEmpty());
        QVERIFY2(int(result.failure) == failure, qPrintable(result.message));
        QVERIFY2(result.message.contains(told), qPrintable(result.message));
        QVERIFY2(result.message.contains(QStringLiteral("as it was")), qPrintable(result.message));
        // Exactly the old site stands, with no temporary file.
        QCOMPARE(filesBelow(m_remote), fixtureSiteSent());
        // The first call finds no "sites-old" folder, so compareWithOld writes the seed-10 site
        // there. Later calls reuse it.
        compareWithOld(m_temp.filePath(QStringLiteral("sites-old")));
    }

    // Logging in with the user's own key: held by an SSH agent, or in a key file whose passphrase
    // is asked for, again after a wrong one, until the user gives up.
    void logsInWithTheUsersKey_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("asked");
        const int none = int(ServerFailure::None);
        const int denied = int(ServerFailure::LoginDenied);
        // An agent holding the unlocked key logs in with no question asked. An empty agent, or no
        // agent at all, is refused without asking.
        QTest::newRow("agent holds the key") << "agent" << QStringList() << none << 0;
        QTest::newRow("agent without the key") << "empty agent" << QStringList() << denied << 0;
        QTest::newRow("no agent running") << "no agent" << QStringList() << denied << 0;
        // Passphrases are answered in order. A wrong one is asked for again, and running out of
        // answers ends in LoginDenied after two asks.
        QTest::newRow("passphrase asked for") << "key file" << QStringList{QStringLiteral("open sesame")} << none << 1;
        QTest::newRow("wrong passphrase, then the right one")
            << "key file" << QStringList{QStringLiteral("open barley"), QStringLiteral("open sesame")} << none << 2;
        QTest::newRow("wrong passphrase, then gives up")
            << "key file" << QStringList{QStringLiteral("open barley")} << denied << 2;
    }

    void logsInWithTheUsersKey()
    {
        QFETCH(QString, login);
        QFETCH(QStringList, typed);
        QFETCH(int, failure);
        QFETCH(int, asked);
        startAfresh();
        // A key of the user's own, locked with a passphrase, that the server lets in.
        const QString keys = m_temp.filePath(QStringLiteral("userkeys"));
        const QString key = keys + QStringLiteral("/id_ed25519");
        // The key is made and authorized only by the first row that runs; later rows reuse it.
        if (!QFileInfo::exists(key)) {
            QDir().mkpath(keys);
            // -N sets the passphrase and -f names the key file. The public key is written beside
            // it with .pub added.
            QCOMPARE(runProgram(QStringLiteral("ssh-keygen"),
                                {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                                 QStringLiteral("-N"), QStringLiteral("open sesame"), QStringLiteral("-f"), key}),
                     0);
            QVERIFY(m_server->authorizeKey(key + QStringLiteral(".pub")));
        }
        PublishSettings settings = rootSettings();
        settings.keyFile = key;
        // Every row except "key file" logs in through an agent, including the row with no agent
        // running.
        settings.login = login == QLatin1String("key file") ? SshLogin::KeyFile : SshLogin::Agent;
        std::optional<SshAgent> agent;
        // The caller's agent socket is saved and cleared, so only the agent started here, or none
        // at all, is seen. It is put back right after publishing, before any check can return
        // early.
        const QByteArray socketBefore = qgetenv("SSH_AUTH_SOCK");
        qunsetenv("SSH_AUTH_SOCK");
        if (login == QLatin1String("agent") || login == QLatin1String("empty agent")) {
            // The agent listens on a socket in the temporary folder. Only the "agent" row adds the
            // key, unlocked with its passphrase.
            agent.emplace(m_temp.filePath(QStringLiteral("agent.sock")));
            if (!agent->start())
                QSKIP(qPrintable(QStringLiteral("No SSH agent: ") + agent->error()));
            if (login == QLatin1String("agent"))
                QVERIFY2(agent->add(key, QStringLiteral("open sesame")), qPrintable(agent->error()));
            qputenv("SSH_AUTH_SOCK", QFile::encodeName(agent->socket()));
        }
        ScriptedPrompts prompts;
        prompts.secrets = typed;
        std::atomic_bool cancel = false;
        const PublishResult result = publishFiles(jobFor(settings, planFor(settings)), prompts, cancel);
        if (socketBefore.isEmpty())
            qunsetenv("SSH_AUTH_SOCK");
        else
            qputenv("SSH_AUTH_SOCK", socketBefore);
        QCOMPARE(prompts.secretsAsked, asked);
        QCOMPARE(int(result.failure), failure);
        if (failure == int(ServerFailure::None)) {
            QVERIFY2(result.published, qPrintable(result.message));
            compareServer(m_site, m_remote);
            // The result carries the passphrase that worked, or nothing when none was typed.
            QCOMPARE(result.secret, typed.isEmpty() ? QString() : typed.last());
        } else {
            QVERIFY(!result.published);
            // A refused login leaves the remote folder either absent or empty.
            QVERIFY(!QFileInfo::exists(m_remote) || filesBelow(m_remote).isEmpty());
            // The message names the agent when none runs, and the key otherwise.
            QVERIFY2(result.message.contains(login == QLatin1String("no agent") ? QStringLiteral("agent")
                                                                                : QStringLiteral("key")),
                     qPrintable(result.message));
        }
    }

    void runsOnAWorkerThread()
    {
        startAfresh();
        const PublishSettings settings = rootSettings();
        ScriptedPrompts prompts;
        // PublishRun runs the job on a thread of its own and reports through signals, which the
        // spies collect.
        PublishRun run;
        QSignalSpy progressed(&run, &PublishRun::progressed);
        QSignalSpy finished(&run, &PublishRun::finished);
        run.start(jobFor(settings, planFor(settings)), &prompts);
        // The run may already have finished when start returns, so either state is accepted.
        QVERIFY(run.isRunning() || !finished.isEmpty());
        // Waits up to 60 s for the finished signal. wait() then joins the thread before its result
        // is read.
        QVERIFY(finished.wait(60000));
        run.wait();
        // The signal's first argument carries the PublishResult in a QVariant.
        const auto result = finished.first().first().value<PublishResult>();
        QVERIFY2(result.published, qPrintable(result.message));
        QVERIFY(!progressed.isEmpty());
        compareServer(m_site, m_remote);
    }

private:
    // The server holds the old site (as written with seed), byte for byte.
    void compareWithOld(const QString &oldSite, quint32 seed = 10)
    {
        // Writes the old site into oldSite if it is not there yet, so callers can name a fresh
        // folder.
        if (!QFileInfo::exists(oldSite))
            writeFixtureSite(oldSite, 1500 * 1024, seed);
        compareFiles(oldSite, m_remote);
    }
};

QTEST_GUILESS_MAIN(PublishSftpTest)
#include "tst_publishsftp.moc"
