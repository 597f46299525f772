#pragma once

#include <string>
#include <vector>

#include "catalogue/formula_catalogue.h"
#include "engine/formula_analysis.h"

namespace redox {

// Both windows' product list: the whole lines of the catalogue entries, in
// slot order, whose formula holds the educt's element as a whole symbol (C
// in CO2, not in Cl) and that are not the educt itself (the same charge and
// the same atoms, however written: Fe3+ and "Fe 3+", F2O and OF2). An educt
// without an element has no candidates.
std::vector<std::string> findProductCandidates(const FormulaAnalysis& educt,
                                               const FormulaCatalogue& catalogue);

// The same candidates as their catalogue slots, for whoever needs the entry
// and not only its line.
std::vector<int> findProductCandidateSlots(const FormulaAnalysis& educt,
                                           const FormulaCatalogue& catalogue);

}  // namespace redox
