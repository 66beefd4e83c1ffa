#include "PageHeadEdit.h"

#include <QCoreApplication>

#include "HtmlValue.h"
#include "PageHead.h"

namespace qv {

namespace {

constexpr Qt::CaseSensitivity NoCase = Qt::CaseInsensitive;

// Where the head and the body tag lie in a page.
struct HeadLayout {
    int headEnd = 0;    // the head is [0, headEnd): up to the body tag, "</HEAD>" or the end
    int bodyStart = -1; // "<BODY TEXT"
    int bodyEnd = -1;   // the body tag's ">"
    int titleStart = -1;
    int titleEnd = -1;   // the "<" of the last "</TITLE>" on the line of the first one
    int soundStart = -1; // "<AUDIO SRC=" or "<BG SOUND SRC=" (its "<"; -1 when the page has none)
    int soundEnd = -1;   // the sound's last ">": the tag's, or that of "</AUDIO>" right behind it
    // The head's first sound tag never closes inside the head: no sound is read from it, and none
    // may be written beside it, where it would swallow the new one.
    bool soundLeftOpen = false;

    // The audio element; else the sound is the background-sound tag of pages written before it.
    bool audio = false;
    int srcStart = -1; // its file name, without its quotes
    int srcEnd = -1;
    int afterSrc = -1; // behind the name and its closing quote
    int tagEnd = -1;   // its start tag's own ">"

