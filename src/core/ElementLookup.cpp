#include "ElementLookup.h"

#include "ColourTable.h"
#include "HtmlValue.h"
#include "PictureElement.h"

#include <QStringView>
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

// Searches in the page ignore letter case; first-character and equality tests do not.
constexpr Qt::CaseSensitivity Anycase = Qt::CaseInsensitive;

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

// The first place of `what` in `text` at or after the 0-based `from`, ignoring case, or -1.
// Pages are long and the element sought stands anywhere in them, so the search does not try
// every place one by one: it compares two units of `what` with eight places at once where the
// processor allows, and otherwise skips ahead by where the last two units of each window stand
// in `what`.
qsizetype indexIn(QStringView text, QStringView what, qsizetype from)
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

// What each lookup searches the page for first; the element is read from where that stands.
QString textMarker(const QString &text)
{
    return u'>' + text + u'<';
}

QString pictureMarker(const KeywordSplit &split)
{
    return QStringLiteral("<!--") + split.keyword + QStringLiteral("--><IMG SRC = ") + split.value;
}

QString linkAnchor(const KeywordSplit &split)
{
    return QStringLiteral("<!--") + split.keyword + QStringLiteral("--><A HREF=") + split.value + QStringLiteral(">");
}

// The lookups count positions from 1, and a failed search gives 0. A start outside the
// text finds nothing.
qsizetype find(const QString &text, const QString &what, qsizetype from)
{
    if (from < 1 || from > text.size() + 1)
        return 0;
    const qsizetype at = indexIn(text, what, from - 1);
    return at < 0 ? 0 : at + 1;
}

// The characters from the 1-based position `from`, `length` of them; nothing when the
// length is negative or any of them lies outside the text.
std::optional<QString> cut(const QString &text, qsizetype from, qsizetype length)
{
    if (from < 1 || length < 0 || from - 1 + length > text.size())
        return std::nullopt;
    return text.mid(from - 1, length);
}

// Does `what` stand at the 0-based position `at` of `text` (ignoring case)?
bool standsAt(const QString &text, qsizetype at, QStringView what)
{
    if (at < 0 || at + what.size() > text.size())
        return false;
    return QStringView(text).mid(at, what.size()).compare(what, Anycase) == 0;
}

bool hasLineBreak(QStringView s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

Extent extentOf(qsizetype start0, qsizetype length)
{
    return Extent{int(start0), int(length)};
}

// The first occurrence of a whole guide line, or none.
Extent findGuideLine(const QString &guide, const QString &line)
{
    const qsizetype at = indexIn(guide, line, 0);
    return at < 0 ? Extent{} : extentOf(at, line.size());
}

// The tags a text element may be wrapped in, innermost first: the order in which the text
// dialog wraps them.
struct Wrap {
    QStringView open;
    QStringView close;
    bool TextElement::*flag;
};
const Wrap textWraps[] = {
    {u"<B>", u"</B>", &TextElement::bold},
    {u"<I>", u"</I>", &TextElement::italics},
    {u"<U>", u"</U>", &TextElement::underline},
    {u"<CENTER>", u"</CENTER>", &TextElement::centered},
    {u"<BLINK>", u"</BLINK>", &TextElement::flashing},
};

QString textStyles(const TextElement &e)
{
    QString s;
    if (e.centered)
        s += QStringLiteral(" (Centered)");
    if (e.bold)
        s += QStringLiteral(" (Bold)");
    if (e.italics)
        s += QStringLiteral(" (Italics)");
    if (e.underline)
        s += QStringLiteral(" (Underline)");
    return s;
}

// The guide line of a text element. When its colour value names a table colour the whole
// line is known; otherwise the name the user typed stands only in the guide, so the line is
// recognised by everything around that name, up to the end of its line.
void locateTextGuide(TextElement &e, const QString &guide)
{
    const QString head = e.text + textStyles(e) + QStringLiteral(" (") + e.size + QStringLiteral(") (");
    const QString tail = QStringLiteral(") (") + e.face + QStringLiteral(")");
    if (!e.colourName.isEmpty()) {
        e.guide = findGuideLine(guide, head + e.colourName + tail);
        if (e.guide.found())
            e.guideColourName = e.colourName;
        return;
    }
    // Starts on one line share its end, which is sought once: a line of many near-misses is
    // read through once, not once for each of them.
    qsizetype lineEnd = -1;
    for (qsizetype at = indexIn(guide, head, 0); at >= 0; at = indexIn(guide, head, at + 1)) {
        const qsizetype nameStart = at + head.size();
        if (lineEnd < nameStart) {
            lineEnd = indexIn(guide, u"\r\n", nameStart);
            if (lineEnd < 0)
                lineEnd = guide.size();
        }
        const qsizetype nameLength = lineEnd - nameStart - tail.size();
        if (nameLength >= 0 && standsAt(guide, lineEnd - tail.size(), tail)) {
            e.guideColourName = guide.mid(nameStart, nameLength);
            e.guide = extentOf(at, lineEnd - at);
            return;
        }
    }
}

} // namespace

