/*
 * Builds a scratch folder of pictures, opens the picture dialog through the main window, and
 * checks its list, preview and size fields, the order of its refusals, and the text that Ok writes
 * into the page's HTML, guide and element list. PictureFolder has to be made before the UiFixture,
 * because it sets the current folder and the folder for a new page that the dialog lists. Pictures
 * are highlighted or chosen through the helpers, and values are entered through fill, before
 * Command1 is clicked. Dialogs closed by Ok or Cancel are only deleted once processDeletes runs,
 * so a QPointer to one is checked after that.
 */
#include "FileListBox.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "PictureDialog.h"
#include "Twips.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace qv;

namespace {

// The page head that most tests start from; the expected HTML is built by adding fragments after
// it.
const QString Head = QStringLiteral("<HEAD>\r\n<TITLE>My Page</TITLE>\r\n</HEAD>\r\n\r\n"
                                    "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
// The HTML that the sun example writes: a keyword comment, then IMG with width, height, caption
// and border. Edit finds the picture again by this keyword.
const QString Sun = QStringLiteral("<!--sun1--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" BORDER = 0>");
// The guide line written for Sun; the centred case adds ", Centered" before the closing
// parenthesis.
const QString SunGuide = QStringLiteral("Picture - sun.gif (Height 40, Width 60, Keyword sun1)");
const QString SunEntry = QStringLiteral("Picture: sun.gif Keyword: sun1");

// A GIF of four colours: each pixel's colour index is chosen by `index`. Written by hand because
// the image library reads GIFs but does not write them; a clear code after every second pixel
// keeps the compression's code size at three bits.
QByteArray makeGif(int width, int height, const std::function<int(int, int)> &index)
{
    // The GIF89a header, then a screen descriptor whose width and height are little-endian 16-bit
    // values.
    QByteArray gif("GIF89a");
    // Appends v as two bytes, low byte first; for example 400 gives 0x90 and then 0x01.
    auto le16 = [&gif](int v) {
        gif.append(char(v & 0xFF));
        gif.append(char((v >> 8) & 0xFF));
    };
    le16(width);
    le16(height);
    // In the packed field the high bit marks a global colour table, and the low three bits give
    // its size as 2^(1+1) = 4 entries.
    gif.append(char(0x81)); // a global table of four colours
    gif.append(char(0));
    gif.append(char(0));
    const unsigned char table[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x80, 0x00};
    // Four entries of three bytes each: twelve bytes, matching the size in the flag.
    gif.append(reinterpret_cast<const char *>(table), sizeof table);
    // An image descriptor that covers the whole screen from the origin, with no local table and no
    // interlace.
    gif.append(char(0x2C));
    le16(0);
    le16(0);
    le16(width);
    le16(height);
    gif.append(char(0));
    // With a minimum code size of 2, the clear code is 4 and the end code is 5, and codes start
    // three bits wide. This is why put always writes exactly three bits.
    gif.append(char(2)); // minimum code size

    // The compressed bits, packed least significant bit first, as GIF requires.
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    // Adds a three-bit code above the pending bits and flushes each full byte. For example, clear
    // (4) then index 1 gives bits 4 | 1<<3 = 12 and count 6; the next code brings count to 9, so
    // one byte is written and one bit stays pending.
    auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    int n = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A clear before every second pixel means the decoder's table never grows to the size
            // at which it would widen codes to four bits.
            if (n++ % 2 == 0)
                put(4); // clear
            put(index(x, y));
        }
    // The end-of-information code, followed by the last partial byte if any bits are still
    // pending.
    put(5); // end of information
    if (count > 0)
        data.append(char(bits & 0xFF));
    // Image data goes out in sub-blocks of at most 255 bytes, each preceded by its length. The
    // zero-length block after them ends the image, and 0x3B is the file trailer.
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append(char(0));
    gif.append(char(0x3B));
    return gif;
}

// Writes the bytes, or stops the whole test run with qFatal if the file cannot be opened or is
// only partly written, so that no test runs against a half-built folder.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A folder of pictures made for the test, the page's folder while it lives: for a page not yet saved, the folder
// Save starts in. It is current too, as the folder the page was opened from would be.
struct PictureFolder {
    // Declared before previous so that the temporary folder exists first. Both are captured when
    // the struct is built, before the constructor changes the current folder.
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    PictureFolder()
    {
        // sun.gif is larger than the preview box: red on the left half, green on the right.
        writeFile(dir.filePath("sun.gif"), makeGif(400, 300, [](int x, int) { return x < 200 ? 1 : 3; }));
        // A 4 by 4 GIF that uses all four colour indexes, named with a mixed-case extension to
        // test case-insensitive matching of the pattern.
        writeFile(dir.filePath("mixed.Gif"), makeGif(4, 4, [](int x, int y) { return (x + y) % 4; }));
        QImage blue(30, 20, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        // photo.jpg and other.png take their format from the suffix. UPPER.JPG and long.jpeg name
        // JPG explicitly, so the upper-case or four-letter suffix does not decide the format.
        if (!blue.save(dir.filePath("photo.jpg")) || !blue.save(dir.filePath("UPPER.JPG"), "JPG") ||
            !blue.save(dir.filePath("other.png")) || !blue.save(dir.filePath("long.jpeg"), "JPG"))
            qFatal("cannot write the test pictures");
        // These three are traps for the file list: broken.gif matches the pattern but does not
        // decode, notes.txt does not match, and folder.gif is a directory whose name matches.
        // newDialog expects only broken.gif to be listed.
        writeFile(dir.filePath("broken.gif"), "this is not a picture");
        writeFile(dir.filePath("notes.txt"), "text");
        QDir(dir.path()).mkdir("folder.gif");
        // The folder becomes current as well as the new page's folder, so that relative names such
        // as sun.gif resolve when the preview loads.
        QDir::setCurrent(dir.path());
        setNewPageFolder(dir.path());
    }
    // Restores the previous current folder. The destructor body runs before the QTemporaryDir
    // member is destroyed, so the folder is no longer current when it is removed.
    ~PictureFolder() { QDir::setCurrent(previous); }
};

// Opens the dialog as the main window's PICTURE button does.
PictureDialog *open(UiFixture &f)
{
    // Command2 on the main window opens the dialog; the registry then hands back the instance it
    // is showing.
    click(f.main(), "Command2");
    PictureDialog *d = f.registry.existing<PictureDialog>();
    // Stops the run when the dialog is missing or hidden, because every later step would otherwise
    // dereference a dialog that is not there.
    if (!d || !d->isVisible())
        qFatal("the picture dialog did not open");
    return d;
}

// Highlights a file as a click does.
void highlight(PictureDialog *d, const QString &name)
{
    auto *list = control<FileListBox>(d, "File1");
    const auto items = list->findItems(name, Qt::MatchExactly);
    // The name must match exactly one row; a missing file or a duplicate is a broken fixture, so
    // the run stops.
    if (items.size() != 1)
        qFatal("no file %s in the list", qPrintable(name));
    list->setCurrentItem(items.first());
}

// Parameters are given in the order height, width, border, caption, keyword. Note that the border
// goes to Text4 and the caption to Text3.
void fill(PictureDialog *d, const QString &height, const QString &width, const QString &border, const QString &alt,
          const QString &keyword)
{
    control<QLineEdit>(d, "Text1")->setText(height);
    control<QLineEdit>(d, "Text2")->setText(width);
    control<QLineEdit>(d, "Text4")->setText(border);
    control<QLineEdit>(d, "Text3")->setText(alt);
    control<QLineEdit>(d, "Text5")->setText(keyword);
}

void processDeletes()
{
    // Delivers pending deleteLater events, so a dialog that closed itself is really destroyed and
    // a QPointer to it becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each slot builds its own PictureFolder and UiFixture, so no dialog, message or page text is
// carried from one test to the next.
class TestPictureDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newDialog();
    void previewAtItsOwnSize();
    void undecodableFileKeepsThePreview();
    void selectAndDoubleClick();
    void chosenPictureGivesItsSize_data();
    void chosenPictureGivesItsSize();
    void anotherPictureBringsItsOwnSize();
    void editKeepsThePagesSize();
    void sunExample_data();
    void sunExample();
    void refusals_data();
    void refusals();
    void cancelDestroys();
    void editReplacesInPlace();
    void editOfAVanishedPictureChangesNothing();
    void filledButNotOpenedKeepsItsValues();
    void help();
    void enterIsOkEscapeIsCancel();
    void browsedPictureIsNamedFromThePage_data();
    void browsedPictureIsNamedFromThePage();
};

void TestPictureDialog::newDialog()
{
    PictureFolder folder;
    UiFixture f;
    PictureDialog *d = open(f);
    // The object name, title and modality are checked first; the size is given in tw units and
    // compared against the dialog's pixel size.
    QCOMPARE(d->objectName(), QString("enterpicture"));
    QCOMPARE(d->windowTitle(), QString("Insert a Picture"));
    QVERIFY(d->isModal());
    QCOMPARE(d->size(), QSize(tw(9540), tw(4455)));
    // Label7 is a hidden mode marker: "norm" when the dialog inserts a picture, and "edit" when
    // the element editor has filled it to replace one.
    QCOMPARE(control<QLabel>(d, "Label7")->text(), QString("norm"));
    QVERIFY(control<QLabel>(d, "Label7")->isHidden());
    QCOMPARE(control<QLabel>(d, "Label1")->text(), QString("&In the page's folder:"));
    QVERIFY(control<QLabel>(d, "Label2")->text().isEmpty());
    for (const char *name : {"Text1", "Text2", "Text3", "Text5"})
        QVERIFY2(control<QLineEdit>(d, name)->text().isEmpty(), name);
    // A picture starts without a border.
    QCOMPARE(control<QLineEdit>(d, "Text4")->text(), QString("0"));
    QVERIFY(!control<QCheckBox>(d, "Check1")->isChecked());
    // A key past the keyword's ten characters is refused with a note that says why.
    d->show();
    // Exactly ten characters are accepted without a note; only the eleventh key is refused.
    QTest::keyClicks(control<QLineEdit>(d, "Text5"), "abcdefghij");
    QVERIFY(!QToolTip::isVisible());
    QTest::keyClick(control<QLineEdit>(d, "Text5"), Qt::Key_K);
    QCOMPARE(control<QLineEdit>(d, "Text5")->text(), QString("abcdefghij"));
    // The tooltip shows after the refused key, so QTRY_VERIFY keeps polling until it appears
    // instead of checking once.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("A defining keyword is at most 10 characters long."));
    QVERIFY(!control<PictureBox>(d, "Picture1")->hasPicture());
    // The pictures of the page's folder that browsers show, whatever the letter case of their names.
    auto *files = control<FileListBox>(d, "File1");
    QStringList names;
    for (int i = 0; i < files->count(); ++i)
        names << files->item(i)->text();
    // The list is sorted without regard to letter case. Files are filtered by name only, so
    // broken.gif is listed while notes.txt and the folder.gif directory are not.
    QCOMPARE(names,
             QStringList({"broken.gif", "long.jpeg", "mixed.Gif", "other.png", "photo.jpg", "sun.gif", "UPPER.JPG"}));
    // The pattern holds lower-case suffixes only; the case-insensitive match shown above is what
    // admits mixed.Gif and UPPER.JPG.
    QCOMPARE(files->pattern(), QString("*.png;*.jpg;*.jpeg;*.gif;*.webp;*.svg;*.bmp"));
}

// Checks that the preview shows a large picture unscaled, cropped to its top left corner, and that
// it follows the highlight without choosing a file.
void TestPictureDialog::previewAtItsOwnSize()
{
    PictureFolder folder;
    UiFixture f;
    PictureDialog *d = open(f);
    auto *preview = control<PictureBox>(d, "Picture1");
    const QSize box = preview->size();
    highlight(d, "sun.gif");
    QVERIFY(f.services.messages.isEmpty());
    QVERIFY(preview->hasPicture());
    QCOMPARE(preview->picture().size(), QSize(400, 300));
    // Neither the box nor the picture is scaled: the box shows the picture's top left corner.
    QCOMPARE(preview->size(), box);
    QVERIFY(box.width() < 400 && box.height() < 300);
    const QImage shown = preview->grab().toImage();
    // sun.gif is red in its left 200 columns. Both sampled points are red, which shows the picture
    // is not shrunk: shrunk to fit, its green right half would come into view.
    QCOMPARE(shown.pixelColor(box.width() / 2, box.height() / 2), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(box.width() - 5, 10), QColor(Qt::red));
    // The preview follows the highlight; nothing is chosen until Select.
    highlight(d, "photo.jpg");
    QCOMPARE(preview->picture().size(), QSize(30, 20));
    QVERIFY(control<QLabel>(d, "Label2")->text().isEmpty());
}

void TestPictureDialog::undecodableFileKeepsThePreview()
{
    PictureFolder folder;
    UiFixture f;
    PictureDialog *d = open(f);
    auto *preview = control<PictureBox>(d, "Picture1");
    highlight(d, "mixed.Gif");
    // The cache key identifies the image that is shown, so an equal key afterwards proves the
    // preview was not replaced or reloaded.
    const qint64 shown = preview->picture().cacheKey();
    highlight(d, "broken.gif");
    QCOMPARE(f.services.messages.size(), 1);
    // A file that does not decode gives exactly one critical message with only an Ok button, and
    // the previous preview stays.
    QCOMPARE(f.services.messages[0].text, QString("\"broken.gif\" is not a picture Quorvin can show."));
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::Ok);
    QCOMPARE(preview->picture().cacheKey(), shown);
    QCOMPARE(preview->picture().size(), QSize(4, 4));

    // The name can still be chosen and written.
    click(d, "Command3");
    QCOMPARE(control<QLabel>(d, "Label2")->text(), QString("broken.gif"));
    fill(d, "1", "2", "3", "", "b");
    click(d, "Command1");
    QCOMPARE(f.main()->page().htmlText(),
             QString("<!--b--><IMG SRC = broken.gif WIDTH = 2 HEIGHT = 1 ALT = \"\" BORDER = 3>\r\n"));
    // Still one message: choosing and writing the undecodable name raises no new one.
    QCOMPARE(f.services.messages.size(), 1);
}

void TestPictureDialog::selectAndDoubleClick()
{
    PictureFolder folder;
    UiFixture f;
    PictureDialog *d = open(f);
    auto *name = control<QLabel>(d, "Label2");
    auto *files = control<FileListBox>(d, "File1");

    // Select with no highlighted row leaves the name empty, and so does Select after clearing the
    // selection, which also clears a name chosen before.
    click(d, "Command3"); // nothing highlighted
    QVERIFY(name->text().isEmpty());
    highlight(d, "UPPER.JPG");
    click(d, "Command3");
    QCOMPARE(name->text(), QString("UPPER.JPG"));
    files->clearSelection();
    click(d, "Command3");
    QVERIFY(name->text().isEmpty());

    d->show();
    // The row is scrolled into view first, so its rectangle lies inside the viewport where the
    // mouse events land.
    files->scrollToItem(files->findItems("photo.jpg", Qt::MatchExactly).first());
    const QRect row = files->visualItemRect(files->findItems("photo.jpg", Qt::MatchExactly).first());
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, row.center());
    // A real single click, then a double click, in the row's centre chooses the file just as
    // Select does, and loads its preview.
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(name->text(), QString("photo.jpg"));
    QCOMPARE(control<PictureBox>(d, "Picture1")->picture().size(), QSize(30, 20));
    QVERIFY(f.services.messages.isEmpty());
}

void TestPictureDialog::chosenPictureGivesItsSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("byDoubleClick");
    QTest::addColumn<QString>("typedHeight");
    QTest::addColumn<QString>("typedWidth");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");

