/*
 * Tests the site checker against a small site built in a temporary folder. Most cases spoil the
 * site one way per data row, run checkSite and compare each finding as one line of kind, page
 * relative to the site, element and address. CleanSite is the shared fixture: its constructor
 * writes three pages and the files they name, and check() rereads pages and home page from disk,
 * so a spoil must run between construction and check(). Further cases cover a hand-written page, a
 * cancel flag already set, and makeSmallerCopy on a wide picture and on a file that is no picture.
 */
#include "SiteCheck.h"
#include "SiteFixture.h"
#include "SitePages.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace qv;

namespace {

// A small site where every address leads somewhere: the home page with a picture, a background,
// a sound, links to two pages (one a folder down) and to the web; each page links home.
struct CleanSite {
    // Owns the temporary folder; it is removed when the CleanSite goes, so finding paths are only
    // meaningful while the fixture lives.
    QTemporaryDir dir;
    // The site is a subfolder of dir, so dir itself lies outside the site and can hold a real file
    // that a link reaches with ../.
    QString site;

    QString path(const QString &name) const { return QDir(site).filePath(name); }

    static SitePageContent index()
    {
        SitePageContent c;
        c.title = QStringLiteral("Home");
        c.backgroundPicture = QStringLiteral("back.png");
        c.backgroundSound = QStringLiteral("tune.mp3");
        c.body = [](PageDocument &doc) {
            insertPicture(doc, fixturePicture(QStringLiteral("tree.png"), QStringLiteral("tree")));
            insertLink(doc, fixtureLink(QStringLiteral("about.html"), QStringLiteral("about")));
            // The address escapes the blank as %20 while the file is written as "trip one.html";
            // the clean run expects no finding, so the checker resolves the escaped form to the
            // real name.
            insertLink(doc, fixtureLink(QStringLiteral("photos/trip%20one.html"), QStringLiteral("trip")));
            // Web and email links go to webAddresses, not findings; the expected line shows the
            // email address gaining a mailto: prefix.
            insertLink(doc, fixtureLink(QStringLiteral("http://example.com/"), QStringLiteral("web"), LinkKind::Web));
            insertLink(doc, fixtureLink(QStringLiteral("anna@example.com"), QStringLiteral("mail"), LinkKind::Email));
        };
        return c;
    }
    // phoneLines defaults to true; the "page without phone lines" row rewrites about.html with
    // false to get a NoPhoneLines finding.
    static SitePageContent about(bool phoneLines = true)
    {
        SitePageContent c;
        c.title = QStringLiteral("About me");
        c.phoneLines = phoneLines;
        c.body = [](PageDocument &doc) {
            insertPicture(doc, fixturePicture(QStringLiteral("photos/sun.png"), QStringLiteral("sun")));
            // The #top fragment must not stop the address resolving to index.html, since the clean
            // site reports nothing.
            insertLink(doc, fixtureLink(QStringLiteral("index.html#top"), QStringLiteral("home")));
        };
        return c;
    }
    static SitePageContent trip()
    {
        SitePageContent c;
        c.title = QStringLiteral("Trip");
        c.body = [](PageDocument &doc) {
            // The trip page lives in photos/, so sun.png resolves to the same photos/sun.png that
            // about.html names; deleting it yields one finding per page.
            insertPicture(doc, fixturePicture(QStringLiteral("sun.png"), QStringLiteral("sun")));
            // Climbs from photos/ back to the site root, which stays inside the site.
            insertLink(doc, fixtureLink(QStringLiteral("../index.html"), QStringLiteral("home")));
        };
        return c;
    }

