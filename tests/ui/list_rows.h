#pragma once

#include <QListWidget>
#include <QStringList>
#include <QTest>

inline QStringList rowsOf(const QListWidget& list) {
  QStringList rows;
  for (int row = 0; row < list.count(); ++row) rows << list.item(row)->text();
  return rows;
}

// A click on the middle of a row, as the pupil makes it; the row is scrolled
// into view first. A row the list does not have is not clicked.
inline void clickRow(QListWidget& list, int row) {
  QListWidgetItem* item = list.item(row);
  if (item == nullptr) return;
  list.scrollToItem(item);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}
