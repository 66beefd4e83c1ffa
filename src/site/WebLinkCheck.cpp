/*
 * Checks web addresses by asking for each one over HTTP, one after another, on a thread of its
 * own, and reports each answer on the owner's thread. WebLinkCheck owns a Worker that holds the
 * thread, the Asker living on it, and an atomic generation counter. start raises the generation
 * and queues a call to Asker::ask. ask compares the generation before each address and after each
 * wait. Every answer crosses back as a queued call that is dropped once the generation has moved
 * on or the check no longer runs, so cancel or a newer start silences the old check. cancel and
 * the destructor also post stopWaiting to end the wait in progress.
 */
#include "WebLinkCheck.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace qv {

namespace {

// Passed to setMaximumRedirectsAllowed; a chain longer than this ends with TooManyRedirectsError
// and is reported as "Too many redirects".
constexpr int MostRedirects = 10;

// Only http and https addresses are asked for, case ignored; start drops every other address, such
// as mailto:.
bool isAskedFor(const QString &address)
{
    return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QString secondsText(int ms)
{
    if (ms % 1000 == 0)
        return ms == 1000 ? QCoreApplication::translate("qv::WebLinkCheck", "1 second")
                          : QCoreApplication::translate("qv::WebLinkCheck", "%1 seconds").arg(ms / 1000);
    return QCoreApplication::translate("qv::WebLinkCheck", "%1 seconds")
        .arg(QLocale::c().toString(ms / 1000.0, 'g', 3));
}

// Lives on the check's own thread, with its network access, and asks one address after another.
class Asker : public QObject {
public:
    explicit Asker(const std::atomic_int &generation) : m_generation(generation) {}

    // Quits the wait for the address being asked (called on the asker's thread).
    void stopWaiting()
    {
        if (m_loop)
            m_loop->quit();
    }

    using Deliver = std::function<void(const WebLinkCheck::Answer &, int done)>;

    // Asks every address while the check's generation is this one; gives whether it ran to the end.
    bool ask(const QStringList &addresses, int timeoutMs, int generation, const Deliver &deliver)
    {
        // The manager is made here, on the asker's thread, with the asker as its parent; the
        // constructor runs before the asker is moved to that thread.
        if (!m_manager)
            m_manager = new QNetworkAccessManager(this);
        for (int i = 0; i < addresses.size(); ++i) {
            // A cancel or a new start takes effect between addresses as well as during a wait.
            if (m_generation.load() != generation)
                return false;
            const auto answer = askOne(addresses[i], timeoutMs, generation);
            if (!answer)
                return false;
            // done counts from 1: after the 3rd of 5 addresses it is 3.
            deliver(*answer, i + 1);
        }
        // A check that was cancelled just after its last answer counts as not run to the end, so
        // no finished(false) follows it.
        return m_generation.load() == generation;
    }

private:
    // Waits for the reply until it is done, or the time is up, or the check is stopped; gives
    // whether the reply is done. A GET is left as soon as its answer's status is there.
    bool wait(QNetworkReply *reply, QTimer &deadline, bool leaveOnData)
    {
        if (reply->isFinished())
            return true;
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        // For a GET, the first data ends the wait unless the status is a redirect (3xx), which is
        // still being followed, so the body is not downloaded.
        if (leaveOnData)
            QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                if (status < 300 || status >= 400)
                    loop.quit();
            });
        // Lets stopWaiting quit this loop. It is cleared after exec so that a later stopWaiting
        // finds nothing to quit.
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
        // A GET left early on data counts as done. A deadline or a stopWaiting with nothing
        // received gives false.
        return reply->isFinished() || reply->bytesAvailable() > 0;
    }

    std::optional<WebLinkCheck::Answer> askOne(const QString &address, int timeoutMs, int generation)
    {
        WebLinkCheck::Answer answer;
        answer.address = address;
        QNetworkRequest request{QUrl(address)};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(MostRedirects);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quorvin link check"));

        // One deadline covers both the HEAD and the GET that may follow: with 10000 ms and a HEAD
        // that takes 4 s, the GET has 6 s left.
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.start(timeoutMs);
        // The unique_ptr owns the reply, so the reset below deletes the HEAD reply when the GET
        // replaces it.
        std::unique_ptr<QNetworkReply> reply(m_manager->head(request));
        bool done = wait(reply.get(), deadline, false);
        int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Some servers refuse HEAD; the page is asked for itself then.
        if (done && (status == 405 || status == 501) && m_generation.load() == generation) {
            reply.reset(m_manager->get(request));
            done = wait(reply.get(), deadline, true);
            status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        }
        // A stale check gives nothing, so ask returns false and no answer is delivered.
        if (m_generation.load() != generation) {
            reply->abort();
            return std::nullopt;
        }
        // With the default of 10000 ms this reads "No answer within 10 seconds".
        if (!done) {
            reply->abort();
            answer.outcome =
                QCoreApplication::translate("qv::WebLinkCheck", "No answer within %1").arg(secondsText(timeoutMs));
            return answer;
        }
        // A status above 0 means an HTTP reply came, after any redirects. Only 2xx counts as ok: a
        // 404 with the reason "Not Found" gives "404 Not Found" and ok false.
        if (status > 0) {
            const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            answer.ok = status >= 200 && status < 300;
            answer.outcome =
                reason.isEmpty() ? QString::number(status) : QStringLiteral("%1 %2").arg(status).arg(reason);
        } else {
            switch (reply->error()) {
            case QNetworkReply::HostNotFoundError:
                answer.outcome = QCoreApplication::translate("qv::WebLinkCheck", "Host not found");
                break;
            case QNetworkReply::ConnectionRefusedError:
                answer.outcome = QCoreApplication::translate("qv::WebLinkCheck", "Connection refused");
                break;
            case QNetworkReply::TooManyRedirectsError:
                answer.outcome = QCoreApplication::translate("qv::WebLinkCheck", "Too many redirects");
                break;
            default: answer.outcome = reply->errorString(); break;
            }
        }
        // Ends a GET that was left early, before the reply is deleted.
        reply->abort();
        return answer;
    }

