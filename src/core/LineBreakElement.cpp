#include "LineBreakElement.h"

#include "TextStore.h"

#include <algorithm>

namespace qv {

namespace {

bool overlapsAny(qsizetype start, qsizetype length, const QList<Extent> &taken)
{
    return std::any_of(taken.cbegin(), taken.cend(), [&](const Extent &e) {
        return e.found() && start < qsizetype(e.start) + e.length && qsizetype(e.start) < start + length;
    });
}

// The first "<BR>" with its CR LF outside the taken extents. It need not begin a line: a line
// break put in where the caret stood in a line typed by hand ends that line.
Extent firstFreeBreak(const QString &html, const QList<Extent> &taken)
{
    const QString marker = LineBreakFragment + CrLf;
    for (qsizetype at = indexIgnoringCase(html, marker, 0); at >= 0; at = indexIgnoringCase(html, marker, at + 1))
        if (!overlapsAny(at, marker.size(), taken))
            return extentAt(at, marker.size());
    return {};
}

// The CR LF of the first empty line outside the taken extents.
Extent firstFreeEmptyLine(const QString &guide, const QList<Extent> &taken)
{
    for (Extent at = findWholeLine(guide, QString()); at.found(); at = findWholeLine(guide, QString(), at.start + 1))
        if (qsizetype(at.start) + CrLf.size() <= guide.size() && !overlapsAny(at.start, CrLf.size(), taken))
            return extentAt(at.start, CrLf.size());
    return {};
}

} // namespace

std::optional<LineBreakElement> locateLineBreak(const QString &html, const QString &guide,
                                                const QList<Extent> &htmlTaken, const QList<Extent> &guideTaken)
{
    const Extent found = firstFreeBreak(html, htmlTaken);
    if (!found.found())
        return std::nullopt;
    return LineBreakElement{found, firstFreeEmptyLine(guide, guideTaken)};
}

} // namespace qv
