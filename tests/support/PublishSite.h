#pragma once

// A small site for the publishing tests and benchmark: pages that use pictures, a background, a
// sound and a linked file, with the companions the program writes beside each page, a hidden file,
// a file no page uses and a picture outside the site's folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace qv {

inline QByteArray fixtureBytes(qint64 size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(random.generate() & 0xff);
    return bytes;
}

inline bool writeFixtureFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The files of the site that go on the server, as paths from the site's folder.
inline QStringList fixtureSiteSent()
{
    return {QStringLiteral("about.html"),        QStringLiteral("back.gif"),
            QStringLiteral("index.html"),        QStringLiteral("my notes.txt"),
            QStringLiteral("pictures/big1.jpg"), QStringLiteral("pictures/big2.jpg"),
            QStringLiteral("pictures/tree.jpg"), QStringLiteral("sounds/tune.mid")};
}

// Writes the site into folder (its parent gets the outside picture); bigBytes is the size of each of
// the two large pictures. seed varies the bytes, so that a second call changes every file.
inline void writeFixtureSite(const QString &folder, qint64 bigBytes, quint32 seed)
{
    const QDir dir(folder);
    const QByteArray salt = QByteArray::number(seed);
    writeFixtureFile(dir.filePath(QStringLiteral("index.html")),
                     "\xEF\xBB\xBF<HTML><HEAD><TITLE>Home " + salt +
                         "</TITLE></HEAD>\r\n<BODY BACKGROUND=back.gif>\r\n<BGSOUND SRC=\"sounds/tune.mid\">\r\n"
                         "<IMG SRC=pictures/tree.jpg>\r\n<A HREF=about.html>About</A>\r\n"
                         "<A HREF=\"my%20notes.txt\">Notes</A>\r\n<IMG SRC=\"../outside.png\">\r\n"
                         "<A HREF=\"https://example.org/\">Web</A>\r\n</BODY></HTML>\r\n");
    writeFixtureFile(dir.filePath(QStringLiteral("about.html")),
                     "<HTML><HEAD><TITLE>About " + salt +
                         "</TITLE></HEAD>\r\n<BODY>\r\n<IMG SRC=pictures/big1.jpg>\r\n"
                         "<IMG SRC='pictures/big2.jpg'>\r\n<A HREF=index.html>Home</A>\r\n</BODY></HTML>\r\n");
    for (const char *companion : {"index.hil", "index.col", "index.list", "about.hil", "about.col", "about.list"})
        writeFixtureFile(dir.filePath(QLatin1String(companion)), "companion " + salt + "\r\n");
    writeFixtureFile(dir.filePath(QStringLiteral("back.gif")), fixtureBytes(3000, seed + 1));
    writeFixtureFile(dir.filePath(QStringLiteral("sounds/tune.mid")), fixtureBytes(5000, seed + 2));
    writeFixtureFile(dir.filePath(QStringLiteral("pictures/tree.jpg")), fixtureBytes(20000, seed + 3));
    writeFixtureFile(dir.filePath(QStringLiteral("pictures/big1.jpg")), fixtureBytes(bigBytes, seed + 4));
    writeFixtureFile(dir.filePath(QStringLiteral("pictures/big2.jpg")), fixtureBytes(bigBytes, seed + 5));
    writeFixtureFile(dir.filePath(QStringLiteral("my notes.txt")), "notes " + salt + "\r\n");
    writeFixtureFile(dir.filePath(QStringLiteral(".hidden")), "hidden");
    writeFixtureFile(dir.filePath(QStringLiteral("unused.txt")), "no page uses this");
    writeFixtureFile(QDir(folder + QStringLiteral("/..")).filePath(QStringLiteral("outside.png")), "outside");
}

} // namespace qv
