/*
 * Tests the main window's page layouts and the "More..." dialog that chooses them. Each test makes
 * its own UiFixture, takes its main window and drives it by clicking controls by name, then checks
 * which boxes, captions and buttons are shown and where, with positions written in twips and
 * turned into pixels by tw. chooseInMore is the common path: Command19 opens the dialog, the
 * option that moreOption gives for the layout is clicked, and Command1 confirms. The data rows
 * give one expected arrangement per layout; the other tests cover the dialog's design, Default,
 * Cancel and Escape, and the dialog keeping its choice after a new main window.
 */
#include "LayoutsDialog.h"
#include "MainWindow.h"
#include "Twips.h"
#include "UiFixture.h"

#include <QApplication>
#include <QTest>

using namespace qv;

namespace {

// Where a layout puts one control, in twips; an empty name means hidden.
struct Place {
    // The zero defaults let a Place leave out fields; pixels converts each of the four values on
    // its own through tw.
    int left = 0, top = 0, width = 0, height = 0;
};

// Lets expected geometries be written in the twips the layouts use, e.g. {105, 345, 7095, 3375}
// for the list as the upper box of a two-box layout.
QRect pixels(const Place &p)
{
    return QRect(tw(p.left), tw(p.top), tw(p.width), tw(p.height));
}

// The choice in "More..." that gives each layout.
const char *moreOption(Layout layout)
{
    // The options follow the dialog's order from top to bottom, which moreDialogDesign checks by
    // caption and position.
    switch (layout) {
    case Layout::List: return "Option1";
    case Layout::ListAndGuide: return "Option2";
    case Layout::ListAndHtml: return "Option3";
    case Layout::Html: return "Option4";
    case Layout::HtmlAndGuide: return "Option5";
    case Layout::Guide: return "Option6";
    }
    // Reached only for a value outside the six enumerators.
    return nullptr;
}

// Holds each of the six layouts once. layoutFromMore uses it for the layout chosen before the one
// under test, and layoutsKeepContentsAndTouchNothingElse uses it to go through them all.
const QList<Layout> allLayouts = {Layout::ListAndGuide, Layout::ListAndHtml, Layout::HtmlAndGuide,
                                  Layout::List,         Layout::Html,        Layout::Guide};

// Uses the widget's own hidden flag, not isVisible, so a control counts as shown even when its
// window is not on screen.
bool shown(const QWidget *w)
{
    return !w->isHidden();
}

// Chooses a layout through "More..." as a user does.
void chooseInMore(MainWindow *w, Layout layout)
{
    // existing is only asked after the click, which has to have made the dialog. It is checked as
    // visible before and hidden after OK, so a dialog that does not close fails here.
    click(w, "Command19");
    LayoutsDialog *box = w->registry().existing<LayoutsDialog>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    click(box, moreOption(layout));
    click(box, "Command1");
    QVERIFY(!box->isVisible());
}

// Joins the names of every checked main option. An empty string means none is checked, and two
// checked would give something like "Option1Option4", which matches no expected row.
QString checkedMainOption(MainWindow *w)
{
    QString names;
    for (const char *name : {"Option1", "Option2", "Option3", "Option4"})
        if (control<QRadioButton>(w, name)->isChecked())
            names += QString::fromLatin1(name);
    return names;
}

} // namespace

// Needed so that addColumn<Layout> and QFETCH can store a Layout in the data rows.
Q_DECLARE_METATYPE(Layout)

class TestViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layoutFromMore_data();
    void layoutFromMore();
    void mainOptionButtons_data();
    void mainOptionButtons();
    void layoutsKeepContentsAndTouchNothingElse();
    void moreDialogDesign();
    void moreDefaultSelectsHtmlAndGuideOnly();
    void moreCancelKeepsChangedSelection();
    void moreEscapeActsAsCancel();
    void moreSurvivesNewMainWindow();
};

