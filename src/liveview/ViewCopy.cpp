#include "ViewCopy.h"

#include <algorithm>

namespace qv {

namespace {

// Elements whose content the parser reads as text up to their own end tag: a comment put there
// would show.
const QStringList RawTextElements = {
    QStringLiteral("script"),   QStringLiteral("style"),    QStringLiteral("title"),
    QStringLiteral("textarea"), QStringLiteral("xmp"),      QStringLiteral("iframe"),
    QStringLiteral("noembed"),  QStringLiteral("noframes"), QStringLiteral("plaintext")};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The position behind the ">" that ends the tag opened at `at`; quoted attribute values may hold ">".
qsizetype tagEnd(const QString &html, qsizetype at)
{
    const qsizetype n = html.size();
    QChar previous;
    for (qsizetype i = at + 1; i < n; ++i) {
        const QChar c = html[i];
        if (c == u'>')
            return i + 1;
        if ((c == u'"' || c == u'\'') && previous == u'=') {
            const qsizetype close = html.indexOf(c, i + 1);
            if (close < 0)
                return n;
            i = close;
        }
        if (!c.isSpace())
            previous = c;
    }
    return n;
}

bool insideAny(const QList<QPair<int, int>> &stretches, int position)
{
    // The last stretch that begins before the position is the only one that can hold it.
    auto it = std::lower_bound(stretches.begin(), stretches.end(), position,
                               [](const QPair<int, int> &s, int p) { return s.first < p; });
    if (it == stretches.begin())
        return false;
    --it;
    return position < it->second;
}

struct Mark {
    int position;
    bool start;
    int length; // of the element: at one place an outer element opens first and closes last
    int index;
};

QString note(const QString &token, const QString &what)
{
    return QStringLiteral("<!--") + token + QLatin1Char(' ') + what + QStringLiteral("-->");
}

} // namespace

QList<QPair<int, int>> closedStretches(const QString &html)
{
    QList<QPair<int, int>> stretches;
    const qsizetype n = html.size();
    qsizetype i = 0;
    while ((i = html.indexOf(u'<', i)) >= 0 && i + 1 < n) {
        const QChar next = html[i + 1];
        qsizetype end;
        if (html.mid(i, 4) == QStringLiteral("<!--")) {
            const qsizetype close = html.indexOf(QStringLiteral("-->"), i + 4);
            end = close < 0 ? n : close + 3;
        } else if (next == u'!' || next == u'?') {
            const qsizetype close = html.indexOf(u'>', i);
            end = close < 0 ? n : close + 1;
        } else if (isAsciiLetter(next) || next == u'/') {
            end = tagEnd(html, i);
            if (next != u'/') {
                qsizetype nameEnd = i + 1;
                while (nameEnd < n && (isAsciiLetter(html[nameEnd]) || html[nameEnd].isDigit()))
                    ++nameEnd;
                const QString name = html.mid(i + 1, nameEnd - i - 1).toLower();
                if (RawTextElements.contains(name)) {
                    // Up to the end tag's "<"; the end tag itself is a stretch of its own.
                    const qsizetype close =
                        name == u"plaintext" ? -1 : html.indexOf(QStringLiteral("</") + name, end, Qt::CaseInsensitive);
                    end = close < 0 ? n : close;
                }
            }
        } else {
            ++i; // a "<" that opens nothing is text
            continue;
        }
        stretches.append({int(i), int(end)});
        i = end;
    }
    return stretches;
}

QString scrollNote(const QString &token, QPoint scroll)
{
    return note(token, QStringLiteral("view %1 %2").arg(scroll.x()).arg(scroll.y()));
}

qsizetype bodyContentStart(const QString &html)
{
    for (const QPair<int, int> &stretch : closedStretches(html)) {
        const QStringView tag = QStringView(html).mid(stretch.first, stretch.second - stretch.first);
        if (tag.size() > 5 && tag.startsWith(u"<body", Qt::CaseInsensitive) && !tag[5].isLetterOrNumber())
            return stretch.second;
    }
    return -1;
}

namespace {

// Elements without content or end tag.
const QStringList VoidElements = {
    QStringLiteral("area"),  QStringLiteral("base"), QStringLiteral("basefont"), QStringLiteral("bgsound"),
    QStringLiteral("br"),    QStringLiteral("col"),  QStringLiteral("embed"),    QStringLiteral("frame"),
    QStringLiteral("hr"),    QStringLiteral("img"),  QStringLiteral("input"),    QStringLiteral("keygen"),
    QStringLiteral("link"),  QStringLiteral("meta"), QStringLiteral("param"),    QStringLiteral("source"),
    QStringLiteral("track"), QStringLiteral("wbr"),  QStringLiteral("image"),    QStringLiteral("isindex")};

// Elements the parser takes up again after text when they were closed by another's end tag.
const QStringList FormattingElements = {QStringLiteral("a"),     QStringLiteral("b"),      QStringLiteral("big"),
                                        QStringLiteral("code"),  QStringLiteral("em"),     QStringLiteral("font"),
                                        QStringLiteral("i"),     QStringLiteral("nobr"),   QStringLiteral("s"),
                                        QStringLiteral("small"), QStringLiteral("strike"), QStringLiteral("strong"),
                                        QStringLiteral("tt"),    QStringLiteral("u")};

// Tags that change the document's frame rather than the body's content.
const QStringList FrameElements = {QStringLiteral("html"), QStringLiteral("head"), QStringLiteral("body"),
                                   QStringLiteral("frameset")};

} // namespace

QStringList bodyPieces(const QString &content)
{
    QStringList pieces;
    const QList<QPair<int, int>> closed = closedStretches(content);
    QStringList open;    // names of the elements left open, innermost last
    bool spoilt = false; // from here on, no place is known to be clean
    qsizetype pieceStart = 0;
    qsizetype at = 0; // where the text not yet read begins
    auto cutBefore = [&](qsizetype lineStart) {
        if (spoilt || !open.isEmpty() || lineStart <= pieceStart || lineStart >= content.size())
            return;
        pieces.append(content.mid(pieceStart, lineStart - pieceStart));
        pieceStart = lineStart;
    };
    auto cutLinesUpTo = [&](qsizetype end) {
        for (qsizetype nl = content.indexOf(u'\n', at); nl >= 0 && nl < end; nl = content.indexOf(u'\n', nl + 1))
            cutBefore(nl + 1);
        at = end;
    };
    for (const QPair<int, int> &stretch : closed) {
        cutLinesUpTo(stretch.first);
        at = stretch.second;
        if (spoilt)
            continue;
        const QStringView tag = QStringView(content).mid(stretch.first, stretch.second - stretch.first);
        const bool end = tag.size() > 2 && tag[1] == u'/';
        const qsizetype nameStart = end ? 2 : 1;
        if (tag.size() <= nameStart || !isAsciiLetter(tag[nameStart]))
            continue; // a comment, a declaration, or the text of a raw text element
        qsizetype nameEnd = nameStart;
        while (nameEnd < tag.size() && (isAsciiLetter(tag[nameEnd]) || tag[nameEnd].isDigit()))
            ++nameEnd;
        const QString name = tag.mid(nameStart, nameEnd - nameStart).toString().toLower();
        if (FrameElements.contains(name)) {
            spoilt = true;
        } else if (!end) {
            if (!VoidElements.contains(name))
                open.append(name);
        } else {
            const qsizetype match = open.lastIndexOf(name);
            if (match < 0)
                continue; // a stray end tag closes nothing
            // An element closed by an outer one's end tag: a formatting one is taken up again later,
            // and a form goes on taking in the fields that follow.
            for (qsizetype i = match + 1; i < open.size(); ++i)
                if (FormattingElements.contains(open[i]) || open[i] == u"form")
                    spoilt = true;
            open.resize(match);
        }
    }
    cutLinesUpTo(content.size());
    pieces.append(content.mid(pieceStart));
    return pieces;
}

QString cutNote(const QString &token)
{
    return note(token, QStringLiteral("c"));
}

QList<int> noteNumbers(const QString &piece, const QString &token)
{
    QList<int> numbers;
    const QString opening = QStringLiteral("<!--") + token + QLatin1Char(' ');
    for (qsizetype at = piece.indexOf(opening); at >= 0; at = piece.indexOf(opening, at + 1)) {
        const qsizetype kind = at + opening.size();
        if (kind + 2 >= piece.size() || (piece[kind] != u's' && piece[kind] != u'e') || piece[kind + 1] != u' ')
            continue;
        qsizetype digits = kind + 2;
        int number = 0;
        while (digits < piece.size() && piece[digits].isDigit())
            number = number * 10 + piece[digits++].digitValue();
        numbers.append(number);
    }
    return numbers;
}

bool samePiece(const QString &a, const QString &b, const QString &token)
{
    if (a == b)
        return true;
    // The same text once each note's number is taken out.
    const QString opening = QStringLiteral("<!--") + token + QLatin1Char(' ');
    auto withoutNumbers = [&](const QString &piece) {
        QString out;
        out.reserve(piece.size());
        qsizetype done = 0;
        for (qsizetype at = piece.indexOf(opening); at >= 0; at = piece.indexOf(opening, at + 1)) {
            qsizetype digits = at + opening.size() + 2;
            if (digits > piece.size())
                break;
            out += QStringView(piece).mid(done, digits - done);
            while (digits < piece.size() && piece[digits].isDigit())
                ++digits;
            done = digits;
        }
        out += QStringView(piece).mid(done);
        return out;
    };
    return withoutNumbers(a) == withoutNumbers(b);
}

QString viewCopy(const ViewCopyInput &input)
{
    const QString &html = input.html;
    const QList<QPair<int, int>> closed = closedStretches(html);
    // The notes go in front of the page, behind a document type if it opens with one (before
    // it, the document type would no longer count).
    qsizetype front = 0;
    const qsizetype firstTag = html.indexOf(u'<');
    if (firstTag >= 0 && html.mid(firstTag, 9).compare(QStringLiteral("<!DOCTYPE"), Qt::CaseInsensitive) == 0 &&
        html.left(firstTag).trimmed().isEmpty()) {
        const qsizetype close = html.indexOf(u'>', firstTag);
        front = close < 0 ? 0 : close + 1;
    }

    QList<Mark> marks;
    for (int index = 0; index < input.elements.size(); ++index) {
        const Extent &e = input.elements[index];
        const int end = e.start + e.length;
        if (!e.found() || e.start < front || e.length <= 0 || end > html.size())
            continue;
        if (insideAny(closed, e.start) || insideAny(closed, end))
            continue;
        marks.append({e.start, true, e.length, index});
        marks.append({end, false, e.length, index});
    }
    std::sort(marks.begin(), marks.end(), [](const Mark &a, const Mark &b) {
        if (a.position != b.position)
            return a.position < b.position;
        if (a.start != b.start)
            return !a.start; // what ends here closes before what begins here
        return a.start ? a.length > b.length : a.length < b.length;
    });

    QString copy;
    copy.reserve(html.size() + marks.size() * (input.token.size() + 16) + 256);
    copy += html.left(front);
    copy += scrollNote(input.token, input.scroll);
    if (!input.base.isEmpty())
        copy += QStringLiteral("<BASE HREF=\"") + input.base.toString(QUrl::FullyEncoded) + QStringLiteral("\">");
    qsizetype done = front;
    for (const Mark &m : std::as_const(marks)) {
        copy += QStringView(html).mid(done, m.position - done);
        done = m.position;
        copy += note(input.token, (m.start ? QStringLiteral("s ") : QStringLiteral("e ")) + QString::number(m.index));
    }
    copy += QStringView(html).mid(done);
    return copy;
}

} // namespace qv
