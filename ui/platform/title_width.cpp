/*
 * Works out how wide a box must be for its title: the title is measured in a bold font 1.2 times
 * as large, a fixed allowance is added, and the total is capped at the width available.
 */
#include "ui/platform/title_width.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace redox {
namespace {

constexpr qreal kTitleScale = 1.2;
constexpr int kTitleBarControls = 120;

QFont titleFont(const QFont& boxFont) {
  QFont font = boxFont;
  font.setBold(true);
  // A font sized in pixels has no point size, so its pixel size is scaled instead; for example, 10
  // pixels becomes qRound(12.0) = 12.
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * kTitleScale);
  } else {
    font.setPixelSize(qRound(font.pixelSize() * kTitleScale));
  }
  return font;
}

}  // namespace

int boxWidthForTitle(const QString& title, const QFont& boxFont, int availableWidth) {
  const qreal titleWidth = QFontMetricsF(titleFont(boxFont)).horizontalAdvance(title);
  // A title measuring 200.3 gives ceil 201 + 120 = 321, or availableWidth if that is smaller.
  return std::min(static_cast<int>(std::ceil(titleWidth)) + kTitleBarControls, availableWidth);
}

}  // namespace redox
