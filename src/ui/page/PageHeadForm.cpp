/*
 * Builds and runs the form for a page's head: the title, the four page colours, a sample of them
 * over the background picture, picture and sound file rows, a file chooser with preview and loop
 * settings, and the language. Colour choices repaint the sample through paintSample. Changes to
 * the background colour or the picture go through updateSamplePicture, which recomputes the
 * picture's average colour and then the contrast warning. Browse >> sets the chooser's mode and
 * emits chooserOpened; Select, a double click or another folder then write into that row's file
 * box, and fields() reads every answer back.
 */
#include "PageHeadForm.h"

#include "ColourTable.h"
#include "Contrast.h"
#include "ControlColours.h"
#include "Controls.h"
#include "DesktopServices.h"
#include "FileListBox.h"
#include "PageAddress.h"
#include "PageFileKinds.h"
#include "PageFileOffer.h"
#include "PictureBox.h"
#include "PictureElement.h"
#include "SortedCombo.h"
#include "Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QPixmap>
#include <algorithm>
#include <iterator>

namespace qv {

namespace {

// What the chooser lists, as its pattern caption says: the chooser's mode.
QString pictureFiles()
{
    return QCoreApplication::translate("qv::PageHeadForm", "Picture files");
}
QString soundFiles()
{
    return QCoreApplication::translate("qv::PageHeadForm", "Sound files");
}

// Makes controls at a place given as one rectangle in twips.
QLabel *labelAt(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    return makeLabel(parent, name, caption, place.x(), place.y(), place.width(), place.height());
}

QCheckBox *checkAt(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    return makeCheck(parent, name, caption, place.x(), place.y(), place.width(), place.height());
}

QPushButton *buttonAt(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    return makeButton(parent, name, caption, place.x(), place.y(), place.width(), place.height());
}

QLineEdit *lineEditAt(QWidget *parent, const char *name, const QString &accessible, const QRect &place)
{
    return makeLineEdit(parent, name, accessible, place.x(), place.y(), place.width(), place.height());
}

// The languages the language box lists, as language tags; the desktop's language is added when it
// is not among them.
const char *const LanguageTags[] = {"ar", "cs", "da", "de", "el", "en", "es", "fi", "fr", "he", "hi", "hu", "id", "it",
                                    "ja", "ko", "nb", "nl", "pl", "pt", "ro", "ru", "sv", "th", "tr", "uk", "vi", "zh"};

// "Deutsch (de)": the language's own name for itself, and its tag.
QString languageItem(const QString &tag)
{
    // Falls back to the bare tag when the locale gives no name for itself, so an item never begins
    // with an empty name.
    const QString name = QLocale(tag).nativeLanguageName();
    return (name.isEmpty() ? tag : name) + QStringLiteral(" (") + tag + QLatin1Char(')');
}

// The desktop's language as a tag; empty where the desktop names none (the C locale).
QString desktopLanguage()
{
    // C and AnyLanguage yield an empty tag, which setLanguage then looks up as the data of the Not
    // given entry.
    const QLocale::Language language = QLocale().language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return QString();
    return QLocale::languageToCode(language);
}

// The average colour of a picture as it lies on the page's background: what a text on it is read
// against. Invalid when the picture can't be loaded.
QColor averageColour(const QImage &loaded, const QColor &back)
{
    if (loaded.isNull())
        return QColor();
    // Pictures over 65,536 pixels are first shrunk to fit 256 by 256 with their shape kept; a 1024
    // by 512 picture is averaged as 256 by 128.
    QImage image = loaded.width() * loaded.height() > 256 * 256
                       ? loaded.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       : loaded;
    image = image.convertToFormat(QImage::Format_ARGB32);
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Each pixel is blended over the background by its alpha: a fully transparent pixel
            // counts as the background, and pure red at alpha 128 over white adds about (255, 127,
            // 127).
            const double a = qAlpha(line[x]) / 255.0;
            red += qRed(line[x]) * a + back.red() * (1 - a);
            green += qGreen(line[x]) * a + back.green() * (1 - a);
            blue += qBlue(line[x]) * a + back.blue() * (1 - a);
        }
    }
    // The sums are divided by the pixel count of the possibly shrunk image, giving the plain mean
    // of the blended pixels.
    const double n = double(image.width()) * image.height();
    return QColor(qRound(red / n), qRound(green / n), qRound(blue / n));
}

