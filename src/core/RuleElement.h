#pragma once

#include "ElementSearch.h"
#include "PageDocument.h"

#include <QString>
#include <optional>

namespace qv {

enum class RuleAlignment { Left, Center, Right };

// What the horizontal line dialog holds. A plain ("normal") line uses the keyword alone;
// height and width are written exactly as typed.
struct RuleFields {
    QString keyword;
    bool normal = true;
    QString height;
    QString width;
    QString colourName; // a colour table name; any other text gives no colour value
    bool solid = false;
    RuleAlignment alignment = RuleAlignment::Center;
};

enum class RuleField { Keyword, Height, Width };

struct RuleRefusal {
    RuleField field;
    QString message;
};

// The first refusal in checking order (keyword, then for a styled line height and width).
std::optional<RuleRefusal> checkRule(const RuleFields &fields);

// The line's HTML (a plain line keeps its blank behind "<HR>"), guide line and list entry,
// each without a line end.
QString ruleFragment(const RuleFields &fields);
QString ruleGuideLine(const RuleFields &fields);
QString ruleEntry(const RuleFields &fields);

// What a horizontal line's entry is searched for: "<!--" + keyword + "--><HR". Empty for any
// other entry.
QString ruleMarker(const QString &entry);
// Where the first line of the entry stands in the HTML: from its marker through the ">" that ends
// its tag, without the line end. Not found when the marker or that ">" is not there.
Extent ruleExtent(const QString &entry, const QString &html);

// Writes the line at the HTML and guide carets, its entry at the end of the list, and moves both carets to the end.
void insertRule(PageDocument &page, const RuleFields &fields);

} // namespace qv
