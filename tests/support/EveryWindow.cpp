/*
 * Opens every window of the program for a UI test, in the order a user meets them, and sets the
 * language and palette such tests run under. openEveryWindow takes each window from the fixture's
 * registry and shows it: splash and wizard first, then a new page so the main window exists, then
 * the dialogs. The publish settings, publishing and password windows are first put into their
 * longest state. The help window is made here and handed to the caller's pointer, which then owns
 * it. TestLanguage installs translators for as long as it lives, and desktopPalette builds a
 * palette from a name.
 */
#include "EveryWindow.h"

#include "AboutBox.h"
#include "AddAddressDialog.h"
#include "AddChoiceDialog.h"
#include "AddressBookDialog.h"
#include "AdvancedTextDialog.h"
#include "BrowserDialog.h"
#include "CheckBoxFieldDialog.h"
#include "DropDownFieldDialog.h"
#include "HelpWindow.h"
#include "LayoutsDialog.h"
#include "LinkDialog.h"
#include "MailFormDialog.h"
#include "MainWindow.h"
#include "PictureDialog.h"
#include "PublishSettingsDialog.h"
#include "PublishWindow.h"
#include "PushButtonFieldDialog.h"
#include "RadioButtonFieldDialog.h"
#include "RenamePageDialog.h"
#include "RuleDialog.h"
#include "ScrollingTextFieldDialog.h"
#include "SecretDialog.h"
#include "SiteWindow.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "TextBoxFieldDialog.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

