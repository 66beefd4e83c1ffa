/*
 * Runs the splash, which doubles as the About box: its controls sit at fixed twip positions, and
 * it waits for Ok, Exit or a recent page. Ok and opening a recent page both go through
 * loadFontsAndStart, which reads the font names from the desktop services with the progress bar
 * advancing, emits fontsLoaded and hides the window; if reading fails, it reports the error and
 * shuts the program down. setRecentPages shows or hides a list on the right and widens or narrows
 * the window to match. onOpenRecent stores the chosen path before the fonts load, so pageToOpen is
 * set by the time fontsLoaded is emitted.
 */
#include "SplashWindow.h"

#include "Controls.h"
#include "PictureBox.h"
#include "ProductLabel.h"
#include "ProgramIcon.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <exception>

namespace qv {

namespace {

// The splash's size in twips, and the width the recent pages add on its right.
constexpr int NarrowWidth = 4620;
constexpr int DesignHeight = 7245;
constexpr int RecentWidth = 4560;

} // namespace

SplashWindow::SplashWindow(WindowRegistry &registry)
    : FixedDialog({.name = Names::Window, .title = QCoreApplication::translate("qv::SplashWindow", "About...")}),
      m_registry(registry)
{
    setWindowIcon(programIcon());

    m_productLabel = makeProductLabel(this, Names::ProductLabel, 990, 225, 2685, 2655);
    m_programIcon = makeProgramIconBox(this, Names::ProgramIcon, 2865, 1950);
    // The icon lies inside the product label's area (label 990 to 3675 across, 225 to 2880 down),
    // and raising it keeps it drawn above the label that was made before it.
    m_programIcon->raise();

    m_okButton = new QPushButton(QCoreApplication::translate("qv::SplashWindow", "&Ok"), this);
    m_okButton->setObjectName(QLatin1String(Names::OkButton));
    // Enter presses Ok.
    m_okButton->setDefault(true);
    placeTw(m_okButton, 1500, 4215, 1485, 360);
    connect(m_okButton, &QPushButton::clicked, this, &SplashWindow::loadFontsAndStart);
    m_exitButton = new QPushButton(QCoreApplication::translate("qv::SplashWindow", "E&xit"), this);
    m_exitButton->setObjectName(QLatin1String(Names::ExitButton));
    placeTw(m_exitButton, 1500, 5010, 1485, 360);
    // Exit ends the program through the registry.
    connect(m_exitButton, &QPushButton::clicked, this, [this] { m_registry.shutdown(); });

    m_fontsLabel = new QLabel(QCoreApplication::translate("qv::SplashWindow", "Fonts:"), this);
    m_fontsLabel->setObjectName(QLatin1String(Names::FontsLabel));
    placeTw(m_fontsLabel, 1080, 6255, 1500, 255);
    m_fontsProgress = new QProgressBar(this);
    m_fontsProgress->setObjectName(QLatin1String(Names::FontsProgress));
    m_fontsProgress->setAccessibleName(QCoreApplication::translate("qv::SplashWindow", "Fonts"));
    m_fontsProgress->setTextVisible(false);
    // A placeholder range: loadFontsAndStart sets the maximum from the number of fonts.
    m_fontsProgress->setRange(0, 100);
    m_fontsProgress->setValue(0);
    placeTw(m_fontsProgress, 1065, 6525, 2475, 345);
    m_fontsLabel->setBuddy(m_fontsProgress);

    // The recent pages, on the right; shown only when there are some.
    m_recentPagesLabel = new QLabel(QCoreApplication::translate("qv::SplashWindow", "&Recent pages:"), this);
    m_recentPagesLabel->setObjectName(QLatin1String(Names::RecentPagesLabel));
    // RecentWidth - 240 leaves a 240-twip margin: the list ends at 8940 in a window 9180 wide.
    placeTw(m_recentPagesLabel, NarrowWidth, 225, RecentWidth - 240, 255);
    m_recentPagesList = new QListWidget(this);
    m_recentPagesList->setObjectName(QLatin1String(Names::RecentPagesList));
    m_recentPagesList->setAccessibleName(QCoreApplication::translate("qv::SplashWindow", "Recent pages"));
    placeTw(m_recentPagesList, NarrowWidth, 525, RecentWidth - 240, 5280);
    m_recentPagesLabel->setBuddy(m_recentPagesList);
    // Enter in the list opens the selected page, as a double click does.
    enterActsAsDoubleClick(m_recentPagesList);
    connect(m_recentPagesList, &QListWidget::itemDoubleClicked, this, &SplashWindow::onOpenRecent);
    m_openRecentButton = new QPushButton(QCoreApplication::translate("qv::SplashWindow", "O&pen"), this);
    m_openRecentButton->setObjectName(QLatin1String(Names::OpenRecentButton));
    m_openRecentButton->setAccessibleName(QCoreApplication::translate("qv::SplashWindow", "Open the recent page"));
    placeTw(m_openRecentButton, NarrowWidth, 5925, 1485, 360);
    connect(m_openRecentButton, &QPushButton::clicked, this, &SplashWindow::onOpenRecent);
    // Starting with no pages hides the recent controls and keeps the window narrow until the
    // program supplies a list.
    setRecentPages({});
}

void SplashWindow::setRecentPages(const QStringList &paths)
{
    // The paths are kept in row order so that onOpenRecent can map the current row back to its
    // full path.
    m_recentPages = paths;
    m_recentPagesList->clear();
    for (const QString &path : paths) {
        const QFileInfo page(path);
        // "/docs/letter.htm" is listed as "letter.htm  (/docs)", with native separators.
        auto *item = new QListWidgetItem(page.fileName() + QStringLiteral("  (") +
                                         QDir::toNativeSeparators(page.absolutePath()) + QLatin1Char(')'));
        item->setToolTip(QDir::toNativeSeparators(path));
        m_recentPagesList->addItem(item);
    }
    // The first row is preselected so that Open or Enter works at once.
    if (!paths.isEmpty())
        m_recentPagesList->setCurrentRow(0);
    const bool any = !paths.isEmpty();
    for (QWidget *w : {static_cast<QWidget *>(m_recentPagesLabel), static_cast<QWidget *>(m_recentPagesList),
                       static_cast<QWidget *>(m_openRecentButton)})
        w->setVisible(any);
    // With pages the window is 4620 + 4560 = 9180 twips wide; without them it is 4620.
    setSizeTw(any ? NarrowWidth + RecentWidth : NarrowWidth, DesignHeight);
}

void SplashWindow::onOpenRecent()
{
    const int row = m_recentPagesList->currentRow();
    // A list with no current row gives -1, and nothing happens.
    if (row < 0 || row >= m_recentPages.size())
        return;
    // The path is stored before the fonts load, so it is already set when fontsLoaded reaches the
    // program.
    m_pageToOpen = m_recentPages[row];
    loadFontsAndStart();
}

void SplashWindow::loadFontsAndStart()
{
    DesktopServices &services = m_registry.services();
    // Resetting lets a second run start the bar from empty.
    m_fontsProgress->setValue(m_fontsProgress->minimum());
    services.setBusy(true);
    QStringList read;
    try {
        const QStringList names = services.fontNames();
        // The maximum is the count minus one and the value stops there. With 5 names the maximum
        // is 4; the value steps 1, 2, 3, 4 and stays at 4 on the fifth name. With no names, n is
        // -1, the maximum is clamped to 0 and the loop never runs.
        const int n = int(names.size()) - 1;
        m_fontsProgress->setMaximum(std::max(n, 0));
        read.reserve(names.size());
        for (const QString &name : names) {
            read << name;
            if (m_fontsProgress->value() != n)
                m_fontsProgress->setValue(m_fontsProgress->value() + 1);
        }
    } catch (const std::exception &e) {
        // Busy is cleared before the message so the user answers it with the normal cursor.
        services.setBusy(false);
        // Without the fonts the program cannot go on: say so, and end with no window left.
        services.message(tr("The installed fonts could not be read: %1").arg(QString::fromLocal8Bit(e.what())),
                         MsgIcon::Critical);
        // Returning here skips the emit, so the program never goes on without its fonts.
        m_registry.shutdown();
        return;
    }
    services.setBusy(false);
    // The program fills its font lists and opens the Start Up wizard.
    emit fontsLoaded(read);
    // The window is hidden rather than closed, because a close goes through closeEvent, which ends
    // the program.
    hide();
}

void SplashWindow::closeEvent(QCloseEvent *event)
{
    // The splash has no close box; Alt+F4 ends the program as Exit does.
    event->ignore();
    // Only a visible splash ends the program; a close arriving after it has been hidden is ignored
    // without a second shutdown.
    if (isVisible())
        m_registry.shutdown();
}

// The empty override stops QDialog's default reject from hiding the splash.
void SplashWindow::reject()
{
    // Escape on the splash changes nothing: only Ok and Exit go on.
}

} // namespace qv
