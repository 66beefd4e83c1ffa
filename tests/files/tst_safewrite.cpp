#include "AddressBook.h"
#include "FileFixtures.h"
#include "PageFiles.h"
#include "RecoveryFile.h"
#include "SafeWrite.h"
#include "StringPage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

using namespace qv;
using namespace qv::filefixtures;

namespace {

QStringList namesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A tiny file system of its own, mounted for one test (root only), filled to the brim.
// A file moved onto it and linked from its old place is written there: the writer
// follows the link and makes its temporary file beside the real one.
struct SmallDisk {
    QTemporaryDir dir;
    bool mounted = false;
    SmallDisk()
    {
        mounted =
            ::geteuid() == 0 && QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()}) == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute("umount", {dir.path()});
    }
    bool takeOver(const QString &path) const
    {
        const QString moved = dir.filePath(QFileInfo(path).fileName());
        return QFile::copy(path, moved) && QFile::remove(path) && QFile::link(moved, path);
    }
    void fill() const
    {
        QFile filler(dir.filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
};

// A limit on the size of any file this process writes, for as long as it lives; the
// signal that going over it raises is ignored, so the write fails instead.
class SizeLimit {
public:
    explicit SizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// Every kind of file the program writes, and its new content: small, far below Qt's
// write buffer, so that nothing reaches the disk before the write is committed.
const QStringList Kinds{"page",          "guide",           "colours",         "list",
                        "address count", "address entries", "default browser", "recovery"};

// The files as they stood before: each kind written once with its old content.
struct OldFiles {
    QTemporaryDir dir;
    RecoveryFile recovery{dir.path()};
    QString pagePath() const { return dir.filePath("page.html"); }
    OldFiles()
    {
        StringPage old;
        old.doc.setHtmlText("old page\r\n");
        old.doc.setGuideText("old guide\r\n");
        old.doc.setEntries({"old entry"});
        old.doc.setGuideColours(0x0000FF, 0x00FF00);
        writePageFiles(old.doc, pagePath());
        writeAddressFile(dir.path(), AddressCountFile, "1\r\n");
        writeAddressFile(dir.path(), AddressEntriesFile, addressEntriesText({"old.html"}));
        writeDefaultBrowser(dir.path(), "/old/browser");
        recovery.write(old.doc, "old.html");
    }
    QString pathOf(const QString &kind) const
    {
        if (kind == "page")
            return pagePath();
        if (kind == "guide")
            return guidePath(pagePath());
        if (kind == "colours")
            return colourPath(pagePath());
        if (kind == "list")
            return listPath(pagePath());
        if (kind == "address count")
            return dir.filePath(AddressCountFile);
        if (kind == "address entries")
            return dir.filePath(AddressEntriesFile);
        if (kind == "default browser")
            return defaultBrowserPath(dir.path());
        return recovery.path();
    }
    // Writes the new content of a kind of file as the program does; false and why on failure.
    bool writeNew(const QString &kind, QString *error, QString *failedPath)
    {
        if (kind == "address count")
            return writeAddressFile(dir.path(), AddressCountFile, "2\r\n", error);
        if (kind == "address entries")
            return writeAddressFile(dir.path(), AddressEntriesFile, addressEntriesText({"a.html", "b.html"}), error);
        if (kind == "default browser")
            return writeDefaultBrowser(dir.path(), "/usr/bin/new", error);
        StringPage page;
        // Sizes as written: page 9 bytes, guide 2 (17 when it is the one tried), colours about 240,
        // list 47 (over 400 when it is the one tried).
        page.doc.setHtmlText("<BR>");
        page.doc.setGuideText(kind == "guide" ? "the new guide\r\n" : "");
        page.doc.setEntries({kind == "list" ? QString("an entry of the new page, long enough to fail ").repeated(10)
                                            : QString("an entry of the new page, long enough to fail")});
        page.doc.setGuideColours(0xFFFFFF, 0x000000);
        if (kind == "recovery")
            return recovery.write(page.doc, "new.html", error);
        const PageWrite written = writePageFiles(page.doc, pagePath());
        *error = written.failureReason;
        *failedPath = written.failedPath;
        return written.ok();
    }
};

} // namespace

class TestSafeWrite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void whyAWriteFailed();
};

void TestSafeWrite::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("smallDisk"); // else a limit on file sizes
    // Under the size limit, the files written before the one tried still fit.
    QTest::addColumn<int>("sizeLimit");
    // (The colour file, with the page set's fingerprints, is about 240 bytes; the list tried is longer.)
    const QHash<QString, int> limits{{"guide", 10}, {"colours", 10}, {"list", 300}};
    for (const QString &kind : Kinds) {
        QTest::addRow("%s on a full disk", qPrintable(kind)) << kind << true << 0;
        QTest::addRow("%s over a size limit", qPrintable(kind)) << kind << false << limits.value(kind);
    }
}

void TestSafeWrite::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, smallDisk);
    QFETCH(int, sizeLimit);
    OldFiles files;
    const QString path = files.pathOf(kind);
    const QByteArray old = bytesOf(path);
    QVERIFY(!old.isEmpty() && old != "<missing>");

    SmallDisk disk;
    if (smallDisk) {
        if (!disk.mounted)
            QSKIP("no small disk can be mounted here (needs root)");
        QVERIFY(disk.takeOver(path));
        disk.fill();
    }
    const bool companion = kind == "guide" || kind == "colours" || kind == "list";
    if (smallDisk && companion) {
        // A companion is the page's own file: the link to the full disk is replaced by a file of its
        // own beside the page, and what the link led to stays as it was.
        QString error, failedPath;
        QVERIFY(files.writeNew(kind, &error, &failedPath));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(bytesOf(disk.dir.filePath(QFileInfo(path).fileName())), old);
        return;
    }
    const QStringList namesBefore = namesIn(files.dir.path());
    QString error, failedPath;
    bool written = false;
    {
        std::optional<SizeLimit> limit;
        if (!smallDisk)
            limit.emplace(rlim_t(sizeLimit));
        written = files.writeNew(kind, &error, &failedPath);
    }

    QVERIFY(!written);
    QCOMPARE(bytesOf(path), old);
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(smallDisk ? ENOSPC : EFBIG)));
    if (kind == "page" || kind == "guide" || kind == "colours" || kind == "list")
        QCOMPARE(failedPath, path);
    // No temporary file is left behind, beside the link or beside the file itself.
    QCOMPARE(namesIn(files.dir.path()), namesBefore);
    if (smallDisk) {
        QStringList onDisk{"filler", QFileInfo(path).fileName()};
        onDisk.sort();
        QCOMPARE(namesIn(disk.dir.path()), onDisk);
    }
}

void TestSafeWrite::whyAWriteFailed()
{
    QTemporaryDir dir;
    QString error;
    // A folder in the way, and a folder that can't exist.
    QVERIFY(QDir(dir.path()).mkdir("taken"));
    QVERIFY(!writeFileSafely(dir.filePath("taken"), "x", &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(!writeFileSafely(dir.filePath("no/such/folder/file"), "x", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!writeFileSafely(dir.filePath("taken"), "x")); // the reason is optional
    QVERIFY(writeFileSafely(dir.filePath("file"), "bytes\r\n", &error));
    QCOMPARE(bytesOf(dir.filePath("file")), QByteArray("bytes\r\n"));
}

QTEST_APPLESS_MAIN(TestSafeWrite)
#include "tst_safewrite.moc"
