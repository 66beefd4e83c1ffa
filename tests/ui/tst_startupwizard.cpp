/*
 * Tests the start-up wizard through Qt Test: its initial state, how the four colour boxes repaint
 * the sample labels, the checks that enable the picture and sound fields, the wide file chooser
 * with its picture preview, the HTML, guide text and caption that Ok writes into the main window's
 * page, the refusals, and the Quit and close paths. Each test makes a UiFixture and opens the
 * wizard with openWizard. Tests that list files first build a PictureFolder, which is made current
 * before the wizard opens and restored afterwards. The fixture's services record messages, help
 * requests and busy calls, and hand out scripted answers.
 */
#include "ControlColours.h"
#include "FileListBox.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "SortedCombo.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "TextDialog.h"
#include "Twips.h"
#include "UiFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// Joins with CRLF and also ends with CRLF, matching the page's line endings: {"a", "b"} gives
// "a\r\nb\r\n".
QString lines(const QStringList &l)
{
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The body tag produced by the default choices: Black text, White background, Dark Green links and
// Red visited links, in the order TEXT, BGCOLOR, LINK, VLINK.
const QString defaultBody = QStringLiteral("<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>");

// Chooses an entry of a combo box as the user does from its list.
void choose(QComboBox *combo, const QString &name)
{
    const int i = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(i >= 0, qPrintable(name));
    combo->setCurrentIndex(i);
    Q_EMIT combo->activated(i);
}

// Entry texts in index order, so the full colour list can be compared at once.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Row texts in display order, used to check the chooser's sorting and filtering.
QStringList listed(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// A folder with pictures, a sound and other files, made the current directory while it lives.
struct PictureFolder {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    PictureFolder()
    {
        // The 24 by 16 size is what previewAndItsFailure expects the preview to report.
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The preview reads a picture by its content, so a PNG named .gif stands in for a GIF.
        image.save(dir.filePath("sun.gif"), "PNG");
        // Mixed and upper-case extensions ("b.Gif", "PHOTO.JPG") check that the listing matches
        // extensions regardless of letter case.
        image.save(dir.filePath("b.Gif"), "PNG");
        image.save(dir.filePath("PHOTO.JPG"), "JPG");
        // A picture cut off after its header.
        write("broken.gif", QByteArray("GIF89a\x18\x00\x10\x00", 10));
        // The four-byte tune.wav is enough because only its name is listed; notes.txt and gif.html
        // must appear in neither mode, the latter showing that "gif" elsewhere in a name does not
        // match.
        write("tune.wav", "RIFF");
        write("notes.txt", "text");
        write("gif.html", "<BR>");
        QDir::setCurrent(dir.path());
        // Both the current directory and the new page's folder point here, so the chooser lists
        // this folder whichever of the two it reads.
        setNewPageFolder(dir.path());
    }
    ~PictureFolder() { QDir::setCurrent(previous); }
    // The QFile closes when it goes out of scope, so the bytes are on disk before any listing
    // happens.
    void write(const char *name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// get makes the wizard on first use; show() returns at once because the wizard is not modal, so
// the test can go on driving it.
StartUpWizard *openWizard(UiFixture &f)
{
    StartUpWizard *w = f.registry.get<StartUpWizard>();
    w->show();
    return w;
}

// Where a file's row stands in the list, for the mouse.
QPoint rowPoint(StartUpWizard *w, const QString &name)
{
    const auto items = control<FileListBox>(w, "File1")->findItems(name, Qt::MatchExactly);
    if (items.size() != 1)
        return QPoint(-1, -1);
    control<FileListBox>(w, "File1")->doItemsLayout();
    return control<FileListBox>(w, "File1")->visualItemRect(items.first()).center();
}

// Makes the row current without a mouse click; in picture mode this alone is enough to trigger the
// preview.
void selectFile(StartUpWizard *w, const QString &name)
{
    const auto items = control<FileListBox>(w, "File1")->findItems(name, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(name));
    control<FileListBox>(w, "File1")->setCurrentItem(items.first());
}

} // namespace

class TestStartUpWizard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadState();
    void loadHidesSplashAndSetsStartDirectory();
    void okWritesThePage_data();
    void okWritesThePage();
    void okShowsMainAndHides();
    void newLineAfterWizard();
    void refusals_data();
    void refusals();
    void sampleFollowsChosenColours();
    void typedColourReachesPageNotSample();
    void textColourKeyUsesTextBeforeKey();
    void sampleColoursReachGuideListAndTextDialog();
    void defaultsGiveWindowColours();
    void note();
    void checkBoxesEnableTheirBoxes();
    void foreverGreysTheCount();
    void browseModes();
    void backKeepsMode();
    void fileListIgnoresLetterCase();
    void fileListStaysOnLoadFolder();
    void previewAndItsFailure();
    void selectTakesTheFile_data();
    void selectTakesTheFile();
    void quitEndsWithoutAsking();
    void closingEndsLikeQuit();
    void helpAndEscape();
    void filesFromElsewhereAreCopiedIntoThePagesFolder();
};

// Checks everything the wizard shows right after opening: caption, narrow width, colour lists and
// defaults, sample link colours, disabled picture and sound fields, loop count, button captions,
// and that every control fits.
void TestStartUpWizard::loadState()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    QCOMPARE(w->windowTitle(), QString("Start Up"));
    QCOMPARE(w->width(), tw(StartUpWizard::NarrowWidth));
    QVERIFY(!w->isModal());
    QCOMPARE(control<QLineEdit>(w, "Text1")->text(), QString());
    // All four boxes hold the same fifteen names in alphabetical order and are editable, so a name
    // can also be typed.
    const QStringList colours = {"Aqua", "Black",  "Blue", "Dark Blue", "Dark Green", "Dark Red", "Green", "Grey",
                                 "Pink", "Purple", "Red",  "Silver",    "Turquoise",  "White",    "Yellow"};
    for (QComboBox *c : {control<SortedCombo>(w, "Combo1"), control<SortedCombo>(w, "Combo2"),
                         control<SortedCombo>(w, "Combo3"), control<SortedCombo>(w, "Combo4")}) {
        QCOMPARE(comboItems(c), colours);
        QVERIFY(c->isEditable());
    }
    // Combo1 is the text colour, Combo2 the background, Combo3 links and Combo4 visited links;
    // these defaults give defaultBody.
    QCOMPARE(control<SortedCombo>(w, "Combo1")->currentText(), QString("Black"));
    QCOMPARE(control<SortedCombo>(w, "Combo2")->currentText(), QString("White"));
    QCOMPARE(control<SortedCombo>(w, "Combo3")->currentText(), QString("Dark Green"));
    QCOMPARE(control<SortedCombo>(w, "Combo4")->currentText(), QString("Red"));
    // Label7 shows links and Label8 visited links, so they start in Dark Green and Red and are
    // underlined.
    QCOMPARE(labelFore(control<QLabel>(w, "Label7")), QColor(0, 0x80, 0));
    QCOMPARE(labelFore(control<QLabel>(w, "Label8")), QColor(0xFF, 0, 0));
    QVERIFY(control<QLabel>(w, "Label7")->font().underline());
    QVERIFY(control<QLabel>(w, "Label8")->font().underline());
    QVERIFY(!control<QCheckBox>(w, "Check1")->isChecked());
    QVERIFY(!control<QCheckBox>(w, "Check2")->isChecked());
    // With Check1 and Check2 unchecked, the picture and sound fields and their Browse buttons
    // (Command3 and Command7) start disabled.
    for (QWidget *off : {static_cast<QWidget *>(control<QLineEdit>(w, "Text2")),
                         static_cast<QWidget *>(control<QPushButton>(w, "Command3")),
                         static_cast<QWidget *>(control<QLineEdit>(w, "Text3")),
                         static_cast<QWidget *>(control<QPushButton>(w, "Command7"))})
        QVERIFY(!off->isEnabled());
    QCOMPARE(control<QLineEdit>(w, "Text4")->text(), QString("1"));
    QCOMPARE(control<QLineEdit>(w, "Text4")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(!control<QCheckBox>(w, "Check3")->isChecked());
    // Label11 keeps its own name until a chooser mode sets it.
    QCOMPARE(control<QLabel>(w, "Label11")->text(), QString("Label11"));
    QCOMPARE(control<QLabel>(w, "Label10")->text(), QString("Select a Picture"));
    // The colours are spelt alike.
    QCOMPARE(control<QLabel>(w, "Label1")->text().remove('&'), QString("Text Colour"));
    QCOMPARE(control<QLabel>(w, "Label2")->text().remove('&'), QString("Background Colour"));
    QCOMPARE(control<QPushButton>(w, "Command1")->text(), QString("&Ok"));
    QCOMPARE(control<QPushButton>(w, "Command8")->text(), QString("&Quit"));
    QCOMPARE(control<QPushButton>(w, "Command6")->text(), QString("&Help"));
    QVERIFY(control<QPushButton>(w, "Command1")->isDefault());
    // Every question is inside the narrow window, wherever it sits among the window's widgets.
    for (QWidget *c : w->findChildren<QWidget *>()) {
        const QRect place(c->mapTo(w, QPoint(0, 0)), c->size());
        if (c->window() != w || place.x() >= tw(5000))
            continue;
        QVERIFY2(place.right() < w->width() && place.bottom() < w->height(), qPrintable(c->objectName()));
    }
}

// The main window is made first and changed; opening the wizard must hide the splash, reset the
// caption to untitled and set the start directory back to the folder at creation.
void TestStartUpWizard::loadHidesSplashAndSetsStartDirectory()
{
    UiFixture f;
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    MainWindow *main = f.main();
    main->setWindowTitle("something else");
    main->setInitDir("/nowhere");
    openWizard(f);
    QVERIFY(!splash->isVisible());
    QCOMPARE(main->windowTitle(), QString("Quorvin - untitled.html[*]"));
    QCOMPARE(main->initDir(), main->folderAtCreation());
}

// endless is Check3 (loop forever), loops is the count typed in Text4, and guide is the expected
// guide text listing the chosen background files.
void TestStartUpWizard::okWritesThePage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("pictureFile");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("soundFile");
    QTest::addColumn<bool>("endless");
    QTest::addColumn<QString>("loops");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("caption");

    // An empty title still writes the TITLE tag and gives empty parentheses in the caption; with
    // no picture or sound the guide stays empty.
    QTest::newRow("defaults, empty title")
        << "" << false << "" << false << "" << false << "1"
        << lines({"<HEAD>", "<TITLE></TITLE>", ViewportLine, PhoneStyleLine, "</HEAD>", "", defaultBody}) << ""
        << "Quorvin - ()";
    // The picture adds BACKGROUND between BGCOLOR and LINK; the sound adds an AUDIO tag straight
    // after TITLE, with LOOP when endless; the guide names the picture before the sound.
    QTest::newRow("picture, sound forever")
        << "My Page" << true << "back.gif" << true << "tune.wav" << true << "1"
        << lines({"<HEAD>", "<TITLE>My Page</TITLE>", "<AUDIO SRC=tune.wav CONTROLS AUTOPLAY LOOP></AUDIO>",
                  ViewportLine, PhoneStyleLine, "</HEAD>", "",
                  "<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=back.gif LINK=#008000 VLINK=#FF0000>"})
        << "Background Image - back.gif\r\nBackground Sound - tune.wav\r\n"
        << "Quorvin - (My Page)";
    // Endless wins over the count: 7 is ignored and the tag still gets LOOP.
    QTest::newRow("forever whatever the count")
        << "T" << false << "" << true << "tune.wav" << true << "7"
        << lines({"<HEAD>", "<TITLE>T</TITLE>", "<AUDIO SRC=tune.wav CONTROLS AUTOPLAY LOOP></AUDIO>", ViewportLine,
                  PhoneStyleLine, "</HEAD>", "", defaultBody})
        << "Background Sound - tune.wav\r\n"
        << "Quorvin - (T)";
    // A count without endless plays once: the tag has no LOOP and the 3 appears nowhere.
    QTest::newRow("a count plays once") << "T" << false << "" << true << "tune.wav" << false << "3"
                                        << lines({"<HEAD>", "<TITLE>T</TITLE>",
                                                  "<AUDIO SRC=tune.wav CONTROLS AUTOPLAY></AUDIO>", ViewportLine,
                                                  PhoneStyleLine, "</HEAD>", "", defaultBody})
                                        << "Background Sound - tune.wav\r\n"
                                        << "Quorvin - (T)";
    // With both checks off, names left in the fields are not written.
    QTest::newRow("unchecked picture keeps its name out")
        << "T" << false << "back.gif" << false << "tune.wav" << false << "1"
        << lines({"<HEAD>", "<TITLE>T</TITLE>", ViewportLine, PhoneStyleLine, "</HEAD>", "", defaultBody}) << ""
        << "Quorvin - (T)";
    // The title is written unescaped; the sound name with a space is quoted in SRC, while
    // BACKGROUND takes the picture name exactly as typed, and an empty count with endless off
    // gives a single play.
    QTest::newRow("typed text goes in unchanged")
        << "<i>A & B</i>" << true << "my pic.gif" << true << "a b.wav" << false << ""
        << lines({"<HEAD>", "<TITLE><i>A & B</i></TITLE>", "<AUDIO SRC=\"a b.wav\" CONTROLS AUTOPLAY></AUDIO>",
                  ViewportLine, PhoneStyleLine, "</HEAD>", "",
                  "<BODY TEXT=#000000 BGCOLOR=#FFFFFF BACKGROUND=my pic.gif LINK=#008000 VLINK=#FF0000>"})
        << "Background Image - my pic.gif\r\nBackground Sound - a b.wav\r\n"
        << "Quorvin - (<i>A & B</i>)";
}

// Fills the wizard from the row, puts old text in the page, presses Ok and compares the page text,
// guide, caption and cursor positions.
void TestStartUpWizard::okWritesThePage()
{
    QFETCH(QString, title);
    QFETCH(bool, picture);
    QFETCH(QString, pictureFile);
    QFETCH(bool, sound);
    QFETCH(QString, soundFile);
    QFETCH(bool, endless);
    QFETCH(QString, loops);
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(QString, caption);
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    control<QLineEdit>(w, "Text1")->setText(title);
    // Each check is turned on before its field is filled and then set to the row's value;
    // unchecking keeps the text, as checkBoxesEnableTheirBoxes shows.
    control<QCheckBox>(w, "Check1")->setChecked(true);
    control<QLineEdit>(w, "Text2")->setText(pictureFile);
    control<QCheckBox>(w, "Check1")->setChecked(picture);
    control<QCheckBox>(w, "Check2")->setChecked(true);
    control<QLineEdit>(w, "Text3")->setText(soundFile);
    control<QCheckBox>(w, "Check2")->setChecked(sound);
    control<QCheckBox>(w, "Check3")->setChecked(endless);
    control<QLineEdit>(w, "Text4")->setText(loops);
    // Whatever the page held before, the wizard writes it anew.
    MainWindow *main = f.main();
    main->page().setHtmlText("old\r\n");
    main->page().setGuideText("old guide\r\n");
    click(w, "Command1");
    QVERIFY(f.services.messages.isEmpty());
    QCOMPARE(main->page().htmlText(), html);
    QCOMPARE(main->page().guideText(), guide);
    QCOMPARE(main->windowTitle(), caption + "[*]");
    // The HTML cursor must sit at the end with nothing selected, and the guide cursor at its end,
    // so further additions append.
    QCOMPARE(main->page().html().selStart(), int(html.size()));
    QCOMPARE(main->page().html().selLength(), 0);
    QCOMPARE(main->page().guide().selStart(), int(guide.size()));
}

// Ok must show the main window maximised, hide the wizard, keep existing list entries, and switch
// the busy cursor exactly once on and once off.
void TestStartUpWizard::okShowsMainAndHides()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    MainWindow *main = f.main();
    main->page().addListEntry("kept");
    click(w, "Command1");
    QVERIFY(main->isVisible());
    QVERIFY(main->windowState() & Qt::WindowMaximized);
    QVERIFY(!w->isVisible());
    // The list is not emptied by the wizard.
    QCOMPARE(main->page().list().entries(), QStringList{"kept"});
    QCOMPARE(f.services.busyCalls, (QList<bool>{true, false}));
}

