/*
 * Lists the file endings a page may show or play, turns them into a file list's pattern or a
 * desktop file dialog's filter, and opens that dialog for one file. The endings go through
 * fileListPattern or fileDialogFilter before a list or dialog sees them. browseForPageFile puts
 * the current directory back after the dialog returns.
 */
#include "PageFileKinds.h"

#include "DesktopServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

namespace qv {

QStringList pagePictureEndings()
{
    static const QStringList shownByBrowsers{QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                             QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("svg"),
                                             QStringLiteral("bmp")};
    // Only endings the installed image plugins report are kept, in the order above, so a Qt
    // without a webp or svg plugin drops those.
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList endings;
    for (const QString &ending : shownByBrowsers) {
        if (readable.contains(ending.toLatin1()))
            endings << ending;
    }
    return endings;
}

QStringList pageSoundEndings()
{
    return {QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("ogg"), QStringLiteral("m4a")};
}

QString fileListPattern(const QStringList &endings)
{
    QStringList wildcards;
    for (const QString &ending : endings)
        wildcards << QStringLiteral("*.") + ending;
    return wildcards.join(QLatin1Char(';'));
}

QString fileDialogFilter(const QString &description, const QStringList &endings)
{
    QStringList wildcards;
    for (const QString &ending : endings)
        wildcards << QStringLiteral("*.") + ending << QStringLiteral("*.") + ending.toUpper();
    return description + QLatin1Char('|') + wildcards.join(QLatin1Char(';')) +
           QCoreApplication::translate("qv::PageFileKinds", "|All Files|*");
}

QString browseForPageFile(DesktopServices &services, const QString &title, const QString &filter,
                          const QString &startFolder)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.initialDir = startFolder;
    // Looking for a picture elsewhere moves nothing: the start directory stays where the pages are.
    const QString current = QDir::currentPath();
    const QString path = services.openFileName(request);
    QDir::setCurrent(current);
    return path;
}

} // namespace qv
