// A new element goes in at the carets, but never inside another element: a click can put the
// caret inside one, and undoing or redoing an edit of an element's text leaves it behind the
// text the step put back.
#include "ElementEdit.h"
#include "FormElement.h"
#include "InsertionPoint.h"
#include "LinkElement.h"
#include "PageDocument.h"
#include "PageHistory.h"
#include "PictureElement.h"
#include "RuleElement.h"
#include "StringPage.h"
#include "TextElement.h"

#include <QTest>
#include <functional>

using namespace qv;

namespace {

const QString Head = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                                    "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
const QString HeadGuide = QStringLiteral("My Page\r\n");
const QString LineBreakHtml = QStringLiteral("<BR>\r\n");

TextFields text(const QString &words)
{
    TextFields f;
    f.text = words;
    f.face = QStringLiteral("Times New Roman");
    f.colourName = QStringLiteral("Black");
    f.size = QStringLiteral("4");
    return f;
}

// An element as its dialog writes it: its HTML with its line end, its guide lines, its entry.
struct Element {
    QString html;
    QString guide;
    QString entry;
};

Element written(const std::function<void(PageDocument &)> &insert)
{
    StringPage p;
    insert(p.doc);
    return {p.doc.htmlText(), p.doc.guideText(), p.list.entries().value(0)};
}

Element mailForm()
{
    MailForm form;
    form.address = QStringLiteral("me@example.org");
    form.keyword = QStringLiteral("f1");
    form.fieldsHtml = QStringLiteral("<INPUT TYPE=text NAME=name SIZE=20>\r\n<input type=submit value=Send>\r\n");
    form.fieldsGuide = QStringLiteral("Text Box, Caption: Name\r\nSubmit Button: Send\r\n");
    const MailFormOutput out = buildMailForm(form);
    return {out.fragment, out.guideBlock, out.entry};
}

Element element(const QString &kind)
{
    if (kind == "text")
        return written([](PageDocument &page) { insertTextElement(page, text(QStringLiteral("Hello world"))); });
    if (kind == "text of two lines")
        return written([](PageDocument &page) { insertTextElement(page, text(QStringLiteral("Hello\r\nworld"))); });
    if (kind == "picture")
        return written([](PageDocument &page) {
            insertPicture(page, {QStringLiteral("sun.gif"), QStringLiteral("40"), QStringLiteral("60"),
                                 QStringLiteral("0"), QStringLiteral("Sun"), QStringLiteral("sun1"), true});
        });
    if (kind == "link")
        return written([](PageDocument &page) {
            LinkFields link;
            link.address = QStringLiteral("page2.html");
            link.keyword = QStringLiteral("next");
            link.caption = QStringLiteral("Next page");
            insertLink(page, link);
        });
    if (kind == "horizontal line")
        return written([](PageDocument &page) {
            RuleFields rule;
            rule.keyword = QStringLiteral("rule1");
            rule.colourName = QStringLiteral("Silver");
            insertRule(page, rule);
        });
    if (kind == "line break")
        return written([](PageDocument &page) { page.insertLineBreak(); });
    return mailForm();
}

} // namespace

class TestInsertion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newElementGoesBehindTheOneTheCaretIsIn_data();
    void newElementGoesBehindTheOneTheCaretIsIn();
    void caretsAtTheEdges_data();
    void caretsAtTheEdges();
    void undoAndRedoOfAnEditLeaveTheCaretBehindTheElement();
};

void TestInsertion::newElementGoesBehindTheOneTheCaretIsIn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("caret"); // in the element's HTML
    for (const char *kind : {"text", "picture", "link", "horizontal line", "line break", "mail form"})
        QTest::newRow(kind) << QString::fromLatin1(kind) << int(element(kind).html.size() / 2);
    // Elements of several lines hold a caret at the start of a line too.
    for (const char *kind : {"text of two lines", "mail form"}) {
        const QString html = element(kind).html;
        QTest::addRow("%s, at the start of its second line", kind)
            << QString::fromLatin1(kind) << int(html.indexOf(QStringLiteral("\r\n")) + 2);
    }
}

