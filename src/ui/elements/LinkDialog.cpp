#include "LinkDialog.h"

#include "AddressBookDialog.h"
#include "ControlColours.h"
#include "Controls.h"
#include "ElementLookup.h"
#include "FileListBox.h"
#include "PageHost.h"
#include "PictureBox.h"
#include "SortedCombo.h"
#include "TextBoxStore.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace qv {

namespace {

const QString TimesNewRoman = QStringLiteral("Times New Roman");
const QString EditMode = QStringLiteral("edit");
const QString NormMode = QStringLiteral("norm");
constexpr double LoadPreviewSize = 13.5;

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *o = named(new QRadioButton(caption, parent), name, caption);
    placeTw(o, left, top, 5400, 285);
    return o;
}

// A grey line with a white one beside it, as the dialog's separators are drawn.
void separator(QWidget *parent, int left, int top, int height, const QColor &colour)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    setBackColour(line, colour);
    placeTw(line, left, top, 15, height);
}

} // namespace

LinkDialog::LinkDialog(WindowRegistry &registry, PageHost &host) : QDialog(nullptr), m_registry(registry), m_host(host)
{
    setObjectName(QStringLiteral("Linkit"));
    setWindowTitle(QStringLiteral("Insert a Link"));
    // A fixed dialog without a control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);
    buildControls();

    // The caption is previewed on the page's background as it is now.
    setBoxColours(Text2, toQColor(m_host.page().colours().guideBack), boxFore(Text2));
    File1->setPattern(QStringLiteral("*.gif;*.jpg"));
    File1->setPath(QDir::currentPath());
    showAt(NarrowWidth);
    Combo2->addItems({"1", "2", "3", "4", "5", "6", "7"});
    Combo2->setEditText(QStringLiteral("4"));
    QFont preview = Text2->font();
    preview.setPointSizeF(LoadPreviewSize);
    Text2->setFont(preview);
}