Rgb rgbOf(const QColor &c)
{
    return Rgb{c.red(), c.green(), c.blue()};
}

} // namespace

PageHeadForm::PageHeadForm(DesktopServices &services, const Layout &layout, Options options, QWidget *parent)
    : QWidget(parent), m_services(services), m_options(options)
{
    // Made top to bottom, each part in the order Tab takes unless the layout says otherwise.
    auto *titleCaption = labelAt(this, Names::TitleCaption, QCoreApplication::translate("qv::PageHeadForm", "Title"),
                                 layout.titleCaption);
    m_titleBox =
        lineEditAt(this, Names::TitleBox, QCoreApplication::translate("qv::PageHeadForm", "Title"), layout.titleBox);
    titleCaption->setBuddy(m_titleBox);
    buildColourBoxes(layout);
    buildSample(layout);
    buildFileRows(layout);
    buildChooser(layout);
    buildLanguage(layout);
    applyTabOrder(layout);
    // Called last because it reads the colour boxes, the picture row, the sample and the warning
    // label, which exist only once every build step above has run; it also sets the first contrast
    // warning.
    updateSamplePicture();
}

void PageHeadForm::buildLanguage(const Layout &layout)
{
    QLabel *caption = labelAt(this, Names::LanguageCaption, tr("Language"), layout.languageCaption);
    m_languageCombo = new QComboBox(this);
    m_languageCombo->setObjectName(QLatin1String(Names::LanguageCombo));
    m_languageCombo->setAccessibleName(tr("Language of the page"));
    placeTw(m_languageCombo, layout.languageCombo);
    caption->setBuddy(m_languageCombo);
    QStringList tags;
    for (const char *tag : LanguageTags)
        tags << QLatin1String(tag);
    // The tags are sorted by the text the user sees, in the desktop's collation, not by tag; Not
    // given is added before the sorted items so it stays first.
    std::sort(tags.begin(), tags.end(), [](const QString &a, const QString &b) {
        return languageItem(a).localeAwareCompare(languageItem(b)) < 0;
    });
    m_languageCombo->addItem(tr("Not given"), QString());
    for (const QString &tag : tags)
        m_languageCombo->addItem(languageItem(tag), tag);
    // A new page is offered the desktop's language.
    setLanguage(desktopLanguage());
}

void PageHeadForm::setLanguage(const QString &tag)
{
    int index = m_languageCombo->findData(tag);
    // A tag not yet listed is appended at the end, outside the sorted order, rather than lost; a
    // later call with the same tag finds that item.
    if (index < 0) {
        m_languageCombo->addItem(languageItem(tag), tag);
        index = m_languageCombo->count() - 1;
    }
    m_languageCombo->setCurrentIndex(index);
}

void PageHeadForm::setPageTextColours(const QStringList &colours)
{
    // These are the colours that other parts of the page use for text; each is checked against the
    // background after the text colour itself.
    m_pageTextColours = colours;
    updateContrastWarning();
}

QString PageHeadForm::contrastWarning() const
{
    // Empty while no warning is shown, otherwise the warning's exact text.
    return m_contrastWarning->isHidden() ? QString() : m_contrastWarning->text();
}

void PageHeadForm::updateSamplePicture()
{
    const QString backName = comboColour(m_backColourCombo);
    const QColor back = toQColor(colourDisplay(backName));
    const QString name = m_pictureFileBox->text().trimmed();
    QImage picture;
    if (m_pictureCheck->isChecked() && !name.isEmpty())
        picture.load(QDir::current().filePath(name));
    // The picture is averaged over white when the background name gives no HTML colour, otherwise
    // over the colour the combo displays.
    m_pictureAverage = averageColour(picture, colourHtml(backName).isEmpty() ? Qt::white : back);
    // A picture that is unticked, unnamed or fails to load leaves the image null, which hides the
    // picture label and leaves m_pictureAverage invalid.
    if (picture.isNull()) {
        m_samplePicture->hide();
    } else {
        // Tiled from the corner, as the page's background is.
        QPalette p = m_samplePicture->palette();
        p.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(picture)));
        m_samplePicture->setPalette(p);
        m_samplePicture->show();
    }
    // The texts lie on the picture where there is one, else on the background colour.
    for (QLabel *l : {m_sampleText, m_sampleLink, m_sampleVisited})
        l->setAutoFillBackground(picture.isNull());
    updateContrastWarning();
}

