/*
 * Checks the main window's undo and redo by driving a started program as a user would: Program
 * makes each kind of page change through its dialog or by typing, and presses keys on a chosen
 * control. Views snapshots what the HTML view, guide view and element list show, with their
 * colours, so each step can be compared with the state before it. The tests walk the history with
 * Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and the Undo and Redo buttons, checking what ends a step, the file
 * name, caption, history length, modified mark, close prompt and button layout. The program's
 * questions are answered from the scripted services' queues.
 */
#include "ControlColours.h"
#include "LinkDialog.h"
#include "MailFormDialog.h"
#include "MainWindow.h"
#include "PageHistory.h"
#include "RuleDialog.h"
#include "StartUpWizard.h"
#include "TextBoxStore.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace qv;

namespace {

// What the three views and their colours show, read from the controls themselves.
struct Views {
    QString html;
    QString guide;
    QStringList entries;
    QColor guideBack, guideFore, listBack, listFore;
    // Defaulted memberwise comparison over all seven fields, so a step that alters only a colour
    // still counts as a change.
    bool operator==(const Views &) const = default;
};

// Reads the views through their widgets rather than the page model, so a test fails when what is
// shown drifts from what is stored.
Views viewsOf(MainWindow *w)
{
    const auto *list = control<QListWidget>(w, "List1");
    const auto *guide = control<QPlainTextEdit>(w, "Text2");
    // Fields in declaration order: HTML text, guide text, entries filled below, then guide back
    // and fore, then list back and fore.
    Views v{TextBoxStore::boxText(control<QPlainTextEdit>(w, "Text1")),
            TextBoxStore::boxText(guide),
            {},
            boxBack(guide),
            boxFore(guide),
            boxBack(list),
            boxFore(list)};
    for (int i = 0; i < list->count(); ++i)
        v.entries << list->item(i)->text();
    return v;
}

// Spells out a snapshot for failure messages, with list entries joined by a bar.
QString describe(const Views &v)
{
    return QStringLiteral("html=[%1] guide=[%2] entries=[%3] guide colours %4/%5 list colours %6/%7")
        .arg(v.html, v.guide, v.entries.join('|'), v.guideBack.name(), v.guideFore.name(), v.listBack.name(),
             v.listFore.name());
}

// Each argument is evaluated once into a local, and do/while(false) makes the macro a single
// statement; on a mismatch QVERIFY2 prints both snapshots and returns from the calling test.
#define COMPARE_VIEWS(actual, expected)                                                                                \
    do {                                                                                                               \
        const Views a_ = (actual), e_ = (expected);                                                                    \
        QVERIFY2(a_ == e_, qPrintable(describe(a_) + "\n  expected " + describe(e_)));                                 \
    } while (false)

// Picks a combo row by its exact, case-sensitive text and emits activated by hand, since
// setCurrentIndex alone does not emit it; a missing name fails with the name as message.
void choose(QComboBox *combo, const QString &name)
{
    const int i = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(i >= 0, qPrintable(name));
    combo->setCurrentIndex(i);
    Q_EMIT combo->activated(i);
}

// A started program whose main window is in front, with its keys going where a user's would.
struct Program {
    UiFixture f;
    // Holds the file written by open() and the save path used by modifiedMarkAndPrompt.
    QTemporaryDir dir;

