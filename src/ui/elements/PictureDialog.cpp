/*
 * Builds the picture dialog's controls at fixed twip places and moves a picture's file, size,
 * border, centring, alternate caption and keyword between those controls and the page. A change of
 * highlight in the file list previews that file. Select or a double click makes it the chosen file
 * and fills height and width from it, and Browse... brings a file in from any folder. prepareNew
 * or prepareEdit sets the mode before the dialog is shown. onOk then reads the fields back, has
 * checkPicture vet them, and inserts or replaces on the page by that mode before destroying the
 * window.
 */
#include "PictureDialog.h"

#include "Controls.h"
#include "FileListBox.h"
#include "ListEntry.h"
#include "PageAddress.h"
#include "PageFileKinds.h"
#include "PageFileOffer.h"
#include "PageHost.h"
#include "PictureBox.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

namespace {

using Names = PictureDialog::Names;

// The picture's fields on the right, each a caption above its box: the names of caption and box, the caption,
// the name for screen readers, and the places of caption and box in twips.
const CaptionedBoxPlace HeightField{Names::HeightLabel,     QT_TRANSLATE_NOOP("qv::PictureDialog", "Height: (Pixels)"),
                                    Names::HeightBox,       QT_TRANSLATE_NOOP("qv::PictureDialog", "Height"),
                                    {4800, 825, 2200, 255}, {4800, 1080, 2200, 315}};
// Height and width sit side by side, 2420 twips apart (4800 and 7220). Each caption is 255 twips
// tall and ends where its box begins: 825 + 255 = 1080.
const CaptionedBoxPlace WidthField{Names::WidthLabel,      QT_TRANSLATE_NOOP("qv::PictureDialog", "Width (Pixels)"),
                                   Names::WidthBox,        QT_TRANSLATE_NOOP("qv::PictureDialog", "Width"),
                                   {7220, 825, 2200, 255}, {7220, 1080, 2200, 315}};
const CaptionedBoxPlace BorderField{Names::BorderLabel,      QT_TRANSLATE_NOOP("qv::PictureDialog", "Border Width:"),
                                    Names::BorderBox,        QT_TRANSLATE_NOOP("qv::PictureDialog", "Border Width"),
                                    {4800, 1515, 2200, 255}, {4800, 1770, 2200, 315}};
const CaptionedBoxPlace AltField{Names::AltLabel,         QT_TRANSLATE_NOOP("qv::PictureDialog", "Alternate Caption:"),
                                 Names::AltBox,           QT_TRANSLATE_NOOP("qv::PictureDialog", "Alternate Caption"),
                                 {4800, 2205, 4620, 255}, {4800, 2460, 4620, 315}};
// The keyword's caption spans the full 4620 twips for its long text, while its box keeps the 2200
// width of the number boxes.
const CaptionedBoxPlace KeywordField{
    Names::KeywordLabel,     QT_TRANSLATE_NOOP("qv::PictureDialog", "Defining Keyword: (10 characters max.)"),
    Names::KeywordBox,       QT_TRANSLATE_NOOP("qv::PictureDialog", "Defining Keyword"),
    {4800, 2895, 4620, 255}, {4800, 3150, 2200, 315}};

} // namespace

