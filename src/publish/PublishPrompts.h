#pragma once

#include <QString>
#include <optional>

namespace qv {

// What a publishing must ask the user while it runs on its worker thread: whether to trust a server
// seen for the first time, and a password or passphrase. The windows answer through the main
// thread; tests answer at once. Each call waits for the answer.
class PublishPrompts {
public:
    virtual ~PublishPrompts() = default;
    // An SFTP server whose key is not yet known ("SHA256:..."): true to trust it from now on.
    virtual bool acceptHostKey(const QString &host, const QString &fingerprint) = 0;
    // An FTP-over-TLS server whose certificate no authority of the system vouches for: true to
    // trust this certificate from now on.
    virtual bool acceptCertificate(const QString &host, const QString &fingerprint, const QString &subject) = 0;
    // The password (or, for a key file, its passphrase) when none is known or the last one was
    // refused (again). nullopt: the user gave up.
    virtual std::optional<QString> askSecret(const QString &what, bool again) = 0;
};

} // namespace qv
