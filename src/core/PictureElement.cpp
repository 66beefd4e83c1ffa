#include "PictureElement.h"

#include "ListEntry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace qv {

namespace {

const int PictureEntryPrefixLength = 9; // "Picture: "

QString markerOf(const KeywordSplit &split)
{
    return QStringLiteral("<!--") + split.keyword + QStringLiteral("--><IMG SRC = ") + split.value;
}

} // namespace

std::optional<PictureRefusal> checkPicture(const PictureFields &fields)
{
    if (fields.file.isEmpty())
        return PictureRefusal{PictureField::File,
                              QCoreApplication::translate("qv::PictureElement", "Please Select a Picture")};
    if (fields.height.isEmpty())
        return PictureRefusal{PictureField::Height,
                              QCoreApplication::translate("qv::PictureElement", "Please Enter a Height")};
    if (fields.width.isEmpty())
        return PictureRefusal{PictureField::Width,
                              QCoreApplication::translate("qv::PictureElement", "Please Enter a Width")};
    if (fields.border.isEmpty())
        return PictureRefusal{PictureField::Border,
                              QCoreApplication::translate("qv::PictureElement", "Please Set a Border Width")};
    if (fields.keyword.isEmpty())
        return PictureRefusal{PictureField::Keyword,
                              QCoreApplication::translate("qv::PictureElement", "Please Set a Defining Keyword")};
    // The picture is found again by the words and places of its tag: a value that holds such a word, or
    // that is too long for the places, would leave a picture that can't be changed or removed.
    const auto foundAgain = [](const PictureFields &f) {
        return locatePicture(pictureEntry(f), pictureFragment(f) + QStringLiteral("\r\n"), QString()).has_value();
    };
    if (foundAgain(fields))
        return std::nullopt;
    PictureFields plain = fields;
    plain.alt.clear();
    if (foundAgain(plain))
        return PictureRefusal{
            PictureField::Caption,
            QCoreApplication::translate("qv::PictureElement",
                                        "Quorvin could not find this picture again with this caption. Please "
                                        "make it shorter, without the words \"alt\", \"height\" and "
                                        "\"border\" and without \">\".")};
    plain.keyword = QStringLiteral("k");
    if (foundAgain(plain))
        return PictureRefusal{
            PictureField::Keyword,
            QCoreApplication::translate("qv::PictureElement",
                                        "Quorvin could not find this picture again with this keyword. Please "
                                        "choose one without the words \"alt\", \"height\" and "
                                        "\"border\".")};
    return PictureRefusal{
        PictureField::File,
        QCoreApplication::translate("qv::PictureElement",
                                    "Quorvin could not find this picture again with this file name. Please "
                                    "give the picture's file a shorter name, without the words \"alt\", \"height\" "
                                    "and \"border\".")};
}

QString notAPictureMessage(const QString &file)
{
    return QCoreApplication::translate("qv::PictureElement", "\"%1\" is not a picture Quorvin can show.")
        .arg(QFileInfo(file).fileName());
}

QString pictureFragment(const PictureFields &fields)
{
    // The keyword's comment stands right in front of the image tag: it is how the picture is found again.
    QString fragment = QStringLiteral("<!--") + fields.keyword + QStringLiteral("--><IMG SRC = ") + fields.file +
                       QStringLiteral(" WIDTH = ") + fields.width + QStringLiteral(" HEIGHT = ") + fields.height +
                       QStringLiteral(" ALT = \"") + fields.alt + QStringLiteral("\" BORDER = ") + fields.border;
    if (fields.centered)
        return QStringLiteral("<CENTER>") + fragment + QStringLiteral("></CENTER>");
    return fragment + QStringLiteral(">");
}

QString pictureGuideLine(const PictureFields &fields)
{
    return QStringLiteral("Picture - ") + fields.file + QStringLiteral(" (Height ") + fields.height +
           QStringLiteral(", Width ") + fields.width + QStringLiteral(", Keyword ") + fields.keyword +
           (fields.centered ? QStringLiteral(", Centered)") : QStringLiteral(")"));
}

