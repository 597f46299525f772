/*
 * While hidden, the list reports empty rectangles for its rows; otherwise, QListWidget's own.
 */
#include "ui/parts/list_box.h"

namespace redox {

ListBox::ListBox(QWidget& parent) : QListWidget(&parent) {}

QRect ListBox::visualRect(const QModelIndex& index) const {
  return isVisible() ? QListWidget::visualRect(index) : QRect();
}

}  // namespace redox
