#include "RuleElement.h"

#include "ColourTable.h"

namespace qv {

namespace {

const QString RuleEntryPrefix = QStringLiteral("Horizontal Line, Keyword ");

} // namespace

std::optional<RuleRefusal> checkRule(const RuleFields &fields)
{
    if (fields.keyword.isEmpty())
        return RuleRefusal{RuleField::Keyword, QStringLiteral("Please set a defining keyword")};
    if (fields.normal)
        return std::nullopt;
    if (fields.height.isEmpty())
        return RuleRefusal{RuleField::Height, QStringLiteral("Please Enter a Height")};
    if (fields.width.isEmpty())
        return RuleRefusal{RuleField::Width, QStringLiteral("Please Enter a Width")};
    return std::nullopt;
}

QString ruleFragment(const RuleFields &fields)
{
    const QString marker = QStringLiteral("<!--") + fields.keyword + QStringLiteral("-->");
    if (fields.normal)
        return marker + QStringLiteral("<HR> ");
    QString fragment = marker + QStringLiteral("<HR SIZE=") + fields.height + QStringLiteral(" WIDTH=") + fields.width;
    if (fields.solid)
        fragment += QStringLiteral(" NOSHADE");
    fragment += QStringLiteral(" COLOR=") + colourHtml(fields.colourName);
    if (fields.alignment == RuleAlignment::Left)
        fragment += QStringLiteral(" ALIGN = LEFT");
    else if (fields.alignment == RuleAlignment::Right)
        fragment += QStringLiteral(" ALIGN = RIGHT");
    return fragment + QStringLiteral(">");
}

QString ruleGuideLine(const RuleFields &fields)
{
    return QStringLiteral("Horizontal Line, Keyword ") + fields.keyword;
}

QString ruleEntry(const RuleFields &fields)
{
    return RuleEntryPrefix + fields.keyword;
}

QString ruleMarker(const QString &entry)
{
    if (!entry.startsWith(RuleEntryPrefix))
        return {};
    return QStringLiteral("<!--") + entry.mid(RuleEntryPrefix.size()) + QStringLiteral("--><HR");
}

Extent ruleExtent(const QString &entry, const QString &html)
{
    const QString marker = ruleMarker(entry);
    if (marker.isEmpty())
        return {};
    const qsizetype start = indexIgnoringCase(html, marker, 0);
    if (start < 0)
        return {};
    const qsizetype close = html.indexOf(u'>', start + marker.size());
    if (close < 0)
        return {};
    return {int(start), int(close + 1 - start)};
}

void insertRule(PageDocument &page, const RuleFields &fields)
{
    page.insertHtml(ruleFragment(fields) + CrLf);
    page.insertGuide(ruleGuideLine(fields) + CrLf);
    page.addListEntry(ruleEntry(fields));
    page.caretsToEnd();
}

} // namespace qv
