#pragma once

#include <QComboBox>
#include <QStringList>

namespace qv {

// A sorted, editable combo box: items go in at their alphabetical place
// (ignoring letter case), duplicates kept.
class SortedCombo : public QComboBox {
    Q_OBJECT
public:
    explicit SortedCombo(QWidget *parent = nullptr);
    void addSorted(const QString &item);
    void addSorted(const QStringList &items);
    // Every entry, in list order.
    QStringList items() const;
};

// Fills a colour combo box from the colour table in its fill order.
void fillColourCombo(SortedCombo *combo);

} // namespace qv