void TestViews::layoutFromMore_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<int>("upperHeight");
    QTest::addColumn<QString>("upperCaption"); // Label3, empty when hidden
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("lowerCaption"); // Label2 at 105,3810, empty when hidden
    QTest::addColumn<int>("buttonsTop");       // 0 when Edit and Remove are hidden
    QTest::addColumn<QString>("mainOption");   // the main window's selected option afterwards

    // In two-box rows the upper box ends at 345 + 3375 = 3720, Edit and Remove sit at 3730 and the
    // lower box starts at 4140. In the List row the list ends at 345 + 7275 = 7620 with the
    // buttons at 7630, while a lone text box is 7620 high because it has no buttons below it.
    QTest::newRow("List and Guide") << Layout::ListAndGuide << "List1" << 3375 << "L&ist View:"
                                    << "Text2"
                                    << "Rough Gui&de to how it looks:" << 3730 << "";
    QTest::newRow("List and HTML") << Layout::ListAndHtml << "List1" << 3375 << "L&ist View:"
                                   << "Text1"
                                   << "HTML Gui&de:" << 3730 << "";
    QTest::newRow("HTML and Guide") << Layout::HtmlAndGuide << "Text1" << 3375 << "HTML F&ile:"
                                    << "Text2"
                                    << "Rough Gui&de to how it looks:" << 0 << "";
    QTest::newRow("List") << Layout::List << "List1" << 7275 << "L&ist View:"
                          << ""
                          << "" << 7630 << "Option4";
    QTest::newRow("HTML") << Layout::Html << "Text1" << 7620 << "HTML F&ile:"
                          << ""
                          << "" << 0 << "Option1";
    QTest::newRow("Guide") << Layout::Guide << "Text2" << 7620 << ""
                           << ""
                           << "" << 0 << "Option3";
}

// Every layout, reached from every other one, so that nothing of the previous layout
// (a hidden caption, a moved label, a changed text) leaks into the next.
void TestViews::layoutFromMore()
{
    QFETCH(Layout, layout);
    QFETCH(QString, upper);
    QFETCH(int, upperHeight);
    QFETCH(QString, upperCaption);
    QFETCH(QString, lower);
    QFETCH(QString, lowerCaption);
    QFETCH(int, buttonsTop);
    QFETCH(QString, mainOption);

    // A new fixture on every pass, so only the layout chosen just before can leak. The target
    // layout also comes after itself.
    for (Layout before : allLayouts) {
        const QByteArray where = QByteArray("after ") + moreOption(before);
        UiFixture f;
        MainWindow *w = f.main();
        chooseInMore(w, before);
        chooseInMore(w, layout);
        QCOMPARE(w->layout(), layout);

        // Exactly the boxes named upper and lower must be shown, and the third must be hidden; the
        // failure message names the previous layout and the box.
        for (QWidget *box : {static_cast<QWidget *>(control<QPlainTextEdit>(w, "Text1")),
                             static_cast<QWidget *>(control<QPlainTextEdit>(w, "Text2")),
                             static_cast<QWidget *>(control<QListWidget>(w, "List1"))}) {
            const QString name = box->objectName();
            QVERIFY2(shown(box) == (name == upper || name == lower), where + " " + name.toLatin1());
        }
        // The list is 15 twips narrower than the two text boxes.
        const int upperWidth = upper == "List1" ? 7095 : 7110;
        QCOMPARE(w->findChild<QWidget *>(upper)->geometry(), pixels({105, 345, upperWidth, upperHeight}));
        if (!lower.isEmpty())
            QCOMPARE(w->findChild<QWidget *>(lower)->geometry(), pixels({105, 4140, 7110, 3825}));

        // Guide is the only row with no upper caption, because its single box takes the lower
        // caption to the top at 75.
        if (layout == Layout::Guide) {
            // The lower caption moves up and becomes the upper one.
            QVERIFY2(!shown(control<QLabel>(w, "Label3")), where);
            QVERIFY2(shown(control<QLabel>(w, "Label2")), where);
            QCOMPARE(control<QLabel>(w, "Label2")->pos(), QPoint(tw(105), tw(75)));
            QCOMPARE(control<QLabel>(w, "Label2")->text(), QString("Rough Gui&de to how it looks:"));
        } else {
            QVERIFY2(shown(control<QLabel>(w, "Label3")), where);
            QCOMPARE(control<QLabel>(w, "Label3")->pos(), QPoint(tw(105), tw(75)));
            QCOMPARE(control<QLabel>(w, "Label3")->text(), upperCaption);
            QCOMPARE(shown(control<QLabel>(w, "Label2")), !lowerCaption.isEmpty());
            if (!lowerCaption.isEmpty()) {
                QCOMPARE(control<QLabel>(w, "Label2")->pos(), QPoint(tw(105), tw(3810)));
                QCOMPARE(control<QLabel>(w, "Label2")->text(), lowerCaption);
            }
        }

        // Edit and Remove show only when buttonsTop is nonzero. Each is 1320 wide, and the second
        // starts at 4145 = 2805 + 1320 + 20.
        QCOMPARE(shown(control<QPushButton>(w, "Command17")), buttonsTop != 0);
        QCOMPARE(shown(control<QPushButton>(w, "Command18")), buttonsTop != 0);
        if (buttonsTop) {
            QCOMPARE(control<QPushButton>(w, "Command17")->geometry(), pixels({2805, buttonsTop, 1320, 420}));
            QCOMPARE(control<QPushButton>(w, "Command18")->geometry(), pixels({4145, buttonsTop, 1320, 420}));
        }
        QCOMPARE(checkedMainOption(w), mainOption);
    }
}

