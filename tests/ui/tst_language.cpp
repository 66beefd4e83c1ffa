#include "EveryWindow.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "PictureDialog.h"
#include "ProgramLanguage.h"
#include "RuleDialog.h"
#include "TextDialog.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

QProcessEnvironment environment(const QStringList &variables)
{
    QProcessEnvironment e;
    for (const QString &v : variables)
        e.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    return e;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A page with a line of text and a horizontal line, made through the dialogs as a user makes it.
QString makePage(const QString &language)
{
    TestLanguage speaking(language);
    UiFixture f;
    f.startPage(QStringLiteral("Mein Titel"));
    click(f.main(), "Command1");
    TextDialog *text = f.registry.existing<TextDialog>();
    control<QPlainTextEdit>(text, "Text1")->setPlainText(QStringLiteral("Hallo"));
    control<QCheckBox>(text, "Check1")->setChecked(true);
    click(text, "Command1");
    settle();
    click(f.main(), "Command7");
    RuleDialog *rule = f.registry.existing<RuleDialog>();
    control<QLineEdit>(rule, "Text3")->setText(QStringLiteral("linie"));
    click(rule, "Command1");
    settle();
    if (!f.services.messages.isEmpty())
        qWarning() << "asked:" << f.services.lastMessage();
    return f.main()->page().htmlText() + QStringLiteral("\n--\n") + f.main()->page().guideText();
}

} // namespace

class TestLanguage_ : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageOfTheDesktop_data();
    void languageOfTheDesktop();
    void translationsTravelWithTheProgram();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void withoutTranslationTheWindowsStayEnglish();
    void pageIsTheSameInEveryLanguage();
    void helpTopicInTheLanguage_data();
    void helpTopicInTheLanguage();
};

void TestLanguage_::languageOfTheDesktop_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("French, Canada") << QStringList{"LANG=fr_CA.UTF-8"} << "fr";
    QTest::newRow("Swiss German with a modifier") << QStringList{"LANG=de_CH.UTF-8@euro"} << "de";
    QTest::newRow("LC_ALL before LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"} << "fr";
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LANG=fr_FR.UTF-8", "LC_MESSAGES=de_AT"} << "de";
    QTest::newRow("LANGUAGE first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"} << "fr";
    QTest::newRow("LANGUAGE's first it has") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=es:fr"} << "fr";
    QTest::newRow("English wanted before German") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << "";
    QTest::newRow("LANGUAGE unheard under C") << QStringList{"LANG=C", "LANGUAGE=de"} << "";
    QTest::newRow("a language without translation") << QStringList{"LANG=es_ES.UTF-8"} << "";
    QTest::newRow("nothing set") << QStringList{} << "";
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX", "LANG=de_DE.UTF-8"} << "";
}

void TestLanguage_::languageOfTheDesktop()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    QCOMPARE(chooseLanguage(desktopLanguages(environment(variables)), {"de", "fr"}), language);
}

void TestLanguage_::translationsTravelWithTheProgram()
{
    QCOMPARE(translatedLanguages(), QStringList({"de", "fr"}));
    for (const QString &language : translatedLanguages()) {
        TestLanguage speaking(language);
        QVERIFY2(speaking.loaded(), qPrintable(language));
    }
}

void TestLanguage_::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ruleTitle");
    QTest::addColumn<QString>("helpButton");
    QTest::addColumn<QString>("textButton");
    QTest::addColumn<QString>("noPicture");
    QTest::newRow("de") << "de"
                        << "Horizontale Linie einfügen"
                        << "&Hilfe"
                        << "TE&XT"
                        << "Bitte wählen Sie ein Bild aus";
    QTest::newRow("fr") << "fr"
                        << "Insérer une ligne horizontale"
                        << "&Aide"
                        << "TE&XTE"
                        << "Veuillez choisir une image";
}

