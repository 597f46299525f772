/*
 * Derives a species' atoms and charge from an analysed formula and supplies the three fixed
 * species of aqueous media.
 */
#include "engine/species.h"

namespace redox {

std::optional<Species> speciesOf(const FormulaAnalysis& formula) {
  auto atoms = countAtoms(formula.formula);
  if (!atoms || atoms->empty()) return std::nullopt;
  return Species{std::move(*atoms), formula.charge};
}

Species hydroniumIon() { return {{{"H", 3}, {"O", 1}}, 1}; }
Species hydroxideIon() { return {{{"H", 1}, {"O", 1}}, -1}; }
Species water() { return {{{"H", 2}, {"O", 1}}, 0}; }

}  // namespace redox
