// Where no keyring service runs, a password is kept in memory only, for the session, and no file
// is written.
#include "PublishServers.h"
#include "SecretStore.h"

#include <QTest>

using namespace qv;

class PublishSecretsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_temp;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        qputenv("HOME", QFile::encodeName(m_temp.path()));
        // A session bus that isn't there: no keyring answers.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(m_temp.filePath("no-bus")));
    }

    void keptInMemoryWithoutAKeyring()
    {
        SecretStore store;
        store.setTimeoutMs(5000);
        QCOMPARE(store.read(QStringLiteral("user@example.org:22")), std::nullopt);
        store.write(QStringLiteral("user@example.org:22"), QStringLiteral("s3cret words"));
        QVERIFY(!store.usesKeyring());
        QVERIFY(!store.keyringError().isEmpty());
        QCOMPARE(store.read(QStringLiteral("user@example.org:22")),
                 std::optional<QString>(QStringLiteral("s3cret words")));
        QCOMPARE(store.read(QStringLiteral("other@example.org:22")), std::nullopt);
        // Another session (a new store) knows nothing of it: it is asked for again.
        SecretStore next;
        next.useMemoryOnly();
        QCOMPARE(next.read(QStringLiteral("user@example.org:22")), std::nullopt);
        store.remove(QStringLiteral("user@example.org:22"));
        QCOMPARE(store.read(QStringLiteral("user@example.org:22")), std::nullopt);
        // Nothing was written for it, in the clear or otherwise.
        QCOMPARE(filesBelow(m_temp.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(PublishSecretsTest)
#include "tst_publishsecrets.moc"