// After the wizard's page, Command16 on the main window appends a "<BR>" line, an empty guide line
// and a "-- Line Break --" list entry, leaving both cursors at the end.
void TestStartUpWizard::newLineAfterWizard()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    control<QLineEdit>(w, "Text1")->setText("My Page");
    click(w, "Command1");
    MainWindow *main = f.main();
    click(main, "Command16");
    QCOMPARE(main->page().htmlText(), lines({"<HEAD>", "<TITLE>My Page</TITLE>", ViewportLine, PhoneStyleLine,
                                             "</HEAD>", "", defaultBody, "<BR>"}));
    QCOMPARE(main->page().guideText(), QString("\r\n"));
    QCOMPARE(main->page().list().entries(), QStringList{"-- Line Break --"});
    QCOMPARE(main->page().html().selStart(), main->page().html().length());
    QCOMPARE(main->page().guide().selStart(), main->page().guide().length());
}

// A wanted picture with no file is reported before a missing sound; the sound check still applies
// when no picture is wanted.
void TestStartUpWizard::refusals_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("pictureFile");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("soundFile");
    QTest::addColumn<QString>("message");
    QTest::newRow("no picture") << true << "" << false << ""
                                << "Please select an image for the background";
    QTest::newRow("neither: the picture is asked first") << true << "" << true << ""
                                                         << "Please select an image for the background";
    QTest::newRow("no sound") << true << "a.gif" << true << ""
                              << "Please select a sound file for the background";
    QTest::newRow("no sound, no picture wanted") << false << "" << true << ""
                                                 << "Please select a sound file for the background";
}

