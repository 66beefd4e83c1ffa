#pragma once

#include "DesktopServices.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace qv {

// A desktop that answers as the test planned and records every call, so that no
// test waits on a modal box.
class ScriptedServices : public DesktopServices {
public:
    struct Message {
        QString text;
        MsgIcon icon;
        MsgButtons buttons;
    };
    struct Help {
        QString book;
        QString keyword;
    };
    struct Program {
        QString program;
        QStringList arguments;
        EarlyExit failedAtOnce; // a test calls it to stand for a program that stopped at once
    };

    MsgAnswer message(const QString &text, MsgIcon icon, MsgButtons buttons) override;
    QString openFileName(const FileDialogRequest &request) override;
    QString saveFileName(const FileDialogRequest &request) override;
    void showHelp(const QString &book, const QString &keyword) override;
    bool startProgram(const QString &program, const QStringList &arguments, const EarlyExit &failedAtOnce) override;
    bool openUrl(const QUrl &url) override;
    QStringList fontNames() override;
    void setBusy(bool busy) override { busyCalls << busy; }

    // Planned answers, taken in order; when none is left a message answers Ok (or No,
    // for a question without Ok) and a file dialog is cancelled.
    QQueue<MsgAnswer> answers;
    QQueue<QString> openAnswers;
    QQueue<QString> saveAnswers;
    QStringList fonts;
    bool fontsThrow = false;
    bool programStarts = true;
    // Programs are only recorded, unless a test has a real one stand in for the desktop's.
    bool runsPrograms = false;
    bool urlOpens = true;

    QList<Message> messages;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;
    QList<Help> helps;
    QList<Program> programs;
    QList<QUrl> urls;
    QList<bool> busyCalls;

    // The last message's text, or the empty text.
    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

} // namespace qv
