#include "ui/parts/picture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QResource>

#include "ui/parts/control_setup.h"
#include "ui/parts/picture_pixels.h"

// The pictures are a big resource inside the parts' static library; asking
// for it by name is what makes the linker keep it. Registering it again
// changes nothing. Q_INIT_RESOURCE must not stand in a namespace.
static void registerPictures() { Q_INIT_RESOURCE(redox_pictures); }

namespace redox {
namespace {

// The resources are stored uncompressed, so the pixels are read in place.
QPixmap pixmapOf(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
    return {};
  }
  return QPixmap::fromImage(pictureFromPixels(resource.data(), resource.size()));
}

}  // namespace

QLabel* addPicture(QWidget& parent, const QString& name, const QString& image,
                   const TwipsRect& place, const QString& spokenName) {
  registerPictures();
  const bool highResolution = qApp->devicePixelRatio() > 1.0;
  QPixmap pixmap = pixmapOf(QStringLiteral(":/pictures/%1%2.pixels")
                                .arg(image, highResolution ? QStringLiteral("@2x") : QString()));
  pixmap.setDevicePixelRatio(highResolution ? 2.0 : 1.0);
  auto* picture = new QLabel(&parent);
  picture->setPixmap(pixmap);
  placeControl(*picture, name, place);
  picture->setAccessibleName(spokenName);
  return picture;
}

}  // namespace redox
