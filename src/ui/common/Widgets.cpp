/*
 * Small controls the windows share: an editable combo box kept in case-blind alphabetical order, a
 * list of one folder's files matching wildcards, a picture box, a list of a folder's ancestors and
 * subfolders, and the program icon. The two lists rebuild themselves whenever their folder or
 * filter changes, and report the chosen entry from the current line.
 */
#include "Widgets.h"

#include "ColourTable.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <algorithm>

namespace qv {

SortedCombo::SortedCombo(QWidget *parent) : QComboBox(parent)
{
    // Typed text is never added as an item; only addSorted inserts.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
}

void SortedCombo::addSorted(const QString &item)
{
    // Binary search for the first item that sorts after the new one, so an equal item goes after
    // its equals: with apple, Banana, cherry, adding banana tests Banana (equal, lo=2), then
    // cherry (greater, hi=2), and goes in at 2.
    int lo = 0, hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (QString::compare(itemText(mid), item, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    // Inserting can change the current item, as into an empty box, so the typed text is put back.
    const QString keep = currentText();
    insertItem(lo, item);
    setEditText(keep);
}

QStringList SortedCombo::items() const
{
    QStringList all;
    for (int i = 0; i < count(); ++i)
        all << itemText(i);
    return all;
}

void SortedCombo::addSorted(const QStringList &items)
{
    for (const QString &item : items)
        addSorted(item);
}

void fillColourCombo(SortedCombo *combo) { combo->addSorted(ColourTable::fillOrder()); }

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent) {}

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
    // Empty parts are skipped; an empty pattern gives no wildcards, so only files passing
    // alsoShown are listed. "*.GIF; *.jpg" matches photo.JPG.
    for (const QString &p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p.trimmed()),
                              QRegularExpression::CaseInsensitiveOption);
        wildcards << re;
    }
    QStringList names;
    // Hidden files count too; the order is by name, ignoring case.
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : all) {
        if (std::any_of(wildcards.cbegin(), wildcards.cend(),
                        [&](const QRegularExpression &re) { return re.match(name).hasMatch(); })
            || (alsoShown && alsoShown(QFileInfo(QDir(folder).filePath(name)))))
            names << name;
    }
    return names;
}

void FileListBox::refresh()
{
    clear();
    // With no folder set the list stays empty instead of showing the working folder, which an
    // empty QDir stands for.
    if (!m_path.isEmpty())
        addItems(matchingFiles(m_path, m_pattern, m_alsoShown));
}

QString FileListBox::fileName() const
{
    const QListWidgetItem *item = currentItem();
    // The current item can be unselected; it then counts as no choice.
    return item && item->isSelected() ? item->text() : QString();
}

QString FileListBox::filePath() const
{
    const QString name = fileName();
    return name.isEmpty() ? QString() : QDir(m_path).filePath(name);
}

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

bool PictureBox::loadFile(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    m_picture = QPixmap::fromImage(image);
    setPixmap(m_picture);
    return true;
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}

void PictureBox::clearPicture()
{
    m_picture = QPixmap();
    clear();
}

} // namespace qv

#include <QPainter>
#include <QPainterPath>

namespace qv {

DirListBox::DirListBox(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        setPath(item->data(Qt::UserRole).toString());
    });
}

void DirListBox::setPath(const QString &path)
{
    // The ancestors come first, root down, one line each, indented two spaces a level; the root
    // shows its whole path, the others only their names, and every line keeps its full path in
    // UserRole for the double click. For /usr/share: "/", "  usr", "    share" (current), then its
    // subfolders at six spaces.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    clear();
    QStringList chain;
    for (QDir d(clean);; ) {
        chain.prepend(d.absolutePath());
        // Stops at the root, or where cdUp fails, so the loop cannot run past the top.
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &p : chain) {
        const QString label = QDir(p).isRoot() ? p : QFileInfo(p).fileName();
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + label, this);
        item->setData(Qt::UserRole, p);
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QStringList subs = QDir(clean).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &s : subs) {
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + s, this);
        item->setData(Qt::UserRole, QDir(clean).filePath(s));
    }
    // The list is rebuilt on every call, but pathChanged fires only when the cleaned path differs.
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

QPixmap programIcon()
{
    // Drawn only on the first call, while the pixmap is still null; later calls return it as
    // drawn.
    static QPixmap icon;
    if (icon.isNull()) {
        icon = QPixmap(32, 32);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        // A page with a folded corner and a blue Q on it.
        QPainterPath page;
        page.moveTo(5, 2);
        page.lineTo(21, 2);
        page.lineTo(28, 9);
        page.lineTo(28, 30);
        page.lineTo(5, 30);
        page.closeSubpath();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPath(page);
        p.setBrush(QColor(0xC0, 0xC0, 0xC0));
        p.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(21, 9), QPointF(28, 9)}));
        p.setPen(QPen(QColor(0, 0, 0x80), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(9, 11, 13, 13));
        p.drawLine(QPointF(18, 21), QPointF(24, 27));
    }
    return icon;
}

} // namespace qv
