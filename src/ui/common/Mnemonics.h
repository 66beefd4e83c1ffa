#pragma once

#include <QChar>
#include <QString>

class QWidget;

namespace qv {

// Gives a window's controls the letters that Alt reaches them by, where their captions have none:
// each field is joined to the caption beside it or just above it (its buddy), and every button and
// every field caption gets a letter of its own caption that no other control of the window has,
// the first letter of a word where one is free. Captions that already carry a letter keep it. The
// options of a group whose heading leads to the group are reached through the heading and the
// arrows, and get no letters of their own.
void giveMnemonics(QWidget *window);

// The letter after a single "&" in a caption, upper case; null when there is none.
QChar mnemonicOf(const QString &caption);

// A control that takes typed or chosen values: text boxes, combo boxes, lists, spin boxes.
bool isField(const QWidget *widget);

} // namespace qv
