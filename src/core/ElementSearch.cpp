#include "ElementSearch.h"

#include <QVarLengthArray>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace qv {

namespace {

// Every UTF-16 unit with its letter case folded away, looked up rather than worked out: the
// searches fold each unit of long pages. `alone` marks the ASCII units that no other unit
// folds to (digits, blanks, punctuation): those can be compared as they are.
struct Folding {
    std::vector<char16_t> fold = std::vector<char16_t>(0x10000);
    std::array<bool, 128> alone{};
};

const Folding &folding()
{
    static const Folding table = [] {
        Folding f;
        f.alone.fill(true);
        for (char32_t c = 0; c < 0x10000; ++c) {
            const char16_t to = char16_t(QChar::toCaseFolded(c));
            f.fold[c] = to;
            if (to < 128 && to != c)
                f.alone[to] = false;
            if (c < 128 && to != c)
                f.alone[c] = false;
        }
        return f;
    }();
    return table;
}

} // namespace

// Pages are long and the element sought stands anywhere in them, so the search does not try
// every place one by one: it compares two units of `what` with eight places at once where the
// processor allows, and otherwise skips ahead by where the last two units of each window stand
// in `what`.
qsizetype indexIgnoringCase(QStringView text, QStringView what, qsizetype from)
{
    const qsizetype n = text.size();
    const qsizetype m = what.size();
    if (from < 0 || from > n)
        return -1;
    if (m == 0)
        return from;
    const char16_t *t = text.utf16();
    const Folding &folds = folding();
    const char16_t *fold = folds.fold.data();
    const auto folded = [fold](char16_t c) { return fold[c]; };
    QVarLengthArray<char16_t, 128> pattern(m);
    for (qsizetype i = 0; i < m; ++i)
        pattern[i] = folded(what[i].unicode());
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype i = 0; i < m; ++i)
            if (folded(t[at + i]) != pattern[i])
                return false;
        return true;
    };
    if (m < 3) {
        for (qsizetype at = from; at + m <= n; ++at)
            if (matchesAt(at))
                return at;
        return -1;
    }

#if defined(__SSE2__)
    // Two units of the sought string that need no folding, as far apart as it has them, are
    // compared with eight places of the text at once; only where both fit is the rest compared.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < m; ++i) {
        if (pattern[i] < 128 && folds.alone[pattern[i]]) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first >= 0) {
        const __m128i firstUnit = _mm_set1_epi16(short(pattern[first]));
        const __m128i lastUnit = _mm_set1_epi16(short(pattern[last]));
        qsizetype at = from;
        for (; at + m + 7 <= n; at += 8) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t + at + first));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t + at + last));
            unsigned mask =
                unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, firstUnit), _mm_cmpeq_epi16(b, lastUnit))));
            while (mask != 0) {
                const int bit = std::countr_zero(mask);
                if (matchesAt(at + bit / 2))
                    return at + bit / 2;
                mask &= ~(3u << bit);
            }
        }
        for (; at + m <= n; ++at)
            if (matchesAt(at))
                return at;
        return -1;
    }
#endif

    // Pairs that share a slot share the smallest skip, so no place is ever skipped over.
    const auto slot = [](char16_t a, char16_t b) { return (a & 0x7Fu) << 7 | (b & 0x7Fu); };
    const qsizetype longest = std::min<qsizetype>(m - 1, 255);
    std::array<quint8, 1 << 14> skip;
    skip.fill(quint8(longest));
    qsizetype afterMiss = longest;
    const unsigned lastPair = slot(pattern[m - 2], pattern[m - 1]);
    for (qsizetype i = 1; i < m; ++i) {
        const unsigned s = slot(pattern[i - 1], pattern[i]);
        skip[s] = quint8(std::min<qsizetype>(m - 1 - i, longest));
        if (s == lastPair && i < m - 1)
            afterMiss = std::min<qsizetype>(m - 1 - i, longest);
    }
    for (qsizetype at = from; at + m <= n;) {
        const quint8 s = skip[slot(folded(t[at + m - 2]), folded(t[at + m - 1]))];
        if (s != 0) {
            at += s;
            continue;
        }
        if (matchesAt(at))
            return at;
        at += afterMiss;
    }
    return -1;
}

qsizetype positionOf(const QString &text, const QString &what, qsizetype from)
{
    if (from < 1 || from > text.size() + 1)
        return 0;
    const qsizetype at = indexIgnoringCase(text, what, from - 1);
    return at < 0 ? 0 : at + 1;
}

std::optional<QString> charactersAt(const QString &text, qsizetype from, qsizetype length)
{
    if (from < 1 || length < 0 || from - 1 + length > text.size())
        return std::nullopt;
    return text.mid(from - 1, length);
}

bool standsAt(const QString &text, qsizetype at, QStringView what)
{
    if (at < 0 || at + what.size() > text.size())
        return false;
    return QStringView(text).mid(at, what.size()).compare(what, Anycase) == 0;
}

Extent findGuideLine(const QString &guide, const QString &line)
{
    const qsizetype at = indexIgnoringCase(guide, line, 0);
    return at < 0 ? Extent{} : extentAt(at, line.size());
}

Extent findWholeLine(const QString &text, const QString &line, qsizetype from)
{
    for (qsizetype at = indexIgnoringCase(text, line, from); at >= 0; at = indexIgnoringCase(text, line, at + 1)) {
        const qsizetype end = at + line.size();
        const bool startsLine = at == 0 || text[at - 1] == u'\n';
        const bool endsLine = end == text.size() || QStringView(text).mid(end, 2) == u"\r\n";
        if (startsLine && endsLine)
            return extentAt(at, line.size());
    }
    return {};
}

} // namespace qv
