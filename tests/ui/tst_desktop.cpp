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
#include "Mnemonics.h"
#include "PictureDialog.h"
#include "PushButtonFieldDialog.h"
#include "RadioButtonFieldDialog.h"
#include "RealServices.h"
#include "RenamePageDialog.h"
#include "RuleDialog.h"
#include "ScrollingTextFieldDialog.h"
#include "SiteWindow.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "TextBoxFieldDialog.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"
#include "UiFixture.h"
#include "WindowHabits.h"

#include "ButtonKeys.h"
#include "Twips.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

using namespace qv;

namespace {

// Every window of the program, made as the program makes it.
QList<QWidget *> everyWindow(UiFixture &f)
{
    WindowRegistry &r = f.registry;
    return {r.get<MainWindow>(),
            r.get<SplashWindow>(),
            r.get<StartUpWizard>(),
            r.get<TitleBackgroundDialog>(),
            r.get<TextDialog>(),
            r.get<AdvancedTextDialog>(),
            r.get<PictureDialog>(),
            r.get<RuleDialog>(),
            r.get<LinkDialog>(),
            r.get<AddressBookDialog>(),
            r.get<AddAddressDialog>(),
            r.get<MailFormDialog>(),
            r.get<AddChoiceDialog>(),
            r.get<TextBoxFieldDialog>(),
            r.get<ScrollingTextFieldDialog>(),
            r.get<CheckBoxFieldDialog>(),
            r.get<RadioButtonFieldDialog>(),
            r.get<DropDownFieldDialog>(),
            r.get<PushButtonFieldDialog>(),
            r.get<LayoutsDialog>(),
            r.get<BrowserDialog>(),
            r.get<AboutBox>(),
            r.get<SiteWindow>(),
            r.get<RenamePageDialog>()};
}

// The fields that stand under no caption of their own: the text to insert, the picture files (under
// their pattern), the address book's list, the drop-down's choices, the viewer's files and drives, the
// mail form's collected fields, and boxes governed by the check box before them (the background files,
// the comment).
const QSet<QString> Uncaptioned = {"start/Text2",     "start/Text3",    "edittb/Text2",   "edittb/Text3",
                                   "EnterText/Text1", "advanced/Text1", "Address/List1",  "addlink/Text1",
                                   "mailto/Text1",    "mailto/Text2",   "pro_drop/List1", "preview/File1",
                                   "preview/Drive1",  "preview/File2",  "preview/Drive2", "enterpicture/File1"};

// What is wrong with a window's letters as it stands: a button or field without one, a label
// whose letter leads nowhere, two controls with the same letter.
QStringList mnemonicFaults(QWidget *window)
{
    QStringList faults;
    QHash<QChar, QString> taken;
    QSet<const QWidget *> labelled;
    const auto take = [&](const QChar letter, const QWidget *w) {
        if (taken.contains(letter))
            faults << QStringLiteral("%1: '%2' twice (%3, %4)")
                          .arg(window->objectName(), letter, taken.value(letter), w->objectName());
        taken.insert(letter, w->objectName());
    };
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (!label->isVisibleTo(window))
            continue;
        const QChar letter = mnemonicOf(label->text());
        if (letter.isNull())
            continue;
        QWidget *buddy = label->buddy();
        if (!buddy || !buddy->isVisibleTo(window) || buddy->focusPolicy() == Qt::NoFocus)
            faults << window->objectName() + ": label " + label->objectName() + " leads nowhere";
        else
            labelled.insert(buddy);
        take(letter, label);
    }
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons) {
        if (!b->isVisibleTo(window) || b->window() != window)
            continue;
        const QChar letter = mnemonicOf(b->text());
        // A caption without a letter ("!", an arrow) can have none; such buttons carry tooltips.
        if (letter.isNull() &&
            std::none_of(b->text().cbegin(), b->text().cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        if (letter.isNull()) {
            // An option of a group is reached through the group's heading, then the arrows.
            if (qobject_cast<QRadioButton *>(b) && std::any_of(labels.cbegin(), labels.cend(), [b](QLabel *l) {
                    return qobject_cast<QRadioButton *>(l->buddy()) && l->buddy()->parentWidget() == b->parentWidget();
                }))
                continue;
            faults << window->objectName() + ": button " + b->objectName() + " \"" + b->text() + "\" has no letter";
            continue;
        }
        take(letter, b);
    }
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!isField(w) || !w->isVisibleTo(window) || w->window() != window || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (!labelled.contains(w) && !Uncaptioned.contains(window->objectName() + '/' + w->objectName()))
            faults << window->objectName() + ": field " + w->objectName() + " has no label with a letter";
    }
    return faults;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }
    void mnemonicsInEveryWindow();
    void shortcuts_data();
    void shortcuts();
    void tabLeavesTheViews();
    void helpKey_data();
    void helpKey();
    void dialogsByKeyboard_data();
    void dialogsByKeyboard();
    void pageHeadByKeyboard_data();
    void pageHeadByKeyboard();
    void layoutByKeyboard();
    void browserByKeyboard();
    void escapeCancels_data();
    void escapeCancels();
    void enterPressesTheDefault_data();
    void enterPressesTheDefault();
    void editDialogsSayWhatTheyDo_data();
    void editDialogsSayWhatTheyDo();
    void fixedDialogsCannotMaximise();
    void helpBesideAModalDialog();
    void viewsFillTheWindow_data();
    void viewsFillTheWindow();
    void placeRemembered();
    void filterShowsItsPatternOnce_data();
    void filterShowsItsPatternOnce();
};

