#include "ElementEdit.h"

#include "FormElement.h"
#include "LineBreakElement.h"
#include "LinkElement.h"
#include "ListEntry.h"
#include "PictureElement.h"
#include "RuleElement.h"
#include "TextElement.h"

namespace qv {

namespace {

void deleteExtent(TextStore &store, const Extent &extent)
{
    if (extent.found())
        store.replaceRange(extent.start, extent.length, QString());
}

template <typename Found> std::optional<ElementPlace> placeOf(const Found &found)
{
    if (!found)
        return std::nullopt;
    return ElementPlace{found->html, found->guide};
}

// Where the elements of every entry but line breaks stand: the places a line break is not.
void takenPlaces(const QStringList &entries, const QString &html, const QString &guide, QList<Extent> &htmlTaken,
                 QList<Extent> &guideTaken)
{
    for (const QString &entry : entries) {
        if (entryKind(entry) == ElementKind::LineBreak)
            continue;
        if (const auto place = locateElement(entry, html, guide)) {
            htmlTaken << place->html;
            guideTaken << place->guide;
        }
    }
}

} // namespace

std::optional<ElementPlace> locateElement(const QString &entry, const QString &html, const QString &guide,
                                          const QStringList &entries)
{
    switch (entryKind(entry)) {
    case ElementKind::Text: return placeOf(locateText(entry, html, guide));
    case ElementKind::Picture: return placeOf(locatePicture(entry, html, guide));
    case ElementKind::Link: return placeOf(locateLink(entry, html, guide));
    case ElementKind::HorizontalLine: return placeOf(locateRule(entry, html, guide));
    case ElementKind::MailForm: return placeOf(locateMailForm(entry, html, guide));
    case ElementKind::LineBreak: {
        QList<Extent> htmlTaken, guideTaken;
        takenPlaces(entries, html, guide, htmlTaken, guideTaken);
        return placeOf(locateLineBreak(html, guide, htmlTaken, guideTaken));
    }
    case ElementKind::None: break;
    }
    return std::nullopt;
}

RemoveResult removeElement(PageDocument &page, int index)
{
    if (index < 0 || index >= page.list().count())
        return RemoveResult::NotRemovable;
    const QString entry = page.list().entry(index);
    if (entryKind(entry) == ElementKind::None)
        return RemoveResult::NotRemovable;
    const auto place = locateElement(entry, page.htmlText(), page.guideText(), page.list().entries());
    if (!place)
        return RemoveResult::NotFound;
    // Each kind's extents say what goes with it: a picture, a line, a form and a line break take
    // their CR LF along, a text and a link leave theirs; a guide line leaves its CR LF, but a line
    // break's empty line goes whole.
    deleteExtent(page.html(), place->html);
    page.list().removeEntry(index);
    deleteExtent(page.guide(), place->guide);
    return RemoveResult::Removed;
}

} // namespace qv
