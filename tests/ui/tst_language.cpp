/*
 * Checks the program in German and French. It covers the language chosen from the desktop's locale
 * variables, each shipped translation loading, and window texts, accessible names and messages in
 * the language. A page made through the dialogs must come out the same in every language, and
 * colour boxes must list and show colours in the language while the page keeps English names and
 * values. Contrast warnings and file messages must be worded for the language, and help lookup
 * must fall back to the English book. Tests make a TestLanguage for the language under test before
 * the UiFixture that builds the windows; an empty language is English.
 */
#include "EveryWindow.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "PictureDialog.h"
#include "ProgramLanguage.h"
#include "RuleDialog.h"
#include "SortedCombo.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"
#include "UiFixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// Only the given variables are used, none from the real process. Each splits at its first '=', so
// LANG=de_DE.UTF-8 gives LANG and de_DE.UTF-8, and any later '=' stays in the value.
QProcessEnvironment environment(const QStringList &variables)
{
    QProcessEnvironment e;
    for (const QString &v : variables)
        e.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    return e;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first, since the help book writes into its de folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // QVERIFY returns only from this helper; the test is marked failed but the caller goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The splash's Ok, as the program starts: the Start Up wizard comes next.
StartUpWizard *passSplash(UiFixture &f)
{
    f.services.fonts = {QStringLiteral("Arial"), QStringLiteral("Times New Roman")};
    click(f.registry.get<SplashWindow>(), "Command1");
    return f.registry.get<StartUpWizard>();
}

// Chooses an entry of a combo box from its list, as the user does.
void choose(QComboBox *combo, const QString &entry)
{
    // Exact, case-sensitive match, so the entry must appear exactly as the language spells it.
    const int i = combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(i >= 0, qPrintable(entry));
    combo->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, so both user signals are emitted by hand for
    // windows that react only to a choice.
    Q_EMIT combo->activated(i);
    Q_EMIT combo->textActivated(entry);
}

// Types a text into an editable combo box in place of what it shows.
void type(QComboBox *combo, const QString &text)
{
    // Selected first so the keys replace the shown text; the compare fails if the box changed what
    // was typed.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, text);
    QCOMPARE(combo->currentText(), text);
}

// Presses Edit on the list entry that holds `part`.
void editEntry(MainWindow *main, const QString &part)
{
    auto *list = control<QListWidget>(main, "List1");
    const QList<QListWidgetItem *> items = list->findItems(part, Qt::MatchContains);
    // Exactly one entry must match, so Edit cannot pick the wrong element.
    QVERIFY2(items.size() == 1, qPrintable(part));
    list->setCurrentItem(items.first());
    click(main, "Command17");
}

// The colours a user picks for a page, by the words the windows show in one language: chosen from the lists or
// typed.
struct ColourWords {
    // Code handed to TestLanguage; empty for English.
    QString language;
    QString wizardText;       // chosen in the Start Up wizard
    QString wizardBackground; // typed there
    QString chosenText;       // chosen in the text dialog
    QStringList typedTexts;   // typed there, each for a text of its own
    QString rule;             // typed in the horizontal line dialog
};

// A page with lines of text and a horizontal line, made through the dialogs as a user makes it, and its head
// written again by the title and background dialog.
QString makePage(const ColourWords &words)
{
    // The wizard takes a title, a chosen text colour and a typed background. Then comes one text
    // per colour, the first chosen and the rest typed, each with Check1 ticked. Last comes a line
    // named linie with Check2 off, 2 and 50% in its fields and a typed colour.
    TestLanguage speaking(words.language);
    UiFixture f;
    StartUpWizard *wizard = passSplash(f);
    control<QLineEdit>(wizard, "Text1")->setText(QStringLiteral("Mein Titel"));
    choose(control<QComboBox>(wizard, "Combo1"), words.wizardText);
    type(control<QComboBox>(wizard, "Combo2"), words.wizardBackground);
    click(wizard, "Command1");
    settle();

    const QStringList colours = QStringList{words.chosenText} + words.typedTexts;
    for (qsizetype i = 0; i < colours.size(); ++i) {
        click(f.main(), "Command1");
        TextDialog *text = f.registry.existing<TextDialog>();
        control<QPlainTextEdit>(text, "Text1")->setPlainText(QStringLiteral("Hallo %1").arg(i));
        control<QCheckBox>(text, "Check1")->setChecked(true);
        if (i == 0)
            choose(control<QComboBox>(text, "Combo2"), colours[i]);
        else
            type(control<QComboBox>(text, "Combo2"), colours[i]);
        click(text, "Command1");
        settle();
    }
    click(f.main(), "Command7");
    RuleDialog *rule = f.registry.existing<RuleDialog>();
    control<QLineEdit>(rule, "Text3")->setText(QStringLiteral("linie"));
    control<QCheckBox>(rule, "Check2")->setChecked(false);
    control<QLineEdit>(rule, "Text1")->setText(QStringLiteral("2"));
    control<QLineEdit>(rule, "Text2")->setText(QStringLiteral("50%"));
    type(control<QComboBox>(rule, "Combo1"), words.rule);
    click(rule, "Command1");
    settle();
    // The page as made, kept before its head is written again.
    const QString made = f.main()->page().htmlText();
    click(f.main(), "Command14");
    // Ok with nothing changed in the title and background dialog, opened by Command14, rewrites
    // the head.
    click(f.registry.existing<TitleBackgroundDialog>(), "Command1");
    settle();
    // Any question asked is printed for diagnosis only; it does not fail the test.
    if (!f.services.messages.isEmpty())
        qWarning() << "asked:" << f.services.lastMessage();
    // The page before and after the head is rewritten, then the guide, joined by lines of two
    // dashes, so one compare covers all three.
    return made + QStringLiteral("\n--\n") + f.main()->page().htmlText() + QStringLiteral("\n--\n") +
           f.main()->page().guideText();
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
    void colourBoxesShowTheLanguage_data();
    void colourBoxesShowTheLanguage();
    void keptColoursShowInTheLanguage_data();
    void keptColoursShowInTheLanguage();
    void contrastWarningNamesColoursInTheLanguage_data();
    void contrastWarningNamesColoursInTheLanguage();
    void namesStandWhereTheLanguagePutsThem_data();
    void namesStandWhereTheLanguagePutsThem();
    void helpTopicInTheLanguage_data();
    void helpTopicInTheLanguage();
};

void TestLanguage_::languageOfTheDesktop_data()
{
    // The variables, and the language chosen from de and fr; empty means none, so English.
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("French, Canada") << QStringList{"LANG=fr_CA.UTF-8"} << "fr";
    QTest::newRow("Swiss German with a modifier") << QStringList{"LANG=de_CH.UTF-8@euro"} << "de";
    QTest::newRow("LC_ALL before LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"} << "fr";
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LANG=fr_FR.UTF-8", "LC_MESSAGES=de_AT"} << "de";
    // LANGUAGE is a colon list read in order, skipping languages without a translation: es:fr
    // gives fr, while en_GB:de gives English because en comes first.
    QTest::newRow("LANGUAGE first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"} << "fr";
    QTest::newRow("LANGUAGE's first it has") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=es:fr"} << "fr";
    QTest::newRow("English wanted before German") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << "";
    // With LANG=C the LANGUAGE list is not heard, and POSIX in LC_ALL likewise overrides a German
    // LANG.
    QTest::newRow("LANGUAGE unheard under C") << QStringList{"LANG=C", "LANGUAGE=de"} << "";
    QTest::newRow("a language without translation") << QStringList{"LANG=es_ES.UTF-8"} << "";
    QTest::newRow("nothing set") << QStringList{} << "";
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX", "LANG=de_DE.UTF-8"} << "";
}

void TestLanguage_::languageOfTheDesktop()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    // The desktop's wanted languages are matched against the two offered.
    QCOMPARE(chooseLanguage(desktopLanguages(environment(variables)), {"de", "fr"}), language);
}

