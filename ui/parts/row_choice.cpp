#include "ui/parts/row_choice.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>

namespace redox {

RowChoice::RowChoice(QListWidget& list) : QObject(&list), list_(list) {
  list.viewport()->installEventFilter(this);
  list.installEventFilter(this);
  connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &RowChoice::takeSelection);
  connect(&list, &QListWidget::clicked, this,
          [this](const QModelIndex& index) { takeClick(index.row()); });
}

bool RowChoice::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) pressHandled_ = false;
  if (watched == &list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      takeCurrentRow();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// A press that moves the selection has made its choice already; the click
// that follows on release must not make it twice. The choice may open a
// modal box before the press has been handled to its end: Qt gives the
// list's window no mouse events while the box stands, and the press ends
// when the box closes, so the list drags nothing and the next click chooses.
void RowChoice::takeSelection() {
  pressHandled_ = true;
  const QList<QListWidgetItem*> selected = list_.selectedItems();
  if (!selected.isEmpty()) emit chosen(list_.row(selected.first()));
}

// The list's first row is current, not yet chosen, when the list gets the
// focus; choosing it selects it, and the selection reports the choice.
void RowChoice::takeCurrentRow() {
  QListWidgetItem* current = list_.currentItem();
  if (current == nullptr) return;
  if (current->isSelected()) {
    emit chosen(list_.row(current));
  } else {
    current->setSelected(true);
  }
}

void RowChoice::takeClick(int row) {
  if (pressHandled_) return;
  pressHandled_ = true;
  emit chosen(row);
}

}  // namespace redox
