#pragma once

#include "DesktopServices.h"

#include <QPointer>
#include <functional>

class QWidget;

namespace qv {

class HelpWindow;

// The desktop as it is: message boxes, file dialogs, the help window, other programs, the font list.
class RealServices : public DesktopServices {
public:
    RealServices();
    ~RealServices() override;

    MsgAnswer message(const QString &text, MsgIcon icon, MsgButtons buttons) override;
    QString openFileName(const FileDialogRequest &request) override;
    QString saveFileName(const FileDialogRequest &request) override;
    void showHelp(const QString &book, const QString &keyword) override;
    bool startProgram(const QString &program, const QStringList &arguments, const EarlyExit &failedAtOnce) override;
    bool openUrl(const QUrl &url) override;
    QStringList fontNames() override;
    void setBusy(bool busy) override;

    // Places the help window the first time it opens (beside the main window); unset, the desktop places it.
    std::function<void(QWidget *)> placeHelp;

private:
    QPointer<HelpWindow> m_help;
    int m_busy = 0;
};

// Turns "Web Page|*.html|All|*.*" into the file dialog's "Web Page (*.html);;All (*.*)". A description
// that already ends with its patterns, "HTML Files, (*.html)", shows them once: "HTML Files (*.html)".
QString toQtFilter(const QString &filter, int index, QString *selected);

} // namespace qv
