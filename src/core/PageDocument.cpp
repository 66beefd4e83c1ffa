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

void PageDocument::insertHtml(const QString &fragment)
{
    if (m_html.selLength() == 0) {
        const int caret = m_html.selStart();
        if (caret > 0 && caret < m_html.length()) {
            const int at = htmlInsertionPoint(m_html.text(), m_list, caret);
            if (at != caret)
                m_html.setSelection(at, 0);
        }
    }
    m_html.replaceSelection(fragment);
}

void PageDocument::insertGuide(const QString &text)
{
    if (m_guide.selLength() == 0) {
        const int caret = m_guide.selStart();
        if (caret > 0 && caret < m_guide.length()) {
            const int at = guideInsertionPoint(m_guide.text(), m_list, caret);
            if (at != caret)
                m_guide.setSelection(at, 0);
        }
    }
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