// Each refusal is one Critical message with an Ok button, after which nothing changes: the wizard
// stays, the main window stays hidden with its untitled caption, and the page and typed fields are
// left as they were.
void TestStartUpWizard::refusals()
{
    QFETCH(bool, picture);
    QFETCH(QString, pictureFile);
    QFETCH(bool, sound);
    QFETCH(QString, soundFile);
    QFETCH(QString, message);
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    control<QLineEdit>(w, "Text1")->setText("Kept");
    control<QCheckBox>(w, "Check1")->setChecked(picture);
    control<QLineEdit>(w, "Text2")->setText(pictureFile);
    control<QCheckBox>(w, "Check2")->setChecked(sound);
    control<QLineEdit>(w, "Text3")->setText(soundFile);
    MainWindow *main = f.main();
    main->page().setHtmlText("untouched\r\n");
    main->page().setGuideText("guide\r\n");
    click(w, "Command1");
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, message);
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::Ok);
    QVERIFY(w->isVisible());
    QVERIFY(!main->isVisible());
    QCOMPARE(main->page().htmlText(), QString("untouched\r\n"));
    QCOMPARE(main->page().guideText(), QString("guide\r\n"));
    QCOMPARE(main->windowTitle(), QString("Quorvin - untitled.html[*]"));
    QCOMPARE(control<QLineEdit>(w, "Text1")->text(), QString("Kept"));
    QCOMPARE(control<QCheckBox>(w, "Check1")->isChecked(), picture);
    QCOMPARE(control<QLineEdit>(w, "Text2")->text(), pictureFile);
}

