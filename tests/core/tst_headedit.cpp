/*
 * Checks the page-head editor through its free functions: readPageHead turns a page's HTML into a
 * HeadReadBack, checkHeadRewritable says whether a rewrite may go ahead, and rewritePageHead
 * applies a HeadRewrite to the page and guide texts held by a StringPage's document. Most tests
 * build a page string, read it back, turn the read-back into an unchanged HeadRewrite, alter one
 * or two fields, rewrite, and compare the resulting page and guide texts with expected strings.
 * The expected pages from older heads go through withPhoneLines, because a first rewrite inserts
 * phoneHeadLines before the head end. The data-driven tests feed rows to their twins through QTest
 * columns and QFETCH.
 */
#include "PageHead.h"
#include "PageHeadEdit.h"
#include "StringPage.h"
#include "TextElement.h"

#include <QTest>

using namespace qv;

namespace {

// A page written before the sound became an audio element.
const QString Head = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n<BG SOUND SRC=tune.wav LOOP=infinite>\r\n"
                                    "</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=back.gif "
                                    "LINK=#008000 VLINK=#FF0000>\r\n");
// The same page as the Start Up wizard writes it now.
const QString AudioHead = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n<AUDIO SRC=tune.wav CONTROLS AUTOPLAY "
                                         "LOOP></AUDIO>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF "
                                         "BACKGROUND=back.gif LINK=#008000 VLINK=#FF0000>\r\n");
// The sound line the rewrite writes for a looping sound; expected pages put it below the title
// whichever sound form the page began with.
const QString AudioLine = QStringLiteral("<AUDIO SRC=tune.wav CONTROLS AUTOPLAY LOOP></AUDIO>");
// A head with a title only, no sound and no BACKGROUND attribute; tests that add a sound or
// picture start here, and the language test reads back its My Page title.
const QString PlainHead = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 "
                                         "BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");

// A page written before the phone lines as its first rewrite leaves it: with the lines at the end
// of its head.
QString withPhoneLines(QString html)
{
    // QString::replace changes every CRLF followed by </HEAD>, so "<TITLE>x</TITLE>\r\n</HEAD>"
    // becomes "<TITLE>x</TITLE>\r\n" + lines + "</HEAD>"; a head that ends on the title line with
    // no CRLF before </HEAD> is left as it is, which is why such rows spell their expected page
    // out in full.
    return html.replace(QStringLiteral("\r\n</HEAD>"),
                        QStringLiteral("\r\n") + phoneHeadLines() + QStringLiteral("</HEAD>"));
}

// The values the editor writes back when the user changed nothing.
HeadRewrite unchanged(const HeadReadBack &r)
{
    // Title, link colours, picture, sound and loop come from the read-back, while the text and
    // background colours are fixed to the values the sample pages here carry. Old and new names
    // are set equal, so the rewrite treats the picture and sound as kept.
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
    // A page that loops forever is written back as infinite and anything else as 1, so a count
    // such as LOOP=3 is lost here; aCountPlaysOnce sets its count itself.
    v.loop = r.loopsForever ? "infinite" : "1";
    return v;
}

} // namespace

// QtTest runs each private slot as a test; a slot with a _data twin runs once per row added there,
// and each row's values are fetched by column name.
class TestHeadEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readBackOfAWizardPage_data();
    void readBackOfAWizardPage();
    void readBackIgnoresThePagesOwnWords();
    void readBackOfOddPages_data();
    void readBackOfOddPages();
    void readBackOfTheSound_data();
    void readBackOfTheSound();
    void soundNamesReadBackAsTyped_data();
    void soundNamesReadBackAsTyped();
    void unchangedOkAddsOneBlankPerName_data();
    void unchangedOkAddsOneBlankPerName();
    void clearingTheSoundLeavesAnEmptyLine_data();
    void clearingTheSoundLeavesAnEmptyLine();
    void newSoundAndPictureGoFirstInTheGuide();
    void aCountPlaysOnce();
    void refusals_data();
    void refusals();
    void guideLineWithoutAReadBackNameIsMeasuredToItsLineEnd();
    void guideLineNamingAnotherFileKeepsTheNextLine_data();
    void guideLineNamingAnotherFileKeepsTheNextLine();
    void newSoundTagNeverSplitsATag_data();
    void newSoundTagNeverSplitsATag();
    void titleHoldingTheTitleEnd_data();
    void titleHoldingTheTitleEnd();
    void oldPagesGainThePhoneLinesOnce_data();
    void oldPagesGainThePhoneLinesOnce();
    void language_data();
    void language();
    void textsAreFoundBelowThePhoneLines();
};

