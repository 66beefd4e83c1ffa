#include "TextElement.h"

#include "ColourTable.h"
#include "ElementLookup.h"
#include "HtmlValue.h"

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
    QString line = f.text;
    if (f.centered)
        line += QStringLiteral(" (Centered)");
    if (f.bold)
        line += QStringLiteral(" (Bold)");
    if (f.italics)
        line += QStringLiteral(" (Italics)");
    if (f.underline)
        line += QStringLiteral(" (Underline)");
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

QString textListEntry(const QString &text) { return TextEntryPrefix + text; }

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
    if (old->guide.found())
        page.guide().replaceRange(old->guide.start, old->guide.length, textGuideLine(fields));
    page.html().replaceRange(old->html.start, old->html.length, textFragment(fields));
    list.removeEntry(index);
    list.insertEntry(index, textListEntry(fields.text));
    list.setCurrentIndex(index);
    return true;
}

} // namespace qv