void TestLanguage_::translationsTravelWithTheProgram()
{
    // Exactly de and fr in that order, and each must load.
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
    // Expected words: the rule dialog's title, its Help button, the main window's text button and
    // the picture dialog's refusal.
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
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QPushButton>(rule, "Command3"))->text(QAccessible::Name),
             QString(helpButton).remove(u'&'));
    // Command2 leaves the rule dialog before the next step.
    click(rule, "Command2");
    // Messages from below the windows too: Remove with no element chosen.
    click(f.main(), "Command18");
    QVERIFY(!f.services.messages.isEmpty());
    // Command18 with no element chosen must give a message, and not the English one.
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
    // An empty language loads no translation, so titles stay English and the help window reports
    // no language.
    TestLanguage english{QString()};
    UiFixture f;
    f.startPage();
    click(f.main(), "Command7");
    QCOMPARE(f.registry.existing<RuleDialog>()->windowTitle(), QString("Insert a Horizontal Line"));
    QCOMPARE(HelpWindow::language(), QString());
}

void TestLanguage_::pageIsTheSameInEveryLanguage()
{
    // The same colours in each language's words; a typed name is taken in any letter case where the names are
    // translated (in English exactly), and a name that is no colour stays as typed.
    const QString english = makePage({"", "Dark Blue", "Yellow", "Dark Red", {"Purple", "Mauve", "Pink"}, "Grey"});
    // The English page must hold the texts, showing that every dialog step ran.
    QVERIFY(english.contains(QLatin1String("Hallo")));
    // Pieces the joined text must hold: two BODY tags, and the colour values of the texts and the
    // line. For Mauve, which is no colour, it must hold an empty COLOR, with the name kept in
    // brackets in the guide.
    for (const char *piece : {"<BODY TEXT=#000080 BGCOLOR=#FFFF00", "<BODY TEXT=#000080 BGCOLOR=#FFFFFF",
                              " COLOR=#800000 SIZE=", " COLOR=#800080 SIZE=", " COLOR= SIZE=", "(Mauve)",
                              " COLOR=#FF8080 SIZE=", " COLOR=#808080"})
        QVERIFY2(english.contains(QLatin1String(piece)), qPrintable(piece + QStringLiteral(" in ") + english));
    // The same colours in German and French words, some in other letter cases (gelb, VIOLETT,
    // JAUNE, GRIS), must leave page, head and guide unchanged; Mauve and Pink are typed the same
    // in every language.
    QCOMPARE(makePage({"de", "Dunkelblau", "gelb", "Dunkelrot", {"VIOLETT", "Mauve", "Pink"}, "grau"}), english);
    QCOMPARE(makePage({"fr", "Bleu foncé", "JAUNE", "Rouge foncé", {"violet", "Mauve", "Pink"}, "GRIS"}), english);
}