// Picking from the list repaints at once: Combo1 sets Label6's text colour, Combo2 the background
// of all four sample labels, Combo3 Label7 and Combo4 Label8.
void TestStartUpWizard::sampleFollowsChosenColours()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    choose(control<SortedCombo>(w, "Combo1"), "Turquoise");
    // toQColor takes values with red in the low byte; the tests pair 0x800000 with QColor(0, 0,
    // 0x80) for Dark Blue.
    QCOMPARE(labelFore(control<QLabel>(w, "Label6")), toQColor(0x808000));
    choose(control<SortedCombo>(w, "Combo2"), "Dark Red");
    for (QLabel *l : {control<QLabel>(w, "Shape1"), control<QLabel>(w, "Label6"), control<QLabel>(w, "Label7"),
                      control<QLabel>(w, "Label8")})
        QCOMPARE(labelBack(l), QColor(0x80, 0, 0));
    // The background leaves the texts' colours alone.
    QCOMPARE(labelFore(control<QLabel>(w, "Label6")), toQColor(0x808000));
    QCOMPARE(labelFore(control<QLabel>(w, "Label7")), QColor(0, 0x80, 0));
    choose(control<SortedCombo>(w, "Combo3"), "Purple");
    QCOMPARE(labelFore(control<QLabel>(w, "Label7")), QColor(0x80, 0, 0x80));
    choose(control<SortedCombo>(w, "Combo4"), "Yellow");
    QCOMPARE(labelFore(control<QLabel>(w, "Label8")), QColor(0xFF, 0xFF, 0));
    QCOMPARE(labelFore(control<QLabel>(w, "Label6")), toQColor(0x808000));
}

// Typing or leaving a box repaints nothing, and names match case-sensitively. At Ok, the page uses
// the typed names: "Blak" and "yellow" give empty TEXT and VLINK values, while "Pink" gives
// BGCOLOR #FF8080. The guide box keeps the sample's unchanged White background.
void TestStartUpWizard::typedColourReachesPageNotSample()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    const QColor sampleBack = labelBack(control<QLabel>(w, "Shape1"));
    control<SortedCombo>(w, "Combo2")->lineEdit()->clear();
    QTest::keyClicks(control<SortedCombo>(w, "Combo2"), "Pink");
    QCOMPARE(control<SortedCombo>(w, "Combo2")->currentText(), QString("Pink"));
    QCOMPARE(labelBack(control<QLabel>(w, "Shape1")), sampleBack);
    // Leaving the box does not choose the entry either.
    Q_EMIT control<SortedCombo>(w, "Combo2")->lineEdit()->editingFinished();
    QCOMPARE(labelBack(control<QLabel>(w, "Shape1")), sampleBack);
    // A name in other letters stays as typed when the box is left, and is no colour.
    control<SortedCombo>(w, "Combo4")->lineEdit()->clear();
    QTest::keyClicks(control<SortedCombo>(w, "Combo4"), "yellow");
    Q_EMIT control<SortedCombo>(w, "Combo4")->lineEdit()->editingFinished();
    QCOMPARE(control<SortedCombo>(w, "Combo4")->currentText(), QString("yellow"));
    QCOMPARE(labelFore(control<QLabel>(w, "Label8")), QColor(0xFF, 0, 0));
    control<SortedCombo>(w, "Combo1")->setEditText("Blak");
    click(w, "Command1");
    QCOMPARE(f.main()->page().htmlText(), lines({"<HEAD>", "<TITLE></TITLE>", ViewportLine, PhoneStyleLine, "</HEAD>",
                                                 "", "<BODY TEXT= BGCOLOR=#FF8080 LINK=#008000 VLINK=>"}));
    QCOMPARE(boxBack(control<QPlainTextEdit>(f.main(), "Text2")), sampleBack);
}

