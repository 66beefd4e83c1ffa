#include "Linkit.h"

#include "EnterText.h"
#include "Form1.h"
#include "Twips.h"
#include "Widgets.h"
#include "WindowRegistry.h"

namespace qv {

Linkit::Linkit(WindowRegistry &registry) : QDialog(nullptr), m_registry(registry)
{
    setObjectName(QStringLiteral("Linkit"));
    setWindowTitle(QStringLiteral("Insert a Link"));
    Combo1 = new SortedCombo(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Font"));

    // The text dialog's fonts, all but its first (at start-up it holds only that one).
    const SortedCombo *fonts = m_registry.get<EnterText>()->Combo1;
    for (int i = 1; i < fonts->count(); ++i)
        Combo1->addSorted(fonts->itemText(i));
    m_registry.get<Form1>();
}

} // namespace qv