namespace {

// The main window of a started page, in front, with the focus in the HTML view.
MainWindow *mainInFront(UiFixture &f)
{
    f.startPage("Keys");
    MainWindow *w = f.main();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qFatal("the main window did not come to the front");
    control<QPlainTextEdit>(w, "Text1")->setFocus();
    return w;
}

QWidget *shownWindow(UiFixture &f, const QString &name)
{
    QWidget *w = f.registry.byName(name);
    return w && w->isVisible() ? w : nullptr;
}

QWidget *inFront(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("%s did not come to the front", qPrintable(window->objectName()));
    return window;
}

// A folder of the user's own, current while a test runs (the program's file lists and its start
// directory are the current folder, and it is the new page's folder too): two pictures, an address
// book of two entries, and a page with one more in a folder below.
struct KeyboardFolder {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    KeyboardFolder()
    {
        // A picture of one pixel.
        const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000"
                                                   "010001000002024401003b");
        write("sun.gif", gif);
        write("logo.gif", gif);
        write("addnum.qvn", "2\r\n");
        write("address.qvn", "page1.html\r\npage2.html\r\n\r\n");
        write("home.html", "<P>Home</P>\r\n");
        QDir(dir.path()).mkdir("site");
        write("site/index.html", "<P>Index</P>\r\n");
        QDir::setCurrent(dir.path());
        setNewPageFolder(dir.path());
    }
    ~KeyboardFolder() { QDir::setCurrent(previous); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(name));
        f.write(bytes);
    }
    QString path(const QString &name) const { return QDir(dir.path()).absoluteFilePath(name); }
};

// Whether a button of any window is still down: a letter presses its button the way a click
// does, and lets it go a moment later.
bool aButtonIsDown()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        const auto buttons = w->findChildren<QAbstractButton *>();
        if (std::any_of(buttons.cbegin(), buttons.cend(), [](QAbstractButton *b) { return b->isDown(); }))
            return true;
    }
    return false;
}

// The name of the window in front.
QString frontName()
{
    return QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QString("(none)");
}

QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->isVisible())
            shown << w;
    return shown;
}

// The letter that Alt takes to a control of a window: a button's own, or the letter of the
// label that leads to a field.
QChar letterOf(QWidget *window, const QString &name)
{
    auto *target = window->findChild<QWidget *>(name);
    if (!target)
        return {};
    if (auto *button = qobject_cast<QAbstractButton *>(target))
        return mnemonicOf(button->text());
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels)
        if (label->buddy() == target)
            return mnemonicOf(label->text());
    return {};
}

// Presses keys as a user does: on the window in front, wherever its focus is. In the script,
// text is typed; "<Tab>", "<Alt+O>" and the like are keys; "<@Command1>" is Alt with the
// letter of the control of that name in the window in front (a button's own letter, or that of
// the label leading to a field). Each dialog that the keys open must open on its first field,
// and a window must stay in front after every key.
void pressKeys(const QString &script)
{
    for (qsizetype i = 0; i < script.size(); ++i) {
        QWindow *front = QGuiApplication::focusWindow();
        QWidget *frontWidget = QApplication::activeWindow();
        QVERIFY2(front && frontWidget,
                 qPrintable("no window is in front for the keys from " + script.mid(i) + " of " + script));
        const QList<QWidget *> before = shownWindows();
        if (script[i] != '<') {
            QTest::keyClick(front, script[i].toLatin1());
            continue;
        }
        const qsizetype end = script.indexOf('>', i);
        QVERIFY(end > i);
        const QString key = script.mid(i + 1, end - i - 1);
        i = end;
        if (key.startsWith('@')) {
            const QChar letter = letterOf(frontWidget, key.mid(1));
            QVERIFY2(!letter.isNull(), qPrintable(frontWidget->objectName() + " has no letter for " + key.mid(1)));
            QTest::keyClick(front, letter.toLower().toLatin1(), Qt::AltModifier);
        } else {
            const QKeySequence keys(key);
            QVERIFY2(keys.count() == 1, qPrintable(key));
            QTest::keyClick(front, keys[0].key(), keys[0].keyboardModifiers());
        }
        QTRY_VERIFY(!aButtonIsDown());
        QTest::qWait(10);
        // A dialog that the key opened is in front, on its first field.
        const QList<QWidget *> shown = shownWindows();
        for (QWidget *opened : shown) {
            if (before.contains(opened) || !qobject_cast<QDialog *>(opened))
                continue;
            QVERIFY2(opened == QApplication::activeWindow(), qPrintable(opened->objectName() + " is not in front"));
            QWidget *field = firstField(opened);
            QVERIFY2(field && opened->focusWidget() == field,
                     qPrintable(opened->objectName() + " opened on " +
                                (opened->focusWidget() ? opened->focusWidget()->objectName() : QString("nothing")) +
                                ", not on " + (field ? field->objectName() : QString("a field"))));
        }
    }
}

} // namespace

