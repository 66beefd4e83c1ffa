#include "TitleBackgroundDialog.h"

#include "ColourTable.h"
#include "ControlColours.h"
#include "Controls.h"
#include "FileListBox.h"
#include "PageHeadEdit.h"
#include "PageHost.h"
#include "PictureBox.h"
#include "SortedCombo.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

namespace {

const QString PictureLabelDesign = QStringLiteral("Label11");
const QString SoundLabelDesign = QStringLiteral("Label14");
const QString PicturePattern = QStringLiteral("*.GIF;*.JPG");
const QString SoundPattern = QStringLiteral("*.WAV");

template <class W> W *make(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    placeTw(w, left, top, width, height);
    return w;
}

} // namespace

TitleBackgroundDialog::TitleBackgroundDialog(WindowRegistry &registry, PageHost &host)
    : QDialog(nullptr), m_registry(registry), m_host(host)
{
    setObjectName(QStringLiteral("edittb"));
    setWindowTitle(QStringLiteral("Edit Title/Background"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);
    buildControls();
    readBack();
}

void TitleBackgroundDialog::buildControls()
{
    Label5 = makeLabel(this, "Label5", QStringLiteral("Edit "), 1050, 60, 3000, 555);
    QFont heading(QStringLiteral("Times New Roman"), 24);
    heading.setBold(true);
    Label5->setFont(heading);
    setTextColour(Label5, toQColor(0x800000));

    Label9 = makeLabel(this, "Label9", QStringLiteral("Title"), 150, 720, 645, 255);
    Text1 = make<QLineEdit>(this, "Text1", 840, 690, 3960, 315);
    Label9->setBuddy(Text1);
    Text1->setAccessibleName(QStringLiteral("Title"));

    const struct {
        QLabel *&label;
        const char *labelName;
        QString caption;
        int labelTop;
        int labelHeight;
        SortedCombo *&combo;
        const char *comboName;
        int comboTop;
        QString initial;
    } rows[] = {
        {Label1, "Label1", QStringLiteral("Text Colour"), 1260, 255, Combo1, "Combo1", 1230, QStringLiteral("Black")},
        {Label2, "Label2", QStringLiteral("Back Ground Color"), 1605, 255, Combo2, "Combo2", 1575,
         QStringLiteral("White")},
        {Label3, "Label3", QStringLiteral("Colour of Hyperlinks"), 1935, 255, Combo3, "Combo3", 1905,
         QStringLiteral("Dark Green")},
        {Label4, "Label4", QStringLiteral("Colour of Hyperlnks that have already been visited."), 2250, 450, Combo4,
         "Combo4", 2250, QStringLiteral("Red")},
    };
    for (const auto &row : rows) {
        row.label = makeLabel(this, row.labelName, row.caption, 195, row.labelTop, 1935, row.labelHeight);
        row.label->setWordWrap(true);
        row.combo = make<SortedCombo>(this, row.comboName, 2175, row.comboTop, 1815, 315);
        row.combo->setAccessibleName(row.caption);
        row.combo->setEditText(row.initial);
        row.label->setBuddy(row.combo);
    }
    Command2 = makeButton(this, "Command2", QStringLiteral("!"), 4080, 1230, 375, 315);

    Shape1 = make<QFrame>(this, "Shape1", 1065, 3045, 2220, 1245);
    Shape1->setFrameShape(QFrame::Box);
    Label6 = makeLabel(Shape1, "Label6", QStringLiteral("Normal Text Colour"), 1455 - 1065, 3315 - 3045, 1755, 255);
    Label7 = makeLabel(Shape1, "Label7", QStringLiteral("Hyper Link Colour"), 1470 - 1065, 3555 - 3045, 1755, 255);
    Label8 = makeLabel(Shape1, "Label8", QStringLiteral("Visited Link Colour"), 1470 - 1065, 3825 - 3045, 1755, 255);
    for (QLabel *l : {Label7, Label8}) {
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
    }
    setTextColour(Label7, toQColor(0x008000));
    setTextColour(Label8, toQColor(0x0000FF));

    Check1 = makeCheck(this, "Check1", QStringLiteral("Background Picture"), 195, 4695, 2600);
    Command3 = makeButton(this, "Command3", QStringLiteral("Browse >>"), 2985, 4650, 1215);
    Text2 = make<QLineEdit>(this, "Text2", 195, 5055, 4605, 315);
    Text2->setAccessibleName(QStringLiteral("Background picture file"));
    Check2 = makeCheck(this, "Check2", QStringLiteral("Background Sound"), 195, 5550, 2600);
    Command7 = makeButton(this, "Command7", QStringLiteral("Browse >>"), 3000, 5505, 1215);
    Text3 = make<QLineEdit>(this, "Text3", 195, 5910, 4605, 315);
    Text3->setAccessibleName(QStringLiteral("Background sound file"));
    for (QWidget *w : {static_cast<QWidget *>(Text2), static_cast<QWidget *>(Text3)}) {
        setBoxColours(w, Qt::white, Qt::black);
        w->setEnabled(false);
    }
    Command3->setEnabled(false);
    Command7->setEnabled(false);

    Command1 = makeButton(this, "Command1", QStringLiteral("&Ok"), 615, 6480, 1005);
    Command1->setDefault(true);
    Command8 = makeButton(this, "Command8", QStringLiteral("&Cancel"), 1725, 6480, 1005);
    Command6 = makeButton(this, "Command6", QStringLiteral("&Help"), 2820, 6480, 1005);

    auto *divider = make<QFrame>(this, "divider", 5000, 0, 30, 7290);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);

    Label10 = makeLabel(this, "Label10", QStringLiteral("Select a Picture"), 5370, 120, 2775, 255);
    File1 = make<FileListBox>(this, "File1", 5355, 420, 2775, 2205);
    File1->setAccessibleName(QStringLiteral("Files"));
    File1->setPath(QDir::currentPath());
    Label12 = makeLabel(this, "Label12", QStringLiteral("Label11"), 5400, 2685, 2700, 255);
    Command4 = makeButton(this, "Command4", QStringLiteral("Select..."), 5400, 3060, 1215, 315);
    Command5 = makeButton(this, "Command5", QStringLiteral("<< Back"), 5400, 3420, 1215, 315);
    Picture1 = make<PictureBox>(this, "Picture1", 5325, 3870, 2805, 2370);
    Frame1 = make<QFrame>(this, "Frame1", 5805, 4575, 2000, 1035);
    Frame1->setFrameShape(QFrame::Box);
    auto *play = makeLabel(Frame1, "FramePlay", QStringLiteral("Play..."), 60, 0, 900, 240);
    Q_UNUSED(play);
    Label13 = makeLabel(this, "Label13", QStringLiteral("Loop"), 6400, 4860, 600, 255);
    Text4 = make<QLineEdit>(this, "Text4", 5925, 4830, 435, 300);
    Text4->setText(QStringLiteral("1"));
    Text4->setAlignment(Qt::AlignRight);
    Text4->setAccessibleName(QStringLiteral("Loop"));
    setBoxColours(Text4, Qt::white, Qt::black);
    Check3 = makeCheck(this, "Check3", QStringLiteral("Forever"), 6315 - 300, 5250, 1400);
    for (QWidget *w : {static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Label13), static_cast<QWidget *>(Text4),
                       static_cast<QWidget *>(Check3)})
        w->hide();
    Label11 = makeLabel(this, "Label11", PictureLabelDesign, 0, 0, 10, 10);
    Label14 = makeLabel(this, "Label14", SoundLabelDesign, 0, 0, 10, 10);
    Label11->hide();
    Label14->hide();

    setFixedSize(tw(5025), tw(7290));

    // Colours: choosing an entry repaints the sample; typing does not.
    connect(Combo1, &QComboBox::activated, this,
            [this] { setTextColour(Label6, toQColor(colourDisplay(Combo1->currentText()))); });
    connect(Combo2, &QComboBox::activated, this,
            [this] { setSampleBack(toQColor(colourDisplay(Combo2->currentText()))); });
    connect(Combo3, &QComboBox::activated, this,
            [this] { setTextColour(Label7, toQColor(colourDisplay(Combo3->currentText()))); });
    connect(Combo4, &QComboBox::activated, this,
            [this] { setTextColour(Label8, toQColor(colourDisplay(Combo4->currentText()))); });

    connect(Command2, &QPushButton::clicked, this, [this] {
        m_registry.services().message(QStringLiteral("Note: The text colour can be changed for different parts of "
                                                     "the page.\nThis is set later on."));
    });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        Text2->setEnabled(on);
        Command3->setEnabled(on);
    });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        Text3->setEnabled(on);
        Command7->setEnabled(on);
    });
    connect(Check3, &QCheckBox::toggled, this, &TitleBackgroundDialog::setForever);
    connect(Command3, &QPushButton::clicked, this, [this] { browse(true); });
    connect(Command7, &QPushButton::clicked, this, [this] { browse(false); });
    connect(Command5, &QPushButton::clicked, this, [this] { setFixedSize(tw(5025), tw(7290)); });
    connect(File1, &QListWidget::itemClicked, this, [this] {
        if (Label12->text() != PicturePattern)
            return;
        if (!Picture1->loadFile(File1->filePath()))
            m_registry.services().message(QStringLiteral("Cant load file1.filename"), MsgIcon::Critical);
    });
    connect(File1, &QListWidget::itemDoubleClicked, this, &TitleBackgroundDialog::selectFile);
    connect(Command4, &QPushButton::clicked, this, &TitleBackgroundDialog::selectFile);
    connect(Command1, &QPushButton::clicked, this, &TitleBackgroundDialog::ok);
    connect(Command8, &QPushButton::clicked, this, &TitleBackgroundDialog::reject);
    connect(Command6, &QPushButton::clicked, this,
            [this] { m_registry.services().showHelpTopic(QStringLiteral("Start Up")); });
}

