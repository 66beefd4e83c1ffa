/*
 * Drives the main window's Save As and Open buttons through the real file dialogs and message
 * boxes, with a DesktopUser answering each modal window from a timer. Each test fills a temporary
 * folder, points the window and the new-page folder at it, queues the answers, and starts the
 * helper before clicking. It must start first because the checks after the click rely on the click
 * returning only once the modal windows are closed. Those checks then compare what the helper saw
 * with the label, the files written and the current folder.
 */
#include "MainWindow.h"
#include "PageFiles.h"
#include "RealServices.h"
#include "StringPage.h"
#include "UiFixture.h"
#include "WindowWiring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace qv;

namespace {

// Answers the program's real modal boxes one after another, as a user would: a
// message box by one of its buttons, a file dialog by typing a name once it has
// listed its folder (the names it lists are noted).
class DesktopUser : public QObject {
public:
    // One answer: button is used for a message box and typed for a file dialog; the other field is
    // not read.
    struct Step {
        QMessageBox::StandardButton button = QMessageBox::NoButton; // a message box
        QString typed;                                              // a file dialog
    };
    // Answers are taken from the front. If the list is empty after a click, every expected modal
    // window came and was answered.
    QList<Step> steps;
    QList<QStringList> listed;
    QStringList messages;

    void start()
    {
        // poll schedules the next poll itself, so one start keeps answering, 20 ms apart, until
        // steps is empty.
        QTimer::singleShot(20, this, [this] { poll(); });
    }

private:
    void poll()
    {
        if (steps.isEmpty())
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            box->button(steps.takeFirst().button)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            const QStringList names = shownNames(dialog);
            // An empty list means the folder is still being read, so it is retried until m_waits
            // reaches 200. That counter is shared with the idle branch below and is never reset.
            if (names.isEmpty() && ++m_waits < 200) {
                start(); // the folder is still being read
                return;
            }
            listed << names;
            // Types into the name field, found by its object name, and accepts as the dialog's own
            // button would.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(steps.takeFirst().typed);
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (++m_waits > 500) {
            return;
        }
        start();
    }

    static QStringList shownNames(QFileDialog *dialog)
    {
        const auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names << view->model()->index(row, 0, view->rootIndex()).data().toString();
        // The sort is case-sensitive, so capitals come first: Old.HTML before other.html, and
        // Saved.html before lower.html.
        names.sort();
        return names;
    }

    int m_waits = 0;
};

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY returns only from put: the test is marked failed, but the caller goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The program moves the current folder, as the save test checks, so cleanup restores it for
    // the next test or row.
    void init() { m_home = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(m_home); }
    void saveAsThroughTheRealDialog_data();
    void saveAsThroughTheRealDialog();
    void openThroughTheRealDialog();

private:
    QString m_home;
};

void TestFileDialogs::saveAsThroughTheRealDialog_data()
{
    // Typed name and the page expected on disk: a lower-case .htm becomes .html, no ending gets
    // .html, and an upper-case .HTM is kept.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("page");
    QTest::newRow("htm becomes html") << "page.htm"
                                      << "page.html";
    QTest::newRow("no ending gets html") << "page"
                                         << "page.html";
    QTest::newRow("HTM kept") << "page.HTM"
                              << "page.HTM";
}

void TestFileDialogs::saveAsThroughTheRealDialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, page);
    QTemporaryDir dir;
    // Two pages that differ in letter case sit beside a text file, so the listing shows what the
    // filter keeps.
    put(dir.filePath("Old.HTML"), "x");
    put(dir.filePath("other.html"), "x");
    put(dir.filePath("notes.txt"), "x");
    setUpTestApplication();
    RealServices services;
    WindowRegistry registry(services);
    QTemporaryDir recovery;
    wireWindows(registry, recovery.path());
    MainWindow *w = registry.get<MainWindow>();
    w->setInitDir(dir.path());
    setNewPageFolder(dir.path()); // the folder last used, where the dialogs start
    w->page().insertLineBreak();
    DesktopUser user;
    user.steps = {{QMessageBox::NoButton, typed}};
    user.start();
    QTest::mouseClick(control<QPushButton>(w, "Command10"), Qt::LeftButton);

    QVERIFY(user.steps.isEmpty());
    // The filter "*.html" lists pages whatever the letter case of their names.
    QCOMPARE(user.listed, (QList<QStringList>{{"Old.HTML", "other.html"}}));
    QCOMPARE(control<QLabel>(w, "Label7")->text(), dir.filePath(page));
    QVERIFY(QFile::exists(dir.filePath(page)));
    QVERIFY(QFile::exists(listPath(dir.filePath(page))));
    // Compared in canonical form, since the temporary folder's path may pass through a link.
    QCOMPARE(QDir::currentPath(), QDir(dir.path()).canonicalPath());
}

void TestFileDialogs::openThroughTheRealDialog()
{
    QTemporaryDir dir;
    StringPage saved;
    saved.doc.insertLineBreak();
    // This page is written with its companions; lower.html below is a bare page without them.
    QVERIFY(writePageFiles(saved.doc, dir.filePath("Saved.html")).ok());
    put(dir.filePath("lower.html"), "x");
    setUpTestApplication();
    RealServices services;
    WindowRegistry registry(services);
    QTemporaryDir recovery;
    wireWindows(registry, recovery.path());
    MainWindow *w = registry.get<MainWindow>();
    w->setInitDir(dir.path());
    setNewPageFolder(dir.path()); // the folder last used, where the dialogs start
    w->page().insertLineBreak();  // something to lose, so that Open asks
    DesktopUser user;
    // "Do you wish to save": No; then the open dialog; then the page has no companions.
    user.steps = {{QMessageBox::No, {}}, {QMessageBox::NoButton, "Saved.html"}};
    user.start();
    QTest::mouseClick(control<QPushButton>(w, "Command8"), Qt::LeftButton);
    QVERIFY(user.steps.isEmpty());
    QCOMPARE(user.messages, QStringList{"Do you wish to save untitled.html"});
    QCOMPARE(user.listed, (QList<QStringList>{{"Saved.html", "lower.html"}}));
    QCOMPARE(control<QLabel>(w, "Label7")->text(), dir.filePath("Saved.html"));
    QCOMPARE(w->page().list().entries(), QStringList{"-- Line Break --"});

    // The save question comes again, then lower.html is typed, then Ok answers the box saying the
    // page's elements are not in the list.
    user.steps = {{QMessageBox::No, {}}, {QMessageBox::NoButton, "lower.html"}, {QMessageBox::Ok, {}}};
    user.start();
    QTest::mouseClick(control<QPushButton>(w, "Command8"), Qt::LeftButton);
    QVERIFY(user.steps.isEmpty());
    QCOMPARE(user.messages.last(), QString("This page was not made with Quorvin: its elements are not in the list, "
                                           "and you can add new ones."));
}

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
