/*
 * Checks renameSitePage, which moves a page together with its companion files, named by guidePath,
 * colourPath and listPath, and rewrites every link to it in the site's other pages. RenameSite
 * builds a small site of three pages and a picture in a temporary folder, and each test takes a
 * fresh one. A test reads the page list with readSitePages, renames about.html, then reads the
 * pages back with readPageFiles to see that HTML, guide text and list entries agree. The open-page
 * tests pass the editor's page as a last argument and leave its links to retargetLinks or
 * movePageLinks. The refusal and failure tests compare a snapshot of every file before and after,
 * so a rename that stops must leave the folder byte for byte as it was.
 */
#include "SafeWrite.h"
#include "SiteCheck.h"
#include "SiteFixture.h"
#include "SitePages.h"
#include "SiteRename.h"
#include "TextFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// A site where two pages link to about.html, one from a folder below, and about.html links to
// both of them, to itself and to a picture.
struct RenameSite {
    // files() walks this folder, one level above the site, so a stray file left beside the site
    // folder would still show in the snapshot.
    QTemporaryDir dir;
    QString site;

    // Joins a name given relative to the site, so 'photos/trip.html' gives the file in the site's
    // photos folder.
    QString path(const QString &name) const { return QDir(site).filePath(name); }

    // Each body callback inserts links through the document calls the editor uses, so each written
    // page carries HTML, guide and list entries that match. The trip page's link carries #me and
    // about.html's self link carries #top, so a rename must keep fragments.
    RenameSite()
    {
        site = dir.filePath(QStringLiteral("site"));
        SitePageContent index;
        index.title = QStringLiteral("Home");
        index.body = [](PageDocument &doc) {
            insertLink(doc, fixtureLink(QStringLiteral("about.html"), QStringLiteral("about")));
            insertLink(doc, fixtureLink(QStringLiteral("photos/trip.html"), QStringLiteral("trip")));
        };
        writeSitePage(path(QStringLiteral("index.html")), index);
        SitePageContent trip;
        trip.title = QStringLiteral("Trip");
        trip.body = [](PageDocument &doc) {
            insertLink(doc, fixtureLink(QStringLiteral("../index.html"), QStringLiteral("home")));
            insertLink(doc, fixtureLink(QStringLiteral("../about.html#me"), QStringLiteral("about")));
        };
        writeSitePage(path(QStringLiteral("photos/trip.html")), trip);
        SitePageContent about;
        about.title = QStringLiteral("About");
        about.body = [](PageDocument &doc) {
            insertPicture(doc, fixturePicture(QStringLiteral("tree.png"), QStringLiteral("tree")));
            insertLink(doc, fixtureLink(QStringLiteral("index.html"), QStringLiteral("home")));
            insertLink(doc, fixtureLink(QStringLiteral("photos/trip.html"), QStringLiteral("trip")));
            insertLink(doc, fixtureLink(QStringLiteral("about.html#top"), QStringLiteral("self")));
        };
        writeSitePage(path(QStringLiteral("about.html")), about);
        // The 60 by 40 size shows up later as 'Height 40' in the moved page's guide text.
        writePicture(path(QStringLiteral("tree.png")), 60, 40);
    }

    // Every file of the site and its bytes.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> all;
        // QDir::Hidden takes dot-named files into the snapshot too, so a hidden file left behind
        // would make two snapshots differ.
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // An unreadable file is kept under a fixed marker rather than dropped, so it still
            // counts in the comparison.
            all.insert(file, readFileBytes(file).value_or("(unreadable)"));
        }
        return all;
    }
};

PageRead readBack(const QString &path)
{
    return readPageFiles(path);
}

} // namespace