    const std::atomic_int &m_generation;
    QNetworkAccessManager *m_manager = nullptr;
    QEventLoop *m_loop = nullptr;
};

} // namespace

// generation is read on both threads, so it is atomic. timeoutMs and running are only used on the
// owner's thread, including inside the queued calls.
struct WebLinkCheck::Worker {
    QThread thread;
    Asker *asker = nullptr;
    std::atomic_int generation{0};
    int timeoutMs = 10000;
    bool running = false;
};

WebLinkCheck::WebLinkCheck(QObject *parent) : QObject(parent), m_worker(std::make_unique<Worker>())
{
    // The asker is made without a parent so that it can be moved to the worker thread.
    m_worker->asker = new Asker(m_worker->generation);
    m_worker->asker->moveToThread(&m_worker->thread);
    // The asker and its network access end on their own thread, once its loop is over: what is still
    // posted to it goes with it.
    connect(&m_worker->thread, &QThread::finished, m_worker->asker, &QObject::deleteLater);
    m_worker->thread.setObjectName(QStringLiteral("WebLinkCheck"));
    m_worker->thread.start();
}

WebLinkCheck::~WebLinkCheck()
{
    // Raising the generation makes ask stop at its next check and voids every answer still queued.
    ++m_worker->generation;
    Asker *asker = m_worker->asker;
    QMetaObject::invokeMethod(
        asker, [asker] { asker->stopWaiting(); }, Qt::QueuedConnection);
    // Quitting ends every loop of the thread, also a wait for an answer; a delete posted beside the quit
    // could be left undone.
    m_worker->thread.quit();
    m_worker->thread.wait();
}

void WebLinkCheck::setTimeoutMs(int ms)
{
    // At least 1 ms: a value of 0 or below becomes 1.
    m_worker->timeoutMs = qMax(1, ms);
}

void WebLinkCheck::start(const QStringList &addresses)
{
    // A check already running is cancelled first, which emits finished(true) for it.
    if (m_worker->running)
        cancel();
    QStringList asked;
    for (const QString &address : addresses) {
        const QString a = address.trimmed();
        if (isAskedFor(a) && !asked.contains(a))
            asked << a;
    }
    const int generation = ++m_worker->generation;
    m_worker->running = true;
    Asker *asker = m_worker->asker;
    const int timeoutMs = m_worker->timeoutMs;
    // For an empty list, progress(0, 0) is emitted, ask returns true at once and a queued
    // finished(false) follows.
    const int total = int(asked.size());
    // Answers cross back to this object's thread; those of a check since cancelled are dropped.
    auto deliver = [this, generation, total](const Answer &answer, int done) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, total, answer, done] {
                if (m_worker->generation.load() != generation || !m_worker->running)
                    return;
                Q_EMIT answered(answer);
                Q_EMIT progress(done, total);
            },
            Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(
        asker,
        [this, asker, asked, timeoutMs, generation, deliver] {
            // When the check stopped early, nothing is sent from here; cancel has already emitted
            // finished(true).
            const bool whole = asker->ask(asked, timeoutMs, generation, deliver);
            if (!whole)
                return;
            QMetaObject::invokeMethod(
                this,
                [this, generation] {
                    // Checked again on the owner's thread, because a cancel may have run after ask
                    // returned.
                    if (m_worker->generation.load() != generation || !m_worker->running)
                        return;
                    m_worker->running = false;
                    Q_EMIT finished(false);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    Q_EMIT progress(0, total);
}

void WebLinkCheck::cancel()
{
    // Returns when no check is running, so each check emits finished(true) at most once.
    if (!m_worker->running)
        return;
    ++m_worker->generation;
    m_worker->running = false;
    Asker *asker = m_worker->asker;
    QMetaObject::invokeMethod(
        asker, [asker] { asker->stopWaiting(); }, Qt::QueuedConnection);
    Q_EMIT finished(true);
}

bool WebLinkCheck::isRunning() const
{
    return m_worker->running;
}

} // namespace qv
