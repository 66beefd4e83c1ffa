// What a publishing sends, what it knows of the last one, and the settings it keeps: no server.
#include "PublishPlan.h"
#include "PublishServers.h"
#include "PublishSettings.h"
#include "PublishSite.h"
#include "Publisher.h"

#include <QSettings>
#include <QTest>

using namespace qv;

// Plans, records and settings are checked without a server, on sites written into the test's
// temporary folder.
class PublishPlanTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_temp;

    // Keeps the plan's order, since sendsPagesAndWhatTheyUse checks that order.
    static QStringList remotePaths(const QList<PublishFile> &files)
    {
        QStringList paths;
        for (const PublishFile &f : files)
            paths.append(f.remotePath);
        return paths;
    }

private Q_SLOTS:
    void sendsPagesAndWhatTheyUse()
    {
        const QString site = m_temp.filePath(QStringLiteral("a/site"));
        writeFixtureSite(site, 1000, 1);
        // The record is empty, so every file the pages use is to be sent.
        const PublishPlan plan = planPublish(site, readSitePages(site), PublishRecord(), QStringLiteral("x"), false);
        // Files first, in address order, then the pages: no companion, hidden or unused file.
        QCOMPARE(remotePaths(plan.toSend),
                 (QStringList{"back.gif", "my notes.txt", "pictures/big1.jpg", "pictures/big2.jpg", "pictures/tree.jpg",
                              "sounds/tune.mid", "about.html", "index.html"}));
        // A file the pages use that lies outside the site folder is listed apart and is not sent.
        QCOMPARE(plan.outside, QStringList{m_temp.filePath(QStringLiteral("a/outside.png"))});
        QCOMPARE(plan.toSend.first().hash, fileHash(QDir(site).filePath(QStringLiteral("back.gif"))));
        // The hash is a 64-character string, equal to what fileHash gives for the same file.
        QCOMPARE(plan.toSend.first().hash.size(), 64);
        // bytesToSend is the sum of the sizes of every file in the plan. The fixture's set sizes
        // are added to the sizes read from disk for the rest.
        QCOMPARE(plan.bytesToSend(), QFileInfo(QDir(site).filePath("back.gif")).size() + 5000 + 20000 + 2000 +
                                         QFileInfo(QDir(site).filePath("my notes.txt")).size() +
                                         QFileInfo(QDir(site).filePath("about.html")).size() +
                                         QFileInfo(QDir(site).filePath("index.html")).size());
    }

    void recordDecidesWhatChanged_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("everything");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("removed");
        const QStringList all{"back.gif",          "my notes.txt",    "pictures/big1.jpg", "pictures/big2.jpg",
                              "pictures/tree.jpg", "sounds/tune.mid", "about.html",        "index.html"};
        // With the same destination as the record, only the picture changed below is sent.
        // old.html, which is in the record but not on the site, is listed as removed.
        QTest::newRow("same server") << "sftp://u@h:22/~/www" << false << QStringList{"pictures/tree.jpg"}
                                     << QStringList{"old.html"};
        // Everything sends all files, yet old.html is still listed as removed.
        QTest::newRow("everything") << "sftp://u@h:22/~/www" << true << all << QStringList{"old.html"};
        // With another destination the record does not apply, so everything is sent and nothing is
        // removed.
        QTest::newRow("another server") << "sftp://u@other:22/~/www" << false << all << QStringList();
    }

    void recordDecidesWhatChanged()
    {
        QFETCH(QString, destination);
        QFETCH(bool, everything);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, removed);
        const QString site = m_temp.filePath(QStringLiteral("b/site"));
        writeFixtureSite(site, 1000, 2);
        // A plan made with no record gives the size and hash of every file, used to fill the
        // record as a publishing would.
        PublishPlan first = planPublish(site, readSitePages(site), PublishRecord(), destination, false);
        PublishRecord record;
        record.destination = QStringLiteral("sftp://u@h:22/~/www");
        for (const PublishFile &f : first.toSend)
            record.files.insert(f.remotePath, {f.size, f.hash});
        // An entry for a file the site does not have.
        record.files.insert(QStringLiteral("old.html"), {10, "00"});
        // A temporary name is added as well, so the write and read are checked for every part of
        // the record.
        record.temporary << QStringLiteral(".x.quorvin-part");
        const QString path = publishRecordPath(site, m_temp.filePath(QStringLiteral("data")));
        QVERIFY(writePublishRecord(path, record));
        const PublishRecord read = readPublishRecord(path);
        QCOMPARE(read.destination, record.destination);
        QCOMPARE(read.files, record.files);
        QCOMPARE(read.temporary, record.temporary);

        // The same size but other bytes is a change.
        QFile tree(QDir(site).filePath(QStringLiteral("pictures/tree.jpg")));
        // ReadWrite does not truncate, so writing seven bytes over the start keeps the file's
        // size. Only the hash can tell the change.
        QVERIFY(tree.open(QIODevice::ReadWrite));
        tree.write("changed");
        tree.close();
        const PublishPlan plan = planPublish(site, readSitePages(site), read, destination, everything);
        QCOMPARE(remotePaths(plan.toSend), sent);
        QCOMPARE(plan.removed, removed);
    }

    // Settings are stored under the site's folder path. Another site's path reads back as the
    // defaults.
    void settingsKeptPerSiteWithoutPassword()
    {
        QSettings settings(m_temp.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        PublishSettings p;
        p.kind = ServerKind::Ftps;
        p.host = QStringLiteral("example.org");
        p.port = 2121;
        p.user = QStringLiteral("ann");
        p.remoteFolder = QStringLiteral("/var/www/my site");
        p.webAddress = QStringLiteral("https://example.org/");
        p.login = SshLogin::KeyFile;
        p.keyFile = QStringLiteral("/home/ann/.ssh/id_ed25519");
        savePublishSettings(settings, QStringLiteral("/home/ann/site one"), p);
        QCOMPARE(loadPublishSettings(settings, QStringLiteral("/home/ann/site one")), p);
        QCOMPARE(loadPublishSettings(settings, QStringLiteral("/home/ann/site two")), PublishSettings());
        QCOMPARE(PublishSettings().kind, ServerKind::Sftp);
        // secretKey is user@host:port. destination is built from the kind, user, host, port and
        // folder.
        QCOMPARE(p.secretKey(), QStringLiteral("ann@example.org:2121"));
        QCOMPARE(p.destination(), QStringLiteral("ftps://ann@example.org:2121/var/www/my site"));
    }

    // A host with a slash or an @, or a line end in the user or folder, makes the settings
    // incomplete. A line end could carry a second command, as the folder row shows.
    void settingsRefuseWhatBendsACommand_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("complete");
        QTest::newRow("plain") << "example.org"
                               << "ann"
                               << "www" << true;
        QTest::newRow("no host") << ""
                                 << "ann"
                                 << "www" << false;
        QTest::newRow("no user") << "example.org"
                                 << ""
                                 << "www" << false;
        QTest::newRow("host with a path") << "example.org/x"
                                          << "ann"
                                          << "www" << false;
        QTest::newRow("host with a user") << "bob@example.org"
                                          << "ann"
                                          << "www" << false;
        QTest::newRow("line end in folder") << "example.org"
                                            << "ann"
                                            << "www\r\nDELE index.html" << false;
        QTest::newRow("line end in user") << "example.org"
                                          << "ann\nx"
                                          << "www" << false;
    }

    void settingsRefuseWhatBendsACommand()
    {
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(QString, folder);
        QFETCH(bool, complete);
        PublishSettings p;
        p.host = host;
        p.user = user;
        p.remoteFolder = folder;
        QString why;
        QCOMPARE(p.isComplete(&why), complete);
        // Incomplete settings must give a reason, and complete settings must give none.
        QCOMPARE(why.isEmpty(), complete);
    }

    void temporaryNamesAreHiddenBeside_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("temporary");
        QTest::addColumn<QString>("aside");
        QTest::newRow("top") << "index.html"
                             << ".index.html.quorvin-part"
                             << ".index.html.quorvin-old";
        QTest::newRow("below") << "pictures/tree.jpg"
                               << "pictures/.tree.jpg.quorvin-part"
                               << "pictures/.tree.jpg.quorvin-old";
    }

    void temporaryNamesAreHiddenBeside()
    {
        QFETCH(QString, path);
        QFETCH(QString, temporary);
        QFETCH(QString, aside);
        // The temporary and aside names stay in the file's own folder and begin with a dot.
        QCOMPARE(temporaryName(path), temporary);
        QCOMPARE(asideName(path), aside);
    }
};

QTEST_GUILESS_MAIN(PublishPlanTest)
#include "tst_publishplan.moc"
