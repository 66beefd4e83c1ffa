#include "ElementEdit.h"

#include "LinkElement.h"
#include "ListEntry.h"
#include "PictureElement.h"
#include "TextElement.h"

namespace qv {

namespace {

void deleteExtent(TextStore &store, const Extent &extent)
{
    if (extent.found())
        store.replaceRange(extent.start, extent.length, QString());
}

} // namespace

RemoveResult removeElement(PageDocument &page, int index)
{
    if (index < 0 || index >= page.list().count())
        return RemoveResult::NotRemovable;
    const QString entry = page.list().entry(index);
    const ElementKind kind = entryKind(entry);
    if (kind != ElementKind::Text && kind != ElementKind::Picture && kind != ElementKind::Link)
        return RemoveResult::NotRemovable;
    // Each text is read whole once, and kept until the deletions are done.
    const QString html = page.htmlText();
    const QString guide = page.guideText();

    switch (kind) {
    case ElementKind::Text: {
        const auto text = locateText(entry, html, guide);
        if (!text)
            return RemoveResult::NotFound;
        // A text element's guide goes first; the CR LF behind the fragment and the line stays.
        deleteExtent(page.guide(), text->guide);
        deleteExtent(page.html(), text->html);
        page.list().removeEntry(index);
        return RemoveResult::Removed;
    }
    case ElementKind::Picture: {
        const auto picture = locatePicture(entry, html, guide);
        if (!picture)
            return RemoveResult::NotFound;
        // The picture's extent includes its CR LF, so no empty line is left in the HTML.
        deleteExtent(page.html(), picture->html);
        page.list().removeEntry(index);
        deleteExtent(page.guide(), picture->guide);
        return RemoveResult::Removed;
    }
    case ElementKind::Link: {
        const auto link = locateLink(entry, html, guide);
        if (!link)
            return RemoveResult::NotFound;
        deleteExtent(page.html(), link->html);
        page.list().removeEntry(index);
        deleteExtent(page.guide(), link->guide);
        return RemoveResult::Removed;
    }
    case ElementKind::HorizontalLine:
    case ElementKind::LineBreak:
    case ElementKind::MailForm:
    case ElementKind::None: break;
    }
    return RemoveResult::NotRemovable;
}

} // namespace qv
