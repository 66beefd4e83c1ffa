/*
 * Builds and drives the "Insert a Link" and "Edit Link" dialog. The caller prepares it with
 * resetForNewLink for a new link or prepareEdit for a link entry already on the page; the user
 * then sets the address, link type, caption styling, keyword or a picture, and onOk gathers
 * everything into LinkFields, validates it and either inserts a new link into the host's page or
 * replaces the located one. The dialog has two widths: narrow shows the link controls only, wide
 * also shows the picture panel with the page folder's file list, thumbnail and size boxes. The
 * caption box is also a live preview whose font follows the style controls, and the mode label's
 * New or Edit decides which path Ok takes.
 */
#include "LinkDialog.h"

#include "AddressBookDialog.h"
#include "ControlColours.h"
#include "Controls.h"
#include "FileListBox.h"
#include "FontCombo.h"
#include "ListEntry.h"
#include "PageFileKinds.h"
#include "PageHost.h"
#include "PictureBox.h"
#include "PictureElement.h"
#include "TextBoxStore.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace qv {

namespace {

// The default caption face, used at build time and on every reset so the face box and the preview
// agree.
const QString TimesNewRoman = QStringLiteral("Times New Roman");
// Applied by the constructor after buildControls, so it replaces the 12.75-point size set there.
constexpr double LoadPreviewSize = 13.5;

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    // All four type options share one parent, so Qt's auto-exclusive radio buttons keep just one
    // of them checked.
    auto *o = named(new QRadioButton(caption, parent), name, caption);
    placeTw(o, left, top, 5400, 285);
    return o;
}

// A grey line with a white one beside it, as the dialog's separators are drawn.
void separator(QWidget *parent, int left, int top, int height, const QColor &colour)
{
    // The frame draws nothing itself: the line is its background colour on a strip 15 twips wide,
    // the full dialog height in use.
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    setBackColour(line, colour);
    placeTw(line, left, top, 15, height);
}

} // namespace

// Its width is set as it shows or hides the picture panel.
LinkDialog::LinkDialog(WindowRegistry &registry, PageHost &host)
    : FixedDialog({.name = Names::Window, .title = QCoreApplication::translate("qv::LinkDialog", "Insert a Link")}),
      m_registry(registry), m_host(host)
{
    // Must run first: every following line uses controls that buildControls creates.
    buildControls();

    // The caption is previewed on the page's background as it is now.
    setBoxColours(m_captionBox, toQColor(m_host.page().colours().guideBack), boxFore(m_captionBox));
    // A link's picture is one of the page's folder, of any kind browsers show, named by its file name.
    m_fileList->setPattern(fileListPattern(pagePictureEndings()));
    m_fileList->setPath(m_host.pageFolder());
    // The dialog opens narrow, with the picture panel hidden.
    showAt(NarrowWidth);
    // The seven sizes are the only list entries; the box is editable with NoInsert, so a typed
    // size stays as edit text and never joins the list.
    m_sizeCombo->addItems({"1", "2", "3", "4", "5", "6", "7"});
    m_sizeCombo->setEditText(QStringLiteral("4"));
    // The preview starts at LoadPreviewSize rather than at whatever size "4" maps to; only
    // resetForNewLink applies previewSize("4").
    QFont preview = m_captionBox->font();
    preview.setPointSizeF(LoadPreviewSize);
    m_captionBox->setFont(preview);
}

