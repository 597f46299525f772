/*
 * Converts both twip ends to parent pixels once and sizes the widget to the rectangle between
 * them. Each paint draws the stored line, shifted into the widget's own coordinates.
 */
#include "ui/parts/straight_line.h"

#include <QPainter>
#include <algorithm>

#include "ui/parts/twips.h"

namespace redox {
namespace {

QPoint pixelPoint(QPoint twips) { return {twipsToPixels(twips.x()), twipsToPixels(twips.y())}; }

}  // namespace

StraightLine::StraightLine(QWidget& parent, const QString& name, QPoint fromTwips, QPoint toTwips)
    : QWidget(&parent), line_(pixelPoint(fromTwips), pixelPoint(toTwips)) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Ends (30,60) and (15,15) in twips become pixels (2,4) and (1,1), so the widget covers (1,1) to
  // (2,4) inclusive.
  setGeometry(QRect(QPoint(std::min(line_.x1(), line_.x2()), std::min(line_.y1(), line_.y2())),
                    QPoint(std::max(line_.x1(), line_.x2()), std::max(line_.y1(), line_.y2()))));
}

void StraightLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  // line_ is kept in parent coordinates, and subtracting the widget's position moves it onto the
  // widget.
  painter.drawLine(line_.translated(-pos()));
}

}  // namespace redox
