// The site of a page's folder with 2,000 pages of about 50 KB each, as the program writes them:
// reading its pages with their titles, and checking its local addresses.
#include "SiteCheck.h"
#include "SiteFixture.h"
#include "SitePages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// 20 folders of 100 pages give 2,000 pages; with index.html that is the 2,001 the first benchmark
// expects.
constexpr int Folders = 20;
constexpr int PagesPerFolder = 100;
constexpr int Pictures = 20;
constexpr int PageBytes = 50 * 1024;

// The folder number is i / 100 + 1, padded to two digits, so 0 gives "part01/page 0.html" and 150
// gives "part02/page 150.html". The blank in the name is why the index writes it as %20.
QString pageName(int i)
{
    return QStringLiteral("part%1/page %2.html").arg(i / PagesPerFolder + 1, 2, 10, QLatin1Char('0')).arg(i);
}

// A figure of the process's memory in kB from /proc/self/status ("VmRSS", "VmHWM" for its peak).
qint64 memoryKb(QByteArrayView field)
{
    // Gives -1 when the file can't be opened or has no such field. A line like "VmRSS:   1234 kB"
    // gives 1234, and a colon is required right after the field name so that a longer name with
    // the same start is not taken.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field) && line.mid(field.size()).startsWith(':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}
// Starts measuring the peak afresh.
bool resetPeak()
{
    // Writing 5 to clear_refs resets the peak resident size on Linux; where this fails, the check
    // prints no peak.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace

class BenchSite : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_site;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_site = m_dir.filePath(QStringLiteral("site"));
        QElapsedTimer made;
        made.start();
        for (int p = 0; p < Pictures; ++p)
            QVERIFY(writePicture(QDir(m_site).filePath(QStringLiteral("pictures/pic%1.png").arg(p)), 60 + p, 40));
        const QString filler = QStringLiteral("A line of the page's text, as a beginner types it into the text "
                                              "dialog, with a few words about the garden and the sea. ")
                                   .repeated(4);
        const int all = Folders * PagesPerFolder;
        SitePageContent index;
        index.title = QStringLiteral("Home");
        // The home page links to the first page of each folder.
        index.body = [&](PageDocument &doc) {
            for (int f = 0; f < Folders; ++f)
                insertLink(doc, fixtureLink(QString(pageName(f * PagesPerFolder)).replace(u' ', QStringLiteral("%20")),
                                            QStringLiteral("part%1").arg(f)));
        };
        QVERIFY(writeSitePage(QDir(m_site).filePath(QStringLiteral("index.html")), index));
        for (int i = 0; i < all; ++i) {
            const QString path = QDir(m_site).filePath(pageName(i));
            SitePageContent page;
            page.title = QStringLiteral("Page %1 of the garden").arg(i);
            page.backgroundPicture = QStringLiteral("../pictures/pic%1.png").arg(i % Pictures);
            // Each page shows 8 pictures from i % 20 onward and links home, to the next and the
            // previous page, wrapping around (page 0's back link goes to page 1999), and to one
            // web address.
            page.body = [&](PageDocument &doc) {
                for (int p = 0; p < 8; ++p)
                    insertPicture(doc, fixturePicture(QStringLiteral("../pictures/pic%1.png").arg((i + p) % Pictures),
                                                      QStringLiteral("pic%1").arg(p)));
                insertLink(doc, fixtureLink(QStringLiteral("../index.html"), QStringLiteral("home")));
                insertLink(doc, fixtureLink(siteAddress(path, QDir(m_site).filePath(pageName((i + 1) % all))),
                                            QStringLiteral("next")));
                insertLink(doc, fixtureLink(siteAddress(path, QDir(m_site).filePath(pageName((i + all - 1) % all))),
                                            QStringLiteral("back")));
                insertLink(doc, fixtureLink(QStringLiteral("https://example.com/garden/%1").arg(i),
                                            QStringLiteral("web"), LinkKind::Web));
                // Text elements are added until the HTML reaches 50 KB; the appended count keeps
                // each filler text distinct.
                for (int t = 0; doc.htmlText().size() < PageBytes; ++t)
                    insertTextElement(doc, fixtureText(filler + QString::number(t)));
            };
            QVERIFY(writeSitePage(path, page));
        }
        qInfo("Site of %d pages made in %lld ms", all + 1, qint64(made.elapsed()));
    }

    void readPages()
    {
        QList<SitePage> pages;
        // Reading 2,001 files is measured once rather than repeated.
        QBENCHMARK_ONCE
        {
            pages = readSitePages(m_site);
        }
        QCOMPARE(pages.size(), Folders * PagesPerFolder + 1);
        // The compare expects index.html first and page 0 second in the order readSitePages gives.
        QCOMPARE(pages[1].title, QStringLiteral("Page 0 of the garden"));
    }

    void checkLocalAddresses()
    {
        // The pages are read before the measured block, and the resident figure is taken before
        // the peak reset, so only the check counts.
        const QList<SitePage> pages = readSitePages(m_site);
        const qint64 before = memoryKb("VmRSS");
        const bool peakKnown = resetPeak();
        SiteCheckResult result;
        QBENCHMARK_ONCE
        {
            result = checkSite(m_site, pages, homePageOf(m_site));
        }
        if (peakKnown)
            qInfo("Peak resident memory during the check: %lld kB above the %lld kB before it",
                  memoryKb("VmHWM") - before, before);
        // Every local address points to a written file, so no finding is expected; the one web
        // link per page gives 2,000 web addresses.
        QCOMPARE(result.findings.size(), 0);
        QCOMPARE(result.webAddresses.size(), Folders * PagesPerFolder);
    }
};

QTEST_GUILESS_MAIN(BenchSite)
#include "bench_site.moc"
