/*
 * Keeps the fixed table of named colours, each with its page value and a display value whose bytes
 * mostly run blue-green-red (Red #FF0000 is 0x0000FF), plus a second ordering of the same names,
 * and finds rows by name, page value or display value. Each lookup scans the rows in order,
 * returns the first match, and gives an empty string or 0 when nothing matches.
 */
#include "ColourTable.h"

#include <QtGlobal>

namespace qv {

// Built once, on first call, as a function-local static; the names are kept untranslated and
// compared as such by every lookup.
const QList<ColourRow> &ColourTable::rows()
{
    // Turquoise is shown as 0x808000 although its page value is #408080. The names are the English ones the page,
    // its companion files and the dialogs keep; the colour boxes show them translated.
    static const QList<ColourRow> table = {
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Black")), QStringLiteral("#000000"), 0x000000},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "White")), QStringLiteral("#FFFFFF"), 0xFFFFFF},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Blue")), QStringLiteral("#0000FF"), 0xFF0000},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Dark Blue")), QStringLiteral("#000080"), 0x800000},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Dark Red")), QStringLiteral("#800000"), 0x000080},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Aqua")), QStringLiteral("#00FFFF"), 0xFFFF00},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Turquoise")), QStringLiteral("#408080"), 0x808000},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Red")), QStringLiteral("#FF0000"), 0x0000FF},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Green")), QStringLiteral("#00FF00"), 0x00FF00},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Dark Green")), QStringLiteral("#008000"), 0x008000},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Yellow")), QStringLiteral("#FFFF00"), 0x00FFFF},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Purple")), QStringLiteral("#800080"), 0x800080},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Grey")), QStringLiteral("#808080"), 0x808080},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Silver")), QStringLiteral("#C0C0C0"), 0xC0C0C0},
        {QStringLiteral(QT_TRANSLATE_NOOP("qv::ColourTable", "Pink")), QStringLiteral("#FF8080"), 0x8080FF},
    };
    return table;
}

// The same fifteen names as rows(), in another sequence; nothing in this file reads it.
const QStringList &ColourTable::fillOrder()
{
    static const QStringList order = {
        QStringLiteral("Pink"),      QStringLiteral("Silver"),     QStringLiteral("Grey"),   QStringLiteral("Black"),
        QStringLiteral("White"),     QStringLiteral("Yellow"),     QStringLiteral("Red"),    QStringLiteral("Dark Red"),
        QStringLiteral("Blue"),      QStringLiteral("Dark Blue"),  QStringLiteral("Green"),  QStringLiteral("Aqua"),
        QStringLiteral("Turquoise"), QStringLiteral("Dark Green"), QStringLiteral("Purple"),
    };
    return order;
}

namespace {
// Takes any callable on a row; the returned pointer points into the static table, so it stays
// valid.
const ColourRow *findRow(auto matches)
{
    for (const ColourRow &row : ColourTable::rows())
        if (matches(row))
            return &row;
    return nullptr;
}
} // namespace

QString colourHtml(const QString &name)
{
    // Exact, case-sensitive match on the English name: "Dark Blue" finds its row, "dark blue" or a
    // translated name does not.
    const ColourRow *row = findRow([&](const ColourRow &r) { return r.name == name; });
    return row ? row->html : QString();
}

DisplayColour colourDisplay(const QString &name)
{
    const ColourRow *row = findRow([&](const ColourRow &r) { return r.name == name; });
    // An unknown name gives 0, the same as Black's display value.
    return row ? row->display : 0;
}

QString colourNameOfDisplay(DisplayColour value)
{
    const ColourRow *row = findRow([&](const ColourRow &r) { return r.display == value; });
    return row ? row->name : QString();
}

QString colourNameOfHtml(const QString &html)
{
    // Matching is exact, so "#FFFFFF" finds White but "#ffffff" finds nothing.
    const ColourRow *row = findRow([&](const ColourRow &r) { return r.html == html; });
    return row ? row->name : QString();
}

} // namespace qv