void LinkDialog::buildControls()
{
    auto *addressLabel = makeLabel(this, Names::AddressLabel, tr("Type the name of the Link"), 120, 120, 2820, 240);
    m_addressBox = makeLineEdit(this, Names::AddressBox, tr("Address"), 120, 375, 2820);
    addressLabel->setBuddy(m_addressBox);
    // Through the buddy, the "&y" mnemonic in this label moves the keys to the site pages combo.
    auto *sitePagesLabel = makeLabel(this, Names::SitePagesLabel, tr("Or a page of &your site:"), 3060, 120, 1920, 240);
    m_sitePagesCombo = named(new QComboBox(this), Names::SitePagesCombo, tr("Pages of the site"));
    placeTw(m_sitePagesCombo, 3060, 345, 1920, 345);
    // The placeholder shows while no entry is current (index -1); setSitePages changes its text
    // with the list.
    m_sitePagesCombo->setPlaceholderText(tr("(none yet)"));
    m_sitePagesCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The popup list is wider than the combo so entries that carry both a title and an address
    // fit.
    m_sitePagesCombo->view()->setMinimumWidth(tw(4200));
    sitePagesLabel->setBuddy(m_sitePagesCombo);
    // activated fires only on a user's choice, so setCurrentIndex(-1) in resets and setSitePages
    // never writes into the address box.
    connect(m_sitePagesCombo, &QComboBox::activated, this, &LinkDialog::onSitePageChosen);
    m_addressBookButton = makeButton(this, Names::AddressBookButton, tr("Address Book..."), 5100, 345, 2160);
    connect(m_addressBookButton, &QPushButton::clicked, this, &LinkDialog::onAddressBook);

    auto *captionLabel = makeLabel(this, Names::CaptionLabel, tr("Caption"), 120, 810, 3000, 240);
    m_captionBox = makeLineEdit(this, Names::CaptionBox, tr("Caption"), 120, 1065, 7140, 735);
    captionLabel->setBuddy(m_captionBox);
    // The caption box is the preview: Times New Roman, underlined like a link; the constructor
    // later changes its size to LoadPreviewSize.
    QFont caption(TimesNewRoman);
    caption.setPointSizeF(12.75);
    caption.setUnderline(true);
    m_captionBox->setFont(caption);
    setBoxColours(m_captionBox, Qt::white, Qt::black);

    m_usePictureCheck = makeCheck(this, Names::UsePictureCheck, tr("Use a Picture"), 120, 1935, 1680);
    m_chosenFileLabel = named(new QLabel(this), Names::ChosenFileLabel, tr("Picture file"));
    m_chosenFileLabel->setFrameShape(QFrame::Panel);
    m_chosenFileLabel->setFrameShadow(QFrame::Sunken);
    placeTw(m_chosenFileLabel, 1860, 1920, 3120, 315);
    m_browseButton = makeButton(this, Names::BrowseButton, tr("Browse >>"), 5100, 1890, 2160);
    // Browse stays disabled until "Use a Picture" is ticked; setUsePicture switches it.
    m_browseButton->setEnabled(false);
    connect(m_browseButton, &QPushButton::clicked, this, &LinkDialog::onBrowse);

    m_settingsTabs = named(new QTabWidget(this), Names::SettingsTabs, tr("Link settings"));
    placeTw(m_settingsTabs, 120, 2430, 7140, 2745);

    // The tabs are added in a fixed order, Link Type 0, Font and Style 1, Keyword 2; setUsePicture
    // and onOk refer to them by these indices.
    auto *typeTab = new QWidget;
    m_webOption = option(typeTab, Names::WebOption, tr("Internet Link (http://...)"), 240, 180);
    m_pageOption = option(typeTab, Names::PageOption, tr("Another Page"), 240, 600);
    m_emailOption = option(typeTab, Names::EmailOption, tr("Email Address (you@example.com)"), 240, 1020);
    m_fileOption = option(typeTab, Names::FileOption, tr("File (ZIP, JPG etc)"), 240, 1440);
    m_webOption->setChecked(true);
    m_settingsTabs->addTab(typeTab, tr("Link Type"));

    auto *fontTab = new QWidget;
    auto *fontLabel = makeLabel(fontTab, Names::FontLabel, tr("&Font:"), 240, 180, 3600, 240);
    m_fontCombo = named(new FontCombo(fontTab), Names::FontCombo, tr("Font"));
    placeTw(m_fontCombo, 240, 420, 3600, 315);
    m_fontCombo->setEditText(TimesNewRoman);
    fontLabel->setBuddy(m_fontCombo);
    auto *sizeLabel = makeLabel(fontTab, Names::SizeLabel, tr("&Size:"), 4080, 180, 1200, 240);
    m_sizeCombo = named(new QComboBox(fontTab), Names::SizeCombo, tr("Size"));
    m_sizeCombo->setEditable(true);
    m_sizeCombo->setInsertPolicy(QComboBox::NoInsert);
    placeTw(m_sizeCombo, 4080, 420, 1200, 315);
    sizeLabel->setBuddy(m_sizeCombo);
    m_boldCheck = makeCheck(fontTab, Names::BoldCheck, tr("Bold"), 240, 960, 2400);
    m_italicsCheck = makeCheck(fontTab, Names::ItalicsCheck, tr("Italics"), 240, 1380, 2400);
    m_underlinedCheck = makeCheck(fontTab, Names::UnderlinedCheck, tr("Underlined"), 2880, 960, 2400);
    m_captionCenteredCheck = makeCheck(fontTab, Names::CaptionCenteredCheck, tr("Centered"), 2880, 1380, 2400);
    m_settingsTabs->addTab(fontTab, tr("Font and Style"));

    auto *keywordTab = new QWidget;
    auto *keywordLabel = makeLabel(keywordTab, Names::KeywordLabel, tr("Defining Keyword       (10 characters max.)"),
                                   240, 180, 5400, 240);
    keywordLabel->setAccessibleName(tr("Defining Keyword (10 characters max.)"));
    m_keywordBox = makeLineEdit(keywordTab, Names::KeywordBox, tr("Defining Keyword"), 240, 480, 2400);
    limitKeyword(m_keywordBox);
    keywordLabel->setBuddy(m_keywordBox);
    m_settingsTabs->addTab(keywordTab, tr("Keyword"));

    m_okButton = makeButton(this, Names::OkButton, tr("&Ok"), 3060, 5400, 1320);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &LinkDialog::onOk);
    m_cancelButton = makeButton(this, Names::CancelButton, tr("&Cancel"), 4500, 5400, 1320);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    m_helpButton = makeButton(this, Names::HelpButton, tr("&Help"), 5940, 5400, 1320);
    connect(m_helpButton, &QPushButton::clicked, this, &LinkDialog::onHelp);

    // The mode starts as "norm"; resetForNewLink and prepareEdit set New or Edit, and onOk reads
    // it to choose between inserting and replacing.
    m_modeLabel = new ModeLabel(this, Names::ModeLabel, QStringLiteral("norm"));
    m_modeLabel->setAccessibleName(tr("Mode"));
    m_linkBodyLabel = named(new QLabel(this), Names::LinkBodyLabel, tr("Link body"));
    // Hidden; onOk stores in it the link body that linkBody builds, just before the page is
    // changed.
    m_linkBodyLabel->hide();

    // The picture panel, right of the separators; seen only when the dialog is wide.
    separator(this, 7425, 0, Height, Qt::gray);
    separator(this, 7440, 0, Height, Qt::white);
    m_picturePanel = new QWidget(this);
    m_picturePanel->setObjectName(QLatin1String(Names::PicturePanel));
    // The panel lies beyond the narrow width; showAt shows it only at WideWidth.
    placeTw(m_picturePanel, 7455, 0, WideWidth - 7455, Height);
    m_fileList = named(new FileListBox(m_picturePanel), Names::FileList, tr("Picture files"));
    placeTw(m_fileList, 105, 120, 1980, 2400);
    m_thumbnailBox = named(new PictureBox(m_picturePanel), Names::ThumbnailBox, tr("Thumbnail"));
    placeTw(m_thumbnailBox, 2205, 120, 1860, 2400);
    auto *heightLabel = makeLabel(m_picturePanel, Names::HeightLabel, tr("Height:"), 105, 2700, 840, 240);
    m_heightBox = makeLineEdit(m_picturePanel, Names::HeightBox, tr("Height"), 960, 2670, 960);
    heightLabel->setBuddy(m_heightBox);
    auto *widthLabel = makeLabel(m_picturePanel, Names::WidthLabel, tr("Width:"), 2205, 2700, 840, 240);
    m_widthBox = makeLineEdit(m_picturePanel, Names::WidthBox, tr("Width"), 3105, 2670, 960);
    widthLabel->setBuddy(m_widthBox);
    auto *borderLabel = makeLabel(m_picturePanel, Names::BorderLabel, tr("Border:"), 105, 3120, 840, 240);
    m_borderBox = makeLineEdit(m_picturePanel, Names::BorderBox, tr("Border"), 960, 3090, 960);
    borderLabel->setBuddy(m_borderBox);
    for (QLineEdit *number : {m_heightBox, m_widthBox, m_borderBox})
        acceptDigitsOnly(number);
    // Pairs the height and width boxes; choosePicture fills them from the chosen file and
    // resetForNewLink calls forget on it.
    m_sizeBoxes.emplace(m_heightBox, m_widthBox);
    m_pictureCenteredCheck = makeCheck(m_picturePanel, Names::PictureCenteredCheck, tr("Centered"), 2205, 3105, 1860);
    auto *altLabel = makeLabel(m_picturePanel, Names::AltLabel, tr("Alternate Caption:"), 105, 3540, 2400, 240);
    m_altBox = named(new QPlainTextEdit(m_picturePanel), Names::AltBox, tr("Alternate Caption"));
    // Tab moves the keys on instead of typing a tab into the alternate caption.
    m_altBox->setTabChangesFocus(true);
    placeTw(m_altBox, 105, 3795, 3960, 1425);
    altLabel->setBuddy(m_altBox);
    m_selectButton = makeButton(m_picturePanel, Names::SelectButton, tr("Select"), 105, 5400, 1320);
    connect(m_selectButton, &QPushButton::clicked, this, &LinkDialog::onSelectFile);
    m_backButton = makeButton(m_picturePanel, Names::BackButton, tr("<< Back"), 2745, 5400, 1320);
    connect(m_backButton, &QPushButton::clicked, this, &LinkDialog::onBack);

    // toggled carries the new state, so setUsePicture finds the check and its argument equal and
    // applies the caption, Browse and tab changes at once.
    connect(m_usePictureCheck, &QCheckBox::toggled, this, [this](bool checked) { setUsePicture(checked); });
    // Bold and italics change the preview font only; fields() reads the checks themselves.
    connect(m_boldCheck, &QCheckBox::toggled, this, [this](bool checked) {
        QFont f = m_captionBox->font();
        f.setBold(checked);
        m_captionBox->setFont(f);
    });
    connect(m_italicsCheck, &QCheckBox::toggled, this, [this](bool checked) {
        QFont f = m_captionBox->font();
        f.setItalic(checked);
        m_captionBox->setFont(f);
    });
    // The preview is always underlined, like every link.
    connect(m_underlinedCheck, &QCheckBox::toggled, this, [this] {
        QFont f = m_captionBox->font();
        f.setUnderline(true);
        m_captionBox->setFont(f);
    });
    // activated fires only on a user's pick, so setEditText from code leaves the preview alone;
    // prepareEdit and resetForNewLink preview faces and sizes explicitly for that reason.
    connect(m_fontCombo, &QComboBox::activated, this, [this] { previewFace(m_fontCombo->currentText()); });
    connect(m_sizeCombo, &QComboBox::activated, this, [this] { previewSize(m_sizeCombo->currentText()); });
    // A selection change loads the thumbnail; a double click also makes the file the chosen
    // picture.
    connect(m_fileList, &QListWidget::itemSelectionChanged, this, &LinkDialog::onFileClicked);
    connect(m_fileList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { choosePicture(item->text()); });
}

