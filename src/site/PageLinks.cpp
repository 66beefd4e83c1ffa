/*
 * Finds the addresses in a page's HTML and sorts them by kind. forEachTag scans the text once,
 * passing over comments, closing tags and the insides of scripts and styles, and hands each
 * opening tag's name, extent and attributes to a visitor; pageLinksOf and hasViewportMeta are two
 * such visitors. Positions are offsets into the whole HTML, not into the tag. The address helpers
 * judge a value alone: its scheme tells web and in-page addresses apart, and fileOfAddress turns a
 * local one into a path.
 */
#include "PageLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace qv {

namespace {

// Letters, digits and "-", "_", ":", "." continue a tag name, so "<IMG/>" names IMG.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

// Offsets are into the whole HTML; a quoted value starts behind its quote, and an attribute
// without "=" has an empty value placed just behind its name.
struct Attribute {
    QStringView name;
    qsizetype valueStart = 0;
    qsizetype valueLength = 0;
};

// Reads the attributes of the tag whose name ends at `at`, up to its ">" (or the end of the
// text); gives where the tag ends (behind the ">").
qsizetype readAttributes(QStringView html, qsizetype at, QList<Attribute> &attributes)
{
    const qsizetype n = html.size();
    qsizetype i = at;
    // Slashes count as spaces, so "<BR/>" closes cleanly. In <IMG SRC=tree.gif ALT="a tree">, SRC
    // gets the bare value tree.gif, ended by the space, and ALT the quoted value a tree.
    while (i < n) {
        while (i < n && (html[i].isSpace() || html[i] == u'/'))
            ++i;
        if (i >= n)
            return n;
        if (html[i] == u'>')
            return i + 1;
        const qsizetype nameStart = i;
        while (i < n && !html[i].isSpace() && html[i] != u'=' && html[i] != u'>')
            ++i;
        Attribute a;
        a.name = html.mid(nameStart, i - nameStart);
        qsizetype j = i;
        while (j < n && html[j].isSpace())
            ++j;
        if (j < n && html[j] == u'=') {
            ++j;
            while (j < n && html[j].isSpace())
                ++j;
            if (j < n && (html[j] == u'"' || html[j] == u'\'')) {
                const QChar quote = html[j];
                // A quote with no partner runs the value, and the tag, to the end of the text; a
                // ">" inside quotes does not end the tag.
                qsizetype end = html.indexOf(quote, j + 1);
                if (end < 0)
                    end = n;
                a.valueStart = j + 1;
                a.valueLength = end - j - 1;
                i = qMin(end + 1, n);
            } else {
                qsizetype end = j;
                while (end < n && !html[end].isSpace() && html[end] != u'>')
                    ++end;
                a.valueStart = j;
                a.valueLength = end - j;
                i = end;
            }
        } else {
            a.valueStart = i;
            a.valueLength = 0;
        }
        attributes.append(a);
    }
    return n;
}

bool named(QStringView name, QStringView what)
{
    return name.compare(what, Qt::CaseInsensitive) == 0;
}

// Scripts and styles hold text that is no tags: skips to behind their closing tag.
qsizetype skipRawText(QStringView html, qsizetype from, QStringView tagName)
{
    // With no closing tag the rest of the text is skipped; otherwise the scan resumes at its "<",
    // which forEachTag then passes over as a closing tag.
    const QString close = QStringLiteral("</") + tagName.toString();
    const qsizetype end = html.indexOf(close, from, Qt::CaseInsensitive);
    return end < 0 ? html.size() : end;
}

// The attribute list is reused for every tag, so what visit gets holds only while it runs.
template <typename Visit> void forEachTag(QStringView html, Visit visit)
{
    const qsizetype n = html.size();
    qsizetype i = 0;
    QList<Attribute> attributes;
    while (i < n) {
        const qsizetype lt = html.indexOf(u'<', i);
        if (lt < 0 || lt + 1 >= n)
            return;
        if (html.mid(lt, 4) == u"<!--") {
            const qsizetype end = html.indexOf(u"-->", lt + 4);
            if (end < 0)
                return;
            i = end + 3;
            continue;
        }
        // Closing tags, "<!DOCTYPE" and a lone "<" in text are passed over.
        if (!html[lt + 1].isLetter()) {
            i = lt + 1;
            continue;
        }
        qsizetype e = lt + 1;
        while (e < n && isNameChar(html[e]))
            ++e;
        const QStringView name = html.mid(lt + 1, e - lt - 1);
        attributes.clear();
        const qsizetype end = readAttributes(html, e, attributes);
        visit(name, lt, end, attributes);
        i = end;
        if (named(name, u"script") || named(name, u"style"))
            i = skipRawText(html, i, name);
    }
}

} // namespace