void TestDesktop::shortcuts_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("button"); // whose tooltip names the key
    QTest::addColumn<QString>("opens");  // the window it opens, or what it does
    QTest::newRow("Ctrl+N") << QKeySequence("Ctrl+N") << "Command5"
                            << "start";
    QTest::newRow("Ctrl+O") << QKeySequence("Ctrl+O") << "Command8"
                            << "open dialog";
    QTest::newRow("Ctrl+S untitled") << QKeySequence("Ctrl+S") << "Command9"
                                     << "save dialog";
    QTest::newRow("Ctrl+Shift+S") << QKeySequence("Ctrl+Shift+S") << "Command10"
                                  << "save dialog";
    QTest::newRow("Ctrl+Q") << QKeySequence("Ctrl+Q") << "Command6"
                            << "ended";
    QTest::newRow("F1") << QKeySequence("F1") << "Command13"
                        << "help";
    QTest::newRow("Ctrl+Shift+T") << QKeySequence("Ctrl+Shift+T") << "Command1"
                                  << "EnterText";
    QTest::newRow("Ctrl+Shift+I") << QKeySequence("Ctrl+Shift+I") << "Command2"
                                  << "enterpicture";
    QTest::newRow("Ctrl+K") << QKeySequence("Ctrl+K") << "Command3"
                            << "Linkit";
    QTest::newRow("Ctrl+Shift+F") << QKeySequence("Ctrl+Shift+F") << "Command15"
                                  << "mailto";
    QTest::newRow("Ctrl+Shift+H") << QKeySequence("Ctrl+Shift+H") << "Command7"
                                  << "hr";
    QTest::newRow("Ctrl+Return") << QKeySequence("Ctrl+Return") << "Command16"
                                 << "line break";
    QTest::newRow("Ctrl+Shift+J") << QKeySequence("Ctrl+Shift+J") << "Site1"
                                  << "site";
}

void TestDesktop::shortcuts()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, button);
    QFETCH(QString, opens);
    UiFixture f;
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    MainWindow *w = mainInFront(f);
    const QString html = w->page().htmlText();
    QVERIFY(control<QPushButton>(w, qPrintable(button))
                ->toolTip()
                .endsWith(" (" + keys.toString(QKeySequence::NativeText) + ")"));

    // Sent to the HTML view, where the typing goes: the key is the window's, not the view's.
    QTest::keySequence(control<QPlainTextEdit>(w, "Text1"), keys);

    if (opens == "open dialog") {
        QCOMPARE(f.services.openRequests.size(), 1);
    } else if (opens == "save dialog") {
        QCOMPARE(f.services.saveRequests.size(), 1);
        QCOMPARE(f.services.saveRequests[0].title, QString("Save As..."));
    } else if (opens == "ended") {
        QVERIFY(ended);
    } else if (opens == "help") {
        QCOMPARE(f.services.helps.size(), 1);
        QCOMPARE(f.services.helps[0].keyword, QString("Contents"));
    } else if (opens == "line break") {
        QCOMPARE(f.main()->page().list().entries(), QStringList{"-- Line Break --"});
    } else {
        QVERIFY2(shownWindow(f, opens), qPrintable(opens));
    }
    // The HTML view took nothing from the key (a line break is the page's own insertion).
    if (opens != "line break" && opens != "start" && opens != "ended")
        QCOMPARE(w->page().htmlText(), html);
}

