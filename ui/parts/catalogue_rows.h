#pragma once

#include <QStringList>
#include <string>

#include "catalogue/formula_catalogue.h"
#include "engine/formula_analysis.h"

namespace redox {

// One field of every catalogue entry, in catalogue order, as the rows of a
// list: row i is entry i.
QStringList catalogueRows(const FormulaCatalogue& catalogue, std::string CatalogueEntry::*field);

// The catalogue's lines that are possible products of `educt`, as the rows
// of a product list.
QStringList productCandidateRows(const FormulaAnalysis& educt, const FormulaCatalogue& catalogue);

}  // namespace redox
