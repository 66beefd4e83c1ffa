#pragma once

#include "PublishPrompts.h"

#include <QObject>

namespace qv {

class WindowRegistry;

// A publishing's questions, asked by the windows: the worker thread that asks waits while the
// main thread shows the question (a message box for a server's key or certificate, the secret
// dialog for a password or passphrase).
class WindowPrompts : public QObject, public PublishPrompts {
    Q_OBJECT
public:
    explicit WindowPrompts(WindowRegistry &registry, QObject *parent = nullptr);

    bool acceptHostKey(const QString &host, const QString &fingerprint) override;
    bool acceptCertificate(const QString &host, const QString &fingerprint, const QString &subject) override;
    std::optional<QString> askSecret(const QString &what, bool again) override;

private:
    // Runs a question on this object's thread, waiting for its answer.
    template <class T> T onMainThread(const std::function<T()> &ask);
    WindowRegistry &m_registry;
};

} // namespace qv
