#pragma once

#include <optional>

#include "catalogue/formula_catalogue.h"
#include "engine/equation_balance.h"
#include "engine/formula_analysis.h"
#include "engine/half_equation_balance.h"
#include "engine/shown_half_equation.h"

namespace redox {

// The half-equation the window shows for a pair, and whether it must warn.
struct HalfEquationSetUp {
  ShownHalfEquation equation;
  // What the warning box names: set where a formula cannot be counted, so
  // that the builder's equation stands unchecked.
  std::optional<EquationImbalance> warning;
};

// Whether the window offers the product for the educt in the medium: the
// half-equation can be set up, or a formula cannot be counted and the
// builder's equation stands with its warning.
bool canSetUpHalfEquation(const FormulaAnalysis& educt, const FormulaAnalysis& product,
                          Medium medium);

// Where the builder's equation balances, it as it stands (acidic solution
// only); elsewhere the balance, with the equation as ions where spectators
// stand (the catalogue writes the ions); where a formula cannot be counted,
// the builder's equation with its warning, or no terms at all for a product
// without an element. Nothing for a pair that cannot be set up.
std::optional<HalfEquationSetUp> setUpHalfEquation(const FormulaAnalysis& educt,
                                                   const FormulaAnalysis& product, Medium medium,
                                                   const FormulaCatalogue& catalogue);

}  // namespace redox
