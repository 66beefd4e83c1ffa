#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>

class QListWidget;

namespace qv {

// Every control carries its name, which tests and tools find it by, and a name for
// screen readers.
template <class W> W *named(W *w, const char *name, const QString &accessible)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setAccessibleName(accessible);
    return w;
}

// Controls placed in twips. A label's, button's or check box's accessible name is its caption
// without the mnemonic's "&", read as the caption stands; buttons take Enter only when they are
// made the default.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                  int height = 255);
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                        int height = 375);
QCheckBox *makeCheck(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                     int height = 285);
// A box for a number of pixels, lines, characters or times: it takes digits only, typed or
// pasted (with orPercent, one "%" may follow them: a share of the page's width). What the
// program puts in, such as a value read back from a page, shows as it is.
void acceptDigitsOnly(QLineEdit *box, bool orPercent = false);

// A box for a defining keyword: it takes at most KeywordLength characters, and a key that would
// go past them is refused with a note at the box that says so (of a pasted text, what fits goes
// in, and the note tells that the rest did not).
inline constexpr int KeywordLength = 10;
void limitKeyword(QLineEdit *box);
// The note a keyword box shows when it refuses a key.
QString keywordLimitNote();

// Enter on a list does what a double click on its current row does (takes a file, opens a folder, makes
// a choice the default) and goes no further: a list never presses its dialog's default button.
void enterActsAsDoubleClick(QListWidget *list);

QLineEdit *makeLineEdit(QWidget *parent, const char *name, const QString &accessible, int left, int top, int width,
                        int height = 315);

// A text box with the caption that names it, as a row of a dialog's table: their object names, the caption,
// the name both give a screen reader, and their places in twips.
struct CaptionedBoxPlace {
    const char *captionName;
    const char *caption;
    const char *boxName;
    const char *accessible;
    QRect captionPlace;
    QRect boxPlace;
};
struct CaptionedBox {
    QLabel *caption;
    QLineEdit *box;
};
// Makes the caption, then its box; the caption's letter for Alt takes the focus to the box.
CaptionedBox makeCaptionedBox(QWidget *parent, const CaptionedBoxPlace &place);

} // namespace qv
