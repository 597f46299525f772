#pragma once

#include <QIcon>
#include <QIconEngine>
#include <functional>
#include <optional>

namespace redox {

// An icon that is made only when it is first painted or asked for its
// sizes or pixels, and then looks exactly as the icon made.
class DeferredIconEngine final : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  bool isNull() override;
  QIconEngine* clone() const override;

 private:
  const QIcon& icon();

  std::function<QIcon()> make_;
  std::optional<QIcon> icon_;
};

}  // namespace redox
