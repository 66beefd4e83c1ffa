#include "SplashWindow.h"

#include "AboutBox.h"
#include "ControlColours.h"
#include "PictureBox.h"
#include "ProgramIcon.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <exception>

namespace qv {

SplashWindow::SplashWindow(WindowRegistry &registry) : QDialog(nullptr), m_registry(registry)
{
    setObjectName(QStringLiteral("about"));
    setWindowTitle(QStringLiteral("About..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(programIcon());
    setFixedSize(tw(4620), tw(7245));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);

    Label1 = makeProductLabel(this, 990, 225, 2685, 2655);
    Picture2 = new PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::NoFrame);
    Picture2->setPixmap(programIcon());
    placeTw(Picture2, 2865, 1950, 480, 480);
    Picture2->raise();

    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    placeTw(Command1, 1500, 4215, 1485, 360);
    Command3 = new QPushButton(QStringLiteral("E&xit"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    placeTw(Command3, 1500, 5010, 1485, 360);

    Label5 = new QLabel(QStringLiteral("Fonts:"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    placeTw(Label5, 1080, 6255, 1500, 255);
    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setAccessibleName(QStringLiteral("Fonts"));
    pb->setTextVisible(false);
    pb->setRange(0, 100);
    pb->setValue(0);
    placeTw(pb, 1065, 6525, 2475, 345);
    Label5->setBuddy(pb);

    connect(Command1, &QPushButton::clicked, this, &SplashWindow::loadFontsAndStart);
    connect(Command3, &QPushButton::clicked, this, [this] { m_registry.shutdown(); });
}

void SplashWindow::loadFontsAndStart()
{
    DesktopServices &services = m_registry.services();
    pb->setValue(pb->minimum());
    services.setBusy(true);
    QStringList read;
    try {
        const QStringList names = services.fontNames();
        const int n = int(names.size()) - 1;
        pb->setMaximum(std::max(n, 0));
        read.reserve(names.size());
        for (const QString &name : names) {
            read << name;
            if (pb->value() != n)
                pb->setValue(pb->value() + 1);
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
