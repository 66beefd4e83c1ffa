#include "SplashWindow.h"

#include "PictureBox.h"
#include "ProductLabel.h"
#include "ProgramIcon.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <exception>

namespace qv {

SplashWindow::SplashWindow(WindowRegistry &registry)
    : FixedDialog({.name = Names::Window, .title = QStringLiteral("About..."), .size = {4620, 7245}}),
      m_registry(registry)
{
    setWindowIcon(programIcon());

    m_productLabel = makeProductLabel(this, Names::ProductLabel, 990, 225, 2685, 2655);
    m_programIcon = makeProgramIconBox(this, Names::ProgramIcon, 2865, 1950);
    m_programIcon->raise();

    m_okButton = new QPushButton(QStringLiteral("&Ok"), this);
    m_okButton->setObjectName(QLatin1String(Names::OkButton));
    m_okButton->setDefault(true);
    placeTw(m_okButton, 1500, 4215, 1485, 360);
    connect(m_okButton, &QPushButton::clicked, this, &SplashWindow::loadFontsAndStart);
    m_exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    m_exitButton->setObjectName(QLatin1String(Names::ExitButton));
    placeTw(m_exitButton, 1500, 5010, 1485, 360);
    connect(m_exitButton, &QPushButton::clicked, this, [this] { m_registry.shutdown(); });

    m_fontsLabel = new QLabel(QStringLiteral("Fonts:"), this);
    m_fontsLabel->setObjectName(QLatin1String(Names::FontsLabel));
    placeTw(m_fontsLabel, 1080, 6255, 1500, 255);
    m_fontsProgress = new QProgressBar(this);
    m_fontsProgress->setObjectName(QLatin1String(Names::FontsProgress));
    m_fontsProgress->setAccessibleName(QStringLiteral("Fonts"));
    m_fontsProgress->setTextVisible(false);
    m_fontsProgress->setRange(0, 100);
    m_fontsProgress->setValue(0);
    placeTw(m_fontsProgress, 1065, 6525, 2475, 345);
    m_fontsLabel->setBuddy(m_fontsProgress);
}

void SplashWindow::loadFontsAndStart()
{
    DesktopServices &services = m_registry.services();
    m_fontsProgress->setValue(m_fontsProgress->minimum());
    services.setBusy(true);
    QStringList read;
    try {
        const QStringList names = services.fontNames();
        const int n = int(names.size()) - 1;
        m_fontsProgress->setMaximum(std::max(n, 0));
        read.reserve(names.size());
        for (const QString &name : names) {
            read << name;
            if (m_fontsProgress->value() != n)
                m_fontsProgress->setValue(m_fontsProgress->value() + 1);
        }
    } catch (const std::exception &e) {
        services.setBusy(false);
        // Without the fonts the program cannot go on: say so, and end with no window left.
        services.message(QStringLiteral("The installed fonts could not be read: ") + QString::fromLocal8Bit(e.what()),
                         MsgIcon::Critical);
        m_registry.shutdown();
        return;
    }
    services.setBusy(false);
    // The program fills its font lists and opens the Start Up wizard.
    emit fontsLoaded(read);
    hide();
}

void SplashWindow::closeEvent(QCloseEvent *event)
{
    // The splash has no close box; Alt+F4 ends the program as Exit does.
    event->ignore();
    if (isVisible())
        m_registry.shutdown();
}

void SplashWindow::reject()
{
    // Escape on the splash changes nothing: only Ok and Exit go on.
}

} // namespace qv