ElementKind entryKind(const QString &entry)
{
    static const struct {
        QStringView start;
        ElementKind kind;
    } kinds[] = {
        {u"Text", ElementKind::Text},           {u"Pict", ElementKind::Picture},   {u"Link", ElementKind::Link},
        {u"Hori", ElementKind::HorizontalLine}, {u"-- L", ElementKind::LineBreak}, {u"Form", ElementKind::MailForm},
    };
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
    const qsizetype k = find(rest, QStringLiteral("Keyword"), 1);
    if (k == 0)
        return std::nullopt;
    // The value ends before the blank in front of "Keyword"; the keyword follows "Keyword: ".
    const auto value = cut(rest, 1, k - 2);
    const auto keyword = cut(rest, k + 9, rest.size() - (k + 9) + 1);
    if (!value || !keyword)
        return std::nullopt;
    return KeywordSplit{*value, *keyword};
}

qsizetype indexIgnoringCase(QStringView text, QStringView what, qsizetype from)
{
    return indexIn(text, what, from);
}

QString lookupMarker(const QString &entry)
{
    switch (entryKind(entry)) {
    case ElementKind::Text: return textMarker(entry.mid(6));
    case ElementKind::Picture:
        if (const auto split = splitKeywordEntry(entry, 9))
            return pictureMarker(*split);
        break;
    case ElementKind::Link:
        if (const auto split = splitKeywordEntry(entry, 6))
            return linkAnchor(*split);
        break;
    default: break;
    }
    return {};
}

std::optional<TextElement> locateText(const QString &entry, const QString &html, const QString &guide)
{
    static const QString fontOpen = QStringLiteral("<PRE><FONT FACE=");
    static const QString fontClose = QStringLiteral("</FONT></PRE>");

    TextElement e;
    e.text = entry.mid(6);

    // The text stands between the ">" that closes its font tag and the "<" that follows it;
    // the first such place in the page is the element's.
    const qsizetype p = indexIn(html, textMarker(e.text), 0);
    if (p < 0)
        return std::nullopt;

    // The element is measured by its own tags, so any face, colour or size that was typed is
    // read back whole. The font tag is the last one opened before the text.
    qsizetype tagStart = p - fontOpen.size();
    while (tagStart >= 0 && html.at(tagStart) != u'\n' &&
           !(html.at(tagStart) == u'<' && standsAt(html, tagStart, fontOpen)))
        --tagStart;
    if (tagStart < 0 || !standsAt(html, tagStart, fontOpen))
        return std::nullopt;
    const qsizetype bodyStart = tagStart + fontOpen.size();
    const QStringView body = QStringView(html).mid(bodyStart, p - bodyStart);
    // The marker's ">" must be the one that ends that tag; otherwise the marker stands further
    // on, in the element's text or comment, or the tag belongs to another line.
    if (hasLineBreak(body) || body.contains(u'>'))
        return std::nullopt;

    // The usual form ends in " COLOR=" + seven characters + " SIZE=" + one character, which is
    // read by those lengths whatever the face holds; any other form by its attribute names. A face
    // with a blank stands in double quotes, one written before that without them: both read the same.
    const qsizetype n = body.size();
    if (n >= 21 && body.mid(n - 21, 7).compare(u" COLOR=", Anycase) == 0 &&
        body.mid(n - 7, 6).compare(u" SIZE=", Anycase) == 0) {
        e.face = withoutQuotes(body.first(n - 21));
        e.colourHtml = body.mid(n - 14, 7).toString();
        e.size = body.last(1).toString();
    } else {
        const qsizetype colour = body.indexOf(u" COLOR=", 0, Anycase);
        if (colour < 0)
            return std::nullopt;
        const qsizetype size = body.indexOf(u" SIZE=", colour + 7, Anycase);
        if (size < 0)
            return std::nullopt;
        e.face = withoutQuotes(body.first(colour));
        e.colourHtml = body.mid(colour + 7, size - colour - 7).toString();
        e.size = body.mid(size + 6).toString();
    }
    e.colourName = colourNameOfHtml(e.colourHtml);

    // After the text: the closing tags, or a comment and then the closing tags.
    const qsizetype afterText = p + 1 + e.text.size();
    qsizetype end = 0;
    if (standsAt(html, afterText, fontClose)) {
        end = afterText + fontClose.size();
    } else if (standsAt(html, afterText, u"<!--")) {
        const qsizetype commentStart = afterText + 4;
        const qsizetype commentEnd = indexIn(html, QString(QStringLiteral("-->") + fontClose), commentStart);
        if (commentEnd < 0)
            return std::nullopt;
        const QStringView comment = QStringView(html).mid(commentStart, commentEnd - commentStart);
        if (hasLineBreak(comment))
            return std::nullopt;
        e.hasComment = true;
        e.comment = comment.toString();
        end = commentEnd + 3 + fontClose.size();
    } else {
        return std::nullopt;
    }

    // The style tags stand in pairs around the font block, innermost first.
    qsizetype start = tagStart;
    for (const Wrap &w : textWraps) {
        if (standsAt(html, start - w.open.size(), w.open) && standsAt(html, end, w.close)) {
            e.*(w.flag) = true;
            start -= w.open.size();
            end += w.close.size();
        }
    }
    e.html = extentOf(start, end - start);

    locateTextGuide(e, guide);
    return e;
}

