/*
 * Tests the link dialog by opening it from the main window's Command3 button, filling its
 * controls, pressing its buttons, and checking the HTML body, guide text and list entries the page
 * gets. PictureFolder prepares a temporary folder of pictures and makes it both the current
 * directory and the new-page folder. LinkFixture builds a UiFixture, loads a page, opens the
 * dialog and offers helpers that fill boxes, pick files and activate combos. Each test builds its
 * own fixtures. Where pictures matter, PictureFolder is declared before LinkFixture, so the dialog
 * lists that folder when it opens and is destroyed before the folder.
 */
#include "AddressBookDialog.h"
#include "ControlColours.h"
#include "FileListBox.h"
#include "HelpWindow.h"
#include "LinkDialog.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "SortedCombo.h"
#include "TextBoxStore.h"
#include "Twips.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

// Registering MsgAnswer as a metatype lets it be a QTest data column in
// emailAddressUnderInternetLinkIsOffered_data.
Q_DECLARE_METATYPE(qv::MsgAnswer)

namespace {

// The page text every LinkFixture starts with by default; body() drops exactly Head.size()
// characters, so each expected fragment is only what the dialog wrote after it, with the page's
// CRLF line ends.
const QString Head = "<HEAD>\r\n<TITLE>Links</TITLE>\r\n</HEAD>\r\n\r\n"
                     "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n";
// A lone double quote, used to build the quoted ALT value of the expected IMG tag.
const QString q = "\"";

// A one-pixel GIF.
const QByteArray TinyGif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001"
                                               "000002024401003b");

