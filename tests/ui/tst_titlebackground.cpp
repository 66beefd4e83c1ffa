/*
 * Exercises the title-and-background dialog that Command14 on the main window opens, through a
 * UiFixture whose scripted services record every message and help request and hand out queued
 * answers. Each test builds an Editor, which loads the page's HTML and guide text before the
 * dialog opens, so the dialog reads them back as it is created. The tests set controls by object
 * name, click the dialog's buttons and compare the page text, guide text, colours, caption and
 * recorded messages. Tests that need a picture on disk point the current folder and the new-page
 * folder at a temporary one, and restore the current folder once the head is read.
 */
#include "ControlColours.h"
#include "MainWindow.h"
#include "PageHead.h"
#include "PictureBox.h"
#include "SortedCombo.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"
#include "Twips.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// A head with a title and a background sound, and a BODY tag with a background picture and link
// and visited colours; the tests expect the link colour to read back as Dark Green and the visited
// one as Red.
const QString Head = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n<BG SOUND SRC=tune.wav LOOP=infinite>\r\n"
                                    "</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=back.gif "
                                    "LINK=#008000 VLINK=#FF0000>\r\n");
// The same page with neither a sound in the head nor a BACKGROUND in the BODY tag.
const QString PlainHead = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 "
                                         "BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");

// One fixture and its main window; dialog stays null until open() is called.
struct Editor {
    UiFixture f;
    MainWindow *main = nullptr;
    TitleBackgroundDialog *dialog = nullptr;

    // The guide defaults to empty; both texts are set before the dialog is first opened, since
    // reopening after Cancel does not read the page again.
    explicit Editor(const QString &html, const QString &guide = QString())
    {
        main = f.main();
        main->page().setHtmlText(html);
        main->page().setGuideText(guide);
    }
    TitleBackgroundDialog *open()
    {
        click(main, "Command14");
        // The registry hands back the dialog it holds, or nullptr once Ok has destroyed it, so the
        // pointer can be compared across openings.
        dialog = f.registry.existing<TitleBackgroundDialog>();
        return dialog;
    }
};

} // namespace

class TestTitleBackground : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheHeadBack();
    void aPictureFromElsewhereIsOfferedForCopying_data();
    void aPictureFromElsewhereIsOfferedForCopying();
    void okWithoutChangesRewritesInPlace();
    void backgroundThatIsNoPicture();
    void cancelKeepsValuesWithoutReadingAgain();
    void refusalsKeepTheDialogOpen_data();
    void refusalsKeepTheDialogOpen();
    void coloursReadBackFromGuideAndBodyTag();
    void okPaintsThePageColours();
    void chooserAndHelp();
    void nextElementGoesToTheEnd();
};

void TestTitleBackground::readsTheHeadBack()
{
    QTemporaryDir dir;
    QImage(4, 4, QImage::Format_RGB32).save(dir.filePath("back.gif"), "PNG"); // any readable picture
    const QString cwd = QDir::currentPath();
    // The head names back.gif without a folder, so the current folder is switched for the
    // read-back and restored straight after opening; the dialog keeps what it read.
    QDir::setCurrent(dir.path());
    setNewPageFolder(dir.path());
    Editor e(Head, "Background Image - back.gif\r\nBackground Sound - tune.wav\r\n");
    TitleBackgroundDialog *d = e.open();
    QDir::setCurrent(cwd);
    QVERIFY(d && d->isVisible());
    QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("My Page"));
    QVERIFY(control<QCheckBox>(d, "Check1")->isChecked());
    // The read-back leaves a trailing space after each file name; the rewritten guide carries the
    // same space.
    QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("back.gif "));
    QVERIFY(control<QLineEdit>(d, "Text2")->isEnabled());
    QVERIFY(control<QCheckBox>(d, "Check2")->isChecked());
    QCOMPARE(control<QLineEdit>(d, "Text3")->text(), QString("tune.wav "));
    QVERIFY(control<QCheckBox>(d, "Check3")->isChecked());
    QVERIFY(!control<QLineEdit>(d, "Text4")->isEnabled());
    QCOMPARE(control<QLineEdit>(d, "Text4")->text(), QString("1"));
    // #008000 and #FF0000 from the BODY tag are found in the colour table as Dark Green and Red.
    QCOMPARE(control<SortedCombo>(d, "Combo3")->currentText(), QString("Dark Green"));
    QCOMPARE(control<SortedCombo>(d, "Combo4")->currentText(), QString("Red"));
    QVERIFY(control<PictureBox>(d, "Picture1")->hasPicture());
    QVERIFY(e.f.services.messages.isEmpty());
    // The width with the file chooser closed; chooserAndHelp widens it to 8520 twips and back
    // again.
    QCOMPARE(d->width(), tw(5025));
}

