#include "MailFormDialog.h"

#include "CheckBoxFieldDialog.h"
#include "ControlColours.h"
#include "DropDownFieldDialog.h"
#include "FieldDialog.h"
#include "FormElement.h"
#include "PageHost.h"
#include "PushButtonFieldDialog.h"
#include "RadioButtonFieldDialog.h"
#include "ScrollingTextFieldDialog.h"
#include "TextBoxFieldDialog.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCloseEvent>

namespace qv {

namespace {

QLabel *label(QWidget *parent, const char *name, const QString &caption, int left, int top, int width)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTw(l, left, top, width, 255);
    return l;
}

QLineEdit *lineBox(QWidget *parent, const char *name, const QString &accessibleName, int left, int top, int width)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setAccessibleName(accessibleName);
    placeTw(t, left, top, width, 315);
    return t;
}

QPlainTextEdit *textBox(QWidget *parent, const char *name, const QString &accessibleName, int left, int top, int width,
                        int height)
{
    auto *t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setAccessibleName(accessibleName);
    t->setTabChangesFocus(true);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    placeTw(t, left, top, width, height);
    return t;
}

QRadioButton *kind(QWidget *frame, const char *name, const QString &caption, int row)
{
    auto *o = new QRadioButton(caption, frame);
    o->setObjectName(QString::fromLatin1(name));
    o->setAccessibleName(caption);
    placeTw(o, 150, 330 + row * 390, 2100, 285);
    return o;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top, int width)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption == QStringLiteral("!") ? QStringLiteral("Browser note")
                                                        : QString(caption).remove(QLatin1Char('&')));
    placeTw(b, left, top, width, 375);
    return b;
}

} // namespace

