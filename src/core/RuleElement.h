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

// A horizontal line as its lookup reads it back from the page: its fields and where it stands.
struct RuleElement : RuleFields {
    Extent html;  // the fragment with the CR LF behind it
    Extent guide; // its guide line standing as a whole line, without its CR LF
};

// The first horizontal line in the HTML that the entry stands for, with its guide line, or
// nothing. It is found by its marker and counts only when the stretch from there is exactly the
// line its dialog writes for the values read back, with its CR LF, so that Edit and Remove
// touch nothing else.
std::optional<RuleElement> locateRule(const QString &entry, const QString &html, const QString &guide);

// Replaces the line of the selected list entry: its fragment and line end, its guide line when
// the guide holds it, and its entry, which keeps its place. False, with the page untouched, when
// no entry is selected or its line is not found.
bool replaceRule(PageDocument &page, const RuleFields &fields);

// Writes the line at the HTML and guide carets, its entry at the end of the list, and moves both carets to the end.
void insertRule(PageDocument &page, const RuleFields &fields);

} // namespace qv