void TestLanguage_::colourBoxesShowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("entries");
    // The text, background, link and visited link colours of a new page, and a horizontal line's colour.
    QTest::addColumn<QStringList>("defaults");
    QTest::newRow("en") << ""
                        << QStringList{"Aqua", "Black",  "Blue", "Dark Blue", "Dark Green", "Dark Red", "Green", "Grey",
                                       "Pink", "Purple", "Red",  "Silver",    "Turquoise",  "White",    "Yellow"}
                        << QStringList{"Black", "White", "Dark Green", "Red", "Silver"};
    QTest::newRow("de") << "de" << QStringList{"Blau",    "Cyan",   "Dunkelblau", "Dunkelgrün", "Dunkelrot",
                                               "Gelb",    "Grau",   "Grün",       "Rosa",       "Rot",
                                               "Schwarz", "Silber", "Türkis",     "Violett",    "Weiß"}
                        << QStringList{"Schwarz", "Weiß", "Dunkelgrün", "Rot", "Silber"};
    QTest::newRow("fr") << "fr" << QStringList{"Argent",      "Blanc",     "Bleu", "Bleu foncé", "Cyan",
                                               "Gris",        "Jaune",     "Noir", "Rose",       "Rouge",
                                               "Rouge foncé", "Turquoise", "Vert", "Vert foncé", "Violet"}
                        << QStringList{"Noir", "Blanc", "Vert foncé", "Rouge", "Argent"};
}

