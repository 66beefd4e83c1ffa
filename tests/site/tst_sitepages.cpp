/*
 * Checks the site reader through temporary folders. readSitePages walks a folder and returns one
 * SitePage for each .html or .htm file, with a title taken from near the top of the file, an
 * address relative to the folder and an absolute path. titles runs each page body from titles_data
 * through a folder holding one file. addressOrder and hiddenAndOutsidePassedOver check which files
 * are taken and in what order, and cancelledEarly covers the cancel flag and a missing folder.
 * siteAddresses covers the relative address from one page to another, homePage the choice of index
 * file, and each test makes its own QTemporaryDir, so nothing carries over between them.
 */
#include "SiteFixture.h"
#include "SitePages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

class TestSitePages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs page bytes with the title the reader should find. In the chunk-edge row, 4 +
    // 8172 + 3 bytes come before <TITLE>, so </TITLE> starts at byte 8190 and runs across the 8192
    // mark.
    void titles_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("title");
        // CRLF line breaks and leading bytes before <HEAD> don't get in the way, and only the text
        // between the tags comes back.
        QTest::newRow("as the program writes it")
            << QByteArray("\xEF\xBB\xBF<HEAD>\r\n<TITLE>My Garden</TITLE>\r\n</HEAD>\r\n")
            << QStringLiteral("My Garden");
        // A page without a TITLE element gives a null QString, yet the page is still listed, as
        // titles() checks.
        QTest::newRow("no title") << QByteArray("<HTML><BODY>Hello</BODY></HTML>") << QString();
        // Blanks, tabs and line breaks inside the title fold to single spaces and the ends are
        // trimmed, so '\r\n   Trip to\r\n\tthe   sea  \n' gives 'Trip to the sea'.
        QTest::newRow("title over lines")
            << QByteArray("<title>\r\n   Trip to\r\n\tthe   sea  \n</title>") << QStringLiteral("Trip to the sea");
        // Entities stay undecoded, so the title is the raw text between the tags.
        QTest::newRow("entities left as they are")
            << QByteArray("<TITLE>Fish &amp; Chips &eacute;</TITLE>") << QStringLiteral("Fish &amp; Chips &eacute;");
        // Tag names match in any mix of case, and the opening tag may carry attributes.
        QTest::newRow("any case, with attributes")
            << QByteArray("<Title lang=en>Home</tItle>") << QStringLiteral("Home");
        // A tag whose name only begins with TITLE doesn't count, so the reader must see the name
        // end before taking it.
        QTest::newRow("not a titlebar tag")
            << QByteArray("<TITLEBAR>x</TITLEBAR><TITLE>Real</TITLE>") << QStringLiteral("Real");
        // Byte 0xE9 on its own isn't valid UTF-8, and the expected title shows it read as
        // Windows-1252.
        QTest::newRow("Windows-1252") << QByteArray("<TITLE>Caf\xE9</TITLE>") << QStringLiteral("Caf\u00E9");
        // The closing tag straddles the edge of a chunk read.
        QTest::newRow("across a chunk's edge")
            << (QByteArray("<!--") + QByteArray(8192 - 20, 'x') + QByteArray("--><TITLE>Edge</TITLE>"))
            << QStringLiteral("Edge");
        // The title starts past 4 + 71680 bytes of comment, so the reader gives up before it and
        // returns no title.
        QTest::newRow("title too far down to be a head's")
            << (QByteArray("<!--") + QByteArray(70 * 1024, 'x') + QByteArray("--><TITLE>Far</TITLE>")) << QString();
        // A TITLE that is never closed still yields its text up to the end of what was read.
        QTest::newRow("unclosed title runs to what was read")
            << QByteArray("<TITLE>Half a title") << QStringLiteral("Half a title");
    }
    // Writes the row's bytes as the only file, so the one SitePage returned must carry that title,
    // the bare file name as its address and the absolute path.
    void titles()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, title);
        QTemporaryDir dir;
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("page.html")), page));
        const QList<SitePage> pages = readSitePages(dir.path());
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].title, title);
        QCOMPARE(pages[0].address, QStringLiteral("page.html"));
        QCOMPARE(pages[0].path, QDir(dir.path()).absoluteFilePath(QStringLiteral("page.html")));
    }

    // Only .html, .htm and .HTML files are listed, at any depth. The expected order ignores case,
    // putting 'sub/...' before 'Sub2/...' since '/' sorts before '2', and blanks in names come
    // back as %20.
    void addressOrder()
    {
        QTemporaryDir dir;
        for (const char *name : {"b.html", "A.html", "c.htm", "notes.txt", "picture.png", "sub/a.html", "Sub2/x.HTML",
                                 "sub/deeper/d.html", "zz folder/p q.html", "a2.html"})
            QVERIFY(writeFixtureFile(dir.filePath(QLatin1String(name)), "<TITLE>t</TITLE>"));
        QCOMPARE(addressesOf(readSitePages(dir.path())),
                 QStringList({"A.html", "a2.html", "b.html", "c.htm", "sub/a.html", "sub/deeper/d.html", "Sub2/x.HTML",
                              "zz%20folder/p%20q.html"}));
    }

    // The expected list has neither the dot-named file nor the .git folder's page, nor anything
    // reached through out, which leads to another temporary folder.
    void hiddenAndOutsidePassedOver()
    {
        QTemporaryDir outside;
        QVERIFY(writeFixtureFile(outside.filePath(QStringLiteral("elsewhere.html")), "<TITLE>x</TITLE>"));
        QTemporaryDir dir;
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("index.html")), "<TITLE>x</TITLE>"));
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral(".hidden.html")), "<TITLE>x</TITLE>"));
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral(".git/page.html")), "<TITLE>x</TITLE>"));
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("inner/page.html")), "<TITLE>x</TITLE>"));
        QVERIFY(QFile::link(outside.path(), dir.filePath(QStringLiteral("out"))));
        // A link back into the site is read once, by its first name.
        QVERIFY(QFile::link(dir.path(), dir.filePath(QStringLiteral("inner/loop"))));
        QCOMPARE(addressesOf(readSitePages(dir.path())), QStringList({"index.html", "inner/page.html"}));
    }

    void cancelledEarly()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 5; ++i)
            QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("p%1.html").arg(i)), "<TITLE>t</TITLE>"));
        // The flag is already set before the call, so the walk must check it before collecting any
        // page.
        std::atomic_bool cancel{true};
        QVERIFY(readSitePages(dir.path(), &cancel).isEmpty());
        QCOMPARE(readSitePages(dir.path()).size(), 5);
        // A path that doesn't exist gives an empty list rather than an error.
        QVERIFY(readSitePages(dir.filePath(QStringLiteral("no such folder"))).isEmpty());
    }

    // Each row gives two absolute file paths and the address from the first page to the second.
    // Shared folders are dropped, each folder below the shared one costs '../', and blanks become
    // %20. In 'across', /s/a and /s/b share /s, so one step up and then down into b gives
    // ../b/y.html.
    void siteAddresses_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("address");
        QTest::newRow("same folder") << "/s/a.html"
                                     << "/s/b.html"
                                     << "b.html";
        QTest::newRow("sub folder") << "/s/index.html"
                                    << "/s/photos/trip.html"
                                    << "photos/trip.html";
        QTest::newRow("two down") << "/s/index.html"
                                  << "/s/a/b/c.html"
                                  << "a/b/c.html";
        QTest::newRow("up") << "/s/photos/trip.html"
                            << "/s/index.html"
                            << "../index.html";
        QTest::newRow("across") << "/s/a/x.html"
                                << "/s/b/y.html"
                                << "../b/y.html";
        QTest::newRow("blanks") << "/s/index.html"
                                << "/s/my pages/a b.html"
                                << "my%20pages/a%20b.html";
        QTest::newRow("blanks up") << "/s/my pages/a b.html"
                                   << "/s/my pics/sun.png"
                                   << "../my%20pics/sun.png";
        // A page's address to itself is its bare file name, not an empty string.
        QTest::newRow("itself") << "/s/a.html"
                                << "/s/a.html"
                                << "a.html";
    }
    void siteAddresses()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, address);
        QCOMPARE(siteAddress(from, to), address);
    }

    // The home page is looked for only at the folder's top, so sub/index.html doesn't count.
    // index.htm is taken when it is alone, and once index.html also exists, index.html wins.
    void homePage()
    {
        QTemporaryDir dir;
        QCOMPARE(homePageOf(dir.path()), QString());
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("sub/index.html")), "x"));
        QCOMPARE(homePageOf(dir.path()), QString());
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("index.htm")), "x"));
        QCOMPARE(homePageOf(dir.path()), QDir(dir.path()).absoluteFilePath(QStringLiteral("index.htm")));
        QVERIFY(writeFixtureFile(dir.filePath(QStringLiteral("index.html")), "x"));
        QCOMPARE(homePageOf(dir.path()), QDir(dir.path()).absoluteFilePath(QStringLiteral("index.html")));
    }
};

QTEST_GUILESS_MAIN(TestSitePages)
#include "tst_sitepages.moc"
