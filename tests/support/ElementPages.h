#pragma once

// Pages assembled from elements in the forms the element dialogs write, remembering where
// every element went: fixtures for the lookups' tests and benchmarks.

#include "ColourTable.h"
#include "ElementSearch.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace qv::pages {

inline const QString CrLf = QStringLiteral("\r\n");

// The head and body tag that the Start Up wizard writes for the default colours.
inline QString head(const QString &title = QStringLiteral("My Page"))
{
    return QStringLiteral("<HEAD>\r\n<TITLE>") + title +
           QStringLiteral(
               "</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF LINK=#008000 VLINK=#FF0000>\r\n");
}

struct Text {
    QString text;
    QString face = QStringLiteral("Times New Roman");
    QString colourName = QStringLiteral("Black"); // as typed in the colour box
    QString size = QStringLiteral("4");
    bool bold = false;
    bool italics = false;
    bool underline = false;
    bool centered = false;
    bool flashing = false;
    bool hasComment = false;
    QString comment;

    QString colourHtml() const { return qv::colourHtml(colourName); }

    QString fragment() const
    {
        QString f = QStringLiteral("<PRE><FONT FACE=") + face + QStringLiteral(" COLOR=") + colourHtml() +
                    QStringLiteral(" SIZE=") + size + QStringLiteral(">") + text;
        if (hasComment)
            f += QStringLiteral("<!--") + comment + QStringLiteral("-->");
        f += QStringLiteral("</FONT></PRE>");
        if (bold)
            f = QStringLiteral("<B>") + f + QStringLiteral("</B>");
        if (italics)
            f = QStringLiteral("<I>") + f + QStringLiteral("</I>");
        if (underline)
            f = QStringLiteral("<U>") + f + QStringLiteral("</U>");
        if (centered)
            f = QStringLiteral("<CENTER>") + f + QStringLiteral("</CENTER>");
        if (flashing)
            f = QStringLiteral("<BLINK>") + f + QStringLiteral("</BLINK>");
        return f;
    }
    // Where the ">" that closes the font tag stands in the fragment.
    int markerOffset() const
    {
        const int wraps =
            (flashing ? 7 : 0) + (centered ? 8 : 0) + (underline ? 3 : 0) + (italics ? 3 : 0) + (bold ? 3 : 0);
        return wraps + int((QStringLiteral("<PRE><FONT FACE=") + face + QStringLiteral(" COLOR=") + colourHtml() +
                            QStringLiteral(" SIZE=") + size)
                               .size());
    }
    QString guideLine() const
    {
        QString g = text;
        if (centered)
            g += QStringLiteral(" (Centered)");
        if (bold)
            g += QStringLiteral(" (Bold)");
        if (italics)
            g += QStringLiteral(" (Italics)");
        if (underline)
            g += QStringLiteral(" (Underline)");
        return g + QStringLiteral(" (") + size + QStringLiteral(") (") + colourName + QStringLiteral(") (") + face +
               QStringLiteral(")");
    }
    QString entry() const { return QStringLiteral("Text: ") + text; }
};

struct Picture {
    QString file = QStringLiteral("sun.gif");
    QString keyword = QStringLiteral("s1");
    QString width = QStringLiteral("40");
    QString height = QStringLiteral("30");
    QString alt = QStringLiteral("Sun");
    QString border = QStringLiteral("0");
    bool centered = false;

    // Without its line end.
    QString fragment() const
    {
        const QString img = QStringLiteral("<!--") + keyword + QStringLiteral("--><IMG SRC = ") + file +
                            QStringLiteral(" WIDTH = ") + width + QStringLiteral(" HEIGHT = ") + height +
                            QStringLiteral(" ALT = \"") + alt + QStringLiteral("\" BORDER = ") + border;
        return centered ? QStringLiteral("<CENTER>") + img + QStringLiteral("></CENTER>") : img + QStringLiteral(">");
    }
    QString guideLine() const
    {
        return QStringLiteral("Picture - ") + file + QStringLiteral(" (Height ") + height + QStringLiteral(", Width ") +
               width + QStringLiteral(", Keyword ") + keyword +
               (centered ? QStringLiteral(", Centered)") : QStringLiteral(")"));
    }
    QString entry() const { return QStringLiteral("Picture: ") + file + QStringLiteral(" Keyword: ") + keyword; }
};

