/*
 * Builds and drives the mail form builder window. The user types an address and keyword, picks a
 * field kind and presses Insert, which opens that kind's field dialog, or the caption editor,
 * aimed at the builder's own HTML and guide stores that wrap its two text boxes. Done checks the
 * whole form through buildMailForm. In new mode it inserts the form at the page's carets with a
 * new list entry; in the edit mode set by prepareEdit, it replaces the form it was read from. Both
 * paths end with the registry destroying the window, and the hidden mode label decides which path
 * runs.
 */
#include "MailFormDialog.h"

#include "CheckBoxFieldDialog.h"
#include "ControlColours.h"
#include "Controls.h"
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
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

// Labels here are 255 high against 315-high line boxes; callers place each label 30 below its
// box's top (165 against 135) to centre it.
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
    // Tab leaves the box instead of typing a tab character, so the explicit focus chain can pass
    // through; lines are not wrapped.
    t->setTabChangesFocus(true);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    placeTw(t, left, top, width, height);
    return t;
}

// Kinds stack 390 apart from 330, so row 6 ends at 330 + 2340 + 285 = 2955, inside the 3120-high
// frame.
QRadioButton *kind(QWidget *frame, const char *name, const QString &caption, int row)
{
    // As siblings in one frame, the kinds exclude each other, so only one is chosen at a time.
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
    // A caption of "!" gets the translated spoken name "Browser note"; any other caption only
    // loses its "&".
    b->setAccessibleName(caption == QStringLiteral("!")
                             ? QCoreApplication::translate("qv::MailFormDialog", "Browser note")
                             : QString(caption).remove(QLatin1Char('&')));
    placeTw(b, left, top, width, 375);
    return b;
}

} // namespace

