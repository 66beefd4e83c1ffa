#pragma once

// Small helpers of the files tests: a file's bytes as they stand, and bytes put in place.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace qv::filefixtures {

inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

inline void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

} // namespace qv::filefixtures