void TestTitleBackground::okWithoutChangesRewritesInPlace()
{
    // No folder is set up here, so back.gif can't be found; the guide ends with an empty line that
    // must survive the rewrite.
    Editor e(Head + "<BR>\r\n", "Background Image - back.gif\r\nBackground Sound - tune.wav\r\n\r\n");
    e.open();
    // back.gif is not in the folder: the read-back says so and goes on.
    QCOMPARE(e.f.services.messages.size(), 1);
    QCOMPARE(e.f.services.messages[0].text, QString("Error: Can't open back.gif "));
    QCOMPARE(e.f.services.messages[0].icon, MsgIcon::Critical);
    // Command1 is Ok: with nothing changed it still rewrites the head, turning the BG SOUND tag
    // into an AUDIO tag with the same source, and keeps the BODY tag's attributes, the extra space
    // after BACKGROUND=back.gif included.
    click(e.dialog, "Command1");
    // A page written before the phone lines gains them at the end of its head.
    QCOMPARE(e.main->page().htmlText(),
             QString("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n<AUDIO SRC=tune.wav CONTROLS AUTOPLAY LOOP></AUDIO>\r\n" +
                     phoneHeadLines() +
                     "</HEAD>\r\n\r\n"
                     "<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=back.gif  LINK=#008000 VLINK=#FF0000>\r\n"
                     "<BR>\r\n"));
    QCOMPARE(e.main->page().guideText(),
             QString("Background Image - back.gif \r\nBackground Sound - tune.wav \r\n\r\n"));
    // The caption carries the page title; [*] is Qt's placeholder for the modified mark.
    QCOMPARE(e.main->windowTitle(), QString("Quorvin - (My Page)[*]"));
    // Ok destroys the dialog: the next opening reads the page again.
    QCOMPARE(e.f.registry.existing<TitleBackgroundDialog>(), nullptr);
}

