#include "FileFixtures.h"
#include "PageFiles.h"
#include "StringPage.h"
#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace qv;
using namespace qv::filefixtures;

// The companions are the page's own files: they are written only as files of their own inside the
// page's folder, read only when they are files, and used only with the page they were saved with.

namespace {

void fill(StringPage &p, const QString &word)
{
    p.doc.setHtmlText("<BODY>\r\n<P>" + word + "</P>\r\n");
    p.doc.setGuideText(word + "\r\n");
    p.doc.setEntries({"Text: " + word});
    p.doc.setGuideColours(0x0000FF, 0x00FF00);
}

QString save(const QString &path, const QString &word)
{
    StringPage p;
    fill(p, word);
    return writePageFiles(p.doc, path).ok() ? path : QString();
}

} // namespace

class TestCompanions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void companionLinkIsReplacedNotWrittenThrough_data();
    void companionLinkIsReplacedNotWrittenThrough();
    void pageLinkIsWrittenThrough();
    void companionThatIsNoFileIsRefused_data();
    void companionThatIsNoFileIsRefused();
    void companionsFromAnotherSaveAreNotUsed_data();
    void companionsFromAnotherSaveAreNotUsed();
    void companionsWithoutFingerprintsReadAsBefore();
    void fingerprintsStandBehindTheColours();
    void fileThatIsNotTextIsRefused_data();
    void fileThatIsNotTextIsRefused();
};

void TestCompanions::companionLinkIsReplacedNotWrittenThrough_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("dangling"); // the link leads to nothing
    for (const char *ending : {".hil", ".col", ".list"}) {
        QTest::addRow("%s to a file outside", ending) << ending << false;
        QTest::addRow("%s to nothing", ending) << ending << true;
    }
}

void TestCompanions::companionLinkIsReplacedNotWrittenThrough()
{
    QFETCH(QString, ending);
    QFETCH(bool, dangling);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("site") && QDir(dir.path()).mkdir("home"));
    const QString notes = dir.filePath("home/precious-notes.txt");
    const QByteArray precious("my notes\r\nkept for years\r\n");
    if (!dangling)
        put(notes, precious);
    const QString path = dir.filePath("site/page.html");
    const QString companion = companionPath(path, ending);
    QVERIFY(QFile::link(notes, companion));

    StringPage p;
    fill(p, "hello");
    const PageWrite written = writePageFiles(p.doc, path);
    QVERIFY(written.ok());
    QCOMPARE(written.linksReplaced, QStringList{companion});
    // The target is as it was (or still not there); the companion is a file of its own.
    QCOMPARE(bytesOf(notes), dangling ? QByteArray("<missing>") : precious);
    QVERIFY(!QFileInfo(companion).isSymLink());
    QVERIFY(QFileInfo(companion).isFile());
    QCOMPARE(QDir(dir.filePath("home")).entryList(QDir::Files),
             dangling ? QStringList{} : QStringList{"precious-notes.txt"});
    StringPage back;
    QCOMPARE(openInto(back.doc, path).status, PageRead::Status::Opened);
    QCOMPARE(back.list.entries(), QStringList{"Text: hello"});
    // Told once: the next save finds a file.
    QVERIFY(writePageFiles(p.doc, path).linksReplaced.isEmpty());
}

void TestCompanions::pageLinkIsWrittenThrough()
{
    // The page itself is written through its link, as editors do with a page linked on purpose.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/page.html");
    put(real, "old\r\n");
    const QString path = dir.filePath("page.html");
    QVERIFY(QFile::link(real, path));
    StringPage p;
    fill(p, "new");
    const PageWrite written = writePageFiles(p.doc, path);
    QVERIFY(written.ok());
    QVERIFY(written.linksReplaced.isEmpty());
    QVERIFY(QFileInfo(path).isSymLink());
    QVERIFY(bytesOf(real).contains("<P>new</P>"));
}

