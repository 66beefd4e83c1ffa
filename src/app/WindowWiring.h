#pragma once

#include "RecoveryFile.h"

#include <QString>
#include <QStringList>

namespace qv {

class WindowRegistry;

// Teaches the registry how the program's windows are made and how they meet: which windows are
// given the page, where the splash's fonts go, what the wizard's Ok and the title/background
// dialog's Ok change, what New starts afresh. The windows themselves know only their own
// sub-dialogs; everything between areas is joined here. The page is kept for recovery after a
// crash in recoveryFolder; the live page view's plugin is looked for in pageViewFolders (empty:
// where the program installs it).
void wireWindows(WindowRegistry &registry, const QString &recoveryFolder = defaultRecoveryFolder(),
                 const QStringList &pageViewFolders = {});

} // namespace qv
