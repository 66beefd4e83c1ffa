#pragma once

// Small helpers of the files tests: a file's bytes as they stand, bytes put in place, and a page
// opened into a document.

#include "PageFiles.h"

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

// Opens a page as the program does: its files read, then what was read put into the document.
inline PageRead openInto(PageDocument &page, const QString &path)
{
    const PageRead read = readPageFiles(path);
    read.applyTo(page);
    return read;
}

} // namespace qv::filefixtures