void TestViews::mainOptionButtons_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");
    QTest::addColumn<Layout>("layout");
    // The captions keep four leading spaces. ListAndHtml and HtmlAndGuide have no option button,
    // and the tops run from 780 to 1470 at left 9735.
    QTest::newRow("Option1") << "Option1"
                             << "    HTML" << 780 << Layout::Html;
    QTest::newRow("Option3") << "Option3"
                             << "    Guide" << 1020 << Layout::Guide;
    QTest::newRow("Option2") << "Option2"
                             << "    List and Guide" << 1260 << Layout::ListAndGuide;
    QTest::newRow("Option4") << "Option4"
                             << "    List" << 1470 << Layout::List;
}

void TestViews::mainOptionButtons()
{
    QFETCH(QString, option);
    QFETCH(QString, caption);
    QFETCH(int, top);
    QFETCH(Layout, layout);

    UiFixture f;
    MainWindow *w = f.main();
    auto *button = control<QRadioButton>(w, option.toLatin1());
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->pos(), QPoint(tw(9735), tw(top)));

    // From a layout no option button stands for, so that the click has to do the work.
    chooseInMore(w, Layout::ListAndHtml);
    // ListAndHtml has no main option, so none may be checked before the click.
    QCOMPARE(checkedMainOption(w), QString());
    click(w, option.toLatin1());
    QCOMPARE(w->layout(), layout);
    QCOMPARE(checkedMainOption(w), option);
    // The upper box is the one the layout names: each button applies its own layout.
    QWidget *upper = layout == Layout::Html    ? static_cast<QWidget *>(control<QPlainTextEdit>(w, "Text1"))
                     : layout == Layout::Guide ? static_cast<QWidget *>(control<QPlainTextEdit>(w, "Text2"))
                                               : static_cast<QWidget *>(control<QListWidget>(w, "List1"));
    QVERIFY(shown(upper));
    QCOMPARE(upper->pos(), QPoint(tw(105), tw(345)));
    // Edit shows only when the list is the upper box, which among these rows is List and Guide or
    // List.
    QCOMPARE(shown(control<QPushButton>(w, "Command17")), upper == control<QListWidget>(w, "List1"));
    // The buttons stay one group after "More..." cleared them all.
    click(w, option == "Option1" ? "Option4" : "Option1");
    QVERIFY(!button->isChecked());
}

