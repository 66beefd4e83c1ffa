/*
 * Shows a picture file at its natural size in a sunken panel and reports double clicks; m_picture
 * keeps what was loaded, so hasPicture and picture can read it back.
 */
#include "PictureBox.h"

#include <QImageReader>
#include <QMouseEvent>

namespace qv {

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

bool PictureBox::loadFile(const QString &path)
{
    QImageReader reader(path);
    // The format comes from the file's bytes, not its ending.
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
