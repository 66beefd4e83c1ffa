#pragma once

#include "RecoveryFile.h"

#include <QString>

namespace qv {

class WindowRegistry;

// Teaches the registry how the program's windows are made and how they meet: which
// windows are given the page, where the splash's fonts go, what the wizard's Ok and the
// title/background dialog's Ok change in the main window and the text dialog. The windows
// themselves know only their own sub-dialogs; everything between areas is joined here.
// The page is kept for recovery after a crash in recoveryFolder.
void wireWindows(WindowRegistry &registry, const QString &recoveryFolder = defaultRecoveryFolder());

} // namespace qv
