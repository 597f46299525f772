/*
 * Finds the program's top-level windows by object name and picks one to act on, the shown active
 * window first.
 */
#include "program_windows.h"

#include <QApplication>
#include <QStringList>

QList<QWidget*> programWindows() {
  static const QStringList kNames = {"RedoxT", "Redox", "Uebung", "frmGleichung"};
  QList<QWidget*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (kNames.contains(widget->objectName())) windows << widget;
  }
  return windows;
}

QWidget* frontWindow(int choice) {
  QWidget* active = QApplication::activeWindow();
  QList<QWidget*> shown;
  for (QWidget* window : programWindows()) {
    if (!window->isVisible()) continue;
    if (window == active) return window;
    shown << window;
  }
  if (shown.isEmpty()) return nullptr;
  // Otherwise the choice spreads over the shown windows: 7 with three shown picks index 1.
  return shown[choice % shown.size()];
}