PictureDialog::PictureDialog(WindowRegistry &registry, PageHost &host)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::PictureDialog", "Insert a Picture"),
                   .size = {9540, 4455}}),
      m_registry(registry), m_host(host)
{
    // The file list and its preview on the left.
    auto *fileListLabel =
        named(new QLabel(QCoreApplication::translate("qv::PictureDialog", "In the page's folder:"), this),
              Names::FileListLabel, QCoreApplication::translate("qv::PictureDialog", "Pictures in the page's folder"));
    placeTw(fileListLabel, 120, 120, 2055, 255);
    m_fileList =
        named(new FileListBox(this), Names::FileList, QCoreApplication::translate("qv::PictureDialog", "Pictures"));
    // The page's folder when the dialog is made; pictures of other folders come through Browse...
    m_fileList->setPattern(fileListPattern(pagePictureEndings()));
    // The list's path, set only here, is the folder that loadPreview and onSelect resolve names
    // against and that onBrowse starts from.
    m_fileList->setPath(host.pageFolder());
    placeTw(m_fileList, 120, 390, 2055, 3000);
    fileListLabel->setBuddy(m_fileList);
    m_selectButton = named(new QPushButton(QCoreApplication::translate("qv::PictureDialog", "Select"), this),
                           Names::SelectButton, QCoreApplication::translate("qv::PictureDialog", "Select"));
    placeTw(m_selectButton, 120, 3510, 975, 375);
    connect(m_selectButton, &QPushButton::clicked, this, &PictureDialog::onSelect);
    m_browseButton =
        named(new QPushButton(QCoreApplication::translate("qv::PictureDialog", "Browse..."), this), Names::BrowseButton,
              QCoreApplication::translate("qv::PictureDialog", "Browse for a picture in another folder"));
    placeTw(m_browseButton, 1200, 3510, 975, 375);
    connect(m_browseButton, &QPushButton::clicked, this, &PictureDialog::onBrowse);
    m_previewBox =
        named(new PictureBox(this), Names::PreviewBox, QCoreApplication::translate("qv::PictureDialog", "Preview"));
    placeTw(m_previewBox, 2295, 390, 2370, 3495);

    // The fields on the right.
    auto *fileNameLabel = named(new QLabel(QCoreApplication::translate("qv::PictureDialog", "File Name:"), this),
                                Names::FileNameLabel, QCoreApplication::translate("qv::PictureDialog", "File Name"));
    placeTw(fileNameLabel, 4800, 120, 2200, 255);
    m_chosenFileLabel =
        named(new QLabel(this), Names::ChosenFileLabel, QCoreApplication::translate("qv::PictureDialog", "File Name"));
    // A sunken panel shows the name as text that can be selected but not typed. A file is chosen
    // only through Select, a double click or Browse...
    m_chosenFileLabel->setFrameShape(QFrame::Panel);
    m_chosenFileLabel->setFrameShadow(QFrame::Sunken);
    m_chosenFileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    placeTw(m_chosenFileLabel, 4800, 390, 4620, 315);

    m_heightBox = makeCaptionedBox(this, HeightField).box;
    m_widthBox = makeCaptionedBox(this, WidthField).box;
    m_borderBox = makeCaptionedBox(this, BorderField).box;
    // A picture starts without a border, as most are.
    m_borderBox->setText(QStringLiteral("0"));
    for (QLineEdit *number : {m_heightBox, m_widthBox, m_borderBox})
        acceptDigitsOnly(number);
    // Both boxes must exist before this. onSelect and onBrowse dereference m_sizeBoxes without a
    // check, so this emplace has to happen in the constructor.
    m_sizeBoxes.emplace(m_heightBox, m_widthBox);
    m_centeredCheck = named(new QCheckBox(QCoreApplication::translate("qv::PictureDialog", "Centered"), this),
                            Names::CenteredCheck, QCoreApplication::translate("qv::PictureDialog", "Centered"));
    placeTw(m_centeredCheck, 7220, 1785, 2200, 285);

    m_altBox = makeCaptionedBox(this, AltField).box;
    m_keywordBox = makeCaptionedBox(this, KeywordField).box;
    limitKeyword(m_keywordBox);

    m_modeLabel = new ModeLabel(this, Names::ModeLabel, QStringLiteral("norm"));
    m_modeLabel->setAccessibleName(QCoreApplication::translate("qv::PictureDialog", "Mode"));

    m_okButton = named(new QPushButton(QCoreApplication::translate("qv::PictureDialog", "&Ok"), this), Names::OkButton,
                       QCoreApplication::translate("qv::PictureDialog", "Ok"));
    placeTw(m_okButton, 4800, 3900, 1400, 375);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &PictureDialog::onOk);
    m_cancelButton = named(new QPushButton(QCoreApplication::translate("qv::PictureDialog", "&Cancel"), this),
                           Names::CancelButton, QCoreApplication::translate("qv::PictureDialog", "Cancel"));
    placeTw(m_cancelButton, 6410, 3900, 1400, 375);
    connect(m_cancelButton, &QPushButton::clicked, this, &PictureDialog::onCancel);
    m_helpButton = named(new QPushButton(QCoreApplication::translate("qv::PictureDialog", "&Help"), this),
                         Names::HelpButton, QCoreApplication::translate("qv::PictureDialog", "Help"));
    placeTw(m_helpButton, 8020, 3900, 1400, 375);
    connect(m_helpButton, &QPushButton::clicked, this, &PictureDialog::onHelp);

    setTabOrder(m_fileList, m_selectButton);
    setTabOrder(m_selectButton, m_browseButton);
    setTabOrder(m_browseButton, m_heightBox);
    setTabOrder(m_heightBox, m_widthBox);
    setTabOrder(m_widthBox, m_borderBox);
    setTabOrder(m_borderBox, m_centeredCheck);
    setTabOrder(m_centeredCheck, m_altBox);
    setTabOrder(m_altBox, m_keywordBox);
    setTabOrder(m_keywordBox, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_helpButton);

    // A click (or a move of the highlight with the keys) on a file shows it.
    connect(m_fileList, &QListWidget::itemSelectionChanged, this, &PictureDialog::onFileChosen);
    connect(m_fileList, &QListWidget::itemDoubleClicked, this, &PictureDialog::onSelect);
}