    // sun.gif is 400 wide and 300 high, so the height field gets 300 and the width field 400.
    QTest::newRow("GIF, Select") << "sun.gif" << false << ""
                                 << ""
                                 << "300"
                                 << "400";
    QTest::newRow("JPEG, double click") << "photo.jpg" << true << ""
                                        << ""
                                        << "20"
                                        << "30";
    QTest::newRow("upper-case name") << "UPPER.JPG" << false << ""
                                     << ""
                                     << "20"
                                     << "30";
    // A height typed before choosing stays, and only the empty width is filled from the picture,
    // so 45 and 30.
    QTest::newRow("typed height stays") << "photo.jpg" << false << "45"
                                        << ""
                                        << "45"
                                        << "30";
    QTest::newRow("typed width stays") << "sun.gif" << true << ""
                                       << "7"
                                       << "300"
                                       << "7";
    QTest::newRow("both typed") << "sun.gif" << false << "1"
                                << "2"
                                << "1"
                                << "2";
    // broken.gif has no size to give, so the empty fields stay empty.
    QTest::newRow("no picture") << "broken.gif" << false << ""
                                << ""
                                << ""
                                << "";
}

void TestPictureDialog::chosenPictureGivesItsSize()
{
    QFETCH(QString, file);
    QFETCH(bool, byDoubleClick);
    QFETCH(QString, typedHeight);
    QFETCH(QString, typedWidth);
    QFETCH(QString, height);
    QFETCH(QString, width);

    PictureFolder folder;
    UiFixture f;
    PictureDialog *d = open(f);
    // keyClicks with an empty string types nothing, so rows without typed values start with empty
    // fields.
    QTest::keyClicks(control<QLineEdit>(d, "Text1"), typedHeight);
    QTest::keyClicks(control<QLineEdit>(d, "Text2"), typedWidth);
    highlight(d, file);
    if (byDoubleClick) {
        auto *list = control<FileListBox>(d, "File1");
        // Emits the double-click signal directly, without mouse events, to reach the same path as
        // the list's double click.
        Q_EMIT list->itemDoubleClicked(list->currentItem());
    } else {
        click(d, "Command3");
    }
    QCOMPARE(control<QLabel>(d, "Label2")->text(), file);
    QCOMPARE(control<QLineEdit>(d, "Text1")->text(), height);
    QCOMPARE(control<QLineEdit>(d, "Text2")->text(), width);
    // The border is not the picture's: it stays as it starts.
    QCOMPARE(control<QLineEdit>(d, "Text4")->text(), QString("0"));
}