void LinkDialog::buildControls()
{
    Label1 = makeLabel(this, "Label1", QStringLiteral("Type the name of the Link"), 120, 120, 4800, 240);
    Text1 = makeLineEdit(this, "Text1", QStringLiteral("Address"), 120, 375, 4800);
    Label1->setBuddy(Text1);
    Command3 = makeButton(this, "Command3", QStringLiteral("Address Book..."), 5100, 345, 2160);

    Label2 = makeLabel(this, "Label2", QStringLiteral("Caption"), 120, 810, 3000, 240);
    Text2 = makeLineEdit(this, "Text2", QStringLiteral("Caption"), 120, 1065, 7140, 735);
    Label2->setBuddy(Text2);
    QFont caption(TimesNewRoman);
    caption.setPointSizeF(12.75);
    caption.setUnderline(true);
    Text2->setFont(caption);
    setBoxColours(Text2, Qt::white, Qt::black);

    Check1 = makeCheck(this, "Check1", QStringLiteral("Use a Picture"), 120, 1935, 1680);
    Label3 = named(new QLabel(this), "Label3", QStringLiteral("Picture file"));
    Label3->setFrameShape(QFrame::Panel);
    Label3->setFrameShadow(QFrame::Sunken);
    placeTw(Label3, 1860, 1920, 3120, 315);
    Command4 = makeButton(this, "Command4", QStringLiteral("Browse >>"), 5100, 1890, 2160);
    Command4->setEnabled(false);

    SSTab1 = named(new QTabWidget(this), "SSTab1", QStringLiteral("Link settings"));
    placeTw(SSTab1, 120, 2430, 7140, 2745);

    auto *typeTab = new QWidget;
    Option1 = option(typeTab, "Option1", QStringLiteral("Internet Link (http://...)"), 240, 180);
    Option2 = option(typeTab, "Option2", QStringLiteral("Another Page"), 240, 600);
    Option3 = option(typeTab, "Option3", QStringLiteral("Email Address (you@example.com)"), 240, 1020);
    Option4 = option(typeTab, "Option4", QStringLiteral("File (ZIP, JPG etc)"), 240, 1440);
    Option1->setChecked(true);
    SSTab1->addTab(typeTab, QStringLiteral("Link Type"));

    auto *fontTab = new QWidget;
    auto *faceLabel = makeLabel(fontTab, "FaceLabel", QStringLiteral("&Font:"), 240, 180, 3600, 240);
    Combo1 = named(new SortedCombo(fontTab), "Combo1", QStringLiteral("Font"));
    placeTw(Combo1, 240, 420, 3600, 315);
    Combo1->setEditText(TimesNewRoman);
    faceLabel->setBuddy(Combo1);
    auto *sizeLabel = makeLabel(fontTab, "SizeLabel", QStringLiteral("&Size:"), 4080, 180, 1200, 240);
    Combo2 = named(new QComboBox(fontTab), "Combo2", QStringLiteral("Size"));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    placeTw(Combo2, 4080, 420, 1200, 315);
    sizeLabel->setBuddy(Combo2);
    Check3 = makeCheck(fontTab, "Check3", QStringLiteral("Bold"), 240, 960, 2400);
    Check4 = makeCheck(fontTab, "Check4", QStringLiteral("Italics"), 240, 1380, 2400);
    Check5 = makeCheck(fontTab, "Check5", QStringLiteral("Underlined"), 2880, 960, 2400);
    Check6 = makeCheck(fontTab, "Check6", QStringLiteral("Centered"), 2880, 1380, 2400);
    SSTab1->addTab(fontTab, QStringLiteral("Font and Style"));

    auto *keywordTab = new QWidget;
    Label9 = makeLabel(keywordTab, "Label9", QStringLiteral("Defining Keyword       (10 characters max.)"), 240, 180,
                       5400, 240);
    Label9->setAccessibleName(QStringLiteral("Defining Keyword (10 characters max.)"));
    Text3 = makeLineEdit(keywordTab, "Text3", QStringLiteral("Defining Keyword"), 240, 480, 2400);
    Text3->setMaxLength(10);
    Label9->setBuddy(Text3);
    SSTab1->addTab(keywordTab, QStringLiteral("Keyword"));

    Command1 = makeButton(this, "Command1", QStringLiteral("&Ok"), 3060, 5400, 1320);
    Command1->setDefault(true);
    Command2 = makeButton(this, "Command2", QStringLiteral("&Cancel"), 4500, 5400, 1320);
    Command5 = makeButton(this, "Command5", QStringLiteral("&Help"), 5940, 5400, 1320);

    Label4 = named(new QLabel(this), "Label4", QStringLiteral("Mode"));
    Label4->hide();
    pickat = named(new QLabel(this), "pickat", QStringLiteral("Link body"));
    pickat->hide();

    // The picture panel, right of the separators; seen only when the dialog is wide.
    separator(this, 7425, 0, Height, Qt::gray);
    separator(this, 7440, 0, Height, Qt::white);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("picturePanel"));
    placeTw(panel, 7455, 0, WideWidth - 7455, Height);
    File1 = named(new FileListBox(panel), "File1", QStringLiteral("Picture files"));
    placeTw(File1, 105, 120, 1980, 2400);
    Picture1 = named(new PictureBox(panel), "Picture1", QStringLiteral("Thumbnail"));
    placeTw(Picture1, 2205, 120, 1860, 2400);
    Label5 = makeLabel(panel, "Label5", QStringLiteral("Height:"), 105, 2700, 840, 240);
    Text4 = makeLineEdit(panel, "Text4", QStringLiteral("Height"), 960, 2670, 960);
    Label5->setBuddy(Text4);
    Label6 = makeLabel(panel, "Label6", QStringLiteral("Width:"), 2205, 2700, 840, 240);
    Text5 = makeLineEdit(panel, "Text5", QStringLiteral("Width"), 3105, 2670, 960);
    Label6->setBuddy(Text5);
    Label7 = makeLabel(panel, "Label7", QStringLiteral("Border:"), 105, 3120, 840, 240);
    Text6 = makeLineEdit(panel, "Text6", QStringLiteral("Border"), 960, 3090, 960);
    Label7->setBuddy(Text6);
    Check2 = makeCheck(panel, "Check2", QStringLiteral("Centered"), 2205, 3105, 1860);
    Label8 = makeLabel(panel, "Label8", QStringLiteral("Alternate Caption:"), 105, 3540, 2400, 240);
    Text7 = named(new QPlainTextEdit(panel), "Text7", QStringLiteral("Alternate Caption"));
    Text7->setTabChangesFocus(true);
    placeTw(Text7, 105, 3795, 3960, 1425);
    Label8->setBuddy(Text7);
    Command6 = makeButton(panel, "Command6", QStringLiteral("Select"), 105, 5400, 1320);
    Command7 = makeButton(panel, "Command7", QStringLiteral("<< Back"), 2745, 5400, 1320);

    connect(Command1, &QPushButton::clicked, this, &LinkDialog::onOk);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &LinkDialog::onAddressBook);
    connect(Command4, &QPushButton::clicked, this, [this] { showAt(WideWidth); });
    connect(Command5, &QPushButton::clicked, this,
            [this] { m_registry.services().showHelpTopic(QStringLiteral("Links")); });
    connect(Command6, &QPushButton::clicked, this, &LinkDialog::onSelectFile);
    connect(Command7, &QPushButton::clicked, this, [this] { showAt(NarrowWidth); });
    connect(Check1, &QCheckBox::toggled, this, [this](bool checked) { setUsePicture(checked); });
    connect(Check3, &QCheckBox::toggled, this, [this](bool checked) {
        QFont f = Text2->font();
        f.setBold(checked);
        Text2->setFont(f);
    });
    connect(Check4, &QCheckBox::toggled, this, [this](bool checked) {
        QFont f = Text2->font();
        f.setItalic(checked);
        Text2->setFont(f);
    });
    // The preview is always underlined, like every link.
    connect(Check5, &QCheckBox::toggled, this, [this] {
        QFont f = Text2->font();
        f.setUnderline(true);
        Text2->setFont(f);
    });
    connect(Combo1, &QComboBox::activated, this, [this] { previewFace(Combo1->currentText()); });
    connect(Combo2, &QComboBox::activated, this, [this] { previewSize(Combo2->currentText()); });
    connect(File1, &QListWidget::itemSelectionChanged, this, &LinkDialog::onFileClicked);
    connect(File1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { Label3->setText(item->text()); });
}