// Copies each control's text as it stands; nothing is trimmed or checked until checkPicture runs
// in onOk.
PictureFields PictureDialog::fields() const
{
    PictureFields f;
    f.file = m_chosenFileLabel->text();
    f.height = m_heightBox->text();
    f.width = m_widthBox->text();
    f.border = m_borderBox->text();
    f.alt = m_altBox->text();
    f.keyword = m_keywordBox->text();
    f.centered = m_centeredCheck->isChecked();
    return f;
}

// Writes the controls only. The mode, the preview and the list's highlight stay as they were, so a
// caller wanting the preview calls loadPreview itself.
void PictureDialog::setFields(const PictureFields &f)
{
    m_chosenFileLabel->setText(f.file);
    m_heightBox->setText(f.height);
    m_widthBox->setText(f.width);
    m_borderBox->setText(f.border);
    m_altBox->setText(f.alt);
    m_keywordBox->setText(f.keyword);
    m_centeredCheck->setChecked(f.centered);
}

void PictureDialog::prepareNew()
{
    m_modeLabel->setMode(DialogMode::New);
    setWindowTitle(tr("Insert a Picture"));
}

std::optional<QString> PictureDialog::prepareEdit(const QString &entry)
{
    m_modeLabel->setMode(DialogMode::Edit);
    setWindowTitle(tr("Edit Picture"));
    // When the entry cannot be split, file and keyword are emptied rather than keeping earlier
    // text.
    const auto split = splitKeywordEntry(entry, 9);
    m_chosenFileLabel->setText(split ? split->value : QString());
    m_keywordBox->setText(split ? split->keyword : QString());
    const PageDocument &page = m_host.page();
    // If the picture is not found in the page's HTML and guide text, height, width, caption,
    // border and centring keep whatever the dialog held.
    if (const auto picture = locatePicture(entry, page.htmlText(), page.guideText())) {
        m_widthBox->setText(picture->width);
        m_heightBox->setText(picture->height);
        m_altBox->setText(picture->alt);
        m_borderBox->setText(picture->border);
        m_centeredCheck->setChecked(picture->centered);
    }
    // On success no name is returned. On failure the preview is cleared and the file name is
    // returned; that name is empty when the entry gave no file, because loadPreview refuses an
    // empty name.
    if (loadPreview(m_chosenFileLabel->text()))
        return std::nullopt;
    m_previewBox->clearPicture();
    return m_chosenFileLabel->text();
}

