#pragma once

#include <QColor>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMetaType>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <initializer_list>

#include "control_place.h"

// How a window's layout wants one of its controls drawn, in its default
// family. The colour is a button's own, a list's background or a label's text;
// an invalid one is not looked at.
struct ControlLook {
  QRect place;
  QString text;
  qreal pointSize = 0;
  bool visible = true;
  QColor colour;
};

// How a window's layout wants one of its labels drawn.
struct LabelLook {
  QRect place;
  QString family;
  qreal pointSize = 0;
  bool bold = false;
  QColor textColour;
};

Q_DECLARE_METATYPE(ControlLook)
Q_DECLARE_METATYPE(LabelLook)

// Collects what of its look a control misses, one line a difference.
class LookDifferences {
 public:
  template <typename Shown, typename Wanted>
  void compare(const char* what, const Shown& shown, const Wanted& wanted) {
    if (!(shown == wanted)) note(what, shown, wanted);
  }

  template <typename Shown, typename Wanted>
  void note(const char* what, const Shown& shown, const Wanted& wanted) {
    QString line;
    QDebug(&line).nospace() << what << ": " << shown << " instead of " << wanted;
    lines << line;
  }

  QStringList lines;
};

inline QColor ownColour(const QWidget& control) {
  if (qobject_cast<const QPushButton*>(&control) != nullptr) {
    return control.palette().color(QPalette::Button);
  }
  if (qobject_cast<const QListWidget*>(&control) != nullptr) {
    return control.palette().color(QPalette::Base);
  }
  return control.palette().color(QPalette::WindowText);
}

// Nothing when the control is drawn as the layout wants.
inline QStringList differencesFrom(const QWidget& control, const ControlLook& look) {
  LookDifferences differences;
  if (!standsAt(control, look.place)) differences.note("place", control.geometry(), look.place);
  differences.compare("text", control.property("text").toString(), look.text);
  differences.compare("family", control.font().families().value(0),
                      QStringLiteral("MS Sans Serif"));
  differences.compare("point size", control.font().pointSizeF(), look.pointSize);
  differences.compare("visible", control.isVisible(), look.visible);
  if (look.colour.isValid()) differences.compare("colour", ownColour(control), look.colour);
  return differences.lines;
}

inline QStringList differencesFrom(const QLabel& label, const LabelLook& look) {
  LookDifferences differences;
  auto compare = [&](const char* what, const auto& shown, const auto& wanted) {
    differences.compare(what, shown, wanted);
  };
  compare("place", label.geometry(), look.place);
  compare("family", label.font().families().value(0), look.family);
  compare("point size", label.font().pointSizeF(), look.pointSize);
  compare("bold", label.font().bold(), look.bold);
  compare("text colour", label.palette().color(QPalette::WindowText), look.textColour);
  return differences.lines;
}

// One row of a window's layout table: a control's name and how it should look.
template <typename Look>
struct NamedLook {
  const char* name;
  Look look;
};

// A data function's columns "name" and "look", one row a control.
template <typename Look>
void addLookRows(std::initializer_list<NamedLook<Look>> rows) {
  QTest::addColumn<QString>("name");
  QTest::addColumn<Look>("look");
  for (const NamedLook<Look>& row : rows) QTest::newRow(row.name) << QString(row.name) << row.look;
}

// What the named control of a window misses of its look, including that it
// is missing or stands outside the window's client area.
template <typename Control, typename Look>
QStringList clientControlDifferences(const QMainWindow& window, const QString& name,
                                     const Look& look) {
  const auto* control = window.findChild<Control*>(name);
  if (control == nullptr) return {QStringLiteral("missing")};
  if (control->parentWidget() != window.centralWidget()) {
    return {QStringLiteral("not in the client area")};
  }
  return differencesFrom(*control, look);
}
