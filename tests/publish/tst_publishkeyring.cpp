// A password kept in a real keyring (GNOME Keyring on a session bus of the test's own) is found
// again by another store, as by the next run of the program, and no file holds it in the clear.
#include "PublishServers.h"
#include "SecretStore.h"

#include <QTest>

using namespace qv;

class PublishKeyringTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_temp;
    QProcess m_bus;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        qputenv("HOME", QFile::encodeName(m_temp.path()));
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            qunsetenv(name);
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted(5000) || !m_bus.waitForReadyRead(5000))
            QSKIP("No session bus for a keyring: dbus-daemon could not start");
        const QByteArray address = m_bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        // The keyring daemon unlocks (and makes) the login keyring with the password read from its input.
        QByteArray output;
        if (runProgram(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")}, QByteArray("\n"),
                       &output) != 0)
            QSKIP(qPrintable(QStringLiteral("gnome-keyring-daemon could not start: ") + QString::fromUtf8(output)));
    }

    void cleanupTestCase()
    {
        // The keyring daemon ends with its bus.
        m_bus.kill();
        m_bus.waitForFinished(5000);
    }

    void keptInTheKeyring()
    {
        const QString password = QStringLiteral("keyring-Passw0rd");
        {
            SecretStore store;
            store.write(QStringLiteral("user@example.org:22"), password);
            if (!store.usesKeyring())
                QSKIP(qPrintable(QStringLiteral("The keyring did not take the password: ") + store.keyringError()));
        }
        SecretStore next;
        QCOMPARE(next.read(QStringLiteral("user@example.org:22")), std::optional<QString>(password));
        QVERIFY(next.usesKeyring());
        const QStringList files = filesBelow(m_temp.path());
        QVERIFY(!files.isEmpty()); // the keyring's own file
        for (const QString &path : files) {
            QFile file(QDir(m_temp.path()).filePath(path));
            if (file.open(QIODevice::ReadOnly))
                QVERIFY2(!file.readAll().contains(password.toUtf8()), qPrintable(path));
        }
        next.remove(QStringLiteral("user@example.org:22"));
        QCOMPARE(SecretStore().read(QStringLiteral("user@example.org:22")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(PublishKeyringTest)
#include "tst_publishkeyring.moc"
