#pragma once

#include "ElementSearch.h"

#include <QList>
#include <QString>
#include <optional>

namespace qv {

// A line break is "<BR>" and a line end in the HTML and an empty line in the guide. It carries no
// keyword: its entry stands for the first line break of the page that no other element holds.
inline const QString LineBreakFragment = QStringLiteral("<BR>");

struct LineBreakElement {
    Extent html;  // "<BR>" with the CR LF behind it
    Extent guide; // the CR LF of its empty line; not found when the guide has none to spare
};

// The first "<BR>" with its CR LF that lies outside every extent of `htmlTaken`, with the first
// empty line of the guide outside every extent of `guideTaken`: the taken extents are where the
// page's other elements stand, so a line of a text or of a mail form that reads the same is never
// taken. Nothing when the HTML holds no such line break.
std::optional<LineBreakElement> locateLineBreak(const QString &html, const QString &guide,
                                                const QList<Extent> &htmlTaken, const QList<Extent> &guideTaken);

} // namespace qv
