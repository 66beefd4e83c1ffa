#pragma once

#include <QPixmap>

namespace qv {

// The program's icon, drawn once.
QPixmap programIcon();

} // namespace qv
