/*
 * Decides which half-equation the window shows for an educt and a product by trying three sources
 * in turn. First comes the builder's equation where it balances in acidic solution, then
 * balanceHalfEquation() with an ionic form added. Last, and only where a formula cannot be
 * counted, comes the builder's equation unchecked with an imbalance warning.
 * canSetUpHalfEquation() asks the same three questions in another order, so it is true exactly
 * where setUpHalfEquation() returns a set-up.
 */
#include "engine/half_equation_setup.h"

#include "engine/ionic_equation.h"

namespace redox {
namespace {

bool countable(const FormulaAnalysis& formula) {
  const auto atoms = countAtoms(formula.formula);
  // A formula that parses to no atoms is as uncountable as one that fails to parse.
  return atoms && !atoms->empty();
}

std::optional<HalfEquation> builtEquation(const FormulaAnalysis& educt,
                                          const FormulaAnalysis& product) {
  if (product.element.empty() || product.formula.empty()) return std::nullopt;
  return buildHalfEquation(summariseEduct(educt), product);
}

// The builder works for acidic solution only.
std::optional<HalfEquation> balancingBuiltEquation(const FormulaAnalysis& educt,
                                                   const FormulaAnalysis& product, Medium medium) {
  if (medium != Medium::Acidic) return std::nullopt;
  auto built = builtEquation(educt, product);
  if (!built || !halfEquationBalances(educt, product, *built)) return std::nullopt;
  return built;
}

bool bothCountable(const FormulaAnalysis& educt, const FormulaAnalysis& product) {
  return countable(educt) && countable(product);
}

// A formula the counter cannot read: the builder's equation is all there is.
HalfEquationSetUp uncheckedSetUp(const FormulaAnalysis& educt, const FormulaAnalysis& product) {
  const auto built = builtEquation(educt, product);
  // An empty set-up, with no terms and no warning, is still a value, so the pair counts as set up.
  if (!built) return {};
  return {shownEquationOf(*built), halfEquationImbalance(educt, product, *built)};
}

}  // namespace

bool canSetUpHalfEquation(const FormulaAnalysis& educt, const FormulaAnalysis& product,
                          Medium medium) {
  return balanceHalfEquation(educt, product, medium) || !bothCountable(educt, product) ||
         balancingBuiltEquation(educt, product, medium);
}

std::optional<HalfEquationSetUp> setUpHalfEquation(const FormulaAnalysis& educt,
                                                   const FormulaAnalysis& product, Medium medium,
                                                   const FormulaCatalogue& catalogue) {
  // Where both exist, the builder's equation wins over the balance, and it carries no ionic form.
  if (const auto built = balancingBuiltEquation(educt, product, medium)) {
    return HalfEquationSetUp{shownEquationOf(*built), std::nullopt};
  }
  if (const auto balanced = balanceHalfEquation(educt, product, medium)) {
    ShownHalfEquation equation = shownEquationOf(*balanced);
    equation.ionic = ionicEquationOf(*balanced, educt, product, catalogue);
    return HalfEquationSetUp{std::move(equation), std::nullopt};
  }
  if (!bothCountable(educt, product)) return uncheckedSetUp(educt, product);
  return std::nullopt;
}

}  // namespace redox
