#include "ElementEdit.h"
#include "PageHeadEdit.h"
#include "PageHistory.h"
#include "StringPage.h"
#include "TextElement.h"

#include <QSignalSpy>
#include <QTest>

using namespace qv;

namespace {

// Everything the page shows, compared as a whole after each step.
struct View {
    QString html;
    QString guide;
    QStringList entries;
    PageColours colours;
    bool operator==(const View &) const = default;
};

View viewOf(const PageDocument &page)
{
    return {page.htmlText(), page.guideText(), page.list().entries(), page.colours()};
}

char *describe(const View &v)
{
    return qstrdup(QStringLiteral("html: %1\nguide: %2\nentries: %3\ncolours: %4 %5 %6 %7")
                       .arg(v.html, v.guide, v.entries.join(QLatin1Char('|')))
                       .arg(v.colours.guideBack)
                       .arg(v.colours.guideFore)
                       .arg(v.colours.listBack)
                       .arg(v.colours.listFore)
                       .toUtf8());
}

// The page the wizard leaves: its head and body tag, white and black.
void startPage(StringPage &p)
{
    p.doc.setHtmlText("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                      "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
    p.doc.setGuideText(QString());
    p.doc.setGuideColours(0xFFFFFF, 0x000000);
    p.doc.setListColours(0xFFFFFF, 0x000000);
    p.doc.caretsToEnd();
    p.history.clear();
}

TextFields textFields(const QString &text)
{
    TextFields f;
    f.text = text;
    f.face = "Arial";
    f.colourName = "Black";
    f.size = "3";
    return f;
}

QString pictureLine(int i)
{
    return QStringLiteral("<!--k%1--><IMG SRC = pic%1.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" BORDER = 0>\r\n").arg(i);
}

// A page of pictures, one line each in the HTML and the guide and one entry each.
void fillPictures(PageDocument &page, int count)
{
    QString html, guide;
    QStringList entries;
    for (int i = 0; i < count; ++i) {
        html += pictureLine(i);
        guide += QStringLiteral("Picture - pic%1.gif (Height 40, Width 60, Keyword k%1)\r\n").arg(i);
        entries << QStringLiteral("Picture: pic%1.gif Keyword: k%1").arg(i);
    }
    page.setHtmlText(html);
    page.setGuideText(guide);
    page.setEntries(entries);
}

// A string store that notes how it is changed (a text box repaints what is replaced)
// and tells of each change, as a text box does.
class WatchedStore : public StringStore {
public:
    int wholeTexts = 0;
    qsizetype largestReplace = 0;
    std::function<void()> changed;
    void setText(const QString &text) override
    {
        ++wholeTexts;
        StringStore::setText(text);
        if (changed)
            changed();
    }
    void replaceSelection(const QString &replacement) override
    {
        largestReplace = std::max(largestReplace, std::max<qsizetype>(selLength(), replacement.size()));
        StringStore::replaceSelection(replacement);
        if (changed)
            changed();
    }
};

} // namespace

namespace QTest {
template <> char *toString(const View &v)
{
    return describe(v);
}
} // namespace QTest

class TestHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyKindOfChangeGoesBackAndForth();
    void typingNotYetCommittedIsItsOwnStep();
    void undoReplacesOnlyTheChangedRange();
    void caretsStandAtTheChange();
    void newStepEndsTheUndoneSteps();
    void oldestStepsBeyondTheLimitGo();
    void modifiedSinceSaved();
    void signalsForTheButtons();
    void undoItselfIsNotTyping();
    void stepsHoldOnlyWhatChanged();
};

void TestHistory::everyKindOfChangeGoesBackAndForth()
{
    StringPage p;
    startPage(p);
    PageHistory &history = p.history;
    QList<View> views{viewOf(p.doc)};
    const auto step = [&] {
        history.commit();
        views << viewOf(p.doc);
    };

    p.doc.insertLineBreak();
    step();
    insertTextElement(p.doc, textFields("Hello, world"));
    step();
    // A line break where the user clicked, in the middle of the HTML.
    p.html.setSelection(p.doc.htmlText().indexOf("<BR>"), 0);
    p.doc.insertLineBreak();
    step();
    // Edit: the text element replaced in place.
    p.list.setCurrentIndex(1);
    QVERIFY(replaceTextElement(p.doc, textFields("Goodbye\r\ntwo lines")));
    step();
    // Remove the text element.
    QCOMPARE(removeElement(p.doc, 1), RemoveResult::Removed);
    p.doc.caretsToEnd();
    step();
    // The title and background editor's Ok.
    HeadRewrite head;
    head.title = "Other Page";
    head.textColour = "#FFFFFF";
    head.backColour = "#000080";
    head.linkColour = "#008000";
    head.vlinkColour = "#FF0000";
    QVERIFY(checkHeadRewritable(p.doc.htmlText()).isEmpty());
    rewritePageHead(p.doc, head);
    p.doc.setGuideColours(0x800000, 0xFFFFFF);
    p.doc.setListColours(0x800000, 0xFFFFFF);
    step();
    // A run of hand typing in each text box.
    p.html.setSelection(8, 0);
    p.html.replaceSelection("t");
    p.html.replaceSelection("yped");
    history.noteTyping();
    step();
    p.guide.setSelection(0, 3);
    p.guide.replaceSelection(QString::fromUtf8("é ß 東京"));
    history.noteTyping();
    step();
    // Open: every part of the page replaced.
    p.doc.setHtmlText("<BODY>\r\nanother page\r\n");
    p.doc.setGuideText("another guide\r\n");
    p.doc.setEntries({"Text: another"});
    p.doc.setGuideColours(0x00FFFF, 0x000080);
    step();

    const int steps = int(views.size()) - 1;
    QCOMPARE(history.count(), steps);
    for (int i = steps; i > 0; --i) {
        QVERIFY(history.canUndo());
        history.undo();
        QCOMPARE(viewOf(p.doc), views[i - 1]);
    }
    QVERIFY(!history.canUndo());
    history.undo(); // nothing left: nothing changes
    QCOMPARE(viewOf(p.doc), views[0]);
    for (int i = 1; i <= steps; ++i) {
        QVERIFY(history.canRedo());
        history.redo();
        QCOMPARE(viewOf(p.doc), views[i]);
    }
    QVERIFY(!history.canRedo());
}

void TestHistory::typingNotYetCommittedIsItsOwnStep()
{
    StringPage p;
    startPage(p);
    PageHistory &history = p.history;
    p.doc.insertLineBreak();
    history.commit();
    const View afterLineBreak = viewOf(p.doc);

    // Typed but not committed, and the history not even told: Undo takes the typing back first.
    p.html.setSelection(0, 0);
    p.html.replaceSelection("typed ");
    const View typed = viewOf(p.doc);
    history.undo();
    QCOMPARE(viewOf(p.doc), afterLineBreak);
    QCOMPARE(history.count(), 2);
    history.redo();
    QCOMPARE(viewOf(p.doc), typed);
    history.undo();
    history.undo();
    QCOMPARE(p.doc.htmlText().count("<BR>"), 0);

    // Typing after an undo is a change of its own: Redo has nothing left to bring back.
    p.guide.replaceSelection("x");
    history.redo();
    QVERIFY(!history.canRedo());
    QCOMPARE(p.doc.guideText(), QString("x"));
    QCOMPARE(p.doc.htmlText().count("<BR>"), 0);
}

void TestHistory::undoReplacesOnlyTheChangedRange()
{
    WatchedStore html, guide;
    StringListStore list;
    PageDocument page(html, guide, list);
    PageHistory history(page);
    fillPictures(page, 2000);
    history.clear();
    list.setCurrentIndex(1000);
    QCOMPARE(removeElement(page, 1000), RemoveResult::Removed);
    page.caretsToEnd();
    history.commit();

    html.wholeTexts = guide.wholeTexts = 0;
    html.largestReplace = guide.largestReplace = 0;
    history.undo();
    history.redo();
    history.undo();
    QCOMPARE(html.wholeTexts + guide.wholeTexts, 0);
    QCOMPARE(html.largestReplace, pictureLine(1000).size());
    QVERIFY(guide.largestReplace < 80);
    QCOMPARE(list.entry(1000), QString("Picture: pic1000.gif Keyword: k1000"));
    QCOMPARE(list.count(), 2000);
}

void TestHistory::caretsStandAtTheChange()
{
    StringPage p;
    fillPictures(p.doc, 10);
    p.html.setSelection(3, 4);
    p.guide.setSelection(5, 0);
    p.history.clear();

    // A text element inserted at the HTML caret in the middle; the guide's caret is at its start.
    const int at = int(p.doc.htmlText().indexOf(pictureLine(5)));
    p.html.setSelection(at, 0);
    p.guide.setSelection(0, 0);
    const int htmlLength = p.html.length();
    const int guideLength = p.guide.length();
    insertTextElement(p.doc, textFields("Hello"));
    const int htmlAfter = at + p.html.length() - htmlLength;
    const int guideAfter = p.guide.length() - guideLength;
    QCOMPARE(p.html.selStart(), p.html.length()); // the dialog's Ok puts the carets at the ends
    p.history.commit();

    // Undo: each caret where the element was, nothing selected.
    p.history.undo();
    QCOMPARE(p.html.selStart(), at);
    QCOMPARE(p.guide.selStart(), 0);
    QCOMPARE(p.html.selLength(), 0);
    QCOMPARE(p.guide.selLength(), 0);
    // Redo: each caret behind the element brought back.
    p.history.redo();
    QCOMPARE(p.html.selStart(), htmlAfter);
    QCOMPARE(p.guide.selStart(), guideAfter);
    QCOMPARE(p.html.selLength(), 0);

    // A step that changes the HTML alone leaves the guide's caret where it is.
    p.guide.setSelection(7, 2);
    p.html.setSelection(0, 0);
    p.html.replaceSelection("<P>");
    p.history.commit();
    p.history.undo();
    QCOMPARE(p.html.selStart(), 0);
    QCOMPARE(p.guide.selStart(), 7);
    QCOMPARE(p.guide.selLength(), 2);
}

void TestHistory::newStepEndsTheUndoneSteps()
{
    StringPage p;
    startPage(p);
    PageHistory &history = p.history;
    for (int i = 0; i < 3; ++i) {
        p.doc.insertLineBreak();
        history.commit();
    }
    history.undo();
    history.undo();
    QCOMPARE(history.index(), 1);
    insertTextElement(p.doc, textFields("new"));
    history.commit();
    QCOMPARE(history.count(), 2);
    QVERIFY(!history.canRedo());
    history.undo();
    QCOMPARE(p.list.entries(), QStringList{LineBreakEntry});
    // Committing with nothing changed makes no step.
    history.commit();
    QCOMPARE(history.count(), 2);
    QVERIFY(history.canRedo());
}

void TestHistory::oldestStepsBeyondTheLimitGo()
{
    StringPage p;
    startPage(p);
    PageHistory &history = p.history;
    QCOMPARE(history.limit(), 200);
    QList<View> views{viewOf(p.doc)};
    for (int i = 0; i < 250; ++i) {
        p.doc.addListEntry(QString::number(i));
        history.commit();
        views << viewOf(p.doc);
    }
    QCOMPARE(history.count(), 200);
    while (history.canUndo())
        history.undo();
    QCOMPARE(viewOf(p.doc), views[50]);
    for (int i = 0; i < 200; ++i)
        history.redo();
    QCOMPARE(viewOf(p.doc), views[250]);

    // A smaller limit drops the oldest steps; with every step undone, the newest ones go.
    history.setLimit(10);
    QCOMPARE(history.count(), 10);
    while (history.canUndo())
        history.undo();
    QCOMPARE(viewOf(p.doc), views[240]);
    history.setLimit(4);
    QCOMPARE(history.count(), 4);
    while (history.canRedo())
        history.redo();
    QCOMPARE(viewOf(p.doc), views[244]);
}

void TestHistory::modifiedSinceSaved()
{
    StringPage p;
    startPage(p);
    PageHistory &history = p.history;
    QVERIFY(!history.isModified());

    p.doc.insertLineBreak();
    QVERIFY(history.isModified()); // changed, though not committed yet
    history.commit();
    QVERIFY(history.isModified());
    history.undo();
    QVERIFY(!history.isModified()); // back where it started
    history.redo();
    history.markSaved();
    QVERIFY(!history.isModified());

    // Typing, even undone by hand before it is committed, counts until its run ends.
    p.html.replaceSelection("x");
    history.noteTyping();
    QVERIFY(history.isModified());
    p.html.replaceRange(p.html.selStart() - 1, 1, QString());
    QVERIFY(history.isModified());
    history.commit();
    QVERIFY(!history.isModified());

    // Back before the save, then a new step: the saved page can't be reached again.
    history.undo();
    QVERIFY(history.isModified());
    p.doc.insertLineBreak();
    history.commit();
    history.undo();
    QVERIFY(history.isModified());

    // A colour alone is a change.
    history.markSaved();
    p.doc.setGuideColours(0x0000FF, 0);
    QVERIFY(history.isModified());
    history.commit();
    history.undo();
    QVERIFY(!history.isModified());

    // A page brought back after a crash is on no disk; a new start is unchanged.
    history.markUnsaved();
    QVERIFY(history.isModified());
    history.clear();
    QVERIFY(!history.isModified());
    QVERIFY(!history.canUndo());
}

void TestHistory::signalsForTheButtons()
{
    StringPage p;
    startPage(p);
    PageHistory &history = p.history;
    QSignalSpy undo(&history, &PageHistory::canUndoChanged);
    QSignalSpy redo(&history, &PageHistory::canRedoChanged);
    QSignalSpy modified(&history, &PageHistory::modifiedChanged);
    QSignalSpy changed(&history, &PageHistory::pageChanged);

    history.noteTyping();
    QCOMPARE(undo.size(), 1);
    QCOMPARE(undo.last().first().toBool(), true);
    QCOMPARE(modified.last().first().toBool(), true);
    history.noteTyping(); // already known: nothing more said
    QCOMPARE(undo.size(), 1);
    history.commit(); // nothing had changed after all
    QCOMPARE(undo.last().first().toBool(), false);
    QCOMPARE(modified.last().first().toBool(), false);
    QCOMPARE(changed.size(), 0);

    p.doc.insertLineBreak();
    history.commit();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(undo.last().first().toBool(), true);
    history.undo();
    QCOMPARE(changed.size(), 2);
    QCOMPARE(undo.last().first().toBool(), false);
    QCOMPARE(redo.last().first().toBool(), true);
    QCOMPARE(modified.last().first().toBool(), false);
    history.redo();
    QCOMPARE(redo.last().first().toBool(), false);
    QCOMPARE(modified.last().first().toBool(), true);
    history.markSaved();
    QCOMPARE(modified.last().first().toBool(), false);
}

void TestHistory::undoItselfIsNotTyping()
{
    // A window tells the history of every change to its boxes, its own changes included.
    WatchedStore html, guide;
    StringListStore list;
    PageDocument page(html, guide, list);
    PageHistory history(page);
    html.changed = guide.changed = [&] { history.noteTyping(); };
    page.insertLineBreak();
    history.commit();
    history.markSaved();
    history.undo();
    QVERIFY(!history.canUndo());
    QVERIFY(history.isModified());
    history.redo();
    QVERIFY(!history.isModified());
}

void TestHistory::stepsHoldOnlyWhatChanged()
{
    StringPage p;
    fillPictures(p.doc, 2000);
    p.history.clear();
    const qsizetype pageBytes = p.doc.htmlText().size() * 2;
    for (int i = 0; i < 200; ++i) {
        p.html.setSelection(int(p.doc.htmlText().indexOf(pictureLine(i * 10))), 0);
        p.doc.insertLineBreak();
        p.history.commit();
    }
    QCOMPARE(p.history.count(), 200);
    // Two hundred steps together hold less than one copy of the page.
    QVERIFY2(p.history.stepBytes() < pageBytes, qPrintable(QString::number(p.history.stepBytes())));
}

QTEST_APPLESS_MAIN(TestHistory)
#include "tst_history.moc"
