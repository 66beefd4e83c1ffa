/*
 * Lists the root path of each ready mounted volume, with the system root first, and remembers for
 * each drive the folder last shown on it. followFolder records a folder and selects its drive
 * without any signal. Choosing a drive, whether by the user or by chooseDrive, goes through
 * onActivated. onActivated tests the drive's remembered folder, or else its root, and either emits
 * driveChosen or restores the drive shown before.
 */
#include "DriveListBox.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace qv {

DriveListBox::DriveListBox(QWidget *parent) : QComboBox(parent)
{
    addItems(mountedDrives());
    // m_shown is the row to fall back to when a drive is refused; -1 while the list is empty.
    m_shown = count() > 0 ? 0 : -1;
    connect(this, &QComboBox::activated, this, &DriveListBox::onActivated);
}

QStringList DriveListBox::mountedDrives()
{
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        // A root mounted more than once is listed once.
        if (!roots.contains(root))
            roots << root;
    }
    const QString systemRoot = QDir::rootPath();
    // The system root is listed even when no ready volume reports it.
    if (!roots.contains(systemRoot))
        roots << systemRoot;
    // The system root sorts first; the other roots follow in plain string order.
    std::sort(roots.begin(), roots.end(), [&](const QString &a, const QString &b) {
        if ((a == systemRoot) != (b == systemRoot))
            return a == systemRoot;
        return a < b;
    });
    return roots;
}

QStringList DriveListBox::drives() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << itemText(i);
    return list;
}

QString DriveListBox::driveOf(const QString &folder) const
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QString best;
    for (const QString &root : drives()) {
        // The trailing slash keeps "/mnt/a" from claiming "/mnt/ab". The longest root wins, so
        // /mnt/a/x with roots "/" and "/mnt/a" gives "/mnt/a".
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if ((path == root || path.startsWith(prefix)) && root.size() > best.size())
            best = root;
    }
    return best;
}

QString DriveListBox::currentDrive() const
{
    return currentText();
}

void DriveListBox::followFolder(const QString &folder)
{
    const QString drive = driveOf(folder);
    if (drive.isEmpty())
        return;
    m_current.insert(drive, QDir::cleanPath(folder));
    const int index = findText(drive);
    if (index >= 0) {
        setCurrentIndex(index);
        m_shown = index;
    }
}

QString DriveListBox::currentDirectoryOf(const QString &drive) const
{
    // A drive with no remembered folder starts at its own root.
    return m_current.value(drive, drive);
}

bool DriveListBox::chooseDrive(const QString &drive)
{
    const int index = findText(drive);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so onActivated is called directly to run the same
    // test a user's choice gets. The return value tells whether the choice held.
    onActivated(index);
    return currentIndex() == index;
}

void DriveListBox::onActivated(int index)
{
    const QString drive = itemText(index);
    QString folder = currentDirectoryOf(drive);
    // A remembered folder that no longer exists falls back to the drive's root.
    if (!QFileInfo(folder).isDir())
        folder = drive;
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !QDir(folder).isReadable()) {
        // A drive that can't be read: keep the drive and folder shown before.
        setCurrentIndex(m_shown);
        return;
    }
    // m_shown moves only after the folder proves readable.
    m_shown = index;
    Q_EMIT driveChosen(folder);
}

} // namespace qv