QString pictureEntry(const PictureFields &fields)
{
    return QStringLiteral("Picture: ") + fields.file + QStringLiteral(" Keyword: ") + fields.keyword;
}

QString pictureMarker(const QString &entry)
{
    const auto split = splitKeywordEntry(entry, PictureEntryPrefixLength);
    return split ? markerOf(*split) : QString();
}

std::optional<PictureElement> locatePicture(const QString &entry, const QString &html, const QString &guide)
{
    const auto split = splitKeywordEntry(entry, PictureEntryPrefixLength);
    if (!split)
        return std::nullopt;
    PictureElement e;
    e.file = split->value;
    e.keyword = split->keyword;
    const qsizetype kw = e.keyword.size();

    const qsizetype m = positionOf(html, markerOf(*split), 1);
    if (m == 0)
        return std::nullopt;

    // The attribute names must stand close behind the marker. A keyword and file longer together than
    // a short name's ("sun.gif", "s1") move the windows on by what they have more, so that a picture named
    // by a long address (in a folder of the page's folder) leaves its other values the room a short one has.
    const qsizetype past = std::max<qsizetype>(0, kw + e.file.size() - 9);
    const qsizetype alt = positionOf(html, QStringLiteral("ALT"), m + 1);
    const qsizetype height = positionOf(html, QStringLiteral("HEIGHT"), m + 1);
    const qsizetype border = positionOf(html, QStringLiteral("BORDER"), m + 1);
    const qsizetype tagEnd = positionOf(html, QStringLiteral(">"), m + kw + 7);
    if (height == 0 || height >= m + past + 75 || alt >= m + past + 85 || border >= m + past + 95 ||
        tagEnd >= m + past + 105)
        return std::nullopt;
    if (alt == 0 || border == 0)
        return std::nullopt; // nothing to read the caption and the border from

    const qsizetype widthStart = m + kw + e.file.size() + 27;
    const auto width = charactersAt(html, widthStart, height - 1 - widthStart);
    const auto heightValue = charactersAt(html, height + 9, alt - height - 10);
    const auto altValue = charactersAt(html, alt + 7, border - alt - 9);
    const qsizetype close = positionOf(html, QStringLiteral(">"), alt);
    const auto borderValue = close == 0 ? std::nullopt : charactersAt(html, border + 9, close - border - 9);
    if (!width || !heightValue || !altValue || !borderValue)
        return std::nullopt;
    e.width = *width;
    e.height = *heightValue;
    e.alt = *altValue;
    e.border = *borderValue;
    // Only the exact closing tag right behind the image marks a centred picture.
    e.centered = QStringView(html).mid(close, 9) == u"</CENTER>";

    // The values were read by position: they count only if the stretch they give is exactly
    // the picture's fragment and its line end, so that replacing it touches nothing else.
    const QString fragment = pictureFragment(e) + QStringLiteral("\r\n");
    const qsizetype start = e.centered ? m - 8 : m;
    if (start < 1 || !standsAt(html, start - 1, fragment))
        return std::nullopt;
    e.html = extentAt(start - 1, fragment.size());

    e.guide = findGuideLine(guide, pictureGuideLine(e));
    return e;
}

void insertPicture(PageDocument &page, const PictureFields &fields)
{
    page.insertHtml(pictureFragment(fields) + CrLf);
    page.insertGuide(pictureGuideLine(fields) + CrLf);
    page.addListEntry(pictureEntry(fields));
}

bool replacePicture(PageDocument &page, const PictureFields &fields)
{
    ListStore &list = page.list();
    const int index = list.currentIndex();
    if (index < 0 || index >= list.count())
        return false;
    // The old picture is found from its entry and the page as they stand, never from the fields.
    const auto old = locatePicture(list.entry(index), page.htmlText(), page.guideText());
    if (!old || !old->html.found())
        return false;

    // The guide line is replaced without its line end, so exactly one still follows it.
    page.replaceElement(index, old->html, pictureFragment(fields) + CrLf, old->guide, pictureGuideLine(fields),
                        pictureEntry(fields));
    return true;
}

} // namespace qv