void TestDesktop::tabLeavesTheViews()
{
    UiFixture f;
    MainWindow *w = mainInFront(f);
    f.main()->applyLayout(Layout::HtmlAndGuide);
    auto *html = control<QPlainTextEdit>(w, "Text1");
    auto *guide = control<QPlainTextEdit>(w, "Text2");
    const QString before = w->page().htmlText();
    html->setFocus();
    QTest::keyClick(html, Qt::Key_Tab);
    QVERIFY(!html->hasFocus());
    QCOMPARE(w->page().htmlText(), before);
    // Ctrl+Tab types the tab.
    html->setFocus();
    html->moveCursor(QTextCursor::End);
    QTest::keyClick(html, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(html->hasFocus());
    QCOMPARE(w->page().htmlText(), before + "\t");
    guide->setFocus();
    QTest::keyClick(guide, Qt::Key_Tab);
    QVERIFY(!guide->hasFocus());
    QVERIFY(!w->page().guideText().contains('\t'));
    // Back with Shift+Tab.
    QWidget *next = QApplication::focusWidget();
    QTest::keyClick(next, Qt::Key_Backtab);
    QVERIFY(guide->hasFocus());
}

void TestDesktop::helpKey_data()
{
    QTest::addColumn<QString>("button"); // of the main window, that opens the window
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("topic");
    QTest::newRow("text") << "Command1"
                          << "EnterText"
                          << "Text";
    QTest::newRow("picture") << "Command2"
                             << "enterpicture"
                             << "Pictures";
    QTest::newRow("link") << "Command3"
                          << "Linkit"
                          << "Links";
    QTest::newRow("mail form") << "Command15"
                               << "mailto"
                               << "Mail Forms";
    QTest::newRow("horizontal line") << "Command7"
                                     << "hr"
                                     << "Horizontal Line";
    QTest::newRow("title and background") << "Command14"
                                          << "edittb"
                                          << "Start Up";
    // Windows without a Help button open the contents.
    QTest::newRow("layouts") << "Command19"
                             << "more"
                             << "Contents";
    QTest::newRow("browser chooser") << "BrowserButton"
                                     << "preview"
                                     << "Contents";
    QTest::newRow("site") << "Site1"
                          << "site"
                          << "Site";
}

void TestDesktop::helpKey()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, topic);
    UiFixture f;
    MainWindow *w = mainInFront(f);
    click(w, qPrintable(button));
    QWidget *dialog = shownWindow(f, window);
    QVERIFY(dialog);
    inFront(dialog);
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
    QCOMPARE(f.services.helps.size(), 1);
    QCOMPARE(f.services.helps[0].keyword, topic);
    // The Help button does the same, and its tooltip names the key.
    if (QAbstractButton *help = helpButtonOf(dialog)) {
        QVERIFY(help->toolTip().endsWith("(F1)"));
        help->click();
        QCOMPARE(f.services.helps.size(), 2);
        QCOMPARE(f.services.helps[1].keyword, topic);
    }
    QVERIFY(dialog->isVisible());
}

void TestDesktop::dialogsByKeyboard_data()
{
    QTest::addColumn<QString>("keys");      // from the main window, its HTML view in front
    QTest::addColumn<QString>("entry");     // the list entry the dialog's Ok adds
    QTest::addColumn<QStringList>("html");  // pieces the page's HTML then holds
    QTest::addColumn<QStringList>("guide"); // and its guide
    QTest::newRow("text") << "<Ctrl+Shift+T>Hello<@Command1>"
                          << "Text: Hello" << QStringList{"Hello"} << QStringList{};
    // The advanced options, then the text dialog again.
    QTest::newRow("text with a comment") << "<Ctrl+Shift+T>Hi<@Check1><@Command3> <Tab>note<@Command1><@Command1>"
                                         << "Text: Hi" << QStringList{"<B><PRE>", "Hi<!--note-->"} << QStringList{};
    // A file by its first letter and Enter, then the boxes by their captions' letters.
    QTest::newRow("picture") << "<Ctrl+Shift+I>s<Return><@Text1>40<@Text2>60<@Text4>0<@Text3>Sun<@Text5>sun1<@Command1>"
                             << "Picture: sun.gif Keyword: sun1"
                             << QStringList{"<!--sun1--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" "
                                            "BORDER = 0>"}
                             << QStringList{};
    // The keyword's tab through the tab bar and its arrows.
    QTest::newRow("link") << "<Ctrl+K>http://www.example.org/<@Text2>Home<Tab><Tab><Right><Right><Tab>home<@Command1>"
                          << "Link: http://www.example.org/ Keyword: home"
                          << QStringList{"<!--home--><A HREF=http://www.example.org/>", ">Home</FONT>"}
                          << QStringList{};
    QTest::newRow("link to a page of the address book")
        << "<Ctrl+K><@Command3><Down><Down><Return><@Option2><@Text2>Two<Tab><Tab><Right><Right><Tab>two<@Command1>"
        << "Link: page2.html Keyword: two" << QStringList{"<!--two--><A HREF=page2.html>"} << QStringList{};
    QTest::newRow("link to an address added to the book")
        << "<Ctrl+K><@Command3><@Command4>me@example.org<Return><End><@Command1><@Option3><@Text2>Mail "
           "me<Tab><Tab><Right><Right><Tab>mail<@Command1>"
        << "Link: mailto:me@example.org Keyword: mail" << QStringList{"<!--mail--><A HREF=mailto:me@example.org>"}
        << QStringList{};
    // Chosen by Browse >>, a picture's first letter and Enter, and its boxes; back by << Back.
    QTest::newRow("link on a picture")
        << "<Ctrl+K>home.html<@Check1><@Command4>l<Return><@Text4>20<@Text5>30<@Text6>0<@Text7>Logo<@Command7>"
           "<Tab><Right><Tab>logo<@Command1>"
        << "Link: home.html Keyword: logo"
        << QStringList{"<!--logo--><A HREF=home.html><IMG SRC = logo.gif WIDTH = 30 HEIGHT = 20 ALT = \"Logo\" BORDER "
                       "= 0>"}
        << QStringList{};
    // A field of every kind and a caption, each through its own dialog, then Done.
    QTest::newRow("mail form")
        << "<Ctrl+Shift+F>orders<Tab>order"
           "<@Option5><@Command2>yourname<Tab><Tab>20<Tab><Tab>Your name<@Command1>"
           "<@Option6><@Command2>notes<Tab>Hi<Return>there<Tab>30<Tab>4<Tab>Notes<@Command1>"
           "<@Option2><@Command2>agree<Tab>yes<Tab><Down><Tab>I agree<@Command1>"
           "<@Option1><@Command2>size<Tab>big<@Text1>Big<@Option1><@Command1>"
           "<@Option3><@Command2>colour<Tab>1<@Command3>Red<Return><@Command3>Blue<Return><Tab><End><Return>"
           "<@Text2>Colour<@Command1>"
           "<@Option4><@Command2>send<@Command1>"
           "<@Option7><@Command2>Please fill in<@Command1>"
           "<@Command3>"
        << "Form Mailed to: orders Keyword: order"
        << QStringList{"<form action=\"mailto:orders\" method=POST>",
                       "NAME=yourname",
                       "Hi\r\nthere",
                       "<INPUT TYPE=CHECKBOX NAME=agree",
                       "NAME=size",
                       "<OPTION selected>Blue</OPTION>",
                       "VALUE=\"send\">",
                       "Please fill in",
                       "</FORM><!--order-->"}
        << QStringList{"Text Box, Caption: Your name",
                       "Scrolling Text Box, Caption: Notes",
                       "Check Box, Caption: I agree",
                       "Radio Button, Caption: Big",
                       "Drop Down Menu, Caption: Colour",
                       "Submit & Reset Buttons",
                       "Please fill in"};
    QTest::newRow("horizontal line") << "<Ctrl+Shift+H><@Text3>rule1<@Command1>"
                                     << "" << QStringList{"<!--rule1--><HR>"} << QStringList{};
}

