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

QString colourHtml(const QString &name);
DisplayColour colourDisplay(const QString &name);
QString colourNameOfDisplay(DisplayColour value);
QString colourNameOfHtml(const QString &html);

} // namespace qv