std::optional<PictureElement> locatePicture(const QString &entry, const QString &html, const QString &guide)
{
    const auto split = splitKeywordEntry(entry, 9);
    if (!split)
        return std::nullopt;
    PictureElement e;
    e.file = split->value;
    e.keyword = split->keyword;
    const qsizetype kw = e.keyword.size();

    const qsizetype m = find(html, pictureMarker(*split), 1);
    if (m == 0)
        return std::nullopt;

    // The attribute names must stand close behind the marker.
    const qsizetype alt = find(html, QStringLiteral("ALT"), m + 1);
    const qsizetype height = find(html, QStringLiteral("HEIGHT"), m + 1);
    const qsizetype border = find(html, QStringLiteral("BORDER"), m + 1);
    const qsizetype tagEnd = find(html, QStringLiteral(">"), m + kw + 7);
    if (height == 0 || height >= m + 75 || alt >= m + 85 || border >= m + 95 || tagEnd >= m + 105)
        return std::nullopt;
    if (alt == 0 || border == 0)
        return std::nullopt; // nothing to read the caption and the border from

    const qsizetype widthStart = m + kw + e.file.size() + 27;
    const auto width = cut(html, widthStart, height - 1 - widthStart);
    const auto heightValue = cut(html, height + 9, alt - height - 10);
    const auto altValue = cut(html, alt + 7, border - alt - 9);
    const qsizetype close = find(html, QStringLiteral(">"), alt);
    const auto borderValue = close == 0 ? std::nullopt : cut(html, border + 9, close - border - 9);
    if (!width || !heightValue || !altValue || !borderValue)
        return std::nullopt;
    e.width = *width;
    e.height = *heightValue;
    e.alt = *altValue;
    e.border = *borderValue;
    // Only the exact closing tag right behind the image marks a centred picture.
    e.centered = QStringView(html).mid(close, 9) == u"</CENTER>";

    // The values were read by position: they count only if the stretch they give is exactly
    // the picture's fragment and its line end, so that replacing it touches nothing else.
    const PictureFields fields{e.file, e.height, e.width, e.border, e.alt, e.keyword, e.centered};
    const QString fragment = pictureFragment(fields) + QStringLiteral("\r\n");
    const qsizetype start = e.centered ? m - 8 : m;
    if (start < 1 || !standsAt(html, start - 1, fragment))
        return std::nullopt;
    e.html = extentOf(start - 1, fragment.size());

    e.guide = findGuideLine(guide, pictureGuideLine(fields));
    return e;
}

