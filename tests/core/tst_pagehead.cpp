/*
 * Checks the page-head builders by comparing whole expected strings. pageHeadHtml turns a
 * PageHeadFields into the lines from an optional HTML LANG line through the BODY tag, and
 * pageHeadGuide gives the guide lines for a background picture and sound. startUpRefusal gives the
 * message that stops a page from starting, or an empty string. Each _data slot adds rows that its
 * matching slot fetches and checks with one call. Most headAndBody rows copy an earlier row's
 * fields and change one or two, so each row shows the effect of just that change.
 */
#include "PageHead.h"

#include <QTest>

using namespace qv;

// Registers PageHeadFields with the meta-type system so QTest::addColumn and QFETCH can carry it
// as a column value.
Q_DECLARE_METATYPE(qv::PageHeadFields)

namespace {

// A page's lines joined with CR LF, each line ending with one.
QString lines(const QStringList &l)
{
    // Example: {"a", "", "b"} gives "a\r\n\r\nb\r\n"; the empty item is how the rows write the
    // blank line between HEAD and BODY.
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The BODY tag every row expects when no colour was chosen and no background picture is on.
const QString defaultBody = QStringLiteral("<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>");

} // namespace

class TestPageHead : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headAndBody_data();
    void headAndBody();
    void guideLines_data();
    void guideLines();
    void refusals_data();
    void refusals();
};

void TestPageHead::headAndBody_data()
{
    QTest::addColumn<PageHeadFields>("fields");
    QTest::addColumn<QString>("html");

    PageHeadFields f;
    // Default fields still write an empty TITLE pair, and the viewport and phone style lines
    // follow the title in every row.
    QTest::newRow("defaults, empty title")
        << f << lines({"<HEAD>", "<TITLE></TITLE>", ViewportLine, PhoneStyleLine, "</HEAD>", "", defaultBody});

    f.title = "My Page";
    QTest::newRow("title only") << f
                                << lines({"<HEAD>", "<TITLE>My Page</TITLE>", ViewportLine, PhoneStyleLine, "</HEAD>",
                                          "", defaultBody});

    PageHeadFields w = f;
    w.picture = true;
    w.pictureFile = "back.gif";
    w.sound = true;
    w.soundFile = "tune.wav";
    w.endless = true;
    w.loopCount = "1";
    // With both boxes on, the AUDIO line comes right after TITLE, and BACKGROUND sits between
    // BGCOLOR and LINK in the BODY tag.
    QTest::newRow("picture and endless sound")
        << w
        << lines({"<HEAD>", "<TITLE>My Page</TITLE>", "<AUDIO SRC=tune.wav CONTROLS AUTOPLAY LOOP></AUDIO>",
                  ViewportLine, PhoneStyleLine, "</HEAD>", "",
                  "<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=back.gif LINK=#008000 VLINK=#FF0000>"});

    PageHeadFields endless = w;
    endless.picture = false;
    endless.loopCount = "3";
    // With endless set, the AUDIO tag ends in LOOP whatever loopCount holds, here "3".
    QTest::newRow("endless ignores the count")
        << endless
        << lines({"<HEAD>", "<TITLE>My Page</TITLE>", "<AUDIO SRC=tune.wav CONTROLS AUTOPLAY LOOP></AUDIO>",
                  ViewportLine, PhoneStyleLine, "</HEAD>", "", defaultBody});

    PageHeadFields three = endless;
    three.endless = false;
    // An audio element knows no count: it plays once, or forever.
    QTest::newRow("a count plays once") << three
                                        << lines({"<HEAD>", "<TITLE>My Page</TITLE>",
                                                  "<AUDIO SRC=tune.wav CONTROLS AUTOPLAY></AUDIO>", ViewportLine,
                                                  PhoneStyleLine, "</HEAD>", "", defaultBody});

    PageHeadFields emptyLoop = three;
    emptyLoop.loopCount = "";
    QTest::newRow("empty loop count") << emptyLoop
                                      << lines({"<HEAD>", "<TITLE>My Page</TITLE>",
                                                "<AUDIO SRC=tune.wav CONTROLS AUTOPLAY></AUDIO>", ViewportLine,
                                                PhoneStyleLine, "</HEAD>", "", defaultBody});

    // A name with a blank would end at the blank; the blanks around a name a browser drops anyway.
    PageHeadFields blank = emptyLoop;
    // The row expects the name trimmed at both ends and then put in double quotes, since it still
    // holds an inner blank.
    blank.soundFile = " my tune.wav ";
    QTest::newRow("sound file with a blank")
        << blank
        << lines({"<HEAD>", "<TITLE>My Page</TITLE>", "<AUDIO SRC=\"my tune.wav\" CONTROLS AUTOPLAY></AUDIO>",
                  ViewportLine, PhoneStyleLine, "</HEAD>", "", defaultBody});

    PageHeadFields unchecked = f;
    unchecked.pictureFile = "back.gif";
    unchecked.soundFile = "tune.wav";
    // The names stay in the fields, but with picture and sound false neither the AUDIO line nor
    // BACKGROUND appears.
    QTest::newRow("names left in unchecked boxes")
        << unchecked
        << lines({"<HEAD>", "<TITLE>My Page</TITLE>", ViewportLine, PhoneStyleLine, "</HEAD>", "", defaultBody});

    PageHeadFields colours = f;
    colours.textColour = "Turquoise";
    colours.backColour = "Pink";
    colours.linkColour = "Dark Red";
    colours.visitedColour = "Grey";
    QTest::newRow("chosen colours") << colours
                                    << lines({"<HEAD>", "<TITLE>My Page</TITLE>", ViewportLine, PhoneStyleLine,
                                              "</HEAD>", "",
                                              "<BODY TEXT=#408080 BGCOLOR=#FF8080 LINK=#800000 VLINK=#808080>"});

    PageHeadFields noColour = f;
    noColour.textColour = "black";
    noColour.visitedColour = "Gray";
    // Lowercase "black" and the spelling "Gray" match no known name, so TEXT and VLINK get nothing
    // after the equals sign, while the colours left unset keep their defaults.
    QTest::newRow("names that are no colour give empty values")
        << noColour
        << lines({"<HEAD>", "<TITLE>My Page</TITLE>", ViewportLine, PhoneStyleLine, "</HEAD>", "",
                  "<BODY TEXT= BGCOLOR=#FFFFFF LINK=#008000 VLINK=>"});

    PageHeadFields raw = f;
    raw.title = "<b>Tom & Jerry's</b> page";
    raw.picture = true;
    raw.pictureFile = "my back.gif";
    // Unlike the sound name, the background name keeps its blank and gets no quotes, and the
    // title's markup and ampersand pass through as typed.
    QTest::newRow("nothing typed is escaped")
        << raw
        << lines({"<HEAD>", "<TITLE><b>Tom & Jerry's</b> page</TITLE>", ViewportLine, PhoneStyleLine, "</HEAD>", "",
                  "<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=my back.gif LINK=#008000 VLINK=#FF0000>"});

    PageHeadFields german;
    german.title = "Seite";
    german.language = "de";
    // A language puts an HTML LANG line before HEAD; with no language, as in every earlier row,
    // that line is absent.
    QTest::newRow("a language opens the page") << german
                                               << lines({"<HTML LANG=de>", "<HEAD>", "<TITLE>Seite</TITLE>",
                                                         ViewportLine, PhoneStyleLine, "</HEAD>", "", defaultBody});
    PageHeadFields odd = german;
    odd.language = "de onload=alert(1)";
    // A value that is not a bare language tag drops the whole line rather than being written in
    // part.
    QTest::newRow("no language tag, no language line")
        << odd << lines({"<HEAD>", "<TITLE>Seite</TITLE>", ViewportLine, PhoneStyleLine, "</HEAD>", "", defaultBody});
}

