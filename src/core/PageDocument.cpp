/*
 * Carries out page edits on three stores that the object only refers to, so they must outlive it.
 * New HTML and guide text go in through placeCaret, which lets an insertion rule move a lone caret
 * before the selection is replaced. replaceElement swaps an element in place, and the colour
 * setters store colours and report them through coloursChanged.
 */
#include "PageDocument.h"

#include "LineBreakElement.h"

namespace qv {

PageDocument::PageDocument(TextStore &html, TextStore &guide, ListStore &list)
    : m_html(html), m_guide(guide), m_list(list)
{
}

void PageDocument::setInsertionRules(InsertionRule html, InsertionRule guide)
{
    m_htmlRule = std::move(html);
    m_guideRule = std::move(guide);
}

namespace {

// A caret that stands alone (no selection), short of either end, goes where the rule puts a new
// element; a selection is replaced where it stands.
void placeCaret(TextStore &store, const ListStore &list, const PageDocument::InsertionRule &rule)
{
    // With no rule, or with text selected, the text goes in exactly where the selection is.
    if (!rule || store.selLength() != 0)
        return;
    const int caret = store.selStart();
    // A caret at 0 or at the text's length already stands at an end and stays there.
    if (caret <= 0 || caret >= store.length())
        return;
    if (const int at = rule(store.text(), list, caret); at != caret)
        store.setSelection(at, 0);
}

} // namespace

void PageDocument::insertHtml(const QString &fragment)
{
    placeCaret(m_html, m_list, m_htmlRule);
    m_html.replaceSelection(fragment);
}

void PageDocument::insertGuide(const QString &text)
{
    placeCaret(m_guide, m_list, m_guideRule);
    m_guide.replaceSelection(text);
}

void PageDocument::caretsToEnd()
{
    m_html.caretToEnd();
    m_guide.caretToEnd();
}

void PageDocument::setEntries(const QStringList &entries)
{
    m_list.clear();
    for (const QString &e : entries)
        m_list.append(e);
}

void PageDocument::replaceElement(int index, const Extent &htmlAt, const QString &fragment, const Extent &guideAt,
                                  const QString &guideLine, const QString &entry)
{
    // When the guide line was not found, the guide is left untouched while the HTML and the entry
    // still change.
    if (guideAt.found())
        m_guide.replaceRange(guideAt.start, guideAt.length, guideLine);
    m_html.replaceRange(htmlAt.start, htmlAt.length, fragment);
    // Removing and then inserting at the same index keeps the entry's position, and the entry is
    // selected again afterwards.
    m_list.removeEntry(index);
    m_list.insertEntry(index, entry);
    m_list.setCurrentIndex(index);
}

void PageDocument::insertLineBreak()
{
    insertHtml(LineBreakFragment + CrLf);
    insertGuide(CrLf);
    addListEntry(LineBreakEntry);
    caretsToEnd();
}

void PageDocument::setGuideColours(DisplayColour back, DisplayColour fore)
{
    m_colours.guideBack = back;
    m_colours.guideFore = fore;
    // The callback runs on every call, even when the colours are the same as before.
    if (coloursChanged)
        coloursChanged(m_colours);
}

void PageDocument::setListColours(DisplayColour back, DisplayColour fore)
{
    m_colours.listBack = back;
    m_colours.listFore = fore;
    if (coloursChanged)
        coloursChanged(m_colours);
}

} // namespace qv
