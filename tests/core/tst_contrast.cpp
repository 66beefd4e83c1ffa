/*
 * Tests the contrast functions: ratios between two HTML colours, the readability warning and its
 * suggested colour, and the set of text colours a page uses.
 */
#include "Contrast.h"

#include <QTest>

using namespace qv;

Q_DECLARE_METATYPE(qv::Rgb)

namespace {
// The average colour of a photograph of leaves.
const Rgb LeafGreen{90, 160, 50};
const Rgb White{255, 255, 255};
} // namespace

class TestContrast : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ratios_data();
    void ratios();
    void warnings_data();
    void warnings();
    void textElementColoursOfAPage();
};

void TestContrast::ratios_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("ratio");
    // Each ratio is compared within 0.01, so 4.48 stands for any ratio that rounds to it.
    QTest::newRow("black on white") << "#000000"
                                    << "#FFFFFF" << 21.0;
    QTest::newRow("the same colour") << "#008000"
                                     << "#008000" << 1.0;
    // This ratio sits just under the 4.5:1 that the warnings below require.
    QTest::newRow("grey on white, just below the rule") << "#777777"
                                                        << "#FFFFFF" << 4.48;
    // The ratio does not depend on which colour is text and which is background.
    QTest::newRow("either way round") << "#FFFFFF"
                                      << "#777777" << 4.48;
    QTest::newRow("dark green on white") << "#008000"
                                         << "#FFFFFF" << 5.14;
}

void TestContrast::ratios()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, ratio);
    QVERIFY(qAbs(contrastRatio(*rgbOfHtml(a), *rgbOfHtml(b)) - ratio) < 0.01);
}

void TestContrast::warnings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("back");
    QTest::addColumn<QString>("warning");
    // LeafGreen stands for a photograph's average colour, passed in as an Rgb and not as HTML.
    QTest::newRow("dark green on leaves")
        << "Dark Green"
        << "#008000" << LeafGreen << "Dark Green is hard to read here: contrast 1.5:1, 4.5:1 is needed. Try Black.";
    // An empty expected string means no warning is given for a pair that reads.
    QTest::newRow("black on white") << "Black"
                                    << "#000000" << White << "";
    // The suggestion is the nearest colour that reads, not always black: yellow on white gets
    // Turquoise.
    QTest::newRow("yellow on white: the nearest that reads")
        << "Yellow"
        << "#FFFF00" << White << "Yellow is hard to read here: contrast 1.0:1, 4.5:1 is needed. Try Turquoise.";
    QTest::newRow("dark green on white") << "Dark Green"
                                         << "#008000" << White << "";
    // 4.1:1 is close to the rule but still under it, so a warning comes with Black suggested.
    QTest::newRow("white on a mid grey: black reads")
        << "White"
        << "#FFFFFF" << Rgb{125, 125, 125} << "White is hard to read here: contrast 4.1:1, 4.5:1 is needed. Try Black.";
}

// A warning, never a refusal: it says how hard the text is to read and what would read.
void TestContrast::warnings()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(Rgb, back);
    QFETCH(QString, warning);
    QCOMPARE(readabilityWarning(name, *rgbOfHtml(text), back), warning);
}

void TestContrast::textElementColoursOfAPage()
{
    // The page holds a repeated green, an empty COLOR= and a link without COLOR, and the body
    // carries TEXT=#000000.
    const QString html = "<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF>\r\n"
                         "<PRE><FONT FACE=Arial COLOR=#008000 SIZE=3>Hello</FONT></PRE>\r\n"
                         "<CENTER><PRE><FONT FACE=\"Times New Roman\" COLOR=#FF0000 SIZE=4>Hi</FONT></PRE></CENTER>\r\n"
                         "<PRE><FONT FACE=Arial COLOR=#008000 SIZE=3>Again</FONT></PRE>\r\n"
                         "<PRE><FONT FACE=Arial COLOR= SIZE=3>No colour</FONT></PRE>\r\n"
                         "<A HREF=x><PRE><FONT FACE=Arial SIZE=3>Link</FONT></PRE></A>\r\n";
    // Each colour appears once, in order of first use; the empty and missing colours and the
    // body's TEXT colour are not counted.
    QCOMPARE(textElementColours(html), QStringList({"#008000", "#FF0000"}));
}

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