    CleanSite()
    {
        site = dir.filePath(QStringLiteral("site"));
        QDir().mkpath(site);
        writeSitePage(path(QStringLiteral("index.html")), index());
        writeSitePage(path(QStringLiteral("about.html")), about());
        writeSitePage(path(QStringLiteral("photos/trip one.html")), trip());
        // Both 60 by 40 pictures stay well under the 2000-wide limit probed by the width rows.
        writePicture(path(QStringLiteral("tree.png")), 60, 40);
        writePicture(path(QStringLiteral("back.png")), 20, 20);
        writePicture(path(QStringLiteral("photos/sun.png")), 60, 40);
        // The sound only has to exist; three bytes are enough for the check.
        QFile tune(path(QStringLiteral("tune.mp3")));
        tune.open(QIODevice::WriteOnly);
        tune.write("ID3");
    }

    // Rereads the folder on every call, so changes made after construction are seen.
    SiteCheckResult check() const { return checkSite(site, readSitePages(site), homePageOf(site)); }
};

// Deletes the page together with its guidePath, colourPath and listPath companions, so the "page
// deleted" row leaves only the dangling link to report.
void removePage(const QString &path)
{
    for (const QString &p : {path, guidePath(path), colourPath(path), listPath(path)})
        QFile::remove(p);
}

using Spoil = std::function<void(CleanSite &)>;

QString kindName(SiteFinding::Kind kind)
{
    switch (kind) {
    case SiteFinding::Kind::MissingFile: return QStringLiteral("missing");
    case SiteFinding::Kind::OutsideSite: return QStringLiteral("outside");
    case SiteFinding::Kind::Orphan: return QStringLiteral("orphan");
    case SiteFinding::Kind::NoPhoneLines: return QStringLiteral("no phone lines");
    case SiteFinding::Kind::LargePicture: return QStringLiteral("large picture");
    case SiteFinding::Kind::WebAddress: return QStringLiteral("web");
    }
    // Reached only for a value outside the listed kinds; it renders as an empty kind.
    return {};
}

// A finding as one line: kind | page | element | address.
QString line(const CleanSite &s, const SiteFinding &f)
{
    // For page-level findings element and address are empty, giving lines such as "orphan |
    // photos/lonely.html |  | ".
    return kindName(f.kind) + QStringLiteral(" | ") + QDir(s.site).relativeFilePath(f.pagePath) +
           QStringLiteral(" | ") + f.element + QStringLiteral(" | ") + f.address;
}

QStringList lines(const CleanSite &s, const QList<SiteFinding> &findings)
{
    QStringList all;
    for (const SiteFinding &f : findings)
        all << line(s, f);
    return all;
}

} // namespace

class TestSiteCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanSiteHasNothing()
    {
        CleanSite s;
        const SiteCheckResult result = s.check();
        // QStringList comparison is order-sensitive, so this also pins the order in which findings
        // are produced.
        QCOMPARE(lines(s, result.findings), QStringList());
        QVERIFY(!result.cancelled);
        // The web's addresses are listed apart, never fetched.
        QCOMPARE(
            lines(s, result.webAddresses),
            QStringList({"web | index.html | Link: http://example.com/ Keyword: web | http://example.com/",
                         "web | index.html | Link: mailto:anna@example.com Keyword: mail | mailto:anna@example.com"}));
    }

    // Each row pairs one spoil with the exact, ordered list of lines the check must report.
    void findings_data()
    {
        QTest::addColumn<Spoil>("spoil");
        QTest::addColumn<QStringList>("findings");
        QTest::newRow("picture deleted") << Spoil([](CleanSite &s) {
            QFile::remove(s.path(QStringLiteral("tree.png")));
        }) << QStringList{"missing | index.html | Picture: tree.png Keyword: tree | tree.png"};
        QTest::newRow("picture in another folder deleted")
            << Spoil([](CleanSite &s) { QFile::remove(s.path(QStringLiteral("photos/sun.png"))); })
            << QStringList{"missing | about.html | Picture: photos/sun.png Keyword: sun | photos/sun.png",
                           "missing | photos/trip one.html | Picture: sun.png Keyword: sun | sun.png"};
        QTest::newRow("page deleted") << Spoil([](CleanSite &s) {
            removePage(s.path(QStringLiteral("about.html")));
        }) << QStringList{"missing | index.html | Link: about.html Keyword: about | about.html"};
        QTest::newRow("background picture deleted")
            << Spoil([](CleanSite &s) { QFile::remove(s.path(QStringLiteral("back.png"))); })
            << QStringList{"missing | index.html | Background picture | back.png"};
        QTest::newRow("background sound deleted")
            << Spoil([](CleanSite &s) { QFile::remove(s.path(QStringLiteral("tune.mp3"))); })
            << QStringList{"missing | index.html | Background sound | tune.mp3"};
        // outside.html is created in dir, the site's parent, so the link names an existing file
        // and is reported as outside rather than missing.
        QTest::newRow("link out of the folder") << Spoil([](CleanSite &s) {
            QFile outside(s.dir.filePath(QStringLiteral("outside.html")));
            outside.open(QIODevice::WriteOnly);
            SitePageContent c = CleanSite::about();
            // The old body is captured by value and called first, so the new page keeps about's
            // picture and home link and adds one more link.
            c.body = [body = c.body](PageDocument &doc) {
                body(doc);
                insertLink(doc, fixtureLink(QStringLiteral("../outside.html"), QStringLiteral("out")));
            };
            writeSitePage(s.path(QStringLiteral("about.html")), c);
        }) << QStringList{"outside | about.html | Link: ../outside.html Keyword: out | ../outside.html"};
        // A copy of the trip page: all its addresses resolve, but no page links to lonely.html, so
        // only the orphan finding remains.
        QTest::newRow("orphan page") << Spoil([](CleanSite &s) {
            SitePageContent c = CleanSite::trip();
            writeSitePage(s.path(QStringLiteral("photos/lonely.html")), c);
        }) << QStringList{"orphan | photos/lonely.html |  | "};
        QTest::newRow("page without phone lines")
            << Spoil([](CleanSite &s) { writeSitePage(s.path(QStringLiteral("about.html")), CleanSite::about(false)); })
            << QStringList{"no phone lines | about.html |  | "};
        // 2100 wide is reported while the next row's 2000 is not, so exactly 2000 pixels is still
        // allowed.
        QTest::newRow("picture too wide")
            << Spoil([](CleanSite &s) { writePicture(s.path(QStringLiteral("tree.png")), 2100, 30); })
            << QStringList{"large picture | index.html | Picture: tree.png Keyword: tree | tree.png"};
        QTest::newRow("picture just wide enough")
            << Spoil([](CleanSite &s) { writePicture(s.path(QStringLiteral("tree.png")), 2000, 30); }) << QStringList();
        // Appending LargePictureBytes zero bytes to the 20 by 20 background pushes its size past
        // that amount, so the file size alone triggers the finding.
        QTest::newRow("picture over a megabyte") << Spoil([](CleanSite &s) {
            QFile file(s.path(QStringLiteral("back.png")));
            file.open(QIODevice::Append);
            file.write(QByteArray(LargePictureBytes, '\0'));
        }) << QStringList{"large picture | index.html | Background picture | back.png"};
    }
    void findings()
    {
        QFETCH(Spoil, spoil);
        QFETCH(QStringList, findings);
        // A fresh site per row, so spoils never leak into one another.
        CleanSite s;
        spoil(s);
        const SiteCheckResult result = s.check();
        QCOMPARE(lines(s, result.findings), findings);
        // Beyond the line format, every finding must carry a message, and a missing-file finding
        // must point at a path that really is absent.
        for (const SiteFinding &f : result.findings) {
            QVERIFY(!f.message.isEmpty());
            if (f.kind == SiteFinding::Kind::MissingFile)
                QVERIFY(!QFileInfo::exists(f.filePath));
        }
    }

    // A page made with another program: tags in any case, quoted values, escapes in addresses,
    // addresses with fragments and queries, in-page addresses.
    void pageMadeElsewhere()
    {
        // The background file has a blank in its name, matching the %20 escape in the page's body
        // tag.
        CleanSite s;
        writePicture(s.path(QStringLiteral("bg x.png")), 10, 10);
        QFile page(s.path(QStringLiteral("hand.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>By hand</title></head>\n"
                   "<body background=\"bg%20x.png\" text='black'>\n"
                   "<a href='index.html#top'>Home</a> <a href=\"about.html?lang=en\">About</a>\n"
                   "<IMG src = \"missing pic.png\" alt='x'> <a href=\"#top\">Top</a> <a href=\"\">Nowhere</a>\n"
                   "<a href=javascript:void(0)>Script</a> <A HREF=\"HTTPS://Example.org/x\">x</A>\n"
                   "<a href=\"ftp://files.example.org/a.zip\">zip</a> <a href=\"photos/\">Photos</a>\n"
                   "<!-- <img src=\"commented.png\"> -->\n"
                   "<script>document.write('<img src=\"scripted.png\">')</script>\n"
                   "<form action=\"cgi/send.py\" method=post></form><embed src='clip.swf'>\n"
                   "</body></html>\n");
        page.close();
        const SiteCheckResult result = s.check();
        // Page-level findings come first, then missing files in page order. Commented and scripted
        // images, #top, the empty and javascript: links, the query on about.html and the folder
        // link photos/ yield nothing; elements here are the raw tag text.
        QCOMPARE(lines(s, result.findings),
                 QStringList({"no phone lines | hand.html |  | ", "orphan | hand.html |  | ",
                              "missing | hand.html | <IMG src = \"missing pic.png\" alt='x'> | missing pic.png",
                              "missing | hand.html | <form action=\"cgi/send.py\" method=post> | cgi/send.py",
                              "missing | hand.html | <embed src='clip.swf'> | clip.swf"}));
        // Web addresses are checked with contains, so their order and any other entries are left
        // open.
        const QStringList web = lines(s, result.webAddresses);
        QVERIFY(web.contains("web | hand.html | <A HREF=\"HTTPS://Example.org/x\"> | HTTPS://Example.org/x"));
        QVERIFY(web.contains(
            "web | hand.html | <a href=\"ftp://files.example.org/a.zip\"> | ftp://files.example.org/a.zip"));
    }

    void cancelled()
    {
        CleanSite s;
        // The flag is set before the call, so the check must stop at once and report cancelled
        // with no findings.
        std::atomic_bool cancel{true};
        const SiteCheckResult result = checkSite(s.site, readSitePages(s.site), homePageOf(s.site), &cancel);
        QVERIFY(result.cancelled);
        QVERIFY(result.findings.isEmpty());
    }

    void smallerCopy()
    {
        QTemporaryDir dir;
        const QString wide = dir.filePath(QStringLiteral("wide.png"));
        // 2100 by 210 is scaled to width 2000 keeping the ratio: 210 × 2000 / 2100 = 200, hence
        // the expected 2000 by 200.
        QVERIFY(writePicture(wide, 2100, 210));
        // The original's bytes are kept so the test can prove the copy left the source untouched.
        const QByteArray before = [&] {
            QFile f(wide);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        QString error;
        const QString copy = makeSmallerCopy(wide, &error);
        QCOMPARE(error, QString());
        QCOMPARE(copy, dir.filePath(QStringLiteral("wide-small.png")));
        QCOMPARE(QImageReader(copy).size(), QSize(2000, 200));
        QFile original(wide);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), before);
        // A second copy does not overwrite the first.
        QCOMPARE(makeSmallerCopy(wide), dir.filePath(QStringLiteral("wide-small-2.png")));

        const QString notPicture = dir.filePath(QStringLiteral("broken.png"));
        QFile broken(notPicture);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        // A file that is no picture gives an empty path, with an error naming the file.
        QCOMPARE(makeSmallerCopy(notPicture, &error), QString());
        QVERIFY(error.contains(QStringLiteral("broken.png")));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestSiteCheck)
#include "tst_sitecheck.moc"
