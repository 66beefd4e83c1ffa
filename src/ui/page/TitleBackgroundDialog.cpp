/*
 * Builds the Edit Title/Background dialog on a PageHeadForm laid out by EditorForm with only
 * KeyboardChooser, fills it from the current page, and on Ok rewrites the page's head in place.
 * readBack sets the title, colours, background picture and sound, language and existing text
 * colours, and keeps the old picture and sound names in two hidden labels. onOk settles files and
 * checks that a ticked picture or sound has a file and that the head can be rewritten. It then
 * builds a HeadRewrite from the fields and those old names, recolours the page, emits
 * headRewritten and destroys the window. Cancel and Escape only hide the dialog.
 */
#include "TitleBackgroundDialog.h"

#include "ColourTable.h"
#include "Contrast.h"
#include "ControlColours.h"
#include "Controls.h"
#include "PageAddress.h"
#include "PageHeadEdit.h"
#include "PageHeadForm.h"
#include "PageHost.h"
#include "PictureElement.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>

namespace qv {

namespace {

// The two widths and the height, in twips.
constexpr int NarrowWidth = 5025;
constexpr int WideWidth = 8520;
constexpr int DesignHeight = 7710;

// The hidden read-back labels keep these captions while the page had no picture or no sound.
const QString NoPictureReadBack = QStringLiteral("Label11");
// These captions act as markers. In onOk, a read-back label still showing its marker means the
// page had no picture or no sound, and the old name passes on as empty.
const QString NoSoundReadBack = QStringLiteral("Label14");

// Where this dialog's form stands apart from the wizard's, in twips.
const PageHeadForm::Layout EditorForm{
    .titleCaption = {150, 720, 645, 255},
    .titleBox = {840, 690, 3960, 315},
    .colourCaptions = {{.place = {195, 1260, 1935, 255}, .wraps = true},
                       {.place = {195, 1605, 1935, 255}, .wraps = true},
                       {.place = {195, 1935, 1935, 255}, .wraps = true},
                       {.place = {195, 2250, 1935, 450}, .wraps = true}},
    .sampleCaptions = {{1455, 3315, 1755, 255}, {1470, 3555, 1755, 255}, {1470, 3825, 1755, 255}},
    .pictureCheck = {195, 4695, 2600, 285},
    .pictureFileBox = {195, 5055, 4605, 315},
    .pictureBrowseButton = {2985, 4650, 1215, 375},
    .soundCheck = {195, 5550, 2600, 285},
    .soundFileBox = {195, 5910, 4605, 315},
    .soundBrowseButton = {3000, 5505, 1215, 375},
    .whiteFileBoxes = true,
    .patternCaption = {5400, 2685, 2700, 255},
    .patternCaptionName = TitleBackgroundDialog::Names::PatternCaption,
    .playFrameKind = PageHeadForm::PlayFrameKind::BoxWithCaption,
    .playFrame = {5805, 4575, 2000, 1035},
    .loopCaption = {6400, 4860, 600, 255},
    .loopCaptionName = TitleBackgroundDialog::Names::LoopCaption,
    .loopBox = {5925, 4830, 435, 300},
    .foreverCheck = {6015, 5250, 1400, 285},
    .languageCaption = {195, 6375, 1000, 255},
    .languageCombo = {1275, 6345, 2925, 315},
    .noteAfterColours = true,
    .browseBeforeFileBox = true,
};

} // namespace

TitleBackgroundDialog::TitleBackgroundDialog(WindowRegistry &registry, PageHost &host)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::TitleBackgroundDialog", "Edit Title/Background")}),
      m_registry(registry), m_host(host)
{

    // Without ColourNamesAsTyped, the sample follows only entries the user chooses. The colours
    // readBack sets through showColour therefore paint the sample directly.
    m_form = new PageHeadForm(registry.services(), EditorForm, PageHeadForm::KeyboardChooser, this);
    // The sound options show once the chooser is opened for sounds.
    m_form->showChooserOptions(true);
    connect(m_form, &PageHeadForm::chooserOpened, this, [this] { setWidthTw(WideWidth); });
    connect(m_form, &PageHeadForm::chooserClosed, this, [this] { setWidthTw(NarrowWidth); });

    QLabel *heading = makeLabel(this, Names::Heading, QCoreApplication::translate("qv::TitleBackgroundDialog", "Edit "),
                                1050, 60, 3000, 555);
    QFont headingFont(QStringLiteral("Times New Roman"), 24);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    setAccentColour(heading, toQColor(0x800000));

    QPushButton *okButton = makeButton(
        this, Names::OkButton, QCoreApplication::translate("qv::TitleBackgroundDialog", "&Ok"), 615, 6900, 1005);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &TitleBackgroundDialog::onOk);
    QPushButton *cancelButton =
        makeButton(this, Names::CancelButton, QCoreApplication::translate("qv::TitleBackgroundDialog", "&Cancel"), 1725,
                   6900, 1005);
    connect(cancelButton, &QPushButton::clicked, this, &TitleBackgroundDialog::reject);
    QPushButton *helpButton = makeButton(
        this, Names::HelpButton, QCoreApplication::translate("qv::TitleBackgroundDialog", "&Help"), 2820, 6900, 1005);
    connect(helpButton, &QPushButton::clicked, this, &TitleBackgroundDialog::onHelp);
    m_form->setTabOrderAfterQuestions({okButton, cancelButton, helpButton});

