/*
 * Checks that each number box in the program's dialogs filters its input. Typed keys keep only the
 * digits, a paste holding any other character is refused whole, and text the program sets itself
 * passes through unfiltered. openWindow brings each dialog, chosen by name, to the state in which
 * the user sees it, using the fixture's registry and clicks. The data table pairs that name with a
 * box's object name. The rule dialog's width box gets its own test because it also allows one
 * trailing percent sign.
 */
#include "DropDownFieldDialog.h"
#include "LinkDialog.h"
#include "MainWindow.h"
#include "PictureDialog.h"
#include "RuleDialog.h"
#include "ScrollingTextFieldDialog.h"
#include "StartUpWizard.h"
#include "TextBoxFieldDialog.h"
#include "TitleBackgroundDialog.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace qv;

namespace {

// Opens a window as the user reaches it, with its number boxes in sight and enabled.
QWidget *openWindow(UiFixture &f, const QString &window)
{
    // The wizard is shown and clicked through Check2 and then Command7 before its loop-count box
    // is in sight and enabled.
    if (window == "start") {
        StartUpWizard *w = f.registry.get<StartUpWizard>();
        w->show();
        click(w, "Check2");
        click(w, "Command7");
        return w;
    }
    // These three dialogs come straight from the registry, with no page started.
    if (window == "pro_text")
        return f.registry.get<TextBoxFieldDialog>();
    if (window == "pro_scroll")
        return f.registry.get<ScrollingTextFieldDialog>();
    if (window == "pro_drop")
        return f.registry.get<DropDownFieldDialog>();
    if (window == "hr") {
        RuleDialog *d = f.registry.get<RuleDialog>();
        click(d, "Check2"); // a styled rule: its size boxes come alive
        return d;
    }
    // The remaining windows are reached through buttons on the main window, so a page is started
    // first.
    f.startPage();
    if (window == "enterpicture") {
        click(f.main(), "Command2");
        // existing only looks up the dialog that the click opened. It may return null, and
        // digitsOnly catches that with QVERIFY(w).
        return f.registry.existing<PictureDialog>();
    }
    if (window == "Linkit") {
        click(f.main(), "Command3");
        LinkDialog *d = f.registry.existing<LinkDialog>();
        click(d, "Check1");
        click(d, "Command4");
        return d;
    }
    if (window == "edittb") {
        click(f.main(), "Command14");
        TitleBackgroundDialog *d = f.registry.existing<TitleBackgroundDialog>();
        click(d, "Check2");
        click(d, "Command7");
        return d;
    }
    // An unknown window name in the data table aborts the whole run.
    qFatal("no window %s", qPrintable(window));
}

void paste(QLineEdit *box, const QString &text)
{
    // Pastes through the real clipboard and Ctrl+V, so the test exercises the box's paste handling
    // rather than setText.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TestNumberBoxes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void digitsOnly_data();
    void digitsOnly();
    void ruleWidthMayBeAShare();
};

void TestNumberBoxes::digitsOnly_data()
{
    QTest::addColumn<QString>("window");
    // The box name is kept as a QByteArray so that constData can feed both control() and the
    // QVERIFY2 message.
    QTest::addColumn<QByteArray>("box");

    QTest::newRow("picture height") << "enterpicture" << QByteArray("Text1");
    QTest::newRow("picture width") << "enterpicture" << QByteArray("Text2");
    QTest::newRow("picture border") << "enterpicture" << QByteArray("Text4");
    QTest::newRow("link picture height") << "Linkit" << QByteArray("Text4");
    QTest::newRow("link picture width") << "Linkit" << QByteArray("Text5");
    QTest::newRow("link picture border") << "Linkit" << QByteArray("Text6");
    QTest::newRow("wizard loop count") << "start" << QByteArray("Text4");
    QTest::newRow("title/background loop count") << "edittb" << QByteArray("Text4");
    QTest::newRow("text box width") << "pro_text" << QByteArray("Text1");
    QTest::newRow("scrolling text box width") << "pro_scroll" << QByteArray("Text1");
    QTest::newRow("scrolling text box lines") << "pro_scroll" << QByteArray("Text2");
    QTest::newRow("drop-down menu height") << "pro_drop" << QByteArray("Text4");
    QTest::newRow("rule height") << "hr" << QByteArray("Text1");
}

// Typed letters, signs and blanks don't go in; pasted text with any of them is refused whole;
// digits go in either way. A value the program puts in shows as it is.
void TestNumberBoxes::digitsOnly()
{
    QFETCH(QString, window);
    QFETCH(QByteArray, box);
    UiFixture f;
    QWidget *w = openWindow(f, window);
    QVERIFY(w);
    auto *number = control<QLineEdit>(w, box.constData());
    QVERIFY2(number->isEnabled(), box.constData());
    number->clear();
    // Of "1a2 -3.x+4", only 1, 2, 3 and 4 survive. The letters, the blank, the minus, the dot and
    // the plus are each dropped as they are typed.
    QTest::keyClicks(number, "1a2 -3.x+4");
    QCOMPARE(number->text(), QString("1234"));
    number->clear();
    paste(number, "12px");
    QCOMPARE(number->text(), QString());
    // A digit outside ASCII is refused, so only 0 to 9 pass.
    paste(number, "٣");
    QCOMPARE(number->text(), QString());
    paste(number, "120");
    QCOMPARE(number->text(), QString("120"));
    // setText bypasses the filter, so even "50%" stays in the box.
    number->setText("50%");
    QCOMPARE(number->text(), QString("50%"));
}

// A rule's width may be given as a share of the page: digits and one "%" behind them.
void TestNumberBoxes::ruleWidthMayBeAShare()
{
    UiFixture f;
    auto *width = control<QLineEdit>(openWindow(f, "hr"), "Text2");
    // The digit typed after the percent sign is dropped, because the % must come last.
    QTest::keyClicks(width, "8%0");
    QCOMPARE(width->text(), QString("8%"));
    width->clear();
    // From "x80%%", the letter and the second % are dropped, which leaves "80%".
    QTest::keyClicks(width, "x80%%");
    QCOMPARE(width->text(), QString("80%"));
    width->clear();
    // The blank in the paste gets the whole paste refused.
    paste(width, "50 %");
    QCOMPARE(width->text(), QString());
    // A width in plain digits, with no %, is allowed too.
    paste(width, "300");
    QCOMPARE(width->text(), QString("300"));
}

QTEST_MAIN(TestNumberBoxes)
#include "tst_numberboxes.moc"