// Three spellings of one page: the old BG SOUND tag, the audio element, and what pageHeadHtml
// writes for the same fields, so the read-back has to agree across all three.
void TestHeadEdit::readBackOfAWizardPage_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("background-sound tag") << Head;
    QTest::newRow("audio element") << AudioHead;
    PageHeadFields wizard;
    wizard.title = "My Page";
    wizard.picture = true;
    wizard.pictureFile = "back.gif";
    wizard.sound = true;
    wizard.soundFile = "tune.wav";
    // Endless is the field that should come back as loopsForever.
    wizard.endless = true;
    QTest::newRow("as the wizard writes it") << pageHeadHtml(wizard);
}

// The trailing blank in the picture and sound names is expected: a read-back name ends with a
// blank when one follows it in the tag, and with none when '>' follows straight away, as the sound
// rows show.
void TestHeadEdit::readBackOfAWizardPage()
{
    QFETCH(QString, html);
    const HeadReadBack r = readPageHead(html);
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

// Only the head and body tags count: words inside the title, and a PRE text after the body tag
// that holds link, background, sound and loop words, must set none of the fields.
void TestHeadEdit::readBackIgnoresThePagesOwnWords()
{
    // A title and a text after the body tag that hold the words the read-back looks for.
    const QString html = "<HEAD>\r\n<TITLE>link= loop=infinite</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 "
                         "BGCOLOR=#FFFFFF LINK=#0000FF VLINK=#800080>\r\n<PRE>background BG SOUND SRC=x "
                         "LOOP=infinite <AUDIO SRC=y LOOP></AUDIO></PRE>\r\n";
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
    // The link colour is still read when the page has no title.
    QTest::newRow("no title") << "<HEAD>\r\n</HEAD>\r\n<BODY TEXT=#000000 LINK=#008000 VLINK=#FF0000>" << false
                              << "#008000" << false;
    QTest::newRow("lower-case tags") << "<head><title>x</title></head><body text=#000000 link=#c0c0c0 vlink=#FF0000>"
                                     << true << "#c0c0c0" << false;
    // LOOP=3 is a count, not endless, so loopsForever stays false; with no BODY tag the link comes
    // back empty.
    QTest::newRow("loop three times") << "<TITLE>t</TITLE>\r\n<BG SOUND SRC=a.wav LOOP=3>\r\n</HEAD>" << true << ""
                                      << false;
    QTest::newRow("empty page") << "" << false << "" << false;
    // A body tag with no closing '>' gives no link colour, though the title before it is read.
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

void TestHeadEdit::readBackOfTheSound_data()
{
    // The sound line is placed alone below the title of an otherwise fixed page built in
    // readBackOfTheSound.
    QTest::addColumn<QString>("sound"); // the line below the title
    QTest::addColumn<bool>("hasSound");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loopsForever");
    QTest::newRow("plays once") << "<AUDIO SRC=a.wav CONTROLS AUTOPLAY></AUDIO>" << true << "a.wav " << false;
    QTest::newRow("name in quotes") << "<AUDIO SRC=\"my loop.wav\" CONTROLS AUTOPLAY></AUDIO>" << true << "my loop.wav "
                                    << false;
    QTest::newRow("name in quotes, looping")
        << "<AUDIO SRC=\"a b.wav\" CONTROLS LOOP></AUDIO>" << true << "a b.wav " << true;
    // Attribute names are matched without regard to case, and LOOP counts wherever it stands in
    // the tag.
    QTest::newRow("lower case, loop first") << "<audio src=a.wav loop controls>" << true << "a.wav " << true;
    QTest::newRow("loop with a value") << "<AUDIO SRC=a.wav LOOP=LOOP>" << true << "a.wav " << true;
    // With '>' straight after the name no blank follows it, so the name comes back without one.
    QTest::newRow("nothing after the name") << "<AUDIO SRC=a.wav></AUDIO>" << true << "a.wav" << false;
    // LOOP has to be an attribute name of its own; DATA-LOOP and a value LOOPS do not make the
    // sound endless.
    QTest::newRow("a word holding loop") << "<AUDIO SRC=a.wav DATA-LOOP=1 TITLE=LOOPS>" << true << "a.wav " << false;
    // A quote never closed makes the tag unreadable, so no sound is reported rather than a partial
    // name.
    QTest::newRow("quote never closed") << "<AUDIO SRC=\"a.wav LOOP>" << false << "" << false;
    // Neither tag is closed, so neither is taken as the page's sound.
    QTest::newRow("two sound tags left open") << "<AUDIO SRC=a <BG SOUND SRC=b" << false << "" << false;
    QTest::newRow("old tag left open behind an audio tag left open")
        << "<AUDIO SRC=a.wav <BG SOUND SRC=b.wav LOOP=3" << false << "" << false;
    // For the old tag only LOOP=infinite is endless; the next row's count is not.
    QTest::newRow("old tag") << "<BG SOUND SRC=b.wav LOOP=infinite>" << true << "b.wav " << true;
    QTest::newRow("old tag, a count") << "<BG SOUND SRC=b.wav LOOP=3>" << true << "b.wav " << false;
}

// The link check shows that a sound line the read-back rejects does not stop it from reading the
// body tag below.
void TestHeadEdit::readBackOfTheSound()
{
    QFETCH(QString, sound);
    QFETCH(bool, hasSound);
    QFETCH(QString, name);
    QFETCH(bool, loopsForever);
    const QString html = "<HEAD>\r\n<TITLE>t</TITLE>\r\n" + sound +
                         "\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 "
                         "BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n";
    const HeadReadBack r = readPageHead(html);
    QCOMPARE(r.hasSound, hasSound);
    QCOMPARE(r.sound, name);
    QCOMPARE(r.loopsForever, loopsForever);
    QCOMPARE(r.linkHtml, QString("#008000"));
}

void TestHeadEdit::unchangedOkAddsOneBlankPerName_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("background-sound tag") << Head;
    QTest::newRow("audio element") << AudioHead;
}

// The picture's name gains a blank in the body tag and the guide per Ok, as it always did; the
// sound, of either form, is written as the audio element, whose address a blank would not change,
// so its guide line, rewritten whole, stays as the first Ok left it.
void TestHeadEdit::unchangedOkAddsOneBlankPerName()
{
    QFETCH(QString, html);
    StringPage p;
    // The <BR> line after the body tag stands for page text below the head, which the rewrite has
    // to leave as it is.
    p.html.setText(html + "<BR>\r\n");
    p.guide.setText("Background Image - back.gif\r\nBackground Sound - tune.wav\r\nText\r\n");
    // First Ok: the picture read back as "back.gif " is written into BACKGROUND= before the tag's
    // own blank, giving two blanks before LINK; the sound becomes AudioLine whatever its form was,
    // and the phone lines go in before </HEAD>.
    rewritePageHead(p.doc, unchanged(readPageHead(p.doc.htmlText())));
    QCOMPARE(p.doc.htmlText(),
             withPhoneLines("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n" + AudioLine +
                            "\r\n</HEAD>\r\n\r\n"
                            "<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=back.gif  LINK=#008000 VLINK=#FF0000>\r\n"
                            "<BR>\r\n"));
    QCOMPARE(p.doc.guideText(), QString("Background Image - back.gif \r\nBackground Sound - tune.wav \r\nText\r\n"));
    // After the rewrite the selection start of both texts is expected at the text end.
    QCOMPARE(p.html.selStart(), p.html.length());
    QCOMPARE(p.guide.selStart(), p.guide.length());

    // Second Ok: the head still holds a single AudioLine followed by the phone lines, the
    // picture's guide line gains a second blank, and the sound's guide line keeps the one blank
    // from the first Ok.
    rewritePageHead(p.doc, unchanged(readPageHead(p.doc.htmlText())));
    QVERIFY2(p.doc.htmlText().contains("</TITLE>\r\n" + AudioLine + "\r\n" + phoneHeadLines() + "</HEAD>"),
             qPrintable(p.doc.htmlText()));
    QCOMPARE(p.doc.guideText(), QString("Background Image - back.gif  \r\nBackground Sound - tune.wav \r\nText\r\n"));
}

void TestHeadEdit::clearingTheSoundLeavesAnEmptyLine_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("background-sound tag") << Head;
    QTest::newRow("audio element") << AudioHead;
}