    // The grey and white line between the questions and the chooser.
    auto *divider = new QFrame(this);
    divider->setObjectName(QLatin1String(Names::Divider));
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    // Placed at 5000 twips and 30 wide, the line reaches 5030, so its first 25 twips still show at
    // the right edge of the 5025-twip narrow dialog.
    placeTw(divider, 5000, 0, 30, DesignHeight);

    // Both labels are 10 twips square at the corner and hidden at once. They only carry text: the
    // picture and sound names as read from the page, for onOk.
    m_pictureReadBack = makeLabel(this, Names::PictureReadBack, NoPictureReadBack, 0, 0, 10, 10);
    m_soundReadBack = makeLabel(this, Names::SoundReadBack, NoSoundReadBack, 0, 0, 10, 10);
    m_pictureReadBack->hide();
    m_soundReadBack->hide();

    setWidthTw(NarrowWidth);
    m_form->setPageFolder(host.pageFolder());
    // readBack runs only here, so the form holds the page as it stood when the dialog was built. A
    // hidden dialog keeps whatever the user last entered.
    readBack();
}

void TitleBackgroundDialog::setWidthTw(int twips)
{
    setSizeTw(twips, DesignHeight);
    m_form->resize(size());
    // Controls out of sight take no focus: Tab stays among the questions while the chooser is closed.
    m_form->setChooserInReach(twips > NarrowWidth);
}

void TitleBackgroundDialog::readBack()
{
    using PageColour = PageHeadForm::PageColour;
    const PageDocument &page = m_host.page();
    const HeadReadBack head = readPageHead(page.htmlText());
    if (head.hasTitle)
        m_form->setTitle(head.title);

    // The text and background colours come from the guide box, which stands for the page.
    const PageColours &colours = page.colours();
    // A guide colour that has no listed name falls back to Black for the text or White for the
    // background, for both the box and the sample.
    QString name = colourNameOfDisplay(colours.guideFore);
    m_form->showColour(PageColour::Text, name.isEmpty() ? QStringLiteral("Black") : name,
                       name.isEmpty() ? QColor(Qt::black) : toQColor(colours.guideFore));
    name = colourNameOfDisplay(colours.guideBack);
    m_form->showColour(PageColour::Background, name.isEmpty() ? QStringLiteral("White") : name,
                       name.isEmpty() ? QColor(Qt::white) : toQColor(colours.guideBack));

    if (head.hasLink) {
        // Link and visited colours are read only when the head sets them. Otherwise their boxes
        // stay as the form built them.
        const QString link = colourNameOfHtml(head.linkHtml);
        m_form->showColour(PageColour::Link, link, toQColor(colourDisplay(link)));
    }
    if (head.hasVlink) {
        const QString vlink = colourNameOfHtml(head.vlinkHtml);
        m_form->showColour(PageColour::Visited, vlink, toQColor(colourDisplay(vlink)));
    }

    if (head.hasPicture) {
        m_form->setBackgroundPicture(head.picture);
        // The label gets the name as the page wrote it, blank included, and this becomes
        // HeadRewrite::oldPicture in onOk.
        m_pictureReadBack->setText(head.picture);
        // The name keeps the blank that separated it in the page; the file is found without it.
        const QString path = fileOfPageAddress(head.picture.trimmed(), m_host.pageFolder());
        // A preview that fails reports either that the file is not a picture or, when it does not
        // exist, that it can't be opened, naming it as the page wrote it. The dialog still opens
        // with the picture ticked.
        if (!m_form->showPreview(path))
            m_registry.services().message(QFileInfo::exists(path) ? notAPictureMessage(path)
                                                                  : tr("Error: Can't open %1").arg(head.picture),
                                          MsgIcon::Critical);
    }
    if (head.hasSound) {
        m_form->setBackgroundSound(head.sound, head.loopsForever);
        m_soundReadBack->setText(head.sound);
    }
    // A page that does not name its language shows "Not given" and keeps it so unless one is chosen.
    m_form->setLanguage(head.language);
    // The colours of the texts already on the page join the contrast check, so the warning also
    // covers text the sample does not show.
    m_form->setPageTextColours(textElementColours(page.htmlText()));
}