void PageHeadForm::updateContrastWarning()
{
    // Read as a browser reads the page: a colour name that is no colour leaves the browser's own.
    const std::optional<Rgb> backColour = rgbOfHtml(colourHtml(comboColour(m_backColourCombo)));
    // The picture's average takes precedence over the background colour; with neither, white is
    // assumed.
    const Rgb back = m_pictureAverage.isValid() ? rgbOf(m_pictureAverage) : backColour.value_or(Rgb{255, 255, 255});
    QString warning;
    const QString textName = comboColour(m_textColourCombo);
    if (const std::optional<Rgb> text = rgbOfHtml(colourHtml(textName)))
        warning = readabilityWarning(shownColourName(textName), *text, back);
    // Only the first hard-to-read colour is reported: the text colour is checked first, then each
    // page text colour in order until one warns.
    for (const QString &value : m_pageTextColours) {
        if (!warning.isEmpty())
            break;
        // A value with no known colour name appears in the warning as it was written.
        const QString name = colourNameOfHtml(value);
        warning = readabilityWarning(tr("Text in %1").arg(name.isEmpty() ? value : shownColourName(name)),
                                     *rgbOfHtml(value), back);
    }
    m_contrastWarning->setText(warning);
    m_contrastWarning->setVisible(!warning.isEmpty());
}

void PageHeadForm::buildColourBoxes(const Layout &layout)
{
    // Each row binds one member combo by reference so the loop can create it, and the row's index
    // also picks its caption in layout.colourCaptions; the row order here and the caption order in
    // the layout must therefore match.
    const struct {
        SortedCombo *&combo;
        const char *comboName;
        const char *captionName;
        QString caption;
        int top;
        QString initial;
    } rows[] = {
        {m_textColourCombo, Names::TextColourCombo, Names::TextColourCaption, tr("Text Colour"), 1230,
         QStringLiteral("Black")},
        {m_backColourCombo, Names::BackColourCombo, Names::BackColourCaption, tr("Background Colour"), 1575,
         QStringLiteral("White")},
        {m_linkColourCombo, Names::LinkColourCombo, Names::LinkColourCaption, tr("Colour of Hyperlinks"), 1905,
         QStringLiteral("Dark Green")},
        {m_visitedColourCombo, Names::VisitedColourCombo, Names::VisitedColourCaption,
         tr("Colour of Hyperlnks that have already been visited."), 2250, QStringLiteral("Red")},
    };
    // ColourNamesAsTyped changes three things here: no completion or fix-up of the typed text, the
    // start entry found by its exact shown name, and a sample repaint on every index change.
    const bool asTyped = m_options & ColourNamesAsTyped;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto &row = rows[i];
        const Caption &captionLayout = layout.colourCaptions[i];
        QLabel *caption = labelAt(this, row.captionName, row.caption, captionLayout.place);
        caption->setWordWrap(captionLayout.wraps);
        caption->setAlignment(captionLayout.alignment);
        row.combo = new SortedCombo(this);
        row.combo->setObjectName(QLatin1String(row.comboName));
        row.combo->setAccessibleName(row.caption);
        // The four combos share one column (left 2175 twips, width 1815) and differ only in the
        // top taken from the row table.
        placeTw(row.combo, 2175, row.top, 1815, 315);
        caption->setBuddy(row.combo);
        if (asTyped) {
            // A typed name is taken as typed: no completion that would change the text under the user's keys,
            // and leaving the box or pressing Enter does not turn "pink" into the entry "Pink".
            row.combo->setCompleter(nullptr);
            QObject::disconnect(row.combo->lineEdit(), &QLineEdit::editingFinished, row.combo, nullptr);
            QObject::disconnect(row.combo->lineEdit(), &QLineEdit::returnPressed, row.combo, nullptr);
        }
        // The lists start at the page's default colours.
        fillColourCombo(row.combo);
        if (asTyped)
            row.combo->setCurrentIndex(
                row.combo->findText(shownColourName(row.initial), Qt::MatchExactly | Qt::MatchCaseSensitive));
        else
            setComboColour(row.combo, row.initial);
    }
    m_noteButton = makeButton(this, Names::NoteButton, QStringLiteral("!"), 4080, 1230, 375, 315);
    m_noteButton->setAccessibleName(tr("Note about the text colour"));
    connect(m_noteButton, &QPushButton::clicked, this, &PageHeadForm::onNote);

    // The sample changes only when an entry is chosen after that: by the user (also again the same one), or also
    // by the program; typing into the box chooses nothing.
    for (PageColour which : {PageColour::Text, PageColour::Background, PageColour::Link, PageColour::Visited}) {
        SortedCombo *combo = colourCombo(which);
        const auto paint = [this, which, combo] { paintSample(which, toQColor(colourDisplay(comboColour(combo)))); };
        connect(combo, &QComboBox::activated, this, paint);
        if (asTyped)
            connect(combo, &QComboBox::currentIndexChanged, this, paint);
    }
    // The warning follows the names as the page will get them, typed or chosen.
    connect(m_textColourCombo, &QComboBox::currentTextChanged, this, &PageHeadForm::updateContrastWarning);
    // A new background name changes what the picture is averaged over, so the whole picture step
    // runs again, ending in the warning.
    connect(m_backColourCombo, &QComboBox::currentTextChanged, this, &PageHeadForm::updateSamplePicture);
    if (asTyped) {
        // A key in the text colour's box shows the name as it stood before that key.
        m_textColourCombo->installEventFilter(this);
        m_textColourCombo->lineEdit()->installEventFilter(this);
    }
}

