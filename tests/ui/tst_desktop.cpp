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
#include "RuleDialog.h"
#include "ScrollingTextFieldDialog.h"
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
#include <QTest>
#include <QTextBrowser>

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
            r.get<AboutBox>()};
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
    QTest::addColumn<QKeySequence>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed"); // from the field that has the focus when the dialog opens
    QTest::addColumn<QString>("entry"); // the list entry the dialog's Ok adds
    QTest::newRow("text") << QKeySequence("Ctrl+Shift+T") << "EnterText"
                          << "Hello"
                          << "Text: Hello";
    QTest::newRow("horizontal line") << QKeySequence("Ctrl+Shift+H") << "hr"
                                     << "\trule1"
                                     << "";
}

void TestDesktop::dialogsByKeyboard()
{
    QFETCH(QKeySequence, opener);
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    UiFixture f;
    MainWindow *w = mainInFront(f);
    QTest::keySequence(control<QPlainTextEdit>(w, "Text1"), opener);
    QWidget *dialog = shownWindow(f, window);
    QVERIFY(dialog);
    inFront(dialog);
    // The dialog opens on its first field, not on a button.
    QWidget *field = dialog->focusWidget();
    QVERIFY(field);
    QVERIFY2(!qobject_cast<QPushButton *>(field), qPrintable(field->objectName()));
    QCOMPARE(field, firstField(dialog));
    // Typed where the focus is, Tab moving it on.
    for (const QChar c : typed)
        QTest::keyClick(dialog->focusWidget(), c.toLatin1());
    // Ok by its letter.
    QAbstractButton *ok = control<QAbstractButton>(dialog, "Command1");
    const QChar letter = mnemonicOf(ok->text());
    QVERIFY2(!letter.isNull(), qPrintable(ok->text()));
    QTest::keyClick(dialog->focusWidget(), letter.toLower().toLatin1(), Qt::AltModifier);
    // A letter presses its button the way a click does, a moment later.
    const QPointer<QWidget> open = dialog; // a dialog that its Ok ends is gone
    QTRY_VERIFY2(w->page().list().count() == 1, qPrintable(f.services.lastMessage()));
    if (!entry.isEmpty())
        QCOMPARE(w->page().list().entry(0), entry);
    QVERIFY(!open || !open->isVisible());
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
