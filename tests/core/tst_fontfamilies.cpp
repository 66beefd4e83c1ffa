/*
 * Tests how installed font family names are turned into the lists the program offers, and how a
 * trailing bracketed foundry is cut from a family name. Each `_data` slot adds named rows, and the
 * slot of the same name fetches each row and compares what `fontFamilies` or
 * `familyWithoutFoundry` returns. The rows pin down several rules for the others list: foundry
 * variants fold into one name, repeats and case variants stand once, common names are left out,
 * and names are trimmed and sorted without regard to case.
 */
#include "FontFamilies.h"

#include <QTest>

using namespace qv;

class TestFontFamilies : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lists_data();
    void lists();
    void withoutFoundry_data();
    void withoutFoundry();
};

void TestFontFamilies::lists_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("others");

    // The common five come first whether or not they are installed here: the advice is about the
    // visitors' computers, and where one is missing here a look-alike shows it.
    QTest::newRow("nothing installed") << QStringList{} << QStringList{};
    // Both C059 entries reduce to "C059" once their bracketed foundry is cut, so the family stands
    // only once in the others list.
    QTest::newRow("two foundries of one family") << QStringList{"C059 [UKWN]", "DejaVu Sans", "C059 [urw]", "Z003"}
                                                 << QStringList{"C059", "DejaVu Sans", "Z003"};
    QTest::newRow("the same name twice") << QStringList{"Liberation Serif", "Liberation Serif"}
                                         << QStringList{"Liberation Serif"};
    QTest::newRow("common ones installed stand once, in front")
        << QStringList{"Verdana", "Times New Roman [Monotype]", "Ubuntu", "Arial [urw]", "Arial [Monotype]", "Georgia"}
        << QStringList{"Ubuntu"};
    // The spelling seen first is the one kept. "arial" and "COURIER NEW" match common families
    // despite their case, so they do not reach the others list.
    QTest::newRow("letter case makes no other family")
        << QStringList{"dejavu sans", "DejaVu Sans", "arial", "COURIER NEW"} << QStringList{"dejavu sans"};
    // "10 Pitch" sorts before "2 Pitch", so the order goes character by character and not by
    // number. "Ä" sorts after "Z".
    QTest::newRow("sorted without regard to case")
        << QStringList{"b font", "Z", "A font", "a Font 2", "Ä", "10 Pitch", "2 Pitch"}
        << QStringList{"10 Pitch", "2 Pitch", "A font", "a Font 2", "b font", "Z", "Ä"};
    // " Sans " comes out as "Sans", so names are trimmed before they are sorted and compared.
    QTest::newRow("empty and blank names left out")
        << QStringList{"", "  ", "Serif", " Sans "} << QStringList{"Sans", "Serif"};
}

void TestFontFamilies::lists()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, others);
    const FontFamilies lists = fontFamilies(installed);
    // The common list is the same five names in every row, even when nothing is installed.
    QCOMPARE(lists.common, (QStringList{"Arial", "Courier New", "Georgia", "Times New Roman", "Verdana"}));
    QCOMPARE(lists.others, others);
}

void TestFontFamilies::withoutFoundry_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("name");
    QTest::newRow("foundry") << "C059 [UKWN]"
                             << "C059";
    QTest::newRow("none") << "DejaVu Sans"
                          << "DejaVu Sans";
    // The brackets here are not at the end of the name, so nothing is cut.
    QTest::newRow("brackets inside the name") << "Foo [Bold] Sans"
                                              << "Foo [Bold] Sans";
    // A name made only of brackets is kept whole rather than cut down to nothing.
    QTest::newRow("only brackets") << "[x]"
                                   << "[x]";
    // Only the last bracketed group is cut. The earlier one stays part of the name.
    QTest::newRow("the last brackets only") << "Foo [a] [b]"
                                            << "Foo [a]";
}

void TestFontFamilies::withoutFoundry()
{
    QFETCH(QString, family);
    QFETCH(QString, name);
    QCOMPARE(familyWithoutFoundry(family), name);
}

QTEST_APPLESS_MAIN(TestFontFamilies)
#include "tst_fontfamilies.moc"
