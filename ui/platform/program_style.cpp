#include "ui/platform/program_style.h"

#include <QApplication>
#include <QPointer>

#include "ui/platform/deferred_icon_engine.h"

namespace redox {

ProgramStyle::ProgramStyle() : QProxyStyle(QApplication::style()->name()) {}

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

// The arrow depends on the layout direction alone, which the base style reads
// from the application when it is given no option.
QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton) {
    return QProxyStyle::standardIcon(icon, option, widget);
  }
  const QPointer<QStyle> base = baseStyle();
  return QIcon(new DeferredIconEngine(
      [base, icon] { return base.isNull() ? QIcon() : base->standardIcon(icon); }));
}

}  // namespace redox
