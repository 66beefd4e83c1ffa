#include "FileFixtures.h"
#include "Leftovers.h"
#include "PageFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;
using namespace qv::filefixtures;

// What a crash leaves is swept by a later run, and only what is the program's own and ownerless.

namespace {

// The id of a process that has ended.
qint64 endedProcess()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    if (!p.waitForStarted())
        return -1;
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

} // namespace

class TestLeftovers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void foldersOfEndedProgramsAreSwept();
    void unfinishedWritesBesideThePageAreSwept();
    void ownFoldersNameTheirProcess();
};

void TestLeftovers::foldersOfEndedProgramsAreSwept()
{
    const qint64 ended = endedProcess();
    QVERIFY(ended > 0);
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(running.waitForStarted());
    const QString own = QString::number(QCoreApplication::applicationPid());
    const QString alive = QString::number(running.processId());
    const QString gone = QString::number(ended);

    QTemporaryDir temp;
    const struct {
        QString name;
        bool swept;
    } folders[] = {
        {"Quorvin-" + gone + "-a1B2c3", true},         // a live view's copy, its program gone
        {"quorvin-preview-" + gone + "-XyZ789", true}, // a preview's copies, its program gone
        {"Quorvin-" + own + "-a1B2c3", false},         // this program's own
        {"Quorvin-" + alive + "-a1B2c3", false},       // a program still running
        {"Quorvin-a1B2c3", false},                     // no process named: whose it is, nobody can tell
        {"Other-" + gone + "-a1B2c3", false},          // another program's
        {"Quorvin-" + gone + "-a1B2c3-more", false},   // not the pattern
    };
    for (const auto &f : folders) {
        QVERIFY(QDir(temp.path()).mkpath(f.name + "/sub"));
        put(temp.filePath(f.name + "/sub/page.html"), "x");
    }
    put(temp.filePath("Quorvin-" + gone + "-b1B2c3"), "a file, not a folder");

    QCOMPARE(sweepLeftoverFolders(temp.path()), 2);
    for (const auto &f : folders)
        QVERIFY2(QFileInfo::exists(temp.filePath(f.name)) != f.swept, qPrintable(f.name));
    QVERIFY(QFileInfo::exists(temp.filePath("Quorvin-" + gone + "-b1B2c3")));
    running.kill();
    running.waitForFinished();
}

void TestLeftovers::unfinishedWritesBesideThePageAreSwept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    put(path, "<BR>\r\n");
    const struct {
        QString name;
        bool swept;
    } files[] = {
        {"page.col.AbC123", true},   {"page.html.q1W2e3", true},   {"page.hil.zzzzzz", true},
        {"page.list.XyZ789", false}, // held open: a save under way
        {"notes.txt.ABCDEF", false}, {"page.col.toolong7", false}, {"page.col", false},
    };
    for (const auto &f : files)
        put(dir.filePath(f.name), "half");
    QFile underWay(dir.filePath("page.list.XyZ789"));
    QVERIFY(underWay.open(QIODevice::Append));

    QCOMPARE(sweepUnfinishedWrites(path), 3);
    for (const auto &f : files)
        QVERIFY2(QFileInfo::exists(dir.filePath(f.name)) != f.swept, qPrintable(f.name));
    QVERIFY(QFileInfo::exists(path));
}

void TestLeftovers::ownFoldersNameTheirProcess()
{
    const QString name = QFileInfo(ownTemporaryFolderTemplate("quorvin-preview")).fileName();
    QCOMPARE(name, "quorvin-preview-" + QString::number(QCoreApplication::applicationPid()) + "-XXXXXX");
    QCOMPARE(QFileInfo(ownTemporaryFolderTemplate("quorvin-preview")).absolutePath(), QDir::tempPath());
}

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
