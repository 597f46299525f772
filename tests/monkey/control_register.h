#pragma once

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

// Remembers the named controls, menus and commands of every window when it
// first appears, and finds any that went missing since.
class ControlRegister {
 public:
  void forgetWindows() { windows_.clear(); }

  // "window/control" of the first control gone missing; empty when none is.
  QString missingControl();

 private:
  std::vector<std::pair<QPointer<QWidget>, QSet<QString>>> windows_;
};
