/*
 * Each override records its call in a public list before answering, so a test can check afterwards
 * what the program asked for. Answers come first from queues the test fills and then from fixed
 * fallbacks.
 */
#include "ScriptedServices.h"

#include <QProcess>

#include <stdexcept>

namespace qv {

MsgAnswer ScriptedServices::message(const QString &text, MsgIcon icon, MsgButtons buttons)
{
    messages.append({text, icon, buttons});
    if (!answers.isEmpty())
        return answers.dequeue();
    // With no planned answer left, a box whose buttons include Ok answers Ok and every other
    // button set answers No, so an unplanned question is refused.
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgAnswer::Ok : MsgAnswer::No;
}

QString ScriptedServices::openFileName(const FileDialogRequest &request)
{
    openRequests.append(request);
    return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
}

QString ScriptedServices::saveFileName(const FileDialogRequest &request)
{
    saveRequests.append(request);
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}

void ScriptedServices::showHelp(const QString &book, const QString &keyword)
{
    helps.append({book, keyword});
}

bool ScriptedServices::startProgram(const QString &program, const QStringList &arguments, const EarlyExit &failedAtOnce)
{
    programs.append({program, arguments, failedAtOnce});
    // A real program starts only when runsPrograms is set; otherwise nothing runs and
    // programStarts is returned. The stored failedAtOnce is never called here.
    if (runsPrograms)
        return QProcess::startDetached(program, arguments);
    return programStarts;
}

bool ScriptedServices::openUrl(const QUrl &url)
{
    urls.append(url);
    return urlOpens;
}

QStringList ScriptedServices::fontNames()
{
    // Throws before returning, so a test can make the font list fail.
    if (fontsThrow)
        throw std::runtime_error("no font list");
    return fonts;
}

} // namespace qv
