#include "engine/redox_equation.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "engine/checked_arithmetic.h"

namespace redox {
namespace {

// Where a step's formulas stand: the oxidation's before the reduction's.
enum class Place { Oxidation, Reduction, Spectator, MediumIon, Water };

Place placeOf(TermPlace place, Place formulas) {
  switch (place) {
    case TermPlace::Spectator:
      return Place::Spectator;
    case TermPlace::MediumIon:
      return Place::MediumIon;
    case TermPlace::Water:
      return Place::Water;
    case TermPlace::Formula:
      break;
  }
  return formulas;
}

struct Tally {
  const StepSpecies* first;  // its writing, atoms and states
  Place place;
  std::int64_t net = 0;  // on the educt side less on the product side
};

// Every species of both steps once, however often and however it is
// written: where it is first met stands for it.
class SpeciesTally {
 public:
  // False when a number leaves 64 bits.
  bool addStep(const KeptHalfEquation& step, Place formulas, std::int64_t factor) {
    for (const StepSpecies& species : step.species()) {
      const auto count = times(species.count, factor);
      Tally& tally = tallyOf(species, placeOf(species.place, formulas));
      const auto net = count ? plus(tally.net, *count) : std::nullopt;
      if (!net) return false;
      tally.net = *net;
    }
    return true;
  }

  // The terms of each side, place by place; nothing when a count leaves 64
  // bits.
  std::optional<RedoxEquation> equation(Medium medium) const {
    RedoxEquation equation;
    equation.medium = medium;
    for (const Place place :
         {Place::Oxidation, Place::Reduction, Place::Spectator, Place::MediumIon, Place::Water}) {
      for (const Tally& tally : tallies_) {
        if (tally.place != place) continue;
        if (tally.net > 0) equation.educts.push_back({tally.net, tally.first->written});
        if (tally.net >= 0) continue;
        const auto count = minus(0, tally.net);
        if (!count) return std::nullopt;
        equation.products.push_back({*count, tally.first->written});
      }
    }
    return equation;
  }

  // Whether what is left changes an oxidation number.
  bool leavesARedoxReaction() const {
    OxidationStateBalance balance;
    for (const Tally& tally : tallies_) {
      if (tally.net != 0) balance.add(tally.first->states, tally.net);
    }
    return balance.changes();
  }

 private:
  Tally& tallyOf(const StepSpecies& species, Place place) {
    const auto found = std::find_if(
        tallies_.begin(), tallies_.end(),
        [&species](const Tally& tally) { return tally.first->species == species.species; });
    if (found != tallies_.end()) return *found;
    return tallies_.emplace_back(Tally{&species, place});
  }

  std::vector<Tally> tallies_;
};

// A species left over from both steps can leave all numbers even:
// 10 NH3 + 6 NO3 - + 6 H3O+ -> 8 N2 + 24 H2O is 5 NH3 + 3 NO3 - + ... .
void divideByCommonDivisor(RedoxEquation& equation) {
  std::int64_t divisor = 0;
  for (const auto* side : {&equation.educts, &equation.products}) {
    for (const CountedTerm& term : *side) divisor = std::gcd(divisor, term.count);
  }
  for (auto* side : {&equation.educts, &equation.products}) {
    for (CountedTerm& term : *side) term.count /= divisor;
  }
  equation.divisor = divisor;
}

std::optional<NoRedoxEquation> whyTheyCannotCombine(const KeptHalfEquation& first,
                                                    const KeptHalfEquation& second) {
  if (first.kind() == second.kind()) {
    return first.kind() == RedoxKind::Oxidation ? NoRedoxEquation::TwoOxidations
                                                : NoRedoxEquation::TwoReductions;
  }
  if (first.medium() != second.medium()) return NoRedoxEquation::DifferentMedia;
  return std::nullopt;
}

}  // namespace

RedoxCombination combineHalfEquations(const KeptHalfEquation& first,
                                      const KeptHalfEquation& second) {
  if (const auto reason = whyTheyCannotCombine(first, second)) return *reason;
  const bool firstIsOxidation = first.kind() == RedoxKind::Oxidation;
  const KeptHalfEquation& oxidation = firstIsOxidation ? first : second;
  const KeptHalfEquation& reduction = firstIsOxidation ? second : first;
  const std::int64_t given = oxidation.balanced().electrons.count;
  const std::int64_t taken = reduction.balanced().electrons.count;
  const auto electrons = leastCommonMultiple(given, taken);
  if (!electrons) return NoRedoxEquation::NumbersTooLarge;

  SpeciesTally tally;
  if (!tally.addStep(oxidation, Place::Oxidation, *electrons / given) ||
      !tally.addStep(reduction, Place::Reduction, *electrons / taken)) {
    return NoRedoxEquation::NumbersTooLarge;
  }
  auto equation = tally.equation(oxidation.medium());
  if (!equation) return NoRedoxEquation::NumbersTooLarge;
  if (equation->educts.empty() || equation->products.empty()) return NoRedoxEquation::NothingLeft;
  if (!tally.leavesARedoxReaction()) return NoRedoxEquation::NoRedoxLeft;
  equation->oxidationFactor = *electrons / given;
  equation->reductionFactor = *electrons / taken;
  divideByCommonDivisor(*equation);
  return std::move(*equation);
}

}  // namespace redox
