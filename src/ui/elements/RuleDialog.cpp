/*
 * Builds the horizontal-line dialog and moves a rule's keyword, height, width, colour, solidity
 * and alignment between its controls and the page. "Normal Line" switches the styled controls off
 * together through onNormalLine, and their values stay in place. prepareEdit sets mode Edit and
 * fills the controls from the rule found for a list entry. onOk vets the fields with checkRule,
 * then inserts a rule or replaces the located one, and a successful Ok always destroys the dialog.
 * Cancel and Escape hide a new line's dialog but destroy an edit's.
 */
#include "RuleDialog.h"

#include "Controls.h"
#include "PageHost.h"
#include "SortedCombo.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

using Names = RuleDialog::Names;

// The boxes with their captions: the names of caption and box, the caption, the name for screen readers,
// and the places of caption and box in twips.
const CaptionedBoxPlace KeywordField{
    Names::KeywordLabel,   QT_TRANSLATE_NOOP("qv::RuleDialog", "Defining Keyword:      (10 characters max.)"),
    Names::KeywordBox,     QT_TRANSLATE_NOOP("qv::RuleDialog", "Defining Keyword"),
    {240, 600, 5055, 255}, {240, 870, 2400, 315}};
// Height and width put the caption left of the box. The caption at x 240, 855 wide, ends before
// the box at 1140 and sits 30 twips below the box's top (1440 against 1410).
const CaptionedBoxPlace HeightField{Names::HeightLabel,    QT_TRANSLATE_NOOP("qv::RuleDialog", "Height:"),
                                    Names::HeightBox,      QT_TRANSLATE_NOOP("qv::RuleDialog", "Height"),
                                    {240, 1440, 855, 255}, {1140, 1410, 1500, 315}};
const CaptionedBoxPlace WidthField{Names::WidthLabel,     QT_TRANSLATE_NOOP("qv::RuleDialog", "Width:"),
                                   Names::WidthBox,       QT_TRANSLATE_NOOP("qv::RuleDialog", "Width"),
                                   {240, 1860, 855, 255}, {1140, 1830, 1500, 315}};

} // namespace

