#include "ElementExtents.h"

#include "FormElement.h"
#include "LineBreakElement.h"
#include "LinkElement.h"
#include "ListEntry.h"
#include "PictureElement.h"
#include "RuleElement.h"
#include "TextElement.h"

namespace qv {

namespace {

// What the element of an entry is found by first, or nothing for an entry that has none.
QString markerOf(const QString &entry)
{
    switch (entryKind(entry)) {
    case ElementKind::HorizontalLine: return ruleMarker(entry);
    case ElementKind::MailForm: return formMarker(entry);
    default: return lookupMarker(entry);
    }
}

template <typename Found> Extent htmlExtent(const Found &found)
{
    return found ? found->html : Extent{};
}

Extent extentOf(const QString &entry, const QString &html)
{
    // The guide is not needed: an empty one keeps the lookups to the HTML.
    const QString noGuide;
    switch (entryKind(entry)) {
    case ElementKind::Text: return htmlExtent(locateText(entry, html, noGuide));
    case ElementKind::Picture: return htmlExtent(locatePicture(entry, html, noGuide));
    case ElementKind::Link: return htmlExtent(locateLink(entry, html, noGuide));
    case ElementKind::HorizontalLine: return ruleExtent(entry, html);
    case ElementKind::MailForm: return formExtent(entry, html);
    case ElementKind::LineBreak:
    case ElementKind::None: break;
    }
    return {};
}

// A line break carries no keyword: each line break entry stands for the first line break of the page
// that no other element holds, as Remove finds it. The other entries' extents are given.
void placeLineBreaks(const QStringList &entries, const QString &html, QList<Extent> &extents)
{
    QList<Extent> taken;
    bool anyBreak = false;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entryKind(entries[i]) == ElementKind::LineBreak)
            anyBreak = true;
        else if (extents[i].found())
            taken << extents[i];
    }
    if (!anyBreak)
        return;
    const auto found = locateLineBreak(html, QString(), taken, {});
    const Extent at = found ? found->html : Extent{};
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entryKind(entries[i]) == ElementKind::LineBreak)
            extents[i] = at;
}

// A lookup reads no further than this on either side of the element it finds.
const qsizetype ReadAround = 32;

} // namespace

QString lookupMarker(const QString &entry)
{
    switch (entryKind(entry)) {
    case ElementKind::Text: return textMarker(entry);
    case ElementKind::Picture: return pictureMarker(entry);
    case ElementKind::Link: return linkMarker(entry);
    default: break;
    }
    return {};
}

QList<Extent> elementExtents(const QStringList &entries, const QString &html)
{
    QList<Extent> extents;
    extents.reserve(entries.size());
    for (const QString &entry : entries)
        extents << extentOf(entry, html);
    placeLineBreaks(entries, html, extents);
    return extents;
}

QList<Extent> ElementExtentsCache::extents(const QStringList &entries, const QString &html)
{
    // The stretch that changed: what comes before it and what comes behind it are the same in
    // both pages.
    const qsizetype oldSize = m_html.size();
    const qsizetype newSize = html.size();
    const qsizetype shorter = std::min(oldSize, newSize);
    const QChar *before = m_html.constData();
    const QChar *now = html.constData();
    qsizetype same = 0;
    while (same < shorter && before[same] == now[same])
        ++same;
    qsizetype sameBehind = 0;
    while (sameBehind < shorter - same && before[oldSize - 1 - sameBehind] == now[newSize - 1 - sameBehind])
        ++sameBehind;
    const qsizetype changedEnd = oldSize - sameBehind;    // in the old page
    const qsizetype newChangedEnd = newSize - sameBehind; // in the new one

    // An element found in the old page before the change, with all its lookup read, is found
    // there again: an earlier place would have been in the old page too. One behind the change is
    // found where it moved to, unless its marker now stands in or across the changed stretch.
    const auto carried = [&](const QString &entry) -> std::optional<Extent> {
        const auto old = m_found.constFind(entry);
        if (old == m_found.cend())
            return std::nullopt;
        const Extent e = *old;
        if (e.start + e.length + ReadAround <= same)
            return e;
        if (e.start - ReadAround < changedEnd)
            return std::nullopt;
        const QString marker = markerOf(entry);
        if (marker.isEmpty())
            return std::nullopt;
        const qsizetype from = std::max<qsizetype>(0, same - marker.size() + 1);
        const qsizetype to = std::min(newSize, newChangedEnd + marker.size() - 1);
        if (to > from && indexIgnoringCase(QStringView(html).mid(from, to - from), marker, 0) >= 0)
            return std::nullopt;
        return Extent{int(e.start + newSize - oldSize), e.length};
    };

    QHash<QString, Extent> found;
    QList<Extent> extents;
    extents.reserve(entries.size());
    for (const QString &entry : entries) {
        const auto known = found.constFind(entry);
        if (known != found.cend()) {
            extents << *known; // the same entry twice: the first occurrence for both
            continue;
        }
        const std::optional<Extent> kept = carried(entry);
        const Extent e = kept ? *kept : extentOf(entry, html);
        found.insert(entry, e);
        extents << e;
    }
    // Line breaks are placed afresh each time, after every other element.
    found.removeIf([](const auto &item) { return !item.value().found(); });
    m_found = std::move(found);
    m_html = html;
    placeLineBreaks(entries, html, extents);
    return extents;
}

} // namespace qv
