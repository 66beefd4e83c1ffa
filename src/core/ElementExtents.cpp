#include "ElementExtents.h"

namespace qv {

namespace {

constexpr Qt::CaseSensitivity Anycase = Qt::CaseInsensitive;

const QString RuleEntryPrefix = QStringLiteral("Horizontal Line, Keyword ");
const int FormEntryPrefixLength = 16; // "Form Mailed to: "

// From "<!--" + keyword + "--><HR" through the ">" that ends the line's tag.
Extent ruleExtent(const QString &entry, const QString &html)
{
    if (!entry.startsWith(RuleEntryPrefix))
        return {};
    const QString marker = QStringLiteral("<!--") + entry.mid(RuleEntryPrefix.size()) + QStringLiteral("--><HR");
    const qsizetype start = html.indexOf(marker, 0, Anycase);
    if (start < 0)
        return {};
    const qsizetype close = html.indexOf(u'>', start + marker.size());
    if (close < 0)
        return {};
    return {int(start), int(close + 1 - start)};
}

// From the "<FORM" that opens the form through the keyword comment behind its "</FORM>".
Extent formExtent(const QString &entry, const QString &html)
{
    const auto split = splitKeywordEntry(entry, FormEntryPrefixLength);
    if (!split)
        return {};
    const QString marker = QStringLiteral("</FORM><!--") + split->keyword + QStringLiteral("-->");
    const qsizetype end = html.indexOf(marker, 0, Anycase);
    if (end < 0)
        return {};
    const qsizetype start = end > 0 ? html.lastIndexOf(QStringLiteral("<FORM"), end - 1, Anycase) : -1;
    if (start < 0)
        return {};
    return {int(start), int(end + marker.size() - start)};
}

template <typename Found> Extent htmlExtent(const Found &found)
{
    return found ? found->html : Extent{};
}

} // namespace

QList<Extent> elementExtents(const QStringList &entries, const QString &html)
{
    // The guide is not needed: an empty one keeps the lookups to the HTML.
    const QString noGuide;
    QList<Extent> extents;
    extents.reserve(entries.size());
    for (const QString &entry : entries) {
        switch (entryKind(entry)) {
        case ElementKind::Text: extents << htmlExtent(locateText(entry, html, noGuide)); break;
        case ElementKind::Picture: extents << htmlExtent(locatePicture(entry, html, noGuide)); break;
        case ElementKind::Link: extents << htmlExtent(locateLink(entry, html, noGuide)); break;
        case ElementKind::HorizontalLine: extents << ruleExtent(entry, html); break;
        case ElementKind::MailForm: extents << formExtent(entry, html); break;
        case ElementKind::LineBreak:
        case ElementKind::None: extents << Extent{}; break;
        }
    }
    return extents;
}

} // namespace qv
