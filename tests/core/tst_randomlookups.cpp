/*
 * Fuzzes the three element lookups over 1500 seeded random pages. Each page mixes text, picture
 * and link elements with hand-written line breaks, rules and loose junk. The extents that
 * Page::add reports for each element are kept in Built records. Every entry of the page, plus four
 * forged ones, is then passed to locateText, locatePicture and locateLink; any answer must lie
 * inside the HTML and guide and match a built element. Finally, each element whose own marker is
 * the first one on the page must be found at exactly its recorded extents.
 */
#include "ElementPages.h"
#include "LinkElement.h"
#include "ListEntry.h"
#include "PictureElement.h"
#include "Rng.h"
#include "TextElement.h"

#include <QTest>
#include <algorithm>

using namespace qv;

// Test object with one slot; QTEST_APPLESS_MAIN runs it without an application object.
class TestRandomLookups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomPages();
};

namespace {

// True when the extent lies wholly within text; a negative start or length fails. For example,
// start 3 and length 2 on "hello" gives 3 + 2 = 5 <= 5, so it holds.
bool inside(const Extent &e, const QString &text)
{
    return e.start >= 0 && e.length >= 0 && e.start + e.length <= text.size();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Random pages: every lookup of every entry stays inside the texts, and whatever it finds is
// exactly one element as it was built.

namespace {

// Holds none of '<', '>', '=', '"', '-' or '!', so values drawn from it cannot open or close a tag
// or a comment, or form an attribute assignment.
const QString safeChars = QStringLiteral("0123456789xyzqjw._ ");
// Holds angle brackets, '/', '!', '-', '=', a quote, '#', CR and LF, so strings drawn from it can
// form pieces of tags, comments and line ends.
const QString wildChars = QStringLiteral("aAbBhHlLtTeEiIrR<>/!-=\"# \r\nxyz.:");
// Tag, attribute and comment pieces dropped between elements so that lookups meet text resembling
// parts of real fragments.
const QStringList junkPieces = {
    "<B>",  "</B>",     "<I>",         "</U>",  "<CENTER>", "</CENTER>", "<BLINK>", "</FONT>", "<!--",
    "-->",  ">",        "<",           "FACE=", " COLOR=",  " SIZE=",    "ALT",     "HEIGHT",  "BORDER",
    "</A>", "<A HREF=", "<IMG SRC = ", "\r\n",  "Hello",    "mailto:",   "<PRE>",   "<HR>",    "<BR>"};

// Chooses the wild or the safe character set and passes maxLength on to Rng::from.
QString randomWords(Rng &r, bool wild, int maxLength)
{
    return r.from(wild ? wildChars : safeChars, maxLength);
}

// Mostly (70%) a known text, including a two-line one and an empty one; otherwise random words
// that are wild 40% of the time. Faces, colours and sizes likewise mix table values with
// hand-typed ones such as "Mauve", "" or "+2".
pages::Text randomText(Rng &r)
{
    pages::Text e;
    e.text =
        r.chance(70) ? r.pick(QStringList{"Hello", "Hi", "a\r\nb", "Welcome", ""}) : randomWords(r, r.chance(40), 12);
    e.face = r.chance(70) ? r.pick(QStringList{"Arial", "Times New Roman", "Courier"})
                          : r.from(QStringLiteral("Fontxyz =-"), 60);
    e.colourName = r.chance(80) ? r.pick(ColourTable::fillOrder()) : r.pick(QStringList{"Mauve", "", "black"});
    e.size = r.chance(80) ? QString::number(1 + r.below(7)) : r.pick(QStringList{"+2", "", "10", "-1"});
    e.bold = r.chance(30);
    e.italics = r.chance(30);
    e.underline = r.chance(30);
    e.centered = r.chance(30);
    e.flashing = r.chance(20);
    e.hasComment = r.chance(25);
    if (e.hasComment)
        e.comment = r.from(QStringLiteral("note ->x"), 8);
    return e;
}

// Sets safe to tell the caller which kind of values were drawn. Only safe pictures are later
// required to be found at their own place.
pages::Picture randomPicture(Rng &r, bool &safe)
{
    safe = r.chance(70);
    pages::Picture p;
    if (safe) {
        // Values the windows always allow, holding none of the attribute names.
        p.file = r.from(safeChars, 12) + ".gif";
        p.keyword = r.from(safeChars, 10);
        p.width = r.from(safeChars, 3);
        p.height = r.from(safeChars, 3);
        p.alt = r.from(safeChars, 8);
        p.border = r.from(safeChars, 2);
    } else {
        p.file = randomWords(r, true, 40);
        p.keyword = randomWords(r, true, 10);
        p.width = randomWords(r, true, 6);
        p.height = randomWords(r, true, 6);
        p.alt = randomWords(r, true, 20);
        p.border = randomWords(r, true, 4);
    }
    p.centered = r.chance(40);
    return p;
}

// The caption is a text caption half the time, a picture caption in 35% of cases (70% of the
// rest), and otherwise a raw wild string.
pages::Link randomLink(Rng &r)
{
    pages::Link l;
    l.address = randomWords(r, r.chance(30), 16);
    l.email = r.chance(30);
    l.keyword = randomWords(r, r.chance(30), 10);
    if (r.chance(50))
        l.caption =
            pages::textCaption(r.pick(QStringList{"Arial", "Courier New"}), QString::number(1 + r.below(7)),
                               randomWords(r, false, 10), r.chance(50), r.chance(50), r.chance(50), r.chance(50));
    else if (r.chance(70))
        l.caption =
            pages::pictureCaption(randomWords(r, false, 8) + ".gif", randomWords(r, false, 3), randomWords(r, false, 3),
                                  randomWords(r, false, 6), randomWords(r, false, 2), r.chance(50));
    else
        l.caption = randomWords(r, true, 20);
    return l;
}

// Joins zero or more pieces, the count coming from r.below(6); each piece is a junkPieces entry
// 60% of the time, otherwise a short wild string.
QString randomJunk(Rng &r)
{
    QString s;
    const int n = r.below(6);
    for (int i = 0; i < n; ++i)
        s += r.chance(60) ? r.pick(junkPieces) : randomWords(r, true, 6);
    return s;
}

// One built element with the HTML and guide extents recorded when it was added; safe matters only
// for pictures.
template <typename T> struct Built {
    T element;
    Extent html;
    Extent guide;
    bool safe = true;
};

} // namespace

void TestRandomLookups::randomPages()
{
    for (quint32 seed = 1; seed <= 1500; ++seed) {
        Rng r(seed);
        pages::Page page;
        QList<Built<pages::Text>> texts;
        QList<Built<pages::Picture>> pictures;
        QList<Built<pages::Link>> links;
        // Number of pieces on this page, drawn from the seeded generator so a failing seed can be
        // replayed.
        const int pieces = 1 + r.below(14);
        for (int i = 0; i < pieces; ++i) {
            pages::Span h, g;
            // 0 text, 1 picture, 2 link, 3 a line break or a plain-rule-shaped line with an empty
            // guide line, 4 loose junk.
            switch (r.below(5)) {
            case 0: {
                const pages::Text t = randomText(r);
                page.add(t, &h, &g);
                texts.append({t, {h.start, h.length}, {g.start, g.length}});
                break;
            }
            case 1: {
                bool safe = true;
                const pages::Picture p = randomPicture(r, safe);
                page.add(p, &h, &g);
                // A picture's lookup extent is expected to reach two characters past the HTML span
                // that Page::add reports, so the recorded extent is widened by 2 before
                // comparison.
                pictures.append({p, {h.start, h.length + 2}, {g.start, g.length}, safe});
                break;
            }
            case 2: {
                const pages::Link l = randomLink(r);
                page.add(l, &h, &g);
                links.append({l, {h.start, h.length}, {g.start, g.length}});
                break;
            }
            case 3:
                // "<!--" + words + "--><HR> " has the shape of a plain rule fragment, which puts
                // comment markers between the elements.
                page.addHtml(r.chance(50) ? "<BR>" : "<!--" + randomWords(r, false, 10) + "--><HR> ");
                page.addGuide(QString());
                break;
            default:
                // Junk is appended straight to the HTML with no line end and no entry; the guide
                // gets a random line only half the time.
                page.html += randomJunk(r);
                if (r.chance(50))
                    page.guide += randomWords(r, false, 20) + pages::CrLf;
                break;
            }
        }
        const QString &html = page.html;
        const QString &guide = page.guide;

        // The page's own entries plus four forged ones: a kind prefix or none, a junk body and
        // sometimes a junk keyword part.
        QStringList entries = page.entries;
        for (int i = 0; i < 4; ++i)
            entries << r.pick(QStringList{"Text: ", "Picture: ", "Link: ", ""}) + randomJunk(r) +
                           (r.chance(50) ? " Keyword: " + randomJunk(r) : QString());

        for (const QString &entry : std::as_const(entries)) {
            const QByteArray where = "seed " + QByteArray::number(seed) + ", entry " + entry.toUtf8();
            if (const auto t = locateText(entry, html, guide)) {
                QVERIFY2(inside(t->html, html), where);
                QVERIFY2(!t->guide.found() || inside(t->guide, guide), where);
                // The match needs the same HTML extent and, ignoring letter case, the same text.
                // Lookups do not tell letter case apart, so a found "hello" may belong to a built
                // "Hello".
                const auto same = std::find_if(texts.cbegin(), texts.cend(), [&](const auto &b) {
                    return b.html == t->html && b.element.text.compare(t->text, Qt::CaseInsensitive) == 0;
                });
                QVERIFY2(same != texts.cend(), where);
                QCOMPARE(t->face, same->element.face);
                QCOMPARE(t->colourHtml, same->element.colourHtml());
                QCOMPARE(t->size, same->element.size);
                QCOMPARE(t->comment, same->element.comment);
                QCOMPARE((QList<bool>{t->bold, t->italics, t->underline, t->centered, t->flashing, t->hasComment}),
                         (QList<bool>{same->element.bold, same->element.italics, same->element.underline,
                                      same->element.centered, same->element.flashing, same->element.hasComment}));
                // A found guide line must begin with the text and end with the face in
                // parentheses, as guide lines are written.
                if (t->guide.found()) {
                    const QString line = guide.mid(t->guide.start, t->guide.length);
                    QVERIFY2(line.startsWith(t->text, Qt::CaseInsensitive), where);
                    QVERIFY2(line.endsWith(" (" + t->face + ")", Qt::CaseInsensitive), where);
                }
            }
            if (const auto p = locatePicture(entry, html, guide)) {
                QVERIFY2(inside(p->html, html), where);
                QVERIFY2(!p->guide.found() || inside(p->guide, guide), where);
                // Pictures are matched on the HTML extent alone; the fields are then compared.
                const auto same =
                    std::find_if(pictures.cbegin(), pictures.cend(), [&](const auto &b) { return b.html == p->html; });
                QVERIFY2(same != pictures.cend(), where);
                QCOMPARE(
                    (QStringList{p->width, p->height, p->alt, p->border}),
                    (QStringList{same->element.width, same->element.height, same->element.alt, same->element.border}));
                QCOMPARE(p->centered, same->element.centered);
            }
            if (const auto l = locateLink(entry, html, guide)) {
                QVERIFY2(inside(l->html, html), where);
                QVERIFY2(!l->guide.found() || inside(l->guide, guide), where);
                // A found link must end in "</A>" (in any case), and its caption HTML must hold no
                // comment opening. parseLinkCaption must accept the caption; its result is not
                // checked.
                QVERIFY2(html.mid(l->html.start + l->html.length - 4, 4).compare("</A>", Qt::CaseInsensitive) == 0,
                         where);
                QVERIFY2(!l->captionHtml.contains("<!--"), where);
                parseLinkCaption(l->captionHtml);
            }
        }

        // An element whose marker first stands in its own place is found there, exactly.
        for (const auto &t : std::as_const(texts)) {
            // Lookups take the first ">" + text + "<" on the page. The exact check is therefore
            // only made when that first occurrence is this element's own; otherwise an earlier
            // element or junk would rightly be found instead.
            const QString marker = ">" + t.element.text + "<";
            const int own = t.html.start + t.element.markerOffset();
            if (html.indexOf(marker, 0, Qt::CaseInsensitive) != own)
                continue;
            const QByteArray where = "seed " + QByteArray::number(seed) + ", text " + t.element.text.toUtf8();
            const auto found = locateText(t.element.entry(), html, guide);
            QVERIFY2(found, where);
            QCOMPARE(found->html, t.html);
            // The guide extent is only compared when the element's guide line first occurs at its
            // own place and its colour HTML maps back to a colour name.
            if (guide.indexOf(t.element.guideLine(), 0, Qt::CaseInsensitive) == t.guide.start &&
                !colourNameOfHtml(t.element.colourHtml()).isEmpty())
                QCOMPARE(found->guide, t.guide);
        }
        for (const auto &p : std::as_const(pictures)) {
            const QString marker = "<!--" + p.element.keyword + "--><IMG SRC = " + p.element.file;
            // Only safe pictures whose keyword-and-file marker first occurs at their own start are
            // checked. A centred picture's marker starts 8 characters in, which is the length of
            // "<CENTER>".
            if (!p.safe || html.indexOf(marker, 0, Qt::CaseInsensitive) != p.html.start + (p.element.centered ? 8 : 0))
                continue;
            const QByteArray where = "seed " + QByteArray::number(seed) + ", picture " + p.element.entry().toUtf8();
            const auto found = locatePicture(p.element.entry(), html, guide);
            QVERIFY2(found, where);
            QCOMPARE(found->html, p.html);
            if (guide.indexOf(p.element.guideLine(), 0, Qt::CaseInsensitive) == p.guide.start)
                QCOMPARE(found->guide, p.guide);
        }
        for (const auto &l : std::as_const(links)) {
            const QString anchor = "<!--" + l.element.keyword + "--><A HREF=" + l.element.href() + ">";
            const auto split = qv::splitKeywordEntry(l.element.entry(), 6);
            // Skipped when the entry does not split back into this link's href and keyword, when
            // the anchor first occurs elsewhere, or when the caption or anchor holds "</A>" or the
            // caption holds "<!--". The link would then not be recognised at its own place.
            if (!split || split->value != l.element.href() || split->keyword != l.element.keyword ||
                html.indexOf(anchor, 0, Qt::CaseInsensitive) != l.html.start ||
                l.element.caption.contains("</A>", Qt::CaseInsensitive) ||
                anchor.contains("</A>", Qt::CaseInsensitive) || l.element.caption.contains("<!--"))
                continue;
            const QByteArray where = "seed " + QByteArray::number(seed) + ", link " + l.element.entry().toUtf8();
            const auto found = locateLink(l.element.entry(), html, guide);
            QVERIFY2(found, where);
            QCOMPARE(found->html, l.html);
            QCOMPARE(found->captionHtml, l.element.caption);
            if (guide.indexOf(l.element.guideLine(), 0, Qt::CaseInsensitive) == l.guide.start)
                QCOMPARE(found->guide, l.guide);
        }
    }
}

// Generates main() for this test without creating an application object.
QTEST_APPLESS_MAIN(TestRandomLookups)
#include "tst_randomlookups.moc"
