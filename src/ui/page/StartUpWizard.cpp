#include "StartUpWizard.h"

#include "ColourTable.h"
#include "ControlColours.h"
#include "Controls.h"
#include "FileListBox.h"
#include "PageHost.h"
#include "PictureBox.h"
#include "ProgramIcon.h"
#include "SortedCombo.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

namespace {

SortedCombo *colourCombo(QWidget *parent, const char *name, QLabel *caption, int top)
{
    auto *c = new SortedCombo(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setAccessibleName(caption->text());
    // A typed name is taken as typed: no completion that would change the text under the user's keys,
    // and leaving the box or pressing Enter does not turn "pink" into the entry "Pink".
    c->setCompleter(nullptr);
    QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
    QObject::disconnect(c->lineEdit(), &QLineEdit::returnPressed, c, nullptr);
    placeTw(c, 2175, top, 1815, 315);
    caption->setBuddy(c);
    return c;
}

// An entry is chosen from the list by the user (also again the same one) or by the program;
// typing into the box chooses nothing.
template <class F> void onEntryChosen(QComboBox *combo, QObject *context, F handler)
{
    QObject::connect(combo, &QComboBox::activated, context, handler);
    QObject::connect(combo, &QComboBox::currentIndexChanged, context, handler);
}

void chooseColour(SortedCombo *combo, const QString &name)
{
    fillColourCombo(combo);
    combo->setCurrentIndex(combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

StartUpWizard::StartUpWizard(WindowRegistry &registry, PageHost &host)
    : QDialog(nullptr), m_registry(registry), m_host(host)
{
    setObjectName(QStringLiteral("start"));
    setWindowTitle(QStringLiteral("Start Up"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(programIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);

    buildQuestions();
    buildChooser();

    setWidthTw(NarrowWidth);
}

void StartUpWizard::buildQuestions()
{
    Label5 = makeLabel(this, "Label5", QStringLiteral("Start Up"), 1050, 60, 3000, 585);
    QFont heading = Label5->font();
    heading.setPointSize(24);
    heading.setBold(true);
    Label5->setFont(heading);
    setTextColour(Label5, toQColor(0x800000));

    Label9 = makeLabel(this, "Label9", QStringLiteral("Title"), 150, 735, 645);
    Text1 = makeLineEdit(this, "Text1", QStringLiteral("Title"), 840, 705, 3615);
    Label9->setBuddy(Text1);

    Label1 = makeLabel(this, "Label1", QStringLiteral("Text Colour"), 195, 1275, 1935);
    Combo1 = colourCombo(this, "Combo1", Label1, 1230);
    Command2 = makeButton(this, "Command2", QStringLiteral("!"), 4080, 1230, 375, 315);
    Command2->setAccessibleName(QStringLiteral("Note about the text colour"));
    Label2 = makeLabel(this, "Label2", QStringLiteral("Back Ground Color"), 210, 1620, 1920);
    Combo2 = colourCombo(this, "Combo2", Label2, 1575);
    Label3 = makeLabel(this, "Label3", QStringLiteral("Colour of Hyperlinks"), 195, 1950, 1935);
    Combo3 = colourCombo(this, "Combo3", Label3, 1905);
    Label4 = makeLabel(this, "Label4", QStringLiteral("Colour of Hyperlnks that have already been visited."), 225, 2280,
                       1920, 660);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Combo4 = colourCombo(this, "Combo4", Label4, 2250);

    // The sample: the page's background with its three kinds of text, in the window colours until a colour is chosen.
    const QColor windowBack = QApplication::palette().color(QPalette::Base);
    const QColor windowText = QApplication::palette().color(QPalette::Text);
    Shape1 = makeLabel(this, "Shape1", QString(), 1065, 3045, 2220, 1245);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAccessibleName(QStringLiteral("Colour sample"));
    setLabelColours(Shape1, windowBack, windowText);
    Label6 = makeLabel(this, "Label6", QStringLiteral("Normal Text Colour"), 1455, 3315, 1695);
    setLabelColours(Label6, windowBack, windowText);
    Label7 = makeLabel(this, "Label7", QStringLiteral("Hyper Link Colour"), 1470, 3555, 1680);
    setLabelColours(Label7, windowBack, toQColor(0x008000));
    Label8 = makeLabel(this, "Label8", QStringLiteral("Visited Link Colour"), 1470, 3825, 1680);
    setLabelColours(Label8, windowBack, toQColor(0x0000FF));
    for (QLabel *link : {Label7, Label8}) {
        QFont f = link->font();
        f.setUnderline(true);
        link->setFont(f);
    }

    Check1 = makeCheck(this, "Check1", QStringLiteral("Background Picture"), 195, 4695, 2655);
    Text2 = makeLineEdit(this, "Text2", QStringLiteral("Background picture file"), 195, 5055, 4005);
    Text2->setEnabled(false);
    Command3 = makeButton(this, "Command3", QStringLiteral("Browse >>"), 2985, 4650, 1215, 345);
    Command3->setAccessibleName(QStringLiteral("Browse for a background picture"));
    Command3->setEnabled(false);
    Check2 = makeCheck(this, "Check2", QStringLiteral("Background Sound"), 195, 5610, 2655);
    Text3 = makeLineEdit(this, "Text3", QStringLiteral("Background sound file"), 195, 5910, 4005);
    Text3->setEnabled(false);
    Command7 = makeButton(this, "Command7", QStringLiteral("Browse >>"), 3000, 5505, 1200, 345);
    Command7->setAccessibleName(QStringLiteral("Browse for a background sound"));
    Command7->setEnabled(false);

    Command1 = makeButton(this, "Command1", QStringLiteral("&Ok"), 615, 6375, 1035, 375);
    Command1->setDefault(true);
    Command8 = makeButton(this, "Command8", QStringLiteral("&Quit"), 1725, 6375, 1035, 375);
    Command6 = makeButton(this, "Command6", QStringLiteral("&Help"), 2820, 6375, 1035, 375);

    // The lists start at the page's default colours; the sample changes only when an entry is chosen after that.
    chooseColour(Combo1, QStringLiteral("Black"));
    chooseColour(Combo2, QStringLiteral("White"));
    chooseColour(Combo3, QStringLiteral("Dark Green"));
    chooseColour(Combo4, QStringLiteral("Red"));
    onEntryChosen(Combo1, this, [this] { paintSampleText(Combo1->currentText()); });
    onEntryChosen(Combo2, this, [this] { paintSampleBack(Combo2->currentText()); });
    onEntryChosen(Combo3, this, [this] { setTextColour(Label7, toQColor(colourDisplay(Combo3->currentText()))); });
    onEntryChosen(Combo4, this, [this] { setTextColour(Label8, toQColor(colourDisplay(Combo4->currentText()))); });
    // A key in the text colour's box shows the name as it stood before that key.
    Combo1->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);

    connect(Command2, &QPushButton::clicked, this, &StartUpWizard::onNote);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        Text2->setEnabled(on);
        Command3->setEnabled(on);
    });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        Text3->setEnabled(on);
        Command7->setEnabled(on);
    });
    connect(Command3, &QPushButton::clicked, this, [this] { browse(true); });
    connect(Command7, &QPushButton::clicked, this, [this] { browse(false); });
    connect(Command1, &QPushButton::clicked, this, &StartUpWizard::onOk);
    connect(Command8, &QPushButton::clicked, this, [this] { m_registry.shutdown(); });
    connect(Command6, &QPushButton::clicked, this,
            [this] { m_registry.services().showHelpTopic(QStringLiteral("Start Up")); });
}

void StartUpWizard::buildChooser()
{
    // The grey and white line between the questions and the chooser, just past the narrow width.
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    placeTw(line, NarrowWidth, 0, 30, DesignHeight);

    Label10 = makeLabel(this, "Label10", QStringLiteral("Select a Picture"), 5370, 120, 2775);
    File1 = new FileListBox(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setAccessibleName(QStringLiteral("Files"));
    placeTw(File1, 5355, 420, 2775, 2205);
    // The chooser lists the folder that is current when the wizard loads.
    File1->setPath(QDir::currentPath());
    Label10->setBuddy(File1);
    Label11 = makeLabel(this, "Label11", QStringLiteral("Label11"), 5400, 2685, 2730);
    Command4 = makeButton(this, "Command4", QStringLiteral("Select..."), 5400, 3060, 1215, 315);
    Command5 = makeButton(this, "Command5", QStringLiteral("<< Back"), 5400, 3420, 1215, 315);

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Preview"));
    placeTw(Picture1, 5325, 3870, 2805, 2370);

    Frame1 = new QGroupBox(QStringLiteral("Play..."), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTw(Frame1, 5805, 4575, 1995, 1065);
    Text4 = makeLineEdit(this, "Text4", QStringLiteral("Loop"), 5925, 4830, 570);
    Text4->setText(QStringLiteral("1"));
    Text4->setAlignment(Qt::AlignRight);
    setBoxColours(Text4, Qt::white, Qt::black);
    Label12 = makeLabel(this, "Label12", QStringLiteral("Loop"), 6600, 4860, 690);
    Label12->setBuddy(Text4);
    Check3 = makeCheck(this, "Check3", QStringLiteral("Forever"), 6315, 5250, 1095);

    // A new selection (mouse, keys or program) previews at once; a click on the selected row again previews again.
    connect(File1, &QListWidget::itemSelectionChanged, this, &StartUpWizard::onFileChosen);
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = File1->row(item);
        // The press that selected this row has shown its picture already.
        if (row == m_shownRow) {
            m_shownRow = -1;
            return;
        }
        onFileClicked();
    });
    connect(File1, &QListWidget::itemDoubleClicked, this, &StartUpWizard::takeFile);
    File1->installEventFilter(this);
    connect(Command4, &QPushButton::clicked, this, &StartUpWizard::takeFile);
    connect(Command5, &QPushButton::clicked, this, [this] { setWidthTw(NarrowWidth); });
    connect(Check3, &QCheckBox::toggled, this, &StartUpWizard::onForever);
}

void StartUpWizard::setWidthTw(int twips)
{
    setFixedSize(tw(twips), tw(DesignHeight));
    // Controls out of sight take no focus: Tab stays among the questions while the chooser is closed.
    const bool wide = twips > NarrowWidth;
    for (QWidget *w : {static_cast<QWidget *>(File1), static_cast<QWidget *>(Command4),
                       static_cast<QWidget *>(Command5), static_cast<QWidget *>(Text4), static_cast<QWidget *>(Check3)})
        w->setFocusPolicy(wide ? (w == File1 || w == Text4 ? Qt::StrongFocus : Qt::TabFocus) : Qt::NoFocus);
    if (!wide && focusWidget() && focusWidget()->focusPolicy() == Qt::NoFocus)
        Text1->setFocus();
}

void StartUpWizard::paintSampleText(const QString &name)
{
    setTextColour(Label6, toQColor(colourDisplay(name)));
}

void StartUpWizard::paintSampleBack(const QString &name)
{
    const QColor back = toQColor(colourDisplay(name));
    for (QLabel *l : {Shape1, Label6, Label7, Label8})
        setLabelColours(l, back, labelFore(l));
}

void StartUpWizard::onNote()
{
    m_registry.services().message(
        QStringLiteral("Note: The text colour can be changed for different parts of the page.\nThis is set later on."));
}

void StartUpWizard::onForever(bool checked)
{
    Text4->setEnabled(!checked);
    setBoxColours(Text4, checked ? DialogGrey : QColor(Qt::white), Qt::black);
}

void StartUpWizard::browse(bool pictures)
{
    setWidthTw(WideWidth);
    const QString pattern = pictures ? PicturePattern : SoundPattern;
    File1->setPattern(pattern);
    Label11->setText(pattern);
    Label10->setText(pictures ? QStringLiteral("Select a Picture File") : QStringLiteral("Select a Sound File"));
    Picture1->setVisible(pictures);
    for (QWidget *w : {static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Label12), static_cast<QWidget *>(Text4),
                       static_cast<QWidget *>(Check3)})
        w->setVisible(!pictures);
    m_shownRow = -1;
}

