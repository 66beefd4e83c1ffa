#include "LinkElement.h"

#include "ColourTable.h"
#include "ElementLookup.h"
#include "HtmlValue.h"

namespace qv {

namespace {

const QString Quote = QStringLiteral("\"");

bool isEmail(const LinkFields &link)
{
    return link.kind == LinkKind::Email;
}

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
    return open + QStringLiteral("<PRE><FONT FACE=") + bareOrQuoted(link.face) + QStringLiteral(" SIZE=") + link.size +
           QStringLiteral(">") + link.caption + QStringLiteral("</FONT></PRE>") + close;
}

QString pictureBody(const LinkFields &link)
{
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
    int length = extent.length;
    if (store.text().mid(extent.start + length, 2) == CrLf)
        length += 2;
    store.replaceRange(extent.start, length, replacement);
}

} // namespace

LinkCheck validateLink(const LinkFields &link)
{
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
    case LinkCheck::NoAddress: return QStringLiteral("Please Enter an Internet Address");
    case LinkCheck::NoCaption: return QStringLiteral("Please Enter a Caption");
    case LinkCheck::NoPicture: return QStringLiteral("Please Select a Picture");
    case LinkCheck::NoHeight: return QStringLiteral("Please set a Height for your image");
    case LinkCheck::NoWidth: return QStringLiteral("Please set a Width for your image");
    case LinkCheck::NoBorder:
        return QStringLiteral("Please set a Border Size for your image\n                  (It can be 0)");
    case LinkCheck::NoKeyword: return QStringLiteral("Please set a defining keyword");
    }
    return QString();
}

QString linkBody(const LinkFields &link)
{
    return link.usePicture ? pictureBody(link) : captionBody(link);
}

QString linkHref(const LinkFields &link)
{
    return isEmail(link) ? QStringLiteral("mailto:") + link.address : link.address;
}

QString linkFragment(const LinkFields &link)
{
    return QStringLiteral("<!--") + link.keyword + QStringLiteral("--><A HREF=") + linkHref(link) +
           QStringLiteral(">") + linkBody(link) + QStringLiteral("</A>") + CrLf;
}

QString linkGuideLine(const LinkFields &link)
{
    return (isEmail(link) ? QStringLiteral("Email to ") : QStringLiteral("Link to ")) + link.address +
           QStringLiteral(", Keyword ") + link.keyword + CrLf;
}

QString linkEntry(const LinkFields &link)
{
    return QStringLiteral("Link: ") + linkHref(link) + QStringLiteral(" Keyword: ") + link.keyword;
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
    const int index = page.list().currentIndex();
    if (index < 0)
        return false;
    const std::optional<LinkElement> old = locateLink(page.list().entry(index), page.htmlText(), page.guideText());
    if (!old || !old->html.found())
        return false;

    replaceLine(page.html(), old->html, linkFragment(link));
    if (old->guide.found())
        replaceLine(page.guide(), old->guide, linkGuideLine(link));
    page.list().removeEntry(index);
    page.list().insertEntry(index, linkEntry(link));
    page.list().setCurrentIndex(index);
    page.caretsToEnd();
    return true;
}

std::optional<DisplayColour> pageLinkColour(const QString &html)
{
    const qsizetype at = html.indexOf(QStringLiteral("LINK="), 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    return colourDisplay(colourNameOfHtml(html.mid(at + 5, 7)));
}

std::optional<double> captionPreviewSize(const QString &size)
{
    static const double points[] = {8.25, 9.75, 12, 13.5, 18, 24, 39.75};
    if (size.size() == 1 && size[0] >= QLatin1Char('1') && size[0] <= QLatin1Char('7'))
        return points[size[0].unicode() - '1'];
    return std::nullopt;
}

} // namespace qv