void PageHeadForm::buildSample(const Layout &layout)
{
    // The page's background with its three kinds of text, in the page's colours: a new page's white and black
    // until a colour is chosen or read back, whatever colours the desktop gives the windows.
    const QColor windowBack = Qt::white;
    const QColor windowText = Qt::black;
    // The sample and the warning sit at fixed twips, while the sample's three texts are placed
    // from the layout as children of the sample.
    m_sample = makeLabel(this, Names::Sample, QString(), 1065, 3045, 2220, 1245);
    m_sample->setFrameShape(QFrame::Box);
    m_sample->setAccessibleName(tr("Colour sample"));
    setLabelColours(m_sample, windowBack, windowText);
    m_samplePicture = new QLabel(m_sample);
    m_samplePicture->setObjectName(QLatin1String(Names::SamplePicture));
    m_samplePicture->setAccessibleName(tr("Background picture"));
    // The picture label covers the sample inside its frame; it is shown only while a picture
    // loads, and it tiles that picture as its window brush.
    m_samplePicture->setGeometry(m_sample->contentsRect());
    m_samplePicture->setAutoFillBackground(true);
    m_samplePicture->hide();
    // Beside the sample: which colour is hard to read, and what would read.
    m_contrastWarning = makeLabel(this, Names::ContrastWarning, QString(), 3345, 3045, 1560, 1245);
    m_contrastWarning->setWordWrap(true);
    m_contrastWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont warningFont = m_contrastWarning->font();
    warningFont.setPointSizeF(warningFont.pointSizeF() * 0.85);
    m_contrastWarning->setFont(warningFont);
    setAccentColour(m_contrastWarning, toQColor(0x000080));
    m_contrastWarning->hide();
    const struct {
        QLabel *&label;
        const char *name;
        QString caption;
        QColor fore;
        bool underlined;
    } rows[] = {
        {m_sampleText, Names::SampleText, tr("Normal Text Colour"), windowText, false},
        {m_sampleLink, Names::SampleLink, tr("Hyper Link Colour"), toQColor(0x008000), true},
        {m_sampleVisited, Names::SampleVisited, tr("Visited Link Colour"), toQColor(0x0000FF), true},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto &row = rows[i];
        row.label = new QLabel(row.caption, m_sample);
        row.label->setObjectName(QLatin1String(row.name));
        row.label->setAccessibleName(row.caption);
        // The place is given in the form's twips; the label lies on the sample.
        const QRect &place = layout.sampleCaptions[i];
        // Subtracting the sample's position makes the place relative to the sample: a caption laid
        // out at the sample's own top-left corner lands at (0, 0) inside it.
        row.label->setGeometry(
            QRect(tw(place.x()), tw(place.y()), tw(place.width()), tw(place.height())).translated(-m_sample->pos()));
        setLabelColours(row.label, windowBack, row.fore);
        QFont font = row.label->font();
        font.setUnderline(row.underlined);
        row.label->setFont(font);
    }
}

