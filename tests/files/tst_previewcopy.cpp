/*
 * Tests the preview copies and the two functions behind them: a preview is the page's current text
 * written to a file outside the user's folder, with a BASE element in its head that points at the
 * page's folder, so that relative pictures and links still resolve there. The data-driven slots
 * check how folderBaseUrl encodes a folder and where pageWithBase puts the element. The other
 * slots write copies through PreviewCopies and check their bytes, their names, that the user's
 * folder stays untouched, that each write shows the latest text and that copies disappear with
 * their owner. The last slot opens a copy in headless Chromium.
 */
#include "HeadlessBrowser.h"
#include "PageFiles.h"
#include "PreviewCopy.h"
#include "StringPage.h"
#include "TextFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// The picture's src and the link's href are relative, so only a working base lets a copy in
// another folder find them; the title and audio element give the head more than a bare tag.
const QString Page = QStringLiteral(
    "<HEAD>\r\n<TITLE>Café</TITLE>\r\n<AUDIO SRC=tune.wav CONTROLS AUTOPLAY></AUDIO>\r\n</HEAD>\r\n\r\n"
    "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n"
    "<!--sun--><IMG SRC = sun.gif WIDTH = 1 HEIGHT = 1 ALT = \"Sun\" BORDER = 0>\r\n"
    "<!--next--><A HREF=page2.html><PRE><FONT FACE=\"Times New Roman\" SIZE=4>Next</FONT></PRE></A>\r\n");

// The smallest GIF: one pixel.
const QByteArray OnePixel("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00!\xF9\x04\x01\x00\x00\x00\x00"
                          ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                          43);

// A file that cannot be opened reads as "<missing>", so it never compares equal to a real file,
// not even an empty one.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below a folder with its bytes: what the user has there.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files and subfolders are included, and the keys are full paths, so a file the copy
    // adds anywhere below the folder changes the map.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, bytesOf(path));
    }
    return files;
}

// A folder name a browser could misread in an address: blanks, "#", "%", "&" and letters beyond ASCII.
const QString AwkwardFolder = QStringLiteral("my pages #1 100% Café 東京 &copy");
// Its part of the base element: percent-encoded in the address, its "&" escaped in the page.
const QByteArray AwkwardFolderUrl = "/my%20pages%20%231%20100%25%20Caf%C3%A9%20%E6%9D%B1%E4%BA%AC%20&amp;copy/";

} // namespace

// Each _data slot fills the rows that QtTest feeds to the slot of the same name without the
// suffix.
class TestPreviewCopy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void baseUrl_data();
    void baseUrl();
    void baseInTheHead_data();
    void baseInTheHead();
    void copyIsThePageAndItsBase_data();
    void copyIsThePageAndItsBase();
    void eachPreviewShowsThePageAsItStands();
    void copiesGoWithTheirOwner();
    void browserFindsThePicturesInThePagesFolder();
};

void TestPreviewCopy::baseUrl_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("url");
    QTest::newRow("plain") << "/home/me/pages"
                           << "file:///home/me/pages/";
    QTest::newRow("already ending in /") << "/home/me/pages/"
                                         << "file:///home/me/pages/";
    QTest::newRow("root") << "/"
                          << "file:///";
    QTest::newRow("blank") << "/home/me/my pages"
                           << "file:///home/me/my%20pages/";
    QTest::newRow("#") << "/home/me/no#1"
                       << "file:///home/me/no%231/";
    QTest::newRow("%") << "/home/me/100%"
                       << "file:///home/me/100%25/";
    QTest::newRow("?") << "/home/me/why?"
                       << "file:///home/me/why%3F/";
    QTest::newRow("beyond ASCII") << QString::fromUtf8("/home/me/Café 東京")
                                  << "file:///home/me/Caf%C3%A9%20%E6%9D%B1%E4%BA%AC/";
    QTest::newRow("dots") << "/home/me/pages/../old"
                          << "file:///home/me/old/";
}

