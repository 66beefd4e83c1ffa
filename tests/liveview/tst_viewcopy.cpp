#include "ViewCopy.h"

#include <QRegularExpression>
#include <QTest>

using namespace qv;

namespace {

const QString Token = QStringLiteral("qv0123456789abcdef");

// The copy without the view's notes and base address: what the page itself says.
QString withoutNotes(QString copy)
{
    copy.remove(QRegularExpression(QStringLiteral("<!--") + Token + QStringLiteral(" [^>]*-->")));
    copy.remove(QRegularExpression(QStringLiteral("<BASE HREF=\"[^\"]*\">")));
    return copy;
}

QString s(int index)
{
    return QStringLiteral("<!--%1 s %2-->").arg(Token).arg(index);
}
QString e(int index)
{
    return QStringLiteral("<!--%1 e %2-->").arg(Token).arg(index);
}

QString copyOf(const QString &html, const QList<Extent> &elements)
{
    ViewCopyInput input;
    input.html = html;
    input.elements = elements;
    input.token = Token;
    return viewCopy(input);
}

Extent extentOf(const QString &html, const QString &part)
{
    return {int(html.indexOf(part)), int(part.size())};
}

const QString Head = QStringLiteral("<HEAD>\r\n<TITLE>Hello</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000>\r\n");

} // namespace

class TestViewCopy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void marksEachElement();
    void nestedAndTouching();
    void placesThatCannotBeMarked_data();
    void placesThatCannotBeMarked();
    void extentsThatFitNothing();
    void scrollAndBase();
    void documentTypeStaysFirst();
    void quotedGreaterThanInTag();
    void bodyContentStart_data();
    void bodyContentStart();
};

// Each element is framed by its own two notes, and the page reads as before between them.
void TestViewCopy::marksEachElement()
{
    const QString text = QStringLiteral("<PRE><FONT FACE=Arial COLOR=#000000 SIZE=4>Hi</FONT></PRE>");
    const QString rule = QStringLiteral("<!--r1--><HR>");
    const QString html = Head + text + "\r\n" + rule + " \r\n";
    const QString copy = copyOf(html, {extentOf(html, rule), Extent{}, extentOf(html, text)});
    QVERIFY(copy.contains(s(2) + text + e(2)));
    QVERIFY(copy.contains(s(0) + rule + e(0)));
    QVERIFY(!copy.contains(s(1)));
    QCOMPARE(withoutNotes(copy), html);
}

// An element inside another opens after it and closes before it, also where they begin or end
// at one place; of two elements that touch, the first closes before the second opens.
void TestViewCopy::nestedAndTouching()
{
    const QString caption = QStringLiteral("<PRE><FONT FACE=Arial SIZE=4>Next</FONT></PRE>");
    const QString link = QStringLiteral("<!--n--><A HREF=p.html>") + caption + QStringLiteral("</A>");
    const QString rule = QStringLiteral("<!--r--><HR>");
    const QString html = Head + link + rule + "\r\n";
    const Extent linkExtent = extentOf(html, link);
    const Extent captionExtent = extentOf(html, caption);
    const Extent ruleExtent = extentOf(html, rule);
    const Extent headStart{0, 6};
    // The caption first in the list, then the link: order in the list does not decide nesting.
    const QString copy = copyOf(html, {captionExtent, linkExtent, ruleExtent, headStart, Extent{0, 8}});
    QVERIFY2(copy.contains(s(1) + QStringLiteral("<!--n--><A HREF=p.html>") + s(0) + caption + e(0) +
                           QStringLiteral("</A>") + e(1) + s(2) + rule + e(2)),
             qPrintable(copy));
    // Two extents from one place: the longer one is the outer one.
    QVERIFY2(copy.contains(s(4) + s(3) + QStringLiteral("<HEAD>") + e(3) + QStringLiteral("\r\n") + e(4) +
                           QStringLiteral("<TITLE>")),
             qPrintable(copy));
}

void TestViewCopy::placesThatCannotBeMarked_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("part"); // the extent sought, its first occurrence

    QTest::newRow("in the title") << Head << QStringLiteral("Hello");
    QTest::newRow("in a comment") << Head + QStringLiteral("<!-- a >Hi< b -->") << QStringLiteral(">Hi<");
    QTest::newRow("ends in a comment") << Head + QStringLiteral("<B>x<!--y-->") << QStringLiteral("<B>x<!--");
    QTest::newRow("in a tag") << Head + QStringLiteral("<IMG SRC=a.gif ALT=\"x\">") << QStringLiteral("SRC=a.gif");
    QTest::newRow("in a text area") << Head + QStringLiteral("<TEXTAREA NAME=t><B>Hi</B></TEXTAREA>")
                                    << QStringLiteral("<B>Hi</B>");
    QTest::newRow("in a script") << Head + QStringLiteral("<SCRIPT>var a = '<B>Hi</B>';</SCRIPT>")
                                 << QStringLiteral("<B>Hi</B>");
    QTest::newRow("in a style") << Head + QStringLiteral("<style>b { }</style>") << QStringLiteral("b { }");
    QTest::newRow("in an unclosed script") << Head + QStringLiteral("<SCRIPT><B>Hi</B>") << QStringLiteral("<B>Hi</B>");
}

