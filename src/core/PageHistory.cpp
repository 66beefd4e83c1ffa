#include "PageHistory.h"

#include "InsertionPoint.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace qv {

PageHistory::PageHistory(PageDocument &page, QObject *parent) : QObject(parent), m_page(page), m_state(current()) {}

PageHistory::State PageHistory::current() const
{
    return {m_page.htmlText(), m_page.guideText(), m_page.list().entries(), m_page.colours()};
}

template <typename Sequence>
PageHistory::Change<Sequence> PageHistory::changeBetween(const Sequence &before, const Sequence &after)
{
    // The common start, then the common end, which does not reach into the start.
    const qsizetype shorter = std::min(before.size(), after.size());
    const qsizetype prefix =
        std::mismatch(before.begin(), before.begin() + shorter, after.begin()).first - before.begin();
    const qsizetype suffix =
        std::mismatch(before.rbegin(), before.rbegin() + (shorter - prefix), after.rbegin()).first - before.rbegin();
    Change<Sequence> change;
    change.start = int(prefix);
    change.removed = before.mid(prefix, before.size() - suffix - prefix);
    change.inserted = after.mid(prefix, after.size() - suffix - prefix);
    return change;
}

PageHistory::TextChange PageHistory::textChange(const QString &before, const QString &after)
{
    TextChange change = changeBetween(before, after);
    // Text put in or taken out next to text like it could stand at several places
    // ("<P>" put in before "<!--"): the change is placed at the start of a line when one
    // of those places is, since whole lines are what the program adds and removes, and
    // that is where the caret goes.
    if (!change.removed.isEmpty() && !change.inserted.isEmpty())
        return change;
    QString &moved = change.removed.isEmpty() ? change.inserted : change.removed;
    const qsizetype n = moved.size();
    const qsizetype at = change.start;
    const auto atLineStart = [&](qsizetype i) { return i == 0 || before[i - 1] == QLatin1Char('\n'); };
    // Each place to the left holds the same text turned one character to the right.
    qsizetype shift = 0;
    while (n > 0 && !atLineStart(at - shift) && before[at - shift - 1] == moved[n - 1 - shift % n])
        ++shift;
    if (shift > 0 && atLineStart(at - shift)) {
        change.start = int(at - shift);
        moved = moved.right(shift % n) + moved.left(n - shift % n);
    }
    return change;
}

void PageHistory::commit()
{
    m_typing = false;
    State now = current();
    Step step{textChange(m_state.html, now.html), textChange(m_state.guide, now.guide),
              changeBetween(m_state.entries, now.entries), m_state.colours, now.colours};
    m_state = std::move(now);
    if (step.isEmpty()) {
        announce();
        return;
    }
    // A new step ends the steps that were undone; the saved page may have been among them.
    if (m_savedIndex > m_index)
        m_savedIndex = NoSavedState;
    m_steps.erase(m_steps.begin() + m_index, m_steps.end());
    m_steps.push_back(std::move(step));
    ++m_index;
    dropOldest();
    announce();
    Q_EMIT pageChanged();
}

void PageHistory::noteTyping()
{
    if (m_applying || m_typing)
        return;
    m_typing = true;
    announce();
}

void PageHistory::undo()
{
    commit();
    if (m_index == 0)
        return;
    --m_index;
    apply(m_steps[m_index], false);
    announce();
    Q_EMIT pageChanged();
}

void PageHistory::redo()
{
    // Typing since the last step is a change of its own: committing it ends the steps to redo.
    commit();
    if (!canRedo())
        return;
    apply(m_steps[m_index], true);
    ++m_index;
    announce();
    Q_EMIT pageChanged();
}

