#include "ElementEditor.h"

#include "ColourTable.h"
#include "ElementLookup.h"
#include "TextDialog.h"
#include "LinkDialog.h"
#include "TextBoxStore.h"
#include "Widgets.h"
#include "WindowRegistry.h"
#include "PictureDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace qv {

namespace {

const QString EditMode = QStringLiteral("edit");

// A preview that cannot show its picture says which file it was, and stays empty.
void previewFailed(WindowRegistry &registry, PictureBox *preview, const QString &file)
{
    preview->clearPicture();
    registry.services().message(QStringLiteral("The picture ") + file +
                                    QStringLiteral(" could not be shown in the preview.\nIts other values are "
                                                   "filled in as the page has them."),
                                MsgIcon::Exclamation, MsgButtons::Ok);
}

void editText(WindowRegistry &registry, const PageDocument &page, const QString &entry)
{
    TextDialog *dialog = registry.get<TextDialog>();
    dialog->prepareNew();
    dialog->setMode(EditMode);
    dialog->Text1->setPlainText(TextBoxStore::toBoxText(entry.mid(6)));
    if (const auto element = locateText(entry, page.htmlText(), page.guideText()))
        dialog->fillFromElement(*element);
    registry.showModal(dialog);
}

void editPicture(WindowRegistry &registry, const PageDocument &page, const QString &entry)
{
    PictureDialog *dialog = registry.get<PictureDialog>();
    dialog->Label7->setText(EditMode);
    const auto split = splitKeywordEntry(entry, 9);
    dialog->Label2->setText(split ? split->value : QString());
    dialog->Text5->setText(split ? split->keyword : QString());
    if (const auto picture = locatePicture(entry, page.htmlText(), page.guideText())) {
        dialog->Text2->setText(picture->width);
        dialog->Text1->setText(picture->height);
        dialog->Text3->setText(picture->alt);
        dialog->Text4->setText(picture->border);
        dialog->Check1->setChecked(picture->centered);
    }
    if (!dialog->loadPreview(dialog->Label2->text()))
        previewFailed(registry, dialog->Picture1, dialog->Label2->text());
    registry.showModal(dialog);
}

void setCaptionStyle(QLineEdit *caption, bool bold, bool italics, bool underline)
{
    QFont f = caption->font();
    f.setBold(bold);
    f.setItalic(italics);
    f.setUnderline(underline);
    caption->setFont(f);
}

void editLink(WindowRegistry &registry, const PageDocument &page, const QString &entry, EditTrigger trigger)
{
    LinkDialog *dialog = registry.get<LinkDialog>();
    dialog->resetForNewLink();
    const auto split = splitKeywordEntry(entry, 6);
    const QString href = split ? split->value : QString();
    const bool email = href.startsWith(QLatin1String("mailto:"));
    if (email)
        dialog->Option3->setChecked(true);
    dialog->Text1->setText(email ? href.mid(7) : href);
    dialog->Text3->setText(split ? split->keyword : QString());

    if (const auto link = locateLink(entry, page.htmlText(), page.guideText())) {
        const LinkCaption caption = parseLinkCaption(link->captionHtml);
        switch (caption.kind) {
        case LinkCaption::Kind::Text:
            dialog->Check6->setChecked(caption.centered);
            dialog->Combo1->setEditText(caption.face);
            // Only the button shows the caption in its face; a double click leaves the font.
            if (trigger == EditTrigger::Button)
                dialog->previewFace(caption.face);
            dialog->Combo2->setEditText(caption.size);
            dialog->Check3->setChecked(caption.bold);
            dialog->Check4->setChecked(caption.italics);
            dialog->Check5->setChecked(caption.underline);
            setCaptionStyle(dialog->Text2, caption.bold, caption.italics, caption.underline);
            dialog->Text2->setText(caption.text);
            break;
        case LinkCaption::Kind::Picture:
            dialog->Check2->setChecked(caption.centered);
            dialog->setUsePicture(true);
            dialog->Label3->setText(caption.file);
            dialog->Text5->setText(caption.width);
            dialog->Text4->setText(caption.height);
            dialog->Text7->setPlainText(TextBoxStore::toBoxText(caption.alt));
            dialog->Text6->setText(caption.border);
            dialog->Text2->clear();
            if (caption.file.isEmpty() ||
                !dialog->Picture1->loadFile(QDir(dialog->File1->path()).filePath(caption.file)))
                previewFailed(registry, dialog->Picture1, caption.file);
            break;
        case LinkCaption::Kind::Neither: dialog->Text2->setText(caption.text); break;
        }
    }
    dialog->Label4->setText(EditMode);
    registry.showModal(dialog);
}

} // namespace

void editSelectedElement(WindowRegistry &registry, PageDocument &page, EditTrigger trigger)
{
    const int index = page.list().currentIndex();
    const QString entry = index >= 0 ? page.list().entry(index) : QString();
    if (entry.isEmpty()) {
        if (trigger == EditTrigger::Button)
            registry.services().message(QStringLiteral("Please Select a Procedure from the list above"),
                                        MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    switch (entryKind(entry)) {
    case ElementKind::Text: editText(registry, page, entry); break;
    case ElementKind::Picture: editPicture(registry, page, entry); break;
    case ElementKind::Link: editLink(registry, page, entry, trigger); break;
    case ElementKind::HorizontalLine:
    case ElementKind::LineBreak:
    case ElementKind::MailForm:
    case ElementKind::None: break;
    }
    // Whatever the kind, the HTML caret ends at the end; the guide's stays where it was.
    page.html().caretToEnd();
}

} // namespace qv
