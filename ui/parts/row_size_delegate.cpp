#include "ui/parts/row_size_delegate.h"

#include <QFontMetricsF>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>
#include <algorithm>

namespace redox {
namespace {

// Kerning and ligatures move a glyph by a small part of its width, mostly
// closer to its neighbour; the bound leaves far more room than that.
constexpr qreal kWidthSlack = 1.25;
constexpr qreal kWidthSlackPixels = 2;

// One line of the list's own font: no line breaks, tabs, invisible formatting
// characters or characters outside the basic plane, whose width the glyphs'
// advances alone do not tell.
bool isSimpleText(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar character) {
    return character.isPrint() && character != QChar::LineSeparator &&
           character != QChar::ParagraphSeparator;
  });
}

// Text, and nothing but text, sized by the delegate.
bool isTextRow(const QModelIndex& index) {
  for (const int role : {Qt::DecorationRole, Qt::CheckStateRole, Qt::FontRole, Qt::SizeHintRole}) {
    if (index.data(role).isValid()) return false;
  }
  return index.data(Qt::DisplayRole).userType() == QMetaType::QString;
}

}  // namespace

RowSizeDelegate::RowSizeDelegate(QListView& list) : QStyledItemDelegate(&list), list_(list) {}

QSize RowSizeDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  if (list_.wordWrap() || !isTextRow(index)) return QStyledItemDelegate::sizeHint(option, index);
  if (!measure_ || measure_->font != option.font) return measureRow(option, index);
  const std::optional<qreal> textWidth = textWidthBound(index.data(Qt::DisplayRole).toString());
  if (!textWidth) return QStyledItemDelegate::sizeHint(option, index);
  const int width = qCeil(*textWidth + measure_->margins);
  if (width >= narrowestViewportWidth()) return QStyledItemDelegate::sizeHint(option, index);
  return {width, measure_->height};
}

// Laid out in full; a row of simple text without space at either end also
// tells the height and margins of all the others.
QSize RowSizeDelegate::measureRow(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const QSize size = QStyledItemDelegate::sizeHint(option, index);
  const QString text = index.data(Qt::DisplayRole).toString();
  if (isSimpleText(text) && text.trimmed().size() == text.size()) {
    measure_ = RowMeasure{option.font, QRawFont::fromFont(option.font), size.height(),
                          size.width() - QFontMetricsF(option.font).horizontalAdvance(text)};
  }
  return size;
}

// The sum of the glyphs' advances, with room to spare; none where a
// character is not simple or not in the font itself.
std::optional<qreal> RowSizeDelegate::textWidthBound(const QString& text) const {
  if (!isSimpleText(text)) return std::nullopt;
  const QList<quint32> glyphs = measure_->glyphs.glyphIndexesForString(text);
  if (glyphs.size() != text.size() || glyphs.contains(0)) return std::nullopt;
  qreal width = 0;
  for (const QPointF& advance : measure_->glyphs.advancesForGlyphIndexes(glyphs)) {
    width += advance.x();
  }
  return width * kWidthSlack + kWidthSlackPixels;
}

// The viewport as it is with a vertical scroll bar, whether one shows or not.
int RowSizeDelegate::narrowestViewportWidth() const {
  return list_.contentsRect().width() -
         list_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                    list_.verticalScrollBar()) -
         2 * list_.spacing();
}

}  // namespace redox
