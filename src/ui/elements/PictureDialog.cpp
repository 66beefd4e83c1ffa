#include "PictureDialog.h"

#include "ControlColours.h"
#include "Controls.h"
#include "ElementLookup.h"
#include "FileListBox.h"
#include "PageHost.h"
#include "PictureBox.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

namespace {

const QString EditMode = QStringLiteral("edit");

} // namespace

PictureDialog::PictureDialog(WindowRegistry &registry, PageHost &host)
    : QDialog(nullptr), m_registry(registry), m_host(host)
{
    setObjectName(QStringLiteral("enterpicture"));
    setWindowTitle(QStringLiteral("Insert a Picture"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(tw(9540), tw(4455));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);

    // The file list and its preview on the left.
    Label1 = named(new QLabel(QStringLiteral("*.jpg; *.gif"), this), "Label1", QStringLiteral("Pictures"));
    placeTw(Label1, 120, 120, 2055, 255);
    File1 = named(new FileListBox(this), "File1", QStringLiteral("Pictures"));
    // The folder that is current when the dialog is made; the dialog cannot change it.
    File1->setPath(QDir::currentPath());
    File1->setPattern(QStringLiteral("*.jpg;*.gif"));
    placeTw(File1, 120, 390, 2055, 3000);
    Label1->setBuddy(File1);
    Command3 = named(new QPushButton(QStringLiteral("Select"), this), "Command3", QStringLiteral("Select"));
    placeTw(Command3, 120, 3510, 2055, 375);
    Picture1 = named(new PictureBox(this), "Picture1", QStringLiteral("Preview"));
    placeTw(Picture1, 2295, 390, 2370, 3495);

    // The fields on the right.
    Label3 = named(new QLabel(QStringLiteral("File Name:"), this), "Label3", QStringLiteral("File Name"));
    placeTw(Label3, 4800, 120, 2200, 255);
    Label2 = named(new QLabel(this), "Label2", QStringLiteral("File Name"));
    Label2->setFrameShape(QFrame::Panel);
    Label2->setFrameShadow(QFrame::Sunken);
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    placeTw(Label2, 4800, 390, 4620, 315);

    Label4 = named(new QLabel(QStringLiteral("Height: (Pixels)"), this), "Label4", QStringLiteral("Height"));
    placeTw(Label4, 4800, 825, 2200, 255);
    Text1 = named(new QLineEdit(this), "Text1", QStringLiteral("Height"));
    placeTw(Text1, 4800, 1080, 2200, 315);
    Label4->setBuddy(Text1);
    Label5 = named(new QLabel(QStringLiteral("Width (Pixels)"), this), "Label5", QStringLiteral("Width"));
    placeTw(Label5, 7220, 825, 2200, 255);
    Text2 = named(new QLineEdit(this), "Text2", QStringLiteral("Width"));
    placeTw(Text2, 7220, 1080, 2200, 315);
    Label5->setBuddy(Text2);

    Label8 = named(new QLabel(QStringLiteral("Border Width:"), this), "Label8", QStringLiteral("Border Width"));
    placeTw(Label8, 4800, 1515, 2200, 255);
    Text4 = named(new QLineEdit(this), "Text4", QStringLiteral("Border Width"));
    placeTw(Text4, 4800, 1770, 2200, 315);
    Label8->setBuddy(Text4);
    Check1 = named(new QCheckBox(QStringLiteral("Centered"), this), "Check1", QStringLiteral("Centered"));
    placeTw(Check1, 7220, 1785, 2200, 285);

    Label6 =
        named(new QLabel(QStringLiteral("Alternate Caption:"), this), "Label6", QStringLiteral("Alternate Caption"));
    placeTw(Label6, 4800, 2205, 4620, 255);
    Text3 = named(new QLineEdit(this), "Text3", QStringLiteral("Alternate Caption"));
    placeTw(Text3, 4800, 2460, 4620, 315);
    Label6->setBuddy(Text3);

    Label9 = named(new QLabel(QStringLiteral("Defining Keyword: (10 characters max.)"), this), "Label9",
                   QStringLiteral("Defining Keyword"));
    placeTw(Label9, 4800, 2895, 4620, 255);
    Text5 = named(new QLineEdit(this), "Text5", QStringLiteral("Defining Keyword"));
    Text5->setMaxLength(10);
    placeTw(Text5, 4800, 3150, 2200, 315);
    Label9->setBuddy(Text5);

    Label7 = named(new QLabel(this), "Label7", QStringLiteral("Mode"));
    Label7->hide();

    Command1 = named(new QPushButton(QStringLiteral("&Ok"), this), "Command1", QStringLiteral("Ok"));
    placeTw(Command1, 4800, 3900, 1400, 375);
    Command1->setDefault(true);
    Command2 = named(new QPushButton(QStringLiteral("&Cancel"), this), "Command2", QStringLiteral("Cancel"));
    placeTw(Command2, 6410, 3900, 1400, 375);
    Command4 = named(new QPushButton(QStringLiteral("&Help"), this), "Command4", QStringLiteral("Help"));
    placeTw(Command4, 8020, 3900, 1400, 375);

    setTabOrder(File1, Command3);
    setTabOrder(Command3, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text4);
    setTabOrder(Text4, Check1);
    setTabOrder(Check1, Text3);
    setTabOrder(Text3, Text5);
    setTabOrder(Text5, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command4);

    // A click (or a move of the highlight with the keys) on a file shows it.
    connect(File1, &QListWidget::itemSelectionChanged, this, &PictureDialog::onFileChosen);
    connect(File1, &QListWidget::itemDoubleClicked, this, &PictureDialog::onSelect);
    connect(Command3, &QPushButton::clicked, this, &PictureDialog::onSelect);
    connect(Command1, &QPushButton::clicked, this, &PictureDialog::onOk);
    connect(Command2, &QPushButton::clicked, this, &PictureDialog::onCancel);
    connect(Command4, &QPushButton::clicked, this,
            [this] { m_registry.services().showHelpTopic(QStringLiteral("Pictures")); });
}

PictureFields PictureDialog::fields() const
{
    PictureFields f;
    f.file = Label2->text();
    f.height = Text1->text();
    f.width = Text2->text();
    f.border = Text4->text();
    f.alt = Text3->text();
    f.keyword = Text5->text();
    f.centered = Check1->isChecked();
    return f;
}

void PictureDialog::setFields(const PictureFields &f)
{
    Label2->setText(f.file);
    Text1->setText(f.height);
    Text2->setText(f.width);
    Text4->setText(f.border);
    Text3->setText(f.alt);
    Text5->setText(f.keyword);
    Check1->setChecked(f.centered);
}

void PictureDialog::prepareNew()
{
    Label7->setText(QStringLiteral("norm"));
}

std::optional<QString> PictureDialog::prepareEdit(const QString &entry)
{
    Label7->setText(EditMode);
    const auto split = splitKeywordEntry(entry, 9);
    Label2->setText(split ? split->value : QString());
    Text5->setText(split ? split->keyword : QString());
    const PageDocument &page = m_host.page();
    if (const auto picture = locatePicture(entry, page.htmlText(), page.guideText())) {
        Text2->setText(picture->width);
        Text1->setText(picture->height);
        Text3->setText(picture->alt);
        Text4->setText(picture->border);
        Check1->setChecked(picture->centered);
    }
    if (loadPreview(Label2->text()))
        return std::nullopt;
    Picture1->clearPicture();
    return Label2->text();
}

bool PictureDialog::loadPreview(const QString &fileName)
{
    return !fileName.isEmpty() && Picture1->loadFile(QDir(File1->path()).filePath(fileName));
}

void PictureDialog::onFileChosen()
{
    const QString name = File1->fileName();
    if (name.isEmpty())
        return;
    if (!loadPreview(name))
        m_registry.services().message(QStringLiteral("Cant load file1.filename"), MsgIcon::Critical, MsgButtons::Ok);
}

void PictureDialog::onSelect()
{
    Label2->setText(File1->fileName());
}

void PictureDialog::onOk()
{
    const PictureFields f = fields();
    if (const auto refusal = checkPicture(f)) {
        m_registry.services().message(refusal->message, MsgIcon::None, MsgButtons::Ok);
        switch (refusal->field) {
        case PictureField::File: File1->setFocus(); break;
        case PictureField::Height: Text1->setFocus(); break;
        case PictureField::Width: Text2->setFocus(); break;
        case PictureField::Border: Text4->setFocus(); break;
        case PictureField::Keyword: Text5->setFocus(); break;
        }
        return;
    }
    PageDocument &page = m_host.page();
    if (Label7->text() == EditMode) {
        // The old picture is found again from the selected entry; when it is gone the page is left alone.
        if (!replacePicture(page, f)) {
            m_registry.services().message(
                QStringLiteral("The picture to be changed could not be found in the page.\nNothing has been changed."),
                MsgIcon::Information, MsgButtons::Ok);
            return;
        }
    } else {
        insertPicture(page, f);
    }
    page.caretsToEnd();
    m_registry.destroyWindow(this);
}

void PictureDialog::onCancel()
{
    m_registry.destroyWindow(this);
}

void PictureDialog::reject()
{
    onCancel();
}

} // namespace qv