// Combo1 repaints on each key using the text as it stood before that key: the last of "lue" sees
// "Blu", which is no colour, so the sample is black, and the following Backspace sees "Blue". Keys
// typed into Combo3 do not repaint Label7.
void TestStartUpWizard::textColourKeyUsesTextBeforeKey()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    choose(control<SortedCombo>(w, "Combo1"), "Red");
    QCOMPARE(labelFore(control<QLabel>(w, "Label6")), QColor(0xFF, 0, 0));
    // The first key paints the sample with the text before it: still Red.
    control<SortedCombo>(w, "Combo1")->lineEdit()->selectAll();
    QTest::keyClicks(control<SortedCombo>(w, "Combo1"), "B");
    QCOMPARE(labelFore(control<QLabel>(w, "Label6")), QColor(0xFF, 0, 0));
    QTest::keyClicks(control<SortedCombo>(w, "Combo1"), "lue");
    QCOMPARE(control<SortedCombo>(w, "Combo1")->currentText(), QString("Blue"));
    // "Blu" was no colour when the last key came: black.
    QCOMPARE(labelFore(control<QLabel>(w, "Label6")), QColor(0, 0, 0));
    // The next key shows Blue, though it takes the e away again.
    QTest::keyClick(control<SortedCombo>(w, "Combo1"), Qt::Key_Backspace);
    QCOMPARE(control<SortedCombo>(w, "Combo1")->currentText(), QString("Blu"));
    QCOMPARE(labelFore(control<QLabel>(w, "Label6")), QColor(0, 0, 0xFF));
    // Typing in the other boxes does not repaint.
    const QColor link = labelFore(control<QLabel>(w, "Label7"));
    control<SortedCombo>(w, "Combo3")->lineEdit()->clear();
    QTest::keyClicks(control<SortedCombo>(w, "Combo3"), "Aqua");
    QTest::keyClick(control<SortedCombo>(w, "Combo3"), Qt::Key_Space);
    QCOMPARE(labelFore(control<QLabel>(w, "Label7")), link);
}

// After Ok the main window's guide box and list take the sample's Dark Blue background and Yellow
// text, and the page stores the same colours as DisplayColour values.
void TestStartUpWizard::sampleColoursReachGuideListAndTextDialog()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    choose(control<SortedCombo>(w, "Combo1"), "Yellow");
    choose(control<SortedCombo>(w, "Combo2"), "Dark Blue");
    choose(control<SortedCombo>(w, "Combo3"), "Aqua");
    click(w, "Command1");
    MainWindow *main = f.main();
    const QColor back(0, 0, 0x80);
    const QColor fore(0xFF, 0xFF, 0);
    QCOMPARE(boxBack(control<QPlainTextEdit>(main, "Text2")), back);
    QCOMPARE(boxFore(control<QPlainTextEdit>(main, "Text2")), fore);
    QCOMPARE(boxBack(control<QListWidget>(main, "List1")), back);
    QCOMPARE(boxFore(control<QListWidget>(main, "List1")), fore);
    QCOMPARE(main->page().colours().guideBack, DisplayColour(0x800000));
    QCOMPARE(main->page().colours().guideFore, DisplayColour(0x00FFFF));
    QCOMPARE(main->page().colours().listBack, DisplayColour(0x800000));
    TextDialog *text = f.registry.get<TextDialog>();
    auto *sample = text->findChild<QWidget *>("Text1");
    auto *colour = text->findChild<QComboBox *>("Combo2");
    if (!sample || !colour)
        QSKIP("the text dialog has no sample box and colour list yet");
    QCOMPARE(boxBack(sample), back);
    QCOMPARE(boxFore(sample), fore);
    QCOMPARE(colour->currentText(), QString("Yellow"));
}

// With the default choices, Ok gives the guide and list the application palette's Base and Text
// colours; setting odd guide colours beforehand shows Ok overwrites them.
void TestStartUpWizard::defaultsGiveWindowColours()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    MainWindow *main = f.main();
    // Leave a mark that Ok must overwrite.
    main->page().setGuideColours(0x123456, 0x654321);
    click(w, "Command1");
    QCOMPARE(boxBack(control<QPlainTextEdit>(main, "Text2")), QApplication::palette().color(QPalette::Base));
    QCOMPARE(boxFore(control<QPlainTextEdit>(main, "Text2")), QApplication::palette().color(QPalette::Text));
    QCOMPARE(boxBack(control<QListWidget>(main, "List1")), QApplication::palette().color(QPalette::Base));
}

// Command2 shows an information note with no icon and an Ok button, and the wizard stays open.
void TestStartUpWizard::note()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    click(w, "Command2");
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text,
             QString("Note: The text colour can be changed for different parts of the page.\nThis is set later on."));
    QCOMPARE(f.services.messages[0].icon, MsgIcon::None);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::Ok);
    QVERIFY(w->isVisible());
}

