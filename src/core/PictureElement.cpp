#include "PictureElement.h"

#include "ElementLookup.h"

#include <QFileInfo>

namespace qv {

std::optional<PictureRefusal> checkPicture(const PictureFields &fields)
{
    if (fields.file.isEmpty())
        return PictureRefusal{PictureField::File, QStringLiteral("Please Select a Picture")};
    if (fields.height.isEmpty())
        return PictureRefusal{PictureField::Height, QStringLiteral("Please Enter a Height")};
    if (fields.width.isEmpty())
        return PictureRefusal{PictureField::Width, QStringLiteral("Please Enter a Width")};
    if (fields.border.isEmpty())
        return PictureRefusal{PictureField::Border, QStringLiteral("Please Set a Border Width")};
    if (fields.keyword.isEmpty())
        return PictureRefusal{PictureField::Keyword, QStringLiteral("Please Set a Defining Keyword")};
    return std::nullopt;
}

QString notAPictureMessage(const QString &file)
{
    return QLatin1Char('"') + QFileInfo(file).fileName() + QStringLiteral("\" is not a picture Quorvin can show.");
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

    page.html().replaceRange(old->html.start, old->html.length, pictureFragment(fields) + CrLf);
    list.removeEntry(index);
    list.insertEntry(index, pictureEntry(fields));
    list.setCurrentIndex(index);
    // The guide line is replaced without its line end, so exactly one still follows it.
    if (old->guide.found())
        page.guide().replaceRange(old->guide.start, old->guide.length, pictureGuideLine(fields));
    return true;
}

} // namespace qv
