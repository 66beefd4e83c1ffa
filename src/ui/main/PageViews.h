#pragma once

#include "ListWidgetStore.h"
#include "PageStores.h"
#include "TextBoxStore.h"

#include <QPointer>
#include <memory>

class QListWidget;
class QPlainTextEdit;

namespace qv {

// The three views a page is shown in, its HTML, its rough guide and its element list, and the
// stores over them that a session keeps its page in. They are made with the session and live as
// long as it does: the main window takes them in among its controls and gives them back when it
// goes, so that the page never goes with a window.
class PageViews : public PageStores {
public:
    PageViews();
    ~PageViews() override;
    PageViews(const PageViews &) = delete;
    PageViews &operator=(const PageViews &) = delete;

    TextStore &html() override { return *m_htmlStore; }
    TextStore &guide() override { return *m_guideStore; }
    ListStore &list() override { return *m_listStore; }
    PageColours blankColours() const override { return m_blank; }

    QPlainTextEdit *htmlView() const { return m_htmlView; }
    QPlainTextEdit *guideView() const { return m_guideView; }
    QListWidget *elementList() const { return m_elementList; }

    // Shows the page's colours: the guide's stand for the page's background and text.
    void paint(const PageColours &colours);

private:
    QPointer<QPlainTextEdit> m_htmlView;
    QPointer<QPlainTextEdit> m_guideView;
    QPointer<QListWidget> m_elementList;
    std::unique_ptr<TextBoxStore> m_htmlStore;
    std::unique_ptr<TextBoxStore> m_guideStore;
    std::unique_ptr<ListWidgetStore> m_listStore;
    PageColours m_blank;
};

} // namespace qv
