#pragma once

#include <QListWidget>
#include <QStringList>

inline QStringList rowsOf(const QListWidget& list) {
  QStringList rows;
  for (int row = 0; row < list.count(); ++row) rows << list.item(row)->text();
  return rows;
}
