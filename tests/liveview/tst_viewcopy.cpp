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
    void bodyPieces_data();
    void bodyPieces();
    void piecesNumberedAnew();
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

void TestViewCopy::bodyPieces_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("pieces");

    const QString a = QStringLiteral("<PRE><FONT FACE=Arial>A</FONT></PRE>\r\n");
    const QString b = QStringLiteral("<!--x--><IMG SRC=b.gif><HR>\r\n");
    const QString c = QStringLiteral("<B><PRE>C</PRE></B><BR>\r\n");
    QTest::newRow("one element a line") << "\r\n" + a + b + c << QStringList{"\r\n", a, b, c};
    QTest::newRow("lower case, no line end at the end") << "<p>x</p>\n<br>" << QStringList{"<p>x</p>\n", "<br>"};
    QTest::newRow("an element over several lines")
        << a + "<FORM METHOD=post>\r\n<INPUT NAME=a>\r\n<SELECT><OPTION>1\r\n<OPTION>2</SELECT>\r\n</FORM>\r\n" + b
        << QStringList{
               a, "<FORM METHOD=post>\r\n<INPUT NAME=a>\r\n<SELECT><OPTION>1\r\n<OPTION>2</SELECT>\r\n</FORM>\r\n", b};
    QTest::newRow("a paragraph left open takes in the rest")
        << a + "<P>x\r\n" + b + c << QStringList{a, "<P>x\r\n" + b + c};
    // Closed by the paragraph's end tag, the B is taken up again by the text that follows.
    QTest::newRow("formatting closed by an outer end tag")
        << a + "<P><B>x</P>\r\ny\r\n" + b << QStringList{a, "<P><B>x</P>\r\ny\r\n" + b};
    QTest::newRow("misnested formatting")
        << a + "<A HREF=x><B>y</A>\r\n" + b << QStringList{a, "<A HREF=x><B>y</A>\r\n" + b};
    QTest::newRow("form closed by an outer end tag")
        << a + "<DIV><FORM></DIV>\r\n" + b << QStringList{a, "<DIV><FORM></DIV>\r\n" + b};
    QTest::newRow("a stray end tag closes nothing") << a + "</B></PRE>\r\n" + b << QStringList{a, "</B></PRE>\r\n", b};
    QTest::newRow("comment over lines") << a + "<!-- one\r\ntwo -->\r\n" + b
                                        << QStringList{a, "<!-- one\r\ntwo -->\r\n", b};
    QTest::newRow("text area with lines")
        << a + "<TEXTAREA>\r\n<B>\r\n</TEXTAREA>\r\n" + b << QStringList{a, "<TEXTAREA>\r\n<B>\r\n</TEXTAREA>\r\n", b};
    QTest::newRow("script with a tag in a string")
        << "<SCRIPT>\r\nx = '<P>';\r\n</SCRIPT>\r\n" + b << QStringList{"<SCRIPT>\r\nx = '<P>';\r\n</SCRIPT>\r\n", b};
    QTest::newRow("a second body tag") << a + "<BODY BGCOLOR=red>\r\n" + b
                                       << QStringList{a, "<BODY BGCOLOR=red>\r\n" + b};
    QTest::newRow("table over lines") << "<TABLE>\r\n<TR><TD>x\r\n</TABLE>\r\n" + b
                                      << QStringList{"<TABLE>\r\n<TR><TD>x\r\n</TABLE>\r\n", b};
}

// The content is cut only at the starts of lines where nothing is left open; the pieces hold it all.
void TestViewCopy::bodyPieces()
{
    QFETCH(QString, content);
    QFETCH(QStringList, pieces);
    QCOMPARE(qv::bodyPieces(content), pieces);
    QCOMPARE(qv::bodyPieces(content).join(QString()), content);
}

// A piece whose elements are numbered anew is the same piece; the numbers are read in order.
void TestViewCopy::piecesNumberedAnew()
{
    const QString before = s(3) + QStringLiteral("<HR>") + e(3) + s(14) + QStringLiteral("<BR>") + e(14);
    const QString after = s(2) + QStringLiteral("<HR>") + e(2) + s(13) + QStringLiteral("<BR>") + e(13);
    QCOMPARE(noteNumbers(before, Token), (QList<int>{3, 3, 14, 14}));
    QVERIFY(samePiece(before, after, Token));
    QVERIFY(!samePiece(before, QString(after).replace(QStringLiteral("<HR>"), QStringLiteral("<HR >")), Token));
    QVERIFY(!samePiece(s(1) + QStringLiteral("x"), s(1) + QStringLiteral("y"), Token));
    // Notes of another view are text like any other.
    QVERIFY(!samePiece(QStringLiteral("<!--qv1 s 1-->"), QStringLiteral("<!--qv1 s 2-->"), Token));
}

QTEST_APPLESS_MAIN(TestViewCopy)

#include "tst_viewcopy.moc"