    // Starts a page titled My Page and waits for the main window to become active, so later key
    // clicks reach it.
    Program()
    {
        f.startPage("My Page");
        settle();
        activate();
    }
    // Fetched afresh on each call, because startNew replaces the main window.
    MainWindow *w() { return f.main(); }
    void activate()
    {
        w()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w()));
    }
    // A key pressed with the focus on a control of the main window.
    void press(const char *focus, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // Focus is set first so the shortcut is handled with that control focused; settle lets the
        // resulting change finish.
        QWidget *at = control<QWidget>(w(), focus);
        at->setFocus();
        QTest::keyClick(at, key, modifiers);
        settle();
    }
    void selectEntry(const QString &entry)
    {
        auto *list = control<QListWidget>(w(), "List1");
        const auto found = list->findItems(entry, Qt::MatchExactly);
        // Exactly one entry must match, so the step acts on the element intended.
        QVERIFY2(found.size() == 1, qPrintable(entry));
        list->setCurrentItem(found.first());
    }
    void type(const char *view, const QString &text)
    {
        auto *box = control<QPlainTextEdit>(w(), view);
        box->setFocus();
        // Typing goes to the end of the view's text.
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, text);
        // Leaving the view ends the run of typing.
        control<QWidget>(w(), "Command16")->setFocus();
        settle();
    }

    // Every kind of change the page knows, each as the user makes it.
    void newLine() { click(w(), "Command16"); }
    void text(const QString &words)
    {
        // Command1 opens the text dialog, whose own Command1 is Ok.
        click(w(), "Command1");
        TextDialog *d = f.registry.existing<TextDialog>();
        control<QPlainTextEdit>(d, "Text1")->setPlainText(words);
        click(d, "Command1");
    }
    void rule()
    {
        // A rule with keyword rule1 and both size fields set, listed as "Horizontal Line, Keyword
        // rule1".
        click(w(), "Command7");
        RuleDialog *d = f.registry.existing<RuleDialog>();
        control<QLineEdit>(d, "Text3")->setText("rule1");
        control<QLineEdit>(d, "Text1")->setText("2");
        control<QLineEdit>(d, "Text2")->setText("50");
        click(d, "Command1");
    }
    void link()
    {
        click(w(), "Command3");
        LinkDialog *d = f.registry.existing<LinkDialog>();
        control<QLineEdit>(d, "Text1")->setText("http://www.example.org/");
        control<QLineEdit>(d, "Text2")->setText("Go there");
        control<QLineEdit>(d, "Text3")->setText("home");
        click(d, "Command1");
    }
    void form()
    {
        click(w(), "Command15");
        MailFormDialog *d = f.registry.existing<MailFormDialog>();
        control<QLineEdit>(d, "Text5")->setText("me@example.org");
        control<QLineEdit>(d, "Text4")->setText("f1");
        click(d, "Command3");
    }
    void titleAndBackground()
    {
        click(w(), "Command14");
        TitleBackgroundDialog *d = f.registry.existing<TitleBackgroundDialog>();
        control<QLineEdit>(d, "Text1")->setText("Changed");
        // Title, background and text colour change in one Ok, so one step alters the HTML, caption
        // and colours together.
        choose(control<QComboBox>(d, "Combo2"), "Dark Blue");
        choose(control<QComboBox>(d, "Combo1"), "Yellow");
        click(d, "Command1");
    }
    void edit(const QString &entry, const QString &words)
    {
        selectEntry(entry);
        // Command17 opens the dialog matching the selected entry's kind.
        click(w(), "Command17");
        TextDialog *d = f.registry.existing<TextDialog>();
        control<QPlainTextEdit>(d, "Text1")->setPlainText(words);
        click(d, "Command1");
    }
    void editRule(const QString &entry)
    {
        selectEntry(entry);
        click(w(), "Command17");
        RuleDialog *d = f.registry.existing<RuleDialog>();
        control<QCheckBox>(d, "Check2")->setChecked(false); // a styled line now
        control<QLineEdit>(d, "Text1")->setText("7");
        control<QLineEdit>(d, "Text2")->setText("90%");
        click(d, "Command1");
    }
    void editForm(const QString &entry)
    {
        selectEntry(entry);
        click(w(), "Command17");
        MailFormDialog *d = f.registry.existing<MailFormDialog>();
        control<QLineEdit>(d, "Text5")->setText("you@example.org");
        click(d, "Command3");
    }
    void remove(const QString &entry)
    {
        selectEntry(entry);
        // Yes is queued before Command18 because removal asks for confirmation first.
        f.services.answers << MsgAnswer::Yes;
        click(w(), "Command18");
    }
    void open()
    {
        // A page saved by another program, opened without saving this one.
        const QString path = dir.filePath("other.html");
        {
            // A second fixture writes the other page's files and is destroyed at the end of the
            // block, before this program opens them.
            UiFixture other;
            other.main()->page().setHtmlText("<HEAD>\r\n<TITLE>Other</TITLE>\r\n</HEAD>\r\n\r\n<BR>\r\n");
            other.main()->page().setGuideText("other guide\r\n");
            other.main()->page().setEntries({"-- Line Break --"});
            other.main()->page().setGuideColours(0x00FFFF, 0x800000);
            QVERIFY(other.main()->writePageFiles(path));
        }
        // No answers the prompt to save the current page; the open chooser is answered with the
        // written path.
        f.services.answers << MsgAnswer::No;
        f.services.openAnswers << path;
        click(w(), "Command8");
    }
    void startNew()
    {
        // The save prompt comes only while the window is marked modified, so No is queued only
        // then.
        if (w()->isWindowModified())
            f.services.answers << MsgAnswer::No;
        click(w(), "Command5");
        settle();
        // Command5 leads through the start-up wizard to a new main window, which is activated so
        // keys reach it.
        StartUpWizard *wizard = f.registry.existing<StartUpWizard>();
        control<QLineEdit>(wizard, "Text1")->setText("Second");
        click(wizard, "Command1");
        settle();
        activate();
    }
};

} // namespace

