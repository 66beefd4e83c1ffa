/*
 * Reads a list entry's own text: its element kind from how the entry starts, and, for picture and
 * link entries, the value and keyword on either side of "Keyword".
 */
#include "ListEntry.h"

#include "ElementSearch.h"

#include <QStringView>

namespace qv {

ElementKind entryKind(const QString &entry)
{
    static const struct {
        QStringView start;
        ElementKind kind;
    } kinds[] = {
        {u"Text", ElementKind::Text},           {u"Pict", ElementKind::Picture},   {u"Link", ElementKind::Link},
        {u"Hori", ElementKind::HorizontalLine}, {u"-- L", ElementKind::LineBreak}, {u"Form", ElementKind::MailForm},
    };
    // Prefixes are tried in table order and case-sensitively; "-- L" matches the line-break entry
    // "-- Line Break --".
    for (const auto &k : kinds)
        if (entry.startsWith(k.start, Qt::CaseSensitive))
            return k.kind;
    return ElementKind::None;
}

std::optional<KeywordSplit> splitKeywordEntry(const QString &entry, int prefixLength)
{
    if (prefixLength < 0)
        return std::nullopt;
    const QString rest = entry.mid(prefixLength);
    const qsizetype k = positionOf(rest, QStringLiteral("Keyword"), 1);
    if (k == 0)
        return std::nullopt;
    // The value ends before the blank in front of "Keyword"; the keyword follows "Keyword: ".
    const auto value = charactersAt(rest, 1, k - 2);
    // With rest "a.gif Keyword: cat", "Keyword" stands at 7. That gives a 5-character value,
    // "a.gif", and a keyword from 16 to the end, "cat".
    const auto keyword = charactersAt(rest, k + 9, rest.size() - (k + 9) + 1);
    if (!value || !keyword)
        return std::nullopt;
    return KeywordSplit{*value, *keyword};
}

} // namespace qv