// An empty name fails at once without touching the preview. Otherwise the name, as the page writes
// it, is resolved against the list's folder before loading.
bool PictureDialog::loadPreview(const QString &fileName)
{
    return !fileName.isEmpty() && m_previewBox->loadFile(fileOfPageAddress(fileName, m_fileList->path()));
}

// Runs on every change of highlight. An empty name, as when the selection is cleared, does
// nothing. A file that will not load gets a critical message; the chosen file is never changed
// here.
void PictureDialog::onFileChosen()
{
    const QString name = m_fileList->fileName();
    if (name.isEmpty())
        return;
    if (!loadPreview(name))
        m_registry.services().message(notAPictureMessage(name), MsgIcon::Critical, MsgButtons::Ok);
}

// With nothing highlighted, the chosen name is emptied and the size boxes keep their values.
// Otherwise the name becomes an address relative to the list's folder, and the sizes are read from
// the full path.
void PictureDialog::onSelect()
{
    const QString path = m_fileList->filePath();
    // The page names a file of its folder by its address.
    m_chosenFileLabel->setText(path.isEmpty() ? QString() : pageAddressOf(path, m_fileList->path()));
    if (!path.isEmpty())
        m_sizeBoxes->fillFrom(path);
}

// The preview load comes before settlePageFile, so a file that is not a picture is refused before
// anything is settled. An empty path leaves everything as it was.
void PictureDialog::onBrowse()
{
    DesktopServices &services = m_registry.services();
    const QString path = browseForPageFile(services, tr("Choose a Picture"),
                                           fileDialogFilter(tr("Pictures"), pagePictureEndings()), m_fileList->path());
    if (path.isEmpty())
        return;
    if (!m_previewBox->loadFile(path)) {
        services.message(notAPictureMessage(QFileInfo(path).fileName()), MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    // Sizes are read from the settled address resolved against the page's folder, so they come
    // from the file the page will point to.
    const QString address = settlePageFile(services, path, m_host.pageFolder());
    m_chosenFileLabel->setText(address);
    m_sizeBoxes->fillFrom(fileOfPageAddress(address, m_host.pageFolder()));
    // A copy made in the page's folder shows in its list.
    m_fileList->refresh();
}

// A refusal is shown and focus moves to the control behind the refused field. The file goes to the
// list, since the chosen-file label takes no input, and the caption goes to the alternate-caption
// box. The dialog stays open.
void PictureDialog::onOk()
{
    const PictureFields f = fields();
    if (const auto refusal = checkPicture(f)) {
        m_registry.services().message(refusal->message, MsgIcon::None, MsgButtons::Ok);
        switch (refusal->field) {
        case PictureField::File: m_fileList->setFocus(); break;
        case PictureField::Height: m_heightBox->setFocus(); break;
        case PictureField::Width: m_widthBox->setFocus(); break;
        case PictureField::Border: m_borderBox->setFocus(); break;
        case PictureField::Keyword: m_keywordBox->setFocus(); break;
        case PictureField::Caption: m_altBox->setFocus(); break;
        }
        return;
    }
    PageDocument &page = m_host.page();
    if (m_modeLabel->mode() == DialogMode::Edit) {
        // The old picture is found again from the selected entry; when it is gone the page is left alone.
        if (!replacePicture(page, f)) {
            m_registry.services().message(
                tr("The picture to be changed could not be found in the page.\nNothing has been changed."),
                MsgIcon::Information, MsgButtons::Ok);
            return;
        }
    } else {
        insertPicture(page, f);
    }
    // Reached only after a successful insert or replace; a failed replace has already returned
    // with the dialog open.
    page.caretsToEnd();
    m_registry.destroyWindow(this);
}

void PictureDialog::onHelp()
{
    m_registry.services().showHelpTopic(QStringLiteral("Pictures"));
}

void PictureDialog::onCancel()
{
    m_registry.destroyWindow(this);
}

// Escape calls reject(). Routing it through onCancel destroys the dialog as Cancel does, where
// QDialog's own reject would only hide it.
void PictureDialog::reject()
{
    onCancel();
}

} // namespace qv
