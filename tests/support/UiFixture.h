#pragma once

#include "ScriptedServices.h"
#include "WindowRegistry.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

namespace qv {

class MainWindow;

// A program with scripted services whose modal dialogs do not wait: a test opens a
// dialog, fills its controls by name and presses its buttons.
struct UiFixture {
    // Recovery files go to recoveryFolder, or to a folder of the fixture's own, so that no
    // test meets another's; the live page view's plugin is looked for in pageViewFolders (empty:
    // where the program looks).
    explicit UiFixture(const QString &recoveryFolder = {}, const QStringList &pageViewFolders = {});
    ~UiFixture();

    QTemporaryDir recoveryDir;
    ScriptedServices services;
    WindowRegistry registry{services};

    MainWindow *main();

    // Starts the program as a user would: the splash's Ok with a few fonts (unless the test
    // planned its own), then the Start Up wizard's Ok with its defaults and this title.
    // The main window is then shown with the new page.
    void startPage(const QString &title = {});
};

// A control of a window by its object name; fails the test when it is missing.
template <class T> T *control(QWidget *window, const char *name)
{
    T *c = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!c)
        qFatal("control %s missing in %s", name, window ? qPrintable(window->objectName()) : "(no window)");
    return c;
}

// Clicks a button by name.
void click(QWidget *window, const char *name);

// Lets the events of the last action finish, as the program's event loop would: the
// page's undo step is made once the event that changed the page is over.
void settle();

// Sets up the application look once, as the program does.
void setUpTestApplication();

// The folder of a page not yet saved (where Save starts, and where its pictures are listed and copied to), in
// the test run's own settings.
void setNewPageFolder(const QString &folder);

} // namespace qv