void TestLanguage_::windowsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, ruleTitle);
    QFETCH(QString, helpButton);
    QFETCH(QString, textButton);
    QFETCH(QString, noPicture);
    TestLanguage speaking(language);
    QVERIFY(speaking.loaded());
    UiFixture f;
    f.startPage();
    QCOMPARE(control<QPushButton>(f.main(), "Command1")->text(), textButton);
    click(f.main(), "Command7");
    RuleDialog *rule = f.registry.existing<RuleDialog>();
    QCOMPARE(rule->windowTitle(), ruleTitle);
    QCOMPARE(control<QPushButton>(rule, "Command3")->text(), helpButton);
    // A screen reader hears the same words.
    QCOMPARE(control<QPushButton>(rule, "Command3")->accessibleName(), QString(helpButton).remove(u'&'));
    click(rule, "Command2");
    // Messages from below the windows too: Remove with no element chosen.
    click(f.main(), "Command18");
    QVERIFY(!f.services.messages.isEmpty());
    QVERIFY2(!f.services.lastMessage().contains(QLatin1String("Please Select")), qPrintable(f.services.lastMessage()));
    // And the refusals of an element's own rules: Ok in the picture window with no picture chosen.
    click(f.main(), "Command2");
    PictureDialog *picture = f.registry.existing<PictureDialog>();
    QVERIFY(picture && picture->isVisible());
    click(picture, "Command1");
    QCOMPARE(f.services.lastMessage(), noPicture);
    click(picture, "Command2");
    // The help window opens the same topics, asked for by their English keywords.
    QCOMPARE(HelpWindow::language(), language);
}

void TestLanguage_::withoutTranslationTheWindowsStayEnglish()
{
    TestLanguage english{QString()};
    UiFixture f;
    f.startPage();
    click(f.main(), "Command7");
    QCOMPARE(f.registry.existing<RuleDialog>()->windowTitle(), QString("Insert a Horizontal Line"));
    QCOMPARE(HelpWindow::language(), QString());
}

void TestLanguage_::pageIsTheSameInEveryLanguage()
{
    const QString english = makePage(QString());
    QVERIFY(english.contains(QLatin1String("Hallo")));
    QVERIFY2(english.contains(QLatin1String("<HR")), qPrintable(english));
    QCOMPARE(makePage(QStringLiteral("de")), english);
    QCOMPARE(makePage(QStringLiteral("fr")), english);
}

void TestLanguage_::helpTopicInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << ""
                             << "Links"
                             << "links.html";
    QTest::newRow("German topic") << "de"
                                  << "Links"
                                  << "de/links.html";
    QTest::newRow("German keyword") << "de"
                                    << "Verweise"
                                    << "de/links.html";
    QTest::newRow("keyword case") << "de"
                                  << "LINKS"
                                  << "de/links.html";
    QTest::newRow("German book lacks the topic") << "de"
                                                 << "Text"
                                                 << "text.html";
    QTest::newRow("no French book") << "fr"
                                    << "Links"
                                    << "links.html";
    QTest::newRow("unknown keyword") << "de"
                                     << "Nothing"
                                     << "";
}

void TestLanguage_::helpTopicInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, keyword);
    QFETCH(QString, page);
    QTemporaryDir dir;
    const QString book = dir.path() + QStringLiteral("/book/");
    writeFile(book + "index.txt", "Contents|contents.html\nLinks|links.html\nText|text.html\n");
    for (const char *file : {"contents.html", "links.html", "text.html"})
        writeFile(book + file, "<p>English</p>");
    writeFile(book + "de/index.txt", "Inhalt|contents.html\nVerweise|links.html\n");
    writeFile(book + "de/links.html", "<p>Deutsch</p>");
    writeFile(book + "de/contents.html", "<p>Deutsch</p>");
    QCOMPARE(HelpWindow::pageIn(book, language, keyword), page.isEmpty() ? QString() : book + page);
}

QTEST_MAIN(TestLanguage_)
#include "tst_language.moc"
