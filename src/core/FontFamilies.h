#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// The fonts that nearly every visitor's computer has, in the order the font boxes show them. A
// page made with them looks the same elsewhere; where one is not installed here, the browser
// and the sample show a look-alike.
inline const QStringList CommonFontFamilies = {QStringLiteral("Arial"), QStringLiteral("Courier New"),
                                               QStringLiteral("Georgia"), QStringLiteral("Times New Roman"),
                                               QStringLiteral("Verdana")};

// The font boxes' lists, in two groups that a separator parts.
struct FontFamilies {
    QStringList common; // CommonFontFamilies, always all five
    QStringList others; // every other installed family once, sorted
};

// The installed families as the font database names them ("C059 [UKWN]" and "C059 [urw]"
// when two foundries make one family) turned into the names a user knows: each family once,
// without the foundry in brackets, the common ones first.
FontFamilies fontFamilies(const QStringList &installed);

// A family's name without the foundry that the font database puts behind it in brackets.
QString familyWithoutFoundry(const QString &family);

} // namespace qv
