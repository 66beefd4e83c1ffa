/*
 * Keeps the recent-pages list and the dialogs' last folder in the program's settings, reading them
 * afresh on every call, so separate RecentPages objects see the same values. add cleans the path,
 * moves it to the front and records its folder.
 */
#include "RecentPages.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace qv {

namespace {

const QString PagesKey = QStringLiteral("RecentPages/pages");
const QString FolderKey = QStringLiteral("RecentPages/dialogFolder");

// The program's settings.
QSettings settings()
{
    return QSettings(QStringLiteral("Quorvin"), QStringLiteral("Quorvin"));
}

QString cleanPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QStringList RecentPages::pages() const
{
    QStringList list = settings().value(PagesKey).toStringList();
    list.removeAll(QString());
    // Trimmed on reading too, so a longer stored list still shows at most Kept pages.
    return list.mid(0, Kept);
}

void RecentPages::add(const QString &pagePath)
{
    const QString path = cleanPath(pagePath);
    QStringList list = pages();
    // Removing before prepending keeps each path once: re-adding the third of five moves it to the
    // top.
    list.removeAll(path);
    list.prepend(path);
    QSettings s = settings();
    s.setValue(PagesKey, list.mid(0, Kept));
    s.setValue(FolderKey, QFileInfo(path).absolutePath());
}

void RecentPages::remove(const QString &pagePath)
{
    QStringList list = pages();
    list.removeAll(cleanPath(pagePath));
    // The raw form goes too, for an entry stored in a form cleanPath would change.
    list.removeAll(pagePath);
    settings().setValue(PagesKey, list);
}

QString RecentPages::dialogFolder() const
{
    const QString folder = settings().value(FolderKey).toString();
    // A stored folder that no longer exists falls back to documents, then home.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void RecentPages::setDialogFolder(const QString &folder)
{
    settings().setValue(FolderKey, cleanPath(folder));
}

} // namespace qv
