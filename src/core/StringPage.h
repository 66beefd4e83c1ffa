#pragma once

#include "InsertionPoint.h"
#include "PageDocument.h"
#include "PageHistory.h"

namespace qv {

// A page held in strings alone, with its history and the program's insertion rules: tests and
// scratch work.
class StringPage {
public:
    StringPage() : doc(html, guide, list), history(doc) { keepNewElementsApart(doc); }
    StringStore html;
    StringStore guide;
    StringListStore list;
    PageDocument doc;
    PageHistory history;
};

} // namespace qv
