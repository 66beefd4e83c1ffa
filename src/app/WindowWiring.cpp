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
#include "PictureDialog.h"
#include "PushButtonFieldDialog.h"
#include "RadioButtonFieldDialog.h"
#include "RuleDialog.h"
#include "ScrollingTextFieldDialog.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "TextBoxFieldDialog.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"
#include "WindowHabits.h"
#include "WindowRegistry.h"

#include <QDir>
#include <memory>

namespace qv {

namespace {

// The page of the main window as it is now: a page replaced by New is the one given from then on.
class MainWindowHost : public PageHost {
public:
    explicit MainWindowHost(WindowRegistry &registry) : m_registry(registry) {}

    PageDocument &page() override { return m_registry.get<MainWindow>()->page(); }

    QString startDir() const override
    {
        if (const MainWindow *main = m_registry.existing<MainWindow>(); main && !main->initDir().isEmpty())
            return main->initDir();
        return QDir::currentPath();
    }

private:
    WindowRegistry &m_registry;
};

// The wizard and the title/background dialog choose the colours the page is shown in; the
// text dialog's sample follows them.
void showPageColours(WindowRegistry &registry, const PageColourChoice &colours)
{
    registry.get<TextDialog>()->setPageTextColour(colours.back, colours.fore, colours.textColourName);
}

} // namespace

void wireWindows(WindowRegistry &registry, const QString &recoveryFolder)
{
    // Quit, the splash's Exit and the wizard's Quit close the windows in this order. It names every
    // window of the program, which only this start-up knows, so it is set here and not in the registry.
    registry.setShutdownOrder<LayoutsDialog, MainWindow, TextDialog, LinkDialog, StartUpWizard, PictureDialog,
                              AdvancedTextDialog, AddressBookDialog, AddAddressDialog, BrowserDialog, RuleDialog,
                              AboutBox, SplashWindow, AddChoiceDialog, MailFormDialog, DropDownFieldDialog,
                              CheckBoxFieldDialog, PushButtonFieldDialog, RadioButtonFieldDialog,
                              ScrollingTextFieldDialog, TextBoxFieldDialog, TitleBackgroundDialog>();
    wirePageView(registry);

    // F1, the frame and the first focus, alike in every window.
    registry.onWindowMade = [&registry](QWidget *window) { setUpWindowHabits(window, registry.services()); };

    // The host lives as long as the factories that hold it.
    auto host = std::make_shared<MainWindowHost>(registry);
    // The page is kept for recovery from the first page on, also across New: each main window is
    // watched from the moment the wizard is loaded for it, or a left page is restored into it.
    auto recovery = std::make_shared<PageRecovery>(registry.services(), recoveryFolder);

    // The splash may outlive the registry's end (it goes later), so it does not keep the recovery.
    registry.setFactory<SplashWindow>([weak = std::weak_ptr(recovery)](WindowRegistry &r) {
        auto *splash = new SplashWindow(r);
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
            if (const auto recovery = weak.lock(); recovery && recovery->offerLeftPages(main)) {
                main->setInitDir(main->folderAtCreation());
                main->showAsRemembered();
                return;
            }
            r.get<StartUpWizard>()->show();
        });
        return splash;
    });

    // Loading the wizard readies the main window for a new page.
    registry.setFactory<StartUpWizard>([host, recovery](WindowRegistry &r) {
        auto *wizard = new StartUpWizard(r, *host);
        MainWindow *main = r.get<MainWindow>();
        recovery->watch(main);
        main->setCaptionUntitled();
        main->setInitDir(main->folderAtCreation());
        if (QWidget *splash = r.existing<SplashWindow>())
            splash->hide();
        QObject::connect(wizard, &StartUpWizard::pageStarted, wizard,
                         [&r](const QString &title, const PageColourChoice &colours) {
                             showPageColours(r, colours);
                             MainWindow *page = r.get<MainWindow>();
                             page->setCaptionTitle(title);
                             page->onPageStarted();
                             page->showAsRemembered();
                         });
        return wizard;
    });

    registry.setFactory<TitleBackgroundDialog>([host](WindowRegistry &r) {
        auto *dialog = new TitleBackgroundDialog(r, *host);
        QObject::connect(dialog, &TitleBackgroundDialog::headRewritten, dialog,
                         [&r](const QString &title, const PageColourChoice &colours) {
                             showPageColours(r, colours);
                             r.get<MainWindow>()->setCaptionTitle(title);
                         });
        return dialog;
    });

    // The text dialog's sample starts on the page's background.
    registry.setFactory<TextDialog>([host](WindowRegistry &r) { return new TextDialog(r, *host); });

    // A link dialog made after the fonts were read takes the text dialog's.
    registry.setFactory<LinkDialog>([host](WindowRegistry &r) {
        auto *link = new LinkDialog(r, *host);
        link->setFontFamilies(r.get<TextDialog>()->fontFamilies());
        return link;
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
            if (MainWindow *main = r.existing<MainWindow>())
                main->showMaximized();
        });
        return viewer;
    });
}

void wirePageView(WindowRegistry &registry, const QStringList &folders)
{
    // One view for the program's life; each main window (New makes a new one) is shown in it. It
    // goes with the registry's factories, before the application object, as the engine wants.
    auto view = std::make_shared<LivePageView>(registry, folders.isEmpty() ? PageViewLoader::searchFolders() : folders);
    registry.setFactory<MainWindow>([view](WindowRegistry &r) {
        auto *main = new MainWindow(r);
        view->attach(main);
        return main;
    });
}

} // namespace qv
