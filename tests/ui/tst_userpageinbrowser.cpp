#include "FileListBox.h"
#include "HeadlessBrowser.h"
#include "LinkDialog.h"
#include "MainWindow.h"
#include "PictureDialog.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "TextDialog.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// Chooses an entry of a font box as the user does from its list.
void chooseFont(QWidget *dialog, const QString &family)
{
    auto *box = control<QComboBox>(dialog, "Combo1");
    const int index = box->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(family));
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
    Q_EMIT box->textActivated(family);
}

// What the browser makes of the page: the family of each font element by its text, the
// background sound, and the first picture with its own size and the size it is shown at.
const QString Probe = QStringLiteral(
    "var fonts = {};"
    "document.querySelectorAll('font').forEach(function (f) {"
    "  fonts[f.textContent] = getComputedStyle(f).fontFamily.replace(/\"/g, ''); });"
    "var audio = document.querySelectorAll('audio'); var a = audio[0];"
    "var img = document.querySelector('img');"
    "return {fonts: fonts, audioCount: audio.length, src: a ? a.getAttribute('src') : null, loop: a ? a.loop : null,"
    "  picture: img ? [img.naturalWidth, img.naturalHeight, img.width, img.height] : null};");

} // namespace

class TestUserPageInBrowser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pageMadeInTheWindows();
};

void TestUserPageInBrowser::initTestCase()
{
    if (browser::chromium().isEmpty())
        QSKIP("no chromium here");
}

// A page made as a user makes it: the Start Up wizard with a sound played forever, a text in
// Times New Roman, a link captioned in DejaVu Sans, and a picture whose size the picture dialog
// filled in; saved, and shown in Chromium.
void TestUserPageInBrowser::pageMadeInTheWindows()
{
    QTemporaryDir work;
    QImage sun(37, 23, QImage::Format_RGB32);
    sun.fill(Qt::yellow);
    QVERIFY(sun.save(work.filePath("sun.jpg"), "JPG"));
    const QString home = QDir::currentPath();
    QDir::setCurrent(work.path());
    setNewPageFolder(work.path());

    UiFixture f;
    f.services.fonts = {"DejaVu Sans", "DejaVu Serif", "Times New Roman", "Arial"};
    SplashWindow *splash = f.registry.get<SplashWindow>();
    splash->show();
    click(splash, "Command1");
    StartUpWizard *wizard = f.registry.get<StartUpWizard>();
    control<QLineEdit>(wizard, "Text1")->setText("Checked in a browser");
    click(wizard, "Check2");
    QTest::keyClicks(control<QLineEdit>(wizard, "Text3"), "tune.wav");
    click(wizard, "Check3");
    click(wizard, "Command1");
    MainWindow *w = f.main();

    click(w, "Command1");
    TextDialog *text = f.registry.existing<TextDialog>();
    QTest::keyClicks(control<QPlainTextEdit>(text, "Text1"), "In Times");
    chooseFont(text, "Times New Roman");
    click(text, "Command1");

    click(w, "Command3");
    LinkDialog *link = f.registry.existing<LinkDialog>();
    QTest::keyClicks(control<QLineEdit>(link, "Text1"), "page2.html");
    QTest::keyClicks(control<QLineEdit>(link, "Text2"), "Next page");
    chooseFont(link, "DejaVu Sans");
    QTest::keyClicks(control<QLineEdit>(link, "Text3"), "next");
    click(link, "Command1");

    click(w, "Command2");
    PictureDialog *picture = f.registry.existing<PictureDialog>();
    auto *files = control<FileListBox>(picture, "File1");
    files->setCurrentItem(files->findItems("sun.jpg", Qt::MatchExactly).value(0));
    click(picture, "Command3");
    QCOMPARE(control<QLineEdit>(picture, "Text1")->text(), QString("23"));
    QCOMPARE(control<QLineEdit>(picture, "Text2")->text(), QString("37"));
    QTest::keyClicks(control<QLineEdit>(picture, "Text4"), "0");
    QTest::keyClicks(control<QLineEdit>(picture, "Text5"), "sun");
    click(picture, "Command1");

    const QString path = work.filePath("check.html");
    f.services.saveAnswers << path;
    click(w, "Command10");
    QDir::setCurrent(home);
    QVERIFY2(f.services.messages.isEmpty(), qPrintable(f.services.lastMessage()));

    const QJsonObject found = browser::probePage(path, Probe);
    QVERIFY2(!found.isEmpty(), "the browser gave nothing");
    const QJsonObject fonts = found["fonts"].toObject();
    QCOMPARE(fonts["In Times"].toString(), QString("Times New Roman"));
    QCOMPARE(fonts["Next page"].toString(), QString("DejaVu Sans"));
    QCOMPARE(found["audioCount"].toInt(), 1);
    QCOMPARE(found["src"].toString(), QString("tune.wav"));
    QCOMPARE(found["loop"].toBool(), true);
    // The picture is shown at its own size, neither stretched nor squeezed.
    QCOMPARE(found["picture"].toArray(), QJsonArray({37, 23, 37, 23}));
}

QTEST_MAIN(TestUserPageInBrowser)
#include "tst_userpageinbrowser.moc"