void TestDesktop::dialogsByKeyboard()
{
    QFETCH(QString, keys);
    QFETCH(QString, entry);
    QFETCH(QStringList, html);
    QFETCH(QStringList, guide);
    KeyboardFolder folder;
    UiFixture f;
    MainWindow *w = mainInFront(f);
    pressKeys(keys);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w->page().list().count(), 1);
    if (!entry.isEmpty())
        QCOMPARE(w->page().list().entry(0), entry);
    for (const QString &piece : std::as_const(html))
        QVERIFY2(w->page().htmlText().contains(piece), qPrintable(piece + " is not in\n" + w->page().htmlText()));
    for (const QString &piece : std::as_const(guide))
        QVERIFY2(w->page().guideText().contains(piece), qPrintable(piece + " is not in\n" + w->page().guideText()));
    QVERIFY2(f.services.messages.isEmpty(), qPrintable(f.services.lastMessage()));
    // Every dialog is closed, and the main window is in front again.
    const QList<QWidget *> shown = shownWindows();
    QCOMPARE(shown, QList<QWidget *>{w});
    QTRY_COMPARE(QApplication::activeWindow(), w);
}

void TestDesktop::pageHeadByKeyboard_data()
{
    QTest::addColumn<QString>("keys");     // from the main window, its HTML view in front
    QTest::addColumn<QStringList>("html"); // pieces the page's HTML then holds
    QTest::addColumn<QString>("caption");  // of the main window
    // New, then the wizard's questions; a background picture from its chooser by Browse >>, the
    // file's first letter and Enter, and << Back.
    QTest::newRow("start up wizard")
        << "<Ctrl+N>Keyed page<@Combo2>Dark Blue<@Check1><@Command3>s<Return><@Command5><@Command1>"
        << QStringList{"<TITLE>Keyed page</TITLE>", "BGCOLOR=#000080 BACKGROUND=sun.gif LINK="}
        << "Quorvin - (Keyed page)";
    // The title read back is replaced as typed; a background sound from the chooser.
    QTest::newRow("title and background")
        << "<@Command14>New title<@Check2><@Command7>t<Return><@Command5><@Command1>"
        << QStringList{"<TITLE>New title</TITLE>", "<AUDIO SRC=tune.wav "} << "Quorvin - (New title)";
}

void TestDesktop::pageHeadByKeyboard()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, html);
    QFETCH(QString, caption);
    KeyboardFolder folder;
    folder.write("tune.wav", "RIFF");
    UiFixture f;
    mainInFront(f);
    pressKeys(keys);
    if (QTest::currentTestFailed())
        return;
    MainWindow *w = f.main(); // New makes a new one
    for (const QString &piece : std::as_const(html))
        QVERIFY2(w->page().htmlText().contains(piece), qPrintable(piece + " is not in\n" + w->page().htmlText()));
    QCOMPARE(w->windowTitle().remove("[*]"), caption);
    QVERIFY2(f.services.messages.isEmpty(), qPrintable(f.services.lastMessage()));
    QCOMPARE(shownWindows(), QList<QWidget *>{w});
    QTRY_COMPARE(QApplication::activeWindow(), w);
}

