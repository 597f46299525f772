#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/formula_analysis.h"
#include "engine/half_equation.h"

namespace redox {

// Acidic solution balances with hydronium ions and water, alkaline solution
// with hydroxide ions and water.
enum class Medium { Acidic, Alkaline };

// How many of one species stand on which side; side None when there are none.
struct SidedCount {
  std::int64_t count = 0;
  EquationSide side = EquationSide::None;
  bool operator==(const SidedCount&) const = default;
};

// An ion that only stands by: the K+ of KMnO4 once the permanganate is reduced.
struct SpectatorTerm {
  std::string ion;     // "K+", "Ca2+", "Cl-"
  std::string symbol;  // "K"
  int charge = 0;
  SidedCount amount;
  bool operator==(const SpectatorTerm&) const = default;
};

// A half-equation balanced in every element and in charge:
// educt * Edukt + ... -> product * Produkt + ..., in the smallest whole numbers.
struct BalancedHalfEquation {
  Medium medium = Medium::Acidic;
  std::int64_t educt = 1;
  std::int64_t product = 1;
  SidedCount electrons;
  SidedCount hydronium;  // acidic solution only
  SidedCount hydroxide;  // alkaline solution only
  SidedCount water;
  std::vector<SpectatorTerm> spectators;  // in the order their elements are written
  RedoxKind kind = RedoxKind::None;
  bool operator==(const BalancedHalfEquation&) const = default;
};

// The one half-equation from the educt to the product in the medium, counted
// from the whole formulas as countAtoms() counts them, with the educt's
// coefficient, the product's, the electrons, the medium's ions, the water and
// spectator ions each on the side where it is needed. A spectator is the
// simple ion (Na+, Ca2+, Al3+, Cl-, ...) of an element that is neither H nor
// O nor the educt's characteristic element, and, where it is the product's,
// has the ion's charge as its oxidation number there: the chloride of water
// to chlorate would change its number, it is no spectator. Water,
// or a medium's ion, chosen as the educt or the product is that species
// itself: its count is the educt's or the product's coefficient. Nothing when
// a formula cannot be counted, when no such equation exists, when more than
// one does (two independent ones), or when its numbers would be too large.
std::optional<BalancedHalfEquation> balanceHalfEquation(const FormulaAnalysis& educt,
                                                        const FormulaAnalysis& product,
                                                        Medium medium);

}  // namespace redox
