#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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

// Whether the half-equation as the window writes it balances in every
// element and in charge: the educt with its electrons, hydronium and water
// on one side, the coefficient times the product with its electrons,
// hydronium and water on the other. A formula that cannot be counted, or a
// count that is not whole, does not balance.
bool halfEquationBalances(const FormulaAnalysis& educt, const FormulaAnalysis& product,
                          const HalfEquation& equation);

}  // namespace redox
