#pragma once

#include <QPixmap>

class QWidget;

namespace qv {

class PictureBox;

// The program's icon, drawn once.
QPixmap programIcon();
// A frameless picture box showing the program's icon, placed in twips.
PictureBox *makeProgramIconBox(QWidget *parent, const char *name, int left, int top);

} // namespace qv
