// The head read-back and rewrite of the title and background editor.
// Input: the HTML, the guide, the title, the picture name, the sound name, the loop count, then
// a text whose first characters choose the ticks and the four colours.
//
// Contract, whenever the editor accepts the page for these ticks:
// - the rewrite leaves everything behind the body tag (or, without one, behind the head) as it was;
// - the guide keeps every line that does not start as a background line does, in order;
// - on a head made of whole tags, with values as a user types them into the dialog's one-line boxes,
//   the page reads back with exactly the values written, and can be edited again.

#include "ColourTable.h"
#include "FuzzInput.h"
#include "HtmlValue.h"
#include "PageHeadEdit.h"
#include "StringPage.h"

using namespace qv;
using namespace qv::fuzz;

namespace {

const QString ImageLine = QStringLiteral("Background Image -");
const QString SoundLine = QStringLiteral("Background Sound -");

// The page behind what the editor may touch.
QString untouchable(const QString &html)
{
    const qsizetype body = html.indexOf(QStringLiteral("<BODY TEXT"), 0, Qt::CaseInsensitive);
    const qsizetype bodyEnd = body < 0 ? -1 : html.indexOf(QLatin1Char('>'), body);
    if (bodyEnd >= 0)
        return html.mid(bodyEnd + 1);
    const qsizetype headEnd = html.indexOf(QStringLiteral("</HEAD>"), 0, Qt::CaseInsensitive);
    return headEnd < 0 ? QString() : html.mid(headEnd);
}

QStringList otherGuideLines(const QString &guide)
{
    QStringList kept;
    QStringList lines = guide.split(CrLf);
    if (lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, or an empty guide
    for (const QString &line : std::as_const(lines))
        if (!line.startsWith(ImageLine, Qt::CaseInsensitive) && !line.startsWith(SoundLine, Qt::CaseInsensitive))
            kept << line;
    return kept;
}

bool holdsAny(const QString &value, const QStringList &pieces)
{
    for (const QString &piece : pieces)
        if (value.contains(piece, Qt::CaseInsensitive))
            return true;
    return false;
}

// Does the head (up to the body tag's end, or the whole page) read as whole tags, each "<" closed
// by a ">" on its line before the next "<"? Only then can a tag taken out never leave pieces that
// join into another one.
bool headReadsAsTags(const QString &html)
{
    const qsizetype body = html.indexOf(QStringLiteral("<BODY TEXT"), 0, Qt::CaseInsensitive);
    const qsizetype bodyEnd = body < 0 ? -1 : html.indexOf(QLatin1Char('>'), body);
    bool open = false;
    for (const QChar c : QStringView(html).first(bodyEnd < 0 ? html.size() : bodyEnd + 1)) {
        if ((c == u'<' || c == u'\r') && open)
            return false;
        if (c == u'<' || c == u'>')
            open = c == u'<';
    }
    return !open;
}

QString colourChoice(const QString &choices, int i)
{
    const QStringList &names = ColourTable::fillOrder();
    const int pick = i < choices.size() ? choices[i].unicode() % (names.size() + 1) : 0;
    return pick < names.size() ? colourHtml(names[pick]) : QString(); // the last: a name that is no colour
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList fields = fieldsOf(data, size);
    const QString html = field(fields, 0);
    const QString guide = field(fields, 1);
    const QString choices = field(fields, 6);
    if (!linesEndInCrLf(html) || !linesEndInCrLf(guide))
        return 0; // the page's text boxes hold no other line ends
    const int ticks = choices.isEmpty() ? 0 : choices[0].unicode();

    const HeadReadBack before = readPageHead(html);
    HeadRewrite v;
    v.title = field(fields, 2);
    v.pictureName = field(fields, 3);
    v.soundName = field(fields, 4);
    v.loop = field(fields, 5);
    v.picture = ticks & 1;
    v.sound = ticks & 2;
    v.textColour = colourChoice(choices, 1);
    v.backColour = colourChoice(choices, 2);
    v.linkColour = colourChoice(choices, 3);
    v.vlinkColour = colourChoice(choices, 4);
    v.oldPicture = before.picture;
    v.oldSound = before.sound;
    // The dialog's boxes hold one line each.
    for (const QString &value : {v.title, v.pictureName, v.soundName, v.loop})
        if (holdsAny(value, {QStringLiteral("\r"), QStringLiteral("\n")}))
            return 0;
    if (!checkHeadRewritable(html, v.sound).isEmpty())
        return 0;

    StringPage page;
    page.doc.setHtmlText(html);
    page.doc.setGuideText(guide);
    rewritePageHead(page.doc, v);
    const QString after = page.doc.htmlText();
    require(after.endsWith(untouchable(html)), "the rewrite stays inside the head and the body tag",
            html + QStringLiteral("\n---\n") + after);
    require(otherGuideLines(page.doc.guideText()) == otherGuideLines(guide), "the other guide lines stay",
            guide + QStringLiteral("\n---\n") + page.doc.guideText());

    // Values that the head's own format would not take for one of its tags or attributes.
    const QStringList tags{QStringLiteral("<BODY TEXT"), QStringLiteral("</HEAD>")};
    const QStringList attributes = tags + QStringList{QStringLiteral("="), QStringLiteral(">")};
    if (!headReadsAsTags(html) || holdsAny(v.title, tags) || holdsAny(v.pictureName, attributes) ||
        holdsAny(v.soundName, attributes) || holdsAny(v.loop, attributes))
        return 0;
    const HeadReadBack r = readPageHead(after);
    require(r.hasTitle && r.title == v.title, "the title reads back", after);
    // (A second sound, of either form, would stay and be read back once the first is gone.)
    if (html.count(QStringLiteral("<BG SOUND SRC="), Qt::CaseInsensitive) +
            html.count(QStringLiteral("<AUDIO SRC="), Qt::CaseInsensitive) <=
        1) {
        require(r.hasSound == v.sound, "the sound reads back", after);
        // An address goes without the blanks around it, which a browser drops anyway.
        qsizetype from = 0, to = v.soundName.size();
        while (from < to && isHtmlBlank(v.soundName[from]))
            ++from;
        while (to > from && isHtmlBlank(v.soundName[to - 1]))
            --to;
        if (v.sound)
            require(r.sound == v.soundName.mid(from, to - from) + QLatin1Char(' '), "the sound's name reads back",
                    after);
    }
    if (html.contains(QStringLiteral("<BODY TEXT"), Qt::CaseInsensitive) && before.hasVlink) {
        require(r.linkHtml == v.linkColour && r.vlinkHtml == v.vlinkColour, "the link colours read back", after);
        require(r.hasPicture == v.picture, "the picture reads back", after);
        if (v.picture)
            require(r.picture == v.pictureName + QLatin1Char(' '), "the picture's name reads back", after);
        if (v.vlinkColour.size() == 7)
            require(checkHeadRewritable(after, v.sound).isEmpty(), "the rewritten page can be edited again", after);
    }
    return 0;
}
