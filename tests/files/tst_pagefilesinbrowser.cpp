#include "HeadlessBrowser.h"
#include "LinkElement.h"
#include "PageFiles.h"
#include "PageHead.h"
#include "PageHeadEdit.h"
#include "StringPage.h"
#include "TextElement.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

TextFields text(const QString &words, const QString &face, const QString &colour = QStringLiteral("Black"))
{
    TextFields f;
    f.text = words;
    f.face = face;
    f.colourName = colour;
    f.size = QStringLiteral("4");
    return f;
}

// Every font element of the page by its text: the family the browser gives it and its colour.
const QString FontsProbe = QStringLiteral(
    "var fonts = {};"
    "document.querySelectorAll('font').forEach(function (f) {"
    "  var style = getComputedStyle(f); fonts[f.textContent] = {family: style.fontFamily, colour: style.color}; });"
    "var audio = document.querySelectorAll('audio');"
    "var a = audio[0] || {getAttribute: function () { return null; }};"
    "return {fonts: fonts, audioCount: audio.length, src: a.getAttribute('src'), loop: !!a.loop,"
    "  controls: !!a.controls, background: getComputedStyle(document.body).backgroundColor,"
    "  text: getComputedStyle(document.body).color};");

// A family as the browser names it, without the quotes it puts around a name with a blank.
QString family(const QJsonObject &found, const QString &text)
{
    return found[QStringLiteral("fonts")].toObject()[text].toObject()[QStringLiteral("family")].toString().remove(
        QLatin1Char('"'));
}

} // namespace

class TestPageFilesInBrowser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pageAsTheUserMadeIt();
    void soundOfARewrittenOldPage();
};

void TestPageFilesInBrowser::initTestCase()
{
    if (browser::chromium().isEmpty())
        QSKIP("no chromium here");
}

// A new page with a pink background, a sound that plays forever, texts and a link caption in
// faces with blanks: the browser shows each face as chosen, and the body's colours still hold
// although the sound stands in the head.
void TestPageFilesInBrowser::pageAsTheUserMadeIt()
{
    PageHeadFields head;
    head.title = QStringLiteral("Fonts");
    head.textColour = QStringLiteral("Dark Blue");
    head.backColour = QStringLiteral("Pink");
    head.sound = true;
    head.soundFile = QStringLiteral("tune.wav");
    head.endless = true;
    StringPage page;
    page.doc.setHtmlText(pageHeadHtml(head));
    page.doc.caretsToEnd();
    insertTextElement(page.doc, text(QStringLiteral("In Times"), QStringLiteral("Times New Roman")));
    insertTextElement(page.doc, text(QStringLiteral("No face"), QString(), QStringLiteral("Red")));
    LinkFields link;
    link.address = QStringLiteral("page2.html");
    link.keyword = QStringLiteral("next");
    link.caption = QStringLiteral("Next page");
    link.face = QStringLiteral("DejaVu Sans");
    insertLink(page.doc, link);
    // The same text as pages written before held it: the browser reads the face to its first blank.
    page.doc.insertHtml(
        QStringLiteral("<PRE><FONT FACE=Times New Roman COLOR=#000000 SIZE=4>Old form</FONT></PRE>\r\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    QVERIFY(writePageFiles(page.doc, path).ok());
    const QJsonObject found = browser::probePage(path, FontsProbe);
    QVERIFY2(!found.isEmpty(), "the browser gave nothing");

    QCOMPARE(family(found, QStringLiteral("In Times")), QString("Times New Roman"));
    QCOMPARE(family(found, QStringLiteral("Next page")), QString("DejaVu Sans"));
    QCOMPARE(family(found, QStringLiteral("Old form")), QString("Times"));
    // An empty face takes nothing from the attributes behind it: the colour holds.
    const QJsonObject noFace = found[QStringLiteral("fonts")].toObject()[QStringLiteral("No face")].toObject();
    QCOMPARE(noFace[QStringLiteral("colour")].toString(), QString("rgb(255, 0, 0)"));

    QCOMPARE(found[QStringLiteral("audioCount")].toInt(), 1);
    QCOMPARE(found[QStringLiteral("src")].toString(), QString("tune.wav"));
    QCOMPARE(found[QStringLiteral("loop")].toBool(), true);
    QCOMPARE(found[QStringLiteral("controls")].toBool(), true);
    QCOMPARE(found[QStringLiteral("background")].toString(), QString("rgb(255, 128, 128)"));
    QCOMPARE(found[QStringLiteral("text")].toString(), QString("rgb(0, 0, 128)"));
}

// A page whose sound was written with the old background-sound tag, three times: its head
// rewritten, the browser finds an audio element that plays once, with a name that holds a blank.
void TestPageFilesInBrowser::soundOfARewrittenOldPage()
{
    StringPage page;
    page.doc.setHtmlText(QStringLiteral("<HEAD>\r\n<TITLE>Old</TITLE>\r\n<BG SOUND SRC=tune.wav LOOP=3>\r\n</HEAD>\r\n"
                                        "\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n"));
    const HeadReadBack old = readPageHead(page.doc.htmlText());
    QVERIFY(old.hasSound);
    HeadRewrite v;
    v.title = old.title;
    v.textColour = QStringLiteral("#000000");
    v.backColour = QStringLiteral("#FFFFFF");
    v.linkColour = old.linkHtml;
    v.vlinkColour = old.vlinkHtml;
    v.sound = true;
    v.soundName = QStringLiteral("my tune.wav");
    v.oldSound = old.sound;
    v.loop = QStringLiteral("3");
    rewritePageHead(page.doc, v);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.html"));
    QVERIFY(writePageFiles(page.doc, path).ok());
    const QJsonObject found = browser::probePage(path, FontsProbe);
    QVERIFY2(!found.isEmpty(), "the browser gave nothing");
    QCOMPARE(found[QStringLiteral("audioCount")].toInt(), 1);
    QCOMPARE(found[QStringLiteral("src")].toString(), QString("my tune.wav"));
    QCOMPARE(found[QStringLiteral("loop")].toBool(), false);
    QCOMPARE(found[QStringLiteral("controls")].toBool(), true);
}

QTEST_APPLESS_MAIN(TestPageFilesInBrowser)
#include "tst_pagefilesinbrowser.moc"
