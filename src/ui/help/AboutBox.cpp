#include "AboutBox.h"

#include "ControlColours.h"
#include "PictureBox.h"
#include "ProductLabel.h"
#include "ProgramIcon.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace qv {

AboutBox::AboutBox(WindowRegistry &registry) : QDialog(nullptr)
{
    Q_UNUSED(registry);
    setObjectName(QLatin1String(Names::Window));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(tw(4635), tw(5415));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogGrey);
    setPalette(pal);

    m_productLabel = makeProductLabel(this, Names::ProductLabel, 990, 195, 2520, 2580);
    m_programIcon = makeProgramIconBox(this, Names::ProgramIcon, 2865, 1920);
    m_programIcon->raise();

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    placeTw(line, 120, 4700, 4395, 30);

    m_okButton = new QPushButton(QStringLiteral("Ok"), this);
    m_okButton->setObjectName(QLatin1String(Names::OkButton));
    m_okButton->setDefault(true);
    placeTw(m_okButton, 1590, 4905, 1320, 315);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::hide);
}

} // namespace qv