void StartUpWizard::onFileChosen()
{
    if (File1->fileName().isEmpty())
        return;
    onFileClicked();
    m_shownRow = File1->currentRow();
}

void StartUpWizard::onFileClicked()
{
    // Only pictures are previewed; a sound file is just selected.
    if (Label11->text() != PicturePattern || File1->fileName().isEmpty())
        return;
    if (!Picture1->loadFile(File1->filePath()))
        m_registry.services().message(QStringLiteral("Cant load file1.filename"), MsgIcon::Critical);
}

void StartUpWizard::takeFile()
{
    const QString name = File1->fileName();
    if (Label11->text() == PicturePattern)
        Text2->setText(name);
    else if (Label11->text() == SoundPattern)
        Text3->setText(name);
}

PageHeadFields StartUpWizard::fields() const
{
    PageHeadFields f;
    f.title = Text1->text();
    f.textColour = Combo1->currentText();
    f.backColour = Combo2->currentText();
    f.linkColour = Combo3->currentText();
    f.visitedColour = Combo4->currentText();
    f.picture = Check1->isChecked();
    f.pictureFile = Text2->text();
    f.sound = Check2->isChecked();
    f.soundFile = Text3->text();
    f.endless = Check3->isChecked();
    f.loopCount = Text4->text();
    return f;
}

