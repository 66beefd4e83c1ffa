/*
 * Builds the Start Up wizard around a PageHeadForm laid out by WizardForm with all three form
 * options, then adds its own heading, its Ok, Quit and Help buttons, and a dividing line. The
 * form's chooserOpened and chooserClosed signals switch the window between NarrowWidth and
 * WideWidth through setWidthTw, which also resizes the form and puts the chooser in or out of
 * Tab's reach. Ok settles outside files, checks the fields with startUpRefusal, writes the page's
 * HTML and guide, gives the page the sample's colours, emits pageStarted and hides. Escape does
 * nothing and closing ends the program, so the wizard is left only through Ok or Quit.
 */
#include "StartUpWizard.h"

#include "ColourTable.h"
#include "ControlColours.h"
#include "Controls.h"
#include "PageHeadForm.h"
#include "PageHost.h"
#include "ProgramIcon.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>

namespace qv {

namespace {

// Where the wizard's form stands apart from the title/background dialog's, in twips.
const PageHeadForm::Layout WizardForm{
    .titleCaption = {150, 735, 645, 255},
    .titleBox = {840, 705, 3615, 315},
    .colourCaptions = {{.place = {195, 1275, 1935, 255}},
                       {.place = {210, 1620, 1920, 255}},
                       {.place = {195, 1950, 1935, 255}},
                       {.place = {225, 2280, 1920, 660}, .wraps = true, .alignment = Qt::AlignLeft | Qt::AlignTop}},
    .sampleCaptions = {{1455, 3315, 1695, 255}, {1470, 3555, 1680, 255}, {1470, 3825, 1680, 255}},
    .pictureCheck = {195, 4695, 2655, 285},
    .pictureFileBox = {195, 5055, 4005, 315},
    .pictureBrowseButton = {2985, 4650, 1215, 345},
    .soundCheck = {195, 5610, 2655, 285},
    .soundFileBox = {195, 5910, 4005, 315},
    .soundBrowseButton = {3000, 5505, 1200, 345},
    .patternCaption = {5400, 2685, 2730, 255},
    .patternCaptionName = StartUpWizard::Names::PatternCaption,
    .playFrameKind = PageHeadForm::PlayFrameKind::GroupBox,
    .playFrame = {5805, 4575, 1995, 1065},
    .loopCaption = {6600, 4860, 690, 255},
    .loopCaptionName = StartUpWizard::Names::LoopCaption,
    .loopBox = {5925, 4830, 570, 315},
    .foreverCheck = {6315, 5250, 1095, 285},
    .languageCaption = {195, 6375, 1000, 255},
    .languageCombo = {1275, 6345, 2925, 315},
};

} // namespace

StartUpWizard::StartUpWizard(WindowRegistry &registry, PageHost &host)
    : FixedDialog({.name = Names::Window, .title = tr("Start Up")}), m_registry(registry), m_host(host)
{
    setWindowIcon(programIcon());

    // With ColourNamesAsTyped the sample follows every entry, including those chooseLook sets.
    // HeadingFollowsMode makes the chooser's heading name pictures or sounds, and KeyboardChooser
    // previews a new list selection at once.
    m_form = new PageHeadForm(
        registry.services(), WizardForm,
        PageHeadForm::ColourNamesAsTyped | PageHeadForm::HeadingFollowsMode | PageHeadForm::KeyboardChooser, this);
    m_form->setPageFolder(host.pageFolder());
    connect(m_form, &PageHeadForm::chooserOpened, this, [this] { setWidthTw(WideWidth); });
    connect(m_form, &PageHeadForm::chooserClosed, this, [this] { setWidthTw(NarrowWidth); });

    QLabel *heading = makeLabel(this, Names::Heading, tr("Start Up"), 1050, 60, 3000, 585);
    QFont headingFont = heading->font();
    headingFont.setPointSize(24);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    setAccentColour(heading, toQColor(0x800000));

    QPushButton *okButton = makeButton(this, Names::OkButton, QCoreApplication::translate("qv::StartUpWizard", "&Ok"),
                                       615, 6795, 1035, 375);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &StartUpWizard::onOk);
    QPushButton *quitButton = makeButton(
        this, Names::QuitButton, QCoreApplication::translate("qv::StartUpWizard", "&Quit"), 1725, 6795, 1035, 375);
    connect(quitButton, &QPushButton::clicked, this, &StartUpWizard::onQuit);
    QPushButton *helpButton = makeButton(
        this, Names::HelpButton, QCoreApplication::translate("qv::StartUpWizard", "&Help"), 2820, 6795, 1035, 375);
    connect(helpButton, &QPushButton::clicked, this, &StartUpWizard::onHelp);
    m_form->setTabOrderAfterQuestions({okButton, quitButton, helpButton});

