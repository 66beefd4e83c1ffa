#include "InsertionPoint.h"

#include "ElementExtents.h"
#include "FormElement.h"
#include "ListEntry.h"
#include "PageDocument.h"
#include "TextStore.h"

namespace qv {

namespace {

bool endsLine(const QString &text, int at)
{
    return at >= 2 && QStringView(text).mid(at - 2, 2) == CrLf;
}

bool startsLine(const QString &text, int at)
{
    return at == 0 || text[at - 1] == u'\n';
}

// The end of the tag the caret stands inside, on its own line; -1 when it stands in none.
int endOfTagAround(const QString &html, int at)
{
    const auto lineBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
    int open = at - 1;
    while (open >= 0 && html[open] != u'<' && html[open] != u'>' && !lineBreak(html[open]))
        --open;
    if (open < 0 || html[open] != u'<')
        return -1;
    int close = at;
    while (close < html.size() && html[close] != u'>' && html[close] != u'<' && !lineBreak(html[close]))
        ++close;
    return close < html.size() && html[close] == u'>' ? close + 1 : -1;
}

// The entries whose elements could hold the caret, as the program writes elements: a mail form,
// or a text with line breaks, may span lines; any other element stands on one line, which its
// marker then shares with the caret. Only these are looked up, so that a caret in a long page
// costs no lookup of every element.
QStringList entriesAround(const QString &html, const ListStore &list, int caret)
{
    const bool lineStart = startsLine(html, caret);
    QStringView line;
    if (!lineStart) {
        const qsizetype begin = html.lastIndexOf(u'\n', caret - 1) + 1;
        const qsizetype end = html.indexOf(u'\n', caret);
        line = QStringView(html).mid(begin, (end < 0 ? html.size() : end) - begin);
    }
    const auto onLine = [&](QStringView marker) {
        return !marker.isEmpty() && line.contains(marker, Qt::CaseInsensitive);
    };
    QStringList around;
    for (int i = 0; i < list.count(); ++i) {
        const QString entry = list.entry(i);
        const ElementKind kind = entryKind(entry);
        bool candidate = kind == ElementKind::MailForm ||
                         (kind == ElementKind::Text && (entry.contains(u'\n') || entry.contains(u'\r')));
        // A caret at the start of a line is inside no element that stands on one line.
        if (!candidate && !lineStart) {
            switch (kind) {
            case ElementKind::Text:
            case ElementKind::Picture:
            case ElementKind::Link: candidate = onLine(lookupMarker(entry)); break;
            case ElementKind::HorizontalLine: candidate = onLine(u"<HR"); break;
            case ElementKind::LineBreak:
            case ElementKind::MailForm:
            case ElementKind::None: break;
            }
        }
        if (candidate)
            around << entry;
    }
    return around;
}

} // namespace

int htmlInsertionPoint(const QString &html, const ListStore &list, int caret)
{
    if (caret <= 0 || caret >= html.size())
        return caret;
    // Behind the element or tag the caret stands in; an element found inside another (a text that
    // also stands in a link's caption) takes it on behind the outer one.
    int at = caret;
    const QList<Extent> extents = elementExtents(entriesAround(html, list, caret), html);
    for (bool moved = true; moved;) {
        moved = false;
        for (const Extent &e : extents) {
            if (e.found() && e.start < at && at < e.start + e.length) {
                at = e.start + e.length;
                moved = true;
            }
        }
        if (const int tagEnd = endOfTagAround(html, at); tagEnd > at) {
            at = tagEnd;
            moved = true;
        }
    }
    // The element's own line end goes with it, and the blanks some elements write before it.
    if (at != caret && !endsLine(html, at)) {
        int end = at;
        while (end < html.size() && (html[end] == u' ' || html[end] == u'\t'))
            ++end;
        if (QStringView(html).mid(end, 2) == CrLf)
            at = end + 2;
    }
    return at;
}

int guideInsertionPoint(const QString &guide, const ListStore &list, int caret)
{
    if (caret <= 0 || caret >= guide.size())
        return caret;
    // The guide lines of an element of several lines go together: a mail form's, from its first
    // line through its "End Form" line, and a text's with line breaks.
    int at = caret;
    for (int i = 0; i < list.count(); ++i) {
        const QString entry = list.entry(i);
        qsizetype start = -1;
        qsizetype end = -1;
        switch (entryKind(entry)) {
        case ElementKind::MailForm:
            if (const auto form = splitKeywordEntry(entry, int(FormEntryPrefix.size()))) {
                start = guide.indexOf(FormEntryPrefix + form->value + CrLf, 0, Qt::CaseInsensitive);
                const QString last = QStringLiteral("End Form, Keyword ") + form->keyword + CrLf;
                end = start < 0 ? -1 : guide.indexOf(last, start, Qt::CaseInsensitive);
                end = end < 0 ? -1 : end + last.size();
            }
            break;
        case ElementKind::Text:
            if (const QString text = entry.mid(6); text.contains(u'\n') || text.contains(u'\r')) {
                start = guide.indexOf(text, 0, Qt::CaseInsensitive);
                end = start < 0 ? -1 : guide.indexOf(CrLf, start + text.size());
                end = end < 0 ? -1 : end + 2;
            }
            break;
        default: break;
        }
        if (start >= 0 && end >= 0 && start < at && at < end)
            at = int(end);
    }
    if (startsLine(guide, at))
        return at;
    // From the character before the caret: a caret between CR and LF stands in the line they end.
    const qsizetype lineEnd = guide.indexOf(CrLf, at - 1);
    return lineEnd < 0 ? int(guide.size()) : int(lineEnd + 2);
}

void keepNewElementsApart(PageDocument &page)
{
    page.setInsertionRules(htmlInsertionPoint, guideInsertionPoint);
}

} // namespace qv
