// The recent pages, in the main window and on the splash, and where the windows that open beside the main
// window go.
#include "MainWindow.h"
#include "PageSession.h"
#include "RecentPages.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "Twips.h"
#include "UiFixture.h"
#include "WindowPlacement.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

// Lets the placement rows below carry the screen, main window and expected rectangles as QRect
// columns.
Q_DECLARE_METATYPE(QRect)

namespace {

// Writes a page of this title, as Save As would, and so puts it on the recent pages.
void writePage(const QString &path, const QString &title)
{
    // The writer gets services and a recovery folder of its own, so writing a page leaves nothing
    // in the fixture the test builds afterwards.
    ScriptedServices services;
    QTemporaryDir recovery;
    PageSession writer(services, {}, recovery.path());
    writer.page().setHtmlText("<HEAD>\r\n<TITLE>" + title + "</TITLE>\r\n</HEAD>\r\n");
    writer.page().setEntries({"-- Line Break --"});
    // A failure here is recorded, but QVERIFY returns only from this helper, so the calling test
    // goes on.
    QVERIFY(writer.writePageFiles(path));
}

void clearSettings()
{
    QSettings(QStringLiteral("Quorvin"), QStringLiteral("Quorvin")).clear();
}

} // namespace

class TestRecentPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the program remembers stays in the test run's own settings from the start.
    void initTestCase() { setUpTestApplication(); }
    // Runs before every test, so each test starts with no recent pages left by the one before.
    void init() { clearSettings(); }
    void mainWindowOpensARecentPageInOneStep();
    void splashOffersTheRecentPages();
    void splashWithoutRecentPagesIsAsBefore();
    void windowsOpenBesideTheMainWindow_data();
    void windowsOpenBesideTheMainWindow();
};

void TestRecentPages::mainWindowOpensARecentPageInOneStep()
{
    {
        // This fixture is made before any page is written and ends with its scope, before the
        // pages below exist.
        UiFixture none;
        QVERIFY(!control<QPushButton>(none.main(), "RecentPagesButton")->isEnabled());
    }
    QTemporaryDir dir;
    writePage(dir.filePath("first.html"), "First");
    writePage(dir.filePath("second.html"), "Second");
    UiFixture f;
    f.startPage("Mine");
    MainWindow *w = f.main();
    QVERIFY(control<QPushButton>(w, "RecentPagesButton")->isEnabled());
    auto *menu = control<QMenu>(w, "RecentPagesMenu");
    emit menu->aboutToShow();
    // Newest first: second.html was written last, so it leads the menu.
    QCOMPARE(menu->actions().size(), 2);
    QVERIFY(menu->actions()[0]->text().contains("second.html"));
    QVERIFY(menu->actions()[1]->text().contains("first.html"));

    // The page in hand is unchanged: no prompt, and no file dialog.
    menu->actions()[1]->trigger();
    QVERIFY(f.services.openRequests.isEmpty());
    QCOMPARE(w->fileLabel(), dir.filePath("first.html"));
    QVERIFY(w->page().htmlText().contains("<TITLE>First</TITLE>"));
    emit menu->aboutToShow();
    // Opening a page moves it to the top, so first.html now leads and second.html is second.
    QVERIFY(menu->actions()[0]->text().contains("first.html"));

    // A page that has gone leaves the list with a message; the page in hand stays.
    QFile::remove(dir.filePath("second.html"));
    // Index 1 is now second.html, which was just deleted from disk.
    menu->actions()[1]->trigger();
    QCOMPARE(f.services.lastMessage(), "second.html is no longer in " + QDir::toNativeSeparators(dir.path()) +
                                           ".\nIt has been taken off the recent pages.");
    QCOMPARE(w->fileLabel(), dir.filePath("first.html"));
    emit menu->aboutToShow();
    // Only first.html is left.
    QCOMPARE(menu->actions().size(), 1);
}

