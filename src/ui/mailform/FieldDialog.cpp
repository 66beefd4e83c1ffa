/*
 * Builds the shared body of each mail form field's properties dialog and writes the finished field
 * into the builder's two text stores. A kind's constructor first adds its own boxes to the "Field"
 * and "Screen" frames through lineRow, frameLabel, optionAt and, if it has a caption,
 * addCaptionAndPlacement. It then calls layOutFrames last, which makes the alignment options and
 * buttons, stacks the frames, sizes the window and chains focus. On Ok, onOk asks the kind's
 * buildField for the field and either shows its refusal or replaces the selections of the targets
 * given to setTargets. It then calls fieldWritten and closes.
 */
#include "FieldDialog.h"

#include "TextStore.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

// Layout in twips: the frames run from 120 to 5040, and the button column starts at 5250, 210 to
// their right.
constexpr int FrameLeft = 120;
constexpr int FrameWidth = 4920;
constexpr int ButtonLeft = 5250;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 375;
constexpr int HeadingTop = 120;
// The frames stack down from here, and the buttons are placed from the same top, so Ok at 690
// lines up with the "Field" frame.
constexpr int FirstFrameTop = 600;
constexpr int FrameGap = 120;
constexpr int AlignHeight = 780;
// Width of every line box; starting at BoxLeft 1980, it ends at 4770, inside the 4920-wide frame.
constexpr int BoxWidth = 2790;

