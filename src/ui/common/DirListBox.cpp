/*
 * Shows a folder as rows: each ancestor from the root down, indented two spaces per level, then
 * the folder's subfolders one level deeper. Each row keeps its full path in Qt::UserRole, so
 * opening a row never depends on its indented text. Enter or a double click reopens the list at
 * that row through setPath, which rebuilds every row and emits pathChanged only when the cleaned
 * path really differs. Typed letters match a row's text with the indent trimmed off.
 */
#include "DirListBox.h"

#include "Controls.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace qv {

DirListBox::DirListBox(QWidget *parent) : QListWidget(parent)
{
    enterActsAsDoubleClick(this);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { setPath(item->data(Qt::UserRole).toString()); });
}

void DirListBox::setPath(const QString &path)
{
    // Cleaning the absolute path makes "a/b/../c" and "a/c" the same folder, so the change test
    // below compares like with like.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    clear();
    m_typed.clear(); // the next letters look for a folder of the new list
    QStringList chain;
    // Walks upward and prepends each level, so the chain runs root first: /home/ann gives "/",
    // "/home", "/home/ann". The walk stops at the root or where cdUp fails.
    for (QDir d(clean);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &p : chain) {
        // A root has no file name, so it shows its whole path.
        const QString label = QDir(p).isRoot() ? p : QFileInfo(p).fileName();
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + label, this);
        item->setData(Qt::UserRole, p);
        ++depth;
    }
    // The opened folder, the last row of the chain, becomes the current row.
    setCurrentRow(count() - 1);
    const QStringList subs = QDir(clean).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &s : subs) {
        // After the chain, depth equals the chain's length, so for /home/ann (depths 0 to 2) the
        // subfolders get depth 3, six spaces.
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + s, this);
        item->setData(Qt::UserRole, QDir(clean).filePath(s));
    }
    const bool changed = clean != m_path;
    m_path = clean;
    if (changed)
        Q_EMIT pathChanged(m_path);
}

QString DirListBox::highlightedPath() const
{
    const QListWidgetItem *item = currentItem();
    return item ? item->data(Qt::UserRole).toString() : m_path;
}

void DirListBox::keyboardSearch(const QString &search)
{
    if (search.isEmpty() || count() == 0)
        return;
    // A pause longer than the platform's typing interval starts a new search.
    if (!m_typing.isValid() || m_typing.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_typing.start();
    m_typed += search;
    // One letter, however often typed, moves on to the next folder it begins; more letters stay on a
    // folder they still begin.
    const bool oneLetter = m_typed.count(m_typed.front()) == m_typed.size();
    // "bbb" searches "b" from the row after the current one, so each press steps on; "bo" searches
    // "bo" from the current row, which stays if it still matches.
    const QString wanted = oneLetter ? m_typed.left(1) : m_typed;
    const int from = std::max(currentRow(), 0) + (oneLetter ? 1 : 0);
    for (int i = 0; i < count(); ++i) {
        // The search wraps past the last row back to the top.
        const int row = (from + i) % count();
        if (item(row)->text().trimmed().startsWith(wanted, Qt::CaseInsensitive)) {
            setCurrentRow(row);
            return;
        }
    }
}

} // namespace qv
