#pragma once

#include <QListWidget>

namespace redox {

// A list as the windows use it. Its rows take a place on the screen only
// while the list itself is shown: Qt tells a screen reader that a row shows
// wherever the row would lie inside the list, also when the list or its
// window is hidden, and a screen reader's review would walk rows no one sees.
class ListBox final : public QListWidget {
 public:
  explicit ListBox(QWidget& parent);

  QRect visualRect(const QModelIndex& index) const override;
};

}  // namespace redox
