#pragma once

#include "PageDocument.h"

namespace qv {

enum class RemoveResult {
    Removed,      // the element left the HTML, the guide (when its line was found) and the list
    NotFound,     // its element is not in the HTML as its entry describes it: nothing changed
    NotRemovable, // the entry is of a kind that cannot be removed, or none is selected: nothing changed
};

// Removes the element of the list entry at `index` from the page: its HTML fragment, its
// guide line and the entry itself, each exactly as the element lookups find them (the
// first occurrence wins). Carets are left where the deletions put them; the caller moves
// them to the end.
RemoveResult removeElement(PageDocument &page, int index);

} // namespace qv
