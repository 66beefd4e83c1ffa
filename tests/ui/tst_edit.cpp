#include "Form1.h"
#include "Twips.h"
#include "UiFixture.h"

#include <QTest>

using namespace qv;

namespace {

const QString Head = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                                    "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
const QString NothingSelected = QStringLiteral("Please Select a Procedure from the list above");
const QString DeleteQuestion = QStringLiteral("About to delete the selected procedure, Delete?");

struct Piece {
    QString html, guide, entry;
};

// A page of one element of each kind, as their dialogs write them.
const QList<Piece> &pieces()
{
    static const QList<Piece> list = {
        {"<PRE><FONT FACE=Times New Roman COLOR=#000000 SIZE=4>Hello</FONT></PRE>\r\n",
         "Hello (4) (Black) (Times New Roman)\r\n", "Text: Hello"},
        {"<!--s1--><IMG SRC = sun.gif WIDTH = 40 HEIGHT = 30 ALT = \"Sun\" BORDER = 0>\r\n",
         "Picture - sun.gif (Height 30, Width 40, Keyword s1)\r\n", "Picture: sun.gif Keyword: s1"},
        {"<!--next--><A HREF=page2.html><CENTER><B><PRE><FONT FACE=Times New Roman SIZE=4>Next page</FONT></PRE>"
         "</B></CENTER></A>\r\n",
         "Link to page2.html, Keyword next\r\n", "Link: page2.html Keyword: next"},
        {"<!--rule1--><HR> \r\n", "Horizontal Line, Keyword rule1\r\n", "Horizontal Line, Keyword rule1"},
        {"<BR>\r\n", "\r\n", "-- Line Break --"},
        {"<form method=post action=mailto:me@example.org>\r\n</FORM><!--f1-->\r\n", "Mail Form\r\n",
         "Form Mailed to: me@example.org Keyword: f1"},
    };
    return list;
}

void fillPage(Form1 *w)
{
    QString html = Head, guide;
    QStringList entries;
    for (const Piece &p : pieces()) {
        html += p.html;
        guide += p.guide;
        entries << p.entry;
    }
    w->page().setHtmlText(html);
    w->page().setGuideText(guide);
    w->page().setEntries(entries);
    w->page().CaretsToEnd();
}

// Clicks an entry of the list as the user does.
void clickEntry(Form1 *w, int row)
{
    w->show();
    QListWidgetItem *item = w->List1->item(row);
    QVERIFY(item);
    w->List1->scrollToItem(item);
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(item).center());
    QCOMPARE(w->List1->currentRow(), row);
}

bool caretsAtEnd(Form1 *w)
{
    PageDocument &p = w->page();
    return p.html().selStart() == p.html().length() && p.html().selLength() == 0 &&
           p.guide().selStart() == p.guide().length() && p.guide().selLength() == 0;
}

} // namespace

class TestEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void removeAsksThenDeletes_data();
    void removeAsksThenDeletes();
    void removeAnsweredNoChangesNothing();
    void removeWithNothingSelected();
    void removeButtonFollowsSelectedKind_data();
    void removeButtonFollowsSelectedKind();
    void removeButtonKeepsStateWhenSelectionGoes();
    void removeOfElementChangedByHandSaysSo();
};

void TestEdit::removeAsksThenDeletes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("htmlLeft"); // what the fragment leaves in the HTML
    QTest::newRow("text") << 0 << "\r\n";
    QTest::newRow("picture") << 1 << "";
    QTest::newRow("link") << 2 << "\r\n";
}

void TestEdit::removeAsksThenDeletes()
{
    QFETCH(int, row);
    QFETCH(QString, htmlLeft);
    UiFixture f;
    Form1 *w = f.main();
    fillPage(w);
    w->page().html().setSelection(3, 2);
    clickEntry(w, row);
    QVERIFY(w->Command18->isEnabled());
    f.services.answers.enqueue(MsgAnswer::Yes);
    click(w, "Command18");

    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, DeleteQuestion);
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Question);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::YesNo);

    QString html = Head, guide;
    QStringList entries;
    for (int i = 0; i < pieces().size(); ++i) {
        html += i == row ? htmlLeft : pieces()[i].html;
        guide += i == row ? QString("\r\n") : pieces()[i].guide;
        if (i != row)
            entries << pieces()[i].entry;
    }
    QCOMPARE(w->page().htmlText(), html);
    QCOMPARE(w->page().guideText(), guide);
    QCOMPARE(w->page().list().entries(), entries);
    QVERIFY(caretsAtEnd(w));
    QCOMPARE(w->page().list().currentIndex(), -1);

    // Nothing is selected now, so the next press asks for a selection and deletes nothing.
    click(w, "Command18");
    QCOMPARE(f.services.messages.size(), 2);
    QCOMPARE(f.services.lastMessage(), NothingSelected);
    QCOMPARE(w->page().htmlText(), html);
    QCOMPARE(w->page().list().count(), entries.size());
}