void StartUpWizard::onOk()
{
    DesktopServices &services = m_registry.services();
    const PageHeadFields f = fields();
    const QString refusal = startUpRefusal(f);
    if (!refusal.isEmpty()) {
        services.message(refusal, MsgIcon::Critical);
        return;
    }
    services.setBusy(true);
    PageDocument &page = m_host.page();
    page.setGuideText(QString());
    page.setHtmlText(pageHeadHtml(f));
    page.html().caretToEnd();

    // The page's colours are the sample's, which change only when a colour is chosen from a list.
    const QColor back = labelBack(Shape1);
    const QColor fore = labelFore(Label6);
    page.setGuideColours(toDisplay(back), toDisplay(fore));
    page.setListColours(toDisplay(back), toDisplay(fore));

    page.guide().caretToEnd();
    page.insertGuide(pageHeadGuide(f));
    page.caretsToEnd();
    services.setBusy(false);
    emit pageStarted(f.title, PageColourChoice{back, fore, Combo1->currentText()});
    hide();
}

bool StartUpWizard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((watched == Combo1 || watched == Combo1->lineEdit()) && !key->text().isEmpty())
            paintSampleText(Combo1->currentText());
        if (watched == File1 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter in the file list takes the file, as a double click does; it does not end the wizard.
            takeFile();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void StartUpWizard::closeEvent(QCloseEvent *event)
{
    // The wizard has no close box; Alt+F4 ends the program as Quit does rather than leave no window.
    event->ignore();
    if (isVisible() && !m_registry.hasEnded())
        m_registry.shutdown();
}

void StartUpWizard::reject()
{
    // Escape changes nothing: the wizard ends only through Ok or Quit.
}

} // namespace qv
