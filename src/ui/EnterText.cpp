#include "EnterText.h"

#include "Form1.h"
#include "Twips.h"
#include "Widgets.h"
#include "WindowRegistry.h"

namespace qv {

EnterText::EnterText(WindowRegistry &registry) : QDialog(nullptr), m_registry(registry)
{
    setObjectName(QStringLiteral("EnterText"));
    setWindowTitle(QStringLiteral("Insert Text"));
    Combo1 = new SortedCombo(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Font"));
    // Creating this dialog reads the guide box's colours, which makes the main window.
    m_registry.get<Form1>();
}

} // namespace qv
