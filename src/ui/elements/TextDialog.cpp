#include "TextDialog.h"

#include "AdvancedTextDialog.h"
#include "ColourTable.h"
#include "ControlColours.h"
#include "Controls.h"
#include "ElementLookup.h"
#include "PageHost.h"
#include "SortedCombo.h"
#include "TextBoxStore.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

namespace {

const QString DefaultFace = QStringLiteral("Times New Roman");
const QString DefaultSize = QStringLiteral("4");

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

TextDialog::TextDialog(WindowRegistry &registry, PageHost &host) : QDialog(nullptr), m_registry(registry), m_host(host)
{
    setObjectName(QStringLiteral("EnterText"));
    setWindowTitle(QStringLiteral("Insert Text"));
    // A fixed dialog without minimise, maximise or close box: Ok and Cancel close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(tw(5355), tw(3855));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);
    buildControls();

    // Creation clears the advanced options, paints the sample on the page's
    // background and fills the lists.
    m_registry.get<AdvancedTextDialog>()->clearOptions();
    const PageColours &colours = m_host.page().colours();
    setBoxColours(Text1, toQColor(colours.guideBack), boxFore(Text1));
    fillColourCombo(Combo2);
    for (int size = 1; size <= 7; ++size)
        Combo3->addItem(QString::number(size));
    Combo3->setEditText(DefaultSize);
}

void TextDialog::buildControls()
{
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Text"));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTabChangesFocus(true);
    QFont sample(DefaultFace);
    sample.setPointSizeF(13.5);
    Text1->setFont(sample);
    placeTw(Text1, 120, 120, 5115, 1695);

    Combo1 = new SortedCombo(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditText(DefaultFace);
    placeTw(Combo1, 840, 1935, 2655, 315);
    makeCaption(this, "FontCaption", QStringLiteral("&Font:"), Combo1, 120, 1965);

    Command4 = makeButton(this, "Command4", QStringLiteral("!"), 3555, 1935, 330, 315);
    Command4->setAccessibleName(QStringLiteral("Font advice"));
    Command4->setAutoDefault(false);

    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setEditable(true);
    Combo3->setInsertPolicy(QComboBox::NoInsert);
    placeTw(Combo3, 4545, 1935, 690, 315);
    auto *sizeCaption = makeCaption(this, "SizeCaption", QStringLiteral("&Size:"), Combo3, 4005, 1965);
    placeTw(sizeCaption, 4005, 1965, 525, 255);

    Combo2 = new SortedCombo(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    placeTw(Combo2, 840, 2370, 2655, 315);
    makeCaption(this, "ColourCaption", QStringLiteral("Co&lour:"), Combo2, 120, 2400);

    Check1 = makeCheck(this, "Check1", QStringLiteral("Bold"), 120, 2835, 1095);
    Check2 = makeCheck(this, "Check2", QStringLiteral("Italics"), 1335, 2835, 1095);
    Check3 = makeCheck(this, "Check3", QStringLiteral("Underline"), 2550, 2835, 1335);
    Check4 = makeCheck(this, "Check4", QStringLiteral("Center"), 4005, 2835, 1230);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();

    Command1 = makeButton(this, "Command1", QStringLiteral("&Ok"), 120, 3300, 1185, 375);
    Command1->setDefault(true);
    Command2 = makeButton(this, "Command2", QStringLiteral("&Cancel"), 1425, 3300, 1185, 375);
    Command3 = makeButton(this, "Command3", QStringLiteral("&Advanced"), 2730, 3300, 1185, 375);
    Command5 = makeButton(this, "Command5", QStringLiteral("&Help"), 4035, 3300, 1185, 375);

    QWidget *order[] = {Text1,  Combo1, Command4, Combo3,   Combo2,   Check1,  Check2,
                        Check3, Check4, Command1, Command2, Command3, Command5};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The sample follows what the user chooses or types; the program's own settings
    // of these boxes set the sample themselves.
    connect(Combo1, &QComboBox::textActivated, this, &TextDialog::setSampleFace);
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, &TextDialog::setSampleFace);
    connect(Combo3, &QComboBox::textActivated, this, &TextDialog::setSampleSize);
    connect(Combo3->lineEdit(), &QLineEdit::textEdited, this, &TextDialog::setSampleSize);
    auto colourChosen = [this](const QString &name) { setSampleColour(colourDisplay(name)); };
    connect(Combo2, &QComboBox::textActivated, this, colourChosen);
    connect(Combo2->lineEdit(), &QLineEdit::textEdited, this, colourChosen);
    for (QCheckBox *style : {Check1, Check2, Check3})
        connect(style, &QCheckBox::toggled, this, &TextDialog::updateSampleStyle);

    connect(Command4, &QPushButton::clicked, this, &TextDialog::onAdvice);
    connect(Command3, &QPushButton::clicked, this, &TextDialog::onAdvanced);
    connect(Command5, &QPushButton::clicked, this,
            [this] { m_registry.services().showHelpTopic(QStringLiteral("Text")); });
    connect(Command2, &QPushButton::clicked, this, &TextDialog::reject);
    connect(Command1, &QPushButton::clicked, this, &TextDialog::onOk);
}

QString TextDialog::mode() const
{
    return Label1->text();
}
void TextDialog::setMode(const QString &mode)
{
    Label1->setText(mode);
}

void TextDialog::addFontName(const QString &name)
{
    Combo1->addSorted(name);
}

QStringList TextDialog::fontNames() const
{
    return Combo1->items();
}

void TextDialog::setFontFace(const QString &face)
{
    Combo1->setEditText(face);
}

void TextDialog::setSampleFace(const QString &face)
{
    QFont f = Text1->font();
    f.setFamily(face);
    Text1->setFont(f);
}

void TextDialog::setSampleSize(const QString &size)
{
    if (const std::optional<double> points = samplePointSize(size)) {
        QFont f = Text1->font();
        f.setPointSizeF(*points);
        Text1->setFont(f);
    }
}

void TextDialog::setSampleColour(DisplayColour colour)
{
    setBoxColours(Text1, boxBack(Text1), toQColor(colour));
}

void TextDialog::updateSampleStyle()
{
    QFont f = Text1->font();
    f.setBold(Check1->isChecked());
    f.setItalic(Check2->isChecked());
    f.setUnderline(Check3->isChecked());
    Text1->setFont(f);
}

void TextDialog::prepareNew()
{
    const PageColours &colours = m_host.page().colours();
    setMode(QString());
    Text1->clear();
    Combo1->setEditText(DefaultFace);
    setSampleFace(DefaultFace);
    setSampleColour(colours.guideFore);
    m_registry.get<AdvancedTextDialog>()->clearOptions();
    Combo2->setEditText(colourNameOfDisplay(colours.guideFore));
    Combo3->setEditText(DefaultSize);
    setSampleSize(DefaultSize);
    for (QCheckBox *c : {Check1, Check2, Check3, Check4})
        c->setChecked(false);
    updateSampleStyle();
}

void TextDialog::fillFromElement(const TextElement &e)
{
    // A colour name typed by hand is not in the HTML; its guide line still names it.
    const QString colour = e.colourName.isEmpty() ? e.guideColourName : e.colourName;
    Combo2->setEditText(colour);
    setSampleColour(colourDisplay(colour));
    Combo1->setEditText(e.face);
    setSampleFace(e.face);
    Combo3->setEditText(e.size);
    setSampleSize(e.size);
    Check1->setChecked(e.bold);
    Check2->setChecked(e.italics);
    Check3->setChecked(e.underline);
    Check4->setChecked(e.centered);
    updateSampleStyle();
    AdvancedTextDialog *options = m_registry.get<AdvancedTextDialog>();
    options->setFlashing(e.flashing);
    if (e.hasComment)
        options->setComment(e.comment);
}

void TextDialog::prepareEdit(const QString &entry)
{
    prepareNew();
    setMode(QStringLiteral("edit"));
    // The entry holds the text after its "Text: " label.
    Text1->setPlainText(TextBoxStore::toBoxText(entry.mid(6)));
    const PageDocument &page = m_host.page();
    if (const auto element = locateText(entry, page.htmlText(), page.guideText()))
        fillFromElement(*element);
}

void TextDialog::prepareMailCaption(TextStore *html, TextStore *guide)
{
    setMailTargets(html, guide);
    setMode(QStringLiteral("mail"));
}

void TextDialog::setMailTargets(TextStore *html, TextStore *guide)
{
    m_mailHtml = html;
    m_mailGuide = guide;
}

void TextDialog::setPageTextColour(const QColor &back, const QColor &fore, const QString &colourName)
{
    setBoxColours(Text1, back, fore);
    Combo2->setEditText(colourName);
}

TextFields TextDialog::fields() const
{
    TextFields f;
    f.text = TextBoxStore::boxText(Text1);
    f.face = Combo1->currentText();
    f.colourName = Combo2->currentText();
    f.size = Combo3->currentText();
    f.bold = Check1->isChecked();
    f.italics = Check2->isChecked();
    f.underline = Check3->isChecked();
    f.centered = Check4->isChecked();
    const AdvancedTextDialog *options = m_registry.get<AdvancedTextDialog>();
    f.flashing = options->flashing();
    f.hasComment = options->hasComment();
    f.comment = options->comment();
    return f;
}

void TextDialog::onAdvice()
{
    m_registry.services().message(QStringLiteral("You should use fonts that are common to most people's computers "
                                                 "E.g. Arial, Times New Roman, Courier."),
                                  MsgIcon::Information, MsgButtons::Ok);
}

void TextDialog::onAdvanced()
{
    m_registry.showModal(m_registry.get<AdvancedTextDialog>());
}

void TextDialog::onOk()
{
    const TextFields f = fields();
    PageDocument &page = m_host.page();
    const QString how = mode();
    if (how == QLatin1String("mail")) {
        if (m_mailHtml && m_mailGuide)
            writeMailCaption(*m_mailHtml, *m_mailGuide, f);
        setMailTargets(nullptr, nullptr);
    } else if (how == QLatin1String("edit")) {
        if (!replaceTextElement(page, f)) {
            // Nothing is changed: the dialog stays open with what the user typed.
            m_registry.services().message(
                QStringLiteral("The text to be changed could not be found in the HTML any more, so the page "
                               "has not been changed.\nIt may have been altered by hand in the HTML box."),
                MsgIcon::Information, MsgButtons::Ok);
            return;
        }
    } else {
        insertTextElement(page, f);
    }
    page.caretsToEnd();
    setMode(QString());
    accept();
}

void TextDialog::reject()
{
    setMode(QString());
    setMailTargets(nullptr, nullptr);
    QDialog::reject();
}

} // namespace qv