// With both ticks cleared, the sound line's text goes but its line break stays,
// BACKGROUND=back.gif and its following blank leave the body tag, and both guide lines are removed
// whole with their line ends.
void TestHeadEdit::clearingTheSoundLeavesAnEmptyLine()
{
    QFETCH(QString, html);
    StringPage p;
    p.html.setText(html);
    p.guide.setText("Background Image - back.gif\r\nBackground Sound - tune.wav\r\nText\r\n");
    HeadRewrite v = unchanged(readPageHead(html));
    v.sound = false;
    v.picture = false;
    rewritePageHead(p.doc, v);
    QCOMPARE(p.doc.htmlText(),
             withPhoneLines("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 "
                            "BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n"));
    QCOMPARE(p.doc.guideText(), QString("Text\r\n"));
}

// New guide lines go to the top, the sound line above the picture line, ahead of the text the
// guide already held.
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
    // A count of 2 is not endless, so the expected audio element has no LOOP attribute.
    v.loop = "2";
    rewritePageHead(p.doc, v);
    QCOMPARE(p.doc.htmlText(),
             withPhoneLines("<HEAD>\r\n<TITLE>New</TITLE>\r\n<AUDIO SRC=song.wav CONTROLS AUTOPLAY></AUDIO>"
                            "\r\n</HEAD>\r\n"
                            "\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=sky.jpg LINK=#008000 "
                            "VLINK=#FF0000>\r\n"));
    QCOMPARE(p.doc.guideText(), QString("Background Sound - song.wav\r\nBackground Image - sky.jpg\r\nHello\r\n"));
}