void TestDesktop::layoutByKeyboard()
{
    KeyboardFolder folder;
    UiFixture f;
    MainWindow *w = mainInFront(f);
    // The chosen layout takes the focus, and the arrows move among the layouts.
    pressKeys("<@Command19><Down><@Command1>");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(control<QListWidget>(w, "List1")->isVisible());
    QVERIFY(control<QPlainTextEdit>(w, "Text1")->isVisible());
    QVERIFY(!control<QPlainTextEdit>(w, "Text2")->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), w);
}

void TestDesktop::browserByKeyboard()
{
    KeyboardFolder folder;
    folder.write("browser", "#!/bin/sh\n");
    QVERIFY(QFile::setPermissions(folder.path("browser"), QFile::permissions(folder.path("browser")) |
                                                              QFileDevice::ExeOwner | QFileDevice::ExeUser));
    // The browser's folder from the top of the tree, a folder's name and Enter at a time.
    QString toFolder = "<Home><Return>";
    for (const QString &name : QDir(folder.dir.path()).canonicalPath().split('/', Qt::SkipEmptyParts))
        toFolder += name + "<Return>";
    UiFixture f;
    mainInFront(f);
    // The browser program by its first letter and Enter; the page in the folder below.
    pressKeys("<@BrowserButton>" + toFolder + "<Tab>b<Return><Tab><Tab>site<Return><Tab>i<Return><@Command1>");
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(f.services.messages.isEmpty(), qPrintable(f.services.lastMessage()));
    QCOMPARE(f.services.programs.size(), 1);
    QCOMPARE(QFileInfo(f.services.programs[0].program).canonicalFilePath(),
             QFileInfo(folder.path("browser")).canonicalFilePath());
    QCOMPARE(f.services.programs[0].arguments.size(), 1);
    QCOMPARE(QFileInfo(f.services.programs[0].arguments[0]).canonicalFilePath(),
             QFileInfo(folder.path("site/index.html")).canonicalFilePath());
}

void TestDesktop::escapeCancels_data()
{
    QTest::addColumn<QString>("keys");  // open the dialog and fill some of it
    QTest::addColumn<QString>("front"); // the window in front after Escape
    QTest::newRow("text") << "<Ctrl+Shift+T>Hello"
                          << "Form1";
    QTest::newRow("advanced text options") << "<Ctrl+Shift+T>Hi<@Command3> <Tab>note"
                                           << "EnterText";
    QTest::newRow("picture") << "<Ctrl+Shift+I>s<Return><@Text5>sun1"
                             << "Form1";
    QTest::newRow("link") << "<Ctrl+K>http://www.example.org/"
                          << "Form1";
    QTest::newRow("address book") << "<Ctrl+K><@Command3><Down>"
                                  << "Linkit";
    QTest::newRow("address to add") << "<Ctrl+K><@Command3><@Command4>me@example.org"
                                    << "Address";
    QTest::newRow("mail form") << "<Ctrl+Shift+F>orders"
                               << "Form1";
    QTest::newRow("field") << "<Ctrl+Shift+F><@Option5><@Command2>yourname"
                           << "mailto";
    QTest::newRow("menu choice") << "<Ctrl+Shift+F><@Option3><@Command2><@Command3>Red"
                                 << "pro_drop";
    QTest::newRow("horizontal line") << "<Ctrl+Shift+H><@Text3>rule1"
                                     << "Form1";
    QTest::newRow("title and background") << "<@Command14>New title"
                                          << "Form1";
    QTest::newRow("layouts") << "<@Command19><Down>"
                             << "Form1";
    QTest::newRow("browser chooser") << "<@BrowserButton><Tab>"
                                     << "Form1";
    // The wizard ends only through Ok or Quit.
    QTest::newRow("start up wizard") << "<Ctrl+N>Keyed"
                                     << "start";
}

void TestDesktop::escapeCancels()
{
    QFETCH(QString, keys);
    QFETCH(QString, front);
    KeyboardFolder folder;
    UiFixture f;
    const QPointer<MainWindow> w = mainInFront(f);
    const QString html = w->page().htmlText();
    const QString title = w->windowTitle();
    pressKeys(keys);
    if (QTest::currentTestFailed())
        return;
    // New lets the page go; the wizard's page is written by its Ok alone.
    const bool newPage = keys.startsWith("<Ctrl+N>");
    const QString kept = newPage ? QString() : html;
    const QPointer<QWidget> escaped = QApplication::activeWindow();
    const QString escapedName = escaped->objectName();
    pressKeys("<Escape>");
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(frontName(), front);
    // A dialog that its Cancel ends is gone.
    if (front != escapedName)
        QVERIFY(!escaped || !escaped->isVisible());
    // Nothing reached the page.
    QCOMPARE(f.main()->page().htmlText(), kept);
    QCOMPARE(f.main()->page().list().count(), 0);
    QCOMPARE(w->windowTitle(), newPage ? QString("Quorvin - untitled.html[*]") : title);
    QVERIFY(f.services.programs.isEmpty());
    QVERIFY2(f.services.messages.isEmpty(), qPrintable(f.services.lastMessage()));
}

