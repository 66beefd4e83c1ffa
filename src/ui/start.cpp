/*
 * Builds the Start Up window and readies the main window for a new untitled page, with its initial
 * folder set to the path hdirPath gives.
 */
#include "start.h"

#include "Form1.h"
#include "Twips.h"
#include "WindowRegistry.h"
#include "about.h"

namespace qv {

start::start(WindowRegistry &registry) : QDialog(nullptr), m_registry(registry)
{
    setObjectName(QStringLiteral("start"));
    setWindowTitle(QStringLiteral("Start Up"));

    Form1 *main = m_registry.get<Form1>();
    main->setCaptionUntitled();
    main->setInitDir(main->hdirPath());
    // existing is used instead of get, so only a splash that is already there is hidden.
    if (QWidget *splash = m_registry.existing<about>())
        splash->hide();
}

} // namespace qv
