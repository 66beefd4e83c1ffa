#include "FieldDialog.h"

#include "ControlColours.h"
#include "TextStore.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QFont>

namespace qv {

namespace {

constexpr int FrameLeft = 120;
constexpr int FrameWidth = 4920;
constexpr int ButtonLeft = 5250;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 375;
constexpr int HeadingTop = 120;
constexpr int FirstFrameTop = 600;
constexpr int FrameGap = 120;
constexpr int AlignHeight = 780;
constexpr int BoxLeft = 1980;
constexpr int BoxWidth = 2790;

QPushButton *dialogButton(QWidget *parent, const char *name, const QString &caption, int top)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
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

// Every control that takes the keyboard, in the order the user reads them.
void chainFocus(QWidget *dialog, const QList<QWidget *> &containers, const QList<QWidget *> &tail)
{
    QList<QWidget *> chain;
    for (QWidget *container : containers)
        for (QWidget *w : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w;
    chain << tail;
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    Q_UNUSED(dialog);
}

} // namespace

void paintDialogGrey(QWidget *dialog)
{
    QPalette pal = dialog->palette();
    pal.setColor(QPalette::Window, DialogGrey);
    dialog->setPalette(pal);
    dialog->setAutoFillBackground(true);
}

FieldDialog::FieldDialog(WindowRegistry &registry, const char *name, const QString &heading, const QString &helpTopic,
                         Buttons buttons)
    : QDialog(nullptr), m_registry(registry)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Properties"));
    // A fixed frame with neither control box nor minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    paintDialogGrey(this);

    Label3 = new QLabel(heading, this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont headingFont(QStringLiteral("MS Sans Serif"), 12);
    headingFont.setBold(true);
    Label3->setFont(headingFont);
    placeTw(Label3, FrameLeft, HeadingTop, FrameWidth, 375);

    fieldFrame = frame(this, "Frame1", QStringLiteral("Field"));
    screenFrame = frame(this, "Frame2", QStringLiteral("Screen"));
    alignFrame = frame(this, "Frame3", QStringLiteral("Alignment"));
    Option3 = optionAt(alignFrame, "Option3", QStringLiteral("Left"), 120, rowTop(0), 1400);
    Option4 = optionAt(alignFrame, "Option4", QStringLiteral("Center"), 1680, rowTop(0), 1400);
    Option5 = optionAt(alignFrame, "Option5", QStringLiteral("Right"), 3240, rowTop(0), 1400);
    Option3->setChecked(true);

    m_ok = dialogButton(this, buttons.ok, QStringLiteral("Ok"), FirstFrameTop + 90);
    m_cancel = dialogButton(this, buttons.cancel, QStringLiteral("Cancel"), FirstFrameTop + 570);
    m_help = dialogButton(this, buttons.help, QStringLiteral("&Help"), FirstFrameTop + 1050);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &FieldDialog::onOk);
    // Cancel only hides: every box keeps its value for the next field of this kind.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, [this, helpTopic] { m_registry.services().showHelpTopic(helpTopic); });
}

FieldAlign FieldDialog::alignment() const
{
    if (Option4->isChecked())
        return FieldAlign::Center;
    if (Option5->isChecked())
        return FieldAlign::Right;
    return FieldAlign::Left;
}

QLabel *FieldDialog::frameLabel(QWidget *frame, const char *name, const QString &caption, int row)
{
    auto *l = new QLabel(caption, frame);
    l->setObjectName(QString::fromLatin1(name));
    placeTw(l, 120, rowTop(row) + 30, BoxLeft - 180, 255);
    return l;
}

QLineEdit *FieldDialog::lineRow(QWidget *frame, const char *labelName, const QString &caption, const char *boxName,
                                int row)
{
    QLabel *l = frameLabel(frame, labelName, caption, row);
    auto *box = new QLineEdit(frame);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setAccessibleName(QString(caption).remove(QLatin1Char(':')));
    placeTw(box, BoxLeft, rowTop(row), BoxWidth, 315);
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

QLineEdit *FieldDialog::addCaptionAndPlacement(const char *labelName, const char *boxName, const char *buttonIsName)
{
    m_caption = lineRow(screenFrame, labelName, QStringLiteral("Caption:"), boxName, 0);
    frameLabel(screenFrame, buttonIsName, QStringLiteral("Button is:"), 1);
    m_leftOfCaption = optionAt(screenFrame, "Option2", QStringLiteral("Left of Caption"), BoxLeft, rowTop(1));
    m_rightOfCaption = optionAt(screenFrame, "Option1", QStringLiteral("Right of Caption"), BoxLeft, rowTop(2));
    m_leftOfCaption->setChecked(true);
    return m_caption;
}

ButtonPlace FieldDialog::placement() const
{
    return m_rightOfCaption && m_rightOfCaption->isChecked() ? ButtonPlace::RightOfCaption : ButtonPlace::LeftOfCaption;
}

QString FieldDialog::caption() const
{
    return m_caption ? m_caption->text() : QString();
}

void FieldDialog::layOutFrames(int fieldHeight, int screenHeight)
{
    int top = FirstFrameTop;
    placeTw(fieldFrame, FrameLeft, top, FrameWidth, fieldHeight);
    top += fieldHeight + FrameGap;
    placeTw(screenFrame, FrameLeft, top, FrameWidth, screenHeight);
    top += screenHeight + FrameGap;
    placeTw(alignFrame, FrameLeft, top, FrameWidth, AlignHeight);
    top += AlignHeight + FrameGap;
    setFixedSize(tw(ButtonLeft + ButtonWidth + 150), tw(top));
    chainFocus(this, {fieldFrame, screenFrame, alignFrame}, {m_ok, m_cancel, m_help});
}

void FieldDialog::onOk()
{
    const FieldOutput out = buildField();
    if (!out.ok()) {
        m_registry.services().message(out.refusal, MsgIcon::None, MsgButtons::Ok);
        return;
    }
    if (m_html && m_guide) {
        m_html->replaceSelection(out.fragment);
        m_guide->replaceSelection(out.guideLine);
    }
    accept();
}

void FieldDialog::setTargets(TextStore *html, TextStore *guide)
{
    m_html = html;
    m_guide = guide;
}

ChoiceFieldDialog::ChoiceFieldDialog(WindowRegistry &registry, const Kind &kind)
    : FieldDialog(registry, kind.name, kind.heading, kind.helpTopic, {"Command1", "Command2", "Command3"}),
      m_build(kind.build)
{
    Text3 = lineRow(fieldFrame, "Label4", kind.nameCaption, "Text3", 0);
    Text4 = lineRow(fieldFrame, "Label1", QStringLiteral("Value:"), "Text4", 1);
    Option7 = optionAt(fieldFrame, "Option7", kind.onCaption, BoxLeft, rowTop(2));
    Option8 = optionAt(fieldFrame, "Option8", kind.offCaption, BoxLeft, rowTop(3));
    Option7->setChecked(true);
    Text1 = addCaptionAndPlacement("Label5", "Text1", "Label2");
    Option2 = m_leftOfCaption;
    Option1 = m_rightOfCaption;
    layOutFrames(rowTop(4) + 60, rowTop(3) + 60);
}

FieldOutput ChoiceFieldDialog::buildField() const
{
    ChoiceField f;
    f.name = Text3->text();
    f.value = Text4->text();
    f.caption = caption();
    f.initiallyOn = Option7->isChecked();
    f.place = placement();
    f.align = alignment();
    return m_build(f);
}

} // namespace qv
