#pragma once

#include <QString>
#include <optional>

namespace qv {

// What a list entry says about its element: the kind, told by the entry's first four characters,
// and for a picture or link entry the value and keyword it is cut into.
enum class ElementKind { None, Text, Picture, Link, HorizontalLine, LineBreak, MailForm };

ElementKind entryKind(const QString &entry);

// A picture or link entry cut into its value (file or address) and its keyword.
struct KeywordSplit {
    QString value;
    QString keyword;
};
// Prefix lengths: 9 for "Picture: ", 6 for "Link: ". Nothing when the entry holds no "Keyword".
std::optional<KeywordSplit> splitKeywordEntry(const QString &entry, int prefixLength);

} // namespace qv