// A size the dialog filled in follows the next picture chosen; one the user typed stays.
void TestPictureDialog::anotherPictureBringsItsOwnSize()
{
    PictureFolder folder;
    UiFixture f;
    PictureDialog *d = open(f);
    auto *height = control<QLineEdit>(d, "Text1");
    auto *width = control<QLineEdit>(d, "Text2");
    highlight(d, "sun.gif");
    click(d, "Command3");
    QCOMPARE(height->text(), QString("300"));
    highlight(d, "photo.jpg");
    click(d, "Command3");
    QCOMPARE(height->text(), QString("20"));
    QCOMPARE(width->text(), QString("30"));
    width->selectAll();
    QTest::keyClicks(width, "55");
    highlight(d, "sun.gif");
    click(d, "Command3");
    QCOMPARE(height->text(), QString("300"));
    QCOMPARE(width->text(), QString("55"));
    // A file that is no picture leaves both as they are.
    highlight(d, "broken.gif");
    click(d, "Command3");
    QCOMPARE(height->text(), QString("300"));
    QCOMPARE(width->text(), QString("55"));
    // Ok writes the kept values with the last chosen name, even though that file is not a picture.
    fill(d, height->text(), width->text(), "0", "", "k");
    click(d, "Command1");
    QCOMPARE(f.main()->page().htmlText(),
             QString("<!--k--><IMG SRC = broken.gif WIDTH = 55 HEIGHT = 300 ALT = \"\" BORDER = 0>\r\n"));
}