void TitleBackgroundDialog::onOk()
{
    DesktopServices &services = m_registry.services();
    m_form->settleFiles();
    const PageHeadFields f = m_form->fields();
    // These checks follow settleFiles, so a Yes to copying has already turned a file box's path
    // into the copy's address before it is tested for emptiness.
    if (f.picture && f.pictureFile.isEmpty()) {
        services.message(tr("Please select an image for the background"), MsgIcon::Critical);
        return;
    }
    if (f.sound && f.soundFile.isEmpty()) {
        services.message(tr("Please select a Sound File for the background"), MsgIcon::Critical);
        return;
    }
    PageDocument &page = m_host.page();
    // A refusal here only warns. No colour is set and the head is left as it was, with the dialog
    // still open.
    const QString refusal = checkHeadRewritable(page.htmlText());
    if (!refusal.isEmpty()) {
        services.message(refusal, MsgIcon::Exclamation);
        return;
    }

    HeadRewrite v;
    v.title = f.title;
    v.textColour = colourHtml(f.textColour);
    v.backColour = colourHtml(f.backColour);
    v.linkColour = colourHtml(f.linkColour);
    v.vlinkColour = colourHtml(f.visitedColour);
    v.picture = f.picture;
    v.pictureName = f.pictureFile;
    v.sound = f.sound;
    v.soundName = f.soundFile;
    // A ticked Forever writes "infinite" as the loop; otherwise the loop count goes as typed.
    v.loop = f.endless ? QStringLiteral("infinite") : f.loopCount;
    v.language = f.language;
    // The old names let rewritePageHead recognise the picture and sound already in the head. Each
    // is empty when its label still shows its marker.
    v.oldPicture = m_pictureReadBack->text() == NoPictureReadBack ? QString() : m_pictureReadBack->text();
    v.oldSound = m_soundReadBack->text() == NoSoundReadBack ? QString() : m_soundReadBack->text();

    // The page's colours follow the sample, as after the wizard.
    const QColor back = m_form->sampleBack();
    const QColor fore = m_form->sampleText();
    // The guide and list boxes take the sample's colours before the head is rewritten, as the
    // wizard does after writing a new page.
    page.setGuideColours(toDisplay(back), toDisplay(fore));
    page.setListColours(toDisplay(back), toDisplay(fore));
    rewritePageHead(page, v);
    emit headRewritten(f.title, PageColourChoice{back, fore, f.textColour});
    // Ok destroys the window through the registry, while Cancel and Escape only hide it.
    m_registry.destroyWindow(this);
}

void TitleBackgroundDialog::onHelp()
{
    m_registry.services().showHelpTopic(QStringLiteral("Start Up"));
}

// Nothing is written back, so the page keeps its head and colours. The form keeps what was entered
// for when the dialog shows again.
void TitleBackgroundDialog::reject()
{
    hide();
}

} // namespace qv
