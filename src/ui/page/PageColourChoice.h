#pragma once

#include <QColor>
#include <QString>

namespace qv {

// The page colours chosen in the wizard or the title/background dialog, as the other
// windows show them: the background, the text colour and the text colour's name as it
// stood in its box.
struct PageColourChoice {
    QColor back;
    QColor fore;
    QString textColourName;
};

} // namespace qv