void TestRecentPages::splashOffersTheRecentPages()
{
    QTemporaryDir dir;
    writePage(dir.filePath("gone.html"), "Gone");
    writePage(dir.filePath("kept.html"), "Kept");
    UiFixture f;
    f.services.fonts = QStringList{"Arial"};
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    auto *list = control<QListWidget>(splash, "RecentPagesList");
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 2);
    // kept.html was written after gone.html, so it comes first.
    QVERIFY(list->item(0)->text().startsWith("kept.html"));
    // Every control lies inside the widened splash.
    for (QWidget *c : splash->findChildren<QWidget *>())
        if (c->isVisible() && c->parentWidget() == splash)
            QVERIFY2(splash->rect().contains(c->geometry()), qPrintable(c->objectName()));

    list->setCurrentRow(0);
    // Opening from the splash shows the main window on that page and hides the splash; the wizard
    // either was never made or stays hidden.
    click(splash, "OpenRecentButton");
    MainWindow *main = f.registry.existing<MainWindow>();
    QVERIFY(main && main->isVisible());
    QCOMPARE(main->fileLabel(), dir.filePath("kept.html"));
    QVERIFY(!splash->isVisible());
    StartUpWizard *wizard = f.registry.existing<StartUpWizard>();
    QVERIFY(!wizard || !wizard->isVisible());
}

void TestRecentPages::splashWithoutRecentPagesIsAsBefore()
{
    UiFixture f;
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    QVERIFY(!control<QListWidget>(splash, "RecentPagesList")->isVisible());
    // With the list hidden, the splash keeps its fixed size.
    QCOMPARE(splash->size(), QSize(tw(4620), tw(7245)));
}

void TestRecentPages::windowsOpenBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("expected");
    // The main window's buttons are its right 40 %.
    const QRect small(0, 0, 1280, 1024);
    const QRect wide(0, 0, 1920, 1080);
    // The main window ends at x 999, so the window starts at 1000 and ends at 1799, inside the
    // 1920 screen, with its top kept.
    QTest::newRow("room on the right") << wide << QRect(0, 0, 1000, 700) << QSize(800, 900) << QRect(1000, 0, 800, 900);
    // On the right it would end at 2700, past 1920, so it goes to the left instead: 900 - 800 =
    // 100.
    QTest::newRow("room on the left") << wide << QRect(900, 100, 1000, 700) << QSize(800, 900)
                                      << QRect(100, 100, 800, 900);
    // The buttons start at 1280 * 6 / 10 = 768, so a 640 wide window fits over the views at the
    // left.
    QTest::newRow("maximised: over the views, not the buttons")
        << small << small << QSize(640, 560) << QRect(0, 0, 640, 560);
    // 1000 is wider than the 768 of views and 1200 is taller than the screen, so the window
    // shrinks to 768 by 1024.
    QTest::newRow("maximised, too wide: shrinks to the views")
        << small << small << QSize(1000, 1200) << QRect(0, 0, 768, 1024);
    // A top of 600 plus a height of 900 would end at 1500, past 1080, so the window rises to 1080
    // - 900 = 180.
    QTest::newRow("low on the screen: moved up to fit")
        << wide << QRect(0, 600, 1000, 400) << QSize(800, 900) << QRect(1000, 180, 800, 900);
    // Placed right after the main window's last column at 2619, it ends at 3119, inside the second
    // screen, which runs to 3199.
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(1920, 0, 700, 600) << QSize(500, 700)
                                   << QRect(2620, 0, 500, 700);
}

void TestRecentPages::windowsOpenBesideTheMainWindow()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QSize, wanted);
    QFETCH(QRect, expected);
    // Integer arithmetic: a 1000 wide main window at x 0 gives buttons starting at 600.
    const int buttonsLeft = main.left() + main.width() * 6 / 10;
    // QRect::right() is left + width - 1, hence the + 1: 999 + 1 - 600 = 400 wide.
    const QRect buttons(buttonsLeft, main.top(), main.right() + 1 - buttonsLeft, main.height());
    const QRect placed = placeBeside(main, buttons, screen, wanted);
    QCOMPARE(placed, expected);
    // Besides matching the exact rectangle, every row must also fit the screen and leave the
    // buttons uncovered.
    QVERIFY(screen.contains(placed));
    QVERIFY(!placed.intersects(buttons));
}

QTEST_MAIN(TestRecentPages)
#include "tst_recentpages.moc"
