/*
 * Keeps passwords in the desktop keyring through QtKeychain and runs each keyring job to its end
 * in a local event loop. Once a job times out, or fails for any reason but a missing entry, the
 * store stops using the keyring for the rest of its life and keeps passwords in a hash in memory.
 * Reads look in that hash first.
 */
#include "SecretStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace qv {

namespace {

// Runs a keyring job to its end (or to the time allowed); false when it didn't answer in time.
bool runJob(QKeychain::Job &job, int timeoutMs)
{
    // The job lives on the caller's stack, so it must not delete itself when done.
    job.setAutoDelete(false);
    // A keyring that can't be reached must never be replaced by a file in the clear.
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // A job that finished during start isn't waited for; otherwise the loop runs until the
    // finished signal or the timer, whichever comes first.
    if (!finished)
        loop.exec();
    return finished;
}

} // namespace

SecretStore::SecretStore(const QString &service) : m_service(service) {}

std::optional<QString> SecretStore::read(const QString &key)
{
    if (const auto it = m_memory.constFind(key); it != m_memory.constEnd())
        return *it;
    if (!m_keyring)
        return std::nullopt;
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    // A keyring that doesn't answer within m_timeoutMs (10,000 ms unless set) is given up for
    // every later call.
    if (!runJob(job, m_timeoutMs)) {
        m_keyring = false;
        m_keyringError = QCoreApplication::translate("qv::SecretStore", "The keyring did not answer.");
        return std::nullopt;
    }
    if (job.error() == QKeychain::NoError)
        return job.textData();
    // A missing entry is an ordinary answer and keeps the keyring in use.
    if (job.error() != QKeychain::EntryNotFound) {
        m_keyring = false;
        m_keyringError = job.errorString();
    }
    return std::nullopt;
}

void SecretStore::write(const QString &key, const QString &password)
{
    if (m_keyring) {
        QKeychain::WritePasswordJob job(m_service);
        job.setKey(key);
        job.setTextData(password);
        if (runJob(job, m_timeoutMs) && job.error() == QKeychain::NoError) {
            // A copy in memory would be read before the keyring's, so it goes once the keyring
            // holds the password.
            m_memory.remove(key);
            return;
        }
        m_keyring = false;
        // NoError here means the job ran out of time.
        m_keyringError = job.error() == QKeychain::NoError
                             ? QCoreApplication::translate("qv::SecretStore", "The keyring did not answer.")
                             : job.errorString();
    }
    m_memory.insert(key, password);
}

void SecretStore::remove(const QString &key)
{
    m_memory.remove(key);
    if (!m_keyring)
        return;
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    runJob(job, m_timeoutMs);
}

} // namespace qv
