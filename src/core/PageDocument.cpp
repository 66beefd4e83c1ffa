#include "PageDocument.h"

#include "InsertionPoint.h"
#include "PageHistory.h"

namespace qv {

PageDocument::PageDocument(TextStore &html, TextStore &guide, ListStore &list)
    : m_html(html), m_guide(guide), m_list(list)
{
    // Made last: it starts from the page as the stores hold it now.
    m_history = std::make_unique<PageHistory>(*this);
}

PageDocument::~PageDocument() = default;

namespace {

// A caret that stands alone (no selection), short of either end, goes where `point` puts a new
// element; a selection is replaced where it stands.
template <class Point> void placeCaret(TextStore &store, Point point)
{
    if (store.selLength() != 0)
        return;
    const int caret = store.selStart();
    if (caret <= 0 || caret >= store.length())
        return;
    if (const int at = point(store.text(), caret); at != caret)
        store.setSelection(at, 0);
}

} // namespace

void PageDocument::insertHtml(const QString &fragment)
{
    placeCaret(m_html, [this](const QString &html, int caret) { return htmlInsertionPoint(html, m_list, caret); });
    m_html.replaceSelection(fragment);
}

void PageDocument::insertGuide(const QString &text)
{
    placeCaret(m_guide, [this](const QString &guide, int caret) { return guideInsertionPoint(guide, m_list, caret); });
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

void PageDocument::insertLineBreak()
{
    insertHtml(QStringLiteral("<BR>") + CrLf);
    insertGuide(CrLf);
    addListEntry(LineBreakEntry);
    caretsToEnd();
}

void PageDocument::setGuideColours(DisplayColour back, DisplayColour fore)
{
    m_colours.guideBack = back;
    m_colours.guideFore = fore;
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
