#include "FileFixtures.h"
#include "Leftovers.h"
#include "PageFiles.h"
#include "StringPage.h"
#include "TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace qv;
using namespace qv::filefixtures;

// A program killed at any moment of a save leaves each of the page's files whole, the old one or
// the new one, and an open never uses companions that another save left beside the page.

namespace {

constexpr int Kills = 200;

// The page set of save number n: every file says which save it belongs to. Pages differ in
// length, so that a kill falls inside a write as well as between writes.
void fillSave(PageDocument &page, qint64 n)
{
    QString html = QStringLiteral("<BODY>\r\n<P>save %1</P>\r\n").arg(n);
    for (int i = 0; i < int(n % 5) * 4000; ++i)
        html += QStringLiteral("<P>line %1 of save %2</P>\r\n").arg(i).arg(n);
    page.setHtmlText(html);
    page.setGuideText(QStringLiteral("save %1\r\n").arg(n));
    page.setEntries({QStringLiteral("Text: save %1").arg(n)});
    page.setGuideColours(DisplayColour(n), DisplayColour(n + 1));
}

QString htmlOfSave(qint64 n)
{
    StringPage p;
    fillSave(p.doc, n);
    return p.doc.htmlText();
}

// The child: saves page sets at path, numbered from first, until it is killed.
int saveLoop(const QString &path, qint64 first)
{
    StringPage page;
    for (qint64 n = first;; ++n) {
        fillSave(page.doc, n);
        if (!writePageFiles(page.doc, path).ok())
            return 1;
    }
}

// The save a file's text names, or -1.
qint64 saveNamed(const QString &text)
{
    static const QRegularExpression save(QStringLiteral("save (\\d+)"));
    const QRegularExpressionMatch m = save.match(text);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

} // namespace

class TestKillStorm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedSavesLeaveNoMixedPageSet();
};

void TestKillStorm::killedSavesLeaveNoMixedPageSet()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("storm.html");
    // A first page set stands whole before the storm, however slow the machine is.
    {
        QProcess first;
        first.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--save-loop"), path, QStringLiteral("0")});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(listPath(path)), 60000);
        first.kill();
        QVERIFY(first.waitForFinished());
    }
    QRandomGenerator random(21);
    int opened = 0, foreign = 0, whole = 0;
    for (int kill = 1; kill <= Kills; ++kill) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--save-loop"), path, QString::number(qint64(kill) * 100000)});
        QVERIFY(child.waitForStarted());
        QThread::msleep(random.bounded(5, 200));
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit); // killed, not ended by a failed save

        if (!QFile::exists(path))
            continue; // killed before its first page was in place
        // Each file is whole: one save's, never empty, never two saves run together.
        const PageRead read = readPageFiles(path);
        QVERIFY(read.pageRead());
        const qint64 pageSave = saveNamed(*read.html);
        QVERIFY2(pageSave >= 0 && *read.html == htmlOfSave(pageSave), qPrintable(read.html->left(80)));
        for (const QString &companion : {guidePath(path), colourPath(path), listPath(path)}) {
            if (!QFile::exists(companion))
                continue;
            const QByteArray bytes = bytesOf(companion);
            QVERIFY2(!bytes.isEmpty(), qPrintable(companion));
            if (companion != colourPath(path)) {
                const qint64 n = saveNamed(decodeFileText(bytes));
                QVERIFY2(n >= 0, qPrintable(companion));
                QVERIFY(bytes == QStringLiteral("save %1\r\n\r\n").arg(n).toUtf8() ||
                        bytes == QStringLiteral("Text: save %1\r\n").arg(n).toUtf8());
            } else {
                QVERIFY(parseColourFile(decodeFileText(bytes)));
                QVERIFY(parseFingerprints(decodeFileText(bytes)));
            }
        }
        ++opened;
        // What is used belongs to the page's own save.
        StringPage back;
        read.applyTo(back.doc);
        if (read.foreignCompanions) {
            ++foreign;
            QVERIFY(back.list.entries().isEmpty());
            QVERIFY(back.doc.guideText().isEmpty());
            continue;
        }
        QCOMPARE(read.status, PageRead::Status::Opened);
        if (read.missingCompanions.isEmpty()) {
            ++whole;
            QCOMPARE(back.doc.guideText(), QStringLiteral("save %1\r\n").arg(pageSave));
            QCOMPARE(back.list.entries(), QStringList{QStringLiteral("Text: save %1").arg(pageSave)});
            QCOMPARE(back.doc.colours().guideBack, DisplayColour(pageSave));
        } else {
            // The first save broken off: what is there is its own.
            for (const QString &entry : back.list.entries())
                QCOMPARE(saveNamed(entry), pageSave);
            if (!back.doc.guideText().isEmpty())
                QCOMPARE(saveNamed(back.doc.guideText()), pageSave);
        }
    }
    // The half-written files the kills left beside the page are swept, and only they.
    const int unfinished = int(QDir(dir.path()).entryList(QDir::Files).size()) - 4;
    const int swept = sweepUnfinishedWrites(path);
    qInfo("%d kills: %d page sets opened, %d whole, %d with companions of another save detected and left out; "
          "%d half-written files left, %d swept",
          Kills, opened, whole, foreign, unfinished, swept);
    QCOMPARE(opened, Kills);
    QCOMPARE(swept, unfinished);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{"storm.col", "storm.hil", "storm.html", "storm.list"}));
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--save-loop") == 0)
        return saveLoop(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    QCoreApplication app(argc, argv);
    TestKillStorm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killstorm.moc"
