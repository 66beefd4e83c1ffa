#include "RuleElement.h"

#include "ColourTable.h"
#include "ListEntry.h"

#include <QCoreApplication>

namespace qv {

namespace {

const QString RuleEntryPrefix = QStringLiteral("Horizontal Line, Keyword ");

} // namespace

std::optional<RuleRefusal> checkRule(const RuleFields &fields)
{
    if (fields.keyword.isEmpty())
        return RuleRefusal{RuleField::Keyword,
                           QCoreApplication::translate("qv::RuleElement", "Please set a defining keyword")};
    if (fields.normal)
        return std::nullopt;
    if (fields.height.isEmpty())
        return RuleRefusal{RuleField::Height, QCoreApplication::translate("qv::RuleElement", "Please Enter a Height")};
    if (fields.width.isEmpty())
        return RuleRefusal{RuleField::Width, QCoreApplication::translate("qv::RuleElement", "Please Enter a Width")};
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

namespace {

// The values of a styled line's tag, read from what follows "<HR" up to its ">": " SIZE=" height
// " WIDTH=" width, " NOSHADE" when solid, " COLOR=" colour, and an alignment. A text that has
// none of these places leaves the fields as they were.
bool readStyledTag(QStringView tag, RuleFields &f)
{
    const QStringView size = u" SIZE=", width = u" WIDTH=", noShade = u" NOSHADE", colour = u" COLOR=";
    if (!tag.startsWith(size, Anycase))
        return false;
    const qsizetype w = tag.indexOf(width, size.size(), Anycase);
    const qsizetype c = w < 0 ? -1 : tag.indexOf(colour, w + width.size(), Anycase);
    if (c < 0)
        return false;
    f.height = tag.mid(size.size(), w - size.size()).toString();
    QStringView widthValue = tag.mid(w + width.size(), c - w - width.size());
    f.solid = widthValue.endsWith(noShade, Anycase);
    if (f.solid)
        widthValue.chop(noShade.size());
    f.width = widthValue.toString();
    QStringView rest = tag.mid(c + colour.size());
    f.alignment = RuleAlignment::Center;
    for (const auto &[written, alignment] : {std::pair{QStringView(u" ALIGN = LEFT"), RuleAlignment::Left},
                                             std::pair{QStringView(u" ALIGN = RIGHT"), RuleAlignment::Right}})
        if (rest.endsWith(written, Anycase)) {
            f.alignment = alignment;
            rest.chop(written.size());
        }
    f.colourName = colourNameOfHtml(rest.toString().toUpper());
    return true;
}

} // namespace

std::optional<RuleElement> locateRule(const QString &entry, const QString &html, const QString &guide)
{
    if (entryKind(entry) != ElementKind::HorizontalLine || !entry.startsWith(RuleEntryPrefix))
        return std::nullopt;
    const Extent tag = ruleExtent(entry, html);
    if (!tag.found())
        return std::nullopt;
    RuleElement e;
    e.keyword = entry.mid(RuleEntryPrefix.size());
    const QString marker = ruleMarker(entry);
    // What stands between "<HR" and the ">" that ends the tag.
    const QStringView inside = QStringView(html).mid(tag.start + marker.size(), tag.length - marker.size() - 1);
    e.normal = inside.isEmpty();
    if (!e.normal && !readStyledTag(inside, e))
        return std::nullopt;
    // The values were read by position: they count only if they give back exactly the stretch
    // that stands there, with its line end.
    const QString fragment = ruleFragment(e) + CrLf;
    if (!standsAt(html, tag.start, fragment))
        return std::nullopt;
    e.html = extentAt(tag.start, fragment.size());
    e.guide = findWholeLine(guide, ruleGuideLine(e));
    return e;
}

bool replaceRule(PageDocument &page, const RuleFields &fields)
{
    ListStore &list = page.list();
    const int index = list.currentIndex();
    if (index < 0 || index >= list.count())
        return false;
    // The old line is found from its entry and the page as they stand, never from the fields.
    const auto old = locateRule(list.entry(index), page.htmlText(), page.guideText());
    if (!old)
        return false;
    // The guide line is replaced without its line end, so exactly one still follows it.
    page.replaceElement(index, old->html, ruleFragment(fields) + CrLf, old->guide, ruleGuideLine(fields),
                        ruleEntry(fields));
    return true;
}

void insertRule(PageDocument &page, const RuleFields &fields)
{
    page.insertHtml(ruleFragment(fields) + CrLf);
    page.insertGuide(ruleGuideLine(fields) + CrLf);
    page.addListEntry(ruleEntry(fields));
    page.caretsToEnd();
}

} // namespace qv
