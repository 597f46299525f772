/*
 * Keeps a balanced half-equation that moves electrons together with every species it involves,
 * each read once. keep() balances the pair, rejects steps without electrons, and builds the
 * species list in a fixed order: educt, product, spectators, hydronium, hydroxide, water. Each
 * species carries a signed count, positive on the educt side and negative on the product side.
 * halfEquationLine() splits the list by that sign to write the step and adds the electrons last.
 */
#include "engine/kept_half_equation.h"

#include "engine/equation_line.h"

namespace redox {
namespace {

TermPlace placeOf(const Species& species, TermPlace written) {
  if (species == water()) return TermPlace::Water;
  if (species == hydroniumIon() || species == hydroxideIon()) return TermPlace::MediumIon;
  return written;
}

class StepSpeciesList {
 public:
  // False for a formula that cannot be counted.
  bool add(std::string_view written, TermPlace place, const SidedCount& amount) {
    // A term with no side is left out and is no failure, so the ion of the other medium costs
    // nothing.
    if (amount.side == EquationSide::None) return true;
    const FormulaAnalysis analysis = analyseFormula(written);
    auto species = speciesOf(analysis);
    if (!species) return false;
    auto states = atomStatesOf(analysis, species->atoms);
    const TermPlace shownPlace = placeOf(*species, place);
    // The sign records the side: 5 on the product side is stored as -5.
    const std::int64_t count = amount.side == EquationSide::Educt ? amount.count : -amount.count;
    list_.push_back(
        {std::move(*species), std::string(written), shownPlace, count, std::move(states)});
    return true;
  }

  std::vector<StepSpecies> take() { return std::move(list_); }

 private:
  std::vector<StepSpecies> list_;
};

// Nothing where a formula cannot be counted.
std::optional<std::vector<StepSpecies>> speciesOfStep(std::string_view educt,
                                                      std::string_view product,
                                                      const BalancedHalfEquation& balanced) {
  StepSpeciesList list;
  bool counted = list.add(educt, TermPlace::Formula, {balanced.educt, EquationSide::Educt}) &&
                 list.add(product, TermPlace::Formula, {balanced.product, EquationSide::Product});
  for (const SpectatorTerm& spectator : balanced.spectators) {
    // Once one formula fails, && skips every later add; the partial list is then thrown away.
    counted = counted && list.add(spectator.ion, TermPlace::Spectator, spectator.amount);
  }
  counted = counted && list.add("H3O+", TermPlace::MediumIon, balanced.hydronium) &&
            list.add("OH-", TermPlace::MediumIon, balanced.hydroxide) &&
            list.add("H2O", TermPlace::Water, balanced.water);
  if (!counted) return std::nullopt;
  return list.take();
}

}  // namespace

std::optional<KeptHalfEquation> KeptHalfEquation::keep(std::string_view educt,
                                                       std::string_view product, Medium medium) {
  auto balanced = balanceHalfEquation(analyseFormula(educt), analyseFormula(product), medium);
  if (!balanced || balanced->electrons.side == EquationSide::None) return std::nullopt;
  auto species = speciesOfStep(educt, product, *balanced);
  if (!species) return std::nullopt;
  return KeptHalfEquation(std::string(educt), std::string(product), std::move(*balanced),
                          std::move(*species));
}

std::string halfEquationLine(const KeptHalfEquation& step, std::string_view arrow) {
  std::vector<CountedTerm> educts;
  std::vector<CountedTerm> products;
  for (const StepSpecies& species : step.species()) {
    if (species.count > 0) educts.push_back({species.count, species.written});
    if (species.count < 0) products.push_back({-species.count, species.written});
  }
  const SidedCount& electrons = step.balanced().electrons;
  // The electrons live only in the balance, not in the species list, so they are appended here
  // after every other term; keep() has already made sure their side is Educt or Product.
  auto& electronSide = electrons.side == EquationSide::Educt ? educts : products;
  electronSide.push_back({electrons.count, "e-"});
  return equationLineText(educts, products, arrow);
}

}  // namespace redox
