/*
 * Checks WebLinkCheck against TestServer, a small HTTP server on a loopback port that answers by
 * path. A check started with a list of addresses emits answered for each distinct web address it
 * asks, progress as it goes, and finished once, with true when cancelled. CheckFixture ties the
 * spies to one check beside one server. The tests cover the answers and the HEAD-then-GET rule,
 * the time limit, cancelling, a second start cancelling the first, and a list with nothing to ask.
 */
#include "WebLinkCheck.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace qv;

namespace {

// A web server on a free local port: /ok answers 200, /missing 404, /moved sends to /ok,
// /nohead refuses HEAD and answers GET, /silent never answers.
class TestServer : public QObject {
public:
    // Each accepted socket gets its own readyRead handler with the socket as context, so the
    // handler goes with the socket when deleteLater runs on disconnect.
    TestServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // Port 0 lets the system pick a free port, which address() reads back through serverPort().
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString address(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // Counted as each connection is accepted, so cancel() can wait until the first request has
    // reached the server.
    int connections = 0;
    QStringList requests; // "HEAD /ok"

private:
    // Bytes pile up per socket until the blank line that ends the headers, since readyRead may
    // bring a request in pieces. Only the request line is parsed, into method and path, and
    // /silent gets no reply at all.
    void answer(QTcpSocket *socket)
    {
        QByteArray &got = m_pending[socket];
        got += socket->readAll();
        if (!got.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> first = got.left(got.indexOf("\r\n")).split(' ');
        got.clear();
        const QByteArray method = first.value(0);
        const QByteArray path = first.value(1);
        requests << QString::fromLatin1(method + ' ' + path);
        QByteArray status;
        QByteArray extra;
        if (path == "/ok")
            status = "200 OK";
        else if (path == "/missing")
            status = "404 Not Found";
        else if (path == "/moved") {
            status = "301 Moved Permanently";
            extra = "Location: /ok\r\n";
        } else if (path == "/nohead")
            status = method == "HEAD" ? "405 Method Not Allowed" : "200 OK";
        else if (path == "/silent")
            return;
        else
            status = "404 Not Found";
        // A HEAD reply carries no body, yet Content-Length stays 5, the length a GET would get.
        const QByteArray body = method == "HEAD" ? QByteArray() : QByteArray("hello");
        socket->write("HTTP/1.1 " + status + "\r\n" + extra + "Content-Length: " + QByteArray::number(5) +
                      "\r\nConnection: close\r\n\r\n" + body);
        // Connection: close and the disconnect end each exchange after one reply, so each request
        // comes on its own connection.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

// A check and what it tells, beside a server.
struct CheckFixture {
    TestServer server;
    WebLinkCheck check;
    QSignalSpy answered{&check, &WebLinkCheck::answered};
    QSignalSpy finished{&check, &WebLinkCheck::finished};

    // Outcome text of the i-th answered signal.
    QString outcome(qsizetype i) const { return answered[i][0].value<WebLinkCheck::Answer>().outcome; }
};

} // namespace

class TestWebLinkCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Six addresses give four answers, because mailto: is skipped and the second /ok isn't asked
    // again. progress therefore runs from 0 of 4 to 4 of 4.
    void answers()
    {
        CheckFixture f;
        if (!f.server.listen())
            QSKIP("No local port to listen on");
        auto &[server, check, answered, finished] = f;
        QSignalSpy progress(&check, &WebLinkCheck::progress);
        check.start({server.address("/ok"), server.address("/missing"), QStringLiteral("mailto:anna@example.com"),
                     server.address("/moved"), server.address("/nohead"), server.address("/ok")});
        QVERIFY(check.isRunning());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toBool(), false);
        QVERIFY(!check.isRunning());

        QStringList outcomes;
        for (const QList<QVariant> &a : answered) {
            const auto answer = a[0].value<WebLinkCheck::Answer>();
            outcomes << answer.address.section(u'/', 3) + QStringLiteral(": ") + answer.outcome +
                            (answer.ok ? QStringLiteral(" ok") : QStringLiteral(" bad"));
        }
        // mailto: is not asked for; an address asked twice is asked once.
        QCOMPARE(outcomes,
                 QStringList({"ok: 200 OK ok", "missing: 404 Not Found bad", "moved: 200 OK ok", "nohead: 200 OK ok"}));
        QCOMPARE(progress.first(), QList<QVariant>({0, 4}));
        QCOMPARE(progress.last(), QList<QVariant>({4, 4}));
        // /moved ends in 200 OK through its redirect, and HEAD suffices for /ok since no GET /ok
        // is seen. /nohead's 405 to HEAD leads to a GET.
        QVERIFY(server.requests.contains(QStringLiteral("HEAD /ok")));
        QVERIFY(server.requests.contains(QStringLiteral("GET /nohead")));
        QVERIFY(!server.requests.contains(QStringLiteral("GET /ok")));
    }

    void timeout()
    {
        CheckFixture f;
        if (!f.server.listen())
            QSKIP("No local port to listen on");
        auto &[server, check, answered, finished] = f;
        // With a 300 ms limit, /silent is answered as failed with the limit shown in seconds, 0.3,
        // and the check still goes on to /ok.
        check.setTimeoutMs(300);
        check.start({server.address("/silent"), server.address("/ok")});
        QVERIFY(finished.wait(5000));
        QCOMPARE(answered.size(), 2);
        const auto silent = answered[0][0].value<WebLinkCheck::Answer>();
        QVERIFY(!silent.ok);
        QCOMPARE(silent.outcome, QStringLiteral("No answer within 0.3 seconds"));
        QCOMPARE(f.outcome(1), QStringLiteral("200 OK"));
    }

    void cancel()
    {
        CheckFixture f;
        if (!f.server.listen())
            QSKIP("No local port to listen on");
        auto &[server, check, answered, finished] = f;
        check.start({server.address("/silent"), server.address("/ok")});
        // Waits until the server has taken the connection for /silent before cancelling.
        QTRY_COMPARE_WITH_TIMEOUT(server.connections, 1, 5000);
        check.cancel();
        // Stopped at once, not after the time limit.
        QCOMPARE(finished.size(), 1);
        // finished(true) is already emitted by the time cancel() returns, and afterwards no answer
        // comes and /ok isn't asked.
        QCOMPARE(finished[0][0].toBool(), true);
        QVERIFY(!check.isRunning());
        QTest::qWait(300);
        QCOMPARE(answered.size(), 0);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!server.requests.contains(QStringLiteral("HEAD /ok")));

        // A new check runs after it.
        check.start({server.address("/ok")});
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.last()[0].toBool(), false);
        QCOMPARE(answered.size(), 1);
        QCOMPARE(f.outcome(0), QStringLiteral("200 OK"));
    }

    void startAgainCancelsFirst()
    {
        CheckFixture f;
        if (!f.server.listen())
            QSKIP("No local port to listen on");
        auto &[server, check, answered, finished] = f;
        // The second start() emits finished for the first run before it returns, so the spy holds
        // one. The second run then finishes with the only answer.
        check.start({server.address("/silent")});
        check.start({server.address("/missing")});
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.size(), 2);
        QCOMPARE(answered.size(), 1);
        QCOMPARE(f.outcome(0), QStringLiteral("404 Not Found"));
    }

    void nothingToAsk()
    {
        WebLinkCheck check;
        QSignalSpy finished(&check, &WebLinkCheck::finished);
        // A list holding only a mailto: address and blanks needs no server and still ends in
        // finished(false).
        check.start({QStringLiteral("mailto:anna@example.com"), QStringLiteral("  ")});
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished[0][0].toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestWebLinkCheck)
#include "tst_weblinkcheck.moc"
