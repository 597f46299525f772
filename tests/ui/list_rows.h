#pragma once

#include <QListWidget>
#include <QStringList>
#include <QTest>

inline QStringList rowsOf(const QListWidget& list) {
  QStringList rows;
  for (int row = 0; row < list.count(); ++row) rows << list.item(row)->text();
  return rows;
}

// The middle of a row where the window system puts the pointer: in the
// coordinates of the list's top-level window. Mouse events sent there pass
// through Qt as the pupil's do, so that a window under a modal box gets none
// of them; events sent to the viewport itself would slip past the box.
inline QPoint rowInWindow(const QListWidget& list, int row) {
  return list.viewport()->mapTo(list.window(), list.visualItemRect(list.item(row)).center());
}

// A click on the middle of a row, as the pupil makes it; the row is scrolled
// into view first. A row the list does not have is not clicked.
inline void clickRow(QListWidget& list, int row) {
  QListWidgetItem* item = list.item(row);
  if (item == nullptr) return;
  list.scrollToItem(item);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}
