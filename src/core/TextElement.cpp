#include "TextElement.h"

#include "ColourTable.h"
#include "HtmlValue.h"
#include "ListEntry.h"

#include <QStringView>

namespace qv {

namespace {

const QString TextEntryPrefix = QStringLiteral("Text: ");

QString wrap(const QString &inner, bool on, const char *tag)
{
    if (!on)
        return inner;
    const QString name = QString::fromLatin1(tag);
    return QLatin1Char('<') + name + QLatin1Char('>') + inner + QStringLiteral("</") + name + QLatin1Char('>');
}

// The styles a guide line names behind the text.
QString textStyles(const TextFields &f)
{
    QString s;
    if (f.centered)
        s += QStringLiteral(" (Centered)");
    if (f.bold)
        s += QStringLiteral(" (Bold)");
    if (f.italics)
        s += QStringLiteral(" (Italics)");
    if (f.underline)
        s += QStringLiteral(" (Underline)");
    return s;
}

bool hasLineBreak(QStringView s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

// The tags a text element may be wrapped in, innermost first: the order in which the text
// dialog wraps them.
struct Wrap {
    QStringView open;
    QStringView close;
    bool TextFields::*flag;
};
const Wrap textWraps[] = {
    {u"<B>", u"</B>", &TextFields::bold},
    {u"<I>", u"</I>", &TextFields::italics},
    {u"<U>", u"</U>", &TextFields::underline},
    {u"<CENTER>", u"</CENTER>", &TextFields::centered},
    {u"<BLINK>", u"</BLINK>", &TextFields::flashing},
};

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
    for (qsizetype at = indexIgnoringCase(guide, head, 0); at >= 0; at = indexIgnoringCase(guide, head, at + 1)) {
        const qsizetype nameStart = at + head.size();
        if (lineEnd < nameStart) {
            lineEnd = indexIgnoringCase(guide, u"\r\n", nameStart);
            if (lineEnd < 0)
                lineEnd = guide.size();
        }
        const qsizetype nameLength = lineEnd - nameStart - tail.size();
        if (nameLength >= 0 && standsAt(guide, lineEnd - tail.size(), tail)) {
            e.guideColourName = guide.mid(nameStart, nameLength);
            e.guide = extentAt(at, lineEnd - at);
            return;
        }
    }
}

} // namespace

QString textFragment(const TextFields &f)
{
    QString html = QStringLiteral("<PRE><FONT FACE=") + bareOrQuoted(f.face) + QStringLiteral(" COLOR=") +
                   colourHtml(f.colourName) + QStringLiteral(" SIZE=") + f.size + QLatin1Char('>') + f.text;
    if (f.hasComment)
        html += QStringLiteral("<!--") + f.comment + QStringLiteral("-->");
    html += QStringLiteral("</FONT></PRE>");
    // Each wrap goes around everything built so far, so the last one ends up outermost.
    html = wrap(html, f.bold, "B");
    html = wrap(html, f.italics, "I");
    html = wrap(html, f.underline, "U");
    html = wrap(html, f.centered, "CENTER");
    html = wrap(html, f.flashing, "BLINK");
    return html;
}

QString textGuideLine(const TextFields &f)
{
    QString line = f.text + textStyles(f);
    // Flashing and the comment do not show on the page, so the guide leaves them out.
    line += QStringLiteral(" (") + f.size + QLatin1Char(')');
    line += QStringLiteral(" (") + f.colourName + QLatin1Char(')');
    line += QStringLiteral(" (") + f.face + QLatin1Char(')');
    return line;
}

std::optional<double> samplePointSize(const QString &size)
{
    static const double points[] = {8.25, 9.75, 12, 13.5, 18, 24, 39.75};
    if (size.size() == 1 && size[0] >= QLatin1Char('1') && size[0] <= QLatin1Char('7'))
        return points[size[0].unicode() - '1'];
    return std::nullopt;
}

QString textListEntry(const QString &text)
{
    return TextEntryPrefix + text;
}

void insertTextElement(PageDocument &page, const TextFields &fields)
{
    page.insertHtml(textFragment(fields) + CrLf);
    page.insertGuide(textGuideLine(fields) + CrLf);
    page.addListEntry(textListEntry(fields.text));
    page.caretsToEnd();
}

void writeMailCaption(TextStore &html, TextStore &guide, const TextFields &fields)
{
    guide.replaceSelection(textGuideLine(fields) + CrLf);
    html.replaceSelection(textFragment(fields) + CrLf);
}

QString textMarker(const QString &entry)
{
    return u'>' + entry.mid(TextEntryPrefix.size()) + u'<';
}

std::optional<TextElement> locateText(const QString &entry, const QString &html, const QString &guide)
{
    static const QString fontOpen = QStringLiteral("<PRE><FONT FACE=");
    static const QString fontClose = QStringLiteral("</FONT></PRE>");

    TextElement e;
    e.text = entry.mid(TextEntryPrefix.size());

    // The text stands between the ">" that closes its font tag and the "<" that follows it;
    // the first such place in the page is the element's.
    const qsizetype p = indexIgnoringCase(html, textMarker(entry), 0);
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
        const qsizetype commentEnd = indexIgnoringCase(html, QString(QStringLiteral("-->") + fontClose), commentStart);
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
    e.html = extentAt(start, end - start);

    locateTextGuide(e, guide);
    return e;
}

bool replaceTextElement(PageDocument &page, const TextFields &fields)
{
    ListStore &list = page.list();
    const int index = list.currentIndex();
    if (index < 0)
        return false;
    const QString entry = list.entry(index);
    if (entryKind(entry) != ElementKind::Text)
        return false;
    const std::optional<TextElement> old = locateText(entry, page.htmlText(), page.guideText());
    if (!old || !old->html.found())
        return false;

    // The old line ends stay behind the new fragment and guide line.
    page.replaceElement(index, old->html, textFragment(fields), old->guide, textGuideLine(fields),
                        textListEntry(fields.text));
    return true;
}

} // namespace qv