// A folder of pictures for one test: where a new page is going to be saved (its pictures are offered),
// and the current directory.
struct PictureFolder {
    // Removed with its files when the PictureFolder is destroyed, after the destructor body has
    // restored the current directory.
    QTemporaryDir dir;
    // Initialised before the constructor body runs, so it holds the directory from before
    // setCurrent below.
    QString previous = QDir::currentPath();
    PictureFolder()
    {
        // A failing QVERIFY returns only from this lambda, so the other files are still written
        // while the failure is recorded.
        auto write = [this](const char *name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // Two valid GIFs differing in letter case, a .gif whose bytes are not a picture, a text
        // file the picture pattern must leave out, and a .png name holding GIF bytes.
        write("logo.gif", TinyGif);
        write("UPPER.GIF", TinyGif);
        write("broken.gif", "not a picture");
        write("notes.txt", "text");
        write("shot.png", TinyGif);
        // A real 30 by 20 JPEG, so a test can see the dialog read a picture's own size; the
        // mixed-case "Jpg" extension must still be listed.
        QImage photo(30, 20, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QVERIFY(photo.save(dir.filePath("photo.Jpg"), "JPG"));
        // The dialog lists the new-page folder, and picture names written into the page are
        // relative, so both point at this folder.
        QDir::setCurrent(dir.path());
        setNewPageFolder(dir.path());
    }
    ~PictureFolder() { QDir::setCurrent(previous); }
};

struct LinkFixture {
    UiFixture f;
    MainWindow *w = f.main();
    LinkDialog *d = nullptr;
    // Loads html into the page before the dialog is fetched and opened with Command3, so the
    // dialog sees that page when it opens.
    explicit LinkFixture(const QString &html = Head)
    {
        w->page().setHtmlText(html);
        d = f.registry.get<LinkDialog>();
        click(w, "Command3");
    }
    QLineEdit *edit(const char *name) { return control<QLineEdit>(d, name); }
    void set(const char *name, const QString &text) { edit(name)->setText(text); }
    void check(const char *name, bool on = true) { control<QCheckBox>(d, name)->setChecked(on); }
    void choose(const char *option) { control<QRadioButton>(d, option)->setChecked(true); }
    // Needs exactly one exact match. Selecting a row only shows its thumbnail; Command6 is what
    // puts the name into Label3.
    void pickFile(const QString &name)
    {
        auto *files = control<FileListBox>(d, "File1");
        const auto found = files->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        files->setCurrentItem(found.first());
        click(d, "Command6");
    }
    // A missing text, such as "9" for the size combo, is appended first. setCurrentIndex does not
    // emit activated, which Qt sends only on user choice, so it is emitted by hand to run the
    // dialog's handler.
    void activate(const char *comboName, const QString &text)
    {
        auto *combo = control<QComboBox>(d, comboName);
        int index = combo->findText(text);
        if (index < 0) {
            combo->addItem(text);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    QString body() const { return w->page().htmlText().mid(Head.size()); }
};

} // namespace

// QTest runs the private slots in declaration order, and each _data slot supplies rows to the test
// of the same name.
class TestLinkDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }
    void design();
    void kinds_data();
    void kinds();
    void validation_data();
    void validation();
    void linkColourPreview_data();
    void linkColourPreview();
    void pictureBoxTicked();
    void previewFollowsTheBoxes();
    void resetKeepsPanelAndThumbnail();
    void fileListAndThumbnail();
    void chosenPictureGivesItsSize();
    void editKeepsThePagesSize();
    void cancelAndKeys();
    void emailAddressUnderInternetLinkIsOffered_data();
    void emailAddressUnderInternetLinkIsOffered();
    void editReplacesInPlace();
    void editTwoLikeLinks();
    void editFindsNothing();
    void helpAndAddressBook();
    void pageInABrowser();
};

void TestLinkDialog::design()
{
    LinkFixture t;
    LinkDialog *d = t.d;
    QCOMPARE(d->windowTitle(), QString("Insert a Link"));
    // The narrow width; Browse widens the dialog to tw(11640), as resetKeepsPanelAndThumbnail
    // checks.
    QCOMPARE(d->width(), tw(7440));
    QVERIFY(d->isVisible());
    // Label4 holds the dialog's mode; the edit tests set it to "edit" before Ok so the link
    // replaces an existing one instead of being appended.
    QCOMPARE(control<QLabel>(d, "Label4")->text(), QString("norm"));
    QVERIFY(control<QLabel>(d, "Label4")->isHidden());
    QVERIFY(control<QLabel>(d, "pickat")->isHidden());
    QCOMPARE(control<QTabWidget>(d, "SSTab1")->count(), 3);
    QCOMPARE(control<QTabWidget>(d, "SSTab1")->tabText(0), QString("Link Type"));
    QCOMPARE(control<QTabWidget>(d, "SSTab1")->tabText(1), QString("Font and Style"));
    QCOMPARE(control<QTabWidget>(d, "SSTab1")->tabText(2), QString("Keyword"));
    // The captions read as designed; the "&" marks the letter that Alt reaches them by.
    QCOMPARE(control<QLabel>(d, "Label9")->text().remove('&'), QString("Defining Keyword       (10 characters max.)"));
    QCOMPARE(control<QLineEdit>(d, "Text3")->maxLength(), 10);
    QStringList sizes;
    for (int i = 0; i < control<QComboBox>(d, "Combo2")->count(); ++i)
        sizes << control<QComboBox>(d, "Combo2")->itemText(i);
    QCOMPARE(sizes, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(control<QComboBox>(d, "Combo2")->currentText(), QString("4"));
    QCOMPARE(control<QComboBox>(d, "Combo1")->currentText(), QString("Times New Roman"));
    QCOMPARE(control<QLineEdit>(d, "Text2")->font().pointSizeF(), 13.5);
    QVERIFY(control<QLineEdit>(d, "Text2")->font().underline());
    QVERIFY(control<QRadioButton>(d, "Option1")->isChecked());
    // Browse stays disabled until the picture box Check1 is ticked, as pictureBoxTicked shows.
    QVERIFY(!control<QPushButton>(d, "Command4")->isEnabled());
    QCOMPARE(control<FileListBox>(d, "File1")->pattern(), QString("*.png;*.jpg;*.jpeg;*.gif;*.webp;*.svg;*.bmp"));
    QCOMPARE(control<QPushButton>(d, "Command1")->text(), QString("&Ok"));
    QVERIFY(control<QPushButton>(d, "Command1")->isDefault());
    QCOMPARE(control<QPushButton>(d, "Command2")->text(), QString("&Cancel"));
    QCOMPARE(control<QPushButton>(d, "Command5")->text(), QString("&Help"));
    QCOMPARE(control<QPushButton>(d, "Command3")->text().remove('&'), QString("Address Book..."));
    QCOMPARE(control<QPushButton>(d, "Command4")->text().remove('&'), QString("Browse >>"));
    // Every control of the narrow dialog lies inside it.
    for (QWidget *c : {static_cast<QWidget *>(control<QLineEdit>(d, "Text1")),
                       static_cast<QWidget *>(control<QPushButton>(d, "Command3")),
                       static_cast<QWidget *>(control<QLineEdit>(d, "Text2")),
                       static_cast<QWidget *>(control<QPushButton>(d, "Command4")),
                       static_cast<QWidget *>(control<QTabWidget>(d, "SSTab1")),
                       static_cast<QWidget *>(control<QPushButton>(d, "Command5"))})
        QVERIFY2(c->geometry().right() < d->width() && c->geometry().bottom() < d->height(),
                 qPrintable(c->objectName()));
}

void TestLinkDialog::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("entry");

    // In caption rows the tags nest as CENTER, B, PRE, FONT inside the anchor; a one-word FACE
    // such as Arial is written unquoted, while the default "Times New Roman" is quoted in later
    // tests.
    QTest::newRow("web caption") << "Option1" << false
                                 << "<!--home--><A HREF=http://www.example.org/><CENTER><B><PRE><FONT FACE=Arial "
                                    "SIZE=4>Go there</FONT></PRE></B></CENTER></A>\r\n"
                                 << "Link to http://www.example.org/, Keyword home\r\n"
                                 << "Link: http://www.example.org/ Keyword: home";
    // Option2 and Option4 produce the same anchor, guide line and entry as Option1; only Option3
    // adds "mailto:" and the "Email to" guide line.
    QTest::newRow("page caption") << "Option2" << false
                                  << "<!--home--><A HREF=http://www.example.org/><CENTER><B><PRE><FONT FACE=Arial "
                                     "SIZE=4>Go there</FONT></PRE></B></CENTER></A>\r\n"
                                  << "Link to http://www.example.org/, Keyword home\r\n"
                                  << "Link: http://www.example.org/ Keyword: home";
    QTest::newRow("e-mail caption") << "Option3" << false
                                    << "<!--home--><A HREF=mailto:http://www.example.org/><CENTER><B><PRE><FONT "
                                       "FACE=Arial SIZE=4>Go there</FONT></PRE></B></CENTER></A>\r\n"
                                    << "Email to http://www.example.org/, Keyword home\r\n"
                                    << "Link: mailto:http://www.example.org/ Keyword: home";
    QTest::newRow("file caption") << "Option4" << false
                                  << "<!--home--><A HREF=http://www.example.org/><CENTER><B><PRE><FONT FACE=Arial "
                                     "SIZE=4>Go there</FONT></PRE></B></CENTER></A>\r\n"
                                  << "Link to http://www.example.org/, Keyword home\r\n"
                                  << "Link: http://www.example.org/ Keyword: home";
    // WIDTH comes from Text5 (120) and HEIGHT from Text4 (40); each "=" is spaced and only ALT,
    // from Text7, is quoted.
    const QString img = "<IMG SRC = logo.gif WIDTH = 120 HEIGHT = 40 ALT = " + q + "Download" + q + " BORDER = 0>";
    QTest::newRow("web picture") << "Option1" << true
                                 << "<!--home--><A HREF=http://www.example.org/>" + img + "</A>\r\n"
                                 << "Link to http://www.example.org/, Keyword home\r\n"
                                 << "Link: http://www.example.org/ Keyword: home";
    QTest::newRow("page picture") << "Option2" << true
                                  << "<!--home--><A HREF=http://www.example.org/>" + img + "</A>\r\n"
                                  << "Link to http://www.example.org/, Keyword home\r\n"
                                  << "Link: http://www.example.org/ Keyword: home";
    QTest::newRow("e-mail picture") << "Option3" << true
                                    << "<!--home--><A HREF=mailto:http://www.example.org/>" + img + "</A>\r\n"
                                    << "Email to http://www.example.org/, Keyword home\r\n"
                                    << "Link: mailto:http://www.example.org/ Keyword: home";
    QTest::newRow("file picture") << "Option4" << true
                                  << "<!--home--><A HREF=http://www.example.org/>" + img + "</A>\r\n"
                                  << "Link to http://www.example.org/, Keyword home\r\n"
                                  << "Link: http://www.example.org/ Keyword: home";
}

void TestLinkDialog::kinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, picture);
    QFETCH(QString, fragment);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    PictureFolder pictures;
    LinkFixture t;
    // A guide line set beforehand shows that the dialog appends to the guide rather than replacing
    // it.
    t.w->page().setGuideText("Title\r\n");
    // The caret stands inside the page: the link still goes to the end.
    t.w->page().html().setSelection(3, 4);
    t.set("Text1", "http://www.example.org/");
    t.choose(qPrintable(kind));
    // The caption fields are filled in both cases: a picture link ignores them.
    t.set("Text2", "Go there");
    t.activate("Combo1", "Arial");
    t.check("Check3");
    t.check("Check6");
    // A picture link needs Check1 ticked and Browse pressed before a file can be picked from the
    // list.
    if (picture) {
        t.check("Check1");
        click(t.d, "Command4");
        t.pickFile("logo.gif");
        t.set("Text4", "40");
        t.set("Text5", "120");
        t.set("Text6", "0");
        control<QPlainTextEdit>(t.d, "Text7")->setPlainText("Download");
    }
    t.set("Text3", "home");
    click(t.d, "Command1");

    // A valid link raises no message box at all.
    QCOMPARE(t.f.services.messages.size(), 0);
    QCOMPARE(t.body(), fragment);
    QCOMPARE(t.w->page().guideText(), "Title\r\n" + guide);
    QCOMPARE(t.w->page().list().entries(), QStringList{entry});
    QVERIFY(!t.d->isVisible());
    QCOMPARE(t.w->page().html().selStart(), t.w->page().html().length());
    QCOMPARE(t.w->page().guide().selStart(), t.w->page().guide().length());
    // For Option3 the anchor starts with "mailto:", so its prefix is longer.
    const QString anchorStart =
        "<!--home--><A HREF=" + QString(kind == "Option3" ? "mailto:" : "") + "http://www.example.org/>";
    // pickat holds what lies between the anchor start and the 6-character tail "</A>\r\n": for
    // picture rows the IMG tag, for caption rows the CENTER…CENTER markup.
    QCOMPARE(control<QLabel>(t.d, "pickat")->text(), fragment.mid(anchorStart.size()).chopped(6));
}