void TestDesktop::enterPressesTheDefault_data()
{
    QTest::addColumn<QString>("keys");  // from the main window, its HTML view in front; Enter last
    QTest::addColumn<QString>("front"); // the window in front after Enter
    QTest::addColumn<int>("entries");   // in the page's list then
    // Enter in a one-line box is Ok.
    QTest::newRow("picture's keyword") << "<Ctrl+Shift+I>s<Return><@Text1>40<@Text2>60<@Text4>0<@Text5>sun1<Return>"
                                       << "Form1" << 1;
    QTest::newRow("line's keyword") << "<Ctrl+Shift+H><@Text3>rule1<Return>"
                                    << "Form1" << 1;
    QTest::newRow("mail form's keyword") << "<Ctrl+Shift+F>orders<Tab>order<Return>"
                                         << "Form1" << 1;
    QTest::newRow("layout's option") << "<@Command19><Down><Return>"
                                     << "Form1" << 0;
    // Enter in a box of several lines starts a line; in a list it does what a double click does.
    QTest::newRow("text") << "<Ctrl+Shift+T>Two<Return>lines"
                          << "EnterText" << 0;
    QTest::newRow("scrolling text's value") << "<Ctrl+Shift+F><@Option6><@Command2>notes<Tab>Hi<Return>"
                                            << "pro_scroll" << 0;
    QTest::newRow("mail form's fields") << "<Ctrl+Shift+F><Tab><Tab><Tab><Tab>x<Return>"
                                        << "mailto" << 0;
    QTest::newRow("picture files") << "<Ctrl+Shift+I>s<Return>"
                                   << "enterpicture" << 0;
    QTest::newRow("picture files, none chosen") << "<Ctrl+Shift+I><Return>"
                                                << "enterpicture" << 0;
    QTest::newRow("menu choices") << "<Ctrl+Shift+F><@Option3><@Command2><@Command3>Red<Return><Tab><Tab><Return>"
                                  << "pro_drop" << 0;
    QTest::newRow("browser folders") << "<@BrowserButton><Return>"
                                     << "preview" << 0;
    QTest::newRow("browser programs") << "<@BrowserButton><Tab><Return>"
                                      << "preview" << 0;
}

void TestDesktop::enterPressesTheDefault()
{
    QFETCH(QString, keys);
    QFETCH(QString, front);
    QFETCH(int, entries);
    KeyboardFolder folder;
    UiFixture f;
    MainWindow *w = mainInFront(f);
    pressKeys(keys);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(frontName(), front);
    QCOMPARE(w->page().list().count(), entries);
    // No Ok was refused, and no browser started.
    QVERIFY2(f.services.messages.isEmpty(), qPrintable(f.services.lastMessage()));
    QVERIFY(f.services.programs.isEmpty());
}

void TestDesktop::editDialogsSayWhatTheyDo_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("editTitle");
    QTest::addColumn<QString>("insertButton");
    QTest::addColumn<QString>("insertTitle");
    QTest::newRow("text") << "<P>Hello</P>\r\n"
                          << "Hello\r\n"
                          << "Text: Hello"
                          << "EnterText"
                          << "Edit Text"
                          << "Command1"
                          << "Insert Text";
    QTest::newRow("picture") << "<!--sun1--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" BORDER = 0>\r\n"
                             << "Picture - sun.gif (Height 40, Width 60, Keyword sun1)\r\n"
                             << "Picture: sun.gif Keyword: sun1"
                             << "enterpicture"
                             << "Edit Picture"
                             << "Command2"
                             << "Insert a Picture";
}

void TestDesktop::editDialogsSayWhatTheyDo()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QString, editTitle);
    QFETCH(QString, insertButton);
    QFETCH(QString, insertTitle);
    UiFixture f;
    f.startPage("Edit");
    MainWindow *w = f.main();
    w->page().caretsToEnd();
    w->page().insertHtml(html);
    w->page().insertGuide(guide);
    w->page().addListEntry(entry);
    w->page().list().setCurrentIndex(0);
    click(w, "Command17");
    QWidget *dialog = shownWindow(f, window);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), editTitle);
    static_cast<QDialog *>(dialog)->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    click(w, qPrintable(insertButton));
    dialog = shownWindow(f, window);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), insertTitle);
}

void TestDesktop::fixedDialogsCannotMaximise()
{
    UiFixture f;
    int fixed = 0;
    for (QWidget *window : everyWindow(f)) {
        if (window->minimumSize() != window->maximumSize())
            continue;
        ++fixed;
        QVERIFY2(!(window->windowFlags() & Qt::WindowMaximizeButtonHint), qPrintable(window->objectName()));
        QVERIFY2(window->windowFlags() & Qt::CustomizeWindowHint, qPrintable(window->objectName()));
    }
    QVERIFY(fixed > 10);
    // The main window grows, and keeps its maximise button.
    QVERIFY(f.main()->minimumSize() != f.main()->maximumSize());
}

