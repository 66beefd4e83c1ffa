/*
 * Lets code on a worker thread ask the user questions. Each prompt runs its message or dialog
 * through onMainThread(), which calls it directly when already on this object's thread and
 * otherwise blocks the caller until the main thread has answered.
 */
#include "WindowPrompts.h"

#include "DesktopServices.h"
#include "SecretDialog.h"
#include "WindowRegistry.h"

#include <QThread>

namespace qv {

WindowPrompts::WindowPrompts(WindowRegistry &registry, QObject *parent) : QObject(parent), m_registry(registry) {}

template <class T> T WindowPrompts::onMainThread(const std::function<T()> &ask)
{
    // The direct call is needed: a blocking queued call made from this object's own thread would
    // wait for itself forever.
    if (QThread::currentThread() == thread())
        return ask();
    T answer{};
    // BlockingQueuedConnection makes invokeMethod wait until the lambda has run, so answer and
    // ask, captured by reference, stay alive while it runs.
    QMetaObject::invokeMethod(
        this, [&] { answer = ask(); }, Qt::BlockingQueuedConnection);
    return answer;
}

bool WindowPrompts::acceptHostKey(const QString &host, const QString &fingerprint)
{
    return onMainThread<bool>([&] {
        return m_registry.services().message(
                   tr("This is the first time Quorvin talks with %1. Its key's fingerprint is:\n%2\n"
                      "Your web host can tell you whether this is its key. Trust this server from now on?")
                       .arg(host, fingerprint),
                   MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
    });
}

bool WindowPrompts::acceptCertificate(const QString &host, const QString &fingerprint, const QString &subject)
{
    return onMainThread<bool>([&] {
        return m_registry.services().message(
                   tr("No authority vouches for the certificate of %1 (it names \"%2\"). Its "
                      "fingerprint is:\n%3\nTrust this certificate only if your web host tells you it "
                      "is theirs. Trust it from now on?")
                       .arg(host, subject, fingerprint),
                   MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes;
    });
}

std::optional<QString> WindowPrompts::askSecret(const QString &what, bool again)
{
    return onMainThread<std::optional<QString>>([&]() -> std::optional<QString> {
        // The registry hands back a reused dialog; askFor() clears its previous answer, so closing
        // it with Cancel yields nullopt.
        auto *dialog = m_registry.get<SecretDialog>();
        dialog->askFor(what, again);
        m_registry.showModal(dialog);
        return dialog->answer();
    });
}

} // namespace qv
