#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QAction;

namespace qv {

// A command's tooltip: its caption without the mnemonic and the trailing dots, then its keys,
// "Save (Ctrl+S)", "Redo (Ctrl+Shift+Z, Ctrl+Y)".
QString commandToolTip(const QString &caption, const QList<QKeySequence> &keys);

// Makes a button show an action: a click triggers the action, and the button follows the action's
// enabled state and its tooltip (one that says more than the button's caption). The button keeps
// its own object name, caption, mnemonic and place.
void showAction(QAbstractButton *button, QAction *action);

} // namespace qv
