#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qv {

class WindowRegistry;
class PictureBox;

// The About box: modeless, one instance, hidden by its Ok.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(WindowRegistry &registry);

    QLabel *Label1;
    PictureBox *Picture1;
    QPushButton *Command1;
};

// The product's name and version, drawn large in a raised frame (splash and About box).
QLabel *makeProductLabel(QWidget *parent, int left, int top, int width, int height);

} // namespace qv