void TestViews::layoutsKeepContentsAndTouchNothingElse()
{
    UiFixture f;
    MainWindow *w = f.main();
    PageDocument &page = w->page();
    // Sets known text, entries, a current entry of 1 and a selection from 9 of length 5, so the
    // loop can check that no layout change alters them or the title, Command1, the window size or
    // Command19's place.
    page.setHtmlText("<HEAD>\r\n</HEAD>\r\n<BR>\r\n");
    page.setGuideText("line\r\n");
    page.setEntries({"-- Line Break --", "Text: a"});
    page.list().setCurrentIndex(1);
    page.html().setSelection(9, 5);
    const QString title = w->windowTitle();
    const QRect textButton = control<QPushButton>(w, "Command1")->geometry();
    const QSize size = w->size();

    for (Layout layout : allLayouts) {
        chooseInMore(w, layout);
        QCOMPARE(page.htmlText(), QString("<HEAD>\r\n</HEAD>\r\n<BR>\r\n"));
        QCOMPARE(page.guideText(), QString("line\r\n"));
        QCOMPARE(page.list().entries(), QStringList({"-- Line Break --", "Text: a"}));
        QCOMPARE(page.list().currentIndex(), 1);
        QCOMPARE(page.html().selStart(), 9);
        QCOMPARE(page.html().selLength(), 5);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(control<QPushButton>(w, "Command1")->geometry(), textButton);
        QCOMPARE(w->size(), size);
        QCOMPARE(control<QPushButton>(w, "Command19")->pos(), QPoint(tw(10950), tw(1590)));
    }
}

void TestViews::moreDialogDesign()
{
    UiFixture f;
    MainWindow *w = f.main();
    click(w, "Command19");
    auto *box = f.registry.existing<LayoutsDialog>();
    QVERIFY(box);
    QCOMPARE(box->objectName(), QString("more"));
    QCOMPARE(box->windowTitle(), QString("More..."));
    QVERIFY(box->isModal());
    // Equal minimum and maximum sizes mean the dialog cannot be resized from its 3870 by 2190
    // twips.
    QCOMPARE(box->size(), QSize(tw(3870), tw(2190)));
    QCOMPARE(box->minimumSize(), box->maximumSize());
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(flags.testFlag(Qt::Tool));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    const struct {
        const char *name;
        const char *caption;
        int left, top;
    } controls[] = {
        {"Option1", "List", 150, 150},
        {"Option2", "List and Guide", 150, 420},
        {"Option3", "List and HTML", 150, 660},
        {"Option4", "HTML", 150, 900},
        {"Option5", "HTML and Guide", 150, 1110},
        {"Option6", "Guide", 150, 1335},
        {"Command1", "&Ok", 180, 1680},
        {"Command2", "&Default", 1350, 1680},
        {"Command3", "&Cancel", 2655, 1680},
    };
    // Captions are compared with '&' removed on both sides, and each must also contain an '&'.
    // Every button must lie inside the dialog.
    for (const auto &c : controls) {
        auto *b = control<QAbstractButton>(box, c.name);
        // As designed; every option has a letter of its own.
        QCOMPARE(b->text().remove('&'), QString(c.caption).remove('&'));
        QVERIFY(b->text().contains('&'));
        QCOMPARE(b->pos(), QPoint(tw(c.left), tw(c.top)));
        QVERIFY2(b->geometry().right() < box->width() && b->geometry().bottom() < box->height(), c.name);
    }
    // Option2, List and Guide, is preselected and matches the layout of a fresh window.
    QVERIFY(control<QRadioButton>(box, "Option2")->isChecked());
    QVERIFY(control<QPushButton>(box, "Command1")->isDefault());
    // The six options are one group.
    click(box, "Option6");
    // After Option6 is clicked, exactly one of the six radio buttons may still be checked.
    int checked = 0;
    for (auto *o : box->findChildren<QRadioButton *>())
        checked += o->isChecked();
    QCOMPARE(checked, 1);
}