// An old LOOP=3 is rewritten as an audio element without LOOP, so the sound plays once and the
// count is not carried over.
void TestHeadEdit::aCountPlaysOnce()
{
    const QString html = "<HEAD>\r\n<TITLE>t</TITLE>\r\n<BG SOUND SRC=a.wav LOOP=3>\r\n</HEAD>\r\n\r\n<BODY "
                         "TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n";
    StringPage p;
    p.html.setText(html);
    HeadRewrite v = unchanged(readPageHead(html));
    v.loop = "3";
    rewritePageHead(p.doc, v);
    QVERIFY2(p.doc.htmlText().contains("</TITLE>\r\n<AUDIO SRC=a.wav CONTROLS AUTOPLAY></AUDIO>\r\n" +
                                       phoneHeadLines() + "</HEAD>"),
             qPrintable(p.doc.htmlText()));
}

// The refused column says whether checkHeadRewritable should return a non-empty text; an empty one
// means the rewrite may go ahead.
void TestHeadEdit::refusals_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("refused");
    QTest::newRow("wizard page") << Head << false;
    // A missing body tag is no reason to refuse, while a missing or unclosed title is.
    QTest::newRow("no body tag") << "<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n" << false;
    QTest::newRow("no title") << "<HEAD>\r\n</HEAD>\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 "
                                 "VLINK=#FF0000>"
                              << true;
    QTest::newRow("title never closed") << "<HEAD><TITLE>t\r\n</HEAD>\r\n" << true;
    QTest::newRow("no VLINK") << "<TITLE>t</TITLE><BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000>" << true;
    // A colour must be # followed by six hex digits: #F00 has three, the next row seven, and the
    // row after gives a word.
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

