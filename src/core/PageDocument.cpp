#include "PageDocument.h"

#include "PageHistory.h"

namespace qv {

PageDocument::PageDocument(TextStore &html, TextStore &guide, ListStore &list)
    : m_html(html), m_guide(guide), m_list(list)
{
    // Made last: it starts from the page as the stores hold it now.
    m_history = std::make_unique<PageHistory>(*this);
}

PageDocument::~PageDocument() = default;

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
