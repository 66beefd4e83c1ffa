#pragma once

#include "RecoveryFile.h"

#include <QString>
#include <QStringList>

namespace qv {

class WindowRegistry;

// Teaches the registry how the program's windows are made and how they meet: which
// windows are given the page, where the splash's fonts go, what the wizard's Ok and the
// title/background dialog's Ok change in the main window and the text dialog. The windows
// themselves know only their own sub-dialogs; everything between areas is joined here.
// The page is kept for recovery after a crash in recoveryFolder.
void wireWindows(WindowRegistry &registry, const QString &recoveryFolder = defaultRecoveryFolder());

// The live page view beside the main window, its plugin looked for in `folders` (empty: where the
// program installs it). wireWindows does this; a test may do it again, before the main window is
// made, to look elsewhere.
void wirePageView(WindowRegistry &registry, const QStringList &folders = {});

} // namespace qv
