#pragma once

#include "FontFamilies.h"

#include <QComboBox>

namespace qv {

// An editable font box: the families every visitor's computer has, a line, then every other
// installed family. The line can't be chosen; a face typed, or read back from a page, shows
// whether the list has it or not.
class FontCombo : public QComboBox {
    Q_OBJECT
public:
    explicit FontCombo(QWidget *parent = nullptr);

    // Puts these families in the list in place of those it held; the face shown stays.
    void setFamilies(const FontFamilies &families);
    const FontFamilies &families() const { return m_families; }

private:
    FontFamilies m_families;
};

} // namespace qv