class TestUndo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyChangeGoesBackAndForth();
    void keysWhereverTheFocusIs_data();
    void keysWhereverTheFocusIs();
    void ctrlZInTheHtmlViewAfterRemove();
    void typingIsOneStepARun();
    void buttonsFollowTheHistory();
    void undoOfOpenBringsBackTheFileName();
    void captionFollowsTheTitle();
    void textAfterUndoingAnEditGoesBehindIt();
    void twoHundredSteps();
    void modifiedMarkAndPrompt_data();
    void modifiedMarkAndPrompt();
    void buttonsOverlapNothing();
};

void TestUndo::everyChangeGoesBackAndForth()
{
    Program p;
    // states[0] is the start and each change adds one snapshot, with names kept at the same
    // indices.
    QList<Views> states{viewsOf(p.w())};
    QStringList names{"start"};
    const QList<std::pair<QString, std::function<void()>>> changes = {
        {"new line", [&] { p.newLine(); }},
        {"new", [&] { p.startNew(); }},
        {"text", [&] { p.text("Hello, world"); }},
        {"horizontal line", [&] { p.rule(); }},
        {"link", [&] { p.link(); }},
        {"mail form", [&] { p.form(); }},
        {"title and background", [&] { p.titleAndBackground(); }},
        {"edit", [&] { p.edit("Text: Hello, world", "Hello again"); }},
        {"typing in the HTML", [&] { p.type("Text1", "<P>typed</P>"); }},
        {"typing in the guide", [&] { p.type("Text2", "guide typed"); }},
        {"remove", [&] { p.remove("Text: Hello again"); }},
        {"line break", [&] { p.newLine(); }},
        {"edit horizontal line", [&] { p.editRule("Horizontal Line, Keyword rule1"); }},
        {"edit mail form", [&] { p.editForm("Form Mailed to: me@example.org Keyword: f1"); }},
        {"remove line break", [&] { p.remove("-- Line Break --"); }},
        {"remove horizontal line", [&] { p.remove("Horizontal Line, Keyword rule1"); }},
        {"remove mail form", [&] { p.remove("Form Mailed to: you@example.org Keyword: f1"); }},
        {"open", [&] { p.open(); }},
    };
    // Each change is followed by settle so pending events finish before the snapshot is taken.
    for (const auto &[name, change] : changes) {
        change();
        settle();
        // Every change must alter what is shown, otherwise its undo could not be told apart.
        QVERIFY2(viewsOf(p.w()) != states.last(), qPrintable(name + " changed nothing"));
        states << viewsOf(p.w());
        names << name;
    }
    QStringList asked;
    for (const ScriptedServices::Message &m : p.f.services.messages)
        asked << m.text;
    // The prompt of New, the four Remove questions and the prompt of Open, and nothing else.
    QVERIFY2(asked.size() == 6, qPrintable(asked.join("\n")));
    // Each change is one step: back to the page New replaced (the steps before New went with its window),
    // then forward to the end, the views agreeing at each.
    const qsizetype first = names.indexOf("new") - 1;
    for (qsizetype i = states.size() - 1; i > first; --i) {
        p.press("Text1", Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(viewsOf(p.w()) == states[i - 1], qPrintable("undo of " + names[i] + ": " + describe(viewsOf(p.w())) +
                                                             "\n expected " + describe(states[i - 1])));
    }
    // Nothing older than New can be undone, so Undo is off there.
    QVERIFY(!control<QPushButton>(p.w(), "UndoButton")->isEnabled());
    // Odd indices redo with Ctrl+Y in the guide, even ones with Ctrl+Shift+Z in the list, so both
    // keys are exercised through the whole history.
    for (qsizetype i = first + 1; i < states.size(); ++i) {
        if (i % 2)
            p.press("Text2", Qt::Key_Y, Qt::ControlModifier);
        else
            p.press("List1", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(viewsOf(p.w()) == states[i], qPrintable("redo of " + names[i]));
    }
    // Once the last change is redone, Redo is off.
    QVERIFY(!control<QPushButton>(p.w(), "RedoButton")->isEnabled());
}

void TestUndo::keysWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("HTML view") << "Text1";
    QTest::newRow("guide view") << "Text2";
    QTest::newRow("list") << "List1";
    // A button and a view option stand for controls outside the three views.
    QTest::newRow("a button") << "Command1";
    QTest::newRow("a view option") << "Option2";
}

void TestUndo::keysWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    Program p;
    const Views start = viewsOf(p.w());
    p.newLine();
    p.text("words");
    settle();
    const Views end = viewsOf(p.w());
    // The byte array keeps the name alive for as long as the pointer is used.
    const QByteArray name = focus.toLatin1();
    const char *at = name.constData();
    p.press(at, Qt::Key_Z, Qt::ControlModifier);
    p.press(at, Qt::Key_Z, Qt::ControlModifier);
    COMPARE_VIEWS(viewsOf(p.w()), start);
    p.press(at, Qt::Key_Z, Qt::ControlModifier); // nothing more to undo: nothing happens
    COMPARE_VIEWS(viewsOf(p.w()), start);
    // One redo with each key brings back both changes.
    p.press(at, Qt::Key_Y, Qt::ControlModifier);
    p.press(at, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    COMPARE_VIEWS(viewsOf(p.w()), end);
}

void TestUndo::ctrlZInTheHtmlViewAfterRemove()
{
    Program p;
    p.text("Keep me");
    p.newLine();
    settle();
    const Views before = viewsOf(p.w());
    p.remove("Text: Keep me");
    settle();
    // The removed text is gone from all three views before the undo.
    QVERIFY(!viewsOf(p.w()).entries.contains("Text: Keep me"));
    QVERIFY(!viewsOf(p.w()).html.contains("Keep me"));
    QVERIFY(!viewsOf(p.w()).guide.contains("Keep me"));

    p.press("Text1", Qt::Key_Z, Qt::ControlModifier);
    COMPARE_VIEWS(viewsOf(p.w()), before);
    // The caret stands behind the text brought back, in both views.
    const QString html = viewsOf(p.w()).html;
    QCOMPARE(p.w()->page().html().selLength(), 0);
    const QString upToCaret = html.left(p.w()->page().html().selStart());
    // Either ending is accepted: directly behind the closing tags or behind the line end after
    // them.
    QVERIFY2(upToCaret.endsWith("Keep me</FONT></PRE>") || upToCaret.endsWith("Keep me</FONT></PRE>\r\n"),
             qPrintable(upToCaret));
    // The views agree again, so Edit finds the element.
    p.selectEntry("Text: Keep me");
    click(p.w(), "Command17");
    QCOMPARE(control<QPlainTextEdit>(p.f.registry.existing<TextDialog>(), "Text1")->toPlainText(), QString("Keep me"));
}

void TestUndo::typingIsOneStepARun()
{
    Program p;
    const Views start = viewsOf(p.w());
    // The HTML view is typed into directly, not through type(), so the focus stays there and the
    // run isn't ended.
    auto *html = control<QPlainTextEdit>(p.w(), "Text1");
    html->setFocus();
    html->moveCursor(QTextCursor::End);
    QTest::keyClicks(html, "one");
    settle();
    QVERIFY(control<QPushButton>(p.w(), "UndoButton")->isEnabled());
    // A program change ends the run: the typing and the change are two steps.
    control<QPushButton>(p.w(), "Command16")->click();
    settle();
    const Views afterLine = viewsOf(p.w());
    html->setFocus();
    // Nine keys and a backspace form one run, leaving "two thre".
    QTest::keyClicks(html, "two three");
    QTest::keyClick(html, Qt::Key_Backspace);
    settle();
    const Views typed = viewsOf(p.w());
    QVERIFY(typed.html.endsWith("<BR>\r\ntwo thre"));

    p.press("Text1", Qt::Key_Z, Qt::ControlModifier);
    COMPARE_VIEWS(viewsOf(p.w()), afterLine);
    // The second undo takes back the new line and leaves the first run's "one", which made no list
    // entry.
    p.press("Text1", Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(viewsOf(p.w()).html.endsWith("one"));
    QCOMPARE(viewsOf(p.w()).entries, QStringList());
    p.press("Text1", Qt::Key_Z, Qt::ControlModifier);
    COMPARE_VIEWS(viewsOf(p.w()), start);
    // The view's own undo is off: nothing of its own is left to take back.
    QVERIFY(!html->document()->isUndoAvailable());
    // Three redos bring back all three steps.
    p.press("Text1", Qt::Key_Y, Qt::ControlModifier);
    p.press("Text1", Qt::Key_Y, Qt::ControlModifier);
    p.press("Text1", Qt::Key_Y, Qt::ControlModifier);
    COMPARE_VIEWS(viewsOf(p.w()), typed);
}

void TestUndo::buttonsFollowTheHistory()
{
    Program p;
    auto *undo = control<QPushButton>(p.w(), "UndoButton");
    auto *redo = control<QPushButton>(p.w(), "RedoButton");
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // Only the start of the Redo tooltip is checked.
    QCOMPARE(undo->toolTip(), QString("Undo (Ctrl+Z)"));
    QVERIFY(redo->toolTip().startsWith("Redo (Ctrl+Shift+Z"));
    const Views start = viewsOf(p.w());
    p.newLine();
    settle();
    const Views end = viewsOf(p.w());
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    settle();
    COMPARE_VIEWS(viewsOf(p.w()), start);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QTest::mouseClick(redo, Qt::LeftButton);
    settle();
    COMPARE_VIEWS(viewsOf(p.w()), end);
    // A new change after an undo ends what could be redone.
    QTest::mouseClick(undo, Qt::LeftButton);
    // A text added after an undo leaves nothing to redo.
    p.text("other");
    settle();
    QVERIFY(!redo->isEnabled());
}

void TestUndo::undoOfOpenBringsBackTheFileName()
{
    Program p;
    p.newLine();
    settle();
    const Views before = viewsOf(p.w());
    p.open();
    settle();
    const QString opened = p.dir.filePath("other.html");
    // Label7 shows the full path of the opened file, and the freshly opened page counts as
    // unmodified.
    QCOMPARE(control<QLabel>(p.w(), "Label7")->text(), opened);
    QVERIFY(!p.w()->isWindowModified());
    p.press("Text1", Qt::Key_Z, Qt::ControlModifier);
    COMPARE_VIEWS(viewsOf(p.w()), before);
    // The page brought back is the untitled one again: Save can't write it over the opened page.
    QCOMPARE(control<QLabel>(p.w(), "Label7")->text(), QString("untitled.html"));
    // Save is off for the untitled page, and the page is marked modified again.
    QVERIFY(!control<QPushButton>(p.w(), "Command9")->isEnabled());
    QVERIFY(p.w()->isWindowModified());
    // Redo restores the opened file's name, Save and the unmodified mark.
    p.press("Text1", Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(control<QLabel>(p.w(), "Label7")->text(), opened);
    QVERIFY(control<QPushButton>(p.w(), "Command9")->isEnabled());
    QVERIFY(!p.w()->isWindowModified());
}

// The caption names the title each step leaves the page with.
void TestUndo::captionFollowsTheTitle()
{
    Program p;
    p.titleAndBackground();
    settle();
    QCOMPARE(p.w()->windowTitle(), QString("Quorvin - (Changed)[*]"));
    p.press("Text1", Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(viewsOf(p.w()).html.contains("<TITLE>My Page</TITLE>"));
    QCOMPARE(p.w()->windowTitle(), QString("Quorvin - (My Page)[*]"));
    // Ctrl+Y from the list redoes just as from the HTML view.
    p.press("List1", Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(p.w()->windowTitle(), QString("Quorvin - (Changed)[*]"));
}

// A text edited by a double click on its entry, the edit undone and redone, then a new text: the
// new text goes behind the edited one, in the HTML and in the guide, not into it.
void TestUndo::textAfterUndoingAnEditGoesBehindIt()
{
    Program p;
    p.text("Hello world");
    settle();
    auto *list = control<QListWidget>(p.w(), "List1");
    const QRect entry = list->visualItemRect(list->item(0));
    // The single click selects the entry before the double click opens its dialog.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    TextDialog *d = p.f.registry.existing<TextDialog>();
    QVERIFY(d && d->isVisible());
    control<QPlainTextEdit>(d, "Text1")->setPlainText("Hi");
    click(d, "Command1");
    settle();
    const Views edited = viewsOf(p.w());
    p.press("List1", Qt::Key_Z, Qt::ControlModifier);
    // Undo then redo of the edit must leave the views exactly as after the edit.
    p.press("List1", Qt::Key_Y, Qt::ControlModifier);
    COMPARE_VIEWS(viewsOf(p.w()), edited);
    p.text("X");
    settle();

    const Views after = viewsOf(p.w());
    // A new text written with the default face, colour #000000 and size 4, wrapped in PRE and
    // FONT.
    const QString x = "<PRE><FONT FACE=\"Times New Roman\" COLOR=#000000 SIZE=4>X</FONT></PRE>\r\n";
    QCOMPARE(after.html, edited.html + x);
    // The guide line gives the text, then its size, colour name and face in brackets.
    QCOMPARE(after.guide, edited.guide + "X (4) (Black) (Times New Roman)\r\n");
    QCOMPARE(after.entries, (QStringList{"Text: Hi", "Text: X"}));
}

void TestUndo::twoHundredSteps()
{
    Program p;
    QList<Views> states{viewsOf(p.w())};
    // As many new lines as the history's default limit, each one step.
    for (int i = 0; i < PageHistory::DefaultLimit; ++i) {
        p.newLine();
        settle();
        states << viewsOf(p.w());
    }
    // Every one of them must still be undoable with the Undo button, down to the starting state.
    for (int i = PageHistory::DefaultLimit; i > 0; --i) {
        QVERIFY(control<QPushButton>(p.w(), "UndoButton")->isEnabled());
        click(p.w(), "UndoButton");
        settle();
        QVERIFY(viewsOf(p.w()) == states[i - 1]);
    }
    // After exactly the limit of undos nothing remains.
    QVERIFY(!control<QPushButton>(p.w(), "UndoButton")->isEnabled());
}

void TestUndo::modifiedMarkAndPrompt_data()
{
    // Each letter of story is one step: L a new line, U Ctrl+Z, R Ctrl+Y, T typing in the guide, S
    // saving.
    QTest::addColumn<QString>("story");
    QTest::addColumn<bool>("modified");
    QTest::newRow("just started") << "" << false;
    QTest::newRow("a new line") << "L" << true;
    QTest::newRow("a new line, undone") << "LU" << false;
    QTest::newRow("undone, redone") << "LUR" << true;
    QTest::newRow("typed by hand") << "T" << true;
    QTest::newRow("typed, undone") << "TU" << false;
    QTest::newRow("saved") << "LS" << false;
    QTest::newRow("saved, changed") << "LSL" << true;
    // Undo back to the saved state clears the mark; undoing past it sets the mark again, as the
    // next row shows.
    QTest::newRow("saved, changed, undone to the saved page") << "LSLU" << false;
    QTest::newRow("saved, then undone past it") << "LSU" << true;
}

void TestUndo::modifiedMarkAndPrompt()
{
    QFETCH(QString, story);
    QFETCH(bool, modified);
    Program p;
    for (const QChar step : story) {
        switch (step.toLatin1()) {
        case 'L': p.newLine(); break;
        case 'U': p.press("Text1", Qt::Key_Z, Qt::ControlModifier); break;
        case 'R': p.press("Text1", Qt::Key_Y, Qt::ControlModifier); break;
        case 'T': p.type("Text2", "by hand"); break;
        case 'S':
            // The save chooser is answered with a path in the program's temporary folder;
            // Command10 saves.
            p.f.services.saveAnswers << p.dir.filePath("page.html");
            click(p.w(), "Command10");
            break;
        }
        settle();
    }
    QCOMPARE(p.w()->isWindowModified(), modified);
    // The caption as the desktop shows it: a "*" after the name while something is unsaved.
    QCOMPARE(p.w()->windowHandle()->title(), QString("Quorvin - (My Page)") + (modified ? "*" : ""));
    bool ended = false;
    // onEnded records whether the program ended.
    p.f.registry.onEnded = [&] { ended = true; };
    const qsizetype asked = p.f.services.messages.size();
    // Cancel answers the save prompt, so a modified page asks once and stays open, while an
    // unmodified one ends without asking.
    p.f.services.answers << MsgAnswer::Cancel;
    click(p.w(), "Command6");
    QCOMPARE(p.f.services.messages.size(), asked + (modified ? 1 : 0));
    QCOMPARE(ended, !modified);
}

void TestUndo::buttonsOverlapNothing()
{
    Program p;
    for (const char *name : {"UndoButton", "RedoButton"}) {
        QWidget *button = control<QWidget>(p.w(), name);
        QVERIFY(button->isVisible());
        // Beside the other controls, wherever the window keeps them.
        QWidget *panel = button->parentWidget();
        // The button lies within its parent, and no visible direct sibling's geometry intersects
        // it.
        QVERIFY(panel->rect().contains(button->geometry()));
        for (QWidget *other : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != button && other->isVisible())
                QVERIFY2(!other->geometry().intersects(button->geometry()),
                         qPrintable(QString(name) + " overlaps " + other->objectName()));
        }
    }
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