void LinkDialog::showAt(int width)
{
    // The height never changes; only the width switches between NarrowWidth and WideWidth.
    setSizeTw(width, Height);
    // Controls beyond the edge take no focus.
    m_picturePanel->setVisible(width == WideWidth);
}

void LinkDialog::showPicturePanel(bool show)
{
    showAt(show ? WideWidth : NarrowWidth);
}

bool LinkDialog::picturePanelShown() const
{
    // Compares the pixel width to WideWidth converted by tw, so it is true only after
    // showAt(WideWidth).
    return width() == tw(WideWidth);
}

void LinkDialog::setUsePicture(bool use)
{
    // Called with a state different from the check, it only sets the check; the toggled signal
    // calls back with matching state and the body below runs then, so it runs once whether the
    // change came from code or a click.
    if (m_usePictureCheck->isChecked() != use) {
        m_usePictureCheck->setChecked(use); // comes back here through its toggled signal
        return;
    }
    m_captionBox->setEnabled(!use);
    setBoxColours(m_captionBox, use ? DialogGrey : QColor(Qt::white), boxFore(m_captionBox));
    m_browseButton->setEnabled(use);
    // Using a picture disables the Font and Style tab; switching to tab 0 first keeps a disabled
    // page from being the one shown.
    if (use)
        m_settingsTabs->setCurrentIndex(0);
    m_settingsTabs->setTabEnabled(1, !use);
}

