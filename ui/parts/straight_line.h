#pragma once

#include <QLine>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace redox {

// A straight line drawn between two points of its parent, given in twips,
// one pixel wide in the window's text colour. It covers just the rectangle
// between its ends and lets every click through to what lies beneath.
class StraightLine : public QWidget {
  Q_OBJECT

 public:
  StraightLine(QWidget& parent, const QString& name, QPoint fromTwips, QPoint toTwips);

  // The ends in the parent's pixels.
  QLine line() const { return line_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLine line_;
};

}  // namespace redox
