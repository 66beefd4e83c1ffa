#pragma once

#include <QString>

namespace qv {

class ListStore;

// Where a new element goes in when a text's caret stands at `caret`. A click can put the caret
// anywhere, but a new element never goes inside another one.
//
// In the HTML: where the caret stands inside an element of the list (within the extent its lookup
// finds) or inside a tag (a line break is a tag alone), the new element goes right behind that
// element or tag, and behind the line end that follows it (after any blanks); anywhere else, at
// the caret.
int htmlInsertionPoint(const QString &html, const ListStore &list, int caret);

// In the guide: where the caret stands inside the lines of an element of several lines (a mail
// form's, a text's with line breaks), right behind them; inside any other line, right behind that
// line and its line end; at the start of a line, at the caret.
int guideInsertionPoint(const QString &guide, const ListStore &list, int caret);

class PageDocument;
// The page follows both rules from now on.
void keepNewElementsApart(PageDocument &page);

} // namespace qv