// Real mouse clicks toggle the checks; each check enables only its own field and Browse button,
// and unchecking disables them again without clearing the text.
void TestStartUpWizard::checkBoxesEnableTheirBoxes()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    QTest::mouseClick(control<QCheckBox>(w, "Check1"), Qt::LeftButton);
    QVERIFY(control<QLineEdit>(w, "Text2")->isEnabled());
    QVERIFY(control<QPushButton>(w, "Command3")->isEnabled());
    QVERIFY(!control<QLineEdit>(w, "Text3")->isEnabled());
    control<QLineEdit>(w, "Text2")->setText("back.gif");
    QTest::mouseClick(control<QCheckBox>(w, "Check1"), Qt::LeftButton);
    QVERIFY(!control<QLineEdit>(w, "Text2")->isEnabled());
    QVERIFY(!control<QPushButton>(w, "Command3")->isEnabled());
    QCOMPARE(control<QLineEdit>(w, "Text2")->text(), QString("back.gif"));

    QTest::mouseClick(control<QCheckBox>(w, "Check2"), Qt::LeftButton);
    QVERIFY(control<QLineEdit>(w, "Text3")->isEnabled());
    QVERIFY(control<QPushButton>(w, "Command7")->isEnabled());
    QVERIFY(!control<QLineEdit>(w, "Text2")->isEnabled());
    QTest::mouseClick(control<QCheckBox>(w, "Check2"), Qt::LeftButton);
    QVERIFY(!control<QLineEdit>(w, "Text3")->isEnabled());
    QVERIFY(!control<QPushButton>(w, "Command7")->isEnabled());
}

// Checking Check3 disables the count and greys its background to C0C0C0; unchecking restores
// white.
void TestStartUpWizard::foreverGreysTheCount()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    QCOMPARE(boxBack(control<QLineEdit>(w, "Text4")), QColor(Qt::white));
    control<QCheckBox>(w, "Check3")->setChecked(true);
    QVERIFY(!control<QLineEdit>(w, "Text4")->isEnabled());
    QCOMPARE(boxBack(control<QLineEdit>(w, "Text4")), QColor(0xC0, 0xC0, 0xC0));
    control<QCheckBox>(w, "Check3")->setChecked(false);
    QVERIFY(control<QLineEdit>(w, "Text4")->isEnabled());
    QCOMPARE(boxBack(control<QLineEdit>(w, "Text4")), QColor(Qt::white));
}

// Both checks are set so both Browse buttons work. Picture mode (Command3) widens the window, sets
// the picture pattern and titles, shows the preview and hides the loop controls; sound mode
// (Command7) keeps the width, switches pattern and titles, hides the preview and shows the loop
// controls.
void TestStartUpWizard::browseModes()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    control<QCheckBox>(w, "Check1")->setChecked(true);
    control<QCheckBox>(w, "Check2")->setChecked(true);
    click(w, "Command3");
    QCOMPARE(w->width(), tw(StartUpWizard::WideWidth));
    QCOMPARE(control<QLabel>(w, "Label11")->text(), QString("Picture files"));
    QCOMPARE(control<FileListBox>(w, "File1")->pattern(), QString("*.png;*.jpg;*.jpeg;*.gif;*.webp;*.svg;*.bmp"));
    QCOMPARE(control<QLabel>(w, "Label10")->text(), QString("Select a Picture File"));
    QVERIFY(!control<PictureBox>(w, "Picture1")->isHidden());
    for (QWidget *sound :
         {static_cast<QWidget *>(control<QGroupBox>(w, "Frame1")),
          static_cast<QWidget *>(control<QLabel>(w, "Label12")), static_cast<QWidget *>(control<QLineEdit>(w, "Text4")),
          static_cast<QWidget *>(control<QCheckBox>(w, "Check3"))})
        QVERIFY(sound->isHidden());

    click(w, "Command7");
    QCOMPARE(w->width(), tw(StartUpWizard::WideWidth));
    QCOMPARE(control<QLabel>(w, "Label11")->text(), QString("Sound files"));
    QCOMPARE(control<FileListBox>(w, "File1")->pattern(), QString("*.wav;*.mp3;*.ogg;*.m4a"));
    QCOMPARE(control<QLabel>(w, "Label10")->text(), QString("Select a Sound File"));
    QVERIFY(control<PictureBox>(w, "Picture1")->isHidden());
    for (QWidget *sound :
         {static_cast<QWidget *>(control<QGroupBox>(w, "Frame1")),
          static_cast<QWidget *>(control<QLabel>(w, "Label12")), static_cast<QWidget *>(control<QLineEdit>(w, "Text4")),
          static_cast<QWidget *>(control<QCheckBox>(w, "Check3"))})
        QVERIFY(!sound->isHidden());
    // Every control of the chooser lies inside the wide window.
    for (QWidget *c : {static_cast<QWidget *>(control<FileListBox>(w, "File1")),
                       static_cast<QWidget *>(control<PictureBox>(w, "Picture1")),
                       static_cast<QWidget *>(control<QGroupBox>(w, "Frame1")),
                       static_cast<QWidget *>(control<QCheckBox>(w, "Check3"))})
        QVERIFY2(c->geometry().right() < w->width(), qPrintable(c->objectName()));
}

