/*
 * Builds the fixed About window: the product label, the program icon, a divider line and Ok. The
 * registry is accepted but not used. Ok only hides the window, so the same instance can be shown
 * again with its state kept.
 */
#include "AboutBox.h"

#include "PictureBox.h"
#include "ProductLabel.h"
#include "ProgramIcon.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace qv {

AboutBox::AboutBox(WindowRegistry &registry)
    : FixedDialog(
          {.name = Names::Window, .title = QCoreApplication::translate("qv::AboutBox", "About"), .size = {4635, 5415}})
{
    Q_UNUSED(registry);

    m_productLabel = makeProductLabel(this, Names::ProductLabel, 990, 195, 2520, 2580);
    m_programIcon = makeProgramIconBox(this, Names::ProgramIcon, 2865, 1920);
    // The label's rectangle covers the icon's position, so the icon is raised to stay visible
    // above it.
    m_programIcon->raise();

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    placeTw(line, 120, 4700, 4395, 30);

    m_okButton = new QPushButton(QCoreApplication::translate("qv::AboutBox", "Ok"), this);
    m_okButton->setObjectName(QLatin1String(Names::OkButton));
    m_okButton->setDefault(true);
    placeTw(m_okButton, 1590, 4905, 1320, 315);
    // Hiding rather than closing keeps the single instance alive for the next time it is shown.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::hide);
}

} // namespace qv
