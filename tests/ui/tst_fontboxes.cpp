/*
 * Checks the font box of the text and link dialogs. The line drawn between the common families and
 * the rest can't be chosen from the list, by the arrow keys or by the wheel. A face from an edited
 * page that the list lacks still shows, and Ok writes it back quoted. Each test fills the
 * fixture's font list, starts a page and opens the dialog by its main-window button before taking
 * Combo1.
 */
#include "LinkDialog.h"
#include "MainWindow.h"
#include "TextDialog.h"
#include "UiFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QWheelEvent>

using namespace qv;

namespace {

// Head and body start of the test page, with CRLF line ends; each row's element line is appended
// to it.
const QString Head = QStringLiteral("<HEAD>\r\n<TITLE>Fonts</TITLE>\r\n</HEAD>\r\n\r\n"
                                    "<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");

// The font box of the text or the link dialog, opened by its button after the fonts were read.
QComboBox *openFontBox(UiFixture &f, const QString &dialog)
{
    // The fonts are set before the page starts, so the dialogs are built from them. Two entries
    // differ only in a bracketed part, which the box is expected to leave out.
    f.services.fonts = {"C059 [UKWN]", "C059 [urw]", "Verdana", "DejaVu Sans", "Arial"};
    f.startPage();
    click(f.main(), dialog == "text" ? "Command1" : "Command3");
    // existing returns the dialog the click just opened; both branches are cast to QWidget so the
    // ?: has one type.
    QWidget *window = dialog == "text" ? static_cast<QWidget *>(f.registry.existing<TextDialog>())
                                       : static_cast<QWidget *>(f.registry.existing<LinkDialog>());
    return control<QComboBox>(window, "Combo1");
}

} // namespace

class TestFontBoxes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineCannotBeChosen_data();
    void lineCannotBeChosen();
    void oldFaceNotInTheListShows_data();
    void oldFaceNotInTheListShows();
};

void TestFontBoxes::lineCannotBeChosen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("text") << "text";
    QTest::newRow("link") << "link";
}

// The line between the common families and the rest is drawn, but neither the list, the arrow
// keys nor the wheel stop on it.
void TestFontBoxes::lineCannotBeChosen()
{
    QFETCH(QString, dialog);
    UiFixture f;
    QComboBox *box = openFontBox(f, dialog);
    // Index 4 is the last common family and 6 the first of the rest, so 5 is the line.
    QCOMPARE(box->itemText(4), QString("Verdana"));
    QCOMPARE(box->itemText(6), QString("C059"));
    const Qt::ItemFlags line = box->model()->flags(box->model()->index(5, 0));
    QVERIFY(!(line & Qt::ItemIsEnabled));
    QVERIFY(!(line & Qt::ItemIsSelectable));

    box->setCurrentIndex(4);
    // Down from 4 skips the line and lands on 6; Up from 6 skips it back to 4.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), QString("C059"));
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->currentText(), QString("Verdana"));
    box->setCurrentIndex(6);
    // One wheel notch up (angle delta 120) at a point inside the box, starting from 6: it must
    // land on 4, not 5.
    QWheelEvent up(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &up);
    QCOMPARE(box->currentText(), QString("Verdana"));
}

void TestFontBoxes::oldFaceNotInTheListShows_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("dialog");

    // The face is given unquoted with spaces in it, then quoted, then inside a link caption; the
    // guide line and list entry match each row.
    QTest::newRow("text, old unquoted form")
        << "<PRE><FONT FACE=Old Face Sans COLOR=#000000 SIZE=4>Hello</FONT></PRE>\r\n"
        << "Hello (4) (Black) (Old Face Sans)\r\n"
        << "Text: Hello"
        << "text";
    QTest::newRow("text, quoted") << "<PRE><FONT FACE=\"Old Face Sans\" COLOR=#000000 SIZE=4>Hello</FONT></PRE>\r\n"
                                  << "Hello (4) (Black) (Old Face Sans)\r\n"
                                  << "Text: Hello"
                                  << "text";
    QTest::newRow("link caption, old unquoted form")
        << "<!--k--><A HREF=a.html><PRE><FONT FACE=Old Face Sans SIZE=4>Go</FONT></PRE></A>\r\n"
        << "Link to a.html, Keyword k\r\n"
        << "Link: a.html Keyword: k"
        << "link";
}

// Edit of a page made where another font was installed: the box shows the page's face, which
// its list does not hold, and Ok writes it back.
void TestFontBoxes::oldFaceNotInTheListShows()
{
    QFETCH(QString, html);
    QFETCH(QString, guide);
    QFETCH(QString, entry);
    QFETCH(QString, dialog);
    UiFixture f;
    QComboBox *box = openFontBox(f, dialog);
    QCOMPARE(box->findText("Old Face Sans"), -1);
    // Hidden so that only Edit can show it again.
    box->window()->hide();
    MainWindow *w = f.main();
    w->page().setHtmlText(Head + html);
    w->page().setGuideText(guide);
    w->page().setEntries({entry});
    // Selects the single entry and presses Edit (Command17) on it.
    control<QListWidget>(w, "List1")->setCurrentRow(0);
    click(w, "Command17");
    QVERIFY(box->window()->isVisible());
    QCOMPARE(box->currentText(), QString("Old Face Sans"));
    click(box->window(), "Command1");
    // Ok (Command1) writes the face quoted, also for the rows that gave it unquoted.
    QVERIFY2(w->page().htmlText().contains("FACE=\"Old Face Sans\""), qPrintable(w->page().htmlText()));
}

QTEST_MAIN(TestFontBoxes)
#include "tst_fontboxes.moc"
