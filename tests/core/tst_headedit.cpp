#include "PageHeadEdit.h"

#include <QTest>

using namespace qv;

namespace {

const QString Head = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n<BG SOUND SRC=tune.wav LOOP=infinite>\r\n"
                                    "</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=back.gif "
                                    "LINK=#008000 VLINK=#FF0000>\r\n");
const QString PlainHead = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 "
                                         "BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");

// The values the editor writes back when the user changed nothing.
HeadRewrite unchanged(const HeadReadBack &r)
{
    HeadRewrite v;
    v.title = r.title;
    v.textColour = "#000000";
    v.backColour = "#FFFFFF";
    v.linkColour = r.linkHtml;
    v.vlinkColour = r.vlinkHtml;
    v.picture = r.hasPicture;
    v.pictureName = r.picture;
    v.oldPicture = r.picture;
    v.sound = r.hasSound;
    v.soundName = r.sound;
    v.oldSound = r.sound;
    v.loop = r.loopsForever ? "infinite" : "1";
    return v;
}

} // namespace

class TestHeadEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readBackOfAWizardPage();
    void readBackIgnoresThePagesOwnWords();
    void readBackOfOddPages_data();
    void readBackOfOddPages();
    void unchangedOkAddsOneBlankPerName();
    void clearingTheSoundLeavesAnEmptyLine();
    void newSoundAndPictureGoFirstInTheGuide();
    void loopCountIsWrittenAsTyped();
    void refusals_data();
    void refusals();
    void guideLineWithoutAReadBackNameIsMeasuredToItsLineEnd();
    void guideLineNamingAnotherFileKeepsTheNextLine_data();
    void guideLineNamingAnotherFileKeepsTheNextLine();
    void newSoundTagNeverSplitsATag_data();
    void newSoundTagNeverSplitsATag();
    void titleHoldingTheTitleEnd_data();
    void titleHoldingTheTitleEnd();
};

void TestHeadEdit::readBackOfAWizardPage()
{
    const HeadReadBack r = readPageHead(Head);
    QVERIFY(r.hasTitle);
    QCOMPARE(r.title, QString("My Page"));
    QCOMPARE(r.linkHtml, QString("#008000"));
    QCOMPARE(r.vlinkHtml, QString("#FF0000"));
    QVERIFY(r.hasPicture);
    QCOMPARE(r.picture, QString("back.gif "));
    QVERIFY(r.hasSound);
    QCOMPARE(r.sound, QString("tune.wav "));
    QVERIFY(r.loopsForever);
}

void TestHeadEdit::readBackIgnoresThePagesOwnWords()
{
    // A title and a text after the body tag that hold the words the read-back looks for.
    const QString html = "<HEAD>\r\n<TITLE>link= loop=infinite</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 "
                         "BGCOLOR=#FFFFFF LINK=#0000FF VLINK=#800080>\r\n<PRE>background BG SOUND SRC=x "
                         "LOOP=infinite</PRE>\r\n";
    const HeadReadBack r = readPageHead(html);
    QCOMPARE(r.title, QString("link= loop=infinite"));
    QCOMPARE(r.linkHtml, QString("#0000FF"));
    QCOMPARE(r.vlinkHtml, QString("#800080"));
    QVERIFY(!r.hasPicture);
    QVERIFY(!r.hasSound);
    QVERIFY(!r.loopsForever);
}

void TestHeadEdit::readBackOfOddPages_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("hasTitle");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("loopsForever");
    QTest::newRow("no title") << "<HEAD>\r\n</HEAD>\r\n<BODY TEXT=#000000 LINK=#008000 VLINK=#FF0000>" << false
                              << "#008000" << false;
    QTest::newRow("lower-case tags") << "<head><title>x</title></head><body text=#000000 link=#c0c0c0 vlink=#FF0000>"
                                     << true << "#c0c0c0" << false;
    QTest::newRow("loop three times") << "<TITLE>t</TITLE>\r\n<BG SOUND SRC=a.wav LOOP=3>\r\n</HEAD>" << true << ""
                                      << false;
    QTest::newRow("empty page") << "" << false << "" << false;
    QTest::newRow("tag never closed") << "<TITLE>t</TITLE><BODY TEXT=#000000 LINK=#008000" << true << "" << false;
}