MailFormDialog::MailFormDialog(WindowRegistry &registry, PageHost &host, CaptionEditor editCaption)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::MailFormDialog", "Insert a Mail Form"),
                   .frame = Frame::TitleAndClose,
                   .size = {8580, 4800}}),
      m_registry(registry), m_host(host), m_editCaption(std::move(editCaption))
{

    // Both left-column rows place the label 30 below its box, with the address at 135 and the
    // keyword at 555.
    QLabel *addressLabel = label(this, Names::AddressLabel,
                                 QCoreApplication::translate("qv::MailFormDialog", "Email Address:"), 120, 165, 1500);
    m_addressBox = lineBox(this, Names::AddressBox, QCoreApplication::translate("qv::MailFormDialog", "Email Address"),
                           1680, 135, 4200);
    addressLabel->setBuddy(m_addressBox);
    QLabel *keywordLabel =
        label(this, Names::KeywordLabel,
              QCoreApplication::translate("qv::MailFormDialog", "Defining Keyword       (10 characters max.)"), 120,
              585, 3900);
    m_keywordBox = lineBox(this, Names::KeywordBox,
                           QCoreApplication::translate("qv::MailFormDialog", "Defining Keyword"), 4080, 555, 1800);
    limitKeyword(m_keywordBox);
    keywordLabel->setBuddy(m_keywordBox);

    auto *kinds = new QGroupBox(QCoreApplication::translate("qv::MailFormDialog", "Insert"), this);
    kinds->setObjectName(QLatin1String(Names::KindFrame));
    kinds->setAccessibleName(QCoreApplication::translate("qv::MailFormDialog", "Insert"));
    placeTw(kinds, 120, 1020, 2520, 3120);
    m_radioButtonKind =
        kind(kinds, Names::RadioButtonKind, QCoreApplication::translate("qv::MailFormDialog", "Radio Button"), 0);
    m_checkBoxKind =
        kind(kinds, Names::CheckBoxKind, QCoreApplication::translate("qv::MailFormDialog", "Check Box"), 1);
    m_dropDownKind =
        kind(kinds, Names::DropDownKind, QCoreApplication::translate("qv::MailFormDialog", "Drop Down Menu"), 2);
    m_textBoxKind =
        kind(kinds, Names::TextBoxKind, QCoreApplication::translate("qv::MailFormDialog", "One Line Text Box"), 3);
    m_scrollingTextKind = kind(kinds, Names::ScrollingTextKind,
                               QCoreApplication::translate("qv::MailFormDialog", "Scrolling Text Box"), 4);
    m_captionKind = kind(kinds, Names::CaptionKind, QCoreApplication::translate("qv::MailFormDialog", "Caption"), 5);
    m_pushButtonKind =
        kind(kinds, Names::PushButtonKind, QCoreApplication::translate("qv::MailFormDialog", "Push Button"), 6);
    // Radio Button is the kind chosen when the window opens.
    m_radioButtonKind->setChecked(true);
    m_insertButton =
        button(this, Names::InsertButton, QCoreApplication::translate("qv::MailFormDialog", "Insert"), 120, 4260, 2520);

    // The HTML box (1080 to 2655) and the guide box (2775 to 4140) share the right column, 120
    // apart and above the button row at 4260.
    m_formHtmlBox = textBox(this, Names::FormHtmlBox, QCoreApplication::translate("qv::MailFormDialog", "Form HTML"),
                            2820, 1080, 5580, 1575);
    m_formGuideBox = textBox(this, Names::FormGuideBox, QCoreApplication::translate("qv::MailFormDialog", "Form Guide"),
                             2820, 2775, 5580, 1365);
    m_formHtmlBox->setPlaceholderText(
        QCoreApplication::translate("qv::MailFormDialog", "The form's HTML, one field after another"));
    m_formGuideBox->setPlaceholderText(
        QCoreApplication::translate("qv::MailFormDialog", "The form's rough guide, one line per field"));
    // Owned here; field dialogs and the caption editor reach the two boxes only through these
    // stores.
    m_html = std::make_unique<TextBoxStore>(m_formHtmlBox);
    m_guide = std::make_unique<TextBoxStore>(m_formGuideBox);
    // The guide box shows the page's own colours.
    const PageColours &colours = m_host.page().colours();
    setBoxColours(m_formGuideBox, toQColor(colours.guideBack), toQColor(colours.guideFore));

    m_doneButton =
        button(this, Names::DoneButton, QCoreApplication::translate("qv::MailFormDialog", "Done"), 2820, 4260, 1200);
    m_resetButton =
        button(this, Names::ResetButton, QCoreApplication::translate("qv::MailFormDialog", "Reset"), 4110, 4260, 1200);
    m_cancelButton = button(this, Names::CancelButton, QCoreApplication::translate("qv::MailFormDialog", "Cancel"),
                            5400, 4260, 1200);
    m_helpButton =
        button(this, Names::HelpButton, QCoreApplication::translate("qv::MailFormDialog", "&Help"), 6690, 4260, 1200);
    // At 420 wide, the note button ends at 8400, the same right edge as the boxes (2820 + 5580).
    m_noteButton = button(this, Names::NoteButton, QStringLiteral("!"), 7980, 4260, 420);
    // As the default button, Done is tried by Enter in a line box.
    m_doneButton->setDefault(true);
    // The mode label starts empty, meaning a new form; prepareEdit switches it to Edit.
    m_modeLabel = new ModeLabel(this, Names::ModeLabel, QString());
    m_modeLabel->setAccessibleName(QCoreApplication::translate("qv::MailFormDialog", "Mode"));

    // Reading order: address, keyword, kinds, Insert, the two boxes, then the buttons.
    const QList<QWidget *> chain = {
        m_addressBox,        m_keywordBox,  m_radioButtonKind, m_checkBoxKind, m_dropDownKind, m_textBoxKind,
        m_scrollingTextKind, m_captionKind, m_pushButtonKind,  m_insertButton, m_formHtmlBox,  m_formGuideBox,
        m_doneButton,        m_resetButton, m_cancelButton,    m_helpButton,   m_noteButton};
    // Linking each neighbouring pair gives one chain from the address box to the note button.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    connect(m_insertButton, &QPushButton::clicked, this, &MailFormDialog::onInsert);
    connect(m_doneButton, &QPushButton::clicked, this, &MailFormDialog::onDone);
    connect(m_resetButton, &QPushButton::clicked, this, &MailFormDialog::onReset);
    // Cancel (and Escape) only hides: the form under construction is kept. An edit's form belongs
    // to the page and goes.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The mode is read when the rejection happens, so only a builder that prepareEdit switched to
    // Edit is destroyed; in new mode the hidden window keeps its boxes.
    connect(this, &QDialog::rejected, this, [this] {
        if (m_modeLabel->mode() == DialogMode::Edit)
            m_registry.destroyWindow(this);
    });
    connect(m_helpButton, &QPushButton::clicked, this,
            [this] { m_registry.services().showHelpTopic(QStringLiteral("Mail Forms")); });
    // The note is the MailFormNote text, shown as information with only an Ok button.
    connect(m_noteButton, &QPushButton::clicked, this,
            [this] { m_registry.services().message(MailFormNote, MsgIcon::Information, MsgButtons::Ok); });
}

