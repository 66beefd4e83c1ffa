#include "RuleElement.h"

#include "ColourTable.h"

namespace qv {

std::optional<RuleRefusal> CheckRule(const RuleFields &fields)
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

QString RuleFragment(const RuleFields &fields)
{
    const QString marker = QStringLiteral("<!--") + fields.keyword + QStringLiteral("-->");
    if (fields.normal)
        return marker + QStringLiteral("<HR> ");
    QString fragment = marker + QStringLiteral("<HR SIZE=") + fields.height + QStringLiteral(" WIDTH=") + fields.width;
    if (fields.solid)
        fragment += QStringLiteral(" NOSHADE");
    fragment += QStringLiteral(" COLOR=") + ColourHtml(fields.colourName);
    if (fields.alignment == RuleAlignment::Left)
        fragment += QStringLiteral(" ALIGN = LEFT");
    else if (fields.alignment == RuleAlignment::Right)
        fragment += QStringLiteral(" ALIGN = RIGHT");
    return fragment + QStringLiteral(">");
}

QString RuleGuideLine(const RuleFields &fields)
{
    return QStringLiteral("Horizontal Line, Keyword ") + fields.keyword;
}

QString RuleEntry(const RuleFields &fields)
{
    return QStringLiteral("Horizontal Line, Keyword ") + fields.keyword;
}

void InsertRule(PageDocument &page, const RuleFields &fields)
{
    page.InsertHtml(RuleFragment(fields) + CrLf);
    page.InsertGuide(RuleGuideLine(fields) + CrLf);
    page.AddListEntry(RuleEntry(fields));
    page.CaretsToEnd();
}

} // namespace qv