void TestCompanions::companionThatIsNoFileIsRefused_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("what"); // "zero": a link to /dev/zero; "fifo": a pipe with no writer
    for (const char *ending : {".hil", ".col", ".list"}) {
        QTest::addRow("%s a link to /dev/zero", ending) << ending << "zero";
        QTest::addRow("%s a pipe", ending) << ending << "fifo";
    }
}

void TestCompanions::companionThatIsNoFileIsRefused()
{
    QFETCH(QString, ending);
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString path = save(dir.filePath("page.html"), "hello");
    QVERIFY(!path.isEmpty());
    const QString companion = companionPath(path, ending);
    QVERIFY(QFile::remove(companion));
    if (what == "zero")
        QVERIFY(QFile::link("/dev/zero", companion));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(companion).constData(), 0600), 0);

    // Neither read without end nor waited on: the open comes back at once, naming the file.
    StringPage page;
    const PageRead read = openInto(page.doc, path);
    QCOMPARE(read.status, PageRead::Status::Failed);
    QCOMPARE(read.failedPath, companion);
    QVERIFY2(read.failureReason.contains("not a file"), qPrintable(read.failureReason));
    QCOMPARE(page.doc.htmlText(), QString("<BODY>\r\n<P>hello</P>\r\n"));
    QCOMPARE(page.list.entries(), ending == ".list" ? QStringList{} : QStringList{"Text: hello"});

    // A page that is no file is refused the same way.
    const PageRead device = readPageFiles("/dev/zero");
    QCOMPARE(device.status, PageRead::Status::Failed);
    QVERIFY(!device.pageRead());
}

void TestCompanions::companionsFromAnotherSaveAreNotUsed_data()
{
    // Which of the four files the second save had written when it was broken off; or the page
    // changed by another program after the save.
    QTest::addColumn<int>("filesOfTheSecondSave");
    QTest::addColumn<bool>("pageChangedElsewhere");
    QTest::addColumn<bool>("foreign");
    QTest::newRow("none") << 0 << false << false;
    QTest::newRow("the page") << 1 << false << true;
    QTest::newRow("the page and the guide") << 2 << false << true;
    QTest::newRow("all but the list") << 3 << false << true;
    QTest::newRow("all four") << 4 << false << false;
    QTest::newRow("page changed by another program") << 4 << true << true;
}

void TestCompanions::companionsFromAnotherSaveAreNotUsed()
{
    QFETCH(int, filesOfTheSecondSave);
    QFETCH(bool, pageChangedElsewhere);
    QFETCH(bool, foreign);
    QTemporaryDir dir;
    const QString first = save(dir.filePath("first-page.html"), "first");
    const QString second = save(dir.filePath("second-page.html"), "second and longer");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // The page set as a save broken off after some files leaves it: those of the second save, then
    // those of the first.
    const QString path = dir.filePath("page.html");
    const QStringList endings{".html", ".hil", ".col", ".list"};
    for (int i = 0; i < 4; ++i)
        QVERIFY(QFile::copy(companionPath(i < filesOfTheSecondSave ? second : first, endings[i]),
                            companionPath(path, endings[i])));
    if (pageChangedElsewhere)
        put(path, bytesOf(path) + "<P>added by hand</P>\r\n");

    StringPage page;
    const PageRead read = openInto(page.doc, path);
    QCOMPARE(read.status, PageRead::Status::Opened);
    QCOMPARE(read.foreignCompanions, foreign);
    QVERIFY(read.failedPath.isEmpty());
    if (foreign) {
        // Opened as a page made elsewhere: the page's text, and nothing of the companions.
        QVERIFY(
            page.doc.htmlText().startsWith(filesOfTheSecondSave > 0 ? "<BODY>\r\n<P>second" : "<BODY>\r\n<P>first"));
        QCOMPARE(page.doc.guideText(), QString());
        QCOMPARE(page.list.entries(), QStringList{});
        QCOMPARE(page.doc.colours().guideBack, PageColours().guideBack);
    } else {
        const QString word = filesOfTheSecondSave == 4 ? "second and longer" : "first";
        QCOMPARE(page.doc.guideText(), word + "\r\n");
        QCOMPARE(page.list.entries(), QStringList{"Text: " + word});
        QCOMPARE(page.doc.colours().guideBack, DisplayColour(0x0000FF));
    }
}

