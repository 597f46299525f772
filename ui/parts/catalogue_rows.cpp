/*
 * Turns catalogue data into list rows. It takes either one string member of every entry in
 * catalogue order, or the product-candidate lines for an educt in the order findProductCandidates
 * returns them.
 */
#include "ui/parts/catalogue_rows.h"

#include "engine/product_candidates.h"

namespace redox {

// field points to a std::string member, such as &CatalogueEntry::name, which is read from each
// entry in turn.
QStringList catalogueRows(const FormulaCatalogue& catalogue, std::string CatalogueEntry::*field) {
  QStringList rows;
  rows.reserve(catalogue.count());
  for (int slot = 0; slot < catalogue.count(); ++slot) {
    rows << QString::fromStdString(catalogue.entry(slot).*field);
  }
  return rows;
}

QStringList productCandidateRows(const FormulaAnalysis& educt, const FormulaCatalogue& catalogue) {
  QStringList rows;
  for (const std::string& line : findProductCandidates(educt, catalogue)) {
    rows << QString::fromStdString(line);
  }
  return rows;
}

}  // namespace redox
