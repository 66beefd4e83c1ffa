#pragma once

#include "PageDocument.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>

namespace qv {

// One undo history for the whole page: the HTML, the guide, the list and the colours
// go back and forward together. It keeps one copy of the page as last committed and,
// for each step, only what changed: the changed middle of each text, the changed run of
// entries, the colours before and after. A long page with many steps stays small.
//
// The program commits after each change it makes and when a run of hand typing ends.
// Undo and Redo change only the ranges a step changed, through the stores' own range
// operations; each text that changed is left with its caret behind the text the step
// put back (no selection, so that the next insertion replaces nothing), or behind the
// element that text stands in, and a text the step did not change keeps its caret.
class PageHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultLimit = 200;

    explicit PageHistory(PageDocument &page, QObject *parent = nullptr);

    // Makes what changed since the last commit one step; nothing when nothing changed.
    void commit();
    // Hand typing changed a text: Undo is possible and the page counts as changed until
    // the run is committed. Ignored while Undo or Redo change the stores themselves.
    void noteTyping();

    bool canUndo() const { return m_index > 0 || m_typing; }
    bool canRedo() const { return m_index < int(m_steps.size()); }
    // Takes the last step back. Changes not yet committed are committed first as a step
    // of their own, so that they are what goes back.
    void undo();
    void redo();

    // Whether the page differs from the one last started, opened or saved.
    bool isModified() const;
    // The page as it stands is the one on disk (after a save or an open).
    void markSaved();
    // The page as it stands is on no disk (a page brought back after a crash).
    void markUnsaved();
    // Starts again from the page as it stands: no steps, unchanged.
    void clear();

    int count() const { return int(m_steps.size()); }
    int index() const { return m_index; }
    int limit() const { return m_limit; }
    // Beyond the limit the oldest steps are dropped.
    void setLimit(int steps);
    // The bytes the steps hold (not the one copy of the committed page).
    qsizetype stepBytes() const;

Q_SIGNALS:
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void modifiedChanged(bool modified);
    // A step was committed, undone or redone: the page as committed is new.
    void pageChanged();

private:
    struct State {
        QString html;
        QString guide;
        QStringList entries;
        PageColours colours;
    };
    // What a step changed in a text or in the list: one run, before and after.
    template <typename Sequence> struct Change {
        int start = 0;
        Sequence removed;  // what stood there before the step
        Sequence inserted; // what stands there after it
        bool isEmpty() const { return removed.isEmpty() && inserted.isEmpty(); }
    };
    using TextChange = Change<QString>;
    using ListChange = Change<QStringList>;
    struct Step {
        TextChange html;
        TextChange guide;
        ListChange list;
        PageColours coloursBefore;
        PageColours coloursAfter;
        bool isEmpty() const
        {
            return html.isEmpty() && guide.isEmpty() && list.isEmpty() && coloursBefore == coloursAfter;
        }
    };

    State current() const;
    bool differsFromCommitted() const;
    void apply(const Step &step, bool forward);
    void dropOldest();
    void announce();

    template <typename Sequence> static Change<Sequence> changeBetween(const Sequence &before, const Sequence &after);
    static TextChange textChange(const QString &before, const QString &after);

    PageDocument &m_page;
    State m_state;
    std::deque<Step> m_steps;
    int m_index = 0;      // steps before it are done, from it on undone
    int m_savedIndex = 0; // where the page is the saved one; NoSavedState when no step is
    int m_limit = DefaultLimit;
    bool m_typing = false;
    bool m_applying = false;
    bool m_canUndo = false;
    bool m_canRedo = false;
    bool m_modified = false;

    static constexpr int NoSavedState = -1;
};

} // namespace qv
