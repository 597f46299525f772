#include "ui/parts/catalogue_rows.h"

namespace redox {

QStringList catalogueRows(const FormulaCatalogue& catalogue, std::string CatalogueEntry::*field) {
  QStringList rows;
  rows.reserve(catalogue.count());
  for (int slot = 0; slot < catalogue.count(); ++slot) {
    rows << QString::fromStdString(catalogue.entry(slot).*field);
  }
  return rows;
}

}  // namespace redox