// The styled caption of a link.
inline QString textCaption(const QString &face, const QString &size, const QString &text, bool bold = false,
                           bool italics = false, bool underline = false, bool centered = false)
{
    QString open, close;
    if (centered) {
        open += QStringLiteral("<CENTER>");
        close.prepend(QStringLiteral("</CENTER>"));
    }
    if (underline) {
        open += QStringLiteral("<U>");
        close.prepend(QStringLiteral("</U>"));
    }
    if (italics) {
        open += QStringLiteral("<I>");
        close.prepend(QStringLiteral("</I>"));
    }
    if (bold) {
        open += QStringLiteral("<B>");
        close.prepend(QStringLiteral("</B>"));
    }
    return open + QStringLiteral("<PRE><FONT FACE=") + face + QStringLiteral(" SIZE=") + size + QStringLiteral(">") +
           text + QStringLiteral("</FONT></PRE>") + close;
}

// The picture caption of a link.
inline QString pictureCaption(const QString &file, const QString &width, const QString &height, const QString &alt,
                              const QString &border, bool centered = false)
{
    const QString img = QStringLiteral("<IMG SRC = ") + file + QStringLiteral(" WIDTH = ") + width +
                        QStringLiteral(" HEIGHT = ") + height + QStringLiteral(" ALT = \"") + alt +
                        QStringLiteral("\" BORDER = ") + border;
    return centered ? QStringLiteral("<CENTER>") + img + QStringLiteral("></CENTER>") : img + QStringLiteral(">");
}

struct Link {
    QString address = QStringLiteral("page2.html"); // as typed, without the "mailto:" of an e-mail link
    bool email = false;
    QString keyword = QStringLiteral("next");
    QString caption = textCaption(QStringLiteral("Times New Roman"), QStringLiteral("4"), QStringLiteral("Next page"));

    QString href() const { return email ? QStringLiteral("mailto:") + address : address; }
    QString fragment() const
    {
        return QStringLiteral("<!--") + keyword + QStringLiteral("--><A HREF=") + href() + QStringLiteral(">") +
               caption + QStringLiteral("</A>");
    }
    QString guideLine() const
    {
        return (email ? QStringLiteral("Email to ") : QStringLiteral("Link to ")) + address +
               QStringLiteral(", Keyword ") + keyword;
    }
    QString entry() const { return QStringLiteral("Link: ") + href() + QStringLiteral(" Keyword: ") + keyword; }
};

// Where a piece went: 0-based start and length, as the lookups' extents count.
struct Span {
    int start = -1;
    int length = 0;
};

// A page built piece by piece, each element followed by its line end as the dialogs insert it.
struct Page {
    QString html = head();
    QString guide;
    QStringList entries;

    // Appends an element's fragment and line end; gives the fragment's place without the line end.
    Span addHtml(const QString &fragment)
    {
        const Span s{int(html.size()), int(fragment.size())};
        html += fragment + CrLf;
        return s;
    }
    Span addGuide(const QString &line)
    {
        const Span s{int(guide.size()), int(line.size())};
        guide += line + CrLf;
        return s;
    }
    template <typename Element> void add(const Element &e, Span *htmlAt = nullptr, Span *guideAt = nullptr)
    {
        const Span h = addHtml(e.fragment());
        const Span g = addGuide(e.guideLine());
        entries << e.entry();
        if (htmlAt)
            *htmlAt = h;
        if (guideAt)
            *guideAt = g;
    }
};

} // namespace qv::pages

// Extents in test data, and in the message of a comparison that fails.
Q_DECLARE_METATYPE(qv::Extent)

namespace qv {
inline char *toString(const Extent &e)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(e.start).arg(e.length));
}
} // namespace qv
