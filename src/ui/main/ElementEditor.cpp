#include "ElementEditor.h"

#include "LinkDialog.h"
#include "ListEntry.h"
#include "MailFormDialog.h"
#include "PictureDialog.h"
#include "RuleDialog.h"
#include "TextDialog.h"
#include "WindowRegistry.h"
#include <QCoreApplication>

namespace qv {

namespace {

// A preview that cannot show its picture says which file it was.
void reportUnshownPicture(WindowRegistry &registry, const std::optional<QString> &file)
{
    if (!file)
        return;
    registry.services().message(
        QCoreApplication::translate("qv::ElementEditor",
                                    "The picture %1 could not be shown in the preview.\nIts other values are "
                                    "filled in as the page has them.")
            .arg(*file),
        MsgIcon::Exclamation, MsgButtons::Ok);
}

// The builder holds one form at a time: a new form under construction there is given up for the
// edit only when the user says so.
void editMailForm(WindowRegistry &registry, const QString &entry)
{
    if (MailFormDialog *building = registry.existing<MailFormDialog>(); building && building->holdsNewForm()) {
        if (registry.services().message(
                QCoreApplication::translate("qv::ElementEditor",
                                            "A new mail form is under construction in the form builder.\n"
                                            "Discard it to edit the selected form?"),
                MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
            return;
        registry.destroyWindow(building);
    }
    MailFormDialog *dialog = registry.get<MailFormDialog>();
    if (!dialog->prepareEdit(entry)) {
        registry.services().message(
            QCoreApplication::translate("qv::ElementEditor",
                                        "The selected mail form could not be found in the HTML, so it "
                                        "cannot be edited.\n\nIt may have been changed by hand in the "
                                        "HTML view."),
            MsgIcon::Information, MsgButtons::Ok);
        registry.destroyWindow(dialog);
        return;
    }
    registry.showModal(dialog);
}

} // namespace

void editSelectedElement(WindowRegistry &registry, PageDocument &page, EditTrigger trigger)
{
    const int index = page.list().currentIndex();
    const QString entry = index >= 0 ? page.list().entry(index) : QString();
    if (entry.isEmpty()) {
        if (trigger == EditTrigger::Button)
            registry.services().message(
                QCoreApplication::translate("qv::ElementEditor", "Please Select a Procedure from the list above"),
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
    case ElementKind::HorizontalLine: {
        RuleDialog *dialog = registry.get<RuleDialog>();
        dialog->prepareEdit(entry);
        registry.showModal(dialog);
        break;
    }
    case ElementKind::MailForm: editMailForm(registry, entry); break;
    case ElementKind::LineBreak: // a line break has nothing to change
    case ElementKind::None: break;
    }
    // Whatever the kind, the HTML caret ends at the end; the guide's stays where it was.
    page.html().caretToEnd();
}

} // namespace qv
