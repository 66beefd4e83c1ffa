#pragma once

#include "PageDocument.h"

#include <QString>
#include <QStringList>

namespace qv {

// The fifteen named colours every colour choice comes from.
struct ColourRow {
    QString name;
    QString html;          // "#RRGGBB", upper case
    DisplayColour display; // 0x00BBGGRR
};

class ColourTable {
public:
    static const QList<ColourRow> &rows();
    // The order in which every colour combo box is filled (the boxes sort them).
    static const QStringList &fillOrder();
};

QString ColourHtml(const QString &name);
DisplayColour ColourDisplay(const QString &name);
QString ColourNameOfDisplay(DisplayColour value);
QString ColourNameOfHtml(const QString &html);

} // namespace qv
