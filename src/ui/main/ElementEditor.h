#pragma once

namespace qv {

class WindowRegistry;
class PageDocument;

// How Edit was asked for: the "&Edit..." button, or a double click on the list.
enum class EditTrigger { Button, DoubleClick };

// Opens the dialog that made the element of the selected list entry (text, picture or
// link), filled with its values read back from the page and in mode "edit"; its Ok then
// replaces the element. Other kinds open nothing. The entry stays selected.
void editSelectedElement(WindowRegistry &registry, PageDocument &page, EditTrigger trigger);

} // namespace qv