// PlainHead has no picture, so the read-back gives no name whose length could measure the guide
// line; the line is instead replaced up to its CRLF, so "a-rather-long-name.gif" leaves no tail
// after "b.gif", and clearing removes the line with its line end.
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
    // The page names a-long-name.gif while the guide names b.gif; only the guide line is replaced,
    // and Next line stays whole.
    QTest::newRow("picture, shorter name in the guide") << picturePage << "Background Image - b.gif\r\nNext line\r\n"
                                                        << true << "Background Image - c.gif\r\nNext line\r\n";
    QTest::newRow("picture cleared, shorter name in the guide")
        << picturePage << "Background Image - b.gif\r\nNext line\r\n"
        << false << "Next line\r\n";
    QTest::newRow("picture, longer name in the guide")
        << picturePage << "Background Image - a-much-longer-name.gif\r\nNext line\r\n"
        << true << "Background Image - c.gif\r\nNext line\r\n";
    // The picture line is last with no CRLF; clearing it removes the line and keeps the CRLF that
    // ends the line before.
    QTest::newRow("picture line last, without line end")
        << picturePage << "Next line\r\nBackground Image - b.gif" << false << "Next line\r\n";
    // The same words inside another line are that line's own.
    QTest::newRow("picture words inside a text line")
        << picturePage << "Our Background Image - a sunset\r\nBackground Image - b.gif\r\n"
        << true << "Our Background Image - a sunset\r\nBackground Image - c.gif\r\n";
    // A guide line has to start with the words to be matched; when only a text line contains them,
    // a new line is added at the top and the text line is kept.
    QTest::newRow("picture words only inside a text line")
        << picturePage << "Our Background Image - a sunset\r\n"
        << true << "Background Image - c.gif\r\nOur Background Image - a sunset\r\n";
    QTest::newRow("sound, shorter name in the guide") << soundPage << "Background Sound - b.wav\r\nNext line\r\n"
                                                      << true << "Background Sound - c.wav\r\nNext line\r\n";
    QTest::newRow("sound cleared, shorter name in the guide")
        << soundPage << "Background Sound - b.wav\r\nNext line\r\n"
        << false << "Next line\r\n";
}

// The page decides which name a row edits: a page with a picture changes the picture to c.gif, any
// other changes the sound to c.wav, and ticked false clears it.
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

// A new sound element goes after the title line's CRLF; rows where that line has no end, holds the
// body tag, or holds a tag or quoted value left open are refused, but only when a sound is to be
// added.
void TestHeadEdit::newSoundTagNeverSplitsATag_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("refused"); // when a sound is to be added
    QTest::addColumn<QString>("htmlAfter");
    const QString body = "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>";
    const QString newBody = "<BODY TEXT=#FF0000 BGCOLOR=#000000 LINK=#008000 VLINK=#FF0000>";
    // The head ends on the title line, so the phone lines go in before </HEAD> behind a new CRLF,
    // while the audio element goes after the title line's own CRLF, which on this page follows
    // </HEAD>.
    QTest::newRow("head on one line") << "<HEAD><TITLE>T</TITLE></HEAD>\r\n\r\n" + body + "\r\n"
                                      << false
                                      << "<HEAD><TITLE>T</TITLE>\r\n" + phoneHeadLines() +
                                             "</HEAD>\r\n<AUDIO SRC=s.wav CONTROLS AUTOPLAY></AUDIO>\r\n\r\n" +
                                             newBody + "\r\n";
    QTest::newRow("body tag on the title line") << "<TITLE>T</TITLE>" + body + "\r\n" << true << QString();
    QTest::newRow("body tag after the head on the title line") << "<HEAD><TITLE>T</TITLE></HEAD>" + body + "\r\n"
                                                               << true << QString();
    QTest::newRow("title line without line end") << "<HEAD>\r\n<TITLE>T</TITLE>" << true << QString();
    QTest::newRow("tag left open on the title line") << "<HEAD><TITLE>T</TITLE><META NAME=x\r\n</HEAD>\r\n"
                                                     << true << QString();
    QTest::newRow("quoted value left open on the title line")
        << "<HEAD>\r\n<TITLE>T</TITLE><AUDIO SRC=\">x >\r\n</HEAD>\r\n\r\n" + body + "\r\n"
        << true << QString();
    QTest::newRow("two sound tags left open")
        << "<HEAD>\r\n<TITLE>T</TITLE>\r\n<AUDIO SRC=a <BG SOUND SRC=b\r\n</HEAD>\r\n\r\n" + body + "\r\n"
        << true << QString();
    // An old sound tag below the title that never closes is refused too, since the new element
    // would replace it.
    QTest::newRow("sound tag left open below the title")
        << "<HEAD>\r\n<TITLE>T</TITLE>\r\n<BG SOUND SRC=b\r\n</HEAD>\r\n\r\n" + body + "\r\n"
        << true << QString();
    // The '>' inside a closed quote does not end the META tag, so the title line ends properly and
    // the row is accepted.
    QTest::newRow("quoted value closed on the title line")
        << "<HEAD>\r\n<TITLE>T</TITLE><META NAME=\"a>b\">\r\n</HEAD>\r\n\r\n" + body + "\r\n"
        << false
        << "<HEAD>\r\n<TITLE>T</TITLE><META NAME=\"a>b\">\r\n<AUDIO SRC=s.wav CONTROLS AUTOPLAY></AUDIO>\r\n</HEAD>"
           "\r\n\r\n" +
               newBody + "\r\n";
    QTest::newRow("wizard page")
        << PlainHead << false
        << "<HEAD>\r\n<TITLE>T</TITLE>\r\n<AUDIO SRC=s.wav CONTROLS AUTOPLAY></AUDIO>\r\n</HEAD>\r\n\r\n" + newBody +
               "\r\n";
}

