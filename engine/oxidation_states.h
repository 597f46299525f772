#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/equation_balance.h"
#include "engine/formula_analysis.h"

namespace redox {

// The atoms of one element at one oxidation number. The number is scaled by
// 2520, which every index 1 to 9 divides, so that a share such as the 8/3 of
// the iron in Fe3O4 is whole.
struct AtomState {
  std::string symbol;
  std::int64_t scaledNumber = 0;
  std::int64_t atoms = 0;
  bool operator==(const AtomState&) const = default;
};
using AtomStates = std::vector<AtomState>;

// Each element's atoms in a species at the oxidation number the rules give
// them: the fixed numbers, and the number solved for its element. Nothing
// where the rules do not account for the species: an element they neither
// fix nor solve for, or numbers that do not add up to its charge (more groups
// than the rules read).
std::optional<AtomStates> atomStatesOf(const FormulaAnalysis& species, const AtomCounts& atoms);

// Whether an equation changes an oxidation number: more atoms of an element
// stand at some number on the one side than on the other. The totals of an
// element alone would not tell: they stay equal in 3 Fe2+ -> 2 Fe3+ + Fe.
class OxidationStateBalance {
 public:
  // `count` of a species, negative on the product side. A species the rules
  // do not account for counts as a change, so that nothing that might be a
  // redox reaction is ruled out.
  void add(const std::optional<AtomStates>& states, std::int64_t count);
  bool changes() const;

 private:
  AtomState& stateOf(const AtomState& state);

  // Atoms over, each state once.
  std::vector<AtomState> atoms_;
  bool unaccounted_ = false;
};

}  // namespace redox