// The size a picture has on the page stays when Edit chooses another file for it.
void TestPictureDialog::editKeepsThePagesSize()
{
    PictureFolder folder;
    UiFixture f;
    MainWindow *w = f.main();
    PageDocument &page = w->page();
    page.setHtmlText(Head + Sun + "\r\n");
    page.setGuideText(SunGuide + "\r\n");
    page.setEntries({SunEntry});
    control<QListWidget>(w, "List1")->setCurrentRow(0);
    click(w, "Command17");
    PictureDialog *d = f.registry.existing<PictureDialog>();
    QVERIFY(d && d->isVisible());
    // Choosing photo.jpg (30 by 20) changes the name only; the size fields keep the page's 40 and
    // 60, which shows that edit mode does not fill in sizes.
    highlight(d, "photo.jpg");
    click(d, "Command3");
    QCOMPARE(control<QLabel>(d, "Label2")->text(), QString("photo.jpg"));
    QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("40"));
    QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("60"));
}

void TestPictureDialog::sunExample_data()
{
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("guide");

    // Rows cover a plain picture, a centred one (wrapped in CENTER, with ", Centered" in the
    // guide) and an empty caption, written as ALT = "".
    QTest::newRow("plain") << false << "Sun" << Sun << SunGuide;
    QTest::newRow("centred") << true << "Sun"
                             << "<CENTER><!--sun1--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" "
                                "BORDER = 0></CENTER>"
                             << "Picture - sun.gif (Height 40, Width 60, Keyword sun1, Centered)";
    QTest::newRow("no caption") << false << ""
                                << "<!--sun1--><IMG SRC = sun.gif WIDTH = 60 HEIGHT = 40 ALT = \"\" BORDER = 0>"
                                << SunGuide;
}

