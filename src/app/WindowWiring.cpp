#include "WindowWiring.h"

#include "AboutBox.h"
#include "AddAddressDialog.h"
#include "AddChoiceDialog.h"
#include "AddressBookDialog.h"
#include "AdvancedTextDialog.h"
#include "BrowserDialog.h"
#include "CheckBoxFieldDialog.h"
#include "DropDownFieldDialog.h"
#include "FontFamilies.h"
#include "LayoutsDialog.h"
#include "LinkDialog.h"
#include "LivePageView.h"
#include "MailFormDialog.h"
#include "MainWindow.h"
#include "PageHost.h"
#include "PageRecovery.h"
#include "PageSession.h"
#include "PageViews.h"
#include "PictureDialog.h"
#include "PublishSettingsDialog.h"
#include "PublishWindow.h"
#include "PushButtonFieldDialog.h"
#include "RadioButtonFieldDialog.h"
#include "RecentPages.h"
#include "RenamePageDialog.h"
#include "RuleDialog.h"
#include "ScrollingTextFieldDialog.h"
#include "SecretDialog.h"
#include "SiteCommands.h"
#include "SiteWindow.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "TextBoxFieldDialog.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"
#include "WindowHabits.h"
#include "WindowRegistry.h"

#include <QDir>
#include <QTimer>
#include <memory>

namespace qv {

namespace {

// The program's page: its session, the views it is shown in and the live view of it, made when
// first asked for (by the main window, or by a dialog that reads the page before it). Every
// window that works on the page is given it as its host.
class ProgramPage : public PageHost {
public:
    ProgramPage(WindowRegistry &registry, const QString &recoveryFolder, const QStringList &pageViewFolders)
        : m_registry(registry), m_recoveryFolder(recoveryFolder), m_pageViewFolders(pageViewFolders)
    {
    }

    PageSession &session()
    {
        if (!m_session) {
            auto views = std::make_unique<PageViews>();
            PageViews *shown = views.get();
            m_views = shown;
            m_session = std::make_unique<PageSession>(m_registry.services(), std::move(views), m_recoveryFolder);
            QObject::connect(m_session.get(), &PageSession::coloursChanged, m_session.get(),
                             [shown](const PageColours &colours) { shown->paint(colours); });
            m_liveView = std::make_unique<LivePageView>(m_registry, *m_session,
                                                        m_pageViewFolders.isEmpty() ? PageViewLoader::searchFolders()
                                                                                    : m_pageViewFolders);
            m_site = std::make_unique<SiteCommands>(m_registry, *m_session);
        }
        return *m_session;
    }
    PageViews &views()
    {
        session();
        return *m_views;
    }
    LivePageView &liveView()
    {
        session();
        return *m_liveView;
    }
    SiteCommands &site()
    {
        session();
        return *m_site;
    }

