/*
 * Keeps a combo box's entries in case-insensitive order as they are added. It also turns colour
 * names between the English names the program keeps and the names shown to the user.
 */
#include "SortedCombo.h"

#include "ColourTable.h"

#include <QCoreApplication>

namespace qv {

SortedCombo::SortedCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
}

void SortedCombo::addSorted(const QString &item)
{
    // Binary search for the first entry that sorts after item, so an equal entry goes after the
    // existing ones: adding "red" to "Blue", "Red" puts it at index 2.
    int lo = 0, hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(itemText(mid), item, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    // Inserting into an empty box makes the new item current, so the edit text is saved and put
    // back.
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
    for (const QString &name : ColourTable::fillOrder())
        combo->addSorted(shownColourName(name));
}

QString shownColourName(const QString &name)
{
    // Only names the table knows are translated; colourHtml gives empty text for any other name.
    if (colourHtml(name).isEmpty())
        return name;
    return QCoreApplication::translate("qv::ColourTable", name.toUtf8().constData());
}

QString colourNameOfShown(const QString &text)
{
    QStringList shown;
    bool translated = false;
    for (const ColourRow &row : ColourTable::rows()) {
        shown << shownColourName(row.name);
        if (shown.last() == text)
            return row.name;
        // Notes whether any shown name differs from its English one, because only then is the
        // second, case-insensitive pass made.
        translated = translated || shown.last() != row.name;
    }
    if (translated)
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown[i].compare(text, Qt::CaseInsensitive) == 0)
                return ColourTable::rows()[i].name;
    return text;
}

QString comboColour(const QComboBox *combo)
{
    return colourNameOfShown(combo->currentText());
}

void setComboColour(QComboBox *combo, const QString &name)
{
    combo->setEditText(shownColourName(name));
}

} // namespace qv