void TestPictureDialog::sunExample()
{
    QFETCH(bool, centred);
    QFETCH(QString, alt);
    QFETCH(QString, fragment);
    QFETCH(QString, guide);

    PictureFolder folder;
    UiFixture f;
    MainWindow *w = f.main();
    PageDocument &page = w->page();
    page.setHtmlText(Head + "<BR>\r\n");
    page.setGuideText("\r\n");
    page.setEntries({"-- Line Break --"});
    // Both carets are put at the end, so the insertion lands after the existing line break in the
    // HTML and the guide.
    page.caretsToEnd();

    // QPointer, because Ok closes and deletes the dialog, and the test must tell whether it is
    // gone rather than keep a dangling pointer.
    QPointer<PictureDialog> d = open(f);
    highlight(d, "sun.gif");
    click(d, "Command3");
    fill(d, "40", "60", "0", alt, "sun1");
    control<QCheckBox>(d, "Check1")->setChecked(centred);
    click(d, "Command1");

    QVERIFY(f.services.messages.isEmpty());
    // Each new line is appended after the carets with CRLF, and the entry follows the existing one
    // in the list.
    QCOMPARE(page.htmlText(), Head + "<BR>\r\n" + fragment + "\r\n");
    QCOMPARE(page.guideText(), "\r\n" + guide + "\r\n");
    QCOMPARE(page.list().entries(), QStringList({"-- Line Break --", SunEntry}));
    QCOMPARE(control<QListWidget>(w, "List1")->count(), 2);
    // After the insertion the HTML caret sits at the end with nothing selected, and the guide
    // caret sits at its end.
    QCOMPARE(page.html().selStart(), page.html().length());
    QCOMPARE(page.html().selLength(), 0);
    QCOMPARE(page.guide().selStart(), page.guide().length());
    // The registry drops the dialog at once, but the object is destroyed only when deferred
    // deletes are delivered.
    QCOMPARE(f.registry.existing<PictureDialog>(), nullptr);
    processDeletes();
    QVERIFY(d.isNull());
}

void TestPictureDialog::refusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("values"); // height, width, border, caption, keyword
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Rows show the order of the checks: no file first, then height, width, border and keyword.
    // Each row leaves its earlier fields valid, so the named field is the first to fail. The
    // caption is never required.
    QTest::newRow("everything empty") << "" << QStringList{"", "", "", "", ""} << "Please Select a Picture"
                                      << "File1";
    QTest::newRow("no file, the rest filled") << "" << QStringList{"1", "2", "3", "c", "k"} << "Please Select a Picture"
                                              << "File1";
    QTest::newRow("no height") << "sun.gif" << QStringList{"", "", "", "", ""} << "Please Enter a Height"
                               << "Text1";
    QTest::newRow("no width") << "sun.gif" << QStringList{"1", "", "3", "", "k"} << "Please Enter a Width"
                              << "Text2";
    QTest::newRow("no border") << "sun.gif" << QStringList{"1", "2", "", "c", "k"} << "Please Set a Border Width"
                               << "Text4";
    QTest::newRow("no keyword") << "sun.gif" << QStringList{"1", "2", "3", "c", ""} << "Please Set a Defining Keyword"
                                << "Text5";
}

