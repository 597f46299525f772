#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/equation_balance.h"
#include "engine/half_equation.h"
#include "engine/half_equation_balance.h"

namespace redox {

// What a term beside a formula stands for.
enum class TermKind { Electrons, Hydronium, Hydroxide, Water, Spectator };

struct EquationTerm {
  TermKind kind = TermKind::Electrons;
  double count = 0.0;
  std::string species;  // "e-", "H3O+", "OH-", "H2O", "K+"
  std::string text;     // as the window writes it: " +  5 e- "
  bool operator==(const EquationTerm&) const = default;
};

// One row of the equation besides its formula.
struct ShownEquationSide {
  std::string coefficientText;      // "2"; empty for 1
  std::vector<EquationTerm> terms;  // in the order the row writes them
  bool operator==(const ShownEquationSide&) const = default;
};

// The same half-equation with each salt written as its ion and the spectator
// ions left out: "MnO4 -", "8 H3O+", "5 e-" on the educt's side.
struct IonicEquation {
  std::vector<std::string> eductSide;
  std::vector<std::string> productSide;
  bool operator==(const IonicEquation&) const = default;
};

// The half-equation as the window shows it and a screen reader reads it:
// the kind of step, each side's coefficient and terms, and, where spectator
// ions stand, the same equation as ions.
struct ShownHalfEquation {
  Medium medium = Medium::Acidic;
  RedoxKind kind = RedoxKind::None;
  std::string kindText;
  ShownEquationSide educt;
  ShownEquationSide product;
  std::optional<IonicEquation> ionic;
  bool operator==(const ShownHalfEquation&) const = default;
};

// The builder's equation, texts and all: it is always for acidic solution.
ShownHalfEquation shownEquationOf(const HalfEquation& built);

// The balance's equation: the electrons, the medium's ions, the water and
// the spectator ions in this order on each side.
ShownHalfEquation shownEquationOf(const BalancedHalfEquation& balanced);

// "als Ionen: MnO4 - + 8 H3O+ + 5 e- -> Mn2+ + 12 H2O"; a screen reader
// hears "ergibt" for the arrow.
std::string ionicLineText(const IonicEquation& ionic, std::string_view arrow = "->");

}  // namespace redox