// Each row empties some boxes of an otherwise valid link; only the first failing check is
// reported, which fixes the order: address, caption (caption links only), picture file, height,
// width, border, keyword.
void TestLinkDialog::validation_data()
{
    QTest::addColumn<QStringList>("empty"); // boxes left empty
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("tab");
    const QString border = "Please set a Border Size for your image\n                  (It can be 0)";
    QTest::newRow("address first") << QStringList{"Text1", "Text2", "Text3"} << false
                                   << "Please Enter an Internet Address" << false << 1;
    QTest::newRow("caption") << QStringList{"Text2", "Text3"} << false << "Please Enter a Caption" << false << 1;
    QTest::newRow("picture file") << QStringList{"Label3", "Text4", "Text3"} << true << "Please Select a Picture"
                                  << false << 0;
    QTest::newRow("height") << QStringList{"Text4", "Text5", "Text3"} << true << "Please set a Height for your image"
                            << true << 0;
    QTest::newRow("width") << QStringList{"Text5", "Text6"} << true << "Please set a Width for your image" << true << 0;
    QTest::newRow("border") << QStringList{"Text6", "Text3"} << true << border << true << 0;
    // An empty height box does not matter for a caption link, so only the keyword message appears.
    QTest::newRow("keyword, caption link")
        << QStringList{"Text3", "Text4"} << false << "Please set a defining keyword" << false << 2;
    QTest::newRow("keyword, picture link")
        << QStringList{"Text3"} << true << "Please set a defining keyword" << false << 2;
}

void TestLinkDialog::validation()
{
    QFETCH(QStringList, empty);
    QFETCH(bool, picture);
    QFETCH(QString, message);
    QFETCH(bool, wide);
    QFETCH(int, tab);
    LinkFixture t;
    // Every box starts valid, so only the boxes named in the row can fail.
    t.set("Text1", "a.html");
    t.set("Text2", "A");
    t.set("Text3", "k");
    t.set("Text4", "1");
    t.set("Text5", "2");
    t.set("Text6", "0");
    // Label3 is set directly, so no file list or picking is needed here.
    control<QLabel>(t.d, "Label3")->setText("a.gif");
    // Starting on tab 1 shows whether a failed check moves the dialog to the tab of the box at
    // fault.
    control<QTabWidget>(t.d, "SSTab1")->setCurrentIndex(1);
    if (picture)
        t.check("Check1");
    // Label3 is a label, not a line edit, so it is cleared instead of being set through the
    // fixture.
    for (const QString &name : empty) {
        if (name == "Label3")
            control<QLabel>(t.d, "Label3")->clear();
        else
            t.set(qPrintable(name), QString());
    }
    // Kept to prove a rejected link leaves the page unchanged.
    const QString html = t.w->page().htmlText();
    click(t.d, "Command1");

    // A failed check shows one Ok-only message with no icon, keeps the dialog open and writes
    // nothing; the other boxes keep their text.
    QCOMPARE(t.f.services.messages.size(), 1);
    QCOMPARE(t.f.services.lastMessage(), message);
    QCOMPARE(t.f.services.messages.last().icon, MsgIcon::None);
    QCOMPARE(t.f.services.messages.last().buttons, MsgButtons::Ok);
    QCOMPARE(t.d->width(), tw(wide ? 11640 : 7440));
    QCOMPARE(control<QTabWidget>(t.d, "SSTab1")->currentIndex(), tab);
    QVERIFY(t.d->isVisible());
    QCOMPARE(t.w->page().htmlText(), html);
    QCOMPARE(t.w->page().list().count(), 0);
    QCOMPARE(control<QLineEdit>(t.d, "Text1")->text(), empty.contains("Text1") ? QString() : QString("a.html"));
}

void TestLinkDialog::linkColourPreview_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QColor>("colour");
    // Head's LINK=#008000 gives a green preview.
    QTest::newRow("page link colour") << Head << QColor(0, 0x80, 0);
    // The attribute name is matched without regard to case, and this value maps to the turquoise
    // shown.
    QTest::newRow("turquoise") << "<BODY TEXT=#000000 link=#408080>" << QColor(0, 0x80, 0x80);
    // A LINK value the dialog does not know gives black.
    QTest::newRow("value not in the table") << "<BODY LINK=#008080>" << QColor(Qt::black);
    // Without LINK= the preview keeps the colour it had before, the red set by the fixture's first
    // page.
    QTest::newRow("no LINK= keeps the colour") << "<HEAD>\r\n</HEAD>\r\n" << QColor(Qt::red);
}