// The dialog keeps the desktop's own colour, where the other dialogs are grey.
RuleDialog::RuleDialog(WindowRegistry &registry, PageHost &host)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::RuleDialog", "Insert a Horizontal Line"),
                   .look = Look::Desktop,
                   .size = {5535, 3780}}),
      m_registry(registry), m_host(host)
{
    m_normalLineCheck = named(new QCheckBox(QCoreApplication::translate("qv::RuleDialog", "Normal Line"), this),
                              Names::NormalLineCheck, QCoreApplication::translate("qv::RuleDialog", "Normal Line"));
    // This is set before toggled is connected, so it triggers nothing; the constructor applies its
    // effect explicitly with onNormalLine(true) further down.
    m_normalLineCheck->setChecked(true);
    placeTw(m_normalLineCheck, 240, 180, 2400, 285);

    m_keywordBox = makeCaptionedBox(this, KeywordField).box;
    limitKeyword(m_keywordBox);
    // The height and width captions are kept, unlike the keyword's, because onNormalLine disables
    // them along with their boxes.
    const CaptionedBox height = makeCaptionedBox(this, HeightField);
    m_heightLabel = height.caption;
    m_heightBox = height.box;
    const CaptionedBox width = makeCaptionedBox(this, WidthField);
    m_widthLabel = width.caption;
    m_widthBox = width.box;
    // A rule's width may also be a share of the page's: "80%".
    acceptDigitsOnly(m_heightBox);
    acceptDigitsOnly(m_widthBox, true);

    auto *colourLabel = named(new QLabel(QCoreApplication::translate("qv::RuleDialog", "Colour:"), this),
                              Names::ColourLabel, QCoreApplication::translate("qv::RuleDialog", "Colour"));
    placeTw(colourLabel, 240, 2280, 855, 255);
    m_colourCombo =
        named(new SortedCombo(this), Names::ColourCombo, QCoreApplication::translate("qv::RuleDialog", "Colour"));
    fillColourCombo(m_colourCombo);
    setComboColour(m_colourCombo, QStringLiteral("Silver"));
    placeTw(m_colourCombo, 1140, 2250, 1500, 315);
    colourLabel->setBuddy(m_colourCombo);

    m_solidLineCheck = named(new QCheckBox(QCoreApplication::translate("qv::RuleDialog", "Solid Line"), this),
                             Names::SolidLineCheck, QCoreApplication::translate("qv::RuleDialog", "Solid Line"));
    placeTw(m_solidLineCheck, 240, 2700, 2400, 285);

    m_alignmentGroup = named(new QGroupBox(QCoreApplication::translate("qv::RuleDialog", "Alignment:"), this),
                             Names::AlignmentGroup, QCoreApplication::translate("qv::RuleDialog", "Alignment"));
    // The options are children of the group box, so their places are relative to it. Sharing a
    // parent, the radio buttons exclude each other; Center starts checked.
    placeTw(m_alignmentGroup, 3000, 1320, 2295, 1665);
    m_leftOption = named(new QRadioButton(QCoreApplication::translate("qv::RuleDialog", "Left"), m_alignmentGroup),
                         Names::LeftOption, QCoreApplication::translate("qv::RuleDialog", "Left"));
    placeTw(m_leftOption, 240, 360, 1815, 285);
    m_centerOption = named(new QRadioButton(QCoreApplication::translate("qv::RuleDialog", "Center"), m_alignmentGroup),
                           Names::CenterOption, QCoreApplication::translate("qv::RuleDialog", "Center"));
    placeTw(m_centerOption, 240, 780, 1815, 285);
    m_rightOption = named(new QRadioButton(QCoreApplication::translate("qv::RuleDialog", "Right"), m_alignmentGroup),
                          Names::RightOption, QCoreApplication::translate("qv::RuleDialog", "Right"));
    placeTw(m_rightOption, 240, 1200, 1815, 285);
    m_centerOption->setChecked(true);

    m_okButton = named(new QPushButton(QCoreApplication::translate("qv::RuleDialog", "Ok"), this), Names::OkButton,
                       QCoreApplication::translate("qv::RuleDialog", "Ok"));
    placeTw(m_okButton, 240, 3240, 1515, 375);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &RuleDialog::onOk);
    m_cancelButton = named(new QPushButton(QCoreApplication::translate("qv::RuleDialog", "Cancel"), this),
                           Names::CancelButton, QCoreApplication::translate("qv::RuleDialog", "Cancel"));
    placeTw(m_cancelButton, 2010, 3240, 1515, 375);
    connect(m_cancelButton, &QPushButton::clicked, this, &RuleDialog::onCancel);
    m_helpButton = named(new QPushButton(QCoreApplication::translate("qv::RuleDialog", "&Help"), this),
                         Names::HelpButton, QCoreApplication::translate("qv::RuleDialog", "Help"));
    placeTw(m_helpButton, 3780, 3240, 1515, 375);
    connect(m_helpButton, &QPushButton::clicked, this, &RuleDialog::onHelp);

    // The mode text starts empty. Only prepareEdit sets Edit, and onOk and onCancel test for Edit
    // alone.
    m_modeLabel = new ModeLabel(this, Names::ModeLabel, QString());
    m_modeLabel->setAccessibleName(QCoreApplication::translate("qv::RuleDialog", "Mode"));

    setTabOrder(m_normalLineCheck, m_keywordBox);
    setTabOrder(m_keywordBox, m_heightBox);
    setTabOrder(m_heightBox, m_widthBox);
    setTabOrder(m_widthBox, m_colourCombo);
    setTabOrder(m_colourCombo, m_solidLineCheck);
    setTabOrder(m_solidLineCheck, m_leftOption);
    setTabOrder(m_leftOption, m_centerOption);
    setTabOrder(m_centerOption, m_rightOption);
    setTabOrder(m_rightOption, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_helpButton);

    // A new dialog offers the plain line: the styled line's controls wait until "Normal Line" is cleared.
    onNormalLine(true);
    connect(m_normalLineCheck, &QCheckBox::toggled, this, &RuleDialog::onNormalLine);
}

// True disables the height and width with their captions, the colour, the solid-line check and the
// alignment group with its options; false enables them. The keyword box and the check itself are
// never touched.
void RuleDialog::onNormalLine(bool checked)
{
    // Values typed into these controls stay while they are disabled.
    for (QWidget *w : std::initializer_list<QWidget *>{m_widthLabel, m_heightLabel, m_heightBox, m_widthBox,
                                                       m_colourCombo, m_solidLineCheck, m_leftOption, m_centerOption,
                                                       m_rightOption, m_alignmentGroup})
        w->setEnabled(!checked);
}

