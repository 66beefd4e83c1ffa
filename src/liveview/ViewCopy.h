#pragma once

#include "ElementSearch.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QUrl>

namespace qv {

// The copy of the page that the view draws: the page's HTML with, in front, a note of the scroll
// position to restore and a base address for the page's folder, and around each element a pair
// of comments that name its list index. Comments change neither the layout nor how the rest is
// read, and they stand wherever an element can. Every note carries `token`, so that nothing the
// page itself holds is taken for one.
struct ViewCopyInput {
    QString html;
    QList<Extent> elements;
    QUrl base; // empty: none
    QPoint scroll;
    QString token;
};
QString viewCopy(const ViewCopyInput &input);
// The note in front of the copy that says where to scroll to.
QString scrollNote(const QString &token, QPoint scroll);

// The stretches of `html` inside which nothing may be put without changing what the page says:
// comments, tags, and the text of elements whose content is not markup (script, style, title,
// text areas and the like). Sorted, not overlapping; a position p lies inside [first, second)
// when first < p < second.
QList<QPair<int, int>> closedStretches(const QString &html);

// Where the body's content begins: behind the first BODY start tag that is a tag (not text of
// a comment or a script); -1 when the page has none. What stands before it (the head and the
// BODY tag with its colours and background) decides how the content is drawn.
qsizetype bodyContentStart(const QString &html);

// The body's content in pieces, cut at the starts of lines where the parser stands at the body's
// own level with nothing of the page left open (no element, no misnested formatting it would
// take up again). Such a piece is read the same alone as in the whole, so a change can be put in
// place of the pieces it touches. Joined by cutNote they give the content the view draws; where
// no line qualifies there is one piece.
QStringList bodyPieces(const QString &content);
QString cutNote(const QString &token);
// The notes' element numbers in a piece, in order. A piece whose text differs from another's
// only in them is the same piece, its elements numbered anew.
QList<int> noteNumbers(const QString &piece, const QString &token);
bool samePiece(const QString &a, const QString &b, const QString &token);

} // namespace qv
