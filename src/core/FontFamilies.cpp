#include "FontFamilies.h"

#include <QSet>

#include <algorithm>

namespace qv {

QString familyWithoutFoundry(const QString &family)
{
    // "Family [Foundry]": the foundry is the last bracketed word, with a blank before it.
    if (!family.endsWith(u']'))
        return family;
    const qsizetype open = family.lastIndexOf(QStringLiteral(" ["));
    if (open <= 0)
        return family;
    return family.left(open).trimmed();
}

FontFamilies fontFamilies(const QStringList &installed)
{
    FontFamilies lists;
    lists.common = CommonFontFamilies;
    // Browsers match a face by its name in any letter case: two spellings are one family.
    QSet<QString> seen;
    for (const QString &name : CommonFontFamilies)
        seen.insert(name.toCaseFolded());
    for (const QString &family : installed) {
        const QString name = familyWithoutFoundry(family.trimmed());
        if (name.isEmpty())
            continue;
        const QString key = name.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        lists.others << name;
    }
    // The order of the program's sorted boxes, whatever the language of the desktop.
    std::stable_sort(lists.others.begin(), lists.others.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return lists;
}

} // namespace qv