// Reads every control, disabled or not, so a normal line's fields still hold the styled values.
// Alignment is Left or Right when that option is checked, and Center otherwise, even with none
// checked.
RuleFields RuleDialog::fields() const
{
    RuleFields f;
    f.keyword = m_keywordBox->text();
    f.normal = m_normalLineCheck->isChecked();
    f.height = m_heightBox->text();
    f.width = m_widthBox->text();
    f.colourName = comboColour(m_colourCombo);
    f.solid = m_solidLineCheck->isChecked();
    f.alignment = m_leftOption->isChecked()    ? RuleAlignment::Left
                  : m_rightOption->isChecked() ? RuleAlignment::Right
                                               : RuleAlignment::Center;
    return f;
}

void RuleDialog::prepareEdit(const QString &entry)
{
    m_modeLabel->setMode(DialogMode::Edit);
    setWindowTitle(tr("Edit Horizontal Line"));
    const PageDocument &page = m_host.page();
    // When no rule is found, only the keyword is set: the entry minus the prefix that ruleEntry
    // gives for an empty keyword. If that prefix had 5 characters, mid(5) keeps the rest. The mode
    // stays Edit.
    const auto rule = locateRule(entry, page.htmlText(), page.guideText());
    if (!rule) {
        m_keywordBox->setText(entry.mid(ruleEntry({}).size()));
        return;
    }
    m_keywordBox->setText(rule->keyword);
    // setChecked emits toggled only when the state changes, and the connected onNormalLine then
    // enables or disables the styled controls to match.
    m_normalLineCheck->setChecked(rule->normal);
    // A plain line keeps the styled values the dialog had, as the tag holds none.
    if (!rule->normal) {
        m_heightBox->setText(rule->height);
        m_widthBox->setText(rule->width);
        setComboColour(m_colourCombo, rule->colourName);
        m_solidLineCheck->setChecked(rule->solid);
        QRadioButton *alignment = rule->alignment == RuleAlignment::Left    ? m_leftOption
                                  : rule->alignment == RuleAlignment::Right ? m_rightOption
                                                                            : m_centerOption;
        // Checking one option clears the others in the group, so none needs unchecking.
        alignment->setChecked(true);
    }
}

void RuleDialog::onOk()
{
    const RuleFields f = fields();
    // The message comes first, then focus. Keyword and Height focus their own boxes, any other
    // field focuses the width box, and the dialog stays open.
    if (const auto refusal = checkRule(f)) {
        m_registry.services().message(refusal->message, MsgIcon::None, MsgButtons::Ok);
        QLineEdit *box = refusal->field == RuleField::Keyword  ? m_keywordBox
                         : refusal->field == RuleField::Height ? m_heightBox
                                                               : m_widthBox;
        box->setFocus();
        return;
    }
    PageDocument &page = m_host.page();
    if (m_modeLabel->mode() == DialogMode::Edit) {
        // The old line is found again from the selected entry; when it is gone the page is left alone.
        if (!replaceRule(page, f)) {
            m_registry.services().message(tr("The horizontal line to be changed could not be found in "
                                             "the page.\nNothing has been changed."),
                                          MsgIcon::Information, MsgButtons::Ok);
            return;
        }
        // Only the edit branch moves the page's carets to the end; the insert branch does not call
        // caretsToEnd here.
        page.caretsToEnd();
    } else {
        insertRule(page, f);
    }
    // The next opening starts again from the defaults.
    m_registry.destroyWindow(this);
}

void RuleDialog::onHelp()
{
    m_registry.services().showHelpTopic(QStringLiteral("Horizontal Line"));
}

void RuleDialog::onCancel()
{
    // A new line's values wait for the next opening; an edit's belong to the element and go.
    if (m_modeLabel->mode() == DialogMode::Edit)
        m_registry.destroyWindow(this);
    else
        hide();
}

// Escape reaches reject(), which goes through onCancel, so it hides or destroys by mode just as
// Cancel does.
void RuleDialog::reject()
{
    onCancel();
}

} // namespace qv