void LinkDialog::setFontFamilies(const FontFamilies &families)
{
    m_fontCombo->setFamilies(families);
}

const FontFamilies &LinkDialog::fontFamilies() const
{
    return m_fontCombo->families();
}

void LinkDialog::setFontFace(const QString &face)
{
    m_fontCombo->setEditText(face);
}

void LinkDialog::setAddress(const QString &address)
{
    m_addressBox->setText(address);
}

void LinkDialog::setSitePages(const QList<SitePageChoice> &pages)
{
    m_sitePagesCombo->clear();
    for (const SitePageChoice &page : pages) {
        // An entry shows "title  (address)", or the address alone when untitled; for title "Home"
        // and address "index.htm" it shows "Home  (index.htm)". The address is kept as item data
        // for onSitePageChosen.
        const QString shown =
            page.title.isEmpty() ? page.address : page.title + QStringLiteral("  (") + page.address + ')';
        m_sitePagesCombo->addItem(shown, page.address);
    }
    // No entry is current, so the placeholder shows; an empty list also disables the combo.
    m_sitePagesCombo->setCurrentIndex(-1);
    m_sitePagesCombo->setPlaceholderText(pages.isEmpty() ? tr("(none yet)") : tr("(choose one)"));
    m_sitePagesCombo->setEnabled(!pages.isEmpty());
}