// checkHeadRewritable with false accepts every row here; with true it refuses as the row says, and
// with no second argument it gives the same answer as with true.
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
    // Rows whose expected page already holds the viewport line are compared as written; the rest
    // get the phone lines through withPhoneLines.
    QCOMPARE(p.doc.htmlText(), htmlAfter.contains(ViewportLine) ? htmlAfter : withPhoneLines(htmlAfter));
}

void TestHeadEdit::titleHoldingTheTitleEnd_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("title end inside") << "a</TITLE>b";
    QTest::newRow("title end last") << "a</title>";
    QTest::newRow("two title ends") << "</TITLE></TITLE>";
}

// The read-back has to return the whole title, inner </TITLE> included, also in lower case, so the
// title does not end at the first </TITLE> found.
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
        // The page must equal the input with only the phone lines added, so each Ok neither cuts
        // the title at its inner </TITLE> nor writes it twice.
        QCOMPARE(p.doc.htmlText(), withPhoneLines(html));
    }
    // A new title replaces the whole old one.
    HeadRewrite v = unchanged(readPageHead(html));
    v.title = "New";
    rewritePageHead(p.doc, v);
    QCOMPARE(readPageHead(p.doc.htmlText()).title, QString("New"));
    // The whole old title, inner </TITLE> included, is gone from the title line.
    QVERIFY(p.doc.htmlText().startsWith("<HEAD>\r\n<TITLE>New</TITLE>\r\n" + phoneHeadLines() + "</HEAD>\r\n"));
}

void TestHeadEdit::soundNamesReadBackAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written"); // the SRC value as the page holds it
    // A name with no blank and nothing to escape is written bare.
    QTest::newRow("plain") << "tune.wav"
                           << "tune.wav";
    // A blank makes the name quoted in double quotes.
    QTest::newRow("with a blank") << "my song.wav"
                                  << "\"my song.wav\"";
    // A double quote in the name is written as &quot; inside double quotes; a leading single
    // quote, in the row after next, is only quoted.
    QTest::newRow("double quote first") << "\"ong.wav"
                                        << "\"&quot;ong.wav\"";
    QTest::newRow("double quotes inside") << "say \"hi\".wav"
                                          << "\"say &quot;hi&quot;.wav\"";
    QTest::newRow("single quote first") << "'tune.wav"
                                        << "\"'tune.wav\"";
    // An ampersand in a quoted name is written as &amp;.
    QTest::newRow("ampersand with a blank") << "rock & roll.wav"
                                            << "\"rock &amp; roll.wav\"";
    // Typed "&quot;" is written as "&amp;quot;", so the read-back returns those letters rather
    // than a double quote.
    QTest::newRow("an entity's letters") << "a b&quot;.wav"
                                         << "\"a b&amp;quot;.wav\"";
}