void TitleBackgroundDialog::setSampleBack(const QColor &colour)
{
    setBackColour(Shape1, colour);
    for (QLabel *l : {Label6, Label7, Label8})
        l->setAutoFillBackground(false); // the sample's labels are transparent
}

void TitleBackgroundDialog::setForever(bool loopsForever)
{
    Text4->setEnabled(!loopsForever);
    setBoxColours(Text4, loopsForever ? DialogGrey : QColor(Qt::white), Qt::black);
}

void TitleBackgroundDialog::browse(bool pictures)
{
    setFixedSize(tw(8520), tw(7290));
    Label12->setText(pictures ? PicturePattern : SoundPattern);
    File1->setPattern(Label12->text());
    Picture1->setVisible(pictures);
    for (QWidget *w : {static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Label13), static_cast<QWidget *>(Text4),
                       static_cast<QWidget *>(Check3)})
        w->setVisible(!pictures);
}

void TitleBackgroundDialog::selectFile()
{
    (Label12->text() == SoundPattern ? Text3 : Text2)->setText(File1->fileName());
}

void TitleBackgroundDialog::readBack()
{
    const PageDocument &page = m_host.page();
    const QString html = page.htmlText();
    const HeadReadBack head = readPageHead(html);
    if (head.hasTitle)
        Text1->setText(head.title);

    for (SortedCombo *c : {Combo1, Combo2, Combo3, Combo4}) {
        const QString keep = c->currentText();
        fillColourCombo(c);
        c->setEditText(keep);
    }

    // The text and background colours come from the guide box, which stands for the page.
    const PageColours &colours = page.colours();
    QString name = colourNameOfDisplay(colours.guideFore);
    Combo1->setEditText(name.isEmpty() ? QStringLiteral("Black") : name);
    setTextColour(Label6, name.isEmpty() ? QColor(Qt::black) : toQColor(colours.guideFore));
    name = colourNameOfDisplay(colours.guideBack);
    Combo2->setEditText(name.isEmpty() ? QStringLiteral("White") : name);
    setSampleBack(name.isEmpty() ? QColor(Qt::white) : toQColor(colours.guideBack));

    if (head.hasLink) {
        const QString link = colourNameOfHtml(head.linkHtml);
        Combo3->setEditText(link);
        setTextColour(Label7, toQColor(colourDisplay(link)));
    }
    if (head.hasVlink) {
        const QString vlink = colourNameOfHtml(head.vlinkHtml);
        Combo4->setEditText(vlink);
        setTextColour(Label8, toQColor(colourDisplay(vlink)));
    }

    Check1->setChecked(head.hasPicture);
    if (head.hasPicture) {
        Text2->setText(head.picture);
        Label11->setText(head.picture);
        // The name keeps the blank that separated it in the page; the file is found without it.
        if (!Picture1->loadFile(QDir::current().filePath(head.picture.trimmed())))
            m_registry.services().message(QStringLiteral("Error: Can't open ") + Text2->text(), MsgIcon::Critical);
    }
    Check2->setChecked(head.hasSound);
    if (head.hasSound) {
        Text3->setText(head.sound);
        Label14->setText(head.sound);
        Check3->setChecked(head.loopsForever);
        setForever(head.loopsForever);
    }
}

