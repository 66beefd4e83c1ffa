#pragma once

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QStringList>
#include <functional>

namespace qv {

// A sorted, editable combo box: items go in at their alphabetical place
// (ignoring letter case), duplicates kept.
class SortedCombo : public QComboBox {
    Q_OBJECT
public:
    explicit SortedCombo(QWidget *parent = nullptr);
    void addSorted(const QString &item);
    void addSorted(const QStringList &items);
    // Every entry, in list order.
    QStringList items() const;
};

// Fills a colour combo box from the colour table in its fill order.
void fillColourCombo(SortedCombo *combo);

// A file list: the files of one folder whose names match a pattern of wildcards
// separated by ";" ("*.GIF;*.JPG"), whatever their letter case. Bare names, sorted.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent = nullptr);

    void setPath(const QString &path);
    QString path() const { return m_path; }
    void setPattern(const QString &pattern);
    QString pattern() const { return m_pattern; }
    // Files the pattern misses but the list shows all the same (programs without an ending, longer endings).
    using FileTest = std::function<bool(const QFileInfo &)>;
    void setAlsoShown(FileTest test);
    void refresh();
    // The selected file's bare name, or the empty text.
    QString fileName() const;
    QString filePath() const;

    static QStringList matchingFiles(const QString &folder, const QString &pattern, const FileTest &alsoShown = {});

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    FileTest m_alsoShown;
};

// A picture box: shows a picture at its own size, cut off at the box's edges.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    // False when the file could not be loaded; the box then keeps what it showed.
    bool loadFile(const QString &path);
    void clearPicture();
    bool hasPicture() const { return !m_picture.isNull(); }
    const QPixmap &picture() const { return m_picture; }

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace qv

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

Q_SIGNALS:
    void pathChanged(const QString &path);

private:
    QString m_path;
};

// The program's icon, drawn once.
QPixmap programIcon();

} // namespace qv