    // The grey and white line between the questions and the chooser, just past the narrow width.
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    // The line starts at x = NarrowWidth (5025 twips), so it lies just outside the narrow window
    // and shows only once the wizard widens to 8520.
    placeTw(line, NarrowWidth, 0, 30, DesignHeight);

    // Starting narrow also resizes the form to the window and keeps the hidden chooser out of the
    // Tab order.
    setWidthTw(NarrowWidth);
}

void StartUpWizard::setWidthTw(int twips)
{
    setSizeTw(twips, DesignHeight);
    // The form fills the whole window. The chooser's controls stand beyond 5025 twips (the pattern
    // caption at 5400), so only widening uncovers them.
    m_form->resize(size());
    // Controls out of sight take no focus: Tab stays among the questions while the chooser is closed.
    m_form->setChooserInReach(twips > NarrowWidth);
}

void StartUpWizard::chooseLook(const PageHeadFields &look)
{
    using PageColour = PageHeadForm::PageColour;
    // An empty colour name is skipped, so that box keeps what it already shows. Any other name
    // shows as the box's text, and, through colourDisplay, as its part of the sample. The title is
    // never touched.
    const std::pair<PageColour, QString> colours[] = {{PageColour::Text, look.textColour},
                                                      {PageColour::Background, look.backColour},
                                                      {PageColour::Link, look.linkColour},
                                                      {PageColour::Visited, look.visitedColour}};
    for (const auto &[which, name] : colours)
        if (!name.isEmpty())
            m_form->showColour(which, name, toQColor(colourDisplay(name)));
    // A picture or sound is only ever ticked here; an unticked one in look leaves the form's
    // current choice as it is.
    if (look.picture)
        m_form->setBackgroundPicture(look.pictureFile);
    if (look.sound)
        m_form->setBackgroundSound(look.soundFile, look.endless);
}

PageHeadFields StartUpWizard::fields() const
{
    return m_form->fields();
}

void StartUpWizard::onOk()
{
    DesktopServices &services = m_registry.services();
    // settleFiles comes first, so a file copied into the page's folder on Yes is the address that
    // fields() reads and the page records.
    m_form->settleFiles();
    const PageHeadFields f = fields();
    const QString refusal = startUpRefusal(f);
    // A non-empty refusal leaves the wizard open and the page unchanged.
    if (!refusal.isEmpty()) {
        services.message(refusal, MsgIcon::Critical);
        return;
    }
    services.setBusy(true);
    PageDocument &page = m_host.page();
    // The guide text is cleared before the head's HTML replaces the page's text. The carets then
    // go to the ends, so editing continues after the head.
    page.setGuideText(QString());
    page.setHtmlText(pageHeadHtml(f));
    page.html().caretToEnd();

    // The page's colours are the sample's, which change only when a colour is chosen from a list.
    const QColor back = m_form->sampleBack();
    const QColor fore = m_form->sampleText();
    page.setGuideColours(toDisplay(back), toDisplay(fore));
    page.setListColours(toDisplay(back), toDisplay(fore));

    page.guide().caretToEnd();
    page.insertGuide(pageHeadGuide(f));
    page.caretsToEnd();
    services.setBusy(false);
    // f.textColour is the text colour's kept name, sent alongside the two shown colours.
    emit pageStarted(f.title, PageColourChoice{back, fore, f.textColour});
    hide();
}

void StartUpWizard::onQuit()
{
    m_registry.shutdown();
}

void StartUpWizard::onHelp()
{
    m_registry.services().showHelpTopic(QStringLiteral("Start Up"));
}

void StartUpWizard::closeEvent(QCloseEvent *event)
{
    // The wizard has no close box; Alt+F4 ends the program as Quit does rather than leave no window.
    event->ignore();
    // Only a visible wizard on a running program triggers shutdown, so a close arriving after the
    // registry has ended does not shut it down twice.
    if (isVisible() && !m_registry.hasEnded())
        m_registry.shutdown();
}

void StartUpWizard::reject()
{
    // Escape changes nothing: the wizard ends only through Ok or Quit.
}

} // namespace qv
