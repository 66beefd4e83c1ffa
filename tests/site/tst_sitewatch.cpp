/*
 * Checks SiteWatch, which follows a folder. After setFolder it reads the site, emits pagesRead
 * with the list and keeps pages() current as files are added, renamed or removed, also in folders
 * made after the watch began. The tests wait on the signal or poll pages() with time limits, since
 * the reading isn't done inside the test's own calls. Setting another folder drops the first, and
 * an empty name clears the list.
 */
#include "SiteFixture.h"
#include "SiteWatch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

class TestSiteWatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsChangesOutsideTheProgram()
    {
        QTemporaryDir dir;
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("index.html")), "<TITLE>Home</TITLE>"));
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("photos/trip.html")), "<TITLE>Trip</TITLE>"));
        SiteWatch watch;
        QSignalSpy read(&watch, &SiteWatch::pagesRead);
        watch.setFolder(dir.path());
        // folder() gives the new path at once, while pages() fills only once pagesRead has
        // arrived.
        QCOMPARE(watch.folder(), dir.path());
        QVERIFY(read.wait(5000));
        QCOMPARE(addressesOf(watch.pages()), QStringList({"index.html", "photos/trip.html"}));
        QCOMPARE(watch.pages()[0].title, QStringLiteral("Home"));

        // A page added in a folder below.
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("photos/sea.html")), "<TITLE>Sea</TITLE>"));
        QTRY_COMPARE_WITH_TIMEOUT(addressesOf(watch.pages()),
                                  QStringList({"index.html", "photos/sea.html", "photos/trip.html"}), 5000);
        // A page renamed, then one removed.
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("index.html")), dir.filePath(QStringLiteral("home.html"))));
        QTRY_COMPARE_WITH_TIMEOUT(addressesOf(watch.pages()),
                                  QStringList({"home.html", "photos/sea.html", "photos/trip.html"}), 5000);
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("photos/trip.html"))));
        QTRY_COMPARE_WITH_TIMEOUT(addressesOf(watch.pages()), QStringList({"home.html", "photos/sea.html"}), 5000);
        // The signal count is kept so the later folder's pages can be shown to bring new readings,
        // and the last signal's argument carries the same list as pages().
        const int readings = int(read.size());
        QCOMPARE(addressesOf(read.last()[0].value<QList<SitePage>>()), QStringList({"home.html", "photos/sea.html"}));

        // A folder made later is watched too.
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("later/one.html")), "<TITLE>One</TITLE>"));
        QTRY_VERIFY_WITH_TIMEOUT(addressesOf(watch.pages()).contains(QStringLiteral("later/one.html")), 5000);
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("later/two.html")), "<TITLE>Two</TITLE>"));
        QTRY_VERIFY_WITH_TIMEOUT(addressesOf(watch.pages()).contains(QStringLiteral("later/two.html")), 5000);
        QVERIFY(read.size() > readings);
    }

    void anotherFolder()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(writeFixtureFile(first.filePath(QStringLiteral("a.html")), "<TITLE>A</TITLE>"));
        QVERIFY(writeFixtureFile(second.filePath(QStringLiteral("b.html")), "<TITLE>B</TITLE>"));
        SiteWatch watch;
        QSignalSpy read(&watch, &SiteWatch::pagesRead);
        watch.setFolder(first.path());
        // Two setFolder calls in a row, so the first signal to arrive must already hold the second
        // folder's list.
        watch.setFolder(second.path());
        QVERIFY(read.wait(5000));
        QCOMPARE(addressesOf(watch.pages()), QStringList({"b.html"}));
        // The first folder is no longer followed.
        QVERIFY(writeFixtureFile(first.filePath(QStringLiteral("c.html")), "<TITLE>C</TITLE>"));
        // 600 ms gives the watch time to pick up c.html, had it still followed the first folder.
        QTest::qWait(600);
        QCOMPARE(addressesOf(watch.pages()), QStringList({"b.html"}));
        // An empty name stops the watch, and pages() empties.
        watch.setFolder(QString());
        QTRY_VERIFY_WITH_TIMEOUT(watch.pages().isEmpty(), 2000);
    }
};

QTEST_GUILESS_MAIN(TestSiteWatch)
#include "tst_sitewatch.moc"