// A sound name is written so that a browser and the read-back both take it as it was typed.
void TestHeadEdit::soundNamesReadBackAsTyped()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    const QString element = soundElement(name, false);
    // The SRC value has to be followed by a blank, which is why the read-back name is compared as
    // name + ' '.
    QVERIFY2(element.startsWith("<AUDIO SRC=" + written + " "), qPrintable(element));
    const QString html =
        "<HEAD>\r\n<TITLE>t</TITLE>\r\n" + element + "\r\n" + PlainHead.mid(PlainHead.indexOf("</HEAD>"));
    const HeadReadBack r = readPageHead(html);
    QVERIFY(r.hasSound);
    QCOMPARE(r.sound, name + ' ');
}

void TestHeadEdit::oldPagesGainThePhoneLinesOnce_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("written"); // the page after one rewrite; empty when it stays as it was
    const QString lines = phoneHeadLines();
    // The old page's sound becomes AudioLine, its picture name gains a blank, and the lines go in
    // before </HEAD>, as the first Ok does.
    QTest::newRow("background-sound tag")
        << Head
        << "<HEAD>\r\n<TITLE>My Page</TITLE>\r\n" + AudioLine + "\r\n" + lines +
               "</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=back.gif  LINK=#008000 VLINK=#FF0000>\r\n";
    QTest::newRow("no sound, no picture") << PlainHead << QString(PlainHead).replace("</HEAD>", lines + "</HEAD>");
    // The head ends on the title line, so a CRLF is put after </TITLE> and the lines go in before
    // </HEAD>.
    QTest::newRow("head ends on the title line")
        << "<TITLE>t</TITLE></HEAD>\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n"
        << "<TITLE>t</TITLE>\r\n" + lines +
               "</HEAD>\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n";
    // A page with no </HEAD> has nowhere to take the lines and comes back as it went in.
    QTest::newRow("no head end: nothing to add to")
        << "<TITLE>t</TITLE>\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n"
        << QString();
    PageHeadFields head;
    head.title = QStringLiteral("t");
    // pageHeadHtml already writes the lines, so a rewrite leaves its page as it was.
    QTest::newRow("lines already there") << pageHeadHtml(head) << QString();
    // A </HEAD> after the body tag is page text, not the head end, so nothing is added.
    QTest::newRow("a head end in the text is no place for them")
        << "<TITLE>t</TITLE>\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n</HEAD>\r\n"
        << QString();
}

// A page is told apart as written before the phone lines by the viewport line missing from its
// head. It reads, edits and saves as before; its next rewrite adds the lines at the end of the
// head, once, and leaves the rest as a rewrite always did.
void TestHeadEdit::oldPagesGainThePhoneLinesOnce()
{
    QFETCH(QString, html);
    QFETCH(QString, written);
    const HeadReadBack before = readPageHead(html);
    // hasPhoneLines is expected exactly when the page holds the viewport line.
    QCOMPARE(before.hasPhoneLines, html.contains(ViewportLine));
    StringPage p;
    p.html.setText(html);
    rewritePageHead(p.doc, unchanged(before));
    if (written.isEmpty())
        written = html;
    QCOMPARE(p.doc.htmlText(), written);
    // The viewport line appears at most once and the phone style line as often as it, so the two
    // come and go together.
    const int count = int(p.doc.htmlText().count(ViewportLine));
    QVERIFY(count <= 1);
    QCOMPARE(int(p.doc.htmlText().count(PhoneStyleLine)), count);

    // A second rewrite adds nothing more.
    const QString once = p.doc.htmlText();
    // Read back from the once-rewritten page, as the editor would on the next Ok.
    rewritePageHead(p.doc, unchanged(readPageHead(once)));
    QCOMPARE(int(p.doc.htmlText().count(ViewportLine)), count);
}

