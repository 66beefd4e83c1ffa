#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace qv {

// Where the passwords of publishing are kept: in the desktop's keyring (through QtKeychain), never
// in a file of the program. Where no keyring service runs, a password lives in this object's memory
// only, for as long as the program runs, and is asked for again next time.
// Used from one thread; each call waits for the keyring's answer.
class SecretStore {
public:
    explicit SecretStore(const QString &service = QStringLiteral("Quorvin publish"));

    // The password kept under a key; nullopt when none is.
    std::optional<QString> read(const QString &key);
    // Keeps a password: in the keyring when one answers, else in memory.
    void write(const QString &key, const QString &password);
    void remove(const QString &key);
    // Whether the keyring answered the last time it was asked (false once it failed).
    bool usesKeyring() const { return m_keyring; }
    // Keeps everything in memory from now on, as where no keyring runs.
    void useMemoryOnly() { m_keyring = false; }
    // How long a keyring may take to answer before it is taken as not running.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    // Why the keyring was last found wanting, in its own words; empty when it never was.
    QString keyringError() const { return m_keyringError; }

private:
    QString m_service;
    bool m_keyring = true;
    int m_timeoutMs = 10000;
    QString m_keyringError;
    QHash<QString, QString> m_memory;
};

} // namespace qv
