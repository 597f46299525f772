/*
 * Orders catalogue rows with a German-locale QCollator that ignores case, counts punctuation, and
 * compares digits one character at a time. sort keeps equal rows in their order. insertionRow
 * applies the same comparison through upper_bound, so rows must already be in this order, and a
 * new row lands after its equals.
 */
#include "ui/parts/catalogue_order.h"

#include <QLocale>
#include <algorithm>

namespace redox {

CatalogueOrder::CatalogueOrder() : collator_(QLocale(QLocale::German, QLocale::Germany)) {
  collator_.setCaseSensitivity(Qt::CaseInsensitive);
  collator_.setIgnorePunctuation(false);
  // With numeric mode off, "10" sorts before "9" because '1' comes before '9'.
  collator_.setNumericMode(false);
}

bool CatalogueOrder::comesBefore(const QString& left, const QString& right) const {
  return collator_.compare(left, right) < 0;
}

void CatalogueOrder::sort(QStringList& rows) const {
  std::stable_sort(rows.begin(), rows.end(), [this](const QString& left, const QString& right) {
    return comesBefore(left, right);
  });
}

qsizetype CatalogueOrder::insertionRow(const QStringList& rows, const QString& row) const {
  const auto position = std::upper_bound(
      rows.begin(), rows.end(), row,
      [this](const QString& left, const QString& right) { return comesBefore(left, right); });
  return position - rows.begin();
}

}  // namespace redox
