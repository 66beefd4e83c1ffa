/*
 * Checks the help books through HelpWindow's lookups and through the viewer. Every topic keyword
 * must lead to a page headed by it with enough text, and Contents must link every topic. Every
 * link in the book must lead to an existing file, and the help on help page must name Back and
 * Contents. One viewer is reused for every topic, and an unknown keyword shows the contents page
 * naming that keyword. Pages are read with QFile from the paths pageOf returns.
 */
#include "HelpWindow.h"
#include "RealServices.h"
#include "UiFixture.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

using namespace qv;

namespace {

// Every Help button's topic, and the main window's Contents.
const QStringList topics = {"Contents",
                            "Start Up",
                            "Text",
                            "Pictures",
                            "Horizontal Line",
                            "Links",
                            "Mail Forms",
                            "One Line Text Box",
                            "Scrolling Text Box",
                            "Check Box",
                            "Radio Button",
                            "Drop Down Menu",
                            "Push Button",
                            "Saving, Undo and Recovery",
                            "Site",
                            "Publishing"};

QString readPage(const QString &resource)
{
    QFile f(resource);
    // An unreadable page gives an empty result, so the emptiness checks fail rather than read on.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QStringList links(const QString &html)
{
    QStringList targets;
    // Only double-quoted href values are found, in any letter case.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    for (auto it = href.globalMatch(html); it.hasNext();)
        targets << it.next().captured(1);
    return targets;
}

int helpWindows()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<HelpWindow *>(w))
            ++n;
    return n;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }
    void everyTopicHasAPage_data();
    void everyTopicHasAPage();
    void contentsLinksEveryTopic();
    void linksLeadToPages();
    void helpOnHelpPage();
    void viewerShowsTopicAndStaysOne();
    void unknownKeywordShowsFirstPage();
};

void TestHelp::everyTopicHasAPage_data()
{
    QTest::addColumn<QString>("keyword");
    // One row per topic, named after it.
    for (const QString &k : topics)
        QTest::newRow(qPrintable(k)) << k;
}

void TestHelp::everyTopicHasAPage()
{
    QFETCH(QString, keyword);
    // Empty means pageOf knows no page for this keyword.
    const QString page = HelpWindow::pageOf(HelpBook, keyword);
    QVERIFY2(!page.isEmpty(), qPrintable(keyword));
    const QString html = readPage(page);
    QVERIFY2(!html.isEmpty(), qPrintable(page));
    // A real topic: its heading is the keyword, and it says something about the window.
    QVERIFY2(html.contains("<h1>" + keyword + "</h1>"), qPrintable(page));
    // Contents is exempt from Example; the 800 counts UTF-16 units of the decoded text.
    QVERIFY2(html.contains("Example") || keyword == "Contents", qPrintable(page));
    QVERIFY2(html.size() > 800, qPrintable(page));
}

void TestHelp::contentsLinksEveryTopic()
{
    const QString contents = readPage(HelpWindow::pageOf(HelpBook, "Contents"));
    const QStringList targets = links(contents);
    for (const QString &k : topics) {
        if (k == "Contents")
            continue;
        // Keeps the name after the last slash, since contents links by file name: a path ending in
        // /links.html gives links.html.
        const QString file = HelpWindow::pageOf(HelpBook, k).section('/', -1);
        QVERIFY2(targets.contains(file), qPrintable(k));
    }
}

void TestHelp::linksLeadToPages()
{
    QStringList pages;
    for (const QString &k : HelpWindow::keywords(HelpBook))
        pages << HelpWindow::pageOf(HelpBook, k);
    // keywords gives one entry per topic of the list above, 16 in all.
    QCOMPARE(pages.size(), topics.size());
    for (const QString &page : pages) {
        // Links resolve in the page's own folder, with the slash kept: a/b/c.html gives a/b/.
        const QString folder = page.left(page.lastIndexOf('/') + 1);
        for (const QString &target : links(readPage(page)))
            QVERIFY2(QFile::exists(folder + target), qPrintable(page + " -> " + target));
    }
}

void TestHelp::helpOnHelpPage()
{
    const QStringList words = HelpWindow::keywords(HelpOnHelpBook);
    QVERIFY(!words.isEmpty());
    const QString html = readPage(HelpWindow::pageOf(HelpOnHelpBook, words.first()));
    QVERIFY(html.contains("Back"));
    QVERIFY(html.contains("Contents"));
}

void TestHelp::viewerShowsTopicAndStaysOne()
{
    RealServices services;
    services.showHelpTopic("Pictures");
    QCOMPARE(helpWindows(), 1);
    // Starts at the first top-level widget, possibly null, then takes the last help window found;
    // with exactly one such window, it is that one.
    auto *viewer = qobject_cast<HelpWindow *>(QApplication::topLevelWidgets().value(0));
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<HelpWindow *>(w))
            viewer = h;
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->currentPage().endsWith("pictures.html"));
    QVERIFY(control<QTextBrowser>(viewer, "browser")->toPlainText().contains("Border Width"));
    // An empty keyword on the help on help book opens its page in the same window.
    services.showHelp(HelpOnHelpBook, QString());
    QCOMPARE(helpWindows(), 1);
    QVERIFY(viewer->currentPage().endsWith("usinghelp.html"));
    // Its own Contents button goes to the program's contents.
    QTest::mouseClick(control<QPushButton>(viewer, "contents"), Qt::LeftButton);
    QVERIFY(viewer->currentPage().endsWith("contents.html"));
    // Back is enabled once the viewer has moved on through several pages.
    QVERIFY(control<QPushButton>(viewer, "back")->isEnabled());
}

void TestHelp::unknownKeywordShowsFirstPage()
{
    // A viewer of its own on the stack, destroyed at the end of the test.
    HelpWindow viewer;
    viewer.showTopic(HelpBook, "No Such Topic");
    // The unknown keyword falls back to contents, whose shown text names the keyword.
    QVERIFY(viewer.currentPage().endsWith("contents.html"));
    QVERIFY(control<QTextBrowser>(&viewer, "browser")->toPlainText().contains("No Such Topic"));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
