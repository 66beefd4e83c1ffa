// A plain check of web addresses, enough for the windows; the site library's own takes its place.
#include "WebLinkCheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace qv {

// Lives on a thread of its own and asks one address after another.
class WebLinkAsker : public QObject {
    Q_OBJECT
public:
    int timeoutMs = 10000;
    std::atomic_bool cancelled{false};

    void run(const QStringList &addresses)
    {
        ++m_round; // answers of a round cancelled before are dropped
        m_addresses = addresses;
        m_done = 0;
        cancelled = false;
        next();
    }

Q_SIGNALS:
    void answered(const qv::WebLinkCheck::Answer &answer);
    void progress(int done, int total);
    void finished(bool cancelled);

private:
    void next()
    {
        if (cancelled || m_done >= m_addresses.size()) {
            Q_EMIT finished(cancelled.load());
            return;
        }
        const QString address = m_addresses[m_done];
        if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
            done({address, true, QStringLiteral("Not asked (an e-mail address)")});
            return;
        }
        QNetworkRequest request{QUrl(address)};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(timeoutMs);
        QNetworkReply *reply = m_network.head(request);
        connect(reply, &QNetworkReply::finished, this, [this, reply, address, round = m_round] {
            reply->deleteLater();
            if (round != m_round)
                return;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            if (reply->error() == QNetworkReply::OperationCanceledError ||
                reply->error() == QNetworkReply::TimeoutError)
                done({address, false, QStringLiteral("No answer within %1 seconds").arg(timeoutMs / 1000)});
            else if (status > 0)
                done({address, status < 400, QStringLiteral("%1 %2").arg(status).arg(reason)});
            else
                done({address, false, reply->errorString()});
        });
    }
    void done(const WebLinkCheck::Answer &answer)
    {
        Q_EMIT answered(answer);
        ++m_done;
        Q_EMIT progress(int(m_done), int(m_addresses.size()));
        QTimer::singleShot(0, this, &WebLinkAsker::next);
    }

    QNetworkAccessManager m_network{this};
    QStringList m_addresses;
    qsizetype m_done = 0;
    int m_round = 0;
};

struct WebLinkCheck::Worker {
    QThread thread;
    WebLinkAsker *asker = nullptr;
    bool running = false;
};

WebLinkCheck::WebLinkCheck(QObject *parent) : QObject(parent), m_worker(std::make_unique<Worker>())
{
    qRegisterMetaType<qv::WebLinkCheck::Answer>();
    Worker &w = *m_worker;
    w.asker = new WebLinkAsker;
    w.asker->moveToThread(&w.thread);
    connect(&w.thread, &QThread::finished, w.asker, &QObject::deleteLater);
    connect(w.asker, &WebLinkAsker::answered, this, &WebLinkCheck::answered);
    connect(w.asker, &WebLinkAsker::progress, this, &WebLinkCheck::progress);
    connect(w.asker, &WebLinkAsker::finished, this, [this](bool cancelled) {
        m_worker->running = false;
        Q_EMIT finished(cancelled);
    });
    w.thread.start();
}

WebLinkCheck::~WebLinkCheck()
{
    m_worker->asker->cancelled = true;
    m_worker->thread.quit();
    m_worker->thread.wait();
}

void WebLinkCheck::setTimeoutMs(int ms)
{
    m_worker->asker->timeoutMs = ms;
}

void WebLinkCheck::start(const QStringList &addresses)
{
    cancel();
    m_worker->running = true;
    QMetaObject::invokeMethod(m_worker->asker, [asker = m_worker->asker, addresses] { asker->run(addresses); });
}

void WebLinkCheck::cancel()
{
    m_worker->asker->cancelled = true;
}

bool WebLinkCheck::isRunning() const
{
    return m_worker->running;
}

} // namespace qv

#include "WebLinkCheck.moc"
