#pragma once

#include "ElementSearch.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace qv {

// What the lookup of a text, picture or link entry searches the page for first: the element is
// read from the first place that holds it, or not found when it cannot be read there. Empty for
// other entries.
QString lookupMarker(const QString &entry);

// Where the HTML of each list entry's element stands in the page, one extent per entry and in
// list order, each found as its own lookup finds it (the first occurrence wins): texts, pictures
// and links by their lookups, a horizontal line from its keyword comment through its tag, a mail
// form from the "<FORM" before its closing keyword comment through that comment. A line break
// carries nothing to find it by, so it gets no extent, as does an element that is not found.
QList<Extent> elementExtents(const QStringList &entries, const QString &html);

// The same extents for a page that changes a little at a time, as the page being edited does:
// each call gives what elementExtents gives, but an element that stands before the stretch that
// changed since the last call, or behind it, is not looked up again.
class ElementExtentsCache {
public:
    QList<Extent> extents(const QStringList &entries, const QString &html);

private:
    QString m_html;                 // the page of the last call
    QHash<QString, Extent> m_found; // where each entry's element stood in it
};

} // namespace qv
