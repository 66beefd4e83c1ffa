#include "EnterText.h"

#include "Twips.h"

#include <QComboBox>

namespace qv {

void EnterText::setPageTextColour(const QColor &back, const QColor &fore, const QString &colourName)
{
    // The sample box and the colour list are found by name, so this holds whatever else the dialog carries.
    if (auto *sample = findChild<QWidget *>(QStringLiteral("Text1")))
        setBoxColours(sample, back, fore);
    if (auto *colour = findChild<QComboBox *>(QStringLiteral("Combo2")))
        colour->setCurrentText(colourName);
}

} // namespace qv
