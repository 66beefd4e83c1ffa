#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// The kinds of file a page shows or plays, as the file lists and the desktop's file dialog look for them.

// The picture endings Qt can read of those browsers show (png, jpg, jpeg, gif, webp, svg, bmp), lower case.
QStringList pagePictureEndings();
// The sound endings browsers play: wav, mp3, ogg, m4a.
QStringList pageSoundEndings();
// A file list's pattern of these endings: "*.png;*.jpg;..." (the lists match either letter case).
QString fileListPattern(const QStringList &endings);
// A desktop file dialog's filter: "Pictures|*.png;*.PNG;...|All Files|*", each ending in both cases.
QString fileDialogFilter(const QString &description, const QStringList &endings);

class DesktopServices;
// "Browse...": the desktop's file dialog, from startFolder, for a file anywhere; the chosen path or the empty
// text. Unlike opening a page, it leaves the current directory where it was.
QString browseForPageFile(DesktopServices &services, const QString &title, const QString &filter,
                          const QString &startFolder);

} // namespace qv
