#include "FileFixtures.h"
#include "RecoveryFile.h"
#include "StringPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <sys/stat.h>

using namespace qv;
using namespace qv::filefixtures;

namespace {

const char *const WriteAndWait = "--write-and-wait";

RecoveryContent sample(const QString &label)
{
    RecoveryContent c;
    c.fileLabel = label;
    c.html = QString::fromUtf8("\uFEFF<HEAD>\r\n<TITLE>Café 東京 😀</TITLE>\r\n</HEAD>\r\n\r\n<BR>\r\n");
    c.guide = QString::fromUtf8("first\r\n\r\nlast, with a comma\r\n");
    c.entries = QStringList{"Text: a, b\r\nc ?? \u00A5", LineBreakEntry, QString()};
    c.colours = {0x800000, 0xFFFFFF, 0x00FFFF, 0x80000001};
    return c;
}

// A program that writes its recovery file and then waits, until it is killed (or its
// parent goes): the test binary started again with WriteAndWait.
int writeAndWait(const QString &folder)
{
    RecoveryFile file(folder);
    if (!file.write(sample(folder + "/killed.html")))
        return 1;
    std::printf("%s\n", qPrintable(file.path()));
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(qv::RecoveryContent)

class TestRecovery : public QObject {
    Q_OBJECT
public:
    QString self;

private Q_SLOTS:
    void keepsThePageExactly_data();
    void keepsThePageExactly();
    void eachProgramHasItsOwnFile();
    void leftByAKilledProgram();
    void discardAndRemove();
    void writerKeepsTheNewestPage();
    void writerTellsOfAFailure();
    void foreignAndDamagedFilesArePassedOver();
    void dataFolderByDefault();
    void draftsAreTheUsersAlone();

private:
    // Starts a copy of this binary that writes a recovery file in folder; its file's path.
    QString startWriter(QProcess &process, const QString &folder);
};

QString TestRecovery::startWriter(QProcess &process, const QString &folder)
{
    process.start(self, {WriteAndWait, folder});
    if (!process.waitForReadyRead(30000))
        return QString();
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

void TestRecovery::keepsThePageExactly_data()
{
    QTest::addColumn<RecoveryContent>("content");
    QTest::newRow("usual page") << sample("/home/u/page.html");
    RecoveryContent empty;
    empty.fileLabel = "untitled.html";
    QTest::newRow("empty page") << empty;
    RecoveryContent odd = sample(QString::fromUtf8("/home/ü/ページ, 1.html"));
    // Line ends of every kind, a NUL, a lone surrogate, characters beyond the first plane.
    odd.html = QString("a\rb\nc\r\n\r\r\n") + QChar(0) + QChar(0xD800) + QString::fromUtf8("𝄞\u200B\u00A0");
    odd.guide = QString(QChar(0xFEFF)) + QChar(0xFEFF);
    odd.entries = QStringList{",", "\r\n", "\"quoted\"", "  blanks  ", QString(QChar(0xFFFF))};
    QTest::newRow("odd characters") << odd;
}

void TestRecovery::keepsThePageExactly()
{
    QFETCH(RecoveryContent, content);
    QTemporaryDir dir;
    RecoveryFile file(dir.path());
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    QVERIFY(file.write(content));
    const std::optional<RecoveryContent> back = readRecoveryFile(file.path());
    QVERIFY(back);
    QVERIFY(back->written >= before && back->written <= QDateTime::currentDateTimeUtc());
    RecoveryContent expected = content;
    expected.written = back->written;
    QVERIFY(*back == expected);

    // Put into a page and taken out again: the same page.
    StringPage page;
    page.doc.setEntries({"left over"});
    back->restoreInto(page.doc);
    RecoveryContent again = RecoveryContent::of(page.doc, content.fileLabel);
    again.written = back->written;
    QVERIFY(again == expected);
    QCOMPARE(page.html.selStart(), page.html.length());
    QCOMPARE(page.guide.selStart(), page.guide.length());
}

void TestRecovery::eachProgramHasItsOwnFile()
{
    QTemporaryDir dir;
    RecoveryFile first(dir.path());
    RecoveryFile second(dir.path());
    QVERIFY(first.path() != second.path());
    QVERIFY(first.write(sample("first.html")));
    QVERIFY(second.write(sample("second.html")));
    QCOMPARE(readRecoveryFile(first.path())->fileLabel, QString("first.html"));
    QCOMPARE(readRecoveryFile(second.path())->fileLabel, QString("second.html"));
    // Both programs run: neither file is left over, and neither can be taken or thrown away.
    QVERIFY(findLeftRecoveries(dir.path()).isEmpty());
    QVERIFY(!discardRecoveryFile(first.path()));
    RecoveryFile third(dir.path());
    QVERIFY(!third.adopt(second.path()));
    QVERIFY(QFile::exists(first.path()));
    QVERIFY(QFile::exists(second.path()));

    // Another program running at the same time.
    QProcess other;
    const QString otherPath = startWriter(other, dir.path());
    QVERIFY(QFile::exists(otherPath));
    QVERIFY(findLeftRecoveries(dir.path()).isEmpty());
    QVERIFY(!discardRecoveryFile(otherPath));
    other.kill();
    other.waitForFinished();
}

void TestRecovery::leftByAKilledProgram()
{
    QTemporaryDir dir;
    const QDateTime started = QDateTime::currentDateTimeUtc().addSecs(-1);
    QProcess older, newer;
    const QString olderPath = startWriter(older, dir.path());
    QThread::msleep(20); // a later time written
    const QString newerPath = startWriter(newer, dir.path());
    QVERIFY(!olderPath.isEmpty() && !newerPath.isEmpty());
    QVERIFY(olderPath != newerPath);
    older.kill(); // SIGKILL: nothing of the program runs on
    newer.kill();
    QVERIFY(older.waitForFinished());
    QVERIFY(newer.waitForFinished());

    const QList<LeftRecovery> left = findLeftRecoveries(dir.path());
    QCOMPARE(left.size(), 2);
    QCOMPARE(left[0].path, newerPath); // newest first
    QCOMPARE(left[1].path, olderPath);
    QCOMPARE(left[0].fileLabel, dir.path() + "/killed.html");
    QVERIFY(left[0].written >= left[1].written);
    QVERIFY(left[1].written >= started && left[0].written <= QDateTime::currentDateTimeUtc());

    // The next program takes one over: it becomes its own file, byte for byte as written.
    const QByteArray leftBytes = bytesOf(newerPath);
    RecoveryFile next(dir.path());
    const std::optional<RecoveryContent> restored = next.adopt(newerPath);
    QVERIFY(restored);
    RecoveryContent expected = sample(dir.path() + "/killed.html");
    expected.written = left[0].written;
    QVERIFY(*restored == expected);
    QVERIFY(!QFile::exists(newerPath));
    QCOMPARE(bytesOf(next.path()), leftBytes);
    // What is left over now is the other file alone; the one taken over is this program's.
    const QList<LeftRecovery> still = findLeftRecoveries(dir.path());
    QCOMPARE(still.size(), 1);
    QCOMPARE(still[0].path, olderPath);
    // A second program can't take the same file.
    RecoveryFile late(dir.path());
    QVERIFY(!late.adopt(newerPath));
}

void TestRecovery::discardAndRemove()
{
    QTemporaryDir dir;
    QProcess writer;
    const QString leftPath = startWriter(writer, dir.path());
    writer.kill();
    QVERIFY(writer.waitForFinished());
    QVERIFY(discardRecoveryFile(leftPath));
    QVERIFY(!QFile::exists(leftPath));
    QVERIFY(findLeftRecoveries(dir.path()).isEmpty());

    RecoveryFile own(dir.path());
    QVERIFY(own.remove()); // nothing written yet: nothing to remove
    QVERIFY(own.write(sample("a.html")));
    QVERIFY(own.remove());
    QVERIFY(!QFile::exists(own.path()));
    // Writing again after a save works as before.
    QVERIFY(own.write(sample("b.html")));
    QCOMPARE(readRecoveryFile(own.path())->fileLabel, QString("b.html"));
}

void TestRecovery::writerKeepsTheNewestPage()
{
    QTemporaryDir dir;
    StringPage page;
    {
        RecoveryFile own(dir.path());
        for (int i = 0; i < 50; ++i) {
            page.doc.insertLineBreak();
            own.writeLater(page.doc, QString::number(i));
        }
        own.waitForWritten();
        std::optional<RecoveryContent> back = readRecoveryFile(own.path());
        QVERIFY(back);
        QCOMPARE(back->fileLabel, QString("49"));
        QCOMPARE(back->html, page.doc.htmlText());

        // A page written now wins over one still waiting; a removal drops what waits.
        own.writeLater(sample("older.html"));
        QVERIFY(own.write(sample("newer.html")));
        own.waitForWritten();
        QCOMPARE(readRecoveryFile(own.path())->fileLabel, QString("newer.html"));
        own.writeLater(sample("after the save.html"));
        QVERIFY(own.remove());
        own.waitForWritten();
        QVERIFY(!QFile::exists(own.path()));

        // What waits when the program ends is written before it goes.
        own.writeLater(sample("last.html"));
    }
    const QList<LeftRecovery> left = findLeftRecoveries(dir.path());
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].fileLabel, QString("last.html"));
}

void TestRecovery::writerTellsOfAFailure()
{
    QTemporaryDir dir;
    RecoveryFile own(dir.path());
    // A folder stands where the file goes: the writer's write fails and says why.
    QVERIFY(QDir().mkdir(own.path()));
    QSignalSpy failed(&own, &RecoveryFile::writeFailed);
    own.writeLater(sample("bad.html"));
    own.waitForWritten();
    QCOMPARE(failed.size(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QVERIFY(QFileInfo(own.path()).isDir());
    QVERIFY(QDir().rmdir(own.path()));
}

void TestRecovery::foreignAndDamagedFilesArePassedOver()
{
    QTemporaryDir dir;
    RecoveryFile own(dir.path());
    QVERIFY(own.write(sample("a.html")));
    const QByteArray bytes = bytesOf(own.path());

    QVERIFY(decodeRecovery(bytes));
    QVERIFY(!decodeRecovery(bytes.chopped(1)));
    QVERIFY(!decodeRecovery(bytes + "x"));
    QVERIFY(!decodeRecovery(QByteArray("not a recovery file")));
    QVERIFY(!decodeRecovery(QByteArray()));

    put(dir.filePath("recovery-1-1-0.qvrecovery"), "garbage");
    put(dir.filePath("recovery-1-1-1.qvrecovery"), QByteArray());
    put(dir.filePath("other.txt"), bytes);
    QVERIFY(findLeftRecoveries(dir.path()).isEmpty());
    QVERIFY(!readRecoveryFile(dir.filePath("recovery-1-1-0.qvrecovery")));
    QVERIFY(!readRecoveryFile(dir.filePath("missing.qvrecovery")));
    QVERIFY(findLeftRecoveries(dir.filePath("no such folder")).isEmpty());
}

void TestRecovery::draftsAreTheUsersAlone()
{
    // Unsaved drafts can't be read by anyone else who may enter the home folder: the folder is
    // 0700, the file and its lock 0600, also a file taken over from an older program.
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    const QString older = folder + "/recovery-1-2-3.qvrecovery";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
    put(older, QByteArray());
    QVERIFY(QFile::setPermissions(older, QFileDevice::Permissions(0x6644)));
    const auto mode = [](const QString &path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
    };
    RecoveryFile file(folder);
    QVERIFY(file.write(sample(dir.path() + "/secret.html")));
    QCOMPARE(mode(folder), 0700);
    QCOMPARE(mode(file.path()), 0600);
    const QString lock = file.path().chopped(QString(".qvrecovery").size()) + ".lock";
    QCOMPARE(mode(lock), 0600);
    file.adopt(older); // damaged, so nothing comes back: the file is this program's all the same
    QVERIFY(file.write(sample(dir.path() + "/secret.html")));
    QCOMPARE(mode(file.path()), 0600);
}

void TestRecovery::dataFolderByDefault()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(folder).removeRecursively();
    {
        RecoveryFile own;
        QCOMPARE(QFileInfo(own.path()).absolutePath(), QDir(folder).absolutePath());
        QVERIFY(own.write(sample("a.html"))); // the folder is made when it is missing
        QVERIFY(own.remove());
    }
    QDir(folder).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], WriteAndWait) == 0)
        return writeAndWait(QString::fromLocal8Bit(argv[2]));
    TestRecovery test;
    test.self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
