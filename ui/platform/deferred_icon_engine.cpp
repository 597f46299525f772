/*
 * Holds a factory and builds the real icon the first time a call needs it, then caches it.
 * Painting and every query forward to the cached icon, and clones share the factory and any icon
 * already made.
 */
#include "ui/platform/deferred_icon_engine.h"

#include <utility>

namespace redox {

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

const QIcon& DeferredIconEngine::icon() {
  // The optional is engaged even when the factory returns a null icon, so make_ runs at most once
  // per engine.
  if (!icon_) icon_ = make_();
  return *icon_;
}

// The rect is already aligned by the QIcon this engine serves; the icon made
// fills it the same way.
void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
  icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return icon().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale) {
  // QIcon::pixmap takes the scale as a device pixel ratio.
  return icon().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
  return icon().availableSizes(mode, state);
}

// Even asking whether the icon is empty runs the factory.
bool DeferredIconEngine::isNull() { return icon().isNull(); }

QIconEngine* DeferredIconEngine::clone() const {
  auto* copy = new DeferredIconEngine(make_);
  // A clone made after first use reuses the icon already made. A clone made before first use
  // copies an empty optional and will make its own icon.
  copy->icon_ = icon_;
  return copy;
}

}  // namespace redox