void TestLanguage_::colourBoxesShowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, defaults);
    TestLanguage speaking(language);
    UiFixture f;
    StartUpWizard *wizard = f.registry.get<StartUpWizard>();
    // The wizard's four colour boxes, matched in order to the first four defaults.
    const char *boxes[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
    for (int i = 0; i < 4; ++i) {
        auto *box = control<QComboBox>(wizard, boxes[i]);
        // control gives a QComboBox; the box is a SortedCombo, whose items are compared.
        QCOMPARE(static_cast<SortedCombo *>(box)->items(), entries);
        QCOMPARE(box->currentText(), defaults[i]);
    }
    f.startPage();
    click(f.main(), "Command1");
    // The text dialog's colour box lists the same entries.
    QCOMPARE(control<SortedCombo>(f.registry.existing<TextDialog>(), "Combo2")->items(), entries);
    click(f.registry.existing<TextDialog>(), "Command2");
    click(f.main(), "Command7");
    auto *rule = control<SortedCombo>(f.registry.existing<RuleDialog>(), "Combo1");
    QCOMPARE(rule->items(), entries);
    // The rule dialog starts on the fifth default.
    QCOMPARE(rule->currentText(), defaults[4]);
}

void TestLanguage_::keptColoursShowInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("darkBlue");
    QTest::addColumn<QString>("white");
    QTest::addColumn<QString>("darkGreen");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("darkRed");
    QTest::addColumn<QString>("grey");
    QTest::newRow("de") << "de"
                        << "Dunkelblau"
                        << "Weiß"
                        << "Dunkelgrün"
                        << "Rot"
                        << "Dunkelrot"
                        << "Grau";
    QTest::newRow("fr") << "fr"
                        << "Bleu foncé"
                        << "Blanc"
                        << "Vert foncé"
                        << "Rouge"
                        << "Rouge foncé"
                        << "Gris";
}

