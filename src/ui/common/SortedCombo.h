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

// A colour box shows the table's colours by their names in the program's language; the page, its companion
// files and the dialogs keep the English names. These turn the one into the other, and every colour box is
// read and set through them.

// Fills a colour combo box from the colour table in its fill order, with the names as the user reads them.
void fillColourCombo(SortedCombo *combo);
// The name the user reads for a name the program keeps: a colour of the table in the program's language, any
// other text as it is.
QString shownColourName(const QString &name);
// The name the program keeps for a text the user reads or types: the English name of the colour it shows (while
// the names are shown translated, in any letter case; in English exactly, as the table compares them), any
// other text as typed.
QString colourNameOfShown(const QString &text);
// The colour a colour box holds, by the name the program keeps.
QString comboColour(const QComboBox *combo);
// Shows a kept colour name in a colour box.
void setComboColour(QComboBox *combo, const QString &name);

} // namespace qv
