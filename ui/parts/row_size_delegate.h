#pragma once

#include <QFont>
#include <QRawFont>
#include <QStyledItemDelegate>
#include <optional>

class QListView;

namespace redox {

// Sizes the rows of a list as the standard delegate does, but lays out a
// row's text only where it might be wider than the list. A row that surely
// fits is drawn as wide as the list whatever its text measures, and the rows
// of one line in one font are equally high; so a long catalogue opens without
// every name of it being laid out, and a long name still scrolls into view
// whole.
class RowSizeDelegate final : public QStyledItemDelegate {
 public:
  explicit RowSizeDelegate(QListView& list);

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // What one laid-out row tells about every other row in the same font.
  struct RowMeasure {
    QFont font;
    QRawFont glyphs;  // the font's own glyphs, without those it borrows
    int height = 0;
    qreal margins = 0;  // the row's width beyond its text
  };

  QSize measureRow(const QStyleOptionViewItem& option, const QModelIndex& index) const;
  std::optional<qreal> textWidthBound(const QString& text) const;
  int narrowestViewportWidth() const;

  QListView& list_;
  mutable std::optional<RowMeasure> measure_;
};

}  // namespace redox