void TestViews::moreDefaultSelectsHtmlAndGuideOnly()
{
    UiFixture f;
    MainWindow *w = f.main();
    click(w, "Option1");
    click(w, "Command19");
    LayoutsDialog *box = f.registry.existing<LayoutsDialog>();
    click(box, "Option1");
    // Default checks Option5, HTML and Guide, but the window keeps Html until OK is clicked.
    click(box, "Command2");
    // Default chooses, but applies nothing and leaves the dialog open.
    QVERIFY(box->isVisible());
    QVERIFY(control<QRadioButton>(box, "Option5")->isChecked());
    QCOMPARE(w->layout(), Layout::Html);
    click(box, "Command1");
    QCOMPARE(w->layout(), Layout::HtmlAndGuide);
    QVERIFY(shown(control<QPlainTextEdit>(w, "Text1")));
    QVERIFY(shown(control<QPlainTextEdit>(w, "Text2")));
    QCOMPARE(control<QPlainTextEdit>(w, "Text1")->pos(), QPoint(tw(105), tw(345)));
    QCOMPARE(control<QPlainTextEdit>(w, "Text2")->pos(), QPoint(tw(105), tw(4140)));
    // HtmlAndGuide has no main option, so all four end up unchecked.
    QCOMPARE(checkedMainOption(w), QString());
}

void TestViews::moreCancelKeepsChangedSelection()
{
    UiFixture f;
    MainWindow *w = f.main();
    click(w, "Command19");
    LayoutsDialog *box = f.registry.existing<LayoutsDialog>();
    click(box, "Option3");
    // Cancel hides the dialog without applying its choice. Reopening returns the same dialog,
    // still showing Option3, and OK then applies it.
    click(box, "Command3");
    QVERIFY(!box->isVisible());
    QCOMPARE(w->layout(), Layout::ListAndGuide);
    QCOMPARE(checkedMainOption(w), QString("Option2"));
    QVERIFY(shown(control<QPlainTextEdit>(w, "Text2")));

    click(w, "Command19");
    QCOMPARE(f.registry.existing<LayoutsDialog>(), box);
    QVERIFY(box->isVisible());
    QVERIFY(control<QRadioButton>(box, "Option3")->isChecked());
    click(box, "Command1");
    QCOMPARE(w->layout(), Layout::ListAndHtml);
}

void TestViews::moreEscapeActsAsCancel()
{
    UiFixture f;
    MainWindow *w = f.main();
    click(w, "Command19");
    LayoutsDialog *box = f.registry.existing<LayoutsDialog>();
    click(box, "Option4");
    // Escape behaves as Cancel: the dialog hides, the layout stays and the clicked option stays
    // checked.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!box->isVisible());
    QCOMPARE(w->layout(), Layout::ListAndGuide);
    QVERIFY(control<QRadioButton>(box, "Option4")->isChecked());
}

void TestViews::moreSurvivesNewMainWindow()
{
    UiFixture f;
    MainWindow *w = f.main();
    chooseInMore(w, Layout::Guide);
    // New makes a fresh main window; "More..." keeps its choice.
    f.registry.destroy<MainWindow>();
    // Delivers the posted deferred deletions so that the old window is gone before f.main() is
    // asked for one again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainWindow *fresh = f.main();
    QVERIFY(fresh != nullptr);
    // The fresh window starts at List and Guide even though the dialog still holds Guide, and only
    // OK applies that choice.
    QCOMPARE(fresh->layout(), Layout::ListAndGuide);
    QCOMPARE(checkedMainOption(fresh), QString("Option2"));
    click(fresh, "Command19");
    QVERIFY(control<QRadioButton>(f.registry.existing<LayoutsDialog>(), "Option6")->isChecked());
    click(f.registry.existing<LayoutsDialog>(), "Command1");
    QCOMPARE(fresh->layout(), Layout::Guide);
}

QTEST_MAIN(TestViews)
#include "tst_views.moc"
