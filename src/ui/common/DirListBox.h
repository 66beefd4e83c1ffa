#pragma once

#include <QElapsedTimer>
#include <QListWidget>

namespace qv {

// A directory list: the folder's ancestors from the root down, then its subfolders.
// A double click (or setPath) opens a folder.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget *parent = nullptr);
    void setPath(const QString &path);
    QString path() const { return m_path; }
    // The folder the highlighted line stands for.
    QString highlightedPath() const;
    // Typed letters go to the folder whose name they begin, after the indent that shows its depth.
    void keyboardSearch(const QString &search) override;

Q_SIGNALS:
    void pathChanged(const QString &path);

private:
    QString m_path;
    QString m_typed;        // the letters typed so far, one soon after another
    QElapsedTimer m_typing; // since the last of them
};

} // namespace qv
