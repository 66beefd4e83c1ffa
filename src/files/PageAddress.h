#pragma once

#include <QString>

namespace qv {

// How a page names a file of its own folder: by its address relative to the page ("photos/tree.jpg"), with
// "/" between folders and each blank written "%20", so that the page still finds it when the folder moves to
// another computer or to a web server.

// The address of a file inside the page's folder (or a folder below it); empty when the file lies outside.
QString pageAddressOf(const QString &filePath, const QString &pageFolder);
// The file a page address names: an absolute path as it is, a relative address from the page's folder with
// its "%20" read as blanks.
QString fileOfPageAddress(const QString &address, const QString &pageFolder);

// Copying a file from elsewhere into the page's folder.
enum class PageFolderCopy {
    Copied,       // the file is now in the page's folder
    AlreadyThere, // the page's folder holds the same file under that name: nothing to copy
    NameTaken,    // the page's folder holds a different file of that name: not copied
    Failed,       // the copy could not be made; the reason says why
};
struct PageFolderCopyResult {
    PageFolderCopy outcome = PageFolderCopy::Failed;
    QString copyPath; // where the copy is (or would be)
    QString reason;   // the system's words, for Failed
};
// Copies source into the page's folder under its own name; a different file of that name is replaced only
// when replace is true. The folder is made when it does not exist yet.
PageFolderCopyResult copyIntoPageFolder(const QString &source, const QString &pageFolder, bool replace);

} // namespace qv
