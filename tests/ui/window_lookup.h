#pragma once

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QWidget>

// The top-level window of that name, or none while it has not been created.
inline QWidget* topLevelWindow(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name) return widget;
  }
  return nullptr;
}

// A named control of a window. A test that asks for one the window lacks
// stops there, with its name.
template <typename Control>
Control& namedControl(const QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QLatin1String(name));
  if (control == nullptr) qFatal("no control named %s", name);
  return *control;
}

// Presses one of the start window's buttons and returns the working window it
// opens, or none when that window did not come.
inline QWidget* openedBy(QWidget& startWindow, const char* button, const char* window) {
  startWindow.findChild<QPushButton*>(QLatin1String(button))->click();
  return topLevelWindow(QLatin1String(window));
}