void TestDesktop::helpBesideAModalDialog()
{
    RealServices services;
    QDialog dialog;
    dialog.setObjectName("dialog");
    auto *help = new QPushButton("&Help", &dialog);
    QObject::connect(help, &QPushButton::clicked, &dialog, [&] { services.showHelpTopic("Pictures"); });
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    help->click();

    HelpWindow *viewer = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<HelpWindow *>(w); h && h->isVisible())
            viewer = h;
    QVERIFY(viewer);
    // In front, and it takes clicks and keys through the window system while the dialog stays open.
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    auto *browser = control<QTextBrowser>(viewer, "browser");
    QScrollBar *bar = browser->verticalScrollBar();
    viewer->resize(400, 200);
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    browser->setFocus();
    QTest::keyClick(viewer->windowHandle(), Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    QPushButton *contents = control<QPushButton>(viewer, "contents");
    QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {}, contents->mapTo(viewer, contents->rect().center()));
    QVERIFY(viewer->currentPage().endsWith("contents.html"));
    QVERIFY(dialog.isVisible());
    // Closing it returns to the dialog, still open and still the one modal window.
    viewer->close();
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.close();
}

void TestDesktop::viewsFillTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("design") << QSize(tw(11925), tw(8055));
}

void TestDesktop::viewsFillTheWindow()
{
    QFETCH(QSize, size);
    UiFixture f;
    f.startPage("Space");
    MainWindow *w = f.main();
    w->showNormal();
    w->resize(size);
    QTRY_COMPARE(w->size(), size);
    auto *space = w->findChild<QScrollArea *>();
    QVERIFY(space);
    QWidget *page = space->widget();
    QTRY_COMPARE(page->width(), std::max(size.width(), tw(11925)));
    const int extraWidth = page->width() - tw(11925);
    const int extraHeight = page->height() - tw(8055);
    // Smaller than the design: the page keeps the design and scrolls.
    QTRY_COMPARE(page->width() > space->viewport()->width(), size.width() < tw(11925));
    for (Layout layout : {Layout::ListAndGuide, Layout::Html, Layout::Guide}) {
        w->applyLayout(layout);
        // The views take the extra width, and together the extra height.
        int heights = 0;
        for (const char *name : {"Text1", "Text2", "List1"}) {
            QWidget *view = w->findChild<QWidget *>(name);
            if (view->isHidden())
                continue;
            QCOMPARE(view->width(), tw(name == QByteArray("List1") ? 7095 : 7110) + extraWidth);
            heights += view->height();
        }
        const int designHeights = layout == Layout::ListAndGuide ? tw(3375) + tw(3825) : tw(7620);
        QVERIFY2(std::abs(heights - designHeights - extraHeight) <= 2, qPrintable(QString::number(heights)));
        // The panel keeps to the right edge: Quit stands as far from it as at the design size.
        QWidget *quit = control<QPushButton>(w, "Command6");
        QCOMPARE(page->width() - quit->x(), tw(11925) - tw(7560));
        // Nothing is cut off: every control lies inside the page.
        for (QWidget *c : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!c->isHidden())
                QVERIFY2(page->rect().contains(c->geometry()), qPrintable(c->objectName()));
    }
}

void TestDesktop::placeRemembered()
{
    const QRect place(40, 50, 900, 700);
    {
        UiFixture f;
        f.startPage("First");
        MainWindow *w = f.main();
        w->showNormal();
        w->setGeometry(place);
        QTRY_COMPARE(w->geometry(), place);
        f.services.answers << MsgAnswer::No;
        click(w, "Command6"); // Quit
    }
    UiFixture f;
    f.startPage("Second");
    QTRY_COMPARE(f.main()->geometry(), place);
    QVERIFY(!f.main()->isMaximized());
}

void TestDesktop::filterShowsItsPatternOnce_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("save as") << "HTML Files, (*.html)|*.html|"
                             << "HTML Files (*.html)";
    QTest::newRow("open") << "HTML Files, (*.HTML)|*.HTML|"
                          << "HTML Files (*.HTML)";
    QTest::newRow("plain") << "Web Page|*.html"
                           << "Web Page (*.html)";
    QTest::newRow("two") << "Pictures|*.gif;*.jpg|All|*.*"
                         << "Pictures (*.gif *.jpg);;All (*.*)";
}

void TestDesktop::filterShowsItsPatternOnce()
{
    QFETCH(QString, filter);
    QFETCH(QString, shown);
    QString selected;
    QCOMPARE(toQtFilter(filter, 1, &selected), shown);
    QCOMPARE(selected, shown.section(";;", 0, 0));
}

void TestDesktop::mnemonicsInEveryWindow()
{
    UiFixture f;
    f.startPage("Letters");
    QStringList faults;
    for (QWidget *window : everyWindow(f))
        faults << mnemonicFaults(window);
    // The main window in each of its layouts: the captions over the views change with them.
    for (Layout layout :
         {Layout::ListAndGuide, Layout::ListAndHtml, Layout::HtmlAndGuide, Layout::List, Layout::Html, Layout::Guide}) {
        f.main()->applyLayout(layout);
        faults << mnemonicFaults(f.main());
    }
    faults.removeDuplicates();
    for (const QString &fault : std::as_const(faults))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "the faults are listed above");
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
