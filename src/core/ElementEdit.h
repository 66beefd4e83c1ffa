#pragma once

#include "ElementSearch.h"
#include "PageDocument.h"

#include <QStringList>
#include <optional>

namespace qv {

enum class RemoveResult {
    Removed,      // the element left the HTML, the guide (when its line was found) and the list
    NotFound,     // its element is not in the HTML as its entry describes it: nothing changed
    NotRemovable, // the entry is of no kind, or none is selected: nothing changed
};

// Where an element stands in the HTML and in the guide (its guide extent not found when the
// guide no longer holds it).
struct ElementPlace {
    Extent html;
    Extent guide;
};

// The element of any kind that `entry` stands for, found by its kind's lookup (the first
// occurrence wins), or nothing. A line break is the first that no element of the other `entries`
// holds, so those are looked up too.
std::optional<ElementPlace> locateElement(const QString &entry, const QString &html, const QString &guide,
                                          const QStringList &entries = {});

// Removes the element of the list entry at `index` from the page: its HTML fragment, its
// guide line and the entry itself, each exactly as the element lookups find them (the
// first occurrence wins). Carets are left where the deletions put them; the caller moves
// them to the end.
RemoveResult removeElement(PageDocument &page, int index);

} // namespace qv
