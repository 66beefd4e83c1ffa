#include "ListWidgetStore.h"

namespace qv {

QString ListWidgetStore::entry(int index) const
{
    const QListWidgetItem *item = m_list->item(index);
    return item ? item->text() : QString();
}

void ListWidgetStore::insertEntry(int index, const QString &entry)
{
    m_list->insertItem(std::clamp(index, 0, m_list->count()), entry);
}

void ListWidgetStore::removeEntry(int index)
{
    if (index < 0 || index >= m_list->count())
        return;
    // A list box would hand the selection on to the next entry; a removed selected entry
    // leaves none selected, so that nothing acts on an entry the user did not choose.
    const bool wasSelected = currentIndex() == index;
    const QSignalBlocker quiet(wasSelected ? m_list : nullptr);
    delete m_list->takeItem(index);
    if (wasSelected)
        m_list->setCurrentRow(-1);
}

int ListWidgetStore::currentIndex() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item && item->isSelected() ? m_list->row(item) : -1;
}

void ListWidgetStore::setCurrentIndex(int index)
{
    if (index >= 0 && index < m_list->count())
        m_list->setCurrentRow(index);
    else
        m_list->setCurrentRow(-1);
}

} // namespace qv
