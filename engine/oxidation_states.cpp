/*
 * Assigns each element of a species a scaled oxidation number and tallies, across an equation, how
 * many atoms stand at each pair of element and number. atomStatesOf feeds
 * OxidationStateBalance::add, one signed count per species; changes() then reports any pair left
 * over, or any species that could not be accounted for.
 */
#include "engine/oxidation_states.h"

#include <algorithm>

#include "engine/checked_arithmetic.h"

namespace redox {
namespace {

constexpr std::int64_t kScale = 2520;

// One atom's oxidation number, scaled; nothing for an element the rules
// neither fix nor solve for in this species.
std::optional<std::int64_t> scaledNumberOf(std::string_view symbol,
                                           const FormulaAnalysis& species) {
  if (symbol == species.element) {
    // The solved share must be whole once scaled, so the element's count has to divide 2520; a
    // count of 11 gives nothing.
    if (species.elementCount < 1 || kScale % species.elementCount != 0) return std::nullopt;
    return times(species.charge - species.fixedTotal, kScale / species.elementCount);
  }
  const auto fixed = fixedOxidationNumber(symbol);
  if (!fixed) return std::nullopt;
  return times(*fixed, kScale);
}

}  // namespace

std::optional<AtomStates> atomStatesOf(const FormulaAnalysis& species, const AtomCounts& atoms) {
  AtomStates states;
  std::optional<std::int64_t> total = 0;
  for (const auto& [symbol, count] : atoms) {
    const auto number = scaledNumberOf(symbol, species);
    const auto numbers = number ? times(count, *number) : std::nullopt;
    total = numbers ? plus(*total, *numbers) : std::nullopt;
    // A missing number or an overflow empties total and returns, so number is always set where it
    // is dereferenced below.
    if (!total) return std::nullopt;
    states.push_back({symbol, *number, count});
  }
  // Rejects a species whose scaled numbers do not add up to its charge times 2520.
  if (*total != species.charge * kScale) return std::nullopt;
  return states;
}

void OxidationStateBalance::add(const std::optional<AtomStates>& states, std::int64_t count) {
  if (!states) {
    unaccounted_ = true;
    return;
  }
  for (const AtomState& state : *states) {
    const auto added = times(count, state.atoms);
    AtomState& over = stateOf(state);
    const auto sum = added ? plus(over.atoms, *added) : std::nullopt;
    // An overflow stops partway through a species; unaccounted_ makes changes() true anyway.
    if (!sum) {
      unaccounted_ = true;
      return;
    }
    over.atoms = *sum;
  }
}

bool OxidationStateBalance::changes() const {
  return unaccounted_ || std::any_of(atoms_.begin(), atoms_.end(),
                                     [](const AtomState& state) { return state.atoms != 0; });
}

AtomState& OxidationStateBalance::stateOf(const AtomState& state) {
  const auto found = std::find_if(atoms_.begin(), atoms_.end(), [&state](const AtomState& over) {
    return over.scaledNumber == state.scaledNumber && over.symbol == state.symbol;
  });
  if (found != atoms_.end()) return *found;
  return atoms_.emplace_back(AtomState{state.symbol, state.scaledNumber, 0});
}

}  // namespace redox