// A note there would show, or change what the page says: the element is left unmarked.
void TestViewCopy::placesThatCannotBeMarked()
{
    QFETCH(QString, html);
    QFETCH(QString, part);
    const QString copy = copyOf(html, {extentOf(html, part)});
    QVERIFY2(!copy.contains(s(0)) && !copy.contains(e(0)), qPrintable(copy));
    QCOMPARE(withoutNotes(copy), html);
}

void TestViewCopy::extentsThatFitNothing()
{
    const QString html = Head + QStringLiteral("<BR>\r\n");
    const QString copy = copyOf(html, {Extent{int(html.size()) - 6, 7}, Extent{int(html.size()) - 6, 0}, Extent{}});
    QVERIFY(!copy.contains(Token + QStringLiteral(" s")));
    QVERIFY(!copy.contains(Token + QStringLiteral(" e")));
    QCOMPARE(withoutNotes(copy), html);
}

// The scroll position to restore and the page's folder travel in front of the page.
void TestViewCopy::scrollAndBase()
{
    ViewCopyInput input;
    input.html = Head;
    input.token = Token;
    input.scroll = QPoint(10, 800);
    input.base = QUrl::fromLocalFile(QStringLiteral("/tmp/my site/"));
    QCOMPARE(viewCopy(input), QStringLiteral("<!--%1 view 10 800-->").arg(Token) +
                                  QStringLiteral("<BASE HREF=\"file:///tmp/my%20site/\">") + Head);
    input.base.clear();
    QCOMPARE(viewCopy(input), QStringLiteral("<!--%1 view 10 800-->").arg(Token) + Head);
}

void TestViewCopy::documentTypeStaysFirst()
{
    const QString doctype = QStringLiteral("\r\n<!doctype html>");
    const QString html = doctype + Head;
    const QString copy = copyOf(html, {Extent{1, 5}, Extent{int(doctype.size()), 6}});
    QVERIFY2(copy.startsWith(doctype + QStringLiteral("<!--") + Token + QStringLiteral(" view 0 0-->")),
             qPrintable(copy));
    QVERIFY(!copy.contains(s(0)));
    QVERIFY(copy.contains(s(1) + QStringLiteral("<HEAD>") + e(1)));
}

// A ">" inside a quoted value does not end the tag, so the value is no place for a note.
void TestViewCopy::quotedGreaterThanInTag()
{
    const QString html = Head + QStringLiteral("<IMG ALT=\"a > b\" SRC=x.gif><B>y</B>");
    const QList<QPair<int, int>> stretches = closedStretches(html);
    const int img = int(html.indexOf(QStringLiteral("<IMG")));
    QVERIFY(stretches.contains(qMakePair(img, int(html.indexOf(QStringLiteral("<B>"))))));
    QVERIFY(!copyOf(html, {Extent{img + 12, 6}}).contains(s(0)));
}

void TestViewCopy::bodyContentStart_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("content"); // what follows the body tag; "-" for no body tag

    QTest::newRow("page") << Head + "<HR>\r\n"
                          << "\r\n<HR>\r\n";
    QTest::newRow("lower case, attributes quoted") << "<head></head><body bgcolor=\"#FF0000\" title='a>b'>Hi"
                                                   << "Hi";
    QTest::newRow("in a comment and a script first")
        << "<!-- <BODY> --><SCRIPT>x = '<BODY>'</SCRIPT><BODY TEXT=#000000>Hi"
        << "Hi";
    QTest::newRow("a tag that only begins so") << "<BODYGUARD><BODY>Hi"
                                               << "Hi";
    QTest::newRow("no body tag") << "<HEAD></HEAD><P>Hi"
                                 << "-";
}

// The body's content is found behind the first BODY tag that is a tag.
void TestViewCopy::bodyContentStart()
{
    QFETCH(QString, html);
    QFETCH(QString, content);
    const qsizetype start = qv::bodyContentStart(html);
    QCOMPARE(start < 0 ? QStringLiteral("-") : html.mid(start), content);
}

QTEST_APPLESS_MAIN(TestViewCopy)

#include "tst_viewcopy.moc"
