#pragma once

#include <QImageIOHandler>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <optional>

namespace qv {

// A picture file's size as a browser shows it, in pixels, read from the file's header without
// decoding the picture: a file whose name ends in another format's suffix is read as what its
// bytes say, and a photograph that its camera marked as turned on its side is shown upright, so
// its width and height change places. Nothing when the file is no picture Qt can read (say so
// with notAPictureMessage, PictureElement.h).
inline std::optional<QSize> pictureSize(const QString &path)
{
    QImageReader reader(path);
    if (!reader.canRead())
        return std::nullopt;
    QSize size = reader.size();
    if (!size.isValid()) {
        // The few formats that can't tell their size before decoding.
        size = reader.read().size();
        return size.isEmpty() ? std::nullopt : std::optional<QSize>(size);
    }
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return size;
}

} // namespace qv
