#pragma once

#include "ElementSearch.h"
#include "TextStore.h"

#include <QtGlobal>
#include <functional>
#include <memory>

namespace qv {

// A display colour as the colour table gives it: 0x00BBGGRR.
using DisplayColour = quint32;

// The colours of a page's guide box (they stand for the page's own background and
// text colours) and of its element list.
struct PageColours {
    DisplayColour guideBack = 0xFFFFFF;
    DisplayColour guideFore = 0x000000;
    DisplayColour listBack = 0xFFFFFF;
    DisplayColour listFore = 0x000000;
    bool operator==(const PageColours &) const = default;
};

// The page being built: its HTML, its rough guide and its element list. Every
// dialog changes the page through these operations, whatever holds the texts.
class PageDocument {
public:
    PageDocument(TextStore &html, TextStore &guide, ListStore &list);
    PageDocument(const PageDocument &) = delete;
    PageDocument &operator=(const PageDocument &) = delete;

    TextStore &html() { return m_html; }
    TextStore &guide() { return m_guide; }
    ListStore &list() { return m_list; }
    const TextStore &html() const { return m_html; }
    const TextStore &guide() const { return m_guide; }
    const ListStore &list() const { return m_list; }

    // Where a new element goes in a text whose caret stands alone at `caret`, short of either end;
    // the page's list tells where its elements are.
    using InsertionRule = std::function<int(const QString &text, const ListStore &list, int caret)>;
    // The rules the page follows for its HTML and its guide (InsertionPoint.h has the program's);
    // without them a new element goes in at the caret.
    void setInsertionRules(InsertionRule html, InsertionRule guide);

    // A new element's HTML and guide line go in over the selection, or where the insertion rules
    // put a caret that stands alone.
    void insertHtml(const QString &fragment);
    void insertGuide(const QString &text);
    void addListEntry(const QString &entry) { m_list.append(entry); }
    void caretsToEnd();
    // Puts a changed element in the place of the old one: its HTML over `htmlAt`, its guide line
    // over `guideAt` when the old line was found, and its entry in place of the one at `index`,
    // which stays selected.
    void replaceElement(int index, const Extent &htmlAt, const QString &fragment, const Extent &guideAt,
                        const QString &guideLine, const QString &entry);

    QString htmlText() const { return m_html.text(); }
    QString guideText() const { return m_guide.text(); }
    void setHtmlText(const QString &text) { m_html.setText(text); }
    void setGuideText(const QString &text) { m_guide.setText(text); }
    void setEntries(const QStringList &entries);

    // The line break of the NEW LINE button.
    void insertLineBreak();

    const PageColours &colours() const { return m_colours; }
    void setGuideColours(DisplayColour back, DisplayColour fore);
    void setListColours(DisplayColour back, DisplayColour fore);
    // Called whenever a colour changes, so that a window can repaint its boxes.
    std::function<void(const PageColours &)> coloursChanged;

private:
    TextStore &m_html;
    TextStore &m_guide;
    ListStore &m_list;
    PageColours m_colours;
    InsertionRule m_htmlRule;
    InsertionRule m_guideRule;
};

inline const QString LineBreakEntry = QStringLiteral("-- Line Break --");

} // namespace qv