// The page keeps its colours by their English names and values; every window that shows one again shows it in
// the user's language.
void TestLanguage_::keptColoursShowInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, darkBlue);
    QFETCH(QString, white);
    QFETCH(QString, darkGreen);
    QFETCH(QString, red);
    QFETCH(QString, darkRed);
    QFETCH(QString, grey);
    TestLanguage speaking(language);
    UiFixture f;
    StartUpWizard *wizard = passSplash(f);
    // Only the text colour is chosen; background, link and visited link stay at their defaults,
    // which the head dialog shows at the end.
    choose(control<QComboBox>(wizard, "Combo1"), darkBlue);
    click(wizard, "Command1");
    MainWindow *main = f.main();

    // The text dialog starts on the page's text colour.
    click(main, "Command1");
    TextDialog *text = f.registry.existing<TextDialog>();
    // The text dialog opens on the page's text colour, named in the language.
    QCOMPARE(control<QComboBox>(text, "Combo2")->currentText(), darkBlue);
    control<QPlainTextEdit>(text, "Text1")->setPlainText(QStringLiteral("Hallo"));
    choose(control<QComboBox>(text, "Combo2"), darkRed);
    click(text, "Command1");
    settle();
    click(main, "Command7");
    RuleDialog *rule = f.registry.existing<RuleDialog>();
    control<QLineEdit>(rule, "Text3")->setText(QStringLiteral("linie"));
    control<QCheckBox>(rule, "Check2")->setChecked(false);
    control<QLineEdit>(rule, "Text1")->setText(QStringLiteral("2"));
    control<QLineEdit>(rule, "Text2")->setText(QStringLiteral("50%"));
    choose(control<QComboBox>(rule, "Combo1"), grey);
    click(rule, "Command1");
    settle();
    // The guide keeps the English name whatever the language.
    QVERIFY2(main->page().guideText().contains(QLatin1String("(Dark Red)")), qPrintable(main->page().guideText()));

    // Edit reads the elements back from the page.
    editEntry(main, QStringLiteral("Hallo"));
    // The pointer taken before is used again, so Edit is expected to reuse the same TextDialog;
    // the rule dialog is looked up anew.
    QCOMPARE(control<QComboBox>(text, "Combo2")->currentText(), darkRed);
    click(text, "Command2");
    editEntry(main, QStringLiteral("linie"));
    rule = f.registry.existing<RuleDialog>();
    QCOMPARE(control<QComboBox>(rule, "Combo1")->currentText(), grey);
    click(rule, "Command2");

    // The title and background dialog reads the head back.
    click(main, "Command14");
    auto *head = f.registry.existing<TitleBackgroundDialog>();
    // Combo1 to Combo4 of the head dialog hold the text, background, link and visited link
    // colours.
    QCOMPARE(control<QComboBox>(head, "Combo1")->currentText(), darkBlue);
    QCOMPARE(control<QComboBox>(head, "Combo2")->currentText(), white);
    QCOMPARE(control<QComboBox>(head, "Combo3")->currentText(), darkGreen);
    QCOMPARE(control<QComboBox>(head, "Combo4")->currentText(), red);
}

void TestLanguage_::contrastWarningNamesColoursInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("black");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("darkGreen");
    QTest::addColumn<QString>("pink");
    QTest::addColumn<QString>("purple");
    QTest::addColumn<QString>("textIn");
    QTest::newRow("de") << "de"
                        << "Schwarz"
                        << "Grün"
                        << "Dunkelgrün"
                        << "Rosa"
                        << "Violett"
                        << "Text in Rosa";
    QTest::newRow("fr") << "fr"
                        << "Noir"
                        << "Vert"
                        << "Vert foncé"
                        << "Rose"
                        << "Violet"
                        << "Texte en Rose";
}

// The warning beside the sample names the hard colour and the colour that would read as the boxes name them.
void TestLanguage_::contrastWarningNamesColoursInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, black);
    QFETCH(QString, green);
    QFETCH(QString, darkGreen);
    QFETCH(QString, pink);
    QFETCH(QString, purple);
    QFETCH(QString, textIn);
    TestLanguage speaking(language);
    UiFixture f;
    StartUpWizard *wizard = passSplash(f);
    // Green on white: Dark Green would read.
    choose(control<QComboBox>(wizard, "Combo1"), green);
    // Label16 beside the sample names both colours. Removing the dark green name first stops a
    // name that contains the other, as Vert foncé contains Vert, from passing for it.
    QString warning = control<QLabel>(wizard, "Label16")->text();
    QVERIFY2(warning.contains(darkGreen) && QString(warning).remove(darkGreen).contains(green), qPrintable(warning));
    // No English colour name may show.
    QVERIFY2(!warning.contains(QLatin1String("Green")), qPrintable(warning));
    click(wizard, "Command1");

    // A pink text on the page, on white: Purple would read.
    click(f.main(), "Command1");
    TextDialog *text = f.registry.existing<TextDialog>();
    control<QPlainTextEdit>(text, "Text1")->setPlainText(QStringLiteral("Hallo"));
    choose(control<QComboBox>(text, "Combo2"), pink);
    click(text, "Command1");
    settle();
    click(f.main(), "Command14");
    auto *head = f.registry.existing<TitleBackgroundDialog>();
    // Black is chosen as the page's text colour, and the warning is then read from Label16 of the
    // head dialog.
    choose(control<QComboBox>(head, "Combo1"), black);
    warning = control<QLabel>(head, "Label16")->text();
    // It must name the pink text in the language's own phrase, Text in Rosa or Texte en Rose, and
    // name purple too, with neither English name.
    QVERIFY2(warning.contains(textIn) && warning.contains(purple), qPrintable(warning));
    QVERIFY2(!warning.contains(QLatin1String("Pink")) && !warning.contains(QLatin1String("Purple")),
             qPrintable(warning));
}

