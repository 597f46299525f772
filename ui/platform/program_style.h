#pragma once

#include <QProxyStyle>

namespace redox {

// The platform's own style, except that the arrow a menu bar shows when its
// menus do not fit is made only when it is first drawn. Making it reads an
// image, and the first image read loads and asks every image-format plugin
// Qt has; the windows open maximised, where the arrow never shows.
class ProgramStyle final : public QProxyStyle {
 public:
  // On the style the application would use without it.
  ProgramStyle();
  // On `base`, which it takes over.
  explicit ProgramStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace redox
