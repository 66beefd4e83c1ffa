#pragma once

#include <QFileInfo>
#include <QListWidget>
#include <QStringList>
#include <functional>

namespace qv {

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

} // namespace qv
