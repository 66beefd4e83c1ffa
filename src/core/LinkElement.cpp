/*
 * Turns the link dialog's fields into the three things the page holds for a link: an HTML line, a
 * guide line and a list entry. It also reads a link back from them. The entry's href and keyword
 * rebuild the opening comment and anchor that locateLink searches for, and the text between that
 * anchor and "</A>" is what parseLinkCaption splits back into caption or picture fields.
 * insertLink adds a new link and replaceLink swaps the selected one in place. The last three
 * functions read a page's link colour, a font size in points and the shape of an e-mail address.
 */
#include "LinkElement.h"

#include "ColourTable.h"
#include "HtmlValue.h"
#include "ListEntry.h"

#include <QCoreApplication>
#include <QStringView>

namespace qv {

namespace {

// Wraps the ALT text, the one picture value that is always written in quotes.
const QString Quote = QStringLiteral("\"");

const int LinkEntryPrefixLength = 6; // "Link: "

// Rebuilds the text linkFragment writes before the caption from an entry. The entry's value is
// already the href, with "mailto:" for an e-mail link, so it is used as it stands.
QString anchorOf(const KeywordSplit &split)
{
    return QStringLiteral("<!--") + split.keyword + QStringLiteral("--><A HREF=") + split.value + QStringLiteral(">");
}

bool isEmail(const LinkFields &link)
{
    return link.kind == LinkKind::Email;
}

// Tags open in the order centre, underline, italics, bold, and each closing tag is prepended, so
// they close in reverse: centred and bold gives "<CENTER><B><PRE><FONT
// ...>caption</FONT></PRE></B></CENTER>". parseLinkCaption's list of text openings matches these.
QString captionBody(const LinkFields &link)
{
    QString open, close;
    if (link.centered) {
        open += QStringLiteral("<CENTER>");
        close.prepend(QStringLiteral("</CENTER>"));
    }
    if (link.underlined) {
        open += QStringLiteral("<U>");
        close.prepend(QStringLiteral("</U>"));
    }
    if (link.italics) {
        open += QStringLiteral("<I>");
        close.prepend(QStringLiteral("</I>"));
    }
    if (link.bold) {
        open += QStringLiteral("<B>");
        close.prepend(QStringLiteral("</B>"));
    }
    // The face goes through bareOrQuoted, so a face with blanks is quoted, while the size is
    // written exactly as typed.
    return open + QStringLiteral("<PRE><FONT FACE=") + bareOrQuoted(link.face) + QStringLiteral(" SIZE=") + link.size +
           QStringLiteral(">") + link.caption + QStringLiteral("</FONT></PRE>") + close;
}

QString pictureBody(const LinkFields &link)
{
    // The spaced " = " forms and the quoted ALT make the fixed layout whose offsets
    // parseLinkCaption counts back.
    QString body = QStringLiteral("<IMG SRC = ") + link.pictureFile + QStringLiteral(" WIDTH = ") + link.width +
                   QStringLiteral(" HEIGHT = ") + link.height + QStringLiteral(" ALT = ") + Quote + link.alt + Quote +
                   QStringLiteral(" BORDER = ") + link.border + QStringLiteral(">");
    if (link.pictureCentered)
        body = QStringLiteral("<CENTER>") + body + QStringLiteral("</CENTER>");
    return body;
}

// Replaces a line of a store together with the line end behind it, so that the new
// text (which brings its own line end) leaves exactly one line end behind it.
void replaceLine(TextStore &store, const Extent &extent, const QString &replacement)
{
    // The extents located here stop before the line end, while the new text brings its own. Taking
    // the old CR LF too leaves exactly one; where none follows, as on a last line, the new text
    // adds it.
    int length = extent.length;
    if (store.text().mid(extent.start + length, 2) == CrLf)
        length += 2;
    store.replaceRange(extent.start, length, replacement);
}

} // namespace

LinkCheck validateLink(const LinkFields &link)
{
    // Checks run in this order and the first failure is returned. Picture fields are checked only
    // for a picture link, so a picture link lacking both file and keyword gives NoPicture.
    if (link.address.isEmpty())
        return LinkCheck::NoAddress;
    if (!link.usePicture && link.caption.isEmpty())
        return LinkCheck::NoCaption;
    if (link.usePicture) {
        if (link.pictureFile.isEmpty())
            return LinkCheck::NoPicture;
        if (link.height.isEmpty())
            return LinkCheck::NoHeight;
        if (link.width.isEmpty())
            return LinkCheck::NoWidth;
        if (link.border.isEmpty())
            return LinkCheck::NoBorder;
    }
    if (link.keyword.isEmpty())
        return LinkCheck::NoKeyword;
    return LinkCheck::Passed;
}

QString linkCheckMessage(LinkCheck check)
{
    switch (check) {
    case LinkCheck::Passed: return QString();
    case LinkCheck::NoAddress:
        return QCoreApplication::translate("qv::LinkElement", "Please Enter an Internet Address");
    case LinkCheck::NoCaption: return QCoreApplication::translate("qv::LinkElement", "Please Enter a Caption");
    case LinkCheck::NoPicture: return QCoreApplication::translate("qv::LinkElement", "Please Select a Picture");
    case LinkCheck::NoHeight:
        return QCoreApplication::translate("qv::LinkElement", "Please set a Height for your image");
    case LinkCheck::NoWidth: return QCoreApplication::translate("qv::LinkElement", "Please set a Width for your image");
    case LinkCheck::NoBorder:
        return QCoreApplication::translate("qv::LinkElement",
                                           "Please set a Border Size for your image\n                  (It can be 0)");
    case LinkCheck::NoKeyword: return QCoreApplication::translate("qv::LinkElement", "Please set a defining keyword");
    }
    return QString();
}

QString linkBody(const LinkFields &link)
{
    return link.usePicture ? pictureBody(link) : captionBody(link);
}

QString linkHref(const LinkFields &link)
{
    // Only an e-mail link gets "mailto:", and locateLink recognises e-mail links by this prefix in
    // the entry.
    return isEmail(link) ? QStringLiteral("mailto:") + link.address : link.address;
}

QString linkFragment(const LinkFields &link)
{
    return QStringLiteral("<!--") + link.keyword + QStringLiteral("--><A HREF=") + linkHref(link) +
           QStringLiteral(">") + linkBody(link) + QStringLiteral("</A>") + CrLf;
}

QString linkGuideLine(const LinkFields &link)
{
    // An e-mail link's guide line names the bare address without "mailto:", which is how
    // locateLink rebuilds it.
    return (isEmail(link) ? QStringLiteral("Email to ") : QStringLiteral("Link to ")) + link.address +
           QStringLiteral(", Keyword ") + link.keyword + CrLf;
}

QString linkEntry(const LinkFields &link)
{
    // The entry holds the href rather than the bare address, so an e-mail link's entry carries
    // "mailto:".
    return QStringLiteral("Link: ") + linkHref(link) + QStringLiteral(" Keyword: ") + link.keyword;
}

QString linkMarker(const QString &entry)
{
    const auto split = splitKeywordEntry(entry, LinkEntryPrefixLength);
    return split ? anchorOf(*split) : QString();
}

std::optional<LinkElement> locateLink(const QString &entry, const QString &html, const QString &guide)
{
    const auto split = splitKeywordEntry(entry, LinkEntryPrefixLength);
    if (!split)
        return std::nullopt;
    LinkElement e;
    e.href = split->value;
    e.keyword = split->keyword;
    // "mailto:" is seven characters, so mid(7) yields the bare address; the case-sensitive test
    // matches what linkHref writes.
    e.email = e.href.startsWith(QStringLiteral("mailto:"), Qt::CaseSensitive);
    e.address = e.email ? e.href.mid(7) : e.href;

    const QString anchor = anchorOf(*split);
    // Positions here count from 1, with 0 for not found, hence the m - 1 start below. Only the
    // first occurrence of the anchor is used.
    const qsizetype m = positionOf(html, anchor, 1);
    if (m == 0)
        return std::nullopt;
    const qsizetype z = positionOf(html, QStringLiteral("</A>"), m);
    // Example: in "<!--k--><A HREF=x>Hi</A>" the 18-character anchor is at m = 1 and "</A>" at z =
    // 21. The caption is therefore the 2 characters from 19, and the extent starts at 0 with
    // length 21 + 4 - 1 = 24, running through "</A>" but not its line end.
    const auto caption = z == 0 ? std::nullopt : charactersAt(html, m + anchor.size(), z - m - anchor.size());
    // The stretch up to "</A>" holds no marker: one there means that the link's own "</A>" is gone
    // and the end found belongs to another element, which must not go with it.
    if (!caption || caption->contains(u"<!--"))
        return std::nullopt;
    e.captionHtml = *caption;
    e.html = extentAt(m - 1, z + 4 - m);

    const QString line = e.email ? QStringLiteral("Email to ") + e.address : QStringLiteral("Link to ") + e.href;
    // The guide line is looked up as it was written, without its line end. When it is missing the
    // link is still returned, with the guide extent not found.
    e.guide = findGuideLine(guide, line + QStringLiteral(", Keyword ") + e.keyword);
    return e;
}

LinkCaption parseLinkCaption(const QString &captionHtml)
{
    const QString &c = captionHtml;
    // Returned when the caption has neither known shape or its pieces cannot be cut out: the whole
    // caption as text, with the other fields at their defaults.
    LinkCaption neither;
    neither.text = c;

    // Every opening captionBody can write starts with one of these. The test is case-sensitive, so
    // only captions in the exact form written here are taken apart.
    static const QStringView textStarts[] = {u"<CENTER><PRE>", u"<PRE>", u"<CENTER><B>", u"<CENTER><I>",
                                             u"<CENTER><U>",   u"<B>",   u"<I>",         u"<U>"};
    bool textCaption = false;
    for (QStringView s : textStarts)
        textCaption = textCaption || c.startsWith(s, Qt::CaseSensitive);

    if (textCaption) {
        LinkCaption r;
        r.kind = LinkCaption::Kind::Text;
        r.centered = c.startsWith(u"<CENTER>", Qt::CaseSensitive);
        const qsizetype face = positionOf(c, QStringLiteral("FACE="), 1);
        const qsizetype size = positionOf(c, QStringLiteral("SIZE="), 1);
        const qsizetype tagEnd = size == 0 ? 0 : positionOf(c, QStringLiteral(">"), size);
        const qsizetype fontEnd = tagEnd == 0 ? 0 : positionOf(c, QStringLiteral("</FONT>"), tagEnd);
        if (face == 0 || fontEnd == 0)
            return neither;
        // Offsets follow "FACE=value SIZE=value>". For "<PRE><FONT FACE=Arial SIZE=3>", FACE= is
        // at 12 and SIZE= at 23, giving 23 - 12 - 6 = 5 characters from 17 ("Arial"), and the size
        // is the 1 character from 28 up to ">" at 29.
        const auto faceValue = charactersAt(c, face + 5, size - face - 6);
        const auto sizeValue = charactersAt(c, size + 5, tagEnd - size - 5);
        const auto text = charactersAt(c, tagEnd + 1, fontEnd - tagEnd - 1);
        if (!faceValue || !sizeValue || !text)
            return neither;
        r.face = withoutQuotes(*faceValue);
        r.size = *sizeValue;
        r.text = *text;
        // Style flags are read from anywhere in the caption, in any case.
        r.bold = c.contains(u"<B>", Anycase);
        r.italics = c.contains(u"<I>", Anycase);
        r.underline = c.contains(u"<U>", Anycase);
        return r;
    }

    if (c.startsWith(u"<CENTER><IMG ", Qt::CaseSensitive) || c.startsWith(u"<IMG ", Qt::CaseSensitive)) {
        LinkCaption r;
        r.kind = LinkCaption::Kind::Picture;
        r.centered = c.startsWith(u"<CENTER>", Qt::CaseSensitive);
        // This is the length of "<IMG SRC = ", plus that of "<CENTER>" when centred; the file name
        // starts right after it.
        const qsizetype o = r.centered ? 19 : 11;
        const qsizetype wd = positionOf(c, QStringLiteral("WIDTH"), 1);
        const qsizetype ht = positionOf(c, QStringLiteral("HEIGHT"), 1);
        const qsizetype al = positionOf(c, QStringLiteral("ALT"), 1);
        const qsizetype bd = positionOf(c, QStringLiteral("BORDER"), 1);
        const qsizetype gt = bd == 0 ? 0 : positionOf(c, QStringLiteral(">"), bd);
        if (wd == 0 || ht == 0 || al == 0 || gt == 0)
            return neither;
        // Each length skips the fixed " = " parts and the quotes around ALT. For "<IMG SRC = a.gif
        // WIDTH = 10 ...", WIDTH is at 18, so the file is the 18 - 11 - 2 = 5 characters from 12.
        const auto file = charactersAt(c, o + 1, wd - o - 2);
        const auto width = charactersAt(c, wd + 8, ht - wd - 9);
        const auto height = charactersAt(c, ht + 9, al - ht - 10);
        const auto alt = charactersAt(c, al + 7, bd - al - 9);
        const auto border = charactersAt(c, bd + 9, gt - bd - 9);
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

void insertLink(PageDocument &page, const LinkFields &link)
{
    page.caretsToEnd();
    page.insertHtml(linkFragment(link));
    page.insertGuide(linkGuideLine(link));
    page.addListEntry(linkEntry(link));
    page.caretsToEnd();
}

bool replaceLink(PageDocument &page, const LinkFields &link)
{
    // Every check comes before the first change, so a false return leaves the page as it was.
    const int index = page.list().currentIndex();
    if (index < 0)
        return false;
    const std::optional<LinkElement> old = locateLink(page.list().entry(index), page.htmlText(), page.guideText());
    if (!old || !old->html.found())
        return false;

    replaceLine(page.html(), old->html, linkFragment(link));
    // A link whose guide line is gone still has its HTML and entry replaced, and the guide is then
    // left unchanged.
    if (old->guide.found())
        replaceLine(page.guide(), old->guide, linkGuideLine(link));
    // Removing and inserting at the same index keeps the entry's place in the list, and
    // setCurrentIndex selects it again.
    page.list().removeEntry(index);
    page.list().insertEntry(index, linkEntry(link));
    page.list().setCurrentIndex(index);
    page.caretsToEnd();
    return true;
}

std::optional<DisplayColour> pageLinkColour(const QString &html)
{
    // Takes the first "LINK=" in any case; the 7 characters after it, the length of a "#RRGGBB"
    // value, are read as the colour.
    const qsizetype at = html.indexOf(QStringLiteral("LINK="), 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    return colourDisplay(colourNameOfHtml(html.mid(at + 5, 7)));
}

std::optional<double> captionPreviewSize(const QString &size)
{
    // Font sizes 1 to 7 map to these points by index, so "3" gives points[2] = 12. Any other text,
    // such as "+1", "10" or the empty one, gives nothing.
    static const double points[] = {8.25, 9.75, 12, 13.5, 18, 24, 39.75};
    if (size.size() == 1 && size[0] >= QLatin1Char('1') && size[0] <= QLatin1Char('7'))
        return points[size[0].unicode() - '1'];
    return std::nullopt;
}

bool looksLikeEmailAddress(const QString &address)
{
    const qsizetype at = address.indexOf(u'@');
    if (at <= 0 || address.indexOf(u'@', at + 1) >= 0)
        return false;
    for (const QChar c : address)
        if (c.isSpace() || c == u':' || c == u'/')
            return false;
    const QStringView domain = QStringView(address).mid(at + 1);
    const qsizetype dot = domain.indexOf(u'.');
    return dot > 0 && !domain.endsWith(u'.') && !domain.contains(u"..");
}

} // namespace qv
