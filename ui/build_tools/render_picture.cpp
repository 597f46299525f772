// Renders one SVG drawing into image files of the sizes asked for.
// Usage: redox_render_picture drawing.svg SIZE image [SIZE image ...]
// where SIZE is "2x" for twice the drawing's own size or "48" for 48 pixels
// wide, the height following the drawing's proportions. An image named .png
// becomes a PNG file; any other one holds ready pixels (ui/picture_pixels.h).
//
// Runs at build time, so that the program shows ready-made images instead of
// loading Qt SVG and rendering vectors while its start window opens, and the
// menu finds the icon in every size it draws. The start window's pictures
// are ready pixels: decoding PNGs took a quarter of the start window's work.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <optional>

#include "ui/parts/picture_pixels.h"

namespace {

std::optional<QSize> sizeFor(const QString& sizeText, QSize drawingSize) {
  bool isNumber = false;
  if (sizeText.endsWith(QLatin1Char('x'))) {
    const int scale = sizeText.chopped(1).toInt(&isNumber);
    if (isNumber && scale > 0) return drawingSize * scale;
    return std::nullopt;
  }
  const int width = sizeText.toInt(&isNumber);
  if (!isNumber || width <= 0 || drawingSize.isEmpty()) return std::nullopt;
  return QSize(width, qRound(double(width) * drawingSize.height() / drawingSize.width()));
}

bool renderAt(QSvgRenderer& renderer, QSize size, const QString& target) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  renderer.render(&painter);
  painter.end();
  if (target.endsWith(QStringLiteral(".png"))) return image.save(target, "PNG");
  QFile file(target);
  return file.open(QIODevice::WriteOnly) && file.write(redox::picturePixelsOf(image)) >= 0 &&
         file.flush();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc < 4 || argc % 2 != 0) {
    std::fputs("usage: redox_render_picture drawing.svg SIZE image [SIZE image ...]\n", stderr);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: not a drawing Qt SVG can render\n", argv[1]);
    return 1;
  }
  for (int target = 2; target < argc; target += 2) {
    const auto size = sizeFor(QString::fromLocal8Bit(argv[target]), renderer.defaultSize());
    if (!size) {
      std::fprintf(stderr, "%s: not a size (\"2x\" or \"48\")\n", argv[target]);
      return 2;
    }
    if (!renderAt(renderer, *size, QString::fromLocal8Bit(argv[target + 1]))) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[1], argv[target + 1]);
      return 1;
    }
  }
  return 0;
}
