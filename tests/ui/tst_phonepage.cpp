#include "FileListBox.h"
#include "MainWindow.h"
#include "PageHead.h"
#include "PhoneBrowser.h"
#include "PictureDialog.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// Texts as a German, a Chinese and a smiling user type them (pasted whole: one key press can't
// carry a character outside the basic plane).
const QStringList Texts = {QStringLiteral("Grüße aus Köln, schön, dass Sie da sind!"),
                           QStringLiteral("你好，世界！欢迎光临。"), QStringLiteral("Ein Lächeln 😀 für alle")};
const QString LongText = QStringLiteral(
    "Dies ist ein langer Absatz ohne Zeilenumbruch, wie ihn jemand über den Urlaub schreibt: über den Strand, die "
    "Stadt, das Essen und das Wetter, bis er viel breiter ist als jedes Telefon.");

// A picture of leaves: its average is a leaf green.
QImage leaves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, (x / 10 + y / 10) % 2 ? QColor(70, 150, 40) : QColor(110, 170, 60));
    return image;
}

void chooseColour(QWidget *dialog, const char *name, const QString &colour)
{
    auto *box = control<QComboBox>(dialog, name);
    const int index = box->findText(colour, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(colour));
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

void chooseLanguage(QWidget *dialog, const QString &tag)
{
    auto *box = control<QComboBox>(dialog, "Combo5");
    const int index = box->findData(tag);
    QVERIFY2(index >= 0, qPrintable(tag));
    box->setCurrentIndex(index);
}

QString warning(QWidget *dialog)
{
    auto *label = control<QLabel>(dialog, "Label16");
    return label->isVisible() ? label->text() : QString();
}

} // namespace

class TestPhonePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pageMadeInTheWindowsReadsOnAPhone();
    void contrastWarningsInTheWizard();
    void titleBackgroundDialogOnAnOldPage();

private:
    QTemporaryDir m_work;
    QString m_home;
};

void TestPhonePage::init()
{
    m_home = QDir::currentPath();
    QVERIFY(leaves(1200, 800).save(m_work.filePath("wide.jpg"), "JPG"));
    QVERIFY(leaves(64, 64).save(m_work.filePath("leaves.jpg"), "JPG"));
    QDir::setCurrent(m_work.path());
    // The page is not saved yet: its pictures are in the folder Save starts in.
    setNewPageFolder(m_work.path());
}

void TestPhonePage::cleanup()
{
    QDir::setCurrent(m_home);
    QLocale::setDefault(QLocale::c());
}

