/*
 * Round-trips an image through redox::picturePixelsOf and redox::pictureFromPixels. It also checks
 * that pictureFromPixels returns a null image for byte runs that are not exactly one picture.
 * Those rows come from cutting or lengthening a real encoding, or from headers forged with
 * header().
 */
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QTest>

#include "ui/parts/picture_pixels.h"

// The start window's pictures are stored as ready pixels; what comes back
// must be the image that went in, and bytes that are no whole picture must
// give no image rather than a read past their end.
class PicturePixelsTest : public QObject {
  Q_OBJECT

 private slots:
  void comesBackAsItWent();
  void bytesThatAreNoWholePictureGiveNoImage_data();
  void bytesThatAreNoWholePictureGiveNoImage();
};

namespace {

// Five by three pixels: a clear pixel at (0, 0) and a half-transparent one at (4, 2), where
// premultiplying can change the stored colour.
QImage halfTransparentImage() {
  QImage image(5, 3, QImage::Format_ARGB32);
  image.fill(QColor(200, 40, 10, 255));
  image.setPixelColor(4, 2, QColor(0, 0, 255, 128));
  image.setPixelColor(0, 0, Qt::transparent);
  return image;
}

// Width, then height, as 32-bit values in the machine's byte order, for forging sizes that no
// pixels match.
QByteArray header(quint32 width, quint32 height) {
  QByteArray bytes;
  bytes.append(reinterpret_cast<const char*>(&width), sizeof width);
  bytes.append(reinterpret_cast<const char*>(&height), sizeof height);
  return bytes;
}

}  // namespace

void PicturePixelsTest::comesBackAsItWent() {
  const QImage image = halfTransparentImage();
  const QByteArray bytes = redox::picturePixelsOf(image);
  const QImage back =
      redox::pictureFromPixels(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
  QCOMPARE(back.size(), image.size());
  // The expected side goes through premultiplied form, so only the colour that premultiplying
  // loses on the half-transparent pixel is forgiven.
  QCOMPARE(back.convertToFormat(QImage::Format_ARGB32),
           image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
               .convertToFormat(QImage::Format_ARGB32));
}

void PicturePixelsTest::bytesThatAreNoWholePictureGiveNoImage_data() {
  QTest::addColumn<QByteArray>("bytes");
  const QByteArray whole = redox::picturePixelsOf(halfTransparentImage());
  QTest::newRow("nothing") << QByteArray();
  QTest::newRow("half a header") << whole.left(5);
  QTest::newRow("one pixel short") << whole.chopped(4);
  QTest::newRow("one byte too many") << whole + QByteArray(1, '\0');
  // Sixty bytes are fifteen four-byte pixels, what a 5-by-3 picture needs, yet the width is zero.
  QTest::newRow("no width") << header(0, 3) + QByteArray(60, '\0');
  QTest::newRow("height past any screen") << header(1, 0xFFFFFFFFU) + QByteArray(4, '\0');
  // 0x10000 times 0x10000 is 2^32, which wraps to 0 in 32 bits and would match the empty body.
  QTest::newRow("width times height past 32 bits") << header(0x10000, 0x10000);
}

void PicturePixelsTest::bytesThatAreNoWholePictureGiveNoImage() {
  QFETCH(QByteArray, bytes);
  QVERIFY(redox::pictureFromPixels(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size())
              .isNull());
}

QTEST_MAIN(PicturePixelsTest)
#include "picture_pixels_test.moc"