void TestPageHead::headAndBody()
{
    QFETCH(PageHeadFields, fields);
    QFETCH(QString, html);
    QCOMPARE(pageHeadHtml(fields), html);
}

void TestPageHead::guideLines_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("guide");
    // Each guide line ends in CR LF; with neither box on, the guide is empty, not a bare line end.
    QTest::newRow("neither") << false << false << "";
    QTest::newRow("picture") << true << false << "Background Image - back.gif\r\n";
    QTest::newRow("sound") << false << true << "Background Sound - tune.wav\r\n";
    QTest::newRow("both, picture first") << true << true
                                         << "Background Image - back.gif\r\nBackground Sound - tune.wav\r\n";
}

void TestPageHead::guideLines()
{
    QFETCH(bool, picture);
    QFETCH(bool, sound);
    QFETCH(QString, guide);
    // Both file names are always set, so only the two flags decide which lines appear.
    PageHeadFields f;
    f.picture = picture;
    f.pictureFile = "back.gif";
    f.sound = sound;
    f.soundFile = "tune.wav";
    QCOMPARE(pageHeadGuide(f), guide);
}

void TestPageHead::refusals_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("pictureFile");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("soundFile");
    QTest::addColumn<QString>("refusal");
    const QString image = "Please select an image for the background";
    const QString tune = "Please select a sound file for the background";
    QTest::newRow("nothing checked") << false << "" << false << ""
                                     << "";
    QTest::newRow("picture missing") << true << "" << false << "" << image;
    // Only one message comes back at a time, and the picture is checked before the sound.
    QTest::newRow("both missing: the picture first") << true << "" << true << "" << image;
    QTest::newRow("sound missing once the picture is there") << true << "a.gif" << true << "" << tune;
    QTest::newRow("both there") << true << "a.gif" << true << "b.wav"
                                << "";
    // The check is for an empty name, not a trimmed one, so a single blank passes.
    QTest::newRow("a blank counts as a name") << true << " " << false << ""
                                              << "";
    // The picture's missing name is not asked for when its box is off, so the sound's message is
    // the one returned.
    QTest::newRow("an unchecked picture is not asked for") << false << "" << true << "" << tune;
}

void TestPageHead::refusals()
{
    QFETCH(bool, picture);
    QFETCH(QString, pictureFile);
    QFETCH(bool, sound);
    QFETCH(QString, soundFile);
    QFETCH(QString, refusal);
    PageHeadFields f;
    f.picture = picture;
    f.pictureFile = pictureFile;
    f.sound = sound;
    f.soundFile = soundFile;
    QCOMPARE(startUpRefusal(f), refusal);
}

QTEST_APPLESS_MAIN(TestPageHead)
#include "tst_pagehead.moc"
