#pragma once

// A page of 2,000 lines for the benchmarks, held by the main window's boxes or by strings.
#include "MainWindow.h"
#include "PageDocument.h"
#include "StringPage.h"
#include "UiFixture.h"

#include <QTest>
#include <memory>

namespace qv {

constexpr int PageLines = 2000;

inline QString pictureLine(int i)
{
    return QStringLiteral("<!--k%1--><IMG SRC = pic%1.gif WIDTH = 60 HEIGHT = 40 ALT = \"Sun\" BORDER = 0>\r\n").arg(i);
}

// A page of 2,000 lines held either by the main window's boxes or by strings.
class BenchPage {
public:
    explicit BenchPage(bool textBoxes)
    {
        if (textBoxes) {
            m_fixture = std::make_unique<UiFixture>();
            m_doc = &m_fixture->main()->page();
        } else {
            m_strings = std::make_unique<StringPage>();
            m_doc = &m_strings->doc;
        }
        QString html, guide;
        QStringList entries;
        for (int i = 0; i < PageLines; ++i) {
            html += pictureLine(i);
            guide += QStringLiteral("Picture - pic%1.gif (Height 40, Width 60, Keyword k%1)\r\n").arg(i);
            entries << QStringLiteral("Picture: pic%1.gif Keyword: k%1").arg(i);
        }
        m_doc->setHtmlText(html);
        m_doc->setGuideText(guide);
        m_doc->setEntries(entries);
    }
    PageDocument &doc() { return *m_doc; }
    // A caret in the middle of the text, at the start of a line.
    int middle(const TextStore &s) const { return middleOf(s); }
    static int middleOf(const TextStore &s) { return s.text().indexOf(QStringLiteral("<!--k1000-->")); }

private:
    std::unique_ptr<UiFixture> m_fixture;
    std::unique_ptr<StringPage> m_strings;
    PageDocument *m_doc = nullptr;
};

inline void addStores()
{
    QTest::addColumn<bool>("textBoxes");
    QTest::newRow("text box") << true;
    QTest::newRow("string") << false;
}

} // namespace qv
