/*
 * Runs the dialog that edits one text element, from building its controls to writing the result.
 * The constructor builds the controls, then paints the sample, fills the lists and clears the
 * advanced options. The text box doubles as a live sample: user edits reach it through signals,
 * and program settings reach it through the setSample calls. A prepare call (new, edit or mail)
 * sets the mode and the fields before the dialog is shown. onOk reads fields(), whose flashing and
 * comment come from the registry's AdvancedTextDialog, and writes them according to the mode. Both
 * Ok and reject() return the mode to new.
 */
#include "TextDialog.h"

#include "AdvancedTextDialog.h"
#include "ColourTable.h"
#include "ControlColours.h"
#include "Controls.h"
#include "FontCombo.h"
#include "PageHost.h"
#include "SortedCombo.h"
#include "TextBoxStore.h"
#include "TextElement.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

namespace {

const QString DefaultFace = QStringLiteral("Times New Roman");
const QString DefaultSize = QStringLiteral("4");

// Places a caption of fixed size 600 by 255 twips and gives its buddy an accessible name with the
// mnemonic and colon removed, so "Co&lour:" names the colour box "Colour".
QLabel *makeCaption(QWidget *parent, const char *name, const QString &caption, QWidget *buddy, int left, int top)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setBuddy(buddy);
    placeTw(l, left, top, 600, 255);
    buddy->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    return l;
}

} // namespace

TextDialog::TextDialog(WindowRegistry &registry, PageHost &host)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::TextDialog", "Insert Text"),
                   .size = {5355, 3855}}),
      m_registry(registry), m_host(host)
{
    // The controls must exist before the lines below paint the sample and fill its lists.
    buildControls();

    // Creation clears the advanced options, paints the sample on the page's
    // background and fills the lists.
    m_registry.get<AdvancedTextDialog>()->clearOptions();
    const PageColours &colours = m_host.page().colours();
    // Only the background changes here, to the page's guide background; boxFore keeps the current
    // text colour.
    setBoxColours(m_textBox, toQColor(colours.guideBack), boxFore(m_textBox));
    fillColourCombo(m_colourCombo);
    for (int size = 1; size <= 7; ++size)
        m_sizeCombo->addItem(QString::number(size));
    // The size list holds "1" to "7", and "4" is shown without a setSampleSize call, so the sample
    // keeps its 13.5-point font until the user or a prepare call changes the size.
    m_sizeCombo->setEditText(DefaultSize);
}

