#pragma once

#include <QDialog>

namespace qv {

class WindowRegistry;

// The Start Up wizard: a new page's title, colours, background picture and sound.
class start : public QDialog {
    Q_OBJECT
public:
    explicit start(WindowRegistry &registry);

private:
    WindowRegistry &m_registry;
};

} // namespace qv
