#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formula_analysis.h"
#include "engine/half_equation.h"

namespace redox {

// How many atoms of each element a formula holds.
using AtomCounts = std::map<std::string, std::int64_t, std::less<>>;

// Counts the atoms of the whole formula text, unlike the oxidation-number
// rules, which read three groups and one index digit: indices of any length,
// round or square brackets with their multipliers, nested to any depth;
// blanks are skipped. Nothing when the text is not a formula that can be
// counted: a digit or small letter with no symbol before it, an index 0 or
// one with a leading 0, an unmatched bracket, any other character, or a count
// beyond a million million.
std::optional<AtomCounts> countAtoms(std::string_view formula);

// An element whose count differs between the two sides of an equation.
struct ElementImbalance {
  std::string symbol;
  std::int64_t educt = 0;
  std::int64_t product = 0;
  bool operator==(const ElementImbalance&) const = default;
};

struct ChargeImbalance {
  std::int64_t educt = 0;
  std::int64_t product = 0;
  bool operator==(const ChargeImbalance&) const = default;
};

// What differs between the two sides of a written half-equation. Where a
// term cannot be counted, the sides are not compared: only the uncounted
// terms are named.
struct EquationImbalance {
  // In the order the symbols first stand in the equation, read from the
  // educt to the last term of the product side.
  std::vector<ElementImbalance> elements;
  std::optional<ChargeImbalance> charge;
  // Terms whose atoms cannot be counted: a formula the counter cannot read,
  // or a term whose count is not a whole number, written with it ("1.5 e-").
  std::vector<std::string> uncounted;

  bool balances() const { return elements.empty() && !charge && uncounted.empty(); }
};

// Compares the half-equation as the window writes it, element by element
// and in charge: the educt with its electrons, hydronium and water on one
// side, the coefficient times the product with its electrons, hydronium and
// water on the other.
EquationImbalance halfEquationImbalance(const FormulaAnalysis& educt,
                                        const FormulaAnalysis& product,
                                        const HalfEquation& equation);

// Whether that comparison finds nothing that differs and nothing it could
// not count.
bool halfEquationBalances(const FormulaAnalysis& educt, const FormulaAnalysis& product,
                          const HalfEquation& equation);

}  // namespace redox