void PageHeadForm::buildFileRows(const Layout &layout)
{
    m_pictureCheck = checkAt(this, Names::PictureCheck, tr("Background Picture"), layout.pictureCheck);
    m_pictureFileBox = lineEditAt(this, Names::PictureFileBox, tr("Background picture file"), layout.pictureFileBox);
    m_pictureBrowseButton = buttonAt(this, Names::PictureBrowseButton, tr("Browse >>"), layout.pictureBrowseButton);
    m_pictureBrowseButton->setAccessibleName(tr("Browse for a background picture"));
    joinFileRow(m_pictureCheck, m_pictureFileBox, m_pictureBrowseButton, true, layout.whiteFileBoxes);
    connect(m_pictureCheck, &QCheckBox::toggled, this, &PageHeadForm::updateSamplePicture);
    connect(m_pictureFileBox, &QLineEdit::textChanged, this, &PageHeadForm::updateSamplePicture);
    m_soundCheck = checkAt(this, Names::SoundCheck, tr("Background Sound"), layout.soundCheck);
    m_soundFileBox = lineEditAt(this, Names::SoundFileBox, tr("Background sound file"), layout.soundFileBox);
    m_soundBrowseButton = buttonAt(this, Names::SoundBrowseButton, tr("Browse >>"), layout.soundBrowseButton);
    m_soundBrowseButton->setAccessibleName(tr("Browse for a background sound"));
    joinFileRow(m_soundCheck, m_soundFileBox, m_soundBrowseButton, false, layout.whiteFileBoxes);
}

void PageHeadForm::joinFileRow(QCheckBox *check, QLineEdit *fileBox, QPushButton *browseButton, bool pictures,
                               bool whiteFileBox)
{
    // The box and Browse >> are available while the check box is ticked; the name in the box stays either way.
    fileBox->setEnabled(false);
    browseButton->setEnabled(false);
    if (whiteFileBox)
        setBoxColours(fileBox, Qt::white, Qt::black);
    connect(check, &QCheckBox::toggled, this, [fileBox, browseButton](bool on) {
        fileBox->setEnabled(on);
        browseButton->setEnabled(on);
    });
    connect(browseButton, &QPushButton::clicked, this, [this, pictures] { browse(pictures); });
}

void PageHeadForm::buildChooser(const Layout &layout)
{
    m_chooserHeading = makeLabel(this, Names::ChooserHeading, tr("Select a Picture"), 5370, 120, 2775);
    m_fileList = new FileListBox(this);
    m_fileList->setObjectName(QLatin1String(Names::FileList));
    m_fileList->setAccessibleName(tr("Files"));
    placeTw(m_fileList, 5355, 420, 2775, 2205);
    // The chooser lists the page's folder (the current one until the dialog names it).
    m_pageFolder = QDir::currentPath();
    m_fileList->setPath(m_pageFolder);
    m_chooserHeading->setBuddy(m_fileList);
    // Until Browse >> sets a pattern it shows the caption it was designed with.
    m_patternCaption = labelAt(this, layout.patternCaptionName, QStringLiteral("Label11"), layout.patternCaption);
    m_selectButton = makeButton(this, Names::SelectButton, tr("Select..."), 5400, 3060, 1215, 315);
    m_backButton = makeButton(this, Names::BackButton, tr("<< Back"), 5400, 3420, 1215, 315);
    m_otherFolderButton = makeButton(this, Names::OtherFolderButton, tr("Browse..."), 6705, 3060, 1425, 315);
    m_otherFolderButton->setAccessibleName(tr("Browse for a file in another folder"));

    m_preview = new PictureBox(this);
    m_preview->setObjectName(QLatin1String(Names::Preview));
    m_preview->setAccessibleName(tr("Preview"));
    placeTw(m_preview, 5325, 3870, 2805, 2370);

    const QString play = tr("Play...");
    // The play settings sit either in a titled group box or in a plain frame with its own caption
    // label, as the layout chooses; both end up in the same member.
    if (layout.playFrameKind == PlayFrameKind::GroupBox) {
        m_playFrame = new QGroupBox(play, this);
    } else {
        auto *box = new QFrame(this);
        box->setFrameShape(QFrame::Box);
        makeLabel(box, Names::PlayCaption, play, 60, 0, 900, 240);
        m_playFrame = box;
    }
    m_playFrame->setObjectName(QLatin1String(Names::PlayFrame));
    placeTw(m_playFrame, layout.playFrame);
    m_loopBox = lineEditAt(this, Names::LoopBox, tr("Loop"), layout.loopBox);
    // The loop count starts at one and takes digits only; fields() hands it over as text.
    m_loopBox->setText(QStringLiteral("1"));
    acceptDigitsOnly(m_loopBox);
    m_loopBox->setAlignment(Qt::AlignRight);
    setBoxColours(m_loopBox, Qt::white, Qt::black);
    m_loopCaption = labelAt(this, layout.loopCaptionName, tr("Loop"), layout.loopCaption);
    m_loopCaption->setBuddy(m_loopBox);
    m_foreverCheck = checkAt(this, Names::ForeverCheck, tr("Forever"), layout.foreverCheck);

    // A new selection (mouse, keys or program) may preview at once; a click on the selected row previews again.
    if (m_options & KeyboardChooser)
        connect(m_fileList, &QListWidget::itemSelectionChanged, this, &PageHeadForm::onSelectionChanged);
    // Clicks preview in either mode, but without KeyboardChooser a selection moved by the keys
    // previews nothing until a click.
    connect(m_fileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { onFileClicked(m_fileList->row(item)); });
    connect(m_fileList, &QListWidget::itemDoubleClicked, this, &PageHeadForm::takeFile);
    connect(m_selectButton, &QPushButton::clicked, this, &PageHeadForm::takeFile);
    connect(m_backButton, &QPushButton::clicked, this, &PageHeadForm::closeChooser);
    connect(m_otherFolderButton, &QPushButton::clicked, this, &PageHeadForm::browseOtherFolder);
    connect(m_foreverCheck, &QCheckBox::toggled, this, &PageHeadForm::setForever);
}

