/*
 * Builds the program's windows around scripted services for UI tests and drives them by object
 * name. The constructor prepares the application, fixes the locale and wires the windows into the
 * registry; startPage then walks the splash and the Start Up wizard. The program's remembered
 * settings go to a temporary folder that lasts for the test run.
 */
#include "UiFixture.h"

#include "RecentPages.h"

#include "ApplicationLook.h"
#include "MainWindow.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "WindowWiring.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

namespace qv {

UiFixture::UiFixture(const QString &recoveryFolder, const QStringList &pageViewFolders)
{
    setUpTestApplication();
    // The wizard offers the desktop's language: the tests' pages name none, whatever desktop they run on.
    QLocale::setDefault(QLocale::c());
    registry.setModalWaits(false);
    // recoveryDir is declared before registry, so it already exists here when no folder is given.
    wireWindows(registry, recoveryFolder.isEmpty() ? recoveryDir.path() : recoveryFolder, pageViewFolders);
}

UiFixture::~UiFixture() = default;

MainWindow *UiFixture::main()
{
    return registry.get<MainWindow>();
}

void UiFixture::startPage(const QString &title)
{
    // The fonts are filled only when the test left the list empty, so a test's own list stands.
    if (services.fonts.isEmpty())
        services.fonts = {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman"),
                          QStringLiteral("Verdana")};
    SplashWindow *splash = registry.get<SplashWindow>();
    splash->show();
    click(splash, "Command1");
    StartUpWizard *wizard = registry.get<StartUpWizard>();
    control<QLineEdit>(wizard, "Text1")->setText(title);
    click(wizard, "Command1");
}

void click(QWidget *window, const char *name)
{
    QAbstractButton *b = control<QAbstractButton>(window, name);
    // A disabled button's click() does nothing, so the run is stopped instead of letting a test go
    // on as if the press had happened.
    if (!b->isEnabled())
        qFatal("button %s of %s is disabled", name, qPrintable(window->objectName()));
    b->click();
}

void settle()
{
    // Delivers events already posted, then handles the ones that are still pending.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void setUpTestApplication()
{
    // The flag makes this run once per process. The folder is static, so it lives until exit, and
    // both native and INI user settings point into it.
    static bool done = false;
    if (!done) {
        setUpApplicationLook();
        // What the program remembers between runs stays in a folder of this test run alone.
        static QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        done = true;
    }
}

void setNewPageFolder(const QString &folder)
{
    // Runs first so RecentPages writes into this test run's settings, not the desktop user's.
    setUpTestApplication();
    RecentPages().setDialogFolder(folder);
}

} // namespace qv
