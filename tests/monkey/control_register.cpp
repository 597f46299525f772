/*
 * Records the object names under each program window the first time missingControl sees that
 * window. On every later call, it compares those recorded names with the names present now. It
 * reports the first recorded name that has gone, or any recorded window whose QPointer is now
 * null.
 */
#include "control_register.h"

#include <QObject>
#include <algorithm>

#include "program_windows.h"

namespace {

// Qt names some parts of its own controls; those are not the program's.
QSet<QString> controlNames(const QWidget& window) {
  QSet<QString> names;
  for (const QObject* child : window.findChildren<QObject*>()) {
    const QString name = child->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) names.insert(name);
  }
  return names;
}

}  // namespace

QString ControlRegister::missingControl() {
  for (QWidget* window : programWindows()) {
    const auto known = std::find_if(windows_.begin(), windows_.end(),
                                    [window](const auto& entry) { return entry.first == window; });
    // A window's names are taken once, at first sight, so a control added later is never required
    // and one removed later is always reported.
    if (known == windows_.end()) windows_.emplace_back(window, controlNames(*window));
  }
  for (const auto& [window, names] : windows_) {
    if (window.isNull()) return QStringLiteral("a window was destroyed");
    const QSet<QString> present = controlNames(*window);
    for (const QString& name : names) {
      if (!present.contains(name)) return window->objectName() + QLatin1Char('/') + name;
    }
  }
  return {};
}
