// Publishing through the windows, against a real sshd: the settings kept for the site (the password
// never among them), Test Connection saying what worked, the Publish window sending the site on its
// worker thread while the page stays open, and Cancel leaving the server as it was.
#include "MainWindow.h"
#include "PageSession.h"
#include "PublishServers.h"
#include "PublishSettings.h"
#include "PublishSite.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace qv;

class PublishWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_temp;
    std::optional<SshServer> m_server;
    int m_round = 0;

    struct Program {
        UiFixture f;
        QWidget *site = nullptr;
        bool ready = false; // the site's pages are shown
    };

    // The program with the site's home page open and the Site window showing it.
    std::unique_ptr<Program> openSite(const QString &siteFolder)
    {
        auto p = std::make_unique<Program>();
        p->f.startPage(QStringLiteral("Start"));
        p->f.main()->session().openRecent(QDir(siteFolder).filePath(QStringLiteral("index.html")));
        click(p->f.main(), "Site1");
        p->site = p->f.registry.byName(QStringLiteral("site"));
        // The site's pages are read on a worker; publishing waits for them.
        p->ready = QTest::qWaitFor([&] { return control<QPushButton>(p->site, "Command10")->isEnabled(); }, 10000);
        return p;
    }

    // Fills the settings dialog for key login as root, into this remote folder.
    void fillSettings(QWidget *dialog, const QString &remote)
    {
        control<QComboBox>(dialog, "Combo1")->setCurrentIndex(0);
        control<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("127.0.0.1"));
        control<QLineEdit>(dialog, "Text2")->setText(QString::number(m_server->port()));
        control<QLineEdit>(dialog, "Text3")->setText(QStringLiteral("root"));
        control<QComboBox>(dialog, "Combo2")->setCurrentIndex(2);
        control<QLineEdit>(dialog, "Text5")->setText(m_server->userKey());
        control<QLineEdit>(dialog, "Text6")->setText(remote);
        control<QLineEdit>(dialog, "Text7")->setText(QStringLiteral("https://example.org/"));
    }

    struct Site {
        QString folder;
        QString remote;
    };
    Site newSite(qint64 bigBytes)
    {
        ++m_round;
        Site s;
        s.folder = m_temp.filePath(QStringLiteral("sites/%1/site").arg(m_round));
        s.remote = m_temp.filePath(QStringLiteral("remote/%1").arg(m_round));
        writeFixtureSite(s.folder, bigBytes, quint32(m_round));
        return s;
    }

    // Sets up publishing for the site through the settings dialog.
    void setUp(Program &p, const Site &s)
    {
        click(p.site, "Command11");
        QWidget *dialog = p.f.registry.byName(QStringLiteral("publishset"));
        QVERIFY(dialog && dialog->isVisible());
        fillSettings(dialog, s.remote);
        click(dialog, "Command2");
        QVERIFY(!dialog->isVisible());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        const QString home = m_temp.filePath(QStringLiteral("home"));
        useHomeIn(home);
        // No keyring answers here: passwords stay in memory (the keyring has its own test).
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(m_temp.filePath("no-bus")));
        setUpTestApplication();
        m_server.emplace(m_temp.filePath(QStringLiteral("sshd")));
        QDir().mkpath(m_server->folder());
        if (!m_server->start())
            QSKIP(qPrintable(QStringLiteral("No SFTP server to publish to: ") + m_server->error()));
    }

    void cleanupTestCase() { m_server.reset(); }

    void settingsKeptForTheSite()
    {
        const Site s = newSite(1000);
        auto p = openSite(s.folder);
        QVERIFY(p->ready);
        click(p->site, "Command11");
        QWidget *dialog = p->f.registry.byName(QStringLiteral("publishset"));
        QVERIFY(dialog && dialog->isVisible());
        // SFTP is the default; plain FTP says that the password travels readable.
        QCOMPARE(control<QComboBox>(dialog, "Combo1")->currentIndex(), 0);
        control<QComboBox>(dialog, "Combo1")->setCurrentIndex(2);
        QVERIFY(control<QLabel>(dialog, "Label2")->text().contains(QStringLiteral("readable")));
        QVERIFY(!control<QComboBox>(dialog, "Combo2")->isEnabled());
        control<QComboBox>(dialog, "Combo1")->setCurrentIndex(0);
        QVERIFY(!control<QLabel>(dialog, "Label2")->text().contains(QStringLiteral("readable")));
        // The key file is chosen in a file window, opened where OpenSSH keeps the keys; only a key file
        // login asks for one.
        QVERIFY(!control<QPushButton>(dialog, "Command5")->isEnabled());
        control<QComboBox>(dialog, "Combo2")->setCurrentIndex(2);
        QVERIFY(control<QPushButton>(dialog, "Command5")->isEnabled());
        QDir().mkpath(QDir::home().filePath(QStringLiteral(".ssh")));
        p->f.services.openAnswers.enqueue(m_server->userKey());
        click(dialog, "Command5");
        QCOMPARE(p->f.services.openRequests.last().initialDir, QDir::home().filePath(QStringLiteral(".ssh")));
        QCOMPARE(control<QLineEdit>(dialog, "Text5")->text(), m_server->userKey());
        p->f.services.openAnswers.enqueue(QString()); // cancelled: the key stays
        click(dialog, "Command5");
        QCOMPARE(p->f.services.openRequests.last().initialDir, QFileInfo(m_server->userKey()).absolutePath());
        QCOMPARE(control<QLineEdit>(dialog, "Text5")->text(), m_server->userKey());
        control<QComboBox>(dialog, "Combo2")->setCurrentIndex(0);
        QVERIFY(!control<QPushButton>(dialog, "Command5")->isEnabled());
        // Incomplete settings are refused, saying why.
        click(dialog, "Command2");
        QVERIFY(dialog->isVisible());
        QVERIFY(p->f.services.lastMessage().contains(QStringLiteral("missing")));

        fillSettings(dialog, s.remote);
        control<QComboBox>(dialog, "Combo2")->setCurrentIndex(0);
        control<QLineEdit>(dialog, "Text4")->setText(QStringLiteral("kept-Elsewhere-9"));
        click(dialog, "Command2");
        QVERIFY(!dialog->isVisible());
        QSettings settings;
        const PublishSettings kept = loadPublishSettings(settings, s.folder);
        QCOMPARE(kept.host, QStringLiteral("127.0.0.1"));
        QCOMPARE(kept.port, m_server->port());
        QCOMPARE(kept.remoteFolder, s.remote);
        QCOMPARE(kept.login, SshLogin::Password);
        settings.sync();
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("kept-Elsewhere-9"));
        // Shown again, the password box is empty and says where the password is kept.
        click(p->site, "Command11");
        QVERIFY(control<QLineEdit>(dialog, "Text4")->text().isEmpty());
        QCOMPARE(control<QLineEdit>(dialog, "Text4")->placeholderText(), QStringLiteral("(kept until Quorvin ends)"));
        click(dialog, "Command3");
    }

    void testConnectionSaysWhatWorked_data()
    {
        QTest::addColumn<bool>("trust");
        QTest::addColumn<QString>("said");
        QTest::newRow("trusted") << true << "It works. Connected to 127.0.0.1, logged in as root";
        QTest::newRow("not trusted") << false << "It failed. The key of 127.0.0.1 was not trusted";
    }

    void testConnectionSaysWhatWorked()
    {
        QFETCH(bool, trust);
        QFETCH(QString, said);
        QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("known_hosts"));
        const Site s = newSite(1000);
        auto p = openSite(s.folder);
        QVERIFY(p->ready);
        click(p->site, "Command11");
        QWidget *dialog = p->f.registry.byName(QStringLiteral("publishset"));
        fillSettings(dialog, s.remote);
        p->f.services.answers << (trust ? MsgAnswer::Yes : MsgAnswer::No);
        click(dialog, "Command1");
        QTRY_VERIFY_WITH_TIMEOUT(control<QPushButton>(dialog, "Command1")->isEnabled(), 30000);
        QVERIFY2(control<QLabel>(dialog, "Label11")->text().startsWith(said),
                 qPrintable(control<QLabel>(dialog, "Label11")->text()));
        // The server's key was shown by its fingerprint before anything else.
        QVERIFY(p->f.services.lastMessage().contains(QStringLiteral("SHA256:")));
        click(dialog, "Command3");
    }

    void publishesWhileThePageStaysOpen()
    {
        const Site s = newSite(200 * 1024);
        auto p = openSite(s.folder);
        QVERIFY(p->ready);
        setUp(*p, s);
        QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("known_hosts"));
        // The note that the page stays open (asked to go while the publishing runs), then the server's key.
        p->f.services.answers << MsgAnswer::Ok << MsgAnswer::Yes;
        click(p->site, "Command10");
        QWidget *window = p->f.registry.byName(QStringLiteral("publish"));
        QVERIFY(window && window->isVisible());
        auto *publish = control<QPushButton>(window, "Command1");
        QTRY_VERIFY(publish->isEnabled());
        QVERIFY(control<QLabel>(window, "Label1")->text().contains(QStringLiteral("8 file(s) to send")));
        QVERIFY(control<QLabel>(window, "Label1")->text().contains(QStringLiteral("site check found")));
        bool heldWhileRunning = false;
        connect(window, SIGNAL(publishingChanged(bool)), this, SLOT(noteRunning(bool)));
        m_held = &heldWhileRunning;
        m_session = &p->f.main()->session();
        click(window, "Command1");
        QTRY_VERIFY_WITH_TIMEOUT(control<QLabel>(window, "Label3")->text().startsWith(QStringLiteral("Published")),
                                 60000);
        QVERIFY(heldWhileRunning);
        QVERIFY(p->f.services.messages.size() >= 2);
        QVERIFY(!p->f.main()->session().isHeld());
        QCOMPARE(filesBelow(s.remote), fixtureSiteSent());
        // Nothing changed since: nothing more to send.
        click(p->site, "Command10");
        QTRY_VERIFY(control<QLabel>(window, "Label3")->text().contains(QStringLiteral("Nothing changed")));
        QVERIFY(!publish->isEnabled());

        // A page gone from the site is listed, and deleted on the server only when ticked and asked.
        QVERIFY(QFile::remove(QDir(s.folder).filePath(QStringLiteral("about.html"))));
        click(p->site, "Command10");
        auto *removed = control<QListWidget>(window, "List1");
        QTRY_COMPARE(removed->count(), 3);
        QVERIFY(!control<QPushButton>(window, "Command3")->isEnabled());
        removed->item(0)->setCheckState(Qt::Checked);
        p->f.services.answers << MsgAnswer::Yes;
        click(window, "Command3");
        QTRY_COMPARE(removed->count(), 2);
        QVERIFY(!QFile::exists(QDir(s.remote).filePath(QStringLiteral("about.html"))));
        QVERIFY(QFile::exists(QDir(s.remote).filePath(QStringLiteral("pictures/big1.jpg"))));
    }

    void cancelLeavesTheServerAsItWas()
    {
        const Site s = newSite(48 * 1024 * 1024);
        auto p = openSite(s.folder);
        QVERIFY(p->ready);
        setUp(*p, s);
        p->f.services.answers << MsgAnswer::Yes;
        click(p->site, "Command10");
        QWidget *window = p->f.registry.byName(QStringLiteral("publish"));
        QTRY_VERIFY(control<QPushButton>(window, "Command1")->isEnabled());
        click(window, "Command1");
        auto *cancel = control<QPushButton>(window, "Command2");
        QTRY_VERIFY(cancel->isEnabled());
        QTRY_VERIFY(control<QProgressBar>(window, "ProgressBar1")->value() > 0);
        // The window stays while the publishing runs.
        window->close();
        QVERIFY(window->isVisible());
        click(window, "Command2");
        QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(window, "Label3")->text(), QStringLiteral("Cancelled."), 30000);
        QCOMPARE(filesBelow(s.remote), QStringList());
        QVERIFY(!p->f.main()->session().isHeld());
    }

public Q_SLOTS:
    void noteRunning(bool running)
    {
        if (running && m_session && m_held)
            *m_held = m_session->isHeld() && !m_session->leave();
    }

private:
    bool *m_held = nullptr;
    PageSession *m_session = nullptr;
};

QTEST_MAIN(PublishWindowTest)
#include "tst_publishwindow.moc"