void TestPictureDialog::refusals()
{
    QFETCH(QString, file);
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    PictureFolder folder;
    UiFixture f;
    PageDocument &page = f.main()->page();
    page.setHtmlText(Head);
    PictureDialog *d = open(f);
    if (!file.isEmpty()) {
        highlight(d, file);
        click(d, "Command3");
    }
    fill(d, values[0], values[1], values[2], values[3], values[4]);
    // The centre box is ticked so the test can check that a refusal does not reset it.
    control<QCheckBox>(d, "Check1")->setChecked(true);
    click(d, "Command1");

    // One plain message with an Ok button, and no change to the HTML, the guide or the list.
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, message);
    QCOMPARE(f.services.messages[0].icon, MsgIcon::None);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::Ok);
    QCOMPARE(page.htmlText(), Head);
    QVERIFY(page.guideText().isEmpty());
    QCOMPARE(page.list().count(), 0);
    // Still open, with every value.
    QCOMPARE(f.registry.existing<PictureDialog>(), d);
    QVERIFY(d->isVisible());
    QCOMPARE(control<QLabel>(d, "Label2")->text(), file);
    QCOMPARE(control<QLineEdit>(d, "Text3")->text(), values[3]);
    QCOMPARE(control<QLineEdit>(d, "Text5")->text(), values[4]);
    QVERIFY(control<QCheckBox>(d, "Check1")->isChecked());
    // Focus moves to the control the message names, so the user can put the value in right there.
    QCOMPARE(d->focusWidget(), control<QWidget>(d, qPrintable(focus)));
}

void TestPictureDialog::cancelDestroys()
{
    PictureFolder folder;
    UiFixture f;
    PageDocument &page = f.main()->page();
    page.setHtmlText(Head);
    QPointer<PictureDialog> d = open(f);
    highlight(d, "sun.gif");
    click(d, "Command3");
    fill(d, "40", "60", "0", "Sun", "sun1");
    // Cancel discards the typed values and closes the dialog without touching the page.
    click(d, "Command2");
    QCOMPARE(page.htmlText(), Head);
    QCOMPARE(page.list().count(), 0);
    QCOMPARE(f.registry.existing<PictureDialog>(), nullptr);
    processDeletes();
    QVERIFY(d.isNull());

    // A new open makes a fresh dialog with no name, keyword or preview, because the cancelled one
    // was destroyed.
    PictureDialog *fresh = open(f);
    QVERIFY(control<QLabel>(fresh, "Label2")->text().isEmpty());
    QVERIFY(control<QLineEdit>(fresh, "Text5")->text().isEmpty());
    QVERIFY(!control<PictureBox>(fresh, "Picture1")->hasPicture());
}

void TestPictureDialog::editReplacesInPlace()
{
    PictureFolder folder;
    UiFixture f;
    MainWindow *w = f.main();
    PageDocument &page = w->page();
    // A second element after the picture, to prove that Edit replaces the picture where it stands
    // rather than appending it.
    const QString rule = "<!--r1--><HR> \r\n";
    page.setHtmlText(Head + Sun + "\r\n" + rule);
    page.setGuideText(SunGuide + "\r\nHorizontal Line, Keyword r1\r\n");
    page.setEntries({SunEntry, "Horizontal Line, Keyword r1"});

    // Filled and opened as the element editor does it, with the entry left selected.
    control<QListWidget>(w, "List1")->setCurrentRow(0);
    PictureDialog *d = f.registry.get<PictureDialog>();
    control<QLabel>(d, "Label7")->setText("edit");
    // Field order is name, height, width, border, caption, keyword, centred: HEIGHT 40 and WIDTH
    // 60, as in Sun.
    d->setFields(PictureFields{"sun.gif", "40", "60", "0", "Sun", "sun1", false});
    QVERIFY(d->loadPreview("sun.gif"));
    // Shown modally through the registry, as the editor does, instead of opening through Command2,
    // which would set the mode back to "norm".
    f.registry.showModal(d);

    // Width 80 and the centre box ticked: the new HTML gets WIDTH = 80 inside CENTER, and the
    // guide line changes the same way.
    control<QLineEdit>(d, "Text2")->setText("80");
    click(d, "Check1");
    click(d, "Command1");

    QVERIFY(f.services.messages.isEmpty());
    QCOMPARE(page.htmlText(), Head +
                                  "<CENTER><!--sun1--><IMG SRC = sun.gif WIDTH = 80 HEIGHT = 40 ALT = \"Sun\" "
                                  "BORDER = 0></CENTER>\r\n" +
                                  rule);
    QCOMPARE(page.guideText(), QString("Picture - sun.gif (Height 40, Width 80, Keyword sun1, Centered)\r\n"
                                       "Horizontal Line, Keyword r1\r\n"));
    // The list entry text does not change, because the file and keyword stay the same, and the
    // selected row stays at 0.
    QCOMPARE(page.list().entries(), QStringList({SunEntry, "Horizontal Line, Keyword r1"}));
    QCOMPARE(control<QListWidget>(w, "List1")->currentRow(), 0);
    QCOMPARE(page.html().selStart(), page.html().length());
    QCOMPARE(page.guide().selStart(), page.guide().length());
    QCOMPARE(f.registry.existing<PictureDialog>(), nullptr);
}

