#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace qv {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString title;
    QString filter;      // "Web Page (*.html)|*.html" style: description|patterns, pairs joined by "|"
    int filterIndex = 1; // 1-based, as the dialogs count
    QString defaultExt;  // without the dot
    QString initialDir;
    QString fileName; // proposed name
};

// The help books: the program's own, and the page on how to use help.
inline const QString HelpBook = QStringLiteral("quorvinhelp.HLP");
inline const QString HelpOnHelpBook = QStringLiteral("HELPWEB.HLP");

// Everything that leaves the program or waits on the user outside its own windows.
// Message boxes are titled "Quorvin"; a line break in a message is written "\n".
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    virtual MsgAnswer message(const QString &text, MsgIcon icon = MsgIcon::None,
                              MsgButtons buttons = MsgButtons::Ok) = 0;
    // The chosen path, or the empty text when the user cancelled.
    virtual QString openFileName(const FileDialogRequest &request) = 0;
    virtual QString saveFileName(const FileDialogRequest &request) = 0;
    // Opens a help book at the topic of a keyword; an empty keyword opens the book's first page.
    virtual void showHelp(const QString &book, const QString &keyword) = 0;
    // Why a program stopped at once with an error: what it wrote to its error output, or its exit
    // status when it wrote nothing.
    using EarlyExit = std::function<void(const QString &why)>;
    // Starts a program with its arguments, never through a shell; false when it could not start.
    // With `failedAtOnce`, its first seconds are watched: when it ends in that time with an error,
    // `failedAtOnce` is told why, later, from the event loop. A program that runs on, or ends
    // without an error (a browser that hands the page to one already open), is not reported.
    virtual bool startProgram(const QString &program, const QStringList &arguments,
                              const EarlyExit &failedAtOnce = {}) = 0;
    // Opens an address with the desktop's own program for it (a page: its default web browser);
    // false when the desktop has none.
    virtual bool openUrl(const QUrl &url) = 0;
    // The installed font names, duplicates kept.
    virtual QStringList fontNames() = 0;
    // Hourglass while a long step runs.
    virtual void setBusy(bool busy) = 0;

    void showHelpTopic(const QString &keyword) { showHelp(HelpBook, keyword); }

    // A failure, with an OK button. Where the system said why (reason, in its own words: "No such
    // file or directory"), the reason follows on a second line under a warning icon; without one
    // the message stands alone with its usual icon.
    void reportFailure(const QString &text, const QString &reason, MsgIcon usualIcon = MsgIcon::None)
    {
        if (reason.isEmpty())
            message(text, usualIcon, MsgButtons::Ok);
        else
            message(text + QLatin1Char('\n') + reason, MsgIcon::Exclamation, MsgButtons::Ok);
    }
};

} // namespace qv