// The element stands between the head and a line break; the carets stand in its middle, as a
// click puts them. The new text goes right behind the element in the HTML and behind the line the
// guide's caret stands in; the element stays whole.
void TestInsertion::newElementGoesBehindTheOneTheCaretIsIn()
{
    QFETCH(QString, kind);
    QFETCH(int, caret);
    const Element e = element(kind);
    const Element x = written([](PageDocument &page) { insertTextElement(page, text(QStringLiteral("X"))); });
    StringPage p;
    p.doc.setHtmlText(Head + e.html + LineBreakHtml);
    p.doc.setGuideText(HeadGuide + e.guide + QStringLiteral("\r\n"));
    p.doc.setEntries({e.entry, QStringLiteral("-- Line Break --")});
    p.html.setSelection(int(Head.size()) + caret, 0);
    // In the guide, in the middle of the element's first line (a line break's is empty).
    const qsizetype firstLine = e.guide.indexOf(QStringLiteral("\r\n"));
    p.guide.setSelection(int(HeadGuide.size() + firstLine / 2), 0);

    insertTextElement(p.doc, text(QStringLiteral("X")));
    QCOMPARE(p.doc.htmlText(), Head + e.html + x.html + LineBreakHtml);
    // A line break's guide line is empty: a caret at its start stands inside no line.
    QCOMPARE(p.doc.guideText(),
             firstLine > 0 ? HeadGuide + e.guide + x.guide + "\r\n" : HeadGuide + x.guide + e.guide + "\r\n");
    QCOMPARE(p.list.entries(), (QStringList{e.entry, QStringLiteral("-- Line Break --"), x.entry}));
}

void TestInsertion::caretsAtTheEdges_data()
{
    // From the start of a text element and of its guide line.
    QTest::addColumn<int>("htmlCaret");
    QTest::addColumn<int>("guideCaret");
    QTest::addColumn<int>("htmlAt"); // where the new element's HTML goes
    QTest::addColumn<int>("guideAt");
    const Element e = element("text");
    const int htmlLength = int(e.html.size()) - 2;
    const int guideLength = int(e.guide.size()) - 2;
    QTest::newRow("at the element's start") << 0 << 0 << 0 << 0;
    // Behind the element, before its line end: the new element follows on the same line.
    QTest::newRow("at the element's end") << htmlLength << 0 << htmlLength << 0;
    // A tag that is no element's: behind it and its line end.
    QTest::newRow("in the body tag") << -10 << 0 << 0 << 0;
    QTest::newRow("at the end of the guide line") << 0 << guideLength << 0 << guideLength + 2;
}

void TestInsertion::caretsAtTheEdges()
{
    QFETCH(int, htmlCaret);
    QFETCH(int, guideCaret);
    QFETCH(int, htmlAt);
    QFETCH(int, guideAt);
    const Element e = element("text");
    const Element x = written([](PageDocument &page) { insertTextElement(page, text(QStringLiteral("X"))); });
    StringPage p;
    p.doc.setHtmlText(Head + e.html + LineBreakHtml);
    p.doc.setGuideText(HeadGuide + e.guide + QStringLiteral("\r\n"));
    p.doc.setEntries({e.entry, QStringLiteral("-- Line Break --")});
    const QString html = p.doc.htmlText();
    const QString guide = p.doc.guideText();
    p.html.setSelection(int(Head.size()) + htmlCaret, 0);
    p.guide.setSelection(int(HeadGuide.size()) + guideCaret, 0);

    insertTextElement(p.doc, text(QStringLiteral("X")));
    QCOMPARE(p.doc.htmlText(), QString(html).insert(Head.size() + htmlAt, x.html));
    QCOMPARE(p.doc.guideText(), QString(guide).insert(HeadGuide.size() + guideAt, x.guide));
}

// The steps a user takes: a text, its edit to a shorter one, Undo, Redo, and a new text. The edit's
// step changes only the middle of the element's text, and that is where its undo and redo leave
// the caret unless it is taken behind the element.
void TestInsertion::undoAndRedoOfAnEditLeaveTheCaretBehindTheElement()
{
    StringPage p;
    p.doc.setHtmlText(Head);
    p.doc.setGuideText(HeadGuide);
    p.doc.caretsToEnd();
    p.history.clear();
    insertTextElement(p.doc, text(QStringLiteral("Hello world")));
    p.history.commit();
    p.list.setCurrentIndex(0);
    QVERIFY(replaceTextElement(p.doc, text(QStringLiteral("Hi"))));
    p.history.commit();
    const QString edited = p.doc.htmlText();

    p.history.undo();
    QVERIFY(p.doc.htmlText().contains(QStringLiteral(">Hello world</FONT>")));
    QCOMPARE(p.html.selStart(), p.html.length());
    p.history.redo();
    QCOMPARE(p.doc.htmlText(), edited);
    QCOMPARE(p.html.selStart(), p.html.length());

    insertTextElement(p.doc, text(QStringLiteral("X")));
    const Element x = written([](PageDocument &page) { insertTextElement(page, text(QStringLiteral("X"))); });
    QCOMPARE(p.doc.htmlText(), edited + x.html);
    QVERIFY(p.doc.guideText().endsWith(QStringLiteral("Hi (4) (Black) (Times New Roman)\r\n") + x.guide));
}

QTEST_APPLESS_MAIN(TestInsertion)
#include "tst_insertion.moc"
