#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <initializer_list>

// Keys go where a pupil's keys go: to an open menu, else to the control with
// the focus, else to the active window.
inline QWidget* keyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = keyTarget();
  if (target == nullptr) qFatal("no window takes keys");
  QTest::keyClick(target, key, modifiers);
}

inline void type(const QString& text) { QTest::keyClicks(keyTarget(), text); }

// Alt puts the menu bar under the keyboard, its first entry chosen.
inline void pressMenuKeys(std::initializer_list<Qt::Key> keys) {
  press(Qt::Key_Alt);
  for (const Qt::Key key : keys) press(key);
}

inline QString focusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus == nullptr ? QString() : focus->objectName();
}
