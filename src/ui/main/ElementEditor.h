#pragma once

namespace qv {

class WindowRegistry;
class PageDocument;

// How Edit was asked for: the "&Edit..." button, or a double click on the list.
enum class EditTrigger { Button, DoubleClick };

// Opens the dialog that made the element of the selected list entry (text, picture, link,
// horizontal line or mail form), filled with its values read back from the page and in mode
// "edit"; its Ok (the form builder's Done) then replaces the element. A line break and an entry of
// no kind open nothing. The entry stays selected.
void editSelectedElement(WindowRegistry &registry, PageDocument &page, EditTrigger trigger);

} // namespace qv
