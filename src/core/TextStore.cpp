/*
 * Implements the string-held text and list stores. The text store keeps a selection that setText
 * resets to a caret at 0 and replaceSelection collapses to a caret behind the new text. The list
 * store keeps its current index on the same entry as others are inserted or removed, or sets it to
 * -1 when that entry goes.
 */
#include "TextStore.h"

#include <algorithm>

namespace qv {

void StringStore::setText(const QString &text)
{
    m_text = text;
    m_start = 0;
    m_length = 0;
}

void StringStore::setSelection(int start, int length)
{
    const int size = int(m_text.size());
    m_start = std::clamp(start, 0, size);
    // The length is clamped to what is left after the clamped start: with a text of 10 characters,
    // setSelection(8, 5) gives start 8 and length 2.
    m_length = std::clamp(length, 0, size - m_start);
}

void StringStore::replaceSelection(const QString &replacement)
{
    m_text.replace(m_start, m_length, replacement);
    m_start += int(replacement.size());
    m_length = 0;
}

QStringList ListStore::entries() const
{
    QStringList all;
    all.reserve(count());
    for (int i = 0; i < count(); ++i)
        all << entry(i);
    return all;
}

void StringListStore::insertEntry(int index, const QString &entry)
{
    index = std::clamp(index, 0, int(m_entries.size()));
    m_entries.insert(index, entry);
    // The selected entry stays selected, wherever it moves.
    if (m_current >= index)
        ++m_current;
}

void StringListStore::removeEntry(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    m_entries.removeAt(index);
    if (m_current == index)
        m_current = -1;
    else if (m_current > index)
        --m_current;
}

void StringListStore::clear()
{
    m_entries.clear();
    m_current = -1;
}

void StringListStore::setCurrentIndex(int index)
{
    m_current = (index >= 0 && index < m_entries.size()) ? index : -1;
}

} // namespace qv