void TextDialog::buildControls()
{
    m_textBox = new QPlainTextEdit(this);
    m_textBox->setObjectName(QLatin1String(Names::TextBox));
    m_textBox->setAccessibleName(tr("Text"));
    // Without scroll bars the box works as a fixed sample area, and Tab moves focus instead of
    // typing a tab character.
    m_textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBox->setTabChangesFocus(true);
    QFont sample(DefaultFace);
    sample.setPointSizeF(13.5);
    m_textBox->setFont(sample);
    placeTw(m_textBox, 120, 120, 5115, 1695);

    m_fontCombo = new FontCombo(this);
    m_fontCombo->setObjectName(QLatin1String(Names::FontCombo));
    m_fontCombo->setEditText(DefaultFace);
    placeTw(m_fontCombo, 840, 1935, 2655, 315);
    makeCaption(this, Names::FontLabel, tr("&Font:"), m_fontCombo, 120, 1965);

    m_adviceButton = makeButton(this, Names::AdviceButton, QStringLiteral("!"), 3555, 1935, 330, 315);
    m_adviceButton->setAccessibleName(tr("Font advice"));
    // The "!" button must not take over Enter when it has focus; Enter stays with the default Ok
    // button.
    m_adviceButton->setAutoDefault(false);
    connect(m_adviceButton, &QPushButton::clicked, this, &TextDialog::onAdvice);

    m_sizeCombo = new QComboBox(this);
    m_sizeCombo->setObjectName(QLatin1String(Names::SizeCombo));
    m_sizeCombo->setEditable(true);
    // Typed sizes are accepted as the current text but never added to the list of 1 to 7.
    m_sizeCombo->setInsertPolicy(QComboBox::NoInsert);
    placeTw(m_sizeCombo, 4545, 1935, 690, 315);
    auto *sizeLabel = makeCaption(this, Names::SizeLabel, tr("&Size:"), m_sizeCombo, 4005, 1965);
    // The size caption is placed again because makeCaption always uses a width of 600 twips, and
    // this caption needs 525.
    placeTw(sizeLabel, 4005, 1965, 525, 255);

    m_colourCombo = new SortedCombo(this);
    m_colourCombo->setObjectName(QLatin1String(Names::ColourCombo));
    placeTw(m_colourCombo, 840, 2370, 2655, 315);
    makeCaption(this, Names::ColourLabel, tr("Co&lour:"), m_colourCombo, 120, 2400);

    m_boldCheck = makeCheck(this, Names::BoldCheck, tr("Bold"), 120, 2835, 1095);
    m_italicsCheck = makeCheck(this, Names::ItalicsCheck, tr("Italics"), 1335, 2835, 1095);
    m_underlineCheck = makeCheck(this, Names::UnderlineCheck, tr("Underline"), 2550, 2835, 1335);
    m_centerCheck = makeCheck(this, Names::CenterCheck, tr("Center"), 4005, 2835, 1230);

    m_modeLabel = new ModeLabel(this, Names::ModeLabel, QString());

    m_okButton = makeButton(this, Names::OkButton, tr("&Ok"), 120, 3300, 1185, 375);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &TextDialog::onOk);
    m_cancelButton = makeButton(this, Names::CancelButton, tr("&Cancel"), 1425, 3300, 1185, 375);
    connect(m_cancelButton, &QPushButton::clicked, this, &TextDialog::reject);
    m_advancedButton = makeButton(this, Names::AdvancedButton, tr("&Advanced"), 2730, 3300, 1185, 375);
    connect(m_advancedButton, &QPushButton::clicked, this, &TextDialog::onAdvanced);
    m_helpButton = makeButton(this, Names::HelpButton, tr("&Help"), 4035, 3300, 1185, 375);
    connect(m_helpButton, &QPushButton::clicked, this, &TextDialog::onHelp);

    QWidget *order[] = {m_textBox,      m_fontCombo,      m_adviceButton,   m_sizeCombo,   m_colourCombo,
                        m_boldCheck,    m_italicsCheck,   m_underlineCheck, m_centerCheck, m_okButton,
                        m_cancelButton, m_advancedButton, m_helpButton};
    // Chains the widgets pairwise, so the 13 entries need 12 setTabOrder calls and follow the
    // order of the array.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The sample follows what the user chooses or types; the program's own settings
    // of these boxes set the sample themselves.
    connect(m_fontCombo, &QComboBox::textActivated, this, &TextDialog::setSampleFace);
    connect(m_fontCombo->lineEdit(), &QLineEdit::textEdited, this, &TextDialog::setSampleFace);
    connect(m_sizeCombo, &QComboBox::textActivated, this, &TextDialog::setSampleSize);
    connect(m_sizeCombo->lineEdit(), &QLineEdit::textEdited, this, &TextDialog::setSampleSize);
    // The combo shows a display form of each colour, so the shown text is turned back into a
    // colour name and then into a display colour for the sample.
    auto colourChosen = [this](const QString &shown) { setSampleColour(colourDisplay(colourNameOfShown(shown))); };
    connect(m_colourCombo, &QComboBox::textActivated, this, colourChosen);
    connect(m_colourCombo->lineEdit(), &QLineEdit::textEdited, this, colourChosen);
    // Center is left out because it affects only the written element, not the sample.
    for (QCheckBox *style : {m_boldCheck, m_italicsCheck, m_underlineCheck})
        connect(style, &QCheckBox::toggled, this, &TextDialog::updateSampleStyle);
}

DialogMode TextDialog::mode() const
{
    return m_modeLabel->mode();
}
void TextDialog::setMode(DialogMode mode)
{
    m_modeLabel->setMode(mode);
    // The caption says what the dialog is doing.
    setWindowTitle(mode == DialogMode::Edit ? tr("Edit Text") : tr("Insert Text"));
}

void TextDialog::setFontFamilies(const FontFamilies &families)
{
    m_fontCombo->setFamilies(families);
}

const FontFamilies &TextDialog::fontFamilies() const
{
    return m_fontCombo->families();
}

void TextDialog::setFontFace(const QString &face)
{
    m_fontCombo->setEditText(face);
}

void TextDialog::setSampleFace(const QString &face)
{
    QFont f = m_textBox->font();
    f.setFamily(face);
    m_textBox->setFont(f);
}

void TextDialog::setSampleSize(const QString &size)
{
    if (const std::optional<double> points = samplePointSize(size)) {
        QFont f = m_textBox->font();
        f.setPointSizeF(*points);
        m_textBox->setFont(f);
    }
}

void TextDialog::setSampleColour(DisplayColour colour)
{
    setBoxColours(m_textBox, boxBack(m_textBox), toQColor(colour));
}

void TextDialog::updateSampleStyle()
{
    QFont f = m_textBox->font();
    f.setBold(m_boldCheck->isChecked());
    f.setItalic(m_italicsCheck->isChecked());
    f.setUnderline(m_underlineCheck->isChecked());
    m_textBox->setFont(f);
}

void TextDialog::prepareNew()
{
    const PageColours &colours = m_host.page().colours();
    setMode(DialogMode::New);
    m_textBox->clear();
    m_fontCombo->setEditText(DefaultFace);
    setSampleFace(DefaultFace);
    // The sample takes the page's guide foreground directly, and the combo is set to that colour's
    // name, which may be empty when the colour is not in the table.
    setSampleColour(colours.guideFore);
    m_registry.get<AdvancedTextDialog>()->clearOptions();
    setComboColour(m_colourCombo, colourNameOfDisplay(colours.guideFore));
    m_sizeCombo->setEditText(DefaultSize);
    setSampleSize(DefaultSize);
    for (QCheckBox *c : {m_boldCheck, m_italicsCheck, m_underlineCheck, m_centerCheck})
        c->setChecked(false);
    // Unchecking a box that was already clear emits no toggled signal, so the sample style is
    // updated once here to match all four boxes.
    updateSampleStyle();
}

