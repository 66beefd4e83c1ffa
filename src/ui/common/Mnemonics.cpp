#include "Mnemonics.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>
#include <functional>

namespace qv {

namespace {

bool hasLetter(const QString &caption)
{
    return std::any_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

QRect placeIn(const QWidget *w, const QWidget *window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// The caption of a field: the label just left of it on its line, else the one just above it.
QLabel *captionOf(const QWidget *field, const QList<QLabel *> &free, const QWidget *window)
{
    const QRect f = placeIn(field, window);
    QLabel *best = nullptr;
    int bestGap = 0;
    for (QLabel *l : free) {
        const QRect r = placeIn(l, window);
        const int middle = r.center().y();
        const int gap = f.left() - r.right();
        if (middle >= f.top() - 4 && middle <= f.bottom() + 4 && gap >= -2 && gap < 160 && (!best || gap < bestGap)) {
            best = l;
            bestGap = gap;
        }
    }
    if (best)
        return best;
    for (QLabel *l : free) {
        const QRect r = placeIn(l, window);
        const int gap = f.top() - r.bottom();
        const bool overlaps = r.left() < f.right() && r.right() > f.left() && r.left() >= f.left() - 40;
        if (overlaps && gap >= -2 && gap < 30 && (!best || gap < bestGap)) {
            best = l;
            bestGap = gap;
        }
    }
    return best;
}

// Matches controls to letters of their captions and marks each caption's letter with "&".
void shareLetters(const QList<QWidget *> &wanting, QSet<QChar> &taken,
                  const std::function<QString(QWidget *)> &captionOfControl)
{
    // The letters a control may take, in the order it prefers them, with their places in its caption.
    QList<QList<QPair<QChar, qsizetype>>> choices;
    for (QWidget *w : std::as_const(wanting)) {
        const QString caption = captionOfControl(w);
        QList<QPair<QChar, qsizetype>> mine;
        for (int pass = 0; pass < 2; ++pass)
            for (qsizetype i = 0; i < caption.size(); ++i) {
                const QChar c = caption[i];
                const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
                if (!c.isLetterOrNumber() || c.unicode() > 127 || wordStart != (pass == 0) ||
                    taken.contains(c.toUpper()) ||
                    std::any_of(mine.cbegin(), mine.cend(), [c](const auto &m) { return m.first == c.toUpper(); }))
                    continue;
                mine.append({c.toUpper(), i});
            }
        choices.append(mine);
    }
    QHash<QChar, int> holder; // letter -> the control that has it
    std::function<bool(int, QSet<QChar> &)> place = [&](int item, QSet<QChar> &seen) {
        for (const auto &choice : std::as_const(choices[item])) {
            if (seen.contains(choice.first))
                continue;
            seen.insert(choice.first);
            const auto other = holder.constFind(choice.first);
            if (other == holder.cend() || place(other.value(), seen)) {
                holder.insert(choice.first, item);
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < wanting.size(); ++i) {
        QSet<QChar> seen;
        place(i, seen);
    }
    for (auto it = holder.cbegin(); it != holder.cend(); ++it) {
        QWidget *w = wanting[it.value()];
        const QString caption = captionOfControl(w);
        qsizetype at = -1;
        for (const auto &choice : std::as_const(choices[it.value()]))
            if (choice.first == it.key())
                at = choice.second;
        const QString marked = caption.left(at) + QLatin1Char('&') + caption.mid(at);
        if (auto *l = qobject_cast<QLabel *>(w)) {
            l->setText(marked);
        } else {
            auto *b = static_cast<QAbstractButton *>(w);
            const QString accessible = b->accessibleName();
            b->setText(marked);
            b->setAccessibleName(accessible);
        }
    }
    for (auto it = holder.cbegin(); it != holder.cend(); ++it)
        taken.insert(it.key());
}

bool reachedThroughGroup(const QAbstractButton *b, const QList<QLabel *> &labels)
{
    return qobject_cast<const QRadioButton *>(b) && std::any_of(labels.cbegin(), labels.cend(), [b](QLabel *l) {
               return qobject_cast<QRadioButton *>(l->buddy()) && l->buddy()->parentWidget() == b->parentWidget();
           });
}

} // namespace

QChar mnemonicOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return QChar();
}

bool isField(const QWidget *w)
{
    const QWidget *p = w->parentWidget();
    // A part of another control (a combo box's line edit, a list's viewport) is no field of its own.
    if (p && (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
              qobject_cast<const QAbstractItemView *>(p)))
        return false;
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

void giveMnemonics(QWidget *window)
{
    const auto labels = window->findChildren<QLabel *>();
    const auto buttons = window->findChildren<QAbstractButton *>();
    const auto widgets = window->findChildren<QWidget *>();

    // Fields join the captions beside them.
    QSet<const QWidget *> labelled;
    QList<QLabel *> free;
    for (QLabel *l : labels) {
        if (l->buddy())
            labelled.insert(l->buddy());
        // A caption starts with a word; a label that shows a value ("*.jpg; *.gif") is none.
        else if (l->window() == window && !l->isHidden() && !l->wordWrap() && !l->text().trimmed().isEmpty() &&
                 l->text().trimmed().front().isLetter())
            free.append(l);
    }
    for (QWidget *w : widgets) {
        if (w->window() != window || !isField(w) || w->focusPolicy() == Qt::NoFocus || labelled.contains(w))
            continue;
        if (QLabel *caption = captionOf(w, free, window)) {
            caption->setBuddy(w);
            free.removeOne(caption);
        }
    }

    // Letters already given are kept; the rest are shared out in the order the controls were made.
    QSet<QChar> taken;
    for (QLabel *l : labels)
        if (l->buddy() && !mnemonicOf(l->text()).isNull())
            taken.insert(mnemonicOf(l->text()));
    for (QAbstractButton *b : buttons)
        if (!mnemonicOf(b->text()).isNull())
            taken.insert(mnemonicOf(b->text()));
    // Each control wants a letter of its own caption; a word's first letter is preferred. The letters
    // are matched so that as many controls as can have one get one (a control gives up its choice
    // for another of its letters where that lets one more control have a letter); push buttons
    // (Ok, Cancel, Help) choose before field captions, which choose before the other buttons.
    QList<QWidget *> wanting;
    const auto wantsLetter = [&](QAbstractButton *b) {
        return b->window() == window && mnemonicOf(b->text()).isNull() && !reachedThroughGroup(b, labels) &&
               hasLetter(b->text());
    };
    for (QAbstractButton *b : buttons)
        if (qobject_cast<QPushButton *>(b) && wantsLetter(b))
            wanting.append(b);
    for (QLabel *l : labels)
        if (l->buddy() && l->buddy()->focusPolicy() != Qt::NoFocus && mnemonicOf(l->text()).isNull() &&
            l->textFormat() != Qt::RichText && !l->text().trimmed().isEmpty() && l->text().trimmed().front().isLetter())
            wanting.append(l);
    for (QAbstractButton *b : buttons)
        if (!qobject_cast<QPushButton *>(b) && wantsLetter(b))
            wanting.append(b);

    const auto captionOfControl = [](QWidget *w) {
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        return static_cast<QAbstractButton *>(w)->text();
    };
    // The controls in sight share the letters out first; those out of sight (another tab, a panel
    // shown later) then take what is left, since they are seldom all in sight at once.
    QList<QWidget *> inSight, outOfSight;
    for (QWidget *w : std::as_const(wanting))
        (w->isVisibleTo(window) ? inSight : outOfSight).append(w);
    shareLetters(inSight, taken, captionOfControl);
    shareLetters(outOfSight, taken, captionOfControl);
}

} // namespace qv
