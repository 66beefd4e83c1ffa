#include "Application.h"

#include "RealServices.h"
#include "SplashWindow.h"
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
    setUpApplicationLook();
    // Temporary folders that an earlier run left when it ended without tidying up.
    sweepLeftoverFolders(QDir::tempPath());
    // The program ends through its shutdown order, not when a window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);

    RealServices services;
    WindowRegistry registry(services);
    registry.onEnded = [] { QCoreApplication::quit(); };
    wireWindows(registry);
    registry.get<SplashWindow>()->show();
    return QApplication::exec();
}

} // namespace qv
