/*
 * Sets up a dialog's name, caption, frame and colour from one Window description, and fixes its
 * size in twips.
 */
#include "FixedDialog.h"

#include "ControlColours.h"
#include "Twips.h"

namespace qv {

FixedDialog::FixedDialog(const Window &window) : QDialog(nullptr)
{
    setObjectName(QLatin1String(window.name));
    setWindowTitle(window.title);
    // With CustomizeWindowHint, only the hints added here appear, so no minimise or maximise
    // button shows.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (window.frame) {
    case Frame::TitleOnly: flags |= Qt::Dialog; break;
    case Frame::TitleAndClose: flags |= Qt::Dialog | Qt::WindowCloseButtonHint; break;
    case Frame::Tool: flags |= Qt::Tool; break;
    }
    setWindowFlags(flags);
    if (window.look == Look::Grey)
        paintDialogGrey(this);
    if (!window.size.isEmpty())
        setSizeTw(window.size.width(), window.size.height());
}

void FixedDialog::setSizeTw(int width, int height)
{
    setFixedSize(tw(width), tw(height));
}

} // namespace qv
