#pragma once

#include <QByteArray>
#include <QImage>

namespace redox {

// A picture as the program stores it: its width and height as two 32-bit
// numbers, then its rows of premultiplied ARGB pixels, in the byte order of
// the machine that built it. Showing it needs no decoding at all.
QByteArray picturePixelsOf(const QImage& image);

// An image over `size` bytes of `data`, which must outlive it; a null image
// when the bytes are not a whole picture.
QImage pictureFromPixels(const uchar* data, qsizetype size);

}  // namespace redox