void TestPreviewCopy::baseUrl()
{
    QFETCH(QString, folder);
    QFETCH(QString, url);
    QCOMPARE(folderBaseUrl(folder), url);
}

void TestPreviewCopy::baseInTheHead_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("copy");
    // The expected element for the folder "/home/me/my pages" that most rows use.
    const QString base = "<BASE HREF=\"file:///home/me/my%20pages/\">";
    // Page begins with "<HEAD>", six characters, so inserting at 6 puts the base right behind the
    // head tag.
    QTest::newRow("behind the head tag") << Page << "/home/me/my pages" << QString(Page).insert(6, base);
    QTest::newRow("head in lower case") << "<head><title>x</title></head><body>y"
                                        << "/home/me/my pages"
                                        << "<head>" + base + "<title>x</title></head><body>y";
    // With no head tag before the body, even one that appears only as text inside the body, the
    // base goes at the very start of the text, and an empty page becomes the base alone.
    QTest::newRow("no head") << "<BODY TEXT=#000000>\r\nx\r\n"
                             << "/home/me/my pages" << base + "<BODY TEXT=#000000>\r\nx\r\n";
    QTest::newRow("a head tag after the body tag")
        << "<BODY TEXT=#000000>\r\n<PRE><HEAD></PRE>\r\n"
        << "/home/me/my pages" << base + "<BODY TEXT=#000000>\r\n<PRE><HEAD></PRE>\r\n";
    QTest::newRow("empty page") << ""
                                << "/home/me/my pages" << base;
    // The "&" is written as "&amp;" in the attribute, so the browser does not read "&copy" as an
    // entity.
    QTest::newRow("& in the folder") << "<HEAD></HEAD>"
                                     << "/home/me/a&copy"
                                     << "<HEAD><BASE HREF=\"file:///home/me/a&amp;copy/\"></HEAD>";
    // A page with a base of its own, in any case, is left as it is, while a tag that only starts
    // with the same letters, such as BASEFONT, is not taken for one.
    QTest::newRow("the page sets its own base") << "<HEAD><base href=\"http://example.org/\"></HEAD>"
                                                << "/home/me"
                                                << "<HEAD><base href=\"http://example.org/\"></HEAD>";
    QTest::newRow("a word that only begins like it")
        << "<HEAD><BASEFONT SIZE=3></HEAD>"
        << "/home/me"
        << "<HEAD><BASE HREF=\"file:///home/me/\"><BASEFONT SIZE=3></HEAD>";
}

void TestPreviewCopy::baseInTheHead()
{
    QFETCH(QString, html);
    QFETCH(QString, folder);
    QFETCH(QString, copy);
    QCOMPARE(pageWithBase(html, folder), copy);
}

void TestPreviewCopy::copyIsThePageAndItsBase_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved page") << true;
    QTest::newRow("page never saved") << false;
}

// The copy holds the page as Save would write it, byte for byte, with the base added; the files
// in the page's folder are not touched, and the copy is not among them.
void TestPreviewCopy::copyIsThePageAndItsBase()
{
    // Covers both names the copy can take: the page's own file name when a path is given,
    // untitled.html when there is none.
    QFETCH(bool, saved);
    QTemporaryDir user;
    const QString folder = QDir(user.path()).filePath(AwkwardFolder);
    QVERIFY(QDir().mkpath(folder));
    const QString pagePath = QDir(folder).filePath("page.html");
    StringPage page;
    page.doc.setHtmlText(Page);
    if (saved)
        QVERIFY(writePageFiles(page.doc, pagePath).ok());
    // Unsaved changes since.
    page.doc.caretsToEnd();
    // After the save the text changes, so a copy that matches the current text shows that it was
    // made from the text passed in and not from the saved file.
    page.doc.insertLineBreak();
    // Taken before the copy is written so the comparison below finds any file the write adds or
    // changes under the user's folder.
    const QMap<QString, QByteArray> before = filesIn(user.path());

    PreviewCopies previews;
    const std::optional<QString> copy = previews.write(page.doc.htmlText(), saved ? pagePath : QString(), folder);
    QVERIFY(copy);
    QVERIFY2(!copy->startsWith(user.path()), qPrintable(*copy));
    QCOMPARE(QFileInfo(*copy).fileName(), saved ? QString("page.html") : QString("untitled.html"));
    QCOMPARE(filesIn(user.path()), before);

    QByteArray bytes = bytesOf(*copy);
    const QByteArray base =
        "<BASE HREF=\"file://" + QDir(user.path()).absolutePath().toUtf8() + AwkwardFolderUrl + "\">";
    QCOMPARE(bytes.indexOf(base), 3 + 6); // behind the byte-order mark and "<HEAD>"
    // With the base cut out, what is left must equal what encodeFileText gives for the same text
    // with the same arguments.
    bytes.remove(bytes.indexOf(base), base.size());
    QCOMPARE(bytes, encodeFileText(pageFileText(page.doc.htmlText()), true));
}

