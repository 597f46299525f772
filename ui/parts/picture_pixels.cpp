/*
 * Writes and reads the stored picture format. picturePixelsOf converts to premultiplied ARGB32 and
 * writes the header and then every row without padding. pictureFromPixels checks the header and
 * the exact byte count, then wraps the bytes in a QImage without copying them.
 */
#include "ui/parts/picture_pixels.h"

#include <cstdint>
#include <cstring>

namespace redox {
namespace {

constexpr QImage::Format kPixelFormat = QImage::Format_ARGB32_Premultiplied;
constexpr qsizetype kBytesPerPixel = 4;

struct PictureHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

}  // namespace

QByteArray picturePixelsOf(const QImage& image) {
  const QImage pixels = image.convertToFormat(kPixelFormat);
  const PictureHeader header{static_cast<std::uint32_t>(pixels.width()),
                             static_cast<std::uint32_t>(pixels.height())};
  QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
  for (int row = 0; row < pixels.height(); ++row) {
    // Exactly width × 4 bytes are taken from each scan line, so the stored rows carry no padding.
    bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(row)),
                 pixels.width() * kBytesPerPixel);
  }
  return bytes;
}

QImage pictureFromPixels(const uchar* data, qsizetype size) {
  PictureHeader header;
  // Fewer bytes than a header yields a null image.
  if (data == nullptr || size < static_cast<qsizetype>(sizeof header)) return {};
  std::memcpy(&header, data, sizeof header);
  // Each side must be from 1 to 16384 pixels.
  constexpr std::uint32_t kLargest = 1U << 14;
  if (header.width == 0 || header.height == 0 || header.width > kLargest ||
      header.height > kLargest) {
    return {};
  }
  const qsizetype bytesPerLine = static_cast<qsizetype>(header.width) * kBytesPerPixel;
  // The byte count must match exactly: a 2 × 3 picture needs 8 + 8 × 3 = 32 bytes.
  if (size != static_cast<qsizetype>(sizeof header) + bytesPerLine * header.height) return {};
  // The image reads the caller's bytes in place.
  return QImage(data + sizeof header, static_cast<int>(header.width),
                static_cast<int>(header.height), bytesPerLine, kPixelFormat);
}

}  // namespace redox