class TestSiteRename : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // fromIndex and fromTrip are the addresses each linking page must hold after the move. For
    // 'folder below' the page lands beside trip.html, so trip reaches it as me.html while
    // index.html needs photos/me.html.
    void renameUpdatesEveryLink_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("fromIndex"); // the new address from index.html
        QTest::addColumn<QString>("fromTrip");  // and from photos/trip.html
        QTest::newRow("same folder") << "contact.html"
                                     << "contact.html"
                                     << "../contact.html";
        QTest::newRow("name with blanks") << "about us.htm"
                                          << "about%20us.htm"
                                          << "../about%20us.htm";
        QTest::newRow("folder below") << "photos/me.html"
                                      << "photos/me.html"
                                      << "me.html";
    }
    // Renames about.html with no page open and expects exactly index.html and photos/trip.html as
    // changed, one link each. linksChanged is therefore 2, even though the moved page's self link
    // also changes.
    void renameUpdatesEveryLink()
    {
        QFETCH(QString, newName);
        QFETCH(QString, fromIndex);
        QFETCH(QString, fromTrip);
        RenameSite s;
        const QString oldPath = s.path(QStringLiteral("about.html"));
        const QString newPath = s.path(newName);
        const SiteRenameResult result = renameSitePage(s.site, readSitePages(s.site), oldPath, newPath);
        QVERIFY2(result.ok, qPrintable(result.failure));
        QCOMPARE(result.changedPages,
                 QStringList({s.path(QStringLiteral("index.html")), s.path(QStringLiteral("photos/trip.html"))}));
        QCOMPARE(result.linksChanged, 2);

        // The page and its companions moved together, and still agree.
        for (const QString &p : {oldPath, guidePath(oldPath), colourPath(oldPath), listPath(oldPath)})
            QVERIFY2(!QFileInfo::exists(p), qPrintable(p));
        for (const QString &p : {newPath, guidePath(newPath), colourPath(newPath), listPath(newPath)})
            QVERIFY2(QFileInfo::exists(p), qPrintable(p));

        // Each linking page and what its link to about.html must now read, with trip's #me kept.
        const struct {
            QString page, address, fragment;
        } linking[] = {{QStringLiteral("index.html"), fromIndex, QString()},
                       {QStringLiteral("photos/trip.html"), fromTrip, QStringLiteral("#me")}};
        for (const auto &l : linking) {
            const PageRead read = readBack(s.path(l.page));
            QCOMPARE(read.status, PageRead::Status::Opened);
            QVERIFY(!read.foreignCompanions);
            // The text searched for includes the <!--about--> marker right before the anchor, so
            // the rewritten anchor must still follow its keyword.
            QVERIFY2(
                read.html->contains(QStringLiteral("<!--about--><A HREF=") + l.address + l.fragment + QLatin1Char('>')),
                qPrintable(*read.html));
            QVERIFY2(read.guide.contains(QStringLiteral("Link to ") + l.address + l.fragment +
                                         QStringLiteral(", Keyword about")),
                     qPrintable(read.guide));
            QVERIFY(read.entries.contains(QStringLiteral("Link: ") + l.address + l.fragment +
                                          QStringLiteral(" Keyword: about")));
            // No trace of the old name may stay in the HTML, fragment or not.
            QVERIFY(!read.html->contains(QStringLiteral("about.html")));
            // The page's element is still found by its entry, as the editor looks it up.
            QVERIFY(locateLink(QStringLiteral("Link: ") + l.address + l.fragment + QStringLiteral(" Keyword: about"),
                               *read.html, read.guide));
        }
        // The moved page must open with every companion present and none taken for another page's.
        const PageRead moved = readBack(newPath);
        QCOMPARE(moved.status, PageRead::Status::Opened);
        QVERIFY(!moved.foreignCompanions);
        QVERIFY(moved.missingCompanions.isEmpty());
        // Its own link to itself follows it.
        QVERIFY2(moved.html->contains(QStringLiteral("<A HREF=") +
                                      QFileInfo(newPath).fileName().replace(u' ', QStringLiteral("%20")) +
                                      QStringLiteral("#top>")),
                 qPrintable(*moved.html));
        // Every address of the site still leads to its file.
        const QList<SitePage> pages = readSitePages(s.site);
        // Only missing-file and outside-the-site findings fail the test, and other kinds are
        // allowed.
        for (const SiteFinding &f : checkSite(s.site, pages, homePageOf(s.site)).findings)
            QVERIFY2(f.kind != SiteFinding::Kind::MissingFile && f.kind != SiteFinding::Kind::OutsideSite,
                     qPrintable(f.pagePath + QStringLiteral(": ") + f.message));
    }

    // The page open in the editor is neither read nor written: its links are the editor's to change.
    void openPageLeftToTheEditor()
    {
        RenameSite s;
        const QString index = s.path(QStringLiteral("index.html"));
        const QByteArray before = readFileBytes(index).value();
        const QString newPath = s.path(QStringLiteral("contact.html"));
        // The last argument names the page open in the editor. Its file is left alone, so only
        // trip.html counts as changed and index.html's bytes match the copy taken before.
        const SiteRenameResult result =
            renameSitePage(s.site, readSitePages(s.site), s.path(QStringLiteral("about.html")), newPath, index);
        QVERIFY2(result.ok, qPrintable(result.failure));
        QCOMPARE(result.changedPages, QStringList({s.path(QStringLiteral("photos/trip.html"))}));
        QCOMPARE(readFileBytes(index).value(), before);

        // Loads the file into an in-memory page and retargets it as the editor would, so one link
        // moves from about.html to contact.html in HTML, guide and list alike.
        StringPage open;
        readPageFiles(index).applyTo(open.doc);
        QCOMPARE(retargetLinks(open.doc, index, s.path(QStringLiteral("about.html")), newPath), 1);
        QVERIFY(open.doc.htmlText().contains(QStringLiteral("<!--about--><A HREF=contact.html>")));
        QVERIFY(open.doc.guideText().contains(QStringLiteral("Link to contact.html, Keyword about")));
        QVERIFY(open.doc.list().entries().contains(QStringLiteral("Link: contact.html Keyword: about")));
        // A second call finds no link left to the old path, so retargetLinks gives 0.
        QCOMPARE(retargetLinks(open.doc, index, s.path(QStringLiteral("about.html")), newPath), 0);
    }

    // The page renamed while open moves as its files are; the editor moves its links.
    void openPageRenamed()
    {
        RenameSite s;
        const QString oldPath = s.path(QStringLiteral("about.html"));
        const QByteArray before = readFileBytes(oldPath).value();
        const QString newPath = s.path(QStringLiteral("photos/about.html"));
        // Here the open page is the one moved, so its file arrives with its bytes unchanged and
        // its relative links are left for the editor.
        const SiteRenameResult result = renameSitePage(s.site, readSitePages(s.site), oldPath, newPath, oldPath);
        QVERIFY2(result.ok, qPrintable(result.failure));
        QCOMPARE(readFileBytes(newPath).value(), before);

        StringPage open;
        readPageFiles(newPath).applyTo(open.doc);
        // Its link to itself keeps its text: the page keeps its name.
        QCOMPARE(movePageLinks(open.doc, oldPath, newPath), 3);
        const QString html = open.doc.htmlText();
        QVERIFY(html.contains(QStringLiteral("<IMG SRC = ../tree.png ")));
        QVERIFY(html.contains(QStringLiteral("<A HREF=../index.html>")));
        QVERIFY(html.contains(QStringLiteral("<A HREF=trip.html>")));
        QVERIFY(html.contains(QStringLiteral("<A HREF=about.html#top>")));
        QVERIFY(open.doc.list().entries().contains(QStringLiteral("Picture: ../tree.png Keyword: tree")));
        QVERIFY(open.doc.guideText().contains(QStringLiteral("Picture - ../tree.png (Height 40")));
        QVERIFY(open.doc.guideText().contains(QStringLiteral("Link to trip.html, Keyword trip")));
    }

    // Each row gives a name that must be refused before any file is touched, an optional file made
    // first, and a piece of the failure text. A companion counts as taken too, so contact.list
    // blocks contact.html.
    void refusedUpFront_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("inTheWay"); // a file made before the rename
        QTest::addColumn<QString>("failure");
        QTest::newRow("name taken") << "index.html"
                                    << ""
                                    << "is there already";
        QTest::newRow("companion in the way") << "contact.html"
                                              << "contact.list"
                                              << "is there already";
        QTest::newRow("not a page") << "about.txt"
                                    << ""
                                    << ".html or .htm";
        QTest::newRow("address breaking") << "about#1.html"
                                          << ""
                                          << "can't hold \"#\"";
        QTest::newRow("hidden") << ".about.html"
                                << ""
                                << "no name";
        QTest::newRow("folder missing") << "nowhere/about.html"
                                        << ""
                                        << "is not there";
        QTest::newRow("file where the folder goes") << "tree.png/about.html"
                                                    << ""
                                                    << "is not there";
        QTest::newRow("outside the site") << "../about.html"
                                          << ""
                                          << "inside its site's folder";
        QTest::newRow("same name") << "about.html"
                                   << ""
                                   << "already has that name";
    }
    // The snapshot is taken after the stray file is made and must come back equal, so a refusal
    // may create no folder, companion or temporary file.
    void refusedUpFront()
    {
        QFETCH(QString, newName);
        QFETCH(QString, inTheWay);
        QFETCH(QString, failure);
        RenameSite s;
        if (!inTheWay.isEmpty())
            QVERIFY(writeFileSafely(s.path(inTheWay), "stray"));
        const QMap<QString, QByteArray> before = s.files();
        const SiteRenameResult result =
            renameSitePage(s.site, readSitePages(s.site), s.path(QStringLiteral("about.html")), s.path(newName));
        QVERIFY(!result.ok);
        QVERIFY2(result.failure.contains(failure), qPrintable(result.failure));
        QCOMPARE(s.files(), before);
    }

    // A page of the site that can't be written stops the rename part way: every file is put back.
    // The page's name leaves no room for the temporary file a safe write makes beside it, which
    // stops the write whoever runs the test.
    void failurePutsEveryFileBack()
    {
        RenameSite s;
        // 245 z's plus '.html' make a 250-byte name, which a 255-byte limit still allows.
        const QString blocked = s.path(QString(245, u'z') + QStringLiteral(".html"));
        SitePageContent c;
        c.title = QStringLiteral("Long name");
        c.body = [](PageDocument &doc) {
            insertLink(doc, fixtureLink(QStringLiteral("about.html"), QStringLiteral("about")));
        };
        // Made with the system's own calls: a safe write can't make it.
        {
            // Builds the page text in memory as RenameSite's pages are built, then writes the
            // encoded bytes through a plain QFile.
            StringPage page;
            page.doc.setHtmlText(QStringLiteral("<TITLE>Long</TITLE>\r\n"));
            page.doc.caretsToEnd();
            c.body(page.doc);
            QFile file(blocked);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(encodeFileText(pageFileText(page.doc.htmlText()), true));
        }
        // The probe name is 250 + 6 = 256 bytes. If a safe write of it succeeds, the file system
        // allows longer names and the failure can't be forced.
        if (writeFileSafely(blocked + QStringLiteral(".probe"), "x"))
            QSKIP("This file system takes names longer than 255 bytes: the write can't be made to fail");
        // Confirms the safe write the rename will try on this page fails.
        QVERIFY(!writeFileSafely(blocked, "x"));

        const QMap<QString, QByteArray> before = s.files();
        // Address order puts about.html and index.html before the name of z's, so the blocked page
        // is written last.
        const QList<SitePage> pages = readSitePages(s.site);
        // Written after index.html, which must be put back.
        QCOMPARE(pages[0].address, QStringLiteral("about.html"));
        QCOMPARE(pages[1].address, QStringLiteral("index.html"));
        QCOMPARE(pages[2].path, blocked);
        // Moving about.html into photos means the blocked page's link to it must be rewritten too,
        // which is where the rename stops.
        const SiteRenameResult result = renameSitePage(s.site, pages, s.path(QStringLiteral("about.html")),
                                                       s.path(QStringLiteral("photos/me.html")));
        QVERIFY(!result.ok);
        // The message must name the failed write and hold no 'put back'. With changedPages empty
        // and the snapshot equal, index.html, already rewritten, was restored and about.html
        // stayed in place.
        QVERIFY2(result.failure.contains(QStringLiteral("could not be written")), qPrintable(result.failure));
        QVERIFY(!result.failure.contains(QStringLiteral("put back")));
        QVERIFY(result.changedPages.isEmpty());
        QCOMPARE(s.files(), before);
    }
};

QTEST_GUILESS_MAIN(TestSiteRename)
#include "tst_siterename.moc"