void LinkDialog::onSitePageChosen(int index)
{
    // Guards the -1 index that means no entry.
    if (index < 0)
        return;
    m_addressBox->setText(m_sitePagesCombo->itemData(index).toString());
    // A page of the site is another page, so the type follows to "Another Page".
    m_pageOption->setChecked(true);
}

namespace {

void setCaptionStyle(QLineEdit *caption, bool bold, bool italics, bool underline)
{
    // Sets all three style flags at once, overriding what the check boxes' toggled handlers did to
    // the preview.
    QFont f = caption->font();
    f.setBold(bold);
    f.setItalic(italics);
    f.setUnderline(underline);
    caption->setFont(f);
}

} // namespace

std::optional<QString> LinkDialog::prepareEdit(const QString &entry, bool previewCaptionFace)
{
    // Starts from a reset, so anything the entry does not give keeps its default and the mode ends
    // as Edit below.
    resetForNewLink();
    const auto split = splitKeywordEntry(entry, 6);
    // When the entry does not split, the address and keyword stay empty.
    const QString href = split ? split->value : QString();
    const bool email = href.startsWith(QLatin1String("mailto:"));
    if (email)
        m_emailOption->setChecked(true);
    m_addressBox->setText(email ? href.mid(7) : href);
    m_keywordBox->setText(split ? split->keyword : QString());

    std::optional<QString> unshownPicture;
    const PageDocument &page = m_host.page();
    // The link is looked up in the page's HTML and guide text; when it is not found, only address,
    // keyword and type are filled in and the caption stays empty.
    if (const auto link = locateLink(entry, page.htmlText(), page.guideText())) {
        const LinkCaption caption = parseLinkCaption(link->captionHtml);
        switch (caption.kind) {
        case LinkCaption::Kind::Text:
            m_captionCenteredCheck->setChecked(caption.centered);
            m_fontCombo->setEditText(caption.face);
            // setEditText alone does not change the preview, so the face is previewed only when
            // the caller asks.
            if (previewCaptionFace)
                previewFace(caption.face);
            m_sizeCombo->setEditText(caption.size);
            m_boldCheck->setChecked(caption.bold);
            m_italicsCheck->setChecked(caption.italics);
            m_underlinedCheck->setChecked(caption.underline);
            // Run after the checks, whose toggled handlers may have reshaped the preview (the
            // underline handler always turns underline on), so the preview ends with the caption's
            // own three flags.
            setCaptionStyle(m_captionBox, caption.bold, caption.italics, caption.underline);
            m_captionBox->setText(caption.text);
            break;
        case LinkCaption::Kind::Picture:
            m_pictureCenteredCheck->setChecked(caption.centered);
            // Ticks "Use a Picture" through its re-entry path: caption greyed, Browse enabled,
            // font tab disabled.
            setUsePicture(true);
            m_chosenFileLabel->setText(caption.file);
            m_widthBox->setText(caption.width);
            m_heightBox->setText(caption.height);
            m_altBox->setPlainText(TextBoxStore::toBoxText(caption.alt));
            m_borderBox->setText(caption.border);
            m_captionBox->clear();
            // The thumbnail comes from the file list's folder; with no file name or a file that
            // will not load, the thumbnail is cleared and the name, possibly empty, is returned to
            // the caller.
            if (caption.file.isEmpty() || !m_thumbnailBox->loadFile(QDir(m_fileList->path()).filePath(caption.file))) {
                m_thumbnailBox->clearPicture();
                unshownPicture = caption.file;
            }
            break;
        case LinkCaption::Kind::Neither: m_captionBox->setText(caption.text); break;
        }
    }
    // Edit makes onOk replace the located link instead of inserting a new one.
    m_modeLabel->setMode(DialogMode::Edit);
    setWindowTitle(tr("Edit Link"));
    return unshownPicture;
}