void TestLinkDialog::linkColourPreview()
{
    QFETCH(QString, html);
    QFETCH(QColor, colour);
    // The first page sets a red preview; Cancel then closes the dialog so it can be reopened over
    // the row's page.
    LinkFixture t("<BODY LINK=#FF0000>");
    QCOMPARE(boxFore(control<QLineEdit>(t.d, "Text2")), QColor(Qt::red));
    click(t.d, "Command2");
    t.w->page().setHtmlText(html);
    // A selection is set so the check below can see that reading the colour does not move it.
    t.w->page().html().setSelection(2, 3);
    click(t.w, "Command3");
    QCOMPARE(boxFore(control<QLineEdit>(t.d, "Text2")), colour);
    // Reading the colour leaves the HTML box's selection alone.
    QCOMPARE(t.w->page().html().selStart(), 2);
    QCOMPARE(t.w->page().html().selLength(), 3);
}

void TestLinkDialog::pictureBoxTicked()
{
    UiFixture f;
    // The guide colours are set before the dialog is first fetched, since the preview takes the
    // background it sees then.
    f.main()->page().setGuideColours(0x808080, 0);
    LinkDialog *d = f.registry.get<LinkDialog>();
    // The preview starts on the page's background of the moment the dialog loaded.
    QCOMPARE(boxBack(control<QLineEdit>(d, "Text2")), QColor(0x80, 0x80, 0x80));
    // Reopening does not reread the background: the preview stays grey.
    click(f.main(), "Command3");
    QCOMPARE(boxBack(control<QLineEdit>(d, "Text2")), QColor(0x80, 0x80, 0x80));

    // Tab 2 is shown first so the check can see that ticking the picture box jumps back to tab 0
    // and disables the Font and Style tab.
    control<QTabWidget>(d, "SSTab1")->setCurrentIndex(2);
    control<QCheckBox>(d, "Check1")->click();
    QVERIFY(!control<QLineEdit>(d, "Text2")->isEnabled());
    QCOMPARE(boxBack(control<QLineEdit>(d, "Text2")), DialogGrey);
    QVERIFY(control<QPushButton>(d, "Command4")->isEnabled());
    QCOMPARE(control<QTabWidget>(d, "SSTab1")->currentIndex(), 0);
    QVERIFY(!control<QTabWidget>(d, "SSTab1")->isTabEnabled(1));

    // Unticking gives the caption box a white background, not the page's grey.
    control<QCheckBox>(d, "Check1")->click();
    QVERIFY(control<QLineEdit>(d, "Text2")->isEnabled());
    QCOMPARE(boxBack(control<QLineEdit>(d, "Text2")), QColor(Qt::white));
    QVERIFY(!control<QPushButton>(d, "Command4")->isEnabled());
    QVERIFY(control<QTabWidget>(d, "SSTab1")->isTabEnabled(1));

    // The LINK button unticks the box as the user would.
    control<QCheckBox>(d, "Check1")->click();
    click(f.main(), "Command3");
    QVERIFY(!control<QCheckBox>(d, "Check1")->isChecked());
    QVERIFY(control<QLineEdit>(d, "Text2")->isEnabled());
    QVERIFY(control<QTabWidget>(d, "SSTab1")->isTabEnabled(1));
    QVERIFY(!control<QPushButton>(d, "Command4")->isEnabled());

    // A picture caption's border starts at 0, each new link again.
    QCOMPARE(control<QLineEdit>(d, "Text6")->text(), QString("0"));
    control<QLineEdit>(d, "Text6")->setText("4");
    click(f.main(), "Command3");
    QCOMPARE(control<QLineEdit>(d, "Text6")->text(), QString("0"));
}