void TestHeadEdit::language_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<QString>("language"); // what the rewrite is given
    QTest::addColumn<QString>("start");    // how the page starts afterwards
    const QString body = PlainHead;
    // No language and no HTML tag: the page still starts with its head.
    QTest::newRow("old page, no language given") << body << ""
                                                 << ""
                                                 << "<HEAD>\r\n<TITLE>";
    // A given language puts an HTML tag with LANG before the head.
    QTest::newRow("old page gains its language") << body << ""
                                                 << "de"
                                                 << "<HTML LANG=de>\r\n<HEAD>\r\n<TITLE>";
    QTest::newRow("language changed") << "<HTML LANG=de>\r\n" + body << "de"
                                      << "zh-Hans"
                                      << "<HTML LANG=zh-Hans>\r\n<HEAD>";
    // Taking the language away removes LANG but keeps the HTML tag.
    QTest::newRow("language taken away") << "<HTML LANG=de>\r\n" + body << "de"
                                         << ""
                                         << "<HTML>\r\n<HEAD>";
    // A quoted value is read back without its quotes; LANG is replaced where it stands, written in
    // upper case, while dir and the tag's lower-case name stay.
    QTest::newRow("other attributes stay") << "<html lang=\"en-GB\" dir=ltr>\r\n" + body << "en-GB"
                                           << "de"
                                           << "<html LANG=de dir=ltr>\r\n<HEAD>";
    // XML:LANG is not read as the language, and LANG is added after it.
    QTest::newRow("xml:lang is another attribute") << "<HTML XML:LANG=fr>\r\n" + body << ""
                                                   << "de"
                                                   << "<HTML XML:LANG=fr LANG=de>\r\n<HEAD>";
    // A value isLanguageTag rejects is not written, so the page gets no HTML tag.
    QTest::newRow("no language tag is written") << body << ""
                                                << "de><SCRIPT>alert(1)</SCRIPT"
                                                << "<HEAD>\r\n<TITLE>";
    // An HTML tag after </HEAD> is page text; it is neither read back nor changed.
    QTest::newRow("an HTML tag in the text is the text's")
        << QString(body).replace("</HEAD>", "</HEAD>\r\n<HTML LANG=fr>") << ""
        << ""
        << "<HEAD>\r\n<TITLE>";
}

// The page names its language in its HTML tag; a page without one stays valid without it.
void TestHeadEdit::language()
{
    QFETCH(QString, html);
    QFETCH(QString, readBack);
    QFETCH(QString, language);
    QFETCH(QString, start);
    QCOMPARE(readPageHead(html).language, readBack);
    StringPage p;
    p.html.setText(html);
    HeadRewrite v = unchanged(readPageHead(html));
    v.language = language;
    rewritePageHead(p.doc, v);
    QVERIFY2(p.doc.htmlText().startsWith(start), qPrintable(p.doc.htmlText()));
    // After the rewrite the read-back language is the one given when isLanguageTag accepts it, and
    // empty otherwise.
    QCOMPARE(readPageHead(p.doc.htmlText()).language, isLanguageTag(language) ? language : QString());
    // The rest of the head reads back as before.
    QCOMPARE(readPageHead(p.doc.htmlText()).title, QString("My Page"));
    QCOMPARE(readPageHead(p.doc.htmlText()).vlinkHtml, QString("#FF0000"));
}

// The head's new lines hold words a text may hold too; a text is still found in the body.
void TestHeadEdit::textsAreFoundBelowThePhoneLines()
{
    StringPage p;
    PageHeadFields head;
    head.title = QStringLiteral("t");
    head.language = QStringLiteral("de");
    p.html.setText(pageHeadHtml(head));
    // The carets go to the end before any insert, so each text element lands after the body tag,
    // as the last check requires.
    p.doc.caretsToEnd();
    for (const QString text : {"viewport", "IMG", "100%", "width=device-width, initial-scale=1", "pre-wrap", "de"}) {
        TextFields fields;
        fields.text = text;
        fields.face = QStringLiteral("Arial");
        fields.colourName = QStringLiteral("Black");
        fields.size = QStringLiteral("3");
        insertTextElement(p.doc, fields);
        // The text has to be found by its "Text: " guide line, at a match past the start of the
        // body tag, not among the same words above it.
        const auto found = locateText("Text: " + text, p.doc.htmlText(), p.doc.guideText());
        QVERIFY2(found && found->html.found(), qPrintable(text));
        QVERIFY(found->html.start > p.doc.htmlText().indexOf("<BODY"));
    }
}

// The tests run without creating an application object.
QTEST_APPLESS_MAIN(TestHeadEdit)
#include "tst_headedit.moc"
