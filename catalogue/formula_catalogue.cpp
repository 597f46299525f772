/*
 * Builds the catalogue from loaded lines and reads the formula out of a single line, both
 * splitting at the first "#".
 */
#include "catalogue/formula_catalogue.h"

namespace redox {

FormulaCatalogue FormulaCatalogue::fromLines(const std::vector<std::string>& lines) {
  FormulaCatalogue catalogue;
  for (const std::string& line : lines) {
    // The capacity check comes first, so lines after the 301st entry are not looked at.
    if (catalogue.count() == capacity) break;
    const std::size_t hash = line.find('#');
    if (hash == std::string::npos) continue;
    // "Fe#Fe2O3" gives name "Fe" and formula "Fe2O3"; a lone "#" gives two empty parts.
    catalogue.entries_.push_back(CatalogueEntry{line, line.substr(0, hash), line.substr(hash + 1)});
  }
  return catalogue;
}

std::string_view formulaOfLine(std::string_view line) {
  const std::size_t hash = line.find('#');
  return hash == std::string_view::npos ? line : line.substr(hash + 1);
}

}  // namespace redox