MailFormDialog::~MailFormDialog() = default;

bool MailFormDialog::holdsNewForm() const
{
    // Always false in Edit mode. Otherwise it is true as soon as any one of the four texts is
    // non-empty; with only a keyword typed, it is true.
    return m_modeLabel->mode() != DialogMode::Edit &&
           !(m_addressBox->text().isEmpty() && m_keywordBox->text().isEmpty() && m_html->text().isEmpty() &&
             m_guide->text().isEmpty());
}

bool MailFormDialog::prepareEdit(const QString &entry)
{
    const PageDocument &page = m_host.page();
    // Nothing in the builder changes until the form is found, which is what leaves the builder as
    // it was when this returns false.
    const auto form = locateMailForm(entry, page.htmlText(), page.guideText());
    if (!form)
        return false;
    // The mode is set before the boxes are filled, so a later Cancel destroys this window instead
    // of keeping the loaded form as if it were new.
    m_modeLabel->setMode(DialogMode::Edit);
    setWindowTitle(tr("Edit Mail Form"));
    m_addressBox->setText(form->address);
    m_keywordBox->setText(form->keyword);
    m_html->setText(form->fieldsHtml);
    m_guide->setText(form->fieldsGuide);
    return true;
}

void MailFormDialog::onInsert()
{
    // Caption has no field dialog; it goes to the caption editor supplied by the owner.
    if (m_captionKind->isChecked()) {
        openCaption();
        return;
    }
    FieldDialog *field = nullptr;
    // If no kind is checked, field stays null and Insert does nothing.
    if (m_radioButtonKind->isChecked())
        field = m_registry.get<RadioButtonFieldDialog>();
    else if (m_checkBoxKind->isChecked())
        field = m_registry.get<CheckBoxFieldDialog>();
    else if (m_dropDownKind->isChecked())
        field = m_registry.get<DropDownFieldDialog>();
    else if (m_pushButtonKind->isChecked())
        field = m_registry.get<PushButtonFieldDialog>();
    else if (m_textBoxKind->isChecked())
        field = m_registry.get<TextBoxFieldDialog>();
    else if (m_scrollingTextKind->isChecked())
        field = m_registry.get<ScrollingTextFieldDialog>();
    // Field dialogs open with the values of their last use, and write over this builder's selections.
    if (field) {
        // The field dialog is pointed at this builder's stores, so the field lands in the
        // builder's boxes, not in the page.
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
    // The form is gathered from the four boxes as they stand; buildMailForm decides whether it is
    // complete.
    MailForm form;
    form.address = m_addressBox->text();
    form.keyword = m_keywordBox->text();
    form.fieldsHtml = m_html->text();
    form.fieldsGuide = m_guide->text();
    const MailFormOutput out = buildMailForm(form);
    if (!out.ok()) {
        // After a refusal nothing changes, and the builder stays open for correction.
        m_registry.services().message(out.refusal, MsgIcon::None, MsgButtons::Ok);
        return;
    }
    PageDocument &page = m_host.page();
    if (m_modeLabel->mode() == DialogMode::Edit) {
        // The old form is found again from the selected entry; when it is gone the page is left alone.
        if (!replaceMailForm(page, form)) {
            m_registry.services().message(
                tr("The mail form to be changed could not be found in the page.\nNothing has been changed."),
                MsgIcon::Information, MsgButtons::Ok);
            // The builder stays open, so the edited form is not lost.
            return;
        }
        // After a successful replace the window goes, and no new list entry is added.
        m_registry.destroyWindow(this);
        return;
    }
    // The form goes in at the page's carets as they stand; they are not moved.
    page.insertHtml(out.fragment);
    page.insertGuide(out.guideBlock);
    // Only the new-form path adds a list entry for the form.
    page.addListEntry(out.entry);
    m_registry.destroyWindow(this);
}

void MailFormDialog::onReset()
{
    // The keyword and the chosen kind stay.
    m_formHtmlBox->clear();
    m_formGuideBox->clear();
    // The boxes are cleared directly. holdsNewForm can still be true afterwards, because the
    // keyword is kept.
    m_addressBox->clear();
}

void MailFormDialog::closeEvent(QCloseEvent *event)
{
    // In either mode the close box destroys the window, whereas Cancel in new mode only hides it.
    event->accept();
    m_registry.destroyWindow(this);
}

} // namespace qv