QList<PageLink> pageLinksOf(QStringView html)
{
    static const struct {
        QStringView tag;
        QStringView attribute;
        PageLink::Use use;
    } uses[] = {
        {u"img", u"src", PageLink::Use::Picture},  {u"body", u"background", PageLink::Use::Background},
        {u"audio", u"src", PageLink::Use::Sound},  {u"bgsound", u"src", PageLink::Use::Sound},
        {u"source", u"src", PageLink::Use::Sound}, {u"embed", u"src", PageLink::Use::Embedded},
        {u"a", u"href", PageLink::Use::Link},      {u"form", u"action", PageLink::Use::FormTarget},
    };
    QList<PageLink> links;
    forEachTag(html, [&](QStringView name, qsizetype start, qsizetype end, const QList<Attribute> &attributes) {
        for (const auto &u : uses) {
            if (!named(name, u.tag))
                continue;
            for (const Attribute &a : attributes) {
                if (!named(a.name, u.attribute))
                    continue;
                PageLink link;
                link.use = u.use;
                link.tagName = name.toString();
                link.tagStart = start;
                link.tagLength = end - start;
                link.valueStart = a.valueStart;
                link.valueLength = a.valueLength;
                // A valueless attribute gives an empty value, which isInPageAddress counts as
                // leading nowhere.
                link.value = html.mid(a.valueStart, a.valueLength).toString();
                links.append(link);
                break; // the first of an attribute counts, as in a browser
            }
        }
    });
    return links;
}

bool hasViewportMeta(QStringView html)
{
    bool found = false;
    forEachTag(html, [&](QStringView name, qsizetype, qsizetype, const QList<Attribute> &attributes) {
        // After a find, later tags are passed over, though the scan still runs to the end of the
        // text.
        if (found || !named(name, u"meta"))
            return;
        for (const Attribute &a : attributes)
            if (named(a.name, u"name") && named(html.mid(a.valueStart, a.valueLength).trimmed(), u"viewport"))
                found = true;
    });
    return found;
}

namespace {

// The scheme in front of an address, without its ":"; empty when there is none. A single letter
// is a drive ("C:\photos\tree.gif"), no scheme.
QStringView schemeOf(QStringView address)
{
    const qsizetype colon = address.indexOf(u':');
    if (colon < 2)
        return {};
    if (!address[0].isLetter() || address[0].unicode() > 127)
        return {};
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = address[i];
        if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.'))
            return {};
    }
    return address.left(colon);
}

} // namespace

bool isInPageAddress(QStringView address)
{
    const QStringView a = address.trimmed();
    if (a.isEmpty() || a.startsWith(u'#'))
        return true;
    const QStringView scheme = schemeOf(a);
    return named(scheme, u"javascript") || named(scheme, u"data") || named(scheme, u"about");
}

bool isWebAddress(QStringView address)
{
    const QStringView a = address.trimmed();
    const QStringView scheme = schemeOf(a);
    // Every other scheme counts as the web; "file:" is local, and no scheme means a path beside
    // the page.
    if (scheme.isEmpty() || isInPageAddress(a) || named(scheme, u"file"))
        return false;
    return true;
}

AddressParts splitAddress(const QString &address)
{
    const QString a = address.trimmed();
    qsizetype cut = a.size();
    // "pics/a.gif?v=2#top" gives "pics/a.gif" and "?v=2#top".
    for (QChar c : {QChar(u'#'), QChar(u'?')}) {
        const qsizetype at = a.indexOf(c);
        if (at >= 0)
            cut = qMin(cut, at);
    }
    return {a.left(cut), a.mid(cut)};
}

QString fileOfAddress(const QString &address, const QString &pageFolder)
{
    QString path = splitAddress(address).path;
    // A "file:" address goes through QUrl; any other has its "%XX" read as UTF-8 bytes, so
    // My%20Tree.gif becomes My Tree.gif.
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    else
        path = QUrl::fromPercentEncoding(path.toUtf8());
    // Backslashes become slashes; a relative path joins pageFolder, so "../pics/a.gif" from
    // "/site/pages" gives "/site/pics/a.gif".
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(QDir(pageFolder).absoluteFilePath(path));
}

} // namespace qv
