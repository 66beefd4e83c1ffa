// The live page view in a program that, like Quorvin, does not link the browser engine: the
// engine is loaded with the view and must start there, late, and draw and report clicks. (The
// other view tests link the engine, which prepares itself before the application object.)
#include "ElementPages.h"
#include "PageViewInterface.h"
#include "PageViewLoader.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace qv;

class TestPageViewLoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsLateDrawsAndReports();
};

void TestPageViewLoad::loadsLateDrawsAndReports()
{
    // Nothing of the engine is in the process before the view is asked for.
    const auto engineLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
    };
    QVERIFY(!engineLoaded());
    PageViewLoader loader;
    PageViewInterface *view = loader.view();
#ifndef QUORVIN_HAVE_PAGEVIEW
    QVERIFY(!view);
    QVERIFY(!engineLoaded());
    QSKIP("Built without Qt WebEngine: the page view is not installed");
#else
    QVERIFY2(view, qPrintable(loader.errorString()));
    int redraws = 0;
    QList<int> clicks;
    PageViewHandlers handlers;
    handlers.redrawn = [&] { ++redraws; };
    handlers.clicked = [&](int index) { clicks << index; };
    view->setHandlers(handlers);
    view->window()->resize(500, 400);
    view->open();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));

    // One rule over the page's whole width, tall enough to be hit in the middle of the view.
    QString html = pages::head();
    const QString rule = QStringLiteral("<!--r1--><HR SIZE=380 WIDTH=100%>");
    const Extent extent{int(html.size()), int(rule.size())};
    html += rule + QStringLiteral("\r\n");
    QTemporaryDir folder;
    view->setPage({html, folder.path(), {Extent{}, extent}});
    QTRY_COMPARE_WITH_TIMEOUT(redraws, 1, 30000);
    QVERIFY(engineLoaded());

    QWidget *web = view->window()->findChild<QWidget *>(QStringLiteral("Web1"));
    QVERIFY(web && web->focusProxy());
    QWidget *target = web->focusProxy();
    const QPoint centre = target->mapTo(target->window(), target->rect().center());
    QTest::mouseClick(target->window()->windowHandle(), Qt::LeftButton, {}, centre);
    QTRY_COMPARE_WITH_TIMEOUT(clicks, QList<int>{1}, 30000);
#endif
}

QTEST_MAIN(TestPageViewLoad)
#include "tst_pageviewload.moc"
