#pragma once

#include "PageDocument.h"
#include "TextStore.h"

namespace qv {

// The three stores a page is kept in: its HTML, its rough guide and its element list. A window
// hands over the stores of its views; a page that no window shows keeps them in strings.
class PageStores {
public:
    virtual ~PageStores() = default;
    virtual TextStore &html() = 0;
    virtual TextStore &guide() = 0;
    virtual ListStore &list() = 0;
    // The colours the views show before a page sets its own: a blank page has them.
    virtual PageColours blankColours() const { return {}; }
};

// A page held in strings alone.
class StringPageStores : public PageStores {
public:
    TextStore &html() override { return m_html; }
    TextStore &guide() override { return m_guide; }
    ListStore &list() override { return m_list; }

private:
    StringStore m_html;
    StringStore m_guide;
    StringListStore m_list;
};

} // namespace qv