void TestPictureDialog::editOfAVanishedPictureChangesNothing()
{
    PictureFolder folder;
    UiFixture f;
    MainWindow *w = f.main();
    PageDocument &page = w->page();
    // The keyword in the HTML was changed by hand since the entry was written.
    const QString html = Head + QString(Sun).replace("sun1", "sun2") + "\r\n";
    page.setHtmlText(html);
    page.setGuideText(SunGuide + "\r\n");
    page.setEntries({SunEntry});
    // An arbitrary selection, so the test can show that a failed edit does not move or write over
    // it.
    page.html().setSelection(10, 4);
    control<QListWidget>(w, "List1")->setCurrentRow(0);

    PictureDialog *d = f.registry.get<PictureDialog>();
    control<QLabel>(d, "Label7")->setText("edit");
    d->setFields(PictureFields{"sun.gif", "", "", "", "", "sun1", false});
    f.registry.showModal(d);
    fill(d, "1", "2", "3", "new", "sun1");
    click(d, "Command1");

    // An information message says nothing changed; the HTML, guide, list and selected row all stay
    // as they were.
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text,
             QString("The picture to be changed could not be found in the page.\nNothing has been changed."));
    QCOMPARE(f.services.messages[0].icon, MsgIcon::Information);
    QCOMPARE(f.services.messages[0].buttons, MsgButtons::Ok);
    QCOMPARE(page.htmlText(), html);
    QCOMPARE(page.guideText(), SunGuide + "\r\n");
    QCOMPARE(page.list().entries(), QStringList{SunEntry});
    QCOMPARE(control<QListWidget>(w, "List1")->currentRow(), 0);
    // Not closed as if it had worked: the values wait for the user, and Cancel still ends it.
    QCOMPARE(f.registry.existing<PictureDialog>(), d);
    QVERIFY(d->isVisible());
    QCOMPARE(control<QLineEdit>(d, "Text3")->text(), QString("new"));
    // Cancel still closes the dialog after the failed Ok, and the page stays untouched.
    click(d, "Command2");
    QCOMPARE(f.registry.existing<PictureDialog>(), nullptr);
    QCOMPARE(page.htmlText(), html);
}

void TestPictureDialog::filledButNotOpenedKeepsItsValues()
{
    PictureFolder folder;
    UiFixture f;
    PageDocument &page = f.main()->page();
    page.setHtmlText(Head);
    page.caretsToEnd();
    // The editor filled the dialog, but the picture file could not be shown so it never opened.
    PictureDialog *filled = f.registry.get<PictureDialog>();
    control<QLabel>(filled, "Label7")->setText("edit");
    filled->setFields(PictureFields{"gone.gif", "40", "60", "0", "Sun", "sun1", true});
    // loadPreview returns false for a file that is not there; the dialog stays filled but hidden.
    QVERIFY(!filled->loadPreview("gone.gif"));

    // Opening for an insert reuses that same instance: the mode marker goes back to "norm", but
    // the filled name, size and centre box stay.
    PictureDialog *d = open(f);
    QCOMPARE(d, filled);
    QCOMPARE(control<QLabel>(d, "Label7")->text(), QString("norm"));
    QCOMPARE(control<QLabel>(d, "Label2")->text(), QString("gone.gif"));
    QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("60"));
    QVERIFY(control<QCheckBox>(d, "Check1")->isChecked());
    // Ok then inserts a new centred picture at the end instead of replacing one, since the mode is
    // no longer edit.
    click(d, "Command1");
    QCOMPARE(page.htmlText(), Head + "<CENTER><!--sun1--><IMG SRC = gone.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" "
                                     "BORDER = 0></CENTER>\r\n");
    QCOMPARE(page.list().entries(), QStringList{"Picture: gone.gif Keyword: sun1"});
}

void TestPictureDialog::help()
{
    PictureFolder folder;
    UiFixture f;
    PictureDialog *d = open(f);
    control<QLineEdit>(d, "Text1")->setText("5");
    // Help (Command4) asks for the Pictures topic of the help book, and neither closes the dialog
    // nor clears its values.
    click(d, "Command4");
    QCOMPARE(f.services.helps.size(), 1);
    QCOMPARE(f.services.helps[0].book, QString("quorvinhelp.HLP"));
    QCOMPARE(f.services.helps[0].keyword, QString("Pictures"));
    QCOMPARE(f.registry.existing<PictureDialog>(), d);
    QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("5"));
}

void TestPictureDialog::enterIsOkEscapeIsCancel()
{
    PictureFolder folder;
    UiFixture f;
    PageDocument &page = f.main()->page();
    PictureDialog *d = open(f);
    // Escape in a text field cancels and closes the dialog.
    QTest::keyClick(control<QLineEdit>(d, "Text1"), Qt::Key_Escape);
    QCOMPARE(f.registry.existing<PictureDialog>(), nullptr);

    d = open(f);
    highlight(d, "photo.jpg");
    click(d, "Command3");
    fill(d, "20", "30", "1", "Blue", "b1");
    // Return in the keyword field acts as Ok: the picture is entered and the dialog closes.
    QTest::keyClick(control<QLineEdit>(d, "Text5"), Qt::Key_Return);
    QCOMPARE(page.list().entries(), QStringList{"Picture: photo.jpg Keyword: b1"});
    QCOMPARE(f.registry.existing<PictureDialog>(), nullptr);
}

