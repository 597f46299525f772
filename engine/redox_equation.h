#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/equation_line.h"
#include "engine/kept_half_equation.h"

namespace redox {

// An oxidation and a reduction, each multiplied so that the electrons the one
// gives off are those the other takes up, added, every species that then
// stands on both sides left only on the side where more of it stood, and
// the numbers divided by what they still have in common.
struct RedoxEquation {
  Medium medium = Medium::Acidic;
  // The least common multiple of the two steps' electrons over each one's own.
  std::int64_t oxidationFactor = 1;
  std::int64_t reductionFactor = 1;
  // What the numbers were divided by at the end: 1 mostly; 2 for
  // 10 NH3 + 6 NO3 - + 6 H3O+ -> 8 N2 + 24 H2O.
  std::int64_t divisor = 1;
  // Each side in the same order: the oxidation's formulas, the reduction's,
  // the spectator ions, the medium's ions, the water. Water or a medium's ion
  // that is a step's formula stands where the water or the ions stand.
  std::vector<CountedTerm> educts;
  std::vector<CountedTerm> products;
  bool operator==(const RedoxEquation&) const = default;
};

// Why two kept half-equations give no redox equation. (A step without
// electrons is never kept.)
enum class NoRedoxEquation {
  TwoOxidations,
  TwoReductions,
  DifferentMedia,
  NothingLeft,      // one step undoes the other
  NoRedoxLeft,      // what is left changes no oxidation number: NH3 + H3O+ -> NH4 + + H2O
  NumbersTooLarge,  // beyond 64 bits on the way
};

using RedoxCombination = std::variant<RedoxEquation, NoRedoxEquation>;

// The redox equation of an oxidation and a reduction, given in either order;
// species are told apart by their atoms and charge, not by how their
// formulas are written.
RedoxCombination combineHalfEquations(const KeptHalfEquation& first,
                                      const KeptHalfEquation& second);

}  // namespace redox
