#include "UiFixture.h"

#include "Form1.h"
#include "Twips.h"

#include <QAbstractButton>

namespace qv {

UiFixture::UiFixture()
{
    setUpTestApplication();
    registry.setModalWaits(false);
}

UiFixture::~UiFixture() = default;

Form1 *UiFixture::main() { return registry.get<Form1>(); }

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
