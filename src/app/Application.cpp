#include "Application.h"

#include "MainWindow.h"
#include "ProgramLanguage.h"
#include "RealServices.h"
#include "SplashWindow.h"
#include "WindowPlacement.h"
#include "WindowRegistry.h"
#include "WindowWiring.h"

#include "ApplicationLook.h"
#include "Leftovers.h"
#include <QApplication>
#include <QDir>

namespace qv {

int runQuorvin(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvin"));
    // The windows speak the desktop's language where the program has it, English elsewhere.
    installLanguage(app,
                    chooseLanguage(desktopLanguages(QProcessEnvironment::systemEnvironment()), translatedLanguages()));
    setUpApplicationLook();
    // Temporary folders that an earlier run left when it ended without tidying up.
    sweepLeftoverFolders(QDir::tempPath());
    // The program ends through its shutdown order, not when a window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);

    RealServices services;
    WindowRegistry registry(services);
    registry.onEnded = [] { QCoreApplication::quit(); };
    wireWindows(registry);
    // The help window opens beside the main window, clear of its buttons.
    services.placeHelp = [&registry](QWidget *help) {
        if (MainWindow *main = registry.existing<MainWindow>())
            moveBeside(help, main, main->commandArea());
    };
    registry.get<SplashWindow>()->show();
    return QApplication::exec();
}

} // namespace qv