// A page made as a user makes it, on a German desktop: texts in German, Chinese and with an emoji,
// a long paragraph and a picture 1200 pixels wide; saved, and read by a phone from the file and
// from a web server that names no character set.
void TestPhonePage::pageMadeInTheWindowsReadsOnAPhone()
{
    if (const QString missing = phone::missingReader(); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    UiFixture f;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    f.services.fonts = {"DejaVu Sans", "DejaVu Serif"};
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    click(splash, "Command1");
    StartUpWizard *wizard = f.registry.get<StartUpWizard>();
    // The desktop's language is offered.
    QCOMPARE(control<QComboBox>(wizard, "Combo5")->currentData().toString(), QString("de"));
    control<QLineEdit>(wizard, "Text1")->setText("Grüße 你好 😀");
    click(wizard, "Command1");
    MainWindow *w = f.main();
    QVERIFY(w->page().htmlText().startsWith("<HTML LANG=de>\r\n<HEAD>\r\n"));

    for (const QString &typed : Texts + QStringList{LongText}) {
        click(w, "Command1");
        TextDialog *text = f.registry.existing<TextDialog>();
        auto *box = control<QPlainTextEdit>(text, "Text1");
        box->clear();
        box->insertPlainText(typed);
        click(text, "Command1");
        QVERIFY2(f.services.messages.isEmpty(), qPrintable(f.services.lastMessage()));
    }

    click(w, "Command2");
    PictureDialog *picture = f.registry.existing<PictureDialog>();
    auto *files = control<FileListBox>(picture, "File1");
    files->setCurrentItem(files->findItems("wide.jpg", Qt::MatchExactly).value(0));
    click(picture, "Command3");
    QCOMPARE(control<QLineEdit>(picture, "Text2")->text(), QString("1200"));
    // The border box starts at 0.
    QCOMPARE(control<QLineEdit>(picture, "Text4")->text(), QString("0"));
    QTest::keyClicks(control<QLineEdit>(picture, "Text5"), "wide");
    click(picture, "Command1");

    f.services.saveAnswers << m_work.filePath("phone.html");
    click(w, "Command10");
    QVERIFY2(f.services.messages.isEmpty(), qPrintable(f.services.lastMessage()));

    phone::PageServer server(m_work.path());
    if (!server.ready())
        QSKIP("the web server (python3 -m http.server) could not start");
    QString error;
    const QJsonArray found = phone::readPages(
        {phone::job(QUrl::fromLocalFile(m_work.filePath("phone.html")).toString(), "phone"),
         phone::job(server.url("phone.html"), "phone"), phone::job(server.url("phone.html"), "desktop")},
        &error);
    QVERIFY2(found.size() == 3, qPrintable(error));
    for (const QJsonValue &result : found) {
        const QJsonObject page = result.toObject();
        QCOMPARE(page["charset"].toString(), QString("UTF-8"));
        QCOMPARE(page["lang"].toString(), QString("de"));
        const QJsonArray texts = page["texts"].toArray();
        QCOMPARE(texts.size(), 4);
        for (int i = 0; i < Texts.size(); ++i)
            QCOMPARE(texts[i]["text"].toString(), Texts[i]);
        QCOMPARE(texts[3]["text"].toString(), LongText);
        QVERIFY(page["scrollWidth"].toInt() <= page["innerWidth"].toInt());
        const QJsonObject wide = page["pictures"][0].toObject();
        QCOMPARE(wide["naturalWidth"].toInt(), 1200);
        QVERIFY(wide["right"].toInt() <= page["innerWidth"].toInt());
        // Shrunk, the picture keeps its proportions.
        QVERIFY(qAbs(wide["height"].toInt() * 3 - wide["width"].toInt() * 2) <= 3);
    }
    for (const QJsonValue &result : {found[0], found[1]}) {
        const QJsonObject page = result.toObject();
        QCOMPARE(page["innerWidth"].toInt(), 390);
        QCOMPARE(page["scale"].toDouble(), 1.0);
        QVERIFY(page["texts"][3]["lines"].toInt() > 1);
    }
}

// The sample shows the background picture, and a text colour that is hard to read on it is named
// beside the sample with a colour that reads; Ok still writes the page as chosen.
void TestPhonePage::contrastWarningsInTheWizard()
{
    UiFixture f;
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    click(splash, "Command1");
    StartUpWizard *wizard = f.registry.get<StartUpWizard>();
    QVERIFY(wizard->isVisible());
    QCOMPARE(warning(wizard), QString());
    QVERIFY(control<QLabel>(wizard, "Image1")->isHidden());

    chooseColour(wizard, "Combo1", "Dark Green");
    QCOMPARE(warning(wizard), QString()); // dark green reads on white
    click(wizard, "Check1");
    QTest::keyClicks(control<QLineEdit>(wizard, "Text2"), "leaves.jpg");
    QVERIFY(control<QLabel>(wizard, "Image1")->isVisible());
    QVERIFY2(warning(wizard).startsWith("Dark Green is hard to read here: contrast 1."), qPrintable(warning(wizard)));
    QVERIFY(warning(wizard).endsWith("Try Black."));
    // Beside the sample, inside the window.
    const QRect sample = control<QLabel>(wizard, "Shape1")->geometry();
    const QRect note = control<QLabel>(wizard, "Label16")->geometry();
    QVERIFY(note.left() >= sample.right() && note.right() < wizard->width());

    chooseColour(wizard, "Combo1", "Black");
    QCOMPARE(warning(wizard), QString());
    chooseColour(wizard, "Combo1", "Dark Green");
    click(wizard, "Check1"); // the picture off: dark green on white reads again
    QCOMPARE(warning(wizard), QString());
    QVERIFY(control<QLabel>(wizard, "Image1")->isHidden());
    click(wizard, "Check1");
    click(wizard, "Command1"); // a warning, never a refusal
    QVERIFY(f.main()->page().htmlText().contains("<BODY TEXT=#008000 BGCOLOR=#FFFFFF BACKGROUND=leaves.jpg "));
}

// A page written before the phone lines opens as it was; the title/background dialog shows that it
// names no language, warns of a text already on the page that its new background makes hard to
// read, and its Ok gives the page the phone lines and the chosen language.
void TestPhonePage::titleBackgroundDialogOnAnOldPage()
{
    const QString old =
        "<HEAD>\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF "
        "LINK=#008000 VLINK=#FF0000>\r\n<PRE><FONT FACE=Arial COLOR=#008000 SIZE=3>Hello</FONT></PRE>\r\n";
    UiFixture f;
    MainWindow *w = f.main();
    w->page().setHtmlText(old);
    click(w, "Command14");
    auto *dialog = f.registry.existing<TitleBackgroundDialog>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(control<QComboBox>(dialog, "Combo5")->currentData().toString(), QString());
    QCOMPARE(control<QComboBox>(dialog, "Combo5")->currentText(), QString("Not given"));
    QCOMPARE(warning(dialog), QString());
    click(dialog, "Check1");
    QTest::keyClicks(control<QLineEdit>(dialog, "Text2"), "leaves.jpg");
    QVERIFY2(warning(dialog).startsWith("Text in Dark Green is hard to read here"), qPrintable(warning(dialog)));
    chooseLanguage(dialog, "zh");
    click(dialog, "Command1");
    QVERIFY2(f.services.messages.isEmpty(), qPrintable(f.services.lastMessage()));
    const QString html = w->page().htmlText();
    QVERIFY2(html.startsWith("<HTML LANG=zh>\r\n<HEAD>\r\n<TITLE>Old</TITLE>\r\n" + phoneHeadLines() + "</HEAD>\r\n"),
             qPrintable(html));
    QVERIFY(html.endsWith("<PRE><FONT FACE=Arial COLOR=#008000 SIZE=3>Hello</FONT></PRE>\r\n"));

    // Opened again, the dialog reads the language back.
    click(w, "Command14");
    dialog = f.registry.existing<TitleBackgroundDialog>();
    QCOMPARE(control<QComboBox>(dialog, "Combo5")->currentData().toString(), QString("zh"));
}

QTEST_MAIN(TestPhonePage)
#include "tst_phonepage.moc"
