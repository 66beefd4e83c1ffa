#include "AboutBox.h"
#include "AddAddressDialog.h"
#include "AddChoiceDialog.h"
#include "AddressBookDialog.h"
#include "AdvancedTextDialog.h"
#include "BrowserDialog.h"
#include "CheckBoxFieldDialog.h"
#include "DropDownFieldDialog.h"
#include "HelpWindow.h"
#include "LayoutsDialog.h"
#include "LinkDialog.h"
#include "MailFormDialog.h"
#include "MainWindow.h"
#include "Mnemonics.h"
#include "PictureDialog.h"
#include "PushButtonFieldDialog.h"
#include "RadioButtonFieldDialog.h"
#include "RealServices.h"
#include "RuleDialog.h"
#include "ScrollingTextFieldDialog.h"
#include "SplashWindow.h"
#include "StartUpWizard.h"
#include "TextBoxFieldDialog.h"
#include "TextDialog.h"
#include "TitleBackgroundDialog.h"
#include "UiFixture.h"
#include "WindowHabits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

using namespace qv;

namespace {

// Every window of the program, made as the program makes it.
QList<QWidget *> everyWindow(UiFixture &f)
{
    WindowRegistry &r = f.registry;
    return {r.get<MainWindow>(),
            r.get<SplashWindow>(),
            r.get<StartUpWizard>(),
            r.get<TitleBackgroundDialog>(),
            r.get<TextDialog>(),
            r.get<AdvancedTextDialog>(),
            r.get<PictureDialog>(),
            r.get<RuleDialog>(),
            r.get<LinkDialog>(),
            r.get<AddressBookDialog>(),
            r.get<AddAddressDialog>(),
            r.get<MailFormDialog>(),
            r.get<AddChoiceDialog>(),
            r.get<TextBoxFieldDialog>(),
            r.get<ScrollingTextFieldDialog>(),
            r.get<CheckBoxFieldDialog>(),
            r.get<RadioButtonFieldDialog>(),
            r.get<DropDownFieldDialog>(),
            r.get<PushButtonFieldDialog>(),
            r.get<LayoutsDialog>(),
            r.get<BrowserDialog>(),
            r.get<AboutBox>()};
}

// The fields that stand under no caption of their own: the text to insert, the lists of the address
// book, the drop-down's choices and the viewer's files and drives, the mail form's collected fields, and
// boxes governed by the check box before them (the background files, the comment).
const QSet<QString> Uncaptioned = {"start/Text2",     "start/Text3",    "edittb/Text2",   "edittb/Text3",
                                   "EnterText/Text1", "advanced/Text1", "Address/List1",  "addlink/Text1",
                                   "mailto/Text1",    "mailto/Text2",   "pro_drop/List1", "preview/File1",
                                   "preview/Drive1",  "preview/File2",  "preview/Drive2"};

// What is wrong with a window's letters as it stands: a button or field without one, a label
// whose letter leads nowhere, two controls with the same letter.
QStringList mnemonicFaults(QWidget *window)
{
    QStringList faults;
    QHash<QChar, QString> taken;
    QSet<const QWidget *> labelled;
    const auto take = [&](const QChar letter, const QWidget *w) {
        if (taken.contains(letter))
            faults << QStringLiteral("%1: '%2' twice (%3, %4)")
                          .arg(window->objectName(), letter, taken.value(letter), w->objectName());
        taken.insert(letter, w->objectName());
    };
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (!label->isVisibleTo(window))
            continue;
        const QChar letter = mnemonicOf(label->text());
        if (letter.isNull())
            continue;
        QWidget *buddy = label->buddy();
        if (!buddy || !buddy->isVisibleTo(window) || buddy->focusPolicy() == Qt::NoFocus)
            faults << window->objectName() + ": label " + label->objectName() + " leads nowhere";
        else
            labelled.insert(buddy);
        take(letter, label);
    }
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons) {
        if (!b->isVisibleTo(window) || b->window() != window)
            continue;
        const QChar letter = mnemonicOf(b->text());
        // A caption without a letter ("!", an arrow) can have none; such buttons carry tooltips.
        if (letter.isNull() &&
            std::none_of(b->text().cbegin(), b->text().cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        if (letter.isNull()) {
            // An option of a group is reached through the group's heading, then the arrows.
            if (qobject_cast<QRadioButton *>(b) && std::any_of(labels.cbegin(), labels.cend(), [b](QLabel *l) {
                    return qobject_cast<QRadioButton *>(l->buddy()) && l->buddy()->parentWidget() == b->parentWidget();
                }))
                continue;
            faults << window->objectName() + ": button " + b->objectName() + " \"" + b->text() + "\" has no letter";
            continue;
        }
        take(letter, b);
    }
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!isField(w) || !w->isVisibleTo(window) || w->window() != window || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (!labelled.contains(w) && !Uncaptioned.contains(window->objectName() + '/' + w->objectName()))
            faults << window->objectName() + ": field " + w->objectName() + " has no label with a letter";
    }
    return faults;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }
    void mnemonicsInEveryWindow();
};

void TestDesktop::mnemonicsInEveryWindow()
{
    UiFixture f;
    f.startPage("Letters");
    QStringList faults;
    for (QWidget *window : everyWindow(f))
        faults << mnemonicFaults(window);
    // The main window in each of its layouts: the captions over the views change with them.
    for (Layout layout :
         {Layout::ListAndGuide, Layout::ListAndHtml, Layout::HtmlAndGuide, Layout::List, Layout::Html, Layout::Guide}) {
        f.main()->applyLayout(layout);
        faults << mnemonicFaults(f.main());
    }
    faults.removeDuplicates();
    for (const QString &fault : std::as_const(faults))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "the faults are listed above");
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