void TestLanguage_::namesStandWhereTheLanguagePutsThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("gone");    // a recent page that is no longer there
    QTest::addColumn<QString>("notText"); // a page that is no text
    // %1 takes the folder in the message about the missing page and the file in the one about a
    // file that is no text; each row shows where its language puts it.
    QTest::newRow("en") << ""
                        << "gone.html is no longer in %1.\nIt has been taken off the recent pages."
                        << "Can't Open %1\nIt is not a text file, so it is not a page. Nothing was changed.";
    QTest::newRow("de") << "de"
                        << "gone.html ist nicht mehr in %1.\nSie wurde aus den zuletzt verwendeten Seiten entfernt."
                        << "%1 kann nicht geöffnet werden.\nEs ist keine Textdatei und damit keine Seite. Es wurde "
                           "nichts geändert.";
    QTest::newRow("fr") << "fr"
                        << "gone.html n'est plus dans %1.\nElle a été retirée des pages récentes."
                        << "Impossible d'ouvrir %1\nCe n'est pas un fichier texte, donc pas une page. Rien n'a été "
                           "modifié.";
}

// A message that names a file is one sentence in each language, the names where its grammar puts them.
void TestLanguage_::namesStandWhereTheLanguagePutsThem()
{
    QFETCH(QString, language);
    QFETCH(QString, gone);
    QFETCH(QString, notText);
    TestLanguage speaking(language);
    QTemporaryDir folder;
    UiFixture f;
    f.startPage();
    // A recent page that is not in the empty temporary folder.
    f.main()->session().openRecent(folder.filePath(QStringLiteral("gone.html")));
    // The folder is given with native separators, while the file in the second message is given as
    // its path stands.
    QCOMPARE(f.services.lastMessage(), gone.arg(QDir::toNativeSeparators(folder.path())));
    const QString binary = folder.filePath(QStringLiteral("picture.html"));
    // Sixteen bytes with the length given, so the zero bytes in the literal are kept; the program
    // must refuse the file as no text.
    writeFile(binary, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    f.main()->session().openRecent(binary);
    QCOMPARE(f.services.lastMessage(), notText.arg(binary));
}

void TestLanguage_::helpTopicInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The keyword and the expected page relative to the book folder; empty means no page.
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
    // Topics the German index lacks fall back to the English page, as does a language without a
    // folder; keywords match in any letter case.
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
    // An English book of three topics and a German one of two, so Text has no German index entry.
    writeFile(book + "index.txt", "Contents|contents.html\nLinks|links.html\nText|text.html\n");
    for (const char *file : {"contents.html", "links.html", "text.html"})
        writeFile(book + file, "<p>English</p>");
    writeFile(book + "de/index.txt", "Inhalt|contents.html\nVerweise|links.html\n");
    writeFile(book + "de/links.html", "<p>Deutsch</p>");
    writeFile(book + "de/contents.html", "<p>Deutsch</p>");
    // Expected: the book folder plus the relative page, or an empty string when there is none.
    QCOMPARE(HelpWindow::pageIn(book, language, keyword), page.isEmpty() ? QString() : book + page);
}

QTEST_MAIN(TestLanguage_)
#include "tst_language.moc"
