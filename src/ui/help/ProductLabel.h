#pragma once

class QLabel;
class QWidget;

namespace qv {

// The product's name and version, drawn large in a raised frame: the splash and the About box show it.
QLabel *makeProductLabel(QWidget *parent, const char *name, int left, int top, int width, int height);

} // namespace qv