    // The page's HTML tag, before the head: "<HTML" and its ">"; -1 when the page has none.
    int htmlStart = -1;
    int htmlEnd = -1;
    int headClose = -1; // "</HEAD>" inside the head
    bool phoneLines = false;
};

int findIn(const QString &text, const QString &what, int from, int to)
{
    if (from < 0 || from > to)
        return -1;
    const int at = int(text.indexOf(what, from, NoCase));
    return at >= 0 && at + what.size() <= to ? at : -1;
}

// The audio element that starts at `at`: its file name (bare, or in double quotes), its tag's
// ">" and the "</AUDIO>" right behind it. A tag that never closes inside the head, or runs into
// another tag before it closes, is no sound.
void layoutAudio(const QString &html, int at, HeadLayout &l)
{
    int name = at + 11;
    int nameEnd = name;
    int rest = name;
    if (name < l.headEnd && html.at(name) == u'"') {
        ++name;
        nameEnd = findIn(html, QStringLiteral("\""), name, l.headEnd);
        if (nameEnd < 0)
            return;
        rest = nameEnd + 1;
    } else {
        while (nameEnd < l.headEnd && !isHtmlBlank(html.at(nameEnd)) && html.at(nameEnd) != u'>')
            ++nameEnd;
        rest = nameEnd;
    }
    const int tagEnd = findIn(html, QStringLiteral(">"), rest, l.headEnd);
    // A "<" before the tag's ">" starts another tag: this one was left open.
    if (tagEnd < 0 || findIn(html, QStringLiteral("<"), rest, tagEnd) >= 0)
        return;
    l.soundStart = at;
    l.audio = true;
    l.srcStart = name;
    l.srcEnd = nameEnd;
    l.afterSrc = rest;
    l.tagEnd = tagEnd;
    const bool closed =
        tagEnd + 9 <= l.headEnd && QStringView(html).mid(tagEnd + 1, 8).compare(u"</AUDIO>", NoCase) == 0;
    l.soundEnd = closed ? tagEnd + 8 : tagEnd;
}

HeadLayout layoutOf(const QString &html)
{
    HeadLayout l;
    l.bodyStart = int(html.indexOf(QLatin1String("<BODY TEXT"), 0, NoCase));
    if (l.bodyStart >= 0) {
        l.bodyEnd = int(html.indexOf(QLatin1Char('>'), l.bodyStart));
        if (l.bodyEnd < 0)
            l.bodyStart = -1;
    }
    if (l.bodyStart >= 0) {
        l.headEnd = l.bodyStart;
    } else {
        const int headClose = int(html.indexOf(QLatin1String("</HEAD>"), 0, NoCase));
        l.headEnd = headClose >= 0 ? headClose : int(html.size());
    }
    l.titleStart = findIn(html, QStringLiteral("<TITLE>"), 0, l.headEnd);
    if (l.titleStart >= 0)
        l.titleEnd = findIn(html, QStringLiteral("</TITLE>"), l.titleStart + 7, l.headEnd);
    if (l.titleEnd < 0) {
        l.titleStart = -1;
    } else {
        // A title may hold "</TITLE>" itself: the title runs to the last one on its line.
        const int lineEnd = int(html.indexOf(CrLf, l.titleEnd));
        const int last = int(html.lastIndexOf(
            QStringLiteral("</TITLE>"), std::min(lineEnd < 0 ? int(html.size()) : lineEnd, l.headEnd) - 8, NoCase));
        l.titleEnd = std::max(l.titleEnd, last);
    }
    l.headClose = findIn(html, QStringLiteral("</HEAD>"), 0, l.headEnd);
    l.phoneLines = findIn(html, QStringLiteral("<META NAME=\"viewport\""), 0, l.headEnd) >= 0;
    // The HTML tag opens the page, before "<HEAD>" and any title.
    const int headOpen = findIn(html, QStringLiteral("<HEAD>"), 0, l.headEnd);
    const int htmlTo = headOpen >= 0 ? headOpen : (l.titleStart >= 0 ? l.titleStart : l.headEnd);
    for (int at = findIn(html, QStringLiteral("<HTML"), 0, htmlTo); at >= 0;
         at = findIn(html, QStringLiteral("<HTML"), at + 1, htmlTo)) {
        const QChar next = at + 5 < html.size() ? html.at(at + 5) : QChar();
        if (next != u'>' && !isHtmlBlank(next))
            continue;
        const int end = findIn(html, QStringLiteral(">"), at, htmlTo);
        if (end >= 0) {
            l.htmlStart = at;
            l.htmlEnd = end;
        }
        break;
    }
    // The sound tag stands below the title; a title can't hold it.
    const int soundFrom = l.titleEnd >= 0 ? l.titleEnd + 8 : 0;
    const int oldTag = findIn(html, QStringLiteral("<BG SOUND SRC="), soundFrom, l.headEnd);
    const int audio = findIn(html, QStringLiteral("<AUDIO SRC="), soundFrom, l.headEnd);
    if (audio >= 0 && (oldTag < 0 || audio < oldTag)) {
        layoutAudio(html, audio, l);
    } else if (oldTag >= 0) {
        const int tagEnd = findIn(html, QStringLiteral(">"), oldTag + 14, l.headEnd);
        if (tagEnd >= 0 && findIn(html, QStringLiteral("<"), oldTag + 14, tagEnd) < 0) {
            l.soundStart = oldTag;
            l.soundEnd = tagEnd;
        }
    }
    l.soundLeftOpen = (audio >= 0 || oldTag >= 0) && l.soundStart < 0;
    return l;
}

// Where a new sound tag goes: at the start of the line below the title line, which must lie
// inside the head so that the tag neither splits a tag nor lands where the read-back can't find it.
// -1 when the head has no such place.
int soundTagPlace(const QString &html, const HeadLayout &l)
{
    if (l.titleEnd < 0)
        return -1;
    const int lineEnd = int(html.indexOf(CrLf, l.titleEnd + 8));
    if (lineEnd < 0 || lineEnd + 2 > l.headEnd)
        return -1;
    // A tag left open on the title line, or a quoted value in a tag there that never closes, would
    // run on into the new one.
    bool open = false;
    bool quoted = false;
    for (const QChar c : QStringView(html).mid(l.titleEnd + 8, lineEnd - l.titleEnd - 8)) {
        if (quoted) {
            quoted = c != QLatin1Char('"');
            continue;
        }
        if (c == QLatin1Char('<') && open)
            return -1;
        if (c == QLatin1Char('"') && open)
            quoted = true;
        else if (c == QLatin1Char('<') || c == QLatin1Char('>'))
            open = c == QLatin1Char('<');
    }
    return open || quoted ? -1 : lineEnd + 2;
}

// Does an audio tag's attributes, after its file name, hold LOOP?
bool hasLoopAttribute(QStringView attributes)
{
    for (qsizetype at = attributes.indexOf(u"LOOP", 0, NoCase); at >= 0;
         at = attributes.indexOf(u"LOOP", at + 1, NoCase)) {
        const qsizetype after = at + 4;
        const bool startsName = at > 0 && isHtmlBlank(attributes.at(at - 1));
        const bool endsName = after == attributes.size() || isHtmlBlank(attributes.at(after)) ||
                              attributes.at(after) == u'=' || attributes.at(after) == u'/';
        if (startsName && endsName)
            return true;
    }
    return false;
}

// The value of an attribute inside [from, to): the text up to the next blank or the end.
QString attributeValue(const QString &html, const QString &name, int from, int to, int *at = nullptr)
{
    int pos = from;
    for (;;) {
        pos = findIn(html, name, pos, to);
        // "LINK=" must not be read inside "VLINK=".
        if (pos < 0 || pos == 0 || html.at(pos - 1) == QLatin1Char(' '))
            break;
        ++pos;
    }
    if (at)
        *at = pos;
    if (pos < 0)
        return QString();
    const int start = pos + int(name.size());
    int end = start;
    while (end < to && html.at(end) != QLatin1Char(' '))
        ++end;
    return html.mid(start, end - start);
}

// The length of a guide line from its start up to its line end. A line the program wrote,
// "Background Image - " and the name, ends exactly where the name read back from the page ends;
// one edited by hand or naming another file is replaced or deleted whole all the same, and the
// next line is never reached.
int guideLineLength(const QString &guide, int at)
{
    const int lineEnd = int(guide.indexOf(CrLf, at));
    return (lineEnd < 0 ? int(guide.size()) : lineEnd) - at;
}

// The first line that starts with the marker. The program writes its background lines as whole
// lines; the same words inside another line (a text that mentions them) are that line's own.
int lineStartingWith(const QString &guide, const QString &marker)
{
    int at = int(guide.indexOf(marker, 0, NoCase));
    while (at > 0 && QStringView(guide).mid(at - 2, 2) != CrLf)
        at = int(guide.indexOf(marker, at + 1, NoCase));
    return at;
}

void rewriteGuideLine(PageDocument &page, const QString &marker, bool ticked, const QString &name)
{
    const QString guide = page.guideText();
    const int at = lineStartingWith(guide, marker);
    const QString line = marker + QLatin1Char(' ') + name;
    if (ticked) {
        if (at >= 0)
            page.guide().replaceRange(at, guideLineLength(guide, at), line);
        else
            page.guide().replaceRange(0, 0, line + CrLf);
    } else if (at >= 0) {
        int length = guideLineLength(guide, at);
        if (guide.mid(at + length, 2) == CrLf)
            length += 2;
        page.guide().replaceRange(at, length, QString());
    }
}

// Where the LANG attribute of the HTML tag stands: from its blank through its value, and where the
// value starts. Without one, start is -1.
struct LanguageAttribute {
    int start = -1;
    int valueStart = -1;
    int end = -1; // behind the value
};

LanguageAttribute languageAttribute(const QString &html, const HeadLayout &l)
{
    LanguageAttribute a;
    if (l.htmlStart < 0)
        return a;
    for (int at = findIn(html, QStringLiteral("LANG="), l.htmlStart, l.htmlEnd); at >= 0;
         at = findIn(html, QStringLiteral("LANG="), at + 1, l.htmlEnd)) {
        if (!isHtmlBlank(html.at(at - 1)))
            continue; // "XML:LANG=" and the like are another attribute
        a.start = at - 1;
        a.valueStart = at + 5;
        int end = a.valueStart;
        if (end < l.htmlEnd && html.at(end) == u'"') {
            const int close = findIn(html, QStringLiteral("\""), end + 1, l.htmlEnd);
            end = close >= 0 ? close + 1 : l.htmlEnd;
        } else {
            while (end < l.htmlEnd && !isHtmlBlank(html.at(end)))
                ++end;
        }
        a.end = end;
        break;
    }
    return a;
}

// Gives the page this language (none when empty): in its HTML tag, which is added as the page's
// first line when a language is given to a page without one.
void rewriteLanguage(TextStore &store, const QString &html, const HeadLayout &l, const QString &language)
{
    const bool given = isLanguageTag(language);
    if (l.htmlStart < 0) {
        if (given)
            store.replaceRange(0, 0, languageLine(language) + CrLf);
        return;
    }
    const LanguageAttribute a = languageAttribute(html, l);
    // A language the page already names (also one written by hand in another form) stays as it stands.
    if (a.start >= 0 && withoutQuotes(QStringView(html).mid(a.valueStart, a.end - a.valueStart)) == language)
        return;
    const QString attribute = given ? QStringLiteral(" LANG=") + language : QString();
    if (a.start >= 0)
        store.replaceRange(a.start, a.end - a.start, attribute);
    else if (given)
        store.replaceRange(l.htmlEnd, 0, attribute);
}

} // namespace

HeadReadBack readPageHead(const QString &html)
{
    HeadReadBack r;
    const HeadLayout l = layoutOf(html);
    if (l.titleStart >= 0) {
        r.hasTitle = true;
        r.title = html.mid(l.titleStart + 7, l.titleEnd - l.titleStart - 7);
    }
    if (l.bodyStart >= 0) {
        const int tagEnd = l.bodyEnd; // the ">" itself is no part of a value
        int linkAt = -1;
        const QString link = attributeValue(html, QStringLiteral("LINK="), l.bodyStart, tagEnd, &linkAt);
        r.hasLink = linkAt >= 0;
        r.linkHtml = link;
        int vlinkAt = -1;
        const QString vlink = attributeValue(html, QStringLiteral("VLINK="), l.bodyStart, tagEnd, &vlinkAt);
        r.hasVlink = vlinkAt >= 0;
        r.vlinkHtml = vlink;
        const int b = findIn(html, QStringLiteral("BACKGROUND="), l.bodyStart, tagEnd);
        if (b >= 0) {
            // The name runs up to " LINK=" (or the tag's end) and keeps the blank before it.
            int k = findIn(html, QStringLiteral(" LINK="), b, tagEnd);
            int end = k >= 0 ? k + 1 : tagEnd;
            r.hasPicture = true;
            r.picture = html.mid(b + 11, end - b - 11);
        }
    }
    if (l.audio) {
        // The name keeps the blank behind it, as the background-sound tag's name does.
        r.hasSound = true;
        const QStringView name = QStringView(html).mid(l.srcStart, l.srcEnd - l.srcStart);
        const bool quoted = l.srcStart > l.soundStart + 11;
        r.sound = quoted ? unquoted(name) : name.toString();
        if (l.afterSrc < l.tagEnd && isHtmlBlank(html.at(l.afterSrc)))
            r.sound += QLatin1Char(' ');
        r.loopsForever = hasLoopAttribute(QStringView(html).mid(l.afterSrc, l.tagEnd - l.afterSrc));
    } else if (l.soundStart >= 0) {
        const int o = findIn(html, QStringLiteral("LOOP="), l.soundStart, l.soundEnd);
        const int end = o >= 0 ? o : l.soundEnd;
        r.hasSound = true;
        r.sound = html.mid(l.soundStart + 14, end - l.soundStart - 14);
        r.loopsForever = findIn(html, QStringLiteral("LOOP=infinite"), l.soundStart, l.soundEnd + 1) >= 0;
    }
    r.hasPhoneLines = l.phoneLines;
    if (const LanguageAttribute a = languageAttribute(html, l); a.start >= 0)
        r.language = withoutQuotes(QStringView(html).mid(a.valueStart, a.end - a.valueStart));
    return r;
}

QString checkHeadRewritable(const QString &html, bool addsSound)
{
    const HeadLayout l = layoutOf(html);
    if (l.titleStart < 0)
        return QCoreApplication::translate(
            "qv::PageHeadEdit", "The page has no title tag (<TITLE> ... </TITLE>) in its head, so its title and "
                                "background can't be changed here.\nThe page was left as it was.");
    if (addsSound && l.soundLeftOpen)
        return QCoreApplication::translate(
            "qv::PageHeadEdit", "The page's head leaves a background sound tag open (no \">\" closes it before the "
                                "next tag or the body tag), so the sound can't be changed here.\nThe page was left as "
                                "it was.");
    if (addsSound && l.soundStart < 0 && soundTagPlace(html, l) < 0)
        return QCoreApplication::translate(
            "qv::PageHeadEdit",
            "A background sound is added on the line below the page's title, and this page's "
            "head has no such line (the title line runs into the body tag, has no line end or "
            "leaves a tag or a quoted value open), so the sound can't be added here.\nThe page was left as it was.");
    if (l.bodyStart >= 0) {
        int vlinkAt = -1;
        const QString vlink = attributeValue(html, QStringLiteral("VLINK="), l.bodyStart, l.bodyEnd, &vlinkAt);
        if (vlinkAt < 0)
            return QCoreApplication::translate(
                "qv::PageHeadEdit", "The page's body tag has no visited link colour (VLINK=), so its colours can't "
                                    "be changed here.\nThe page was left as it was.");
        if (vlinkAt + 6 + 7 != l.bodyEnd)
            return QCoreApplication::translate(
                "qv::PageHeadEdit", "The page's body tag does not end with a visited link colour of the form "
                                    "VLINK=#RRGGBB, so its colours can't be changed here.\nThe page was left as it "
                                    "was.");
    }
    return QString();
}

void rewritePageHead(PageDocument &page, const HeadRewrite &v)
{
    TextStore &html = page.html();

    HeadLayout l = layoutOf(page.htmlText());
    if (l.titleStart >= 0)
        html.replaceRange(l.titleStart, l.titleEnd + 8 - l.titleStart,
                          QStringLiteral("<TITLE>") + v.title + QStringLiteral("</TITLE>"));

    l = layoutOf(page.htmlText());
    const QString tag = soundElement(v.soundName, v.loop == QLatin1String("infinite"));
    if (v.sound) {
        if (l.soundStart >= 0)
            html.replaceRange(l.soundStart, l.soundEnd + 1 - l.soundStart, tag);
        else if (const int place = soundTagPlace(page.htmlText(), l); place >= 0)
            html.replaceRange(place, 0, tag + CrLf);
    } else if (l.soundStart >= 0) {
        // The tag goes; its line end stays, leaving an empty line in the head.
        html.replaceRange(l.soundStart, l.soundEnd + 1 - l.soundStart, QString());
    }

    l = layoutOf(page.htmlText());
    if (l.bodyStart >= 0)
        html.replaceRange(l.bodyStart, l.bodyEnd + 1 - l.bodyStart,
                          bodyTag(v.textColour, v.backColour, v.picture, v.pictureName, v.linkColour, v.vlinkColour));

    // A page written before the phone lines gains them at the end of its head.
    l = layoutOf(page.htmlText());
    if (!l.phoneLines && l.headClose >= 0) {
        const bool lineStart = l.headClose == 0 || page.htmlText().at(l.headClose - 1) == u'\n';
        html.replaceRange(l.headClose, 0, (lineStart ? QString() : CrLf) + phoneHeadLines());
    }

    l = layoutOf(page.htmlText());
    rewriteLanguage(html, page.htmlText(), l, v.language);

    rewriteGuideLine(page, QStringLiteral("Background Image -"), v.picture, v.pictureName);
    rewriteGuideLine(page, QStringLiteral("Background Sound -"), v.sound, v.soundName);
    page.caretsToEnd();
}

} // namespace qv
