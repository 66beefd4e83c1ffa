#include "EveryWindow.h"
#include "LinkDialog.h"
#include "TitleBackgroundDialog.h"
#include "UiFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace qv;

namespace {

// What a control's text needs and what it is given, in pixels; empty where it shows no text of its own.
struct Fit {
    QSize needed;
    QSize given;
};

std::optional<Fit> fitOf(QWidget *w)
{
    const QString text = shownText(w);
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const QFontMetrics fm = w->fontMetrics();
    QSize lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines = lines.expandedTo(QSize(fm.horizontalAdvance(line), 0));
    lines.setHeight(fm.height() * int(text.count(QLatin1Char('\n')) + 1));
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (!label->pixmap().isNull())
            return std::nullopt;
        const QRect room =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        if (label->wordWrap())
            return Fit{{0, label->heightForWidth(label->width())}, {0, label->height()}};
        return Fit{lines, room.size()};
    }
    if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        // The box or circle, the gap, and then the text.
        const QSize hint = w->sizeHint();
        return Fit{{hint.width() - 2, lines.height()}, w->size()};
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return Fit{{lines.width() + icon + 2 * frame, lines.height()}, button->size()};
    }
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return Fit{{lines.width() + 12, 0}, {group->width(), 0}};
    return std::nullopt;
}

// The texts of a window that do not fit their controls, one line each; counts the texts it looked at.
QStringList cutTexts(QWidget *window, int &texts)
{
    QStringList cut;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisible())
            continue;
        const auto fit = fitOf(w);
        if (!fit)
            continue;
        ++texts;
        if (fit->needed.width() > fit->given.width() || fit->needed.height() > fit->given.height())
            cut << QStringLiteral("%1/%2 \"%3\": needs %4x%5, has %6x%7")
                       .arg(window->objectName(), w->objectName(), shownText(w))
                       .arg(fit->needed.width())
                       .arg(fit->needed.height())
                       .arg(fit->given.width())
                       .arg(fit->given.height());
    }
    return cut;
}

// The entries of the windows' combo boxes that the box's text field would cut off once chosen, one line each;
// counts the entries it looked at.
QStringList cutEntries(QWidget *window, int &entries)
{
    QStringList cut;
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        if (!box->isVisible())
            continue;
        QLineEdit *edit = box->lineEdit();
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        // An edit field keeps a margin of two pixels either side of its text.
        const int room =
            edit
                ? edit->contentsRect().width() - 4
                : box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        const QFontMetrics fm = edit ? edit->fontMetrics() : box->fontMetrics();
        for (int i = 0; i < box->count(); ++i) {
            ++entries;
            const int needed = fm.horizontalAdvance(box->itemText(i));
            if (needed > room)
                cut << QStringLiteral("%1/%2 \"%3\": needs %4, has %5")
                           .arg(window->objectName(), box->objectName(), box->itemText(i))
                           .arg(needed)
                           .arg(room);
        }
    }
    return cut;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTextFits_data();
    void everyTextFits();
    void openedPanelsFit_data() { everyTextFits_data(); }
    void openedPanelsFit();
};

void TestTextFit::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("fr") << QStringLiteral("fr");
}

void TestTextFit::everyTextFits()
{
    QFETCH(QString, language);
    TestLanguage speaking(language);
    UiFixture f;
    std::unique_ptr<QWidget> help;
    QStringList cut;
    int texts = 0, entries = 0;
    for (QWidget *window : openEveryWindow(f, help))
        cut << cutTexts(window, texts) << cutEntries(window, entries);
    QVERIFY2(texts > 150, qPrintable(QString::number(texts)));
    QVERIFY2(entries > 100, qPrintable(QString::number(entries)));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// The parts a window shows only when asked: the file chooser of the title and background dialog, with the
// background sound's options, and the link dialog's picture panel.
void TestTextFit::openedPanelsFit()
{
    QFETCH(QString, language);
    TestLanguage speaking(language);
    UiFixture f;
    f.startPage();
    auto *head = f.registry.get<TitleBackgroundDialog>();
    head->show();
    control<QCheckBox>(head, "Check2")->setChecked(true);
    click(head, "Command7");
    auto *link = f.registry.get<LinkDialog>();
    link->show();
    control<QCheckBox>(link, "Check1")->setChecked(true);
    click(link, "Command4");
    settle();
    QVERIFY(control<QWidget>(link, "picturePanel")->isVisible());
    QVERIFY(control<QWidget>(head, "Check3")->isVisible());
    int texts = 0;
    const QStringList cut = cutTexts(head, texts) + cutTexts(link, texts);
    QVERIFY2(texts > 40, qPrintable(QString::number(texts)));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
