/*
 * Fills a window's list with the catalogue's names. When RowChoice reports a row, it writes that
 * entry's formula into the formula box, clicks the analysis button and emits analysed. Its parent
 * is the list, so it is deleted together with the list.
 */
#include "ui/parts/compound_choice.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/parts/catalogue_rows.h"
#include "ui/parts/row_choice.h"

namespace redox {

CompoundChoice::CompoundChoice(const FormulaCatalogue& catalogue, QListWidget& list,
                               QLineEdit& formulaBox, QPushButton& analysis)
    : QObject(&list), catalogue_(catalogue), formulaBox_(formulaBox), analysis_(analysis) {
  list.addItems(catalogueRows(catalogue, &CatalogueEntry::name));
  connect(new RowChoice(list), &RowChoice::chosen, this, &CompoundChoice::choose);
}

void CompoundChoice::choose(int row) {
  // Negative rows and rows past the catalogue's end do nothing.
  if (row < 0 || row >= catalogue_.count()) return;
  formulaBox_.setText(QString::fromStdString(catalogue_.entry(row).formula));
  // click() emits the button's clicked signal before it returns, and only after that is analysed
  // emitted.
  analysis_.click();
  emit analysed();
}

}  // namespace redox
