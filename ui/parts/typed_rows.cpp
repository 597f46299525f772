/*
 * Rows made from a typed name carry that name under a user data role. typedNames reads the names
 * back row by row and gives an empty name for a row without one.
 */
#include "ui/parts/typed_rows.h"

#include <QListWidget>

namespace redox {
namespace {

constexpr int kTypedNameRole = Qt::UserRole;

}  // namespace

void insertTypedRow(QListWidget& list, int position, const QString& name, const QString& formula) {
  auto* item = new QListWidgetItem(name + QLatin1Char('#') + formula);
  item->setData(kTypedNameRole, name);
  list.insertItem(position, item);
}

TypedNames typedNames(const QListWidget& list) {
  TypedNames names;
  names.reserve(static_cast<std::size_t>(list.count()));
  for (int row = 0; row < list.count(); ++row) {
    const QVariant name = list.item(row)->data(kTypedNameRole);
    // Rows that carry no name still yield an empty entry, so each index of the result matches its
    // row number.
    if (name.isValid()) {
      names.emplace_back(name.toString().toStdString());
    } else {
      names.emplace_back();
    }
  }
  return names;
}

}  // namespace redox
