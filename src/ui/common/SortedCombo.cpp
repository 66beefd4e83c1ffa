#include "SortedCombo.h"

#include "ColourTable.h"

namespace qv {

SortedCombo::SortedCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
}

void SortedCombo::addSorted(const QString &item)
{
    int lo = 0, hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(itemText(mid), item, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    const QString keep = currentText();
    insertItem(lo, item);
    setEditText(keep);
}

QStringList SortedCombo::items() const
{
    QStringList all;
    for (int i = 0; i < count(); ++i)
        all << itemText(i);
    return all;
}

void SortedCombo::addSorted(const QStringList &items)
{
    for (const QString &item : items)
        addSorted(item);
}

void fillColourCombo(SortedCombo *combo)
{
    combo->addSorted(ColourTable::fillOrder());
}

} // namespace qv