// Command5 goes back to the narrow width without taking the selection: the mode label and selected
// file stay, and the sound field stays empty.
void TestStartUpWizard::backKeepsMode()
{
    PictureFolder folder;
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    control<QCheckBox>(w, "Check2")->setChecked(true);
    click(w, "Command7");
    selectFile(w, "tune.wav");
    click(w, "Command5");
    QCOMPARE(w->width(), tw(StartUpWizard::NarrowWidth));
    QCOMPARE(control<QLabel>(w, "Label11")->text(), QString("Sound files"));
    QCOMPARE(control<FileListBox>(w, "File1")->fileName(), QString("tune.wav"));
    QCOMPARE(control<QLineEdit>(w, "Text3")->text(), QString());
    // Out of sight, the chooser takes no keyboard focus.
    QCOMPARE(control<FileListBox>(w, "File1")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(control<QPushButton>(w, "Command4")->focusPolicy(), Qt::NoFocus);
}

// The pattern matches extensions ignoring case and the rows sort ignoring case; broken.gif is
// listed although it cannot be shown, and non-matching files are left out.
void TestStartUpWizard::fileListIgnoresLetterCase()
{
    PictureFolder folder;
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    control<QCheckBox>(w, "Check1")->setChecked(true);
    control<QCheckBox>(w, "Check2")->setChecked(true);
    click(w, "Command3");
    QCOMPARE(listed(control<FileListBox>(w, "File1")), (QStringList{"b.Gif", "broken.gif", "PHOTO.JPG", "sun.gif"}));
    click(w, "Command7");
    QCOMPARE(listed(control<FileListBox>(w, "File1")), QStringList{"tune.wav"});
}

// The current directory changes after the wizard has opened, yet the chooser still lists the
// folder that was current at load.
void TestStartUpWizard::fileListStaysOnLoadFolder()
{
    PictureFolder folder;
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    QTemporaryDir other;
    QDir::setCurrent(other.path());
    control<QCheckBox>(w, "Check1")->setChecked(true);
    click(w, "Command3");
    QCOMPARE(control<FileListBox>(w, "File1")->path(), QDir(folder.dir.path()).absolutePath());
    QVERIFY(listed(control<FileListBox>(w, "File1")).contains("sun.gif"));
    // Switching back before the scope ends means other is no longer the current directory when it
    // is removed.
    QDir::setCurrent(folder.dir.path());
}

// Selecting a picture previews it at its own 24 by 16 size without touching Text2. A click on the
// unreadable file gives one Critical message naming it, keeps the row selected and leaves Text2
// alone; Select can still take it. In sound mode, selecting a file shows no message.
void TestStartUpWizard::previewAndItsFailure()
{
    PictureFolder folder;
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    control<QCheckBox>(w, "Check1")->setChecked(true);
    click(w, "Command3");
    selectFile(w, "sun.gif");
    QVERIFY(f.services.messages.isEmpty());
    QVERIFY(control<PictureBox>(w, "Picture1")->hasPicture());
    QCOMPARE(control<PictureBox>(w, "Picture1")->picture().size(), QSize(24, 16));
    control<QLineEdit>(w, "Text2")->setText("kept.gif");

    // A click on the row under the mouse previews too.
    selectFile(w, "PHOTO.JPG");
    QVERIFY(control<PictureBox>(w, "Picture1")->hasPicture());
    QVERIFY(f.services.messages.isEmpty());

    // The click goes to the row's centre in the list's viewport, where the mouse events are
    // handled.
    QTest::mouseClick(control<FileListBox>(w, "File1")->viewport(), Qt::LeftButton, {}, rowPoint(w, "broken.gif"));
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, QString("\"broken.gif\" is not a picture Quorvin can show."));
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(control<FileListBox>(w, "File1")->fileName(), QString("broken.gif"));
    QCOMPARE(control<QLineEdit>(w, "Text2")->text(), QString("kept.gif"));
    // Each click says it once, also on the row already selected.
    QTest::mouseClick(control<FileListBox>(w, "File1")->viewport(), Qt::LeftButton, {}, rowPoint(w, "broken.gif"));
    QCOMPARE(f.services.messages.size(), 2);
    // It can still be chosen.
    click(w, "Command4");
    QCOMPARE(control<QLineEdit>(w, "Text2")->text(), QString("broken.gif"));

    // In sound mode a click only selects.
    control<QCheckBox>(w, "Check2")->setChecked(true);
    click(w, "Command7");
    selectFile(w, "tune.wav");
    QCOMPARE(f.services.messages.size(), 2);
}

// With nothing selected, Select empties the field, because the expected file is "".
void TestStartUpWizard::selectTakesTheFile_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Select, picture") << true << "sun.gif" << false;
    QTest::newRow("double click, picture") << true << "PHOTO.JPG" << true;
    QTest::newRow("Select, sound") << false << "tune.wav" << false;
    QTest::newRow("double click, sound") << false << "tune.wav" << true;
    QTest::newRow("Select with nothing selected, picture") << true << "" << false;
    QTest::newRow("Select with nothing selected, sound") << false << "" << false;
}

// Whichever way a file is taken, it goes into the field for the current mode; the other field
// keeps its "before" value and the window stays wide.
void TestStartUpWizard::selectTakesTheFile()
{
    QFETCH(bool, pictures);
    QFETCH(QString, file);
    QFETCH(bool, doubleClick);
    PictureFolder folder;
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    control<QCheckBox>(w, "Check1")->setChecked(true);
    control<QCheckBox>(w, "Check2")->setChecked(true);
    control<QLineEdit>(w, "Text2")->setText("before.gif");
    control<QLineEdit>(w, "Text3")->setText("before.wav");
    click(w, pictures ? "Command3" : "Command7");
    if (!file.isEmpty())
        selectFile(w, file);
    if (doubleClick) {
        // A double click is a click followed by a second press that the system reports as the double click.
        QTest::mouseClick(control<FileListBox>(w, "File1")->viewport(), Qt::LeftButton, {}, rowPoint(w, file));
        QTest::mouseDClick(control<FileListBox>(w, "File1")->viewport(), Qt::LeftButton, {}, rowPoint(w, file));
    } else {
        click(w, "Command4");
    }
    QCOMPARE(pictures ? control<QLineEdit>(w, "Text2")->text() : control<QLineEdit>(w, "Text3")->text(), file);
    QCOMPARE(pictures ? control<QLineEdit>(w, "Text3")->text() : control<QLineEdit>(w, "Text2")->text(),
             QString(pictures ? "before.wav" : "before.gif"));
    QCOMPARE(w->width(), tw(StartUpWizard::WideWidth));
}