void TestHeadEdit::readBackOfOddPages()
{
    QFETCH(QString, html);
    QFETCH(bool, hasTitle);
    QFETCH(QString, link);
    QFETCH(bool, loopsForever);
    const HeadReadBack r = readPageHead(html);
    QCOMPARE(r.hasTitle, hasTitle);
    QCOMPARE(r.linkHtml, link);
    QCOMPARE(r.loopsForever, loopsForever);
}

void TestHeadEdit::unchangedOkAddsOneBlankPerName()
{
    StringPage p;
    p.html.setText(Head + "<BR>\r\n");
    p.guide.setText("Background Image - back.gif\r\nBackground Sound - tune.wav\r\nText\r\n");
    rewritePageHead(p.doc, unchanged(readPageHead(p.doc.htmlText())));
    QCOMPARE(p.doc.htmlText(),
             QString("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n<BG SOUND SRC=tune.wav  LOOP=infinite>\r\n</HEAD>\r\n\r\n"
                     "<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=back.gif  LINK=#008000 VLINK=#FF0000>\r\n"
                     "<BR>\r\n"));
    QCOMPARE(p.doc.guideText(), QString("Background Image - back.gif \r\nBackground Sound - tune.wav \r\nText\r\n"));
    QCOMPARE(p.html.selStart(), p.html.length());
    QCOMPARE(p.guide.selStart(), p.guide.length());
}

void TestHeadEdit::clearingTheSoundLeavesAnEmptyLine()
{
    StringPage p;
    p.html.setText(Head);
    p.guide.setText("Background Image - back.gif\r\nBackground Sound - tune.wav\r\nText\r\n");
    HeadRewrite v = unchanged(readPageHead(Head));
    v.sound = false;
    v.picture = false;
    rewritePageHead(p.doc, v);
    QCOMPARE(p.doc.htmlText(), QString("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 "
                                       "BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n"));
    QCOMPARE(p.doc.guideText(), QString("Text\r\n"));
}

void TestHeadEdit::newSoundAndPictureGoFirstInTheGuide()
{
    StringPage p;
    p.html.setText(PlainHead);
    p.guide.setText("Hello\r\n");
    HeadRewrite v = unchanged(readPageHead(PlainHead));
    v.title = "New";
    v.picture = true;
    v.pictureName = "sky.jpg";
    v.sound = true;
    v.soundName = "song.wav";
    v.loop = "2";
    rewritePageHead(p.doc, v);
    QCOMPARE(p.doc.htmlText(), QString("<HEAD>\r\n<TITLE>New</TITLE>\r\n<BG SOUND SRC=song.wav LOOP=2>\r\n</HEAD>\r\n"
                                       "\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=sky.jpg LINK=#008000 "
                                       "VLINK=#FF0000>\r\n"));
    QCOMPARE(p.doc.guideText(), QString("Background Sound - song.wav\r\nBackground Image - sky.jpg\r\nHello\r\n"));
}

void TestHeadEdit::loopCountIsWrittenAsTyped()
{
    const QString html = "<HEAD>\r\n<TITLE>t</TITLE>\r\n<BG SOUND SRC=a.wav LOOP=3>\r\n</HEAD>\r\n\r\n<BODY "
                         "TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n";
    StringPage p;
    p.html.setText(html);
    HeadRewrite v = unchanged(readPageHead(html));
    rewritePageHead(p.doc, v);
    QVERIFY(p.doc.htmlText().contains("<BG SOUND SRC=a.wav  LOOP=1>\r\n"));
}

