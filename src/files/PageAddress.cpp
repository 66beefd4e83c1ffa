/*
 * Turns files inside a page's folder into page addresses and back, and copies files into that
 * folder. Only blanks are translated, written "%20" in an address and read back as blanks; every
 * other character passes through as it is. The copy first compares any file already at the target
 * name by content, then copies to a ".part" file beside the target and renames it into place.
 */
#include "PageAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qv {

namespace {

QString cleanAbsolute(const QString &path)
{
    // Both paths are made absolute and cleaned of "." and ".." so that relativeFilePath compares
    // like with like.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Whether two files hold the same bytes.
bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    // A size mismatch, or a file that can't be opened, counts as different content.
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 Chunk = 1 << 16;
    while (!fa.atEnd()) {
        // The sizes are equal, so both files reach their ends on the same 64 KiB chunk.
        if (fa.read(Chunk) != fb.read(Chunk))
            return false;
    }
    return true;
}

} // namespace

QString pageAddressOf(const QString &filePath, const QString &pageFolder)
{
    if (pageFolder.isEmpty())
        return {};
    const QString folder = cleanAbsolute(pageFolder);
    const QString file = cleanAbsolute(filePath);
    const QString relative = QDir(folder).relativeFilePath(file);
    // Empty means the file is the folder itself, and a leading ".." means it lies outside. For
    // folder "/site", "/site/photos/my tree.jpg" gives "photos/my%20tree.jpg", while "/other.jpg"
    // gives "../other.jpg" and so an empty address.
    if (relative.isEmpty() || relative.startsWith(QLatin1String("../")) || relative == QLatin1String("..") ||
        QDir::isAbsolutePath(relative))
        return {};
    QString address = relative;
    address.replace(QLatin1Char(' '), QLatin1String("%20"));
    return address;
}

QString fileOfPageAddress(const QString &address, const QString &pageFolder)
{
    if (address.isEmpty())
        return {};
    // An absolute address is returned untouched, with any "%20" in it kept.
    if (QDir::isAbsolutePath(address))
        return address;
    QString relative = address;
    relative.replace(QLatin1String("%20"), QLatin1String(" "));
    return QDir::cleanPath(QDir(pageFolder).filePath(relative));
}

PageFolderCopyResult copyIntoPageFolder(const QString &source, const QString &pageFolder, bool replace)
{
    PageFolderCopyResult result;
    const QFileInfo from(source);
    // Set before any check, so that the caller learns the target even when the copy fails.
    result.copyPath = QDir(pageFolder).filePath(from.fileName());
    if (!from.isFile()) {
        result.reason = QCoreApplication::translate("qv::PageAddress", "No such file or directory");
        return result;
    }
    if (QFileInfo::exists(result.copyPath)) {
        // The same content counts as already there, even when replace is false.
        if (sameContent(source, result.copyPath)) {
            result.outcome = PageFolderCopy::AlreadyThere;
            return result;
        }
        if (!replace) {
            result.outcome = PageFolderCopy::NameTaken;
            return result;
        }
    }
    if (!QDir().mkpath(pageFolder)) {
        result.reason = QCoreApplication::translate("qv::PageAddress", "The folder could not be made");
        return result;
    }
    // The copy is made beside its place and then put there, so that a failed copy leaves the old file whole.
    const QString partial = result.copyPath + QStringLiteral(".part");
    QFile::remove(partial);
    QFile in(source);
    // QFile::copy won't overwrite, which is why any stale ".part" is removed just before.
    if (!in.copy(partial)) {
        result.reason = in.errorString();
        return result;
    }
    // QFile::rename won't replace an existing file, so the old one is removed first.
    QFile::remove(result.copyPath);
    QFile out(partial);
    if (!out.rename(result.copyPath)) {
        result.reason = out.errorString();
        QFile::remove(partial);
        return result;
    }
    // The outcome starts as Failed, so every early return that sets only a reason reports a
    // failure.
    result.outcome = PageFolderCopy::Copied;
    return result;
}

} // namespace qv
