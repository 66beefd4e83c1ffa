#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

namespace qv {

// What every dialog of the program is before its controls are made: its object name and caption, a frame
// of fixed size that offers no minimise or maximise button, and the grey of the dialog background.
class FixedDialog : public QDialog {
    Q_OBJECT
protected:
    // The frame's title bar: the caption alone (Ok, Cancel and the like close the dialog), or also a
    // close box; or a small tool window, which also stays out of the task bar.
    enum class Frame { TitleOnly, TitleAndClose, Tool };
    // The grey of the dialogs (&H00C0C0C0&), or the desktop's own dialog colour.
    enum class Look { Grey, Desktop };

    struct Window {
        const char *name; // the object name
        QString title;
        Frame frame = Frame::TitleOnly;
        Look look = Look::Grey;
        // In twips; left empty by a dialog that sets its size as it lays itself out (setSizeTw).
        QSize size = {};
    };

    explicit FixedDialog(const Window &window);

    // Fixes the dialog's size, in twips.
    void setSizeTw(int width, int height);
};

} // namespace qv