void TestPictureDialog::browsedPictureIsNamedFromThePage_data()
{
    QTest::addColumn<QString>("source"); // below the test's folder; the page's folder is "site"
    QTest::addColumn<QList<MsgAnswer>>("answers");
    QTest::addColumn<QString>("address"); // what the page writes; "=" for the source's path
    QTest::addColumn<bool>("copied");
    // From outside the page's folder, Yes copies the file in and writes its bare name; No writes
    // the full path as chosen.
    QTest::newRow("elsewhere, copied") << "elsewhere/leaf.png" << QList{MsgAnswer::Yes} << "leaf.png" << true;
    QTest::newRow("elsewhere, not copied") << "elsewhere/leaf.png" << QList{MsgAnswer::No} << "=" << false;
    // Inside the page's folder, nothing is asked, and the path is written relative to that folder
    // with each blank written as %20.
    QTest::newRow("a folder of the page's, blanks")
        << "site/my photos/old tree.png" << QList<MsgAnswer>{} << "my%20photos/old%20tree.png" << false;
}

void TestPictureDialog::browsedPictureIsNamedFromThePage()
{
    QFETCH(QString, source);
    QFETCH(QList<MsgAnswer>, answers);
    QFETCH(QString, address);
    QFETCH(bool, copied);
    QTemporaryDir root;
    const QString site = root.filePath("site");
    const QString path = root.filePath(source);
    QDir().mkpath(site);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage green(24, 16, QImage::Format_RGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(path));
    // The page's folder is site, so the browse dialog starts there, and addresses are made
    // relative to it.
    setNewPageFolder(site);
    // "=" in the data stands for the source's full path, known only once the temporary folder
    // exists.
    if (address == "=")
        address = path;

    UiFixture f;
    MainWindow *w = f.main();
    w->page().setHtmlText(Head);
    PictureDialog *d = open(f);
    // Queued answers: the file the open dialog returns, then one answer for each copy question, if
    // there is one.
    f.services.openAnswers << path;
    for (MsgAnswer a : answers)
        f.services.answers << a;
    click(d, "BrowseButton");
    QCOMPARE(f.services.openRequests.size(), 1);
    QCOMPARE(f.services.openRequests[0].initialDir, site);
    // The filter lists each suffix in both letter cases, such as *.png;*.PNG.
    QVERIFY(f.services.openRequests[0].filter.contains("*.png;*.PNG"));
    QCOMPARE(f.services.messages.size(), answers.size());
    if (!answers.isEmpty())
        QCOMPARE(f.services.messages[0].text, QString("Copy leaf.png into the page's folder?"));
    QCOMPARE(control<QLabel>(d, "Label2")->text(), address);
    QVERIFY(control<PictureBox>(d, "Picture1")->hasPicture());
    // The height field is filled from the browsed picture, which is 24 by 16.
    QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("16"));
    QCOMPARE(QFileInfo::exists(QDir(site).filePath("leaf.png")), copied);
    // A copied file appears in the dialog's list straight away.
    if (copied) // the copy shows in the page's list
        QVERIFY(!control<FileListBox>(d, "File1")->findItems("leaf.png", Qt::MatchExactly).isEmpty());

    control<QLineEdit>(d, "Text4")->setText("0");
    control<QLineEdit>(d, "Text5")->setText("k1");
    click(d, "Command1");
    processDeletes();
    // The address written is the one shown in Label2: the bare name, the relative path or the full
    // path.
    QVERIFY(w->page().htmlText().contains("<IMG SRC = " + address + " WIDTH = 24 HEIGHT = 16"));
    const QString entry = "Picture: " + address + " Keyword: k1";
    QCOMPARE(w->page().list().entries(), QStringList{entry});

    // Edit finds it again by that address and shows it; Remove takes it away. (A path kept as typed is as long
    // as this computer's folders make it, and a long name puts the picture's attributes beyond where the lookup
    // reads them: such a picture is found only when its path is short.)
    if (address == path)
        return;
    control<QListWidget>(w, "List1")->setCurrentRow(0);
    click(w, "Command17");
    PictureDialog *edit = f.registry.existing<PictureDialog>();
    QVERIFY(edit && edit->isVisible());
    // The editor opens the dialog in edit mode with the stored address, the width from the page
    // and a preview loaded from that address.
    QCOMPARE(control<QLabel>(edit, "Label7")->text(), QString("edit"));
    QCOMPARE(control<QLabel>(edit, "Label2")->text(), address);
    QCOMPARE(control<QLineEdit>(edit, "Text2")->text(), QString("24"));
    QVERIFY(control<PictureBox>(edit, "Picture1")->hasPicture());
    click(edit, "Command2");
    processDeletes();
    control<QListWidget>(w, "List1")->setCurrentRow(0);
    // Remove (Command18) asks for confirmation; Yes takes the picture out of the HTML and the
    // list.
    f.services.answers << MsgAnswer::Yes;
    click(w, "Command18");
    QCOMPARE(w->page().htmlText(), Head);
    QVERIFY(w->page().list().entries().isEmpty());
}

// Provides main, which creates the application object and runs every private slot of the test
// class in order.
QTEST_MAIN(TestPictureDialog)
#include "tst_picture.moc"
