#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/half_equation_balance.h"
#include "engine/oxidation_states.h"
#include "engine/species.h"

namespace redox {

// Where a species of a step stands within a side of an equation, in this
// order. Water or the medium's ion chosen as the educt or the product stands
// where the water or the ions stand.
enum class TermPlace { Formula, Spectator, MediumIon, Water };

// One species of a kept step, as a redox equation adds the steps up.
struct StepSpecies {
  Species species;
  std::string written;  // "MnO4 -", "K+", "H3O+"
  TermPlace place = TermPlace::Formula;
  std::int64_t count = 0;            // on the educt side; negative on the product side
  std::optional<AtomStates> states;  // nothing where the rules do not account for it
  bool operator==(const StepSpecies&) const = default;
};

// A half-equation kept to be combined with one of the other kind: an
// oxidation or a reduction, with its formulas as the catalogue writes them
// ("MnO4 -", "Mn2+") and its balance.
class KeptHalfEquation {
 public:
  // The step from the educt to the product in the medium: nothing for a
  // pair that cannot be balanced or whose step takes up or gives off no
  // electrons.
  static std::optional<KeptHalfEquation> keep(std::string_view educt, std::string_view product,
                                              Medium medium);

  const std::string& educt() const { return educt_; }
  const std::string& product() const { return product_; }
  const BalancedHalfEquation& balanced() const { return balanced_; }
  RedoxKind kind() const { return balanced_.kind; }
  Medium medium() const { return balanced_.medium; }
  // Every species of the step with its count, read once for every
  // combination: the educt, the product, the spectator ions, the medium's
  // ions, the water.
  const std::vector<StepSpecies>& species() const { return species_; }

  bool operator==(const KeptHalfEquation&) const = default;

 private:
  KeptHalfEquation(std::string educt, std::string product, BalancedHalfEquation balanced,
                   std::vector<StepSpecies> species)
      : educt_(std::move(educt)),
        product_(std::move(product)),
        balanced_(std::move(balanced)),
        species_(std::move(species)) {}

  std::string educt_;
  std::string product_;
  BalancedHalfEquation balanced_;
  std::vector<StepSpecies> species_;
};

// The step as one line, in the order chemistry writes it: the formula, the
// spectator ions, the medium's ions, the water, the electrons, each count 1
// left out: "Fe2+ -> Fe3+ + e-",
// "KMnO4 + 8 H3O+ + 5 e- -> Mn2+ + K+ + 12 H2O". `arrow` as in
// equationLineText().
std::string halfEquationLine(const KeptHalfEquation& step, std::string_view arrow = " -> ");

}  // namespace redox