void TextDialog::fillFromElement(const TextElement &e)
{
    // A colour name typed by hand is not in the HTML; its guide line still names it.
    const QString colour = e.colourName.isEmpty() ? e.guideColourName : e.colourName;
    setComboColour(m_colourCombo, colour);
    setSampleColour(colourDisplay(colour));
    m_fontCombo->setEditText(e.face);
    setSampleFace(e.face);
    m_sizeCombo->setEditText(e.size);
    setSampleSize(e.size);
    m_boldCheck->setChecked(e.bold);
    m_italicsCheck->setChecked(e.italics);
    m_underlineCheck->setChecked(e.underline);
    m_centerCheck->setChecked(e.centered);
    updateSampleStyle();
    AdvancedTextDialog *options = m_registry.get<AdvancedTextDialog>();
    // When the element has no comment the comment is left as it is, which after prepareNew is the
    // cleared state.
    options->setFlashing(e.flashing);
    if (e.hasComment)
        options->setComment(e.comment);
}

void TextDialog::prepareEdit(const QString &entry)
{
    // Resets everything first, so if the element is not found on the page, every field except the
    // text keeps its new-element default.
    prepareNew();
    setMode(DialogMode::Edit);
    // The entry holds the text after its "Text: " label.
    m_textBox->setPlainText(TextBoxStore::toBoxText(entry.mid(6)));
    const PageDocument &page = m_host.page();
    if (const auto element = locateText(entry, page.htmlText(), page.guideText()))
        fillFromElement(*element);
}

void TextDialog::prepareMailCaption(TextStore *html, TextStore *guide)
{
    // Unlike prepareNew, this resets no fields, so the face, size, colour and styles carry over
    // from the last use.
    setMailTargets(html, guide);
    setMode(DialogMode::Mail);
}

void TextDialog::setMailTargets(TextStore *html, TextStore *guide)
{
    m_mailHtml = html;
    m_mailGuide = guide;
}

void TextDialog::setPageTextColour(const QColor &back, const QColor &fore, const QString &colourName)
{
    setBoxColours(m_textBox, back, fore);
    // Only the combo is set here, not the sample colour; the sample shows the given back and fore
    // colours directly.
    setComboColour(m_colourCombo, colourName);
}

TextFields TextDialog::fields() const
{
    TextFields f;
    f.text = TextBoxStore::boxText(m_textBox);
    f.face = m_fontCombo->currentText();
    // The colour is read as a name, not in the combo's shown form.
    f.colourName = comboColour(m_colourCombo);
    f.size = m_sizeCombo->currentText();
    f.bold = m_boldCheck->isChecked();
    f.italics = m_italicsCheck->isChecked();
    f.underline = m_underlineCheck->isChecked();
    f.centered = m_centerCheck->isChecked();
    const AdvancedTextDialog *options = m_registry.get<AdvancedTextDialog>();
    f.flashing = options->flashing();
    f.hasComment = options->hasComment();
    f.comment = options->comment();
    return f;
}

void TextDialog::onAdvice()
{
    m_registry.services().message(tr("You should use fonts that are common to most people's computers "
                                     "E.g. Arial, Times New Roman, Courier."),
                                  MsgIcon::Information, MsgButtons::Ok);
}

void TextDialog::onHelp()
{
    m_registry.services().showHelpTopic(QStringLiteral("Text"));
}

void TextDialog::onAdvanced()
{
    m_registry.showModal(m_registry.get<AdvancedTextDialog>());
}

void TextDialog::onOk()
{
    const TextFields f = fields();
    PageDocument &page = m_host.page();
    const DialogMode how = mode();
    if (how == DialogMode::Mail) {
        // The caption is written only when both target boxes are set; either way the targets are
        // dropped so a later Ok cannot write into them.
        if (m_mailHtml && m_mailGuide)
            writeMailCaption(*m_mailHtml, *m_mailGuide, f);
        setMailTargets(nullptr, nullptr);
    } else if (how == DialogMode::Edit) {
        if (!replaceTextElement(page, f)) {
            // Nothing is changed: the dialog stays open with what the user typed.
            m_registry.services().message(
                tr("The text to be changed could not be found in the HTML any more, so the page "
                   "has not been changed.\nIt may have been altered by hand in the HTML box."),
                MsgIcon::Information, MsgButtons::Ok);
            // Returns before setMode and accept, so the dialog stays in edit mode and can be tried
            // again.
            return;
        }
    } else {
        insertTextElement(page, f);
    }
    // Runs after every successful branch, including mail, before the mode returns to new and the
    // dialog closes.
    page.caretsToEnd();
    setMode(DialogMode::New);
    accept();
}

void TextDialog::reject()
{
    // Closing without Ok also returns to new mode and drops the mail targets, so the next opening
    // starts from a new element.
    setMode(DialogMode::New);
    setMailTargets(nullptr, nullptr);
    QDialog::reject();
}

} // namespace qv