QPushButton *dialogButton(QWidget *parent, const char *name, const QString &caption, int top)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // The accessible name drops the mnemonic marker, so "&Help" is read as "Help".
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    placeTw(b, ButtonLeft, top, ButtonWidth, ButtonHeight);
    return b;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &title)
{
    auto *f = new QGroupBox(title, parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setAccessibleName(title);
    return f;
}

// Every control that takes the keyboard, in the order the user reads them: also the options that Tab passes
// over while another of their group is chosen, since choosing one of them brings Tab to it instead.
void chainFocus(const QList<QWidget *> &containers, const QList<QWidget *> &tail)
{
    // Labels and non-checkable group boxes keep their default NoFocus policy and are skipped.
    // Direct children come in the order they were made, so each frame's boxes keep their creation
    // order. With fewer than two controls, the loop links nothing.
    QList<QWidget *> chain;
    for (QWidget *container : containers)
        for (QWidget *w : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->focusPolicy() != Qt::NoFocus)
                chain << w;
    chain << tail;
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace

// Its size follows from the frames, once each kind has laid out its own boxes.
FieldDialog::FieldDialog(WindowRegistry &registry, WindowNames names, const QString &heading, const QString &helpTopic)
    : FixedDialog({.name = names.window, .title = QCoreApplication::translate("qv::FieldDialog", "Properties")}),
      m_registry(registry), m_names(names), m_helpTopic(helpTopic)
{

    m_heading = new QLabel(heading, this);
    m_heading->setObjectName(QLatin1String(Names::Heading));
    // The heading gets a fixed 12-point bold face rather than the dialog's own font.
    QFont headingFont(QStringLiteral("MS Sans Serif"), 12);
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    placeTw(m_heading, FrameLeft, HeadingTop, FrameWidth, 375);

    // The three frames are made here but left unplaced; layOutFrames gives them their tops and
    // heights once the kind knows how many rows each needs.
    m_fieldFrame = frame(this, Names::FieldFrame, QCoreApplication::translate("qv::FieldDialog", "Field"));
    m_screenFrame = frame(this, Names::ScreenFrame, QCoreApplication::translate("qv::FieldDialog", "Screen"));
    m_alignFrame = frame(this, Names::AlignFrame, QCoreApplication::translate("qv::FieldDialog", "Alignment"));
}

void FieldDialog::addAlignmentAndButtons()
{
    // Three options, each 1400 wide, at lefts 120, 1680 and 3240, with 160 between them. As
    // siblings in one frame they exclude each other, and Left starts checked.
    m_alignLeft = optionAt(m_alignFrame, Names::AlignLeft, tr("Left"), 120, rowTop(0), 1400);
    m_alignCenter = optionAt(m_alignFrame, Names::AlignCenter, tr("Center"), 1680, rowTop(0), 1400);
    m_alignRight = optionAt(m_alignFrame, Names::AlignRight, tr("Right"), 3240, rowTop(0), 1400);
    m_alignLeft->setChecked(true);

    // The buttons are 480 apart (690, 1170, 1650), which leaves 105 between buttons that are 375
    // high.
    m_okButton = dialogButton(this, m_names.ok, tr("Ok"), FirstFrameTop + 90);
    m_cancelButton = dialogButton(this, m_names.cancel, tr("Cancel"), FirstFrameTop + 570);
    m_helpButton = dialogButton(this, m_names.help, tr("&Help"), FirstFrameTop + 1050);
    // As the default button, Ok is run by Enter in a line box.
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &FieldDialog::onOk);
    // Cancel only hides: every box keeps its value for the next field of this kind.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Help opens the topic given to the constructor, such as "Push Button".
    connect(m_helpButton, &QPushButton::clicked, this, [this] { m_registry.services().showHelpTopic(m_helpTopic); });
}

FieldAlign FieldDialog::alignment() const
{
    // Center and Right are tested first, so with Left checked, or none checked, the result is
    // Left.
    if (m_alignCenter->isChecked())
        return FieldAlign::Center;
    if (m_alignRight->isChecked())
        return FieldAlign::Right;
    return FieldAlign::Left;
}

QLabel *FieldDialog::frameLabel(QWidget *frame, const char *name, const QString &caption, int row)
{
    auto *l = new QLabel(caption, frame);
    l->setObjectName(QString::fromLatin1(name));
    // The label sits 30 below its row's top, which centres its 255 height on the 315-high box. It
    // is 1800 wide, so it ends 60 short of BoxLeft; for row 1 its top is 750 + 30 = 780.
    placeTw(l, 120, rowTop(row) + 30, BoxLeft - 180, 255);
    return l;
}

QLineEdit *FieldDialog::lineRow(QWidget *frame, const char *labelName, const QString &caption, const char *boxName,
                                int row)
{
    QLabel *l = frameLabel(frame, labelName, caption, row);
    auto *box = new QLineEdit(frame);
    box->setObjectName(QString::fromLatin1(boxName));
    // The accessible name is the caption without its colon, so "Caption:" gives "Caption".
    box->setAccessibleName(QString(caption).remove(QLatin1Char(':')));
    placeTw(box, BoxLeft, rowTop(row), BoxWidth, 315);
    // The buddy lets the label's mnemonic, if it has one, move focus to the box.
    l->setBuddy(box);
    return box;
}

QRadioButton *FieldDialog::optionAt(QWidget *frame, const char *name, const QString &caption, int left, int top,
                                    int width)
{
    auto *o = new QRadioButton(caption, frame);
    o->setObjectName(QString::fromLatin1(name));
    o->setAccessibleName(caption);
    placeTw(o, left, top, width, 285);
    return o;
}

void FieldDialog::addCaptionAndPlacement(const char *labelName, const char *boxName, const char *buttonIsName)
{
    m_captionBox = lineRow(m_screenFrame, labelName, tr("Caption:"), boxName, 0);
    frameLabel(m_screenFrame, buttonIsName, tr("Button is:"), 1);
    // Both placement options start at BoxLeft: row 1 sits beside the "Button is:" label, and row 2
    // is below it.
    m_leftOfCaption = optionAt(m_screenFrame, Names::LeftOfCaption, tr("Left of Caption"), BoxLeft, rowTop(1));
    m_rightOfCaption = optionAt(m_screenFrame, Names::RightOfCaption, tr("Right of Caption"), BoxLeft, rowTop(2));
    m_leftOfCaption->setChecked(true);
}

ButtonPlace FieldDialog::placement() const
{
    // For a kind that never called addCaptionAndPlacement, the pointer is null and the result is
    // LeftOfCaption.
    return m_rightOfCaption && m_rightOfCaption->isChecked() ? ButtonPlace::RightOfCaption : ButtonPlace::LeftOfCaption;
}

QString FieldDialog::caption() const
{
    // Empty for a kind that has no caption box.
    return m_captionBox ? m_captionBox->text() : QString();
}

void FieldDialog::layOutFrames(int fieldHeight, int screenHeight)
{
    // Made after the kind's own boxes: the dialog opens on the first control of the focus chain after the window
    // itself, which must be the first box of "Field". Qt's setTabOrder leaves alone an order that is already
    // right once it wraps round the window, so it cannot move these in front of the boxes made later.
    addAlignmentAndButtons();
    int top = FirstFrameTop;
    // Worked for Push Button (810, 1650): "Field" is at 600, "Screen" at 1530 and "Alignment" at
    // 3300, which gives a window of 6615 by 4200.
    placeTw(m_fieldFrame, FrameLeft, top, FrameWidth, fieldHeight);
    top += fieldHeight + FrameGap;
    placeTw(m_screenFrame, FrameLeft, top, FrameWidth, screenHeight);
    top += screenHeight + FrameGap;
    placeTw(m_alignFrame, FrameLeft, top, FrameWidth, AlignHeight);
    top += AlignHeight + FrameGap;
    // The width is the buttons' right edge, 6465, plus 150; the height leaves one FrameGap under
    // the last frame.
    setSizeTw(ButtonLeft + ButtonWidth + 150, top);
    // Focus runs through the three frames in reading order, then Ok, Cancel and Help.
    chainFocus({m_fieldFrame, m_screenFrame, m_alignFrame}, {m_okButton, m_cancelButton, m_helpButton});
}

void FieldDialog::onOk()
{
    const FieldOutput out = buildField();
    if (!out.ok()) {
        // After a refusal the dialog stays open with every box as typed.
        m_registry.services().message(out.refusal, MsgIcon::None, MsgButtons::Ok);
        return;
    }
    // The field is written only when both targets are set, each over its own store's selection.
    if (m_html && m_guide) {
        m_html->replaceSelection(out.fragment);
        m_guide->replaceSelection(out.guideLine);
    }
    fieldWritten();
    accept();
}

void FieldDialog::setTargets(TextStore *html, TextStore *guide)
{
    m_html = html;
    m_guide = guide;
}

} // namespace qv
