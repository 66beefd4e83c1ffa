#pragma once

#include <QString>

class QLineEdit;

namespace qv {

// A picture's height and width boxes, which take the size of the picture the user chooses: a
// box is filled when it is empty, or when it still holds what the picture chosen before filled
// in, so that choosing another picture brings its own size. A size the user typed, or one read
// back from the page, stays.
class PictureSizeBoxes {
public:
    PictureSizeBoxes(QLineEdit *height, QLineEdit *width);

    // Fills the boxes from the picture file at path; false, with the boxes unchanged, when the
    // file is no picture Qt can read.
    bool fillFrom(const QString &path);
    // From now on the boxes hold nothing that a picture filled in (the dialog was reset or filled
    // from the page).
    void forget();

private:
    QLineEdit *m_height;
    QLineEdit *m_width;
    QString m_filledHeight;
    QString m_filledWidth;
};

} // namespace qv
