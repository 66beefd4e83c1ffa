#pragma once

#include <QLabel>
#include <QPixmap>

namespace qv {

// A picture box: shows a picture at its own size, cut off at the box's edges.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    // False when the file could not be loaded; the box then keeps what it showed.
    bool loadFile(const QString &path);
    void clearPicture();
    bool hasPicture() const { return !m_picture.isNull(); }
    const QPixmap &picture() const { return m_picture; }

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace qv
