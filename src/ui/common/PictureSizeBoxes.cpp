#include "PictureSizeBoxes.h"

#include "PictureSize.h"

#include <QLineEdit>

namespace qv {

namespace {

// Fills one box when it is the picture's to fill, and says what it filled in.
void fillBox(QLineEdit *box, QString &filled, int pixels)
{
    if (!box->text().isEmpty() && box->text() != filled)
        return;
    filled = QString::number(pixels);
    box->setText(filled);
}

} // namespace

PictureSizeBoxes::PictureSizeBoxes(QLineEdit *height, QLineEdit *width) : m_height(height), m_width(width) {}

bool PictureSizeBoxes::fillFrom(const QString &path)
{
    const std::optional<QSize> size = pictureSize(path);
    if (!size)
        return false;
    fillBox(m_height, m_filledHeight, size->height());
    fillBox(m_width, m_filledWidth, size->width());
    return true;
}

void PictureSizeBoxes::forget()
{
    m_filledHeight.clear();
    m_filledWidth.clear();
}

} // namespace qv
