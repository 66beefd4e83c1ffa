#include "ElementEditor.h"

#include "LinkDialog.h"
#include "ListEntry.h"
#include "PictureDialog.h"
#include "TextDialog.h"
#include "WindowRegistry.h"

namespace qv {

namespace {

// A preview that cannot show its picture says which file it was.
void reportUnshownPicture(WindowRegistry &registry, const std::optional<QString> &file)
{
    if (!file)
        return;
    registry.services().message(QStringLiteral("The picture ") + *file +
                                    QStringLiteral(" could not be shown in the preview.\nIts other values are "
                                                   "filled in as the page has them."),
                                MsgIcon::Exclamation, MsgButtons::Ok);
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
    case ElementKind::Text: {
        TextDialog *dialog = registry.get<TextDialog>();
        dialog->prepareEdit(entry);
        registry.showModal(dialog);
        break;
    }
    case ElementKind::Picture: {
        PictureDialog *dialog = registry.get<PictureDialog>();
        reportUnshownPicture(registry, dialog->prepareEdit(entry));
        registry.showModal(dialog);
        break;
    }
    case ElementKind::Link: {
        LinkDialog *dialog = registry.get<LinkDialog>();
        // Only the button shows a text caption in its face; a double click leaves the font.
        reportUnshownPicture(registry, dialog->prepareEdit(entry, trigger == EditTrigger::Button));
        registry.showModal(dialog);
        break;
    }
    case ElementKind::HorizontalLine:
    case ElementKind::LineBreak:
    case ElementKind::MailForm:
    case ElementKind::None: break;
    }
    // Whatever the kind, the HTML caret ends at the end; the guide's stays where it was.
    page.html().caretToEnd();
}

} // namespace qv
