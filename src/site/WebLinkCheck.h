#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace qv {

// Asks the web whether each address is there, on a thread of its own, when the user asks: a HEAD
// request (a GET where the server refuses HEAD), redirects followed, a time limit per address.
// mailto: addresses are not asked for.
class WebLinkCheck : public QObject {
    Q_OBJECT
public:
    struct Answer {
        QString address;
        bool ok = false;
        QString outcome; // "200 OK", "404 Not Found", "No answer within 10 seconds", "Host not found"
    };

    explicit WebLinkCheck(QObject *parent = nullptr);
    ~WebLinkCheck() override;

    void setTimeoutMs(int ms);
    // Starts asking; the answers come as signals. A check under way is cancelled first.
    void start(const QStringList &addresses);
    void cancel();
    bool isRunning() const;

Q_SIGNALS:
    void answered(const qv::WebLinkCheck::Answer &answer);
    void progress(int done, int total);
    void finished(bool cancelled);

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace qv
