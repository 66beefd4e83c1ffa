/*
 * Describes text-store cases as rows of a Qt data-driven test: each row holds a starting text, a
 * list of steps, and the expected text and selection. addRows declares the columns and adds the
 * rows in a test's _data slot; run, called in the matching slot with a factory, builds a fresh
 * store, replays the steps and compares. Steps are spread over parallel lists, one per field,
 * because QTest columns hold registered types; step i's kind, start, length and text all sit at
 * index i.
 */
#pragma once

// One table of store cases, run against every kind of store: a store held in a
// string and one held in a text box must give the same results.

#include "TextStore.h"

#include <QTest>
#include <functional>
#include <memory>

namespace qv::storecases {

using Factory = std::function<std::unique_ptr<TextStore>()>;

// Only Select uses start and length, and only Replace uses text.
struct Step {
    enum Kind { Select, Replace, CaretToEnd } kind;
    int start = 0;
    int length = 0;
    QString text;
};

// Each helper fills the fields its kind ignores with zero or empty, so every list gets one entry
// per step and the indices stay aligned.
inline Step sel(int start, int length) { return {Step::Select, start, length, {}}; }
inline Step rep(const QString &text) { return {Step::Replace, 0, 0, text}; }
inline Step end() { return {Step::CaretToEnd, 0, 0, {}}; }

inline void addColumns()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QList<int>>("stepKinds");
    QTest::addColumn<QList<int>>("stepStarts");
    QTest::addColumn<QList<int>>("stepLengths");
    QTest::addColumn<QStringList>("stepTexts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("selected");
}

inline void addRow(const char *name, const QString &initial, const QList<Step> &steps, const QString &text,
                   int selStart, int selLength, const QString &selected)
{
    QList<int> kinds, starts, lengths;
    QStringList texts;
    for (const Step &s : steps) {
        // The enum is stored as an int; run switches on it to turn it back into a step.
        kinds << s.kind;
        starts << s.start;
        lengths << s.length;
        texts << s.text;
    }
    QTest::newRow(name) << initial << kinds << starts << lengths << texts << text << selStart << selLength << selected;
}

inline void addRows()
{
    addColumns();
    const QString nbsp(QChar(0x00A0));
    addRow("empty", "", {}, "", 0, 0, "");
    // Positions count \r and \n as two characters: in "ab\r\ncd", position 4 is 'c'.
    addRow("crlf counts two", "ab\r\ncd", {sel(4, 2)}, "ab\r\ncd", 4, 2, "cd");
    addRow("select across line end", "ab\r\ncd", {sel(1, 4)}, "ab\r\ncd", 1, 4, "b\r\nc");
    // "cd" at 4 is replaced by "XY\r\nZ", which is five characters, so the caret ends at 4 + 5 = 9
    // with nothing selected.
    addRow("replace selection", "ab\r\ncd\r\nef", {sel(4, 2), rep("XY\r\nZ")}, "ab\r\nXY\r\nZ\r\nef", 9, 0, "");
    addRow("insert at caret", "ab\r\ncd", {sel(2, 0), rep("<BR>\r\n")}, "ab<BR>\r\n\r\ncd", 8, 0, "");
    addRow("replace line end", "ab\r\ncd", {sel(2, 2), rep("")}, "abcd", 2, 0, "");
    addRow("caret to end", "ab\r\ncd\r\n", {sel(1, 1), end()}, "ab\r\ncd\r\n", 8, 0, "");
    addRow("insert at end", "ab\r\n", {end(), rep("x\r\n")}, "ab\r\nx\r\n", 7, 0, "");
    addRow("no-break space kept", "a" + nbsp + "b", {sel(0, 3)}, "a" + nbsp + "b", 0, 3, "a" + nbsp + "b");
    addRow("no-break space inserted", "", {rep(nbsp + "x")}, nbsp + "x", 2, 0, "");
    // Start 2 with length 10 on three characters clamps the length to 1, leaving only "c".
    addRow("selection past end clamped", "abc", {sel(2, 10)}, "abc", 2, 1, "c");
    // Position 9 is '4', and length 3 covers "4\r\n"; replacing it with "Q" joins it to the next
    // line and puts the caret at 10.
    addRow("many lines", "1\r\n2\r\n3\r\n4\r\n5\r\n", {sel(9, 3), rep("Q")}, "1\r\n2\r\n3\r\nQ5\r\n", 10, 0,
           "");
    // Removes the second line end, "\r\n" at 2, and puts x there; the caret ends at 3.
    addRow("empty lines", "\r\n\r\n\r\n", {sel(2, 2), rep("x")}, "\r\nx\r\n", 3, 0, "");
}

inline void run(const Factory &make)
{
    QFETCH(QString, initial);
    QFETCH(QList<int>, stepKinds);
    QFETCH(QList<int>, stepStarts);
    QFETCH(QList<int>, stepLengths);
    QFETCH(QStringList, stepTexts);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, selected);

    // A fresh store for each row keeps no selection or text from the row before. The initial text
    // is checked before any step so that a failure in setText is told apart from a failed step.
    std::unique_ptr<TextStore> store = make();
    store->setText(initial);
    QCOMPARE(store->text(), initial);
    QCOMPARE(store->length(), int(initial.size()));
    for (int i = 0; i < stepKinds.size(); ++i) {
        switch (stepKinds[i]) {
        case Step::Select: store->setSelection(stepStarts[i], stepLengths[i]); break;
        case Step::Replace: store->replaceSelection(stepTexts[i]); break;
        case Step::CaretToEnd: store->caretToEnd(); break;
        }
    }
    QCOMPARE(store->text(), text);
    QCOMPARE(store->length(), int(text.size()));
    QCOMPARE(store->selStart(), selStart);
    QCOMPARE(store->selLength(), selLength);
    QCOMPARE(store->selectedText(), selected);
}

} // namespace qv::storecases
