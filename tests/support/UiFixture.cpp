#include "UiFixture.h"

#include "Form1.h"
#include "Twips.h"
#include "about.h"
#include "start.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace qv {

UiFixture::UiFixture()
{
    setUpTestApplication();
    registry.setModalWaits(false);
}

UiFixture::~UiFixture() = default;

Form1 *UiFixture::main() { return registry.get<Form1>(); }

void UiFixture::startPage(const QString &title)
{
    if (services.fonts.isEmpty())
        services.fonts = {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman"),
                          QStringLiteral("Verdana")};
    about *splash = registry.get<about>();
    splash->show();
    click(splash, "Command1");
    start *wizard = registry.get<start>();
    wizard->Text1->setText(title);
    click(wizard, "Command1");
}

void click(QWidget *window, const char *name)
{
    QAbstractButton *b = control<QAbstractButton>(window, name);
    if (!b->isEnabled())
        qFatal("button %s of %s is disabled", name, qPrintable(window->objectName()));
    b->click();
}

void setUpTestApplication()
{
    static bool done = false;
    if (!done) {
        setUpApplicationLook();
        done = true;
    }
}

} // namespace qv