void TitleBackgroundDialog::ok()
{
    DesktopServices &services = m_registry.services();
    if (Check1->isChecked() && Text2->text().isEmpty()) {
        services.message(QStringLiteral("Please select an image for the background"), MsgIcon::Critical);
        return;
    }
    if (Check2->isChecked() && Text3->text().isEmpty()) {
        services.message(QStringLiteral("Please select a Sound File for the background"), MsgIcon::Critical);
        return;
    }
    PageDocument &page = m_host.page();
    const QString refusal = checkHeadRewritable(page.htmlText());
    if (!refusal.isEmpty()) {
        services.message(refusal, MsgIcon::Exclamation);
        return;
    }

    HeadRewrite v;
    v.title = Text1->text();
    v.textColour = colourHtml(Combo1->currentText());
    v.backColour = colourHtml(Combo2->currentText());
    v.linkColour = colourHtml(Combo3->currentText());
    v.vlinkColour = colourHtml(Combo4->currentText());
    v.picture = Check1->isChecked();
    v.pictureName = Text2->text();
    v.sound = Check2->isChecked();
    v.soundName = Text3->text();
    v.loop = Check3->isChecked() ? QStringLiteral("infinite") : Text4->text();
    v.oldPicture = Label11->text() == PictureLabelDesign ? QString() : Label11->text();
    v.oldSound = Label14->text() == SoundLabelDesign ? QString() : Label14->text();

    // The page's colours follow the sample, as after the wizard.
    const QColor back = labelBack(Shape1);
    const QColor fore = labelFore(Label6);
    page.setGuideColours(toDisplay(back), toDisplay(fore));
    page.setListColours(toDisplay(back), toDisplay(fore));
    rewritePageHead(page, v);
    emit headRewritten(Text1->text(), PageColourChoice{back, fore, Combo1->currentText()});
    m_registry.destroyWindow(this);
}

void TitleBackgroundDialog::reject()
{
    hide();
}

} // namespace qv