void LinkDialog::previewFace(const QString &face)
{
    QFont f = m_captionBox->font();
    f.setFamily(face);
    m_captionBox->setFont(f);
}

void LinkDialog::previewSize(const QString &size)
{
    // For a size captionPreviewSize does not map, the preview keeps its current size.
    if (const std::optional<double> points = captionPreviewSize(size)) {
        QFont f = m_captionBox->font();
        f.setPointSizeF(*points);
        m_captionBox->setFont(f);
    }
}

void LinkDialog::resetForNewLink()
{
    for (QLineEdit *t : {m_addressBox, m_captionBox, m_keywordBox, m_heightBox, m_widthBox, m_borderBox})
        t->clear();
    m_altBox->clear();
    m_sitePagesCombo->setCurrentIndex(-1);
    // A picture caption starts without a border, as most are.
    m_borderBox->setText(QStringLiteral("0"));
    m_sizeBoxes->forget();
    m_fontCombo->setEditText(TimesNewRoman);
    m_sizeCombo->setEditText(QStringLiteral("4"));
    // The preview follows the boxes it was reset with.
    previewFace(TimesNewRoman);
    previewSize(QStringLiteral("4"));
    // Unticking "Use a Picture" when it was ticked runs setUsePicture(false) through its signal,
    // reopening the caption box and the font tab.
    for (QCheckBox *c : {m_usePictureCheck, m_pictureCenteredCheck, m_boldCheck, m_italicsCheck, m_underlinedCheck,
                         m_captionCenteredCheck})
        c->setChecked(false);
    m_chosenFileLabel->clear();
    m_webOption->setChecked(true);
    // Browse is disabled explicitly because the signal above does not fire when the check was
    // already unticked.
    m_browseButton->setEnabled(false);
    // The pictures offered are those of the page's folder as it is now.
    if (m_fileList->path() != m_host.pageFolder())
        m_fileList->setPath(m_host.pageFolder());

    // The caption text takes the link colour the page's HTML declares, keeping the box's
    // background; without one the text colour stays as it was.
    if (const std::optional<DisplayColour> colour = pageLinkColour(m_host.page().htmlText()))
        setBoxColours(m_captionBox, boxBack(m_captionBox), toQColor(*colour));
    m_modeLabel->setMode(DialogMode::New);
    setWindowTitle(tr("Insert a Link"));
}

LinkFields LinkDialog::fields() const
{
    LinkFields f;
    f.address = m_addressBox->text();
    // Web is the answer when none of the other three types is checked.
    f.kind = m_pageOption->isChecked()    ? LinkKind::Page
             : m_emailOption->isChecked() ? LinkKind::Email
             : m_fileOption->isChecked()  ? LinkKind::File
                                          : LinkKind::Web;
    f.keyword = m_keywordBox->text();
    f.usePicture = m_usePictureCheck->isChecked();
    f.caption = m_captionBox->text();
    f.face = m_fontCombo->currentText();
    f.size = m_sizeCombo->currentText();
    f.bold = m_boldCheck->isChecked();
    f.italics = m_italicsCheck->isChecked();
    f.underlined = m_underlinedCheck->isChecked();
    f.centered = m_captionCenteredCheck->isChecked();
    f.pictureFile = m_chosenFileLabel->text();
    f.height = m_heightBox->text();
    f.width = m_widthBox->text();
    f.border = m_borderBox->text();
    f.alt = TextBoxStore::boxText(m_altBox);
    f.pictureCentered = m_pictureCenteredCheck->isChecked();
    return f;
}

