#include "FontCombo.h"

namespace qv {

FontCombo::FontCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
}

void FontCombo::setFamilies(const FontFamilies &families)
{
    m_families = families;
    const QString shown = currentText();
    clear();
    addItems(families.common);
    // The line is an item the list draws as a separator: neither enabled nor selectable, so
    // neither the mouse, the arrow keys nor the wheel stop on it.
    if (!families.others.isEmpty()) {
        insertSeparator(count());
        addItems(families.others);
    }
    setEditText(shown);
}

} // namespace qv