void TestHeadEdit::refusals_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("refused");
    QTest::newRow("wizard page") << Head << false;
    QTest::newRow("no body tag") << "<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n" << false;
    QTest::newRow("no title") << "<HEAD>\r\n</HEAD>\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 "
                                 "VLINK=#FF0000>"
                              << true;
    QTest::newRow("title never closed") << "<HEAD><TITLE>t\r\n</HEAD>\r\n" << true;
    QTest::newRow("no VLINK") << "<TITLE>t</TITLE><BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000>" << true;
    QTest::newRow("short colour") << "<TITLE>t</TITLE><BODY TEXT=#000000 LINK=#008000 VLINK=#F00>" << true;
    QTest::newRow("long colour") << "<TITLE>t</TITLE><BODY TEXT=#000000 LINK=#008000 VLINK=#FF00000>" << true;
    QTest::newRow("name in lower case") << "<TITLE>t</TITLE><BODY TEXT=#000000 LINK=#008000 VLINK=red>" << true;
}

void TestHeadEdit::refusals()
{
    QFETCH(QString, html);
    QFETCH(bool, refused);
    QCOMPARE(!checkHeadRewritable(html).isEmpty(), refused);
}

void TestHeadEdit::guideLineWithoutAReadBackNameIsMeasuredToItsLineEnd()
{
    // The guide names a picture the page does not have (typed by hand).
    StringPage p;
    p.html.setText(PlainHead);
    p.guide.setText("Intro\r\nBackground Image - a-rather-long-name.gif\r\nEnd\r\n");
    HeadRewrite v = unchanged(readPageHead(PlainHead));
    v.picture = true;
    v.pictureName = "b.gif";
    rewritePageHead(p.doc, v);
    QCOMPARE(p.doc.guideText(), QString("Intro\r\nBackground Image - b.gif\r\nEnd\r\n"));
    v.picture = false;
    rewritePageHead(p.doc, v);
    QCOMPARE(p.doc.guideText(), QString("Intro\r\nEnd\r\n"));
}

void TestHeadEdit::guideLineNamingAnotherFileKeepsTheNextLine_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("guideAfter");
    // The guide names another file than the page (edited by hand): a longer one in the page
    // would have the rewrite reach into the next line, a shorter one would leave a tail.
    const QString picturePage = "<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF "
                                "BACKGROUND=a-long-name.gif LINK=#008000 VLINK=#FF0000>\r\n";
    const QString soundPage = "<HEAD>\r\n<TITLE>t</TITLE>\r\n<BG SOUND SRC=a-long-name.wav LOOP=1>\r\n</HEAD>\r\n\r\n"
                              "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n";
    QTest::newRow("picture, shorter name in the guide") << picturePage << "Background Image - b.gif\r\nNext line\r\n"
                                                        << true << "Background Image - c.gif\r\nNext line\r\n";
    QTest::newRow("picture cleared, shorter name in the guide")
        << picturePage << "Background Image - b.gif\r\nNext line\r\n"
        << false << "Next line\r\n";
    QTest::newRow("picture, longer name in the guide")
        << picturePage << "Background Image - a-much-longer-name.gif\r\nNext line\r\n"
        << true << "Background Image - c.gif\r\nNext line\r\n";
    QTest::newRow("picture line last, without line end")
        << picturePage << "Next line\r\nBackground Image - b.gif" << false << "Next line\r\n";
    // The same words inside another line are that line's own.
    QTest::newRow("picture words inside a text line")
        << picturePage << "Our Background Image - a sunset\r\nBackground Image - b.gif\r\n"
        << true << "Our Background Image - a sunset\r\nBackground Image - c.gif\r\n";
    QTest::newRow("picture words only inside a text line")
        << picturePage << "Our Background Image - a sunset\r\n"
        << true << "Background Image - c.gif\r\nOur Background Image - a sunset\r\n";
    QTest::newRow("sound, shorter name in the guide") << soundPage << "Background Sound - b.wav\r\nNext line\r\n"
                                                      << true << "Background Sound - c.wav\r\nNext line\r\n";
    QTest::newRow("sound cleared, shorter name in the guide")
        << soundPage << "Background Sound - b.wav\r\nNext line\r\n"
        << false << "Next line\r\n";
}

void TestHeadEdit::guideLineNamingAnotherFileKeepsTheNextLine()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(bool, ticked);
    QFETCH(QString, guideAfter);
    StringPage p;
    p.html.setText(html);
    p.guide.setText(guide);
    HeadRewrite v = unchanged(readPageHead(html));
    if (v.picture) {
        v.picture = ticked;
        v.pictureName = "c.gif";
    } else {
        v.sound = ticked;
        v.soundName = "c.wav";
    }
    rewritePageHead(p.doc, v);
    QCOMPARE(p.doc.guideText(), guideAfter);
}

