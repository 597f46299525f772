#pragma once

#include <QStringList>
#include <string>

#include "catalogue/formula_catalogue.h"

namespace redox {

// One field of every catalogue entry, in catalogue order, as the rows of a
// list: row i is entry i.
QStringList catalogueRows(const FormulaCatalogue& catalogue, std::string CatalogueEntry::*field);

}  // namespace redox
