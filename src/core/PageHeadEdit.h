#pragma once

#include "PageDocument.h"

#include <QString>

namespace qv {

// The head and body tag of a page as the title and background editor reads them back.
// Every search stays inside the head and the body tag, so words in the page's own
// text ("background", "link", "loop=") never mislead it.
struct HeadReadBack {
    bool hasTitle = false;
    QString title;
    bool hasLink = false;
    QString linkHtml; // the value after "LINK=" as it stands
    bool hasVlink = false;
    QString vlinkHtml;
    bool hasPicture = false;
    QString picture; // the name with the blank that separates it from " LINK="
    bool hasSound = false;
    // The sound of either form: the audio element, or the background-sound tag of pages written
    // before it. The name keeps the blank that follows it (before " CONTROLS" or " LOOP=").
    QString sound;
    bool loopsForever = false;
    // The viewport line in the head: a page written before it lacks it (and its style), which the
    // next rewrite adds.
    bool hasPhoneLines = false;
    // The LANG of the page's HTML tag, as it stands (without quotes); empty when the page says none.
    QString language;
};

HeadReadBack readPageHead(const QString &html);

// What the editor's Ok writes back.
struct HeadRewrite {
    QString title;
    QString textColour; // HTML values, empty for a name outside the colour table
    QString backColour;
    QString linkColour;
    QString vlinkColour;
    bool picture = false;
    QString pictureName;
    bool sound = false;
    QString soundName;
    QString loop; // "infinite" plays it forever; a count as typed plays it once
    // The names read back when the editor was made (empty when the page had none). The old
    // guide lines are measured to their own line ends, which gives the same stretch for every
    // line the program wrote, so the rewrite no longer needs them.
    QString oldPicture;
    QString oldSound;
    // The page's language tag; empty takes the page's language away (a page without one keeps none).
    QString language;
};

// The reason a page's head can't be rewritten safely, or the empty text. addsSound: whether the
// rewrite is to write a sound tag (the editor's "Background Sound" is ticked); a page without one
// then needs the title on a line of its own in the head, for the tag to go below it. Without
// being told, the check assumes the sound may be added.
QString checkHeadRewritable(const QString &html, bool addsSound = true);

// Rewrites the title, the sound and the body tag in place, writes the language into the page's
// HTML tag (adding the tag as the first line when the page has none and is given a language), adds
// the phone lines before "</HEAD>" where the head lacks them, and updates the guide's background
// lines; the rest of the page stays as it is. The sound is written as an audio element, also
// where the page held the background-sound tag before. Call only when checkHeadRewritable
// found nothing for the same ticks.
void rewritePageHead(PageDocument &page, const HeadRewrite &values);

} // namespace qv
