#pragma once

#include <QColor>
#include <QDebug>
#include <QLabel>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QStringList>

// How a window's layout wants one of its labels drawn.
struct LabelLook {
  QRect place;
  QString family;
  qreal pointSize = 0;
  bool bold = false;
  QColor textColour;
};

Q_DECLARE_METATYPE(LabelLook)

// What of its look a label misses, one line a difference; nothing when it
// is drawn as the layout wants.
inline QStringList differencesFrom(const QLabel& label, const LabelLook& look) {
  QStringList differences;
  auto compare = [&](const char* what, const auto& shown, const auto& wanted) {
    if (shown == wanted) return;
    QString line;
    QDebug(&line).nospace() << what << ": " << shown << " instead of " << wanted;
    differences << line;
  };
  compare("place", label.geometry(), look.place);
  compare("family", label.font().families().value(0), look.family);
  compare("point size", label.font().pointSizeF(), look.pointSize);
  compare("bold", label.font().bold(), look.bold);
  compare("text colour", label.palette().color(QPalette::WindowText), look.textColour);
  return differences;
}