void LinkDialog::showAt(int width)
{
    setFixedSize(tw(width), tw(Height));
    // Controls beyond the edge take no focus.
    findChild<QWidget *>(QStringLiteral("picturePanel"))->setVisible(width == WideWidth);
}

void LinkDialog::showPicturePanel(bool show)
{
    showAt(show ? WideWidth : NarrowWidth);
}

bool LinkDialog::picturePanelShown() const
{
    return width() == tw(WideWidth);
}

void LinkDialog::setUsePicture(bool use)
{
    if (Check1->isChecked() != use) {
        Check1->setChecked(use); // comes back here through its toggled signal
        return;
    }
    Text2->setEnabled(!use);
    setBoxColours(Text2, use ? DialogGrey : QColor(Qt::white), boxFore(Text2));
    Command4->setEnabled(use);
    if (use)
        SSTab1->setCurrentIndex(0);
    SSTab1->setTabEnabled(1, !use);
}

void LinkDialog::addFontName(const QString &name)
{
    Combo1->addSorted(name);
}

QStringList LinkDialog::fontNames() const
{
    return Combo1->items();
}

void LinkDialog::setFontFace(const QString &face)
{
    Combo1->setEditText(face);
}

void LinkDialog::setAddress(const QString &address)
{
    Text1->setText(address);
}

namespace {

void setCaptionStyle(QLineEdit *caption, bool bold, bool italics, bool underline)
{
    QFont f = caption->font();
    f.setBold(bold);
    f.setItalic(italics);
    f.setUnderline(underline);
    caption->setFont(f);
}

} // namespace

std::optional<QString> LinkDialog::prepareEdit(const QString &entry, bool previewCaptionFace)
{
    resetForNewLink();
    const auto split = splitKeywordEntry(entry, 6);
    const QString href = split ? split->value : QString();
    const bool email = href.startsWith(QLatin1String("mailto:"));
    if (email)
        Option3->setChecked(true);
    Text1->setText(email ? href.mid(7) : href);
    Text3->setText(split ? split->keyword : QString());

    std::optional<QString> unshownPicture;
    const PageDocument &page = m_host.page();
    if (const auto link = locateLink(entry, page.htmlText(), page.guideText())) {
        const LinkCaption caption = parseLinkCaption(link->captionHtml);
        switch (caption.kind) {
        case LinkCaption::Kind::Text:
            Check6->setChecked(caption.centered);
            Combo1->setEditText(caption.face);
            if (previewCaptionFace)
                previewFace(caption.face);
            Combo2->setEditText(caption.size);
            Check3->setChecked(caption.bold);
            Check4->setChecked(caption.italics);
            Check5->setChecked(caption.underline);
            setCaptionStyle(Text2, caption.bold, caption.italics, caption.underline);
            Text2->setText(caption.text);
            break;
        case LinkCaption::Kind::Picture:
            Check2->setChecked(caption.centered);
            setUsePicture(true);
            Label3->setText(caption.file);
            Text5->setText(caption.width);
            Text4->setText(caption.height);
            Text7->setPlainText(TextBoxStore::toBoxText(caption.alt));
            Text6->setText(caption.border);
            Text2->clear();
            if (caption.file.isEmpty() || !Picture1->loadFile(QDir(File1->path()).filePath(caption.file))) {
                Picture1->clearPicture();
                unshownPicture = caption.file;
            }
            break;
        case LinkCaption::Kind::Neither: Text2->setText(caption.text); break;
        }
    }
    Label4->setText(EditMode);
    return unshownPicture;
}