void TestEdit::removeAnsweredNoChangesNothing()
{
    for (int row : {0, 1, 2}) {
        UiFixture f;
        Form1 *w = f.main();
        fillPage(w);
        w->page().html().setSelection(10, 5);
        const QString html = w->page().htmlText();
        const QString guide = w->page().guideText();
        clickEntry(w, row);
        f.services.answers.enqueue(MsgAnswer::No);
        click(w, "Command18");
        QCOMPARE(f.services.lastMessage(), DeleteQuestion);
        QCOMPARE(w->page().htmlText(), html);
        QCOMPARE(w->page().guideText(), guide);
        QCOMPARE(w->page().list().count(), pieces().size());
        QCOMPARE(w->page().list().currentIndex(), row);
        QCOMPARE(w->page().html().selStart(), 10);
        QCOMPARE(w->page().html().selLength(), 5);
    }
}

void TestEdit::removeWithNothingSelected()
{
    UiFixture f;
    Form1 *w = f.main();
    fillPage(w);
    const QString html = w->page().htmlText();
    click(w, "Command18");
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, NothingSelected);
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::Ok);
    QCOMPARE(w->page().htmlText(), html);
    QCOMPARE(w->page().list().count(), pieces().size());
}

void TestEdit::removeButtonFollowsSelectedKind_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("text") << 0 << true;
    QTest::newRow("picture") << 1 << true;
    QTest::newRow("link") << 2 << true;
    QTest::newRow("horizontal line") << 3 << false;
    QTest::newRow("line break") << 4 << false;
    QTest::newRow("mail form") << 5 << false;
    QTest::newRow("no kind") << 6 << true;
}

void TestEdit::removeButtonFollowsSelectedKind()
{
    QFETCH(int, row);
    QFETCH(bool, enabled);
    UiFixture f;
    Form1 *w = f.main();
    fillPage(w);
    w->page().AddListEntry("Note: typed by hand");
    QVERIFY(w->Command18->isEnabled()); // before the first click

    // From an entry of the other state, by mouse.
    clickEntry(w, enabled ? 3 : 0);
    QCOMPARE(w->Command18->isEnabled(), !enabled);
    clickEntry(w, row);
    QCOMPARE(w->Command18->isEnabled(), enabled);

    // And by keyboard, from the entry before it.
    clickEntry(w, enabled ? 3 : 0);
    w->List1->setFocus();
    w->List1->setCurrentRow(row == 0 ? 1 : row - 1);
    QTest::keyClick(w->List1, row == 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(w->List1->currentRow(), row);
    QCOMPARE(w->Command18->isEnabled(), enabled);
}

void TestEdit::removeButtonKeepsStateWhenSelectionGoes()
{
    UiFixture f;
    Form1 *w = f.main();
    fillPage(w);
    // Removing the link: the next entry is a horizontal line, which must not decide the button.
    clickEntry(w, 2);
    f.services.answers.enqueue(MsgAnswer::Yes);
    click(w, "Command18");
    QCOMPARE(w->page().list().count(), pieces().size() - 1);
    QCOMPARE(w->page().list().currentIndex(), -1);
    QVERIFY(w->Command18->isEnabled());
}

// A removal that finds nothing says so and changes nothing.
void TestEdit::removeOfElementChangedByHandSaysSo()
{
    struct Case {
        int row;
        QString from, to;
    };
    const Case cases[] = {
        {0, ">Hello<", ">Hallo<"},
        {1, "<!--s1-->", "<!--s2-->"},
        {2, "HREF=page2.html", "HREF=page3.html"},
    };
    for (const Case &c : cases) {
        UiFixture f;
        Form1 *w = f.main();
        fillPage(w);
        QString html = w->page().htmlText();
        html.replace(c.from, c.to);
        w->page().setHtmlText(html);
        const QString guide = w->page().guideText();
        clickEntry(w, c.row);
        f.services.answers.enqueue(MsgAnswer::Yes);
        click(w, "Command18");
        QCOMPARE(f.services.messages.size(), 2);
        QVERIFY2(f.services.messages[1].text.contains("could not be found"), qPrintable(f.services.messages[1].text));
        QCOMPARE(f.services.messages[1].icon, MsgIcon::Information);
        QCOMPARE(w->page().htmlText(), html);
        QCOMPARE(w->page().guideText(), guide);
        QCOMPARE(w->page().list().count(), pieces().size());
        QVERIFY(caretsAtEnd(w));
    }
}

QTEST_MAIN(TestEdit)
#include "tst_edit.moc"