MailFormDialog::MailFormDialog(WindowRegistry &registry, PageHost &host, CaptionEditor editCaption)
    : QDialog(nullptr), m_registry(registry), m_host(host), m_editCaption(std::move(editCaption))
{
    setObjectName(QStringLiteral("mailto"));
    setWindowTitle(QStringLiteral("Insert a Mail Form"));
    // A fixed frame with a close box and no maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    paintDialogGrey(this);

    Label3 = label(this, "Label3", QStringLiteral("Email Address:"), 120, 165, 1500);
    Text5 = lineBox(this, "Text5", QStringLiteral("Email Address"), 1680, 135, 4200);
    Label3->setBuddy(Text5);
    Label9 = label(this, "Label9", QStringLiteral("Defining Keyword       (10 characters max.)"), 120, 585, 3900);
    Text4 = lineBox(this, "Text4", QStringLiteral("Defining Keyword"), 4080, 555, 1800);
    Text4->setMaxLength(10);
    Label9->setBuddy(Text4);

    Frame1 = new QGroupBox(QStringLiteral("Insert"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAccessibleName(QStringLiteral("Insert"));
    placeTw(Frame1, 120, 1020, 2520, 3120);
    Option1 = kind(Frame1, "Option1", QStringLiteral("Radio Button"), 0);
    Option2 = kind(Frame1, "Option2", QStringLiteral("Check Box"), 1);
    Option3 = kind(Frame1, "Option3", QStringLiteral("Drop Down Menu"), 2);
    Option5 = kind(Frame1, "Option5", QStringLiteral("One Line Text Box"), 3);
    Option6 = kind(Frame1, "Option6", QStringLiteral("Scrolling Text Box"), 4);
    Option7 = kind(Frame1, "Option7", QStringLiteral("Caption"), 5);
    Option4 = kind(Frame1, "Option4", QStringLiteral("Push Button"), 6);
    Option1->setChecked(true);
    Command2 = button(this, "Command2", QStringLiteral("Insert"), 120, 4260, 2520);

    Text1 = textBox(this, "Text1", QStringLiteral("Form HTML"), 2820, 1080, 5580, 1575);
    Text2 = textBox(this, "Text2", QStringLiteral("Form Guide"), 2820, 2775, 5580, 1365);
    Text1->setPlaceholderText(QStringLiteral("The form's HTML, one field after another"));
    Text2->setPlaceholderText(QStringLiteral("The form's rough guide, one line per field"));
    m_html = std::make_unique<TextBoxStore>(Text1);
    m_guide = std::make_unique<TextBoxStore>(Text2);
    // The guide box shows the page's own colours.
    const PageColours &colours = m_host.page().colours();
    setBoxColours(Text2, toQColor(colours.guideBack), toQColor(colours.guideFore));

    Command3 = button(this, "Command3", QStringLiteral("Done"), 2820, 4260, 1200);
    Command5 = button(this, "Command5", QStringLiteral("Reset"), 4110, 4260, 1200);
    Command4 = button(this, "Command4", QStringLiteral("Cancel"), 5400, 4260, 1200);
    Command6 = button(this, "Command6", QStringLiteral("&Help"), 6690, 4260, 1200);
    Command1 = button(this, "Command1", QStringLiteral("!"), 7980, 4260, 420);
    Command3->setDefault(true);
    setFixedSize(tw(8580), tw(4800));

    // Reading order: address, keyword, kinds, Insert, the two boxes, then the buttons.
    const QList<QWidget *> chain = {Text5,    Text4, Option1, Option2,  Option3,  Option5,  Option6,  Option7, Option4,
                                    Command2, Text1, Text2,   Command3, Command5, Command4, Command6, Command1};
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(Command2, &QPushButton::clicked, this, &MailFormDialog::onInsert);
    connect(Command3, &QPushButton::clicked, this, &MailFormDialog::onDone);
    connect(Command5, &QPushButton::clicked, this, &MailFormDialog::onReset);
    // Cancel (and Escape) only hides: the form under construction is kept.
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command6, &QPushButton::clicked, this,
            [this] { m_registry.services().showHelpTopic(QStringLiteral("Mail Forms")); });
    connect(Command1, &QPushButton::clicked, this,
            [this] { m_registry.services().message(MailFormNote, MsgIcon::Information, MsgButtons::Ok); });
}

MailFormDialog::~MailFormDialog() = default;

void MailFormDialog::onInsert()
{
    if (Option7->isChecked()) {
        openCaption();
        return;
    }
    FieldDialog *field = nullptr;
    if (Option1->isChecked())
        field = m_registry.get<RadioButtonFieldDialog>();
    else if (Option2->isChecked())
        field = m_registry.get<CheckBoxFieldDialog>();
    else if (Option3->isChecked())
        field = m_registry.get<DropDownFieldDialog>();
    else if (Option4->isChecked())
        field = m_registry.get<PushButtonFieldDialog>();
    else if (Option5->isChecked())
        field = m_registry.get<TextBoxFieldDialog>();
    else if (Option6->isChecked())
        field = m_registry.get<ScrollingTextFieldDialog>();
    // Field dialogs open with the values of their last use, and write over this builder's selections.
    if (field) {
        field->setTargets(m_html.get(), m_guide.get());
        m_registry.showModal(field);
    }
}

void MailFormDialog::openCaption()
{
    // The text dialog writes a caption over the selections of this builder's boxes.
    m_editCaption(*m_html, *m_guide);
}

void MailFormDialog::onDone()
{
    MailForm form;
    form.address = Text5->text();
    form.keyword = Text4->text();
    form.fieldsHtml = m_html->text();
    form.fieldsGuide = m_guide->text();
    const MailFormOutput out = buildMailForm(form);
    if (!out.ok()) {
        m_registry.services().message(out.refusal, MsgIcon::None, MsgButtons::Ok);
        return;
    }
    // The form goes in at the page's carets as they stand; they are not moved.
    PageDocument &page = m_host.page();
    page.insertHtml(out.fragment);
    page.insertGuide(out.guideBlock);
    page.addListEntry(out.entry);
    m_registry.destroyWindow(this);
}

void MailFormDialog::onReset()
{
    // The keyword and the chosen kind stay.
    Text1->clear();
    Text2->clear();
    Text5->clear();
}

void MailFormDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_registry.destroyWindow(this);
}

} // namespace qv