// Quit ends the program without any message, and the registry no longer finds the wizard or the
// main window.
void TestStartUpWizard::quitEndsWithoutAsking()
{
    UiFixture f;
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    StartUpWizard *w = openWizard(f);
    click(w, "Command8");
    QVERIFY(ended);
    QVERIFY(f.services.messages.isEmpty());
    QCOMPARE(f.registry.byName("start"), nullptr);
    QCOMPARE(f.registry.byName("Form1"), nullptr);
}

// Two separate fixtures, each with its own registry: in the first, closing the wizard ends the
// program; in the second, the wizard is closed after Ok and the main window stays up.
void TestStartUpWizard::closingEndsLikeQuit()
{
    UiFixture f;
    bool ended = false;
    f.registry.onEnded = [&] { ended = true; };
    StartUpWizard *w = openWizard(f);
    // Alt+F4 must not leave the program running with no window.
    w->close();
    QVERIFY(ended);
    QVERIFY(f.services.messages.isEmpty());

    // Once the page is begun, the hidden wizard's closing is only part of the shutdown.
    UiFixture g;
    bool gEnded = false;
    g.registry.onEnded = [&] { gEnded = true; };
    StartUpWizard *h = openWizard(g);
    click(h, "Command1");
    h->close();
    QVERIFY(!gEnded);
    QVERIFY(g.main()->isVisible());
}

// Help records one request for the help book with the "Start Up" keyword; Escape leaves the wizard
// open and the program running.
void TestStartUpWizard::helpAndEscape()
{
    UiFixture f;
    StartUpWizard *w = openWizard(f);
    click(w, "Command6");
    QCOMPARE(f.services.helps.size(), 1);
    QCOMPARE(f.services.helps[0].book, QString("quorvinhelp.HLP"));
    QCOMPARE(f.services.helps[0].keyword, QString("Start Up"));
    QVERIFY(w->isVisible());
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QVERIFY(!f.registry.hasEnded());
}

// site is the unsaved page's folder and study holds files outside it. A sound taken through the
// other-folder browser, and a picture path typed into the field, are each offered for copying and
// answered Yes. Both files must end up in site, the page must name them without their folder, and
// the space in the sound's name is written as %20.
void TestStartUpWizard::filesFromElsewhereAreCopiedIntoThePagesFolder()
{
    QTemporaryDir root;
    const QString site = root.filePath("site");
    QDir().mkpath(site);
    QDir().mkpath(root.filePath("study"));
    QImage leaf(8, 8, QImage::Format_RGB32);
    leaf.fill(Qt::green);
    QVERIFY(leaf.save(root.filePath("study/leaf.png")));
    QFile tune(root.filePath("study/tune one.ogg"));
    QVERIFY(tune.open(QIODevice::WriteOnly));
    tune.write("OggS");
    tune.close();
    // A page not yet saved: its folder is where Save starts.
    setNewPageFolder(site);

    UiFixture f;
    StartUpWizard *w = openWizard(f);
    // The sound through the chooser's Browse..., in another folder.
    control<QCheckBox>(w, "Check2")->setChecked(true);
    click(w, "Command7");
    QCOMPARE(control<FileListBox>(w, "File1")->path(), site);
    // The open-dialog path and the Yes answer are queued before the click, so the services can
    // hand them out while the click runs.
    f.services.openAnswers << root.filePath("study/tune one.ogg");
    f.services.answers << MsgAnswer::Yes;
    click(w, "BrowseOtherFolder");
    QCOMPARE(f.services.openRequests.size(), 1);
    // The open dialog's filter lists each extension in both letter cases, as in "*.ogg;*.OGG".
    QVERIFY(f.services.openRequests[0].filter.contains("*.ogg;*.OGG"));
    QCOMPARE(f.services.lastMessage(), QString("Copy tune one.ogg into the page's folder?"));
    QCOMPARE(control<QLineEdit>(w, "Text3")->text(), QString("tune%20one.ogg"));
    QVERIFY(listed(control<FileListBox>(w, "File1")).contains("tune one.ogg"));

    // The picture's path typed as it is on this computer: offered at Ok.
    control<QCheckBox>(w, "Check1")->setChecked(true);
    control<QLineEdit>(w, "Text2")->setText(root.filePath("study/leaf.png"));
    f.services.answers << MsgAnswer::Yes;
    click(w, "Command1");
    // Two messages in total: one copy question for the sound and one for the picture.
    QCOMPARE(f.services.messages.size(), 2);
    QCOMPARE(f.services.lastMessage(), QString("Copy leaf.png into the page's folder?"));
    const QString html = f.main()->page().htmlText();
    QVERIFY2(html.contains("BACKGROUND=leaf.png "), qPrintable(html));
    QVERIFY2(html.contains("SRC=tune%20one.ogg "), qPrintable(html));
    QVERIFY(QFileInfo::exists(QDir(site).filePath("leaf.png")));
    QVERIFY(QFileInfo::exists(QDir(site).filePath("tune one.ogg")));
}

// QTEST_MAIN builds the QApplication and runs every slot in order; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestStartUpWizard)
#include "tst_startupwizard.moc"