void PageHeadForm::applyTabOrder(const Layout &layout)
{
    // Without noteAfterColours, the note button comes straight after the text colour box in Tab
    // order.
    if (!layout.noteAfterColours)
        QWidget::setTabOrder(m_textColourCombo, m_noteButton);
    // m_lastQuestion tracks the last question control: with browseBeforeFileBox each Browse >>
    // comes before its file box and the sound box is last before Language. Either way it ends at
    // the language combo.
    m_lastQuestion = m_soundBrowseButton;
    if (layout.browseBeforeFileBox) {
        QWidget::setTabOrder(m_pictureBrowseButton, m_pictureFileBox);
        QWidget::setTabOrder(m_soundBrowseButton, m_soundFileBox);
        m_lastQuestion = m_soundFileBox;
    }
    QWidget::setTabOrder(m_lastQuestion, m_languageCombo);
    m_lastQuestion = m_languageCombo;
}

void PageHeadForm::setTabOrderAfterQuestions(std::initializer_list<QWidget *> controls)
{
    // Chains the given controls after the language combo in the order passed; m_lastQuestion is
    // not moved, so a second call starts from the language combo again.
    QWidget *previous = m_lastQuestion;
    for (QWidget *control : controls) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

SortedCombo *PageHeadForm::colourCombo(PageColour which) const
{
    switch (which) {
    case PageColour::Text: return m_textColourCombo;
    case PageColour::Background: return m_backColourCombo;
    case PageColour::Link: return m_linkColourCombo;
    case PageColour::Visited: return m_visitedColourCombo;
    }
    // Reached only for a value outside the four enumerators.
    return nullptr;
}

void PageHeadForm::paintSample(PageColour which, const QColor &colour)
{
    switch (which) {
    case PageColour::Text: setTextColour(m_sampleText, colour); break;
    case PageColour::Background:
        // The background repaints the sample and every text label, each keeping its own text
        // colour; the texts fill their background only while no picture is shown, or they would
        // cover it.
        for (QLabel *l : {m_sample, m_sampleText, m_sampleLink, m_sampleVisited})
            setLabelColours(l, colour, labelFore(l));
        for (QLabel *l : {m_sampleText, m_sampleLink, m_sampleVisited})
            l->setAutoFillBackground(m_samplePicture->isHidden());
        break;
    case PageColour::Link: setTextColour(m_sampleLink, colour); break;
    case PageColour::Visited: setTextColour(m_sampleVisited, colour); break;
    }
}

void PageHeadForm::onNote()
{
    m_services.message(
        tr("Note: The text colour can be changed for different parts of the page.\nThis is set later on."));
}

void PageHeadForm::setForever(bool loopsForever)
{
    // Looping forever leaves the count with no use, so its box is disabled and greyed, but the
    // typed count is kept.
    m_loopBox->setEnabled(!loopsForever);
    setBoxColours(m_loopBox, loopsForever ? DialogGrey : QColor(Qt::white), Qt::black);
}

void PageHeadForm::browse(bool pictures)
{
    // The mode chosen here decides what later takes, previews and other-folder browsing do, and
    // which Browse >> gets the focus back.
    m_choosingPictures = pictures;
    m_fileList->setPattern(fileListPattern(pictures ? pagePictureEndings() : pageSoundEndings()));
    m_patternCaption->setText(pictures ? pictureFiles() : soundFiles());
    if (m_options & HeadingFollowsMode)
        m_chooserHeading->setText(pictures ? tr("Select a Picture File") : tr("Select a Sound File"));
    showChooserOptions(pictures);
    // Reset so that the first click after opening previews, even on the row last shown.
    m_shownRow = -1;
    emit chooserOpened();
    // The keys go on where the choosing is.
    m_fileList->setFocus(Qt::OtherFocusReason);
}

void PageHeadForm::closeChooser()
{
    emit chooserClosed();
    // Back to the Browse >> that opened the chooser.
    (m_choosingPictures ? m_pictureBrowseButton : m_soundBrowseButton)->setFocus(Qt::OtherFocusReason);
}

void PageHeadForm::showChooserOptions(bool pictures)
{
    // Pictures get the preview and sounds get the play settings; the two are never shown together.
    m_preview->setVisible(pictures);
    for (QWidget *w : {m_playFrame, static_cast<QWidget *>(m_loopCaption), static_cast<QWidget *>(m_loopBox),
                       static_cast<QWidget *>(m_foreverCheck)})
        w->setVisible(!pictures);
}

void PageHeadForm::setChooserInReach(bool inReach)
{
    // Out of reach, the chooser's controls lose all focus. In reach, the list and the loop box
    // take Tab and clicks, while the buttons and Forever take Tab only.
    for (QWidget *w : {static_cast<QWidget *>(m_fileList), static_cast<QWidget *>(m_selectButton),
                       static_cast<QWidget *>(m_backButton), static_cast<QWidget *>(m_otherFolderButton),
                       static_cast<QWidget *>(m_loopBox), static_cast<QWidget *>(m_foreverCheck)})
        w->setFocusPolicy(inReach ? (w == m_fileList || w == m_loopBox ? Qt::StrongFocus : Qt::TabFocus) : Qt::NoFocus);
    // If the focus was left on a control that can no longer hold it, the focus moves to the title
    // box so the keys keep working in the form.
    QWidget *focus = window()->focusWidget();
    if (!inReach && focus && focus->focusPolicy() == Qt::NoFocus)
        m_titleBox->setFocus();
}

void PageHeadForm::onSelectionChanged()
{
    // An empty file name leaves both the preview and m_shownRow as they were.
    if (m_fileList->fileName().isEmpty())
        return;
    previewSelected();
    m_shownRow = m_fileList->currentRow();
}

void PageHeadForm::onFileClicked(int row)
{
    // The press that selected this row has shown its picture already.
    if (row == m_shownRow) {
        // Pressing row 3 changes the selection, which previews and sets m_shownRow to 3. The click
        // that follows sees 3, skips and resets to -1, so a second click on row 3 previews again.
        m_shownRow = -1;
        return;
    }
    previewSelected();
}

void PageHeadForm::previewSelected()
{
    // Only pictures are previewed; a sound file is just selected.
    if (!m_choosingPictures || m_fileList->fileName().isEmpty())
        return;
    // A file the preview can't load is reported as not a picture, and the file box keeps its
    // earlier name.
    if (!showPreview(m_fileList->filePath()))
        m_services.message(notAPictureMessage(m_fileList->fileName()), MsgIcon::Critical);
}

bool PageHeadForm::showPreview(const QString &path)
{
    return m_preview->loadFile(path);
}

void PageHeadForm::takeFile()
{
    // An empty path clears the box; otherwise pageAddressOf names the file from its path and the
    // listed folder.
    const QString path = m_fileList->filePath();
    // The page names a file of its folder by its address.
    (m_choosingPictures ? m_pictureFileBox : m_soundFileBox)
        ->setText(path.isEmpty() ? QString() : pageAddressOf(path, m_fileList->path()));
}

void PageHeadForm::browseOtherFolder()
{
    const QString path =
        browseForPageFile(m_services, m_choosingPictures ? tr("Choose a Background Picture") : tr("Choose a Sound"),
                          m_choosingPictures ? fileDialogFilter(tr("Pictures"), pagePictureEndings())
                                             : fileDialogFilter(tr("Sounds"), pageSoundEndings()),
                          m_fileList->path());
    // A cancelled dialog changes nothing.
    if (path.isEmpty())
        return;
    // A picture must load into the preview before it is taken, while sounds are taken without any
    // check.
    if (m_choosingPictures && !showPreview(path)) {
        m_services.message(notAPictureMessage(QFileInfo(path).fileName()), MsgIcon::Critical);
        return;
    }
    (m_choosingPictures ? m_pictureFileBox : m_soundFileBox)->setText(settlePageFile(m_services, path, m_pageFolder));
    // A copy made in the page's folder shows in the list.
    m_fileList->refresh();
}

void PageHeadForm::setPageFolder(const QString &folder)
{
    // The file list, other-folder browsing and settleFiles work from this folder instead of the
    // current one.
    m_pageFolder = folder;
    m_fileList->setPath(folder);
}

void PageHeadForm::settleFiles()
{
    // A path typed into a file box, of a file outside the page's folder, is offered for copying as a chosen
    // one is. The boxes of unticked rows are not written, so they are not asked about.
    for (auto [check, box] : {std::pair{m_pictureCheck, m_pictureFileBox}, std::pair{m_soundCheck, m_soundFileBox}}) {
        if (check->isChecked())
            box->setText(settlePageFile(m_services, box->text(), m_pageFolder));
    }
}

PageHeadFields PageHeadForm::fields() const
{
    PageHeadFields f;
    f.title = m_titleBox->text();
    f.textColour = comboColour(m_textColourCombo);
    f.backColour = comboColour(m_backColourCombo);
    f.linkColour = comboColour(m_linkColourCombo);
    f.visitedColour = comboColour(m_visitedColourCombo);
    f.picture = m_pictureCheck->isChecked();
    f.pictureFile = m_pictureFileBox->text();
    f.sound = m_soundCheck->isChecked();
    f.soundFile = m_soundFileBox->text();
    // File names and loop settings are returned as they stand even for an unticked row; the
    // picture and sound flags tell which of them apply.
    f.endless = m_foreverCheck->isChecked();
    f.loopCount = m_loopBox->text();
    // The empty tag of Not given means no language.
    f.language = m_languageCombo->currentData().toString();
    return f;
}

QColor PageHeadForm::sampleBack() const
{
    // Read from the sample's own colours, so this is what was last painted, which may differ from
    // the combo's name.
    return labelBack(m_sample);
}

QColor PageHeadForm::sampleText() const
{
    return labelFore(m_sampleText);
}

void PageHeadForm::setTitle(const QString &title)
{
    m_titleBox->setText(title);
}

void PageHeadForm::showColour(PageColour which, const QString &name, const QColor &shown)
{
    // The shown colour is painted as given, so the sample can show a colour other than the one the
    // combo's name displays.
    setComboColour(colourCombo(which), name);
    paintSample(which, shown);
}

void PageHeadForm::setBackgroundPicture(const QString &file)
{
    // Ticking enables the row through toggled when the box was unticked, and a new name reruns the
    // picture step through textChanged.
    m_pictureCheck->setChecked(true);
    m_pictureFileBox->setText(file);
}

void PageHeadForm::setBackgroundSound(const QString &file, bool loopsForever)
{
    m_soundCheck->setChecked(true);
    m_soundFileBox->setText(file);
    m_foreverCheck->setChecked(loopsForever);
    // Called directly because setChecked emits toggled only on a change, and the loop box must
    // match even when Forever already had this state.
    setForever(loopsForever);
}

bool PageHeadForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys with no text, such as arrows or modifiers, leave the sample alone, and the event
        // always goes on to the box.
        if ((watched == m_textColourCombo || watched == m_textColourCombo->lineEdit()) && !key->text().isEmpty())
            paintSample(PageColour::Text, toQColor(colourDisplay(comboColour(m_textColourCombo))));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qv