void LinkDialog::onOk()
{
    // On a failed check a message shows, the dialog widens for the picture sizes or turns to the
    // Keyword tab for the keyword, the keys move to the box at fault, and the dialog stays open.
    LinkFields link = fields();
    const LinkCheck check = validateLink(link);
    if (check != LinkCheck::Passed) {
        m_registry.services().message(linkCheckMessage(check), MsgIcon::None, MsgButtons::Ok);
        if (check == LinkCheck::NoHeight || check == LinkCheck::NoWidth || check == LinkCheck::NoBorder)
            showAt(WideWidth);
        else if (check == LinkCheck::NoKeyword)
            m_settingsTabs->setCurrentIndex(2);
        // The keys go on in the box the message asks for.
        switch (check) {
        case LinkCheck::NoAddress: m_addressBox->setFocus(); break;
        case LinkCheck::NoCaption: m_captionBox->setFocus(); break;
        case LinkCheck::NoPicture:
            (picturePanelShown() ? static_cast<QWidget *>(m_fileList) : m_browseButton)->setFocus();
            break;
        case LinkCheck::NoHeight: m_heightBox->setFocus(); break;
        case LinkCheck::NoWidth: m_widthBox->setFocus(); break;
        case LinkCheck::NoBorder: m_borderBox->setFocus(); break;
        case LinkCheck::NoKeyword: m_keywordBox->setFocus(); break;
        case LinkCheck::Passed: break;
        }
        return;
    }
    if (link.kind == LinkKind::Web && looksLikeEmailAddress(link.address) &&
        m_registry.services().message(link.address +
                                          tr(" looks like an e-mail address.\nMake this an e-mail link "
                                             "(mailto:") +
                                          link.address + QStringLiteral(")?"),
                                      MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes) {
        m_emailOption->setChecked(true);
        link = fields();
    }
    // The body text is kept before the page changes, including when replacement fails below.
    m_linkBodyLabel->setText(linkBody(link));
    PageDocument &page = m_host.page();
    if (m_modeLabel->mode() == DialogMode::Edit) {
        // When the link cannot be found, the dialog stays open and accept is not called.
        if (!replaceLink(page, link)) {
            m_registry.services().message(
                tr("The link to be changed could not be found in the page.\nNothing has been changed."),
                MsgIcon::Information, MsgButtons::Ok);
            return;
        }
    } else {
        insertLink(page, link);
    }
    // The dialog closes with accept only after the link was inserted or replaced.
    accept();
}

void LinkDialog::onFileClicked()
{
    // An empty path means no file is selected, as when a selection is cleared; nothing is loaded
    // then.
    const QString path = m_fileList->filePath();
    if (path.isEmpty())
        return;
    if (!m_thumbnailBox->loadFile(path))
        m_registry.services().message(notAPictureMessage(path), MsgIcon::Critical, MsgButtons::Ok);
}

void LinkDialog::onSelectFile()
{
    // Takes the selected file's name from the list, which may be empty.
    choosePicture(m_fileList->fileName());
}

void LinkDialog::choosePicture(const QString &fileName)
{
    m_chosenFileLabel->setText(fileName);
    // An empty name clears the chosen picture and leaves the size boxes as they are.
    if (!fileName.isEmpty())
        m_sizeBoxes->fillFrom(QDir(m_fileList->path()).filePath(fileName));
}

void LinkDialog::onBrowse()
{
    // Widening shows the picture panel so the list can take the keys.
    showAt(WideWidth);
    // The keys go on where the choosing is.
    m_fileList->setFocus(Qt::OtherFocusReason);
}

void LinkDialog::onBack()
{
    // Going narrow hides the panel, so the keys return to Browse, the control that opened it.
    showAt(NarrowWidth);
    m_browseButton->setFocus(Qt::OtherFocusReason);
}

void LinkDialog::onHelp()
{
    m_registry.services().showHelpTopic(QStringLiteral("Links"));
}

void LinkDialog::onAddressBook()
{
    // The book's Ok puts its chosen address into this dialog.
    AddressBookDialog *book = m_registry.get<AddressBookDialog>();
    // UniqueConnection keeps opening the book again from making a second connection between the
    // same book and this dialog, so one Ok sets the address once.
    connect(book, &AddressBookDialog::addressChosen, this, &LinkDialog::setAddress, Qt::UniqueConnection);
    m_registry.showModal(book);
}

} // namespace qv