std::optional<LinkElement> locateLink(const QString &entry, const QString &html, const QString &guide)
{
    const auto split = splitKeywordEntry(entry, 6);
    if (!split)
        return std::nullopt;
    LinkElement e;
    e.href = split->value;
    e.keyword = split->keyword;
    e.email = e.href.startsWith(QStringLiteral("mailto:"), Qt::CaseSensitive);
    e.address = e.email ? e.href.mid(7) : e.href;

    const QString anchor = linkAnchor(*split);
    const qsizetype m = find(html, anchor, 1);
    if (m == 0)
        return std::nullopt;
    const qsizetype z = find(html, QStringLiteral("</A>"), m);
    const auto caption = z == 0 ? std::nullopt : cut(html, m + anchor.size(), z - m - anchor.size());
    // The stretch up to "</A>" holds no marker: one there means that the link's own "</A>" is gone
    // and the end found belongs to another element, which must not go with it.
    if (!caption || caption->contains(u"<!--"))
        return std::nullopt;
    e.captionHtml = *caption;
    e.html = extentOf(m - 1, z + 4 - m);

    const QString line = e.email ? QStringLiteral("Email to ") + e.address : QStringLiteral("Link to ") + e.href;
    e.guide = findGuideLine(guide, line + QStringLiteral(", Keyword ") + e.keyword);
    return e;
}

LinkCaption parseLinkCaption(const QString &captionHtml)
{
    const QString &c = captionHtml;
    LinkCaption neither;
    neither.text = c;

    static const QStringView textStarts[] = {u"<CENTER><PRE>", u"<PRE>", u"<CENTER><B>", u"<CENTER><I>",
                                             u"<CENTER><U>",   u"<B>",   u"<I>",         u"<U>"};
    bool textCaption = false;
    for (QStringView s : textStarts)
        textCaption = textCaption || c.startsWith(s, Qt::CaseSensitive);

    if (textCaption) {
        LinkCaption r;
        r.kind = LinkCaption::Kind::Text;
        r.centered = c.startsWith(u"<CENTER>", Qt::CaseSensitive);
        const qsizetype face = find(c, QStringLiteral("FACE="), 1);
        const qsizetype size = find(c, QStringLiteral("SIZE="), 1);
        const qsizetype tagEnd = size == 0 ? 0 : find(c, QStringLiteral(">"), size);
        const qsizetype fontEnd = tagEnd == 0 ? 0 : find(c, QStringLiteral("</FONT>"), tagEnd);
        if (face == 0 || fontEnd == 0)
            return neither;
        const auto faceValue = cut(c, face + 5, size - face - 6);
        const auto sizeValue = cut(c, size + 5, tagEnd - size - 5);
        const auto text = cut(c, tagEnd + 1, fontEnd - tagEnd - 1);
        if (!faceValue || !sizeValue || !text)
            return neither;
        r.face = withoutQuotes(*faceValue);
        r.size = *sizeValue;
        r.text = *text;
        r.bold = c.contains(u"<B>", Anycase);
        r.italics = c.contains(u"<I>", Anycase);
        r.underline = c.contains(u"<U>", Anycase);
        return r;
    }

    if (c.startsWith(u"<CENTER><IMG ", Qt::CaseSensitive) || c.startsWith(u"<IMG ", Qt::CaseSensitive)) {
        LinkCaption r;
        r.kind = LinkCaption::Kind::Picture;
        r.centered = c.startsWith(u"<CENTER>", Qt::CaseSensitive);
        const qsizetype o = r.centered ? 19 : 11;
        const qsizetype wd = find(c, QStringLiteral("WIDTH"), 1);
        const qsizetype ht = find(c, QStringLiteral("HEIGHT"), 1);
        const qsizetype al = find(c, QStringLiteral("ALT"), 1);
        const qsizetype bd = find(c, QStringLiteral("BORDER"), 1);
        const qsizetype gt = bd == 0 ? 0 : find(c, QStringLiteral(">"), bd);
        if (wd == 0 || ht == 0 || al == 0 || gt == 0)
            return neither;
        const auto file = cut(c, o + 1, wd - o - 2);
        const auto width = cut(c, wd + 8, ht - wd - 9);
        const auto height = cut(c, ht + 9, al - ht - 10);
        const auto alt = cut(c, al + 7, bd - al - 9);
        const auto border = cut(c, bd + 9, gt - bd - 9);
        if (!file || !width || !height || !alt || !border)
            return neither;
        r.file = *file;
        r.width = *width;
        r.height = *height;
        r.alt = *alt;
        r.border = *border;
        return r;
    }

    return neither;
}

} // namespace qv