void TestPreviewCopy::eachPreviewShowsThePageAsItStands()
{
    QTemporaryDir user;
    PreviewCopies previews;
    const QString pagePath = user.filePath("page.html");
    const std::optional<QString> first = previews.write("<HEAD></HEAD>\r\nfirst\r\n", pagePath, user.path());
    // Both writes name the same page, yet the second copy holds only the second text.
    const std::optional<QString> second = previews.write("<HEAD></HEAD>\r\nsecond\r\n", pagePath, user.path());
    QVERIFY(first && second);
    QVERIFY(bytesOf(*second).contains("second"));
    QVERIFY(!bytesOf(*second).contains("first"));
    // Only copies are written: the page's own path is never created.
    QVERIFY(!QFile::exists(pagePath));
}

void TestPreviewCopy::copiesGoWithTheirOwner()
{
    QString path;
    {
        // The inner block ends the owner's lifetime before the final check.
        PreviewCopies previews;
        path = previews.write("<HEAD></HEAD>", QString(), QDir::tempPath()).value_or(QString());
        QVERIFY(QFile::exists(path));
        // The folder holding the copy grants neither read nor write to other users.
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).permissions() & (QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }
    // Once its PreviewCopies object is destroyed, the copy's file no longer exists.
    QVERIFY(!QFile::exists(path));
}

// Opened from its temporary folder, the copy finds the picture and the page that stand beside
// the user's page, in a folder whose name a browser could misread.
void TestPreviewCopy::browserFindsThePicturesInThePagesFolder()
{
    if (browser::chromium().isEmpty())
        QSKIP("no chromium here");
    QTemporaryDir user;
    const QString folder = QDir(user.path()).filePath(AwkwardFolder);
    QVERIFY(QDir().mkpath(folder));
    QFile picture(QDir(folder).filePath("sun.gif"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(OnePixel);
    picture.close();

    PreviewCopies previews;
    const std::optional<QString> copy = previews.write(Page, QDir(folder).filePath("page.html"), folder);
    QVERIFY(copy);
    const QJsonObject found =
        browser::probePage(*copy, "var i = document.images[0];"
                                  "return {src: i.src, loaded: i.complete && i.naturalWidth === 1,"
                                  "  link: document.links[0].href};");
    // Built from the real folder and fully encoded, this is the address the browser must reach
    // through the base; matching the src and href shows both relative names were resolved inside
    // the awkward folder.
    const QString url = QUrl::fromLocalFile(folder + "/").toString(QUrl::FullyEncoded);
    QCOMPARE(found["src"].toString(), url + "sun.gif");
    // complete with a natural width of 1 shows the one-pixel picture was really found and decoded,
    // not just given an address.
    QVERIFY(found["loaded"].toBool());
    QCOMPARE(found["link"].toString(), url + "page2.html");
}

QTEST_APPLESS_MAIN(TestPreviewCopy)
#include "tst_previewcopy.moc"
