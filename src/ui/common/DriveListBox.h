#pragma once

#include <QComboBox>
#include <QHash>
#include <QStringList>

namespace qv {

// A drive list: the mounted volumes, the root first. Each drive remembers the
// folder last shown on it, its current directory; a drive seen for the first time
// starts at its root.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget *parent = nullptr);

    // The volumes' root paths as listed.
    QStringList drives() const;
    // The listed drive that holds a folder (the longest root that contains it).
    QString driveOf(const QString &folder) const;
    QString currentDrive() const;
    // Shows the drive that holds the folder and remembers the folder as its current directory.
    void followFolder(const QString &folder);
    QString currentDirectoryOf(const QString &drive) const;
    // Chooses a drive as the user does. A drive whose current directory can't be
    // read is refused: the list goes back to the drive it showed.
    bool chooseDrive(const QString &drive);

    static QStringList mountedDrives();

Q_SIGNALS:
    // A drive was chosen; the folder is its current directory.
    void driveChosen(const QString &folder);

private:
    void onActivated(int index);
    QHash<QString, QString> m_current;
    int m_shown = -1;
};

} // namespace qv
