#pragma once

#include <optional>

#include "catalogue/formula_catalogue.h"
#include "engine/formula_analysis.h"
#include "engine/half_equation_balance.h"
#include "engine/shown_half_equation.h"

namespace redox {

// The balanced half-equation as ions: each salt written as the ion that is
// left without its spectators (KMnO4 as MnO4 -), as the catalogue writes the
// entry with those atoms and that charge, the spectators left out, the
// numbers the smallest whole ones. Nothing where no spectator ion stands, or
// where the catalogue holds no entry for an ion that is left (BiO3 - of
// NaBiO3; O 2+ of OF2).
std::optional<IonicEquation> ionicEquationOf(const BalancedHalfEquation& balanced,
                                             const FormulaAnalysis& educt,
                                             const FormulaAnalysis& product,
                                             const FormulaCatalogue& catalogue);

}  // namespace redox
