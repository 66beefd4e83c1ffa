#pragma once

// Pages the program writes, shown in headless Chromium: what a visitor's browser makes of them.

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace qv::browser {

inline QString chromium()
{
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

// Loads the page at url in headless Chromium and gives the text its probe left in "<pre id=probe>"
// (a probe script's JSON), or nothing when the browser did not run or the probe left nothing.
inline QByteArray probeText(const QString &url)
{
    QProcess run;
    run.start(chromium(), {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                           QStringLiteral("--disable-gpu"), QStringLiteral("--dump-dom"), url});
    if (!run.waitForFinished(120000))
        return {};
    const QString dom = QString::fromUtf8(run.readAllStandardOutput());
    const QString open = QStringLiteral("<pre id=\"probe\">");
    const qsizetype from = dom.indexOf(open);
    const qsizetype to = dom.indexOf(QStringLiteral("</pre>"), from);
    if (from < 0 || to < 0)
        return {};
    QString json = dom.mid(from + open.size(), to - from - open.size());
    json.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return json.toUtf8();
}

// Opens a copy of the page beside it, with a script added at its end that runs `probe` (the body
// of a function returning an object) once the page and its pictures have loaded, and gives what
// it returned. An empty object when the browser did not run or gave nothing.
inline QJsonObject probePage(const QString &pagePath, const QString &probe)
{
    QFile page(pagePath);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QByteArray script =
        "\r\n<SCRIPT>window.onload = function () { var found = (function () {" + probe.toUtf8() +
        "})(); var out = document.createElement('pre'); out.id = 'probe'; "
        "out.textContent = JSON.stringify(found); document.body.appendChild(out); };</SCRIPT>\r\n";
    const QString probePath =
        QFileInfo(pagePath).absolutePath() + QStringLiteral("/probe-") + QFileInfo(pagePath).fileName();
    QFile copy(probePath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    copy.write(page.readAll() + script);
    copy.close();

    return QJsonDocument::fromJson(probeText(QUrl::fromLocalFile(probePath).toString())).object();
}

} // namespace qv::browser