// A background file that is there but is no picture is named as such; the read-back goes on.
void TestTitleBackground::backgroundThatIsNoPicture()
{
    QTemporaryDir dir;
    // A file under the picture's name whose bytes are plain text, so it opens but can't be read as
    // an image.
    QFile notes(dir.filePath("back.gif"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("these are notes");
    notes.close();
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    setNewPageFolder(dir.path());
    Editor e(Head, "Background Image - back.gif\r\nBackground Sound - tune.wav\r\n");
    TitleBackgroundDialog *d = e.open();
    QDir::setCurrent(cwd);
    QCOMPARE(e.f.services.messages.size(), 1);
    // The message quotes the name without its trailing space, while the text box still shows the
    // space.
    QCOMPARE(e.f.services.messages[0].text, QString("\"back.gif\" is not a picture Quorvin can show."));
    QCOMPARE(e.f.services.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("back.gif "));
    QCOMPARE(control<QLineEdit>(d, "Text3")->text(), QString("tune.wav "));
}

void TestTitleBackground::cancelKeepsValuesWithoutReadingAgain()
{
    Editor e(PlainHead);
    e.open();
    control<QLineEdit>(e.dialog, "Text1")->setText("Changed");
    // Command8 is Cancel: it only hides the dialog and writes nothing to the page.
    click(e.dialog, "Command8");
    QVERIFY(!e.dialog->isVisible());
    QCOMPARE(e.main->page().htmlText(), PlainHead);
    TitleBackgroundDialog *again = e.open();
    // Reopening returns the same hidden instance, so the text typed before Cancel is still there
    // instead of the page's title.
    QCOMPARE(again, e.dialog);
    QCOMPARE(control<QLineEdit>(again, "Text1")->text(), QString("Changed"));
}

void TestTitleBackground::refusalsKeepTheDialogOpen_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("message");
    // The icon column is an int and is compared after the same int conversion in the test.
    QTest::addColumn<int>("icon");
    // Picture checked with no file named in Text2.
    QTest::newRow("picture without a name")
        << PlainHead << true << true << "Please select an image for the background" << int(MsgIcon::Critical);
    // Only the sound checked, with no sound named in Text3.
    QTest::newRow("sound without a name")
        << PlainHead << false << true << "Please select a Sound File for the background" << int(MsgIcon::Critical);
    // A head with no TITLE tag: Ok is refused with an exclamation rather than a critical icon.
    QTest::newRow("page without a title")
        << "<HEAD>\r\n</HEAD>\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n"
        << false << false
        << "The page has no title tag (<TITLE> ... </TITLE>) in its head, so its title and background can't be "
           "changed here.\nThe page was left as it was."
        << int(MsgIcon::Exclamation);
}

void TestTitleBackground::refusalsKeepTheDialogOpen()
{
    QFETCH(QString, html);
    QFETCH(bool, picture);
    QFETCH(bool, sound);
    QFETCH(QString, message);
    QFETCH(int, icon);
    Editor e(html, "guide\r\n");
    e.open();
    control<QCheckBox>(e.dialog, "Check1")->setChecked(picture);
    control<QCheckBox>(e.dialog, "Check2")->setChecked(sound);
    // The title is changed so that Ok has something to write; the page must still stay untouched.
    control<QLineEdit>(e.dialog, "Text1")->setText("Other");
    click(e.dialog, "Command1");
    QCOMPARE(e.f.services.lastMessage(), message);
    QCOMPARE(int(e.f.services.messages.last().icon), icon);
    // A refusal neither hides nor destroys the dialog, and neither the HTML nor the guide changes.
    QVERIFY(e.dialog->isVisible());
    QCOMPARE(e.f.registry.existing<TitleBackgroundDialog>(), e.dialog);
    QCOMPARE(e.main->page().htmlText(), html);
    QCOMPARE(e.main->page().guideText(), QString("guide\r\n"));
}

void TestTitleBackground::coloursReadBackFromGuideAndBodyTag()
{
    // A link colour typed by hand is no table value; the visited colour is looked up on its own.
    Editor e("<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#FF0000 BGCOLOR=#000080 LINK=#123456 "
             "VLINK=#800080>\r\n");
    e.main->page().setGuideColours(0x800000, 0x0000FF); // Dark Blue back, Red text
    TitleBackgroundDialog *d = e.open();
    QCOMPARE(control<SortedCombo>(d, "Combo1")->currentText(), QString("Red"));
    QCOMPARE(control<SortedCombo>(d, "Combo2")->currentText(), QString("Dark Blue"));
    // #123456 matches no table row, so the link combo shows nothing and its sample label falls
    // back to black.
    QCOMPARE(control<SortedCombo>(d, "Combo3")->currentText(), QString());
    QCOMPARE(labelFore(control<QLabel>(d, "Label7")), QColor(Qt::black));
    // #800080 is still found on its own as Purple even though the link colour before it was not.
    QCOMPARE(control<SortedCombo>(d, "Combo4")->currentText(), QString("Purple"));
    QCOMPARE(labelFore(control<QLabel>(d, "Label8")), toQColor(0x800080));
    // The text sample and Shape1's background take the two values passed to setGuideColours.
    QCOMPARE(labelFore(control<QLabel>(d, "Label6")), toQColor(0x0000FF));
    QCOMPARE(labelBack(control<QFrame>(d, "Shape1")), toQColor(0x800000));

    // A guide still in colours of no table row shows Black and White.
    Editor plain(PlainHead);
    plain.main->page().setGuideColours(0xEFEFEF, 0x101010);
    QCOMPARE(control<SortedCombo>(plain.open(), "Combo1")->currentText(), QString("Black"));
    QCOMPARE(control<SortedCombo>(plain.dialog, "Combo2")->currentText(), QString("White"));
}

void TestTitleBackground::okPaintsThePageColours()
{
    Editor e(PlainHead);
    TitleBackgroundDialog *d = e.open();
    // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by hand to run
    // the handler a user's pick would.
    const int yellow = control<SortedCombo>(d, "Combo2")->findText("Yellow");
    control<SortedCombo>(d, "Combo2")->setCurrentIndex(yellow);
    control<SortedCombo>(d, "Combo2")->activated(yellow);
    const int blue = control<SortedCombo>(d, "Combo1")->findText("Blue");
    control<SortedCombo>(d, "Combo1")->setCurrentIndex(blue);
    control<SortedCombo>(d, "Combo1")->activated(blue);
    click(d, "Command1");
    // Yellow is held in the page colours as 0x00FFFF but written to the BODY tag as #FFFF00, and
    // Blue as 0xFF0000 against #0000FF; the list background follows the guide background.
    QCOMPARE(e.main->page().colours().guideBack, DisplayColour(0x00FFFF));
    QCOMPARE(e.main->page().colours().guideFore, DisplayColour(0xFF0000));
    QCOMPARE(e.main->page().colours().listBack, DisplayColour(0x00FFFF));
    QVERIFY(e.main->page().htmlText().contains("<BODY TEXT=#0000FF BGCOLOR=#FFFF00 LINK=#008000 VLINK=#FF0000>"));
}

void TestTitleBackground::chooserAndHelp()
{
    Editor e(PlainHead);
    TitleBackgroundDialog *d = e.open();
    // With the sound box checked, Command7 opens the chooser on sound files and widens the dialog.
    control<QCheckBox>(d, "Check2")->setChecked(true);
    click(d, "Command7");
    QCOMPARE(d->width(), tw(8520));
    QCOMPARE(control<QLabel>(d, "Label12")->text(), QString("Sound files"));
    QCOMPARE(control<QLabel>(d, "Label10")->text(), QString("Select a Picture"));
    // The picture preview is hidden while sound files are listed, and Check3 is shown.
    QVERIFY(control<PictureBox>(d, "Picture1")->isHidden());
    QVERIFY(!control<QCheckBox>(d, "Check3")->isHidden());
    control<QCheckBox>(d, "Check1")->setChecked(true);
    // Command3 switches the chooser to pictures, hiding Check3 again.
    click(d, "Command3");
    QCOMPARE(control<QLabel>(d, "Label12")->text(), QString("Picture files"));
    QCOMPARE(control<QLabel>(d, "Label10")->text(), QString("Select a Picture"));
    QVERIFY(control<QCheckBox>(d, "Check3")->isHidden());
    // Command5 closes the chooser and the dialog returns to its narrow width.
    click(d, "Command5");
    QCOMPARE(d->width(), tw(5025));
    // Command6 asks for help under the Start Up keyword; Command2 only shows a note.
    click(d, "Command6");
    QCOMPARE(e.f.services.helps.last().keyword, QString("Start Up"));
    click(d, "Command2");
    QCOMPARE(e.f.services.lastMessage(),
             QString("Note: The text colour can be changed for different parts of the page.\nThis is set later on."));
}

void TestTitleBackground::nextElementGoesToTheEnd()
{
    Editor e(PlainHead + "<BR>\r\n", "\r\n");
    // The caret is put at offset 3, inside the head, before the dialog opens.
    e.main->page().html().setSelection(3, 0);
    e.open();
    click(e.dialog, "Command8");
    // Cancel leaves the caret where it was.
    QCOMPARE(e.main->page().html().selStart(), 3);
    e.open();
    // After Ok, the next element added with Command16 goes behind the existing BR rather than at
    // offset 3.
    click(e.dialog, "Command1");
    click(e.main, "Command16");
    QVERIFY(e.main->page().htmlText().endsWith("<BR>\r\n<BR>\r\n"));
}

void TestTitleBackground::aPictureFromElsewhereIsOfferedForCopying_data()
{
    // The answer given to the copy question, and whether the file should then appear in the page's
    // folder.
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<bool>("copied");
    QTest::newRow("yes") << MsgAnswer::Yes << true;
    QTest::newRow("no") << MsgAnswer::No << false;
}

void TestTitleBackground::aPictureFromElsewhereIsOfferedForCopying()
{
    QFETCH(MsgAnswer, answer);
    QFETCH(bool, copied);
    QTemporaryDir root;
    const QString site = root.filePath("site");
    QDir().mkpath(site);
    QDir().mkpath(root.filePath("study"));
    // The picture sits in a sibling folder of the page's folder and is typed as a full path.
    const QString typed = root.filePath("study/leaf.png");
    QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(typed));
    setNewPageFolder(site);
    Editor e(PlainHead);
    TitleBackgroundDialog *d = e.open();
    control<QCheckBox>(d, "Check1")->setChecked(true);
    control<QLineEdit>(d, "Text2")->setText(typed);
    // The answer is queued before Ok because the copy question is asked while Ok runs.
    e.f.services.answers << answer;
    click(d, "Command1");
    QCOMPARE(e.f.services.messages.size(), 1);
    QCOMPARE(e.f.services.messages[0].text, QString("Copy leaf.png into the page's folder?"));
    const QString html = e.main->page().htmlText();
    // Yes writes the bare file name after copying; No keeps the full typed path; either is
    // followed by a space.
    QVERIFY2(html.contains("BACKGROUND=" + (copied ? QString("leaf.png") : typed) + " "), qPrintable(html));
    QCOMPARE(QFileInfo::exists(QDir(site).filePath("leaf.png")), copied);
}

QTEST_MAIN(TestTitleBackground)
#include "tst_titlebackground.moc"
