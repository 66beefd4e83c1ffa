#pragma once

#include "ElementLookup.h"

#include <QList>
#include <QStringList>

namespace qv {

// Where the HTML of each list entry's element stands in the page, one extent per entry and in
// list order, each found as its own lookup finds it (the first occurrence wins): texts, pictures
// and links by their lookups, a horizontal line from its keyword comment through its tag, a mail
// form from the "<FORM" before its closing keyword comment through that comment. A line break
// carries nothing to find it by, so it gets no extent, as does an element that is not found.
QList<Extent> elementExtents(const QStringList &entries, const QString &html);

} // namespace qv
