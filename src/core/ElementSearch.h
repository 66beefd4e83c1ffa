#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace qv {

// The searches every element lookup shares. Searches in the page ignore letter case; tests of
// first characters and equality tests do not.
inline constexpr Qt::CaseSensitivity Anycase = Qt::CaseInsensitive;

// A stretch of a text: 0-based start, as text-box selections count, and a length.
struct Extent {
    int start = -1;
    int length = 0;
    bool found() const { return start >= 0; }
    bool operator==(const Extent &) const = default;
};

inline Extent extentAt(qsizetype start, qsizetype length)
{
    return Extent{int(start), int(length)};
}

// The first place of `what` in `text` at or after the 0-based `from`, ignoring letter case as the
// lookups do, or -1.
qsizetype indexIgnoringCase(QStringView text, QStringView what, qsizetype from);

// The same search as the lookups count: positions from 1, and a failed search gives 0. A start
// outside the text finds nothing.
qsizetype positionOf(const QString &text, const QString &what, qsizetype from);

// The characters from the 1-based position `from`, `length` of them; nothing when the
// length is negative or any of them lies outside the text.
std::optional<QString> charactersAt(const QString &text, qsizetype from, qsizetype length);

// Does `what` stand at the 0-based position `at` of `text` (ignoring case)?
bool standsAt(const QString &text, qsizetype at, QStringView what);

// The first occurrence of a whole guide line, or none.
Extent findGuideLine(const QString &guide, const QString &line);

// The first place at or after the 0-based `from` where `line` (ignoring case) stands as a line of its
// own: at the start of the text or behind a line end, and before a CR LF or the end of the text.
// Without its line end; none when there is no such place. A line that is only the start of a
// longer one does not count.
Extent findWholeLine(const QString &text, const QString &line, qsizetype from = 0);

} // namespace qv