void TestLinkDialog::previewFollowsTheBoxes()
{
    LinkFixture t;
    QFont font = control<QLineEdit>(t.d, "Text2")->font();
    // Each HTML size 1 to 7 maps to the point size shown, for example "4" to 13.5 points, the
    // default.
    const QList<QPair<QString, double>> sizes = {{"1", 8.25}, {"2", 9.75}, {"3", 12},   {"4", 13.5},
                                                 {"5", 18},   {"6", 24},   {"7", 39.75}};
    for (const auto &[size, points] : sizes) {
        t.activate("Combo2", size);
        QCOMPARE(control<QLineEdit>(t.d, "Text2")->font().pointSizeF(), points);
    }
    // A size outside 1 to 7 gives the largest preview, 39.75 points.
    t.activate("Combo2", "9");
    QCOMPARE(control<QLineEdit>(t.d, "Text2")->font().pointSizeF(), 39.75);
    t.activate("Combo1", "Courier New");
    QCOMPARE(control<QLineEdit>(t.d, "Text2")->font().family(), QString("Courier New"));

    // Check3 turns on bold and Check4 italic in the preview.
    control<QCheckBox>(t.d, "Check3")->click();
    control<QCheckBox>(t.d, "Check4")->click();
    QVERIFY(control<QLineEdit>(t.d, "Text2")->font().bold());
    QVERIFY(control<QLineEdit>(t.d, "Text2")->font().italic());
    // The preview stays underlined whether Check5 is on or off.
    control<QCheckBox>(t.d, "Check5")->click();
    QVERIFY(control<QLineEdit>(t.d, "Text2")->font().underline());
    control<QCheckBox>(t.d, "Check5")->click();
    QVERIFY(control<QLineEdit>(t.d, "Text2")->font().underline());
    // Check6 leaves the bold from Check3 in place.
    control<QCheckBox>(t.d, "Check6")->click();
    QVERIFY(control<QLineEdit>(t.d, "Text2")->font().bold());

    // The LINK button clears the styles and brings the preview back to the boxes' defaults.
    click(t.w, "Command3");
    QVERIFY(!control<QLineEdit>(t.d, "Text2")->font().bold());
    QVERIFY(!control<QLineEdit>(t.d, "Text2")->font().italic());
    QVERIFY(control<QLineEdit>(t.d, "Text2")->font().underline());
    QCOMPARE(control<QLineEdit>(t.d, "Text2")->font().family(), QString("Times New Roman"));
    QCOMPARE(control<QLineEdit>(t.d, "Text2")->font().pointSizeF(), 13.5);
    for (const char *name : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6"})
        QVERIFY2(!control<QCheckBox>(t.d, name)->isChecked(), name);
}

void TestLinkDialog::resetKeepsPanelAndThumbnail()
{
    PictureFolder pictures;
    LinkFixture t;
    // Every box gets a value so reopening can be seen to clear each one.
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
        t.set(name, "x");
    control<QPlainTextEdit>(t.d, "Text7")->setPlainText("x");
    t.choose("Option3");
    t.check("Check1");
    // Browse widens the dialog to show the file list and thumbnail.
    click(t.d, "Command4");
    QCOMPARE(t.d->width(), tw(11640));
    t.pickFile("logo.gif");
    QVERIFY(control<PictureBox>(t.d, "Picture1")->hasPicture());
    control<QTabWidget>(t.d, "SSTab1")->setCurrentIndex(2);

    // Reopening empties the boxes, puts "0" back as the border, selects Option1 and sets Label4
    // back to "norm", but keeps the wide panel, the thumbnail and the tab shown.
    click(t.w, "Command3");
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        QVERIFY2(t.edit(name)->text().isEmpty(), name);
    QCOMPARE(t.edit("Text6")->text(), QString("0")); // no border
    QVERIFY(control<QPlainTextEdit>(t.d, "Text7")->toPlainText().isEmpty());
    QVERIFY(control<QLabel>(t.d, "Label3")->text().isEmpty());
    QVERIFY(control<QRadioButton>(t.d, "Option1")->isChecked());
    QCOMPARE(control<QLabel>(t.d, "Label4")->text(), QString("norm"));
    QCOMPARE(t.d->width(), tw(11640));
    QVERIFY(control<PictureBox>(t.d, "Picture1")->hasPicture());
    QCOMPARE(control<QTabWidget>(t.d, "SSTab1")->currentIndex(), 2); // the tab shown is kept
    // Command7 narrows the dialog again and hides the file list.
    click(t.d, "Command7");
    QCOMPARE(t.d->width(), tw(7440));
    QVERIFY(!control<FileListBox>(t.d, "File1")->isVisible());
}

// Select and a double click fill the empty size boxes with the picture's own size; a size the
// dialog filled in follows the next picture, one the user typed stays.
void TestLinkDialog::chosenPictureGivesItsSize()
{
    PictureFolder pictures;
    LinkFixture t;
    t.check("Check1");
    click(t.d, "Command4");
    // photo.Jpg is 30 by 20, so Text4 (height) gets 20 and Text5 (width) gets 30.
    t.pickFile("photo.Jpg");
    QCOMPARE(t.edit("Text4")->text(), QString("20"));
    QCOMPARE(t.edit("Text5")->text(), QString("30"));
    QCOMPARE(t.edit("Text6")->text(), QString("0")); // the border is not the picture's
    // Typing "0" after the filled-in 20 makes 200 and marks Text4 as the user's own.
    QTest::keyClicks(t.edit("Text4"), "0");
    auto *files = control<FileListBox>(t.d, "File1");
    // The double click picks logo.gif, a 1 by 1 picture: the dialog-filled width follows it to 1,
    // while the typed height stays 200.
    Q_EMIT files->itemDoubleClicked(files->findItems("logo.gif", Qt::MatchExactly).first());
    QCOMPARE(control<QLabel>(t.d, "Label3")->text(), QString("logo.gif"));
    QCOMPARE(t.edit("Text4")->text(), QString("200"));
    QCOMPARE(t.edit("Text5")->text(), QString("1"));
    // broken.gif has no size to read, so the width keeps 1, yet the pick still makes it the file
    // written into the link.
    t.pickFile("broken.gif");
    QCOMPARE(t.edit("Text5")->text(), QString("1"));
    t.set("Text1", "a.html");
    t.set("Text6", "0");
    t.set("Text3", "k");
    click(t.d, "Command1");
    // WIDTH 1 and HEIGHT 200, as traced above, and an empty ALT because Text7 was never filled.
    QCOMPARE(t.body(), QString("<!--k--><A HREF=a.html><IMG SRC = broken.gif WIDTH = 1 HEIGHT = 200 ALT = \"\" "
                               "BORDER = 0></A>\r\n"));
}

// A picture link edited later keeps the size it has on the page when another file is chosen,
// also where that size is the one the dialog once filled in.
void TestLinkDialog::editKeepsThePagesSize()
{
    PictureFolder pictures;
    LinkFixture t;
    t.set("Text1", "a.html");
    t.check("Check1");
    click(t.d, "Command4");
    // The size boxes get photo.Jpg's own 30 by 20, which Ok then writes into the page.
    t.pickFile("photo.Jpg");
    t.set("Text6", "0");
    t.set("Text3", "k");
    click(t.d, "Command1");
    QCOMPARE(t.body(), QString("<!--k--><A HREF=a.html><IMG SRC = photo.Jpg WIDTH = 30 HEIGHT = 20 ALT = \"\" "
                               "BORDER = 0></A>\r\n"));

    // Selecting the list entry and pressing Command17 reopens the dialog on that link, with its
    // size read back from the page.
    control<QListWidget>(t.w, "List1")->setCurrentRow(0);
    click(t.w, "Command17");
    QVERIFY(t.d->isVisible());
    QCOMPARE(t.edit("Text4")->text(), QString("20"));
    // logo.gif is 1 by 1, but the sizes read from the page stay 20 and 30.
    t.pickFile("logo.gif");
    QCOMPARE(control<QLabel>(t.d, "Label3")->text(), QString("logo.gif"));
    QCOMPARE(t.edit("Text4")->text(), QString("20"));
    QCOMPARE(t.edit("Text5")->text(), QString("30"));
}

void TestLinkDialog::fileListAndThumbnail()
{
    PictureFolder pictures;
    LinkFixture t;
    t.check("Check1");
    click(t.d, "Command4");
    // The file list shows names sorted without regard to case (UPPER.GIF last), picked by
    // extension only, so shot.png and broken.gif appear while notes.txt does not.
    QStringList names;
    for (int i = 0; i < control<FileListBox>(t.d, "File1")->count(); ++i)
        names << control<FileListBox>(t.d, "File1")->item(i)->text();
    // Every kind of picture a browser shows, of the page's folder; no other file.
    QCOMPARE(names, (QStringList{"broken.gif", "logo.gif", "photo.Jpg", "shot.png", "UPPER.GIF"}));

    // Row 2 is photo.Jpg; selecting it loads a 30 by 20 thumbnail.
    control<FileListBox>(t.d, "File1")->setCurrentRow(2);
    QVERIFY(control<PictureBox>(t.d, "Picture1")->hasPicture());
    QCOMPARE(control<PictureBox>(t.d, "Picture1")->picture().size(), QSize(30, 20));
    QVERIFY(control<QLabel>(t.d, "Label3")->text().isEmpty()); // a click only shows the picture

    // Row 0 is broken.gif: one Critical message appears and the thumbnail keeps the previous
    // picture.
    control<FileListBox>(t.d, "File1")->setCurrentRow(0);
    QCOMPARE(t.f.services.messages.size(), 1);
    QCOMPARE(t.f.services.lastMessage(), QString("\"broken.gif\" is not a picture Quorvin can show."));
    QCOMPARE(t.f.services.messages.last().icon, MsgIcon::Critical);
    QCOMPARE(control<PictureBox>(t.d, "Picture1")->picture().size(), QSize(30, 20));

    // Command6 sets Label3 to the selected file; a double click sets it directly.
    control<FileListBox>(t.d, "File1")->setCurrentRow(4);
    click(t.d, "Command6");
    QCOMPARE(control<QLabel>(t.d, "Label3")->text(), QString("UPPER.GIF"));
    Q_EMIT control<FileListBox>(t.d, "File1")->itemDoubleClicked(control<FileListBox>(t.d, "File1")->item(1));
    QCOMPARE(control<QLabel>(t.d, "Label3")->text(), QString("logo.gif"));

    // The next LINK offers the pictures of the page's folder by then.
    QTemporaryDir other;
    // The copy's upper-case extension must still be listed; the test checks the list is reread
    // from the new folder when Command3 reopens the dialog.
    QFile(pictures.dir.filePath("logo.gif")).copy(other.filePath("other.GIF"));
    setNewPageFolder(other.path());
    click(t.w, "Command3");
    QCOMPARE(control<FileListBox>(t.d, "File1")->count(), 1);
    QCOMPARE(control<FileListBox>(t.d, "File1")->item(0)->text(), QString("other.GIF"));
    control<FileListBox>(t.d, "File1")->setCurrentRow(0);
    QCOMPARE(control<PictureBox>(t.d, "Picture1")->picture().size(), QSize(1, 1));
}

void TestLinkDialog::cancelAndKeys()
{
    UiFixture f;
    MainWindow *w = f.main();
    w->page().setHtmlText(Head);
    // A selection in the HTML box that Cancel must leave where it was.
    w->page().html().setSelection(5, 7);
    click(w, "Command3");
    LinkDialog *d = f.registry.get<LinkDialog>();
    control<QLineEdit>(d, "Text1")->setText("a.html");
    control<QLineEdit>(d, "Text2")->setText("A");
    control<QLineEdit>(d, "Text3")->setText("k");
    // Cancel closes the dialog without touching the page, the list or the selection, even with all
    // boxes valid.
    click(d, "Command2");
    QVERIFY(!d->isVisible());
    QCOMPARE(w->page().htmlText(), Head);
    QCOMPARE(w->page().list().count(), 0);
    QCOMPARE(w->page().html().selStart(), 5);
    QCOMPARE(w->page().html().selLength(), 7);

    // Escape cancels too; Enter is Ok.
    click(w, "Command3");
    control<QLineEdit>(d, "Text1")->setText("a.html");
    control<QLineEdit>(d, "Text2")->setText("A");
    control<QLineEdit>(d, "Text3")->setText("k");
    // Escape pressed in a line edit reaches the dialog and closes it like Cancel.
    QTest::keyClick(control<QLineEdit>(d, "Text3"), Qt::Key_Escape);
    QVERIFY(!d->isVisible());
    QCOMPARE(w->page().htmlText(), Head);
    click(w, "Command3");
    control<QLineEdit>(d, "Text1")->setText("a.html");
    control<QLineEdit>(d, "Text2")->setText("A");
    control<QLineEdit>(d, "Text3")->setText("k");
    // Return presses the default button Command1, so the link is added.
    QTest::keyClick(control<QLineEdit>(d, "Text3"), Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QCOMPARE(w->page().list().entries(), QStringList{"Link: a.html Keyword: k"});
}

void TestLinkDialog::emailAddressUnderInternetLinkIsOffered_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<MsgAnswer>("answer"); // Cancel: no question is asked
    QTest::addColumn<QString>("entry");
    // A bare address with "@" under Option1 asks a Yes/No question; Yes prefixes "mailto:", No
    // keeps the address as typed.
    QTest::newRow("e-mail address, Yes") << "anna@example.com"
                                         << "Option1" << MsgAnswer::Yes << "Link: mailto:anna@example.com Keyword: k";
    QTest::newRow("e-mail address, No") << "anna@example.com"
                                        << "Option1" << MsgAnswer::No << "Link: anna@example.com Keyword: k";
    // An address that already has a scheme is not questioned, even with "@" in it.
    QTest::newRow("address with a scheme")
        << "http://anna@example.com/"
        << "Option1" << MsgAnswer::Cancel << "Link: http://anna@example.com/ Keyword: k";
    // Under Option3 the address already becomes a mailto link, so nothing is asked.
    QTest::newRow("already an e-mail link")
        << "anna@example.com"
        << "Option3" << MsgAnswer::Cancel << "Link: mailto:anna@example.com Keyword: k";
    // Without "@" no question is asked.
    QTest::newRow("a page") << "page2.html"
                            << "Option1" << MsgAnswer::Cancel << "Link: page2.html Keyword: k";
}

// An e-mail address typed as an internet link is offered to become an e-mail link.
void TestLinkDialog::emailAddressUnderInternetLinkIsOffered()
{
    QFETCH(QString, address);
    QFETCH(QString, kind);
    QFETCH(MsgAnswer, answer);
    UiFixture f;
    MainWindow *w = f.main();
    w->page().setHtmlText(Head);
    click(w, "Command3");
    LinkDialog *d = f.registry.get<LinkDialog>();
    // Clicking the radio button, not only setting it, runs the dialog's own handler for the kind.
    click(d, qPrintable(kind));
    control<QLineEdit>(d, "Text1")->setText(address);
    control<QLineEdit>(d, "Text2")->setText("Write to Anna");
    control<QLineEdit>(d, "Text3")->setText("k");
    // An answer is queued for the test message service only when a question is expected; for
    // Cancel rows none is queued and none may be asked.
    if (answer != MsgAnswer::Cancel)
        f.services.answers << answer;
    click(d, "Command1");
    if (answer == MsgAnswer::Cancel) {
        QVERIFY(f.services.messages.isEmpty());
    } else {
        QCOMPARE(f.services.messages.size(), 1);
        QCOMPARE(f.services.messages[0].text, "anna@example.com looks like an e-mail address.\nMake this an e-mail "
                                              "link (mailto:anna@example.com)?");
        QCOMPARE(f.services.messages[0].buttons, MsgButtons::YesNo);
    }
    // value(0) gives an empty string if no entry was added, so a missing entry fails the
    // comparison instead of crashing.
    QTEST(w->page().list().entries().value(0), "entry");
    QVERIFY(!d->isVisible());
}

// A link made with the dialog and changed with it again keeps one line end behind it.
void TestLinkDialog::editReplacesInPlace()
{
    LinkFixture t;
    t.set("Text1", "a.html");
    t.set("Text2", "First");
    t.set("Text3", "k");
    click(t.d, "Command1");
    // The line break adds "<BR>\r\n" to the HTML, a "\r\n" to the guide and its own list entry
    // after the link.
    t.w->page().insertLineBreak();
    // Two passes: the second edit replaces the link the first one wrote, proving that repeated
    // edits keep the single line end and do not pile up.
    for (int edit = 0; edit < 2; ++edit) {
        click(t.w, "Command3");
        control<QListWidget>(t.w, "List1")->setCurrentRow(0);
        // "edit" in Label4, with list row 0 selected, makes Ok replace that link instead of
        // appending one.
        control<QLabel>(t.d, "Label4")->setText("edit");
        t.choose("Option3");
        t.set("Text1", "me@example.org");
        t.set("Text2", "Second");
        t.check("Check4");
        t.set("Text3", "k2");
        click(t.d, "Command1");
        QCOMPARE(t.f.services.messages.size(), 0);
        QVERIFY(!t.d->isVisible());
        // Check4 wraps the caption in I, and the default face "Times New Roman" is written quoted.
        QCOMPARE(t.body(), QString("<!--k2--><A HREF=mailto:me@example.org><I><PRE><FONT FACE=\"Times New Roman\" "
                                   "SIZE=4>Second</FONT></PRE></I></A>\r\n<BR>\r\n"));
        QCOMPARE(t.w->page().guideText(), QString("Email to me@example.org, Keyword k2\r\n\r\n"));
        QCOMPARE(t.w->page().list().entries(),
                 (QStringList{"Link: mailto:me@example.org Keyword: k2", "-- Line Break --"}));
    }
}

void TestLinkDialog::editTwoLikeLinks()
{
    LinkFixture t;
    // Two links with the same address and keyword but different captions.
    for (const char *caption : {"One", "Two"}) {
        click(t.w, "Command3");
        t.set("Text1", "same.html");
        t.set("Text2", caption);
        t.set("Text3", "same");
        click(t.d, "Command1");
    }
    click(t.w, "Command3");
    // The second entry is selected for editing.
    control<QListWidget>(t.w, "List1")->setCurrentRow(1);
    control<QLabel>(t.d, "Label4")->setText("edit");
    t.set("Text1", "other.html");
    t.set("Text2", "Three");
    t.set("Text3", "new");
    click(t.d, "Command1");
    // Whichever entry was selected, the first link and guide line give way; the selected entry changes.
    QCOMPARE(t.body(), QString("<!--new--><A HREF=other.html><PRE><FONT FACE=\"Times New Roman\" SIZE=4>Three</FONT>"
                               "</PRE></A>\r\n<!--same--><A HREF=same.html><PRE><FONT FACE=\"Times New Roman\" "
                               "SIZE=4>Two</FONT></PRE></A>\r\n"));
    QCOMPARE(t.w->page().guideText(),
             QString("Link to other.html, Keyword new\r\nLink to same.html, Keyword same\r\n"));
    // List row 1, the one selected, now holds the new link, while the body and guide changed their
    // first match.
    QCOMPARE(t.w->page().list().entries(),
             (QStringList{"Link: same.html Keyword: same", "Link: other.html Keyword: new"}));
}

void TestLinkDialog::editFindsNothing()
{
    LinkFixture t;
    t.set("Text1", "a.html");
    t.set("Text2", "A");
    t.set("Text3", "k");
    click(t.d, "Command1");
    // The link was changed by hand in the HTML box since.
    PageDocument &page = t.w->page();
    // The HTML no longer holds the link that the list entry describes.
    page.setHtmlText(page.htmlText().replace("a.html", "b.html"));
    // The caret position that a failed edit must leave unchanged.
    page.html().setSelection(4, 1);
    click(t.w, "Command3");
    control<QListWidget>(t.w, "List1")->setCurrentRow(0);
    control<QLabel>(t.d, "Label4")->setText("edit");
    t.set("Text1", "c.html");
    t.set("Text2", "C");
    t.set("Text3", "k");
    // Kept to prove that a failed edit changes neither box.
    const QString html = page.htmlText(), guide = page.guideText();
    click(t.d, "Command1");
    // A failed edit shows one Information message and changes nothing: the page text, guide, list
    // and caret stay, and the dialog stays open with the typed address.
    QCOMPARE(t.f.services.messages.size(), 1);
    QCOMPARE(t.f.services.messages.last().icon, MsgIcon::Information);
    QVERIFY(t.f.services.lastMessage().contains("could not be found"));
    QCOMPARE(page.htmlText(), html);
    QCOMPARE(page.guideText(), guide);
    QCOMPARE(page.list().entries(), QStringList{"Link: a.html Keyword: k"});
    QCOMPARE(page.html().selStart(), 4);
    QVERIFY(t.d->isVisible());
    QCOMPARE(control<QLineEdit>(t.d, "Text1")->text(), QString("c.html"));
}

void TestLinkDialog::helpAndAddressBook()
{
    QTemporaryDir dir;
    {
        // The files are closed at the end of this block, so their contents are on disk before the
        // address book reads them.
        QFile count(dir.filePath("addnum.qvn")), entries(dir.filePath("address.qvn"));
        QVERIFY(count.open(QIODevice::WriteOnly) && entries.open(QIODevice::WriteOnly));
        count.write("2\r\n");
        entries.write("one.html\r\ntwo.html\r\n\r\n");
    }
    LinkFixture t;
    // Points the main window at the folder holding the two files.
    t.w->setInitDir(dir.path());
    // Help records one request for the "Links" keyword of the help book, and the help window must
    // know a page for it.
    click(t.d, "Command5");
    QCOMPARE(t.f.services.helps.size(), 1);
    QCOMPARE(t.f.services.helps.last().book, QString("quorvinhelp.HLP"));
    QCOMPARE(t.f.services.helps.last().keyword, QString("Links"));
    QVERIFY(!HelpWindow::pageOf(HelpBook, "Links").isEmpty());
    QVERIFY(t.d->isVisible());

    t.set("Text1", "typed.html");
    // Command3 in the dialog opens the address book modally; choosing row 1 replaces the typed
    // address with "two.html".
    click(t.d, "Command3");
    AddressBookDialog *book = t.f.registry.existing<AddressBookDialog>();
    QVERIFY(book);
    QVERIFY(book->isVisible());
    QVERIFY(book->isModal());
    // Row 1 is the second address in address.qvn.
    control<QListWidget>(book, "List1")->setCurrentRow(1);
    click(book, "Command1");
    QVERIFY(!book->isVisible());
    QCOMPARE(control<QLineEdit>(t.d, "Text1")->text(), QString("two.html"));
    QVERIFY(t.d->isVisible());
}

// Every kind of link, written by the dialog into a page and read by a real browser.
void TestLinkDialog::pageInABrowser()
{
    // The test is skipped when the browser binary is not present.
    const QString chromium = "/usr/bin/chromium";
    if (!QFileInfo::exists(chromium))
        QSKIP("chromium is not installed");
    PictureFolder pictures;
    LinkFixture t;
    struct Row {
        const char *option;
        QString address, caption, keyword;
        bool picture;
    };
    // The address with "&" checks escaping in the browser's DOM. The last two rows are picture
    // links with empty captions; only the "pic" row ticks Check2, which centres the picture.
    const QList<Row> rows = {{"Option1", "http://www.example.org/a?b=1&c=2", "Web site", "web", false},
                             {"Option2", "page2.html", "Next page", "page", false},
                             {"Option3", "sales@example.org", "Write to us", "mail", false},
                             {"Option4", "files.zip", "", "file", true},
                             {"Option1", "pic.html", "", "pic", true}};
    for (const Row &row : rows) {
        click(t.w, "Command3");
        t.choose(row.option);
        t.set("Text1", row.address);
        t.set("Text3", row.keyword);
        if (row.picture) {
            t.check("Check1");
            t.pickFile("logo.gif");
            t.set("Text4", "40");
            t.set("Text5", "120");
            t.set("Text6", "0");
            control<QPlainTextEdit>(t.d, "Text7")->setPlainText("Download " + row.keyword);
            t.check("Check2", row.keyword == "pic");
        } else {
            t.set("Text2", row.caption);
            t.activate("Combo1", "Arial");
            t.check("Check3");
            t.check("Check5");
        }
        click(t.d, "Command1");
    }
    QCOMPARE(t.w->page().list().count(), rows.size());

    // Saved in the picture folder so the relative SRC logo.gif resolves when the browser loads the
    // page.
    const QString path = pictures.dir.filePath("links.html");
    {
        QFile page(path);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(t.w->page().htmlText().toUtf8());
    }
    // A fresh profile directory; --dump-dom prints the parsed page's DOM to standard output.
    QTemporaryDir profile;
    QProcess browser;
    browser.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + profile.path(),
                             "--dump-dom", QUrl::fromLocalFile(path).toString()});
    QVERIFY(browser.waitForStarted());
    QVERIFY2(browser.waitForFinished(120000), "chromium did not finish");
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    // If the output has no body, the browser's standard error is shown as the failure message.
    QVERIFY2(dom.contains("<body"), qPrintable(QString::fromUtf8(browser.readAllStandardError())));

    // The lazy pattern with dot matching newlines takes each anchor in page order, with the
    // quoted, lower-case attributes of the serialised DOM.
    QRegularExpression anchor("<a href=\"([^\"]*)\">(.*?)</a>", QRegularExpression::DotMatchesEverythingOption);
    QList<QPair<QString, QString>> anchors;
    for (auto it = anchor.globalMatch(dom); it.hasNext();) {
        const auto m = it.next();
        anchors.append({m.captured(1), m.captured(2)});
    }
    QCOMPARE(anchors.size(), rows.size());
    // In the DOM the "&" of the address is serialised as "&amp;".
    QCOMPARE(anchors[0].first, QString("http://www.example.org/a?b=1&amp;c=2"));
    // Check5 shows up as a u element just inside the anchor, outside the b.
    QCOMPARE(anchors[0].second, QString("<u><b><pre><font face=\"Arial\" size=\"4\">Web site</font></pre></b></u>"));
    QCOMPARE(anchors[1].first, QString("page2.html"));
    QCOMPARE(anchors[1].second, QString("<u><b><pre><font face=\"Arial\" size=\"4\">Next page</font></pre></b></u>"));
    QCOMPARE(anchors[2].first, QString("mailto:sales@example.org"));
    QCOMPARE(anchors[2].second, QString("<u><b><pre><font face=\"Arial\" size=\"4\">Write to us</font></pre></b></u>"));
    QCOMPARE(anchors[3].first, QString("files.zip"));
    QCOMPARE(anchors[3].second,
             QString("<img src=\"logo.gif\" width=\"120\" height=\"40\" alt=\"Download file\" border=\"0\">"));
    QCOMPARE(anchors[4].first, QString("pic.html"));
    // Only the "pic" row, with Check2 ticked, wraps its picture in center.
    QCOMPARE(anchors[4].second,
             QString("<center><img src=\"logo.gif\" width=\"120\" height=\"40\" alt=\"Download pic\" border=\"0\">"
                     "</center>"));
    // The keywords stay hidden in comments.
    QVERIFY(dom.contains("<!--web-->"));
    QVERIFY(dom.contains("<!--pic-->"));
}

// QTEST_MAIN supplies main() and runs every private slot; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestLinkDialog)
#include "tst_link.moc"