void TestCompanions::companionsWithoutFingerprintsReadAsBefore()
{
    // Companions written before they carried fingerprints belong to whatever page stands beside them.
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    put(path, "<BODY>\r\n<P>edited by hand</P>\r\n");
    put(guidePath(path), "hello\r\n");
    put(colourPath(path), " 255\r\n 65280\r\n");
    put(listPath(path), "Text: hello\r\n");
    StringPage page;
    const PageRead read = openInto(page.doc, path);
    QCOMPARE(read.status, PageRead::Status::Opened);
    QVERIFY(!read.foreignCompanions);
    QCOMPARE(page.doc.guideText(), QString("hello\r\n"));
    QCOMPARE(page.list.entries(), QStringList{"Text: hello"});
    QCOMPARE(page.doc.colours().guideBack, DisplayColour(255));
}

void TestCompanions::fingerprintsStandBehindTheColours()
{
    // Readers of colour files take the first two numbers: the fingerprints stand on a line after them.
    QTemporaryDir dir;
    const QString path = save(dir.filePath("page.html"), "hello");
    const QByteArray colours = bytesOf(colourPath(path));
    QVERIFY(colours.startsWith(" 255\r\n 65280\r\n"));
    const auto numbers = parseColourFile(decodeFileText(colours));
    QVERIFY(numbers);
    QCOMPARE(numbers->first, DisplayColour(0x0000FF));
    const auto fingerprints = parseFingerprints(decodeFileText(colours));
    QVERIFY(fingerprints);
    QCOMPARE(fingerprints->page, fingerprintOf(bytesOf(path)));
    QCOMPARE(fingerprints->guide, fingerprintOf(bytesOf(guidePath(path))));
    QCOMPARE(fingerprints->list, fingerprintOf(bytesOf(listPath(path))));
    // The guide and the list are the same to the byte as without fingerprints.
    QCOMPARE(bytesOf(guidePath(path)), QByteArray("hello\r\n\r\n"));
    QCOMPARE(bytesOf(listPath(path)), QByteArray("Text: hello\r\n"));
}

void TestCompanions::fileThatIsNotTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");
    QByteArray random;
    for (int i = 0; i < 512; ++i)
        random += char((i * 131 + 7) % 256);
    QTest::newRow("random bytes") << random << true;
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << true;
    QTest::newRow("text with a NUL") << QByteArray("<P>a\0b</P>\r\n", 12) << true;
    QTest::newRow("a hand-written page") << QByteArray("<html><body>\t<p>Hi\x0C</p>\x1A") << false;
    QTest::newRow("an empty file") << QByteArray() << false;
    // What the user put in a page the program wrote comes back, whatever it is.
    QTest::newRow("a page the program wrote") << QByteArray("\xEF\xBB\xBF<P>\x01\x02</P>\r\n") << false;
}

void TestCompanions::fileThatIsNotTextIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString path = dir.filePath("file.html");
    put(path, bytes);
    StringPage page;
    page.doc.setHtmlText("kept\r\n");
    page.doc.setEntries({"kept"});
    const PageRead read = openInto(page.doc, path);
    QCOMPARE(read.status, refused ? PageRead::Status::NotText : PageRead::Status::Opened);
    QCOMPARE(read.pageRead(), !refused);
    QCOMPARE(read.madeElsewhere(), !refused);
    if (refused) {
        QCOMPARE(read.failedPath, path);
        QCOMPARE(page.doc.htmlText(), QString("kept\r\n"));
        QCOMPARE(page.list.entries(), QStringList{"kept"});
    }
    QCOMPARE(bytesOf(path), bytes);
}

QTEST_APPLESS_MAIN(TestCompanions)
#include "tst_companions.moc"
