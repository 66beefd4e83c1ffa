#include "HeadlessBrowser.h"
#include "PageFiles.h"
#include "PictureElement.h"
#include "PictureSize.h"
#include "StringPage.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

void put16(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8 & 0xFF));
}

// A GIF of two colours in stripes. Qt writes no GIF, so it is put together here: every pixel's
// code follows a clear code, which keeps every code three bits wide. With pixels false it ends
// after the image's header, as a picture too large to decode may be read up to there.
QByteArray gif(int width, int height, bool pixels = true)
{
    QByteArray b("GIF89a");
    put16(b, width);
    put16(b, height);
    b.append("\x80\x00\x00", 3);             // two colours, no background, no aspect
    b.append("\x00\x00\x00\xFF\xFF\xFF", 6); // black and white
    b.append(',');                           // the image
    put16(b, 0);
    put16(b, 0);
    put16(b, width);
    put16(b, height);
    b.append('\0');
    if (!pixels)
        return b;
    b.append('\x02'); // the smallest code size: clear is 4, end is 5
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    const auto code = [&](quint32 c) {
        bits |= c << count;
        count += 3;
        while (count >= 8) {
            codes.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (int i = 0; i < width * height; ++i) {
        code(4);
        code(i % 2);
    }
    code(5);
    if (count > 0)
        codes.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        b.append(char(block.size()));
        b.append(block);
    }
    b.append('\0');
    b.append(';');
    return b;
}

QByteArray encoded(int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A JPEG that its camera marked as turned a quarter to the right (Exif orientation 6): stored
// width x height, shown height x width. Qt turns the picture itself when it writes one, so the
// mark is put in by hand, right behind the start of the file.
QByteArray photoOnItsSide(int width, int height)
{
    const QByteArray jpeg = encoded(width, height, "JPEG");
    const QByteArray exif("Exif\0\0"
                          "MM\0*\0\0\0\x08"                    // big-endian, first directory at 8
                          "\0\x01"                             // one entry
                          "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0" // orientation, one short: 6
                          "\0\0\0\0",                          // no further directory
                          30);
    QByteArray segment("\xFF\xE1", 2);
    put16(segment, 0); // the length, big-endian, set below
    segment[2] = char((exif.size() + 2) >> 8);
    segment[3] = char((exif.size() + 2) & 0xFF);
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestPictureSize : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizes_data();
    void sizes();
    void browserShowsTheSameSize();
};

void TestPictureSize::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size"); // invalid: no picture
    QTest::newRow("gif") << "sun.gif" << gif(7, 5) << QSize(7, 5);
    QTest::newRow("jpeg") << "sun.jpg" << encoded(40, 30, "JPEG") << QSize(40, 30);
    QTest::newRow("png") << "sun.png" << encoded(37, 23, "PNG") << QSize(37, 23);
    QTest::newRow("bmp") << "sun.bmp" << encoded(3, 2, "BMP") << QSize(3, 2);
    // Read from the header alone: a picture that could never be decoded still tells its size.
    QTest::newRow("too large to decode") << "huge.gif" << gif(30000, 20000, false) << QSize(30000, 20000);
    QTest::newRow("photo on its side") << "photo.jpg" << photoOnItsSide(40, 30) << QSize(30, 40);
    QTest::newRow("png named .gif") << "sun.gif" << encoded(37, 23, "PNG") << QSize(37, 23);
    QTest::newRow("no suffix") << "sun" << encoded(37, 23, "PNG") << QSize(37, 23);
    // A format that tells its size only when decoded.
    QTest::newRow("icns") << "sun.icns" << encoded(32, 32, "ICNS") << QSize(32, 32);
    QTest::newRow("text named .gif") << "notes.gif" << QByteArray("GIF is a format\r\n") << QSize();
    QTest::newRow("empty file") << "empty.jpg" << QByteArray() << QSize();
    QTest::newRow("no such file") << "" << QByteArray() << QSize();
}

void TestPictureSize::sizes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(name.isEmpty() ? QStringLiteral("missing.gif") : name);
    if (!name.isEmpty())
        write(path, bytes);
    const std::optional<QSize> found = pictureSize(path);
    QCOMPARE(found.value_or(QSize()), size);
}

// The sizes that fill the boxes are the ones the browser gives the pictures as their own.
void TestPictureSize::browserShowsTheSameSize()
{
    if (browser::chromium().isEmpty())
        QSKIP("no chromium here");
    QTemporaryDir dir;
    write(dir.filePath("stripes.gif"), gif(7, 5));
    write(dir.filePath("photo.jpg"), photoOnItsSide(40, 30));
    write(dir.filePath("plain.png"), encoded(37, 23, "PNG"));
    StringPage page;
    page.doc.setHtmlText("<HEAD>\r\n<TITLE>Pictures</TITLE>\r\n</HEAD>\r\n\r\n<BODY TEXT=#000000 BGCOLOR=#FFFFFF "
                         "LINK=#008000 VLINK=#FF0000>\r\n");
    page.doc.caretsToEnd();
    const QStringList files = {"stripes.gif", "photo.jpg", "plain.png"};
    for (const QString &file : files) {
        const std::optional<QSize> size = pictureSize(dir.filePath(file));
        QVERIFY2(size, qPrintable(file));
        insertPicture(page.doc, PictureFields{file, QString::number(size->height()), QString::number(size->width()),
                                              "0", file, file.left(5), false});
    }
    const QString path = dir.filePath("page.html");
    QVERIFY(writePageFiles(page.doc, path).ok());
    const QJsonObject found = browser::probePage(
        path, "return {pictures: Array.from(document.images).map(function (i) {"
              "  return [i.getAttribute('src'), i.naturalWidth, i.naturalHeight, i.width, i.height]; })};");
    const QJsonArray pictures = found["pictures"].toArray();
    QCOMPARE(pictures.size(), files.size());
    for (const QJsonValue &p : pictures) {
        const QJsonArray picture = p.toArray();
        const QString file = picture[0].toString();
        QVERIFY2(picture[1].toInt() > 0, qPrintable(file + " did not load"));
        QCOMPARE(picture[3].toInt(), picture[1].toInt()); // width as written, as the browser has it
        QCOMPARE(picture[4].toInt(), picture[2].toInt());
    }
}

QTEST_APPLESS_MAIN(TestPictureSize)
#include "tst_picturesize.moc"
