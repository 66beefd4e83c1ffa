// The element lookups on any page, with the extents that Edit and Remove work on.
// Input: the HTML, the guide, then list entries.
//
// Contract:
// - every extent lies inside its text;
// - what a lookup finds is one element exactly as its builder writes it for the values read back
//   (letter case aside, as the searches ignore it), and a link's stretch holds no other marker;
// - Remove changes nothing outside the element's extents and takes out its entry alone, or
//   changes nothing at all; an entry of no kind is never removed;
// - a line break is "<BR>" and its CR LF outside every other element the list names, and its
//   guide extent an empty line outside theirs;
// - Edit with the values read back leaves the page as it was;
// - the extents kept from one page (the guide taken as a page) for the next give what finding
//   every element afresh gives.

#include "ElementEdit.h"
#include "ElementExtents.h"
#include "FormElement.h"
#include "FuzzInput.h"
#include "LineBreakElement.h"
#include "LinkElement.h"
#include "ListEntry.h"
#include "PictureElement.h"
#include "RuleElement.h"
#include "TextElement.h"

#include "ColourTable.h"
#include "HtmlValue.h"
#include "StringPage.h"

#include <algorithm>

using namespace qv;
using namespace qv::fuzz;

namespace {

bool inside(const Extent &e, const QString &text)
{
    return e.start >= 0 && e.length >= 0 && qsizetype(e.start) + e.length <= text.size();
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString cutOut(const QString &text, const Extent &e)
{
    return e.found() ? text.left(e.start) + text.mid(e.start + e.length) : text;
}

void checkExtents(const Extent &html, const Extent &guide, const QString &htmlText, const QString &guideText)
{
    require(inside(html, htmlText), "the HTML extent lies inside the HTML");
    require(!guide.found() || inside(guide, guideText), "the guide extent lies inside the guide");
}

// A page of the texts with the list of entries, the one at `index` selected.
struct Page {
    StringPage p;
    Page(const QString &html, const QString &guide, const QStringList &entries, int index)
    {
        p.doc.setHtmlText(html);
        p.doc.setGuideText(guide);
        p.doc.setEntries(entries);
        p.list.setCurrentIndex(index);
    }
};

void checkRemove(const QString &html, const QString &guide, const QStringList &entries, int index, const Extent &htmlAt,
                 const Extent &guideAt, bool found)
{
    Page page(html, guide, entries, index);
    const RemoveResult result = removeElement(page.p.doc, index);
    if (!found) {
        require(result != RemoveResult::Removed, "an element not found is not removed");
        require(page.p.doc.htmlText() == html && page.p.doc.guideText() == guide && page.p.list.entries() == entries,
                "a remove that finds nothing changes nothing");
        return;
    }
    require(result == RemoveResult::Removed, "a found element is removed");
    QStringList left = entries;
    left.removeAt(index);
    require(page.p.doc.htmlText() == cutOut(html, htmlAt), "Remove takes out the HTML extent alone", entries[index]);
    require(page.p.doc.guideText() == cutOut(guide, guideAt), "Remove takes out the guide extent alone",
            entries[index]);
    require(page.p.list.entries() == left, "Remove takes out its own entry alone");
}

// The element found is the one its builders write for the values read back, and Edit with those
// values leaves the page as it was. An element in another form the lookup reads (`others`) is
// read the same, and Edit puts today's form in its place and changes nothing else.
template <typename Edit>
void checkBuilt(const QString &html, const QString &guide, const QStringList &entries, int index, const Extent &htmlAt,
                const Extent &guideAt, const QString &fragment, const QString &guideLine, Edit edit,
                const QStringList &others = {})
{
    const QString &entry = entries[index];
    const QString found = html.mid(htmlAt.start, htmlAt.length);
    const bool older = !sameText(found, fragment) && std::any_of(others.cbegin(), others.cend(),
                                                                 [&](const QString &f) { return sameText(found, f); });
    require(older || sameText(found, fragment), "the HTML extent is the element", entry);
    if (guideAt.found())
        require(sameText(guide.mid(guideAt.start, guideAt.length), guideLine), "the guide extent is its line", entry);
    Page page(html, guide, entries, index);
    require(edit(page.p.doc), "a found element can be edited", entry);
    const QString expected = older ? html.left(htmlAt.start) + fragment + html.mid(htmlAt.start + htmlAt.length) : html;
    require(sameText(page.p.doc.htmlText(), expected) && sameText(page.p.doc.guideText(), guide),
            "editing an element with its own values changes nothing but its older form", entry);
}

// A text with its face written the other ways the lookup reads: as it is (as pages written before
// faces with blanks were quoted hold it) and in double quotes (as a hand may have put it).
QStringList otherTextFragments(const TextFields &f)
{
    const QString fragment = textFragment(f);
    const QString face = QStringLiteral("FACE=") + bareOrQuoted(f.face);
    const qsizetype at = fragment.indexOf(face);
    QStringList others;
    for (const QString &written : {f.face, u'"' + f.face + u'"'})
        others << QString(fragment).replace(at, face.size(), QStringLiteral("FACE=") + written);
    return others;
}

void checkText(const QString &html, const QString &guide, const QStringList &entries, int index)
{
    const auto e = locateText(entries[index], html, guide);
    if (e) {
        checkExtents(e->html, e->guide, html, guide);
        const TextFields f{e->text,      e->face,     e->colourName, e->size,       e->bold,   e->italics,
                           e->underline, e->centered, e->flashing,   e->hasComment, e->comment};
        // With a colour of the table the whole fragment and line are known.
        if (!e->colourName.isEmpty() && sameText(colourHtml(e->colourName), e->colourHtml))
            checkBuilt(
                html, guide, entries, index, e->html, e->guide, textFragment(f), textGuideLine(f),
                [&f](PageDocument &doc) { return replaceTextElement(doc, f); }, otherTextFragments(f));
    }
    checkRemove(html, guide, entries, index, e ? e->html : Extent{}, e ? e->guide : Extent{}, bool(e));
}

void checkPicture(const QString &html, const QString &guide, const QStringList &entries, int index)
{
    const auto e = locatePicture(entries[index], html, guide);
    if (e) {
        checkExtents(e->html, e->guide, html, guide);
        const PictureFields f{e->file, e->height, e->width, e->border, e->alt, e->keyword, e->centered};
        checkBuilt(html, guide, entries, index, e->html, e->guide, pictureFragment(f) + CrLf, pictureGuideLine(f),
                   [&f](PageDocument &doc) { return replacePicture(doc, f); });
    }
    checkRemove(html, guide, entries, index, e ? e->html : Extent{}, e ? e->guide : Extent{}, bool(e));
}

void checkLink(const QString &html, const QString &guide, const QStringList &entries, int index)
{
    const QString &entry = entries[index];
    const auto e = locateLink(entry, html, guide);
    if (e) {
        checkExtents(e->html, e->guide, html, guide);
        const QString anchor =
            QStringLiteral("<!--") + e->keyword + QStringLiteral("--><A HREF=") + e->href + QStringLiteral(">");
        require(sameText(html.mid(e->html.start, e->html.length), anchor + e->captionHtml + QStringLiteral("</A>")),
                "the link extent is its anchor, caption and end", entry);
        require(!e->captionHtml.contains(QStringLiteral("<!--")), "a link's stretch holds no other marker", entry);
        if (e->guide.found()) {
            const QString line =
                (e->email ? QStringLiteral("Email to ") + e->address : QStringLiteral("Link to ") + e->href) +
                QStringLiteral(", Keyword ") + e->keyword;
            require(sameText(guide.mid(e->guide.start, e->guide.length), line), "the link guide extent is its line",
                    entry);
        }
        parseLinkCaption(e->captionHtml);
    }
    checkRemove(html, guide, entries, index, e ? e->html : Extent{}, e ? e->guide : Extent{}, bool(e));
}

void checkRule(const QString &html, const QString &guide, const QStringList &entries, int index)
{
    const auto e = locateRule(entries[index], html, guide);
    if (e) {
        checkExtents(e->html, e->guide, html, guide);
        const RuleFields f = *e;
        checkBuilt(html, guide, entries, index, e->html, e->guide, ruleFragment(f) + CrLf, ruleGuideLine(f),
                   [&f](PageDocument &doc) { return replaceRule(doc, f); });
    }
    checkRemove(html, guide, entries, index, e ? e->html : Extent{}, e ? e->guide : Extent{}, bool(e));
}

void checkMailForm(const QString &html, const QString &guide, const QStringList &entries, int index)
{
    const auto e = locateMailForm(entries[index], html, guide);
    if (e) {
        checkExtents(e->html, e->guide, html, guide);
        const MailForm f = *e;
        const MailFormOutput out = buildMailForm(f);
        require(out.ok(), "a form found is one the builder takes", entries[index]);
        checkBuilt(html, guide, entries, index, e->html, e->guide, out.fragment, out.guideBlock.chopped(2),
                   [&f](PageDocument &doc) { return replaceMailForm(doc, f); });
    }
    checkRemove(html, guide, entries, index, e ? e->html : Extent{}, e ? e->guide : Extent{}, bool(e));
}

bool overlaps(const Extent &a, const Extent &b)
{
    return a.found() && b.found() && a.start < b.start + b.length && b.start < a.start + a.length;
}

void checkLineBreak(const QString &html, const QString &guide, const QStringList &entries, int index)
{
    const auto place = locateElement(entries[index], html, guide, entries);
    if (place) {
        checkExtents(place->html, place->guide, html, guide);
        require(sameText(html.mid(place->html.start, place->html.length), LineBreakFragment + CrLf),
                "a line break's extent is its break and line end");
        require(!place->guide.found() || (guide.mid(place->guide.start, place->guide.length) == CrLf &&
                                          (place->guide.start == 0 || guide[place->guide.start - 1] == u'\n')),
                "a line break's guide extent is an empty line");
        for (const QString &other : entries) {
            if (entryKind(other) == ElementKind::LineBreak)
                continue;
            if (const auto taken = locateElement(other, html, guide)) {
                require(!overlaps(place->html, taken->html), "a line break is never another element's", other);
                require(!overlaps(place->guide, taken->guide), "a line break's guide line is never another's", other);
            }
        }
    }
    checkRemove(html, guide, entries, index, place ? place->html : Extent{}, place ? place->guide : Extent{},
                bool(place));
}

// Each page as it follows the other: the guide as the page before, and back.
void checkKeptExtents(const QString &html, const QString &guide, const QStringList &entries)
{
    ElementExtentsCache kept;
    kept.extents(entries, guide);
    require(kept.extents(entries, html) == elementExtents(entries, html), "kept extents agree after a change");
    require(kept.extents(entries, guide) == elementExtents(entries, guide), "kept extents agree after going back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList fields = fieldsOf(data, size);
    const QString html = field(fields, 0);
    const QString guide = field(fields, 1);
    const QStringList entries = fields.mid(2, 8);
    checkKeptExtents(html, guide, entries);
    for (int i = 0; i < entries.size(); ++i) {
        switch (entryKind(entries[i])) {
        case ElementKind::Text: checkText(html, guide, entries, i); break;
        case ElementKind::Picture: checkPicture(html, guide, entries, i); break;
        case ElementKind::Link: checkLink(html, guide, entries, i); break;
        case ElementKind::HorizontalLine: checkRule(html, guide, entries, i); break;
        case ElementKind::MailForm: checkMailForm(html, guide, entries, i); break;
        case ElementKind::LineBreak: checkLineBreak(html, guide, entries, i); break;
        case ElementKind::None: {
            Page page(html, guide, entries, i);
            require(removeElement(page.p.doc, i) == RemoveResult::NotRemovable, "an entry of no kind is never removed");
            break;
        }
        }
    }
    return 0;
}