void PageHistory::apply(const Step &step, bool forward)
{
    const QScopedValueRollback<bool> applying(m_applying, true);
    const auto applyText = [forward](TextStore &store, const TextChange &c) {
        if (c.isEmpty())
            return;
        const QString &gone = forward ? c.removed : c.inserted;
        store.replaceRange(c.start, int(gone.size()), forward ? c.inserted : c.removed);
    };
    applyText(m_page.html(), step.html);
    applyText(m_page.guide(), step.guide);

    if (!step.list.isEmpty()) {
        ListStore &list = m_page.list();
        const QStringList &gone = forward ? step.list.removed : step.list.inserted;
        const QStringList &back = forward ? step.list.inserted : step.list.removed;
        for (qsizetype i = 0; i < gone.size(); ++i)
            list.removeEntry(step.list.start);
        for (qsizetype i = 0; i < back.size(); ++i)
            list.insertEntry(step.list.start + int(i), back[i]);
    }

    const PageColours &from = forward ? step.coloursBefore : step.coloursAfter;
    const PageColours &to = forward ? step.coloursAfter : step.coloursBefore;
    if (to.guideBack != from.guideBack || to.guideFore != from.guideFore)
        m_page.setGuideColours(to.guideBack, to.guideFore);
    if (to.listBack != from.listBack || to.listFore != from.listFore)
        m_page.setListColours(to.listBack, to.listFore);

    // A step that changed an element's middle (an edit's new text) would leave the caret inside
    // the element, where the next element would go in; it stands behind the element instead.
    if (!step.html.isEmpty()) {
        TextStore &html = m_page.html();
        const int caret = html.selStart();
        const int at = htmlInsertionPoint(html.text(), m_page.list(), caret);
        if (at != caret)
            html.setSelection(at, 0);
    }

    // What the stores hold now, as they hold it, is the committed page.
    m_state = current();
}

bool PageHistory::differsFromCommitted() const
{
    return m_page.colours() != m_state.colours || m_page.htmlText() != m_state.html ||
           m_page.guideText() != m_state.guide || m_page.list().entries() != m_state.entries;
}

bool PageHistory::isModified() const
{
    return m_index != m_savedIndex || m_typing || differsFromCommitted();
}

void PageHistory::markSaved()
{
    commit();
    m_savedIndex = m_index;
    announce();
}

void PageHistory::markUnsaved()
{
    commit();
    m_savedIndex = NoSavedState;
    announce();
}

void PageHistory::clear()
{
    m_steps.clear();
    m_index = 0;
    m_savedIndex = 0;
    m_typing = false;
    m_state = current();
    announce();
}

void PageHistory::setLimit(int steps)
{
    m_limit = std::max(steps, 1);
    dropOldest();
    announce();
}

void PageHistory::dropOldest()
{
    while (int(m_steps.size()) > m_limit) {
        if (m_index == 0) {
            // Every step is undone: the newest undone step is the one that goes.
            m_steps.pop_back();
            continue;
        }
        m_steps.pop_front();
        --m_index;
        m_savedIndex = m_savedIndex > 0 ? m_savedIndex - 1 : NoSavedState;
    }
}

qsizetype PageHistory::stepBytes() const
{
    const auto textBytes = [](const TextChange &c) { return (c.removed.capacity() + c.inserted.capacity()) * 2; };
    const auto listBytes = [](const QStringList &entries) {
        qsizetype bytes = entries.capacity() * qsizetype(sizeof(QString));
        for (const QString &e : entries)
            bytes += e.capacity() * 2;
        return bytes;
    };
    qsizetype bytes = 0;
    for (const Step &s : m_steps)
        bytes += qsizetype(sizeof(Step)) + textBytes(s.html) + textBytes(s.guide) + listBytes(s.list.removed) +
                 listBytes(s.list.inserted);
    return bytes;
}

void PageHistory::announce()
{
    const bool undo = canUndo();
    const bool redo = canRedo();
    // Only what the history knows of: a change it was not told of is found by isModified().
    const bool modified = m_index != m_savedIndex || m_typing;
    if (undo != m_canUndo)
        Q_EMIT canUndoChanged(m_canUndo = undo);
    if (redo != m_canRedo)
        Q_EMIT canRedoChanged(m_canRedo = redo);
    if (modified != m_modified)
        Q_EMIT modifiedChanged(m_modified = modified);
}

} // namespace qv