void LinkDialog::previewFace(const QString &face)
{
    QFont f = Text2->font();
    f.setFamily(face);
    Text2->setFont(f);
}

void LinkDialog::previewSize(const QString &size)
{
    if (const std::optional<double> points = captionPreviewSize(size)) {
        QFont f = Text2->font();
        f.setPointSizeF(*points);
        Text2->setFont(f);
    }
}

void LinkDialog::resetForNewLink()
{
    for (QLineEdit *t : {Text1, Text2, Text3, Text4, Text5, Text6})
        t->clear();
    Text7->clear();
    Combo1->setEditText(TimesNewRoman);
    Combo2->setEditText(QStringLiteral("4"));
    // The preview follows the boxes it was reset with.
    previewFace(TimesNewRoman);
    previewSize(QStringLiteral("4"));
    for (QCheckBox *c : {Check1, Check2, Check3, Check4, Check5, Check6})
        c->setChecked(false);
    Label3->clear();
    Option1->setChecked(true);
    Command4->setEnabled(false);
    // The pictures offered are those of the folder the user works in now.
    if (File1->path() != QDir::currentPath())
        File1->setPath(QDir::currentPath());

    if (const std::optional<DisplayColour> colour = pageLinkColour(m_host.page().htmlText()))
        setBoxColours(Text2, boxBack(Text2), toQColor(*colour));
    Label4->setText(NormMode);
}

LinkFields LinkDialog::fields() const
{
    LinkFields f;
    f.address = Text1->text();
    f.kind = Option2->isChecked()   ? LinkKind::Page
             : Option3->isChecked() ? LinkKind::Email
             : Option4->isChecked() ? LinkKind::File
                                    : LinkKind::Web;
    f.keyword = Text3->text();
    f.usePicture = Check1->isChecked();
    f.caption = Text2->text();
    f.face = Combo1->currentText();
    f.size = Combo2->currentText();
    f.bold = Check3->isChecked();
    f.italics = Check4->isChecked();
    f.underlined = Check5->isChecked();
    f.centered = Check6->isChecked();
    f.pictureFile = Label3->text();
    f.height = Text4->text();
    f.width = Text5->text();
    f.border = Text6->text();
    f.alt = TextBoxStore::boxText(Text7);
    f.pictureCentered = Check2->isChecked();
    return f;
}

void LinkDialog::onOk()
{
    const LinkFields link = fields();
    const LinkCheck check = validateLink(link);
    if (check != LinkCheck::Passed) {
        m_registry.services().message(linkCheckMessage(check), MsgIcon::None, MsgButtons::Ok);
        if (check == LinkCheck::NoHeight || check == LinkCheck::NoWidth || check == LinkCheck::NoBorder)
            showAt(WideWidth);
        else if (check == LinkCheck::NoKeyword)
            SSTab1->setCurrentIndex(2);
        return;
    }
    pickat->setText(linkBody(link));
    PageDocument &page = m_host.page();
    if (Label4->text() == EditMode) {
        if (!replaceLink(page, link)) {
            m_registry.services().message(
                QStringLiteral("The link to be changed could not be found in the page.\nNothing has been changed."),
                MsgIcon::Information, MsgButtons::Ok);
            return;
        }
    } else {
        insertLink(page, link);
    }
    accept();
}

void LinkDialog::onFileClicked()
{
    const QString path = File1->filePath();
    if (path.isEmpty())
        return;
    if (!Picture1->loadFile(path))
        m_registry.services().message(QStringLiteral("Cant load file1.filename"), MsgIcon::Critical, MsgButtons::Ok);
}

void LinkDialog::onSelectFile()
{
    Label3->setText(File1->fileName());
}

void LinkDialog::onAddressBook()
{
    // The book's Ok puts its chosen address into this dialog.
    AddressBookDialog *book = m_registry.get<AddressBookDialog>();
    connect(book, &AddressBookDialog::addressChosen, this, &LinkDialog::setAddress, Qt::UniqueConnection);
    m_registry.showModal(book);
}

} // namespace qv