void TestHeadEdit::newSoundTagNeverSplitsATag_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("refused"); // when a sound is to be added
    QTest::addColumn<QString>("htmlAfter");
    const QString body = "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>";
    const QString newBody = "<BODY TEXT=#FF0000 BGCOLOR=#000000 LINK=#008000 VLINK=#FF0000>";
    QTest::newRow("head on one line") << "<HEAD><TITLE>T</TITLE></HEAD>\r\n\r\n" + body + "\r\n"
                                      << false
                                      << "<HEAD><TITLE>T</TITLE></HEAD>\r\n<BG SOUND SRC=s.wav LOOP=1>\r\n\r\n" +
                                             newBody + "\r\n";
    QTest::newRow("body tag on the title line") << "<TITLE>T</TITLE>" + body + "\r\n" << true << QString();
    QTest::newRow("body tag after the head on the title line") << "<HEAD><TITLE>T</TITLE></HEAD>" + body + "\r\n"
                                                               << true << QString();
    QTest::newRow("title line without line end") << "<HEAD>\r\n<TITLE>T</TITLE>" << true << QString();
    QTest::newRow("tag left open on the title line") << "<HEAD><TITLE>T</TITLE><META NAME=x\r\n</HEAD>\r\n"
                                                     << true << QString();
    QTest::newRow("wizard page") << PlainHead << false
                                 << "<HEAD>\r\n<TITLE>T</TITLE>\r\n<BG SOUND SRC=s.wav LOOP=1>\r\n</HEAD>\r\n\r\n" +
                                        newBody + "\r\n";
}

void TestHeadEdit::newSoundTagNeverSplitsATag()
{
    QFETCH(QString, html);
    QFETCH(bool, refused);
    QFETCH(QString, htmlAfter);
    // Only a sound to be added needs the title line's end; any other change is made as asked.
    QCOMPARE(checkHeadRewritable(html, false), QString());
    const QString refusal = checkHeadRewritable(html, true);
    QCOMPARE(!refusal.isEmpty(), refused);
    QCOMPARE(checkHeadRewritable(html), refusal);
    if (refused)
        return;
    StringPage p;
    p.html.setText(html);
    HeadRewrite v = unchanged(readPageHead(html));
    v.title = "T";
    v.textColour = "#FF0000";
    v.backColour = "#000000";
    v.sound = true;
    v.soundName = "s.wav";
    rewritePageHead(p.doc, v);
    QCOMPARE(p.doc.htmlText(), htmlAfter);
}

void TestHeadEdit::titleHoldingTheTitleEnd_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("title end inside") << "a</TITLE>b";
    QTest::newRow("title end last") << "a</title>";
    QTest::newRow("two title ends") << "</TITLE></TITLE>";
}

void TestHeadEdit::titleHoldingTheTitleEnd()
{
    QFETCH(QString, title);
    const QString html = "<HEAD>\r\n<TITLE>" + title +
                         "</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 "
                         "BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n";
    QCOMPARE(readPageHead(html).title, title);
    StringPage p;
    p.html.setText(html);
    // Ok after Ok without a change: the page stays as it is.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(checkHeadRewritable(p.doc.htmlText()), QString());
        rewritePageHead(p.doc, unchanged(readPageHead(p.doc.htmlText())));
        QCOMPARE(p.doc.htmlText(), html);
    }
    // A new title replaces the whole old one.
    HeadRewrite v = unchanged(readPageHead(html));
    v.title = "New";
    rewritePageHead(p.doc, v);
    QCOMPARE(readPageHead(p.doc.htmlText()).title, QString("New"));
    QVERIFY(p.doc.htmlText().startsWith("<HEAD>\r\n<TITLE>New</TITLE>\r\n</HEAD>\r\n"));
}

QTEST_APPLESS_MAIN(TestHeadEdit)
#include "tst_headedit.moc"
