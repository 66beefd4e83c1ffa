/*
 * Lists the bare names of the files in one folder that match the ";" separated wildcards or pass
 * an extra test. Each setter rebuilds the list at once, and an empty path leaves it empty.
 */
#include "FileListBox.h"

#include "Controls.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace qv {

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent)
{
    enterActsAsDoubleClick(this);
}

void FileListBox::setPath(const QString &path)
{
    m_path = path;
    refresh();
}

void FileListBox::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    refresh();
}

void FileListBox::setAlsoShown(FileTest test)
{
    m_alsoShown = std::move(test);
    refresh();
}

QStringList FileListBox::matchingFiles(const QString &folder, const QString &pattern, const FileTest &alsoShown)
{
    QList<QRegularExpression> wildcards;
    // Empty parts are skipped, so "*.gif;;*.jpg" gives two wildcards. An empty pattern gives none,
    // which leaves only alsoShown to admit files.
    for (const QString &p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p.trimmed()),
                              QRegularExpression::CaseInsensitiveOption);
        wildcards << re;
    }
    QStringList names;
    // Hidden files are included, sorted by name regardless of case.
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : all) {
        // The extra test is asked only about names that no wildcard matched.
        if (std::any_of(wildcards.cbegin(), wildcards.cend(),
                        [&](const QRegularExpression &re) { return re.match(name).hasMatch(); }) ||
            (alsoShown && alsoShown(QFileInfo(QDir(folder).filePath(name)))))
            names << name;
    }
    return names;
}

void FileListBox::refresh()
{
    clear();
    if (!m_path.isEmpty())
        addItems(matchingFiles(m_path, m_pattern, m_alsoShown));
}

QString FileListBox::fileName() const
{
    const QListWidgetItem *item = currentItem();
    // A current row that is not selected counts as no choice, so a focus frame alone yields the
    // empty text.
    return item && item->isSelected() ? item->text() : QString();
}

QString FileListBox::filePath() const
{
    const QString name = fileName();
    return name.isEmpty() ? QString() : QDir(m_path).filePath(name);
}

} // namespace qv