    PageDocument &page() override { return session().page(); }
    QString startDir() const override
    {
        if (m_session && !m_session->startDir().isEmpty())
            return m_session->startDir();
        return QDir::currentPath();
    }
    QString pageFolder() const override { return m_session ? m_session->pageFolder() : RecentPages().dialogFolder(); }

private:
    WindowRegistry &m_registry;
    QString m_recoveryFolder;
    QStringList m_pageViewFolders;
    PageViews *m_views = nullptr; // the session's
    std::unique_ptr<PageSession> m_session;
    // One view for the program's life; it goes before the application object, as the engine wants.
    std::unique_ptr<LivePageView> m_liveView;
    // The pages of the page's folder, and the commands of the Site window.
    std::unique_ptr<SiteCommands> m_site;
};

// The windows that New starts afresh from their defaults; the others keep their values.
void resetWindowsForNewPage(WindowRegistry &registry)
{
    registry.destroy<StartUpWizard, TitleBackgroundDialog, PictureDialog, AdvancedTextDialog, AddressBookDialog,
                     AddAddressDialog, RuleDialog, AboutBox>();
}

// The wizard and the title/background dialog choose the colours the page is shown in; the
// text dialog's sample follows them.
void showPageColours(WindowRegistry &registry, const PageColourChoice &colours)
{
    registry.get<TextDialog>()->setPageTextColour(colours.back, colours.fore, colours.textColourName);
}

} // namespace

void wireWindows(WindowRegistry &registry, const QString &recoveryFolder, const QStringList &pageViewFolders)
{
    // Quit, the splash's Exit and the wizard's Quit close the windows in this order. It names every
    // window of the program, which only this start-up knows, so it is set here and not in the registry.
    registry.setShutdownOrder<LayoutsDialog, MainWindow, TextDialog, LinkDialog, StartUpWizard, PictureDialog,
                              AdvancedTextDialog, AddressBookDialog, AddAddressDialog, BrowserDialog, RuleDialog,
                              AboutBox, SplashWindow, AddChoiceDialog, MailFormDialog, DropDownFieldDialog,
                              CheckBoxFieldDialog, PushButtonFieldDialog, RadioButtonFieldDialog,
                              ScrollingTextFieldDialog, TextBoxFieldDialog, TitleBackgroundDialog, SiteWindow,
                              RenamePageDialog, PublishWindow, PublishSettingsDialog, SecretDialog>();

    // F1, the frame and the first focus, alike in every window.
    registry.onWindowMade = [&registry](QWidget *window) { setUpWindowHabits(window, registry.services()); };

    // The page lives as long as the factories that hold it.
    auto host = std::make_shared<ProgramPage>(registry, recoveryFolder, pageViewFolders);

    // The main window shows the program's page. New leaves it standing: it waits while the windows
    // a new page starts afresh go and the wizard opens without waiting, as at start-up.
    registry.setFactory<MainWindow>([host](WindowRegistry &r) {
        auto *main = new MainWindow(r, host->session(), host->views());
        host->liveView().attach(main);
        host->site().attach(main);
        QObject::connect(&host->session(), &PageSession::newPageBegun, main, [&r] {
            resetWindowsForNewPage(r);
            r.get<StartUpWizard>()->show();
        });
        return main;
    });

    // The splash may outlive the registry's end (it goes later), so it does not keep the page.
    registry.setFactory<SplashWindow>([weak = std::weak_ptr(host)](WindowRegistry &r) {
        auto *splash = new SplashWindow(r);
        splash->setRecentPages(RecentPages().pages());
        QObject::connect(splash, &SplashWindow::fontsLoaded, splash, [&r, weak](const QStringList &fonts) {
            // The families as a user knows them, the common ones first.
            const FontFamilies families = fontFamilies(fonts);
            r.get<TextDialog>()->setFontFamilies(families);
            r.get<LinkDialog>()->setFontFamilies(families);
            const QString times = QStringLiteral("Times New Roman");
            r.get<TextDialog>()->setFontFace(times);
            r.get<LinkDialog>()->setFontFace(times);
            // A page that a crash or a killed session left unsaved may be taken up again instead of a new one.
            MainWindow *main = r.get<MainWindow>();
            const auto page = weak.lock();
            if (page && page->session().recovery().offerLeftPages()) {
                main->setInitDir(main->folderAtCreation());
                main->showAsRemembered();
                return;
            }
            // A recent page chosen on the splash opens in place of a new one; one that is gone leaves the
            // list with its message, and a new page is begun as after Ok.
            if (auto *splash = r.existing<SplashWindow>(); page && splash && !splash->pageToOpen().isEmpty()) {
                page->session().openRecent(splash->pageToOpen());
                if (page->session().canSave()) {
                    splash->hide();
                    main->setInitDir(main->folderAtCreation());
                    main->showAsRemembered();
                    return;
                }
            }
            r.get<StartUpWizard>()->show();
        });
        return splash;
    });

    // Loading the wizard readies the main window for a new page: its caption names the blank page,
    // and the start directory is where the program stands.
    registry.setFactory<StartUpWizard>([host](WindowRegistry &r) {
        auto *wizard = new StartUpWizard(r, *host);
        MainWindow *main = r.get<MainWindow>();
        host->session().refreshCaption();
        main->setInitDir(main->folderAtCreation());
        if (QWidget *splash = r.existing<SplashWindow>())
            splash->hide();
        // A window may outlive the factories while it waits to be deleted: what it keeps of the page
        // does not keep the page.
        QObject::connect(wizard, &StartUpWizard::pageStarted, wizard,
                         [&r, page = host.get()](const QString &, const PageColourChoice &colours) {
                             showPageColours(r, colours);
                             page->session().pageStarted();
                             r.get<MainWindow>()->showAsRemembered();
                         });
        return wizard;
    });

    // The caption follows the title as the head now holds it.
    registry.setFactory<TitleBackgroundDialog>([host](WindowRegistry &r) {
        auto *dialog = new TitleBackgroundDialog(r, *host);
        QObject::connect(dialog, &TitleBackgroundDialog::headRewritten, dialog,
                         [&r, page = host.get()](const QString &, const PageColourChoice &colours) {
                             showPageColours(r, colours);
                             page->session().headRewritten();
                         });
        return dialog;
    });

    // The text dialog's sample starts on the page's background.
    registry.setFactory<TextDialog>([host](WindowRegistry &r) { return new TextDialog(r, *host); });

    // A link dialog made after the fonts were read takes the text dialog's.
    registry.setFactory<LinkDialog>([host](WindowRegistry &r) {
        auto *link = new LinkDialog(r, *host);
        link->setFontFamilies(r.get<TextDialog>()->fontFamilies());
        // The site's pages are offered as they are read.
        QTimer::singleShot(0, link, [page = host.get()] { page->site().showPages(); });
        return link;
    });

    // The Site window's commands work on the program's page.
    registry.setFactory<SiteWindow>([host](WindowRegistry &r) {
        auto *window = new SiteWindow(r);
        host->site().join(window);
        return window;
    });

    // Publishing keeps its passwords with the site's commands, for the whole run.
    registry.setFactory<PublishWindow>([host](WindowRegistry &r) {
        auto *window = new PublishWindow(r, host->site().secrets());
        host->site().join(window);
        return window;
    });
    registry.setFactory<PublishSettingsDialog>([host](WindowRegistry &r) {
        auto *dialog = new PublishSettingsDialog(r, host->site().secrets());
        host->site().join(dialog);
        return dialog;
    });

    registry.setFactory<AddressBookDialog>([host](WindowRegistry &r) { return new AddressBookDialog(r, *host); });
    registry.setFactory<PictureDialog>([host](WindowRegistry &r) { return new PictureDialog(r, *host); });
    registry.setFactory<RuleDialog>([host](WindowRegistry &r) { return new RuleDialog(r, *host); });

    // A caption of a mail form is written by the text dialog in its "mail" mode.
    registry.setFactory<MailFormDialog>([host](WindowRegistry &r) {
        return new MailFormDialog(r, *host, [&r](TextStore &html, TextStore &guide) {
            TextDialog *text = r.get<TextDialog>();
            text->prepareMailCaption(&html, &guide);
            r.showModal(text);
        });
    });

    registry.setFactory<LayoutsDialog>([](WindowRegistry &r) {
        auto *dialog = new LayoutsDialog(r);
        QObject::connect(dialog, &LayoutsDialog::layoutChosen, dialog,
                         [&r](Layout layout) { r.get<MainWindow>()->chooseLayout(layout); });
        return dialog;
    });

    // The viewer puts the main window out of the way while a browser runs, and back when it is left.
    registry.setFactory<BrowserDialog>([host](WindowRegistry &r) {
        auto *viewer = new BrowserDialog(r, *host);
        QObject::connect(viewer, &BrowserDialog::minimiseProgram, viewer, [&r] {
            if (MainWindow *main = r.existing<MainWindow>())
                main->showMinimized();
        });
        QObject::connect(viewer, &BrowserDialog::viewerLeft, viewer, [&r] {
            // Back as it was before the browser ran: maximised only when it was so.
            if (MainWindow *main = r.existing<MainWindow>()) {
                main->setWindowState((main->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
                main->show();
                main->raise();
            }
        });
        return viewer;
    });
}

} // namespace qv