namespace qv {

namespace {

// Returns the window as a plain QWidget pointer, so that one chain of << can collect windows of
// different types.
template <class W> QWidget *shown(UiFixture &f)
{
    W *w = f.registry.get<W>();
    w->show();
    return w;
}

} // namespace

QList<QWidget *> openEveryWindow(UiFixture &f, std::unique_ptr<QWidget> &help)
{
    QList<QWidget *> windows;
    // The splash and the wizard are met first, before the page exists.
    if (f.services.fonts.isEmpty())
        f.services.fonts = {QStringLiteral("Arial"), QStringLiteral("Times New Roman")};
    windows << shown<SplashWindow>(f) << shown<StartUpWizard>(f);
    // The main window is added only after this call.
    f.startPage(QStringLiteral("A page"));
    windows << f.main();
    windows << shown<TitleBackgroundDialog>(f) << shown<TextDialog>(f) << shown<AdvancedTextDialog>(f)
            << shown<PictureDialog>(f) << shown<RuleDialog>(f) << shown<LinkDialog>(f) << shown<AddressBookDialog>(f)
            << shown<AddAddressDialog>(f) << shown<MailFormDialog>(f) << shown<TextBoxFieldDialog>(f)
            << shown<ScrollingTextFieldDialog>(f) << shown<CheckBoxFieldDialog>(f) << shown<RadioButtonFieldDialog>(f)
            << shown<DropDownFieldDialog>(f) << shown<PushButtonFieldDialog>(f) << shown<AddChoiceDialog>(f)
            << shown<LayoutsDialog>(f) << shown<BrowserDialog>(f) << shown<AboutBox>(f) << shown<SiteWindow>(f)
            << shown<RenamePageDialog>(f);
    // The publish settings as plain FTP shows them, with its warning, the longest of the three.
    auto *publishSettings = f.registry.get<PublishSettingsDialog>();
    // The kind is set before the first show, so the window is first laid out with the warning
    // already showing.
    publishSettings->findChild<QComboBox *>(QLatin1String(PublishSettingsDialog::Names::KindBox))->setCurrentIndex(2);
    publishSettings->show();
    windows << publishSettings;
    // The publishing window as a site not yet set up for it shows it: its summary says what is missing
    // and what would go.
    static QTemporaryDir site;
    QFile page(site.filePath(QStringLiteral("index.html")));
    // If the file cannot be written, the site is checked as an empty folder.
    if (page.open(QIODevice::WriteOnly))
        page.write("<HTML><HEAD><TITLE>Home</TITLE></HEAD>\r\n<BODY>\r\nHello\r\n</BODY></HTML>\r\n");
    page.close();
    auto *publish = f.registry.get<PublishWindow>();
    bool prepared = false;
    // The connection is made before prepare, so the signal is caught even if prepare emits it at
    // once.
    const QMetaObject::Connection done =
        QObject::connect(publish, &PublishWindow::prepared, publish, [&prepared] { prepared = true; });
    publish->prepare(site.path());
    // Waits up to 10 s while handling events. On a timeout it only warns, and the window is shown
    // anyway.
    if (!QTest::qWaitFor([&prepared] { return prepared; }, 10000))
        qWarning("the publishing window did not finish checking the site");
    QObject::disconnect(done);
    publish->show();
    windows << publish;
    // The password window as a refused password shows it, its longest question.
    auto *secret = f.registry.get<SecretDialog>();
    // The question is translated in the qv::ServerConnection context, so it appears in whatever
    // language the test installed.
    secret->askFor(QCoreApplication::translate("qv::ServerConnection", "The password of %1 on %2")
                       .arg(QStringLiteral("webmaster"), QStringLiteral("www.example.org")),
                   true);
    secret->show();
    windows << secret;
    auto *helpWindow = new HelpWindow;
    // reset deletes any help window left from an earlier call.
    help.reset(helpWindow);
    helpWindow->showTopic(QStringLiteral("quorvinhelp.HLP"), QStringLiteral("Contents"));
    windows << helpWindow;
    settle();
    return windows;
}

TestLanguage::TestLanguage(const QString &language)
{
    // An empty language installs nothing, and loaded() stays false.
    if (language.isEmpty())
        return;
    // Only the program's own translation decides loaded(). Qt's translation is optional and
    // failing to load it changes nothing.
    m_loaded = m_own.load(QStringLiteral(":/i18n/quorvin_") + language + QStringLiteral(".qm"));
    if (m_loaded)
        QCoreApplication::installTranslator(&m_own);
    if (m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

TestLanguage::~TestLanguage()
{
    // Both translators are removed even if one was never installed. Qt simply returns false in
    // that case.
    QCoreApplication::removeTranslator(&m_own);
    QCoreApplication::removeTranslator(&m_qt);
}

QPalette desktopPalette(const QString &name)
{
    // Any other name, "light" included, returns the style's standard palette unchanged.
    QPalette p = QApplication::style()->standardPalette();
    if (name == QLatin1String("dark")) {
        const QColor window(0x2A, 0x2E, 0x32), base(0x1B, 0x1E, 0x20), text(0xEE, 0xEE, 0xEE);
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::AlternateBase, window);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3B));
        p.setColor(QPalette::ButtonText, text);
        p.setColor(QPalette::ToolTipBase, base);
        p.setColor(QPalette::ToolTipText, text);
        p.setColor(QPalette::Link, QColor(0x1D, 0x99, 0xF3));
        p.setColor(QPalette::LinkVisited, QColor(0x9B, 0x59, 0xB6));
        p.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
        p.setColor(QPalette::HighlightedText, QColor(0x10, 0x10, 0x10));
        // Only these three text roles get a disabled colour. Every other disabled role keeps the
        // standard palette's value.
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xA0, 0xA0, 0xA0));
    } else if (name == QLatin1String("contrast")) {
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::white);
        p.setColor(QPalette::Base, Qt::black);
        p.setColor(QPalette::AlternateBase, Qt::black);
        p.setColor(QPalette::Text, Qt::white);
        p.setColor(QPalette::Button, Qt::black);
        p.setColor(QPalette::ButtonText, Qt::white);
        p.setColor(QPalette::ToolTipBase, Qt::black);
        p.setColor(QPalette::ToolTipText, Qt::white);
        p.setColor(QPalette::Link, Qt::yellow);
        p.setColor(QPalette::LinkVisited, Qt::cyan);
        p.setColor(QPalette::Highlight, Qt::yellow);
        p.setColor(QPalette::HighlightedText, Qt::black);
        // High contrast gives the same disabled colour to all three text roles.
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, QColor(0x00, 0xFF, 0xFF));
    }
    return p;
}

} // namespace qv
