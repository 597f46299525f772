#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/equation_balance.h"
#include "engine/shown_half_equation.h"

namespace redox {

// The German name of an element symbol ("Mn" -> "Mangan"); empty for a
// symbol that names no element.
std::string elementName(std::string_view symbol);

// What a formula panel shows at one moment, as its labels read.
struct PanelReading {
  std::string formula;          // symbols and index digits in the order they stand
  std::string charge;           // "2-", "3+"; empty without a charge
  std::string element;          // the named element; empty when not named
  std::string oxidationSign;    // "+", "-" or empty
  std::string oxidationNumber;  // empty when no number is shown
  bool numberHidden = false;    // the number is there but kept from the pupil
};

// One sentence for a screen reader, e.g.
// "KMnO4, ungeladen; Mangan (Mn) hat die Oxidationszahl +7".
std::string panelSentence(const PanelReading& panel);

// What the half-equation window shows: the two rows with their coefficients
// and terms, the kind of step, and the equation as ions where one stands.
struct EquationReading {
  std::string kind;
  std::string eductCoefficient;
  PanelReading educt;
  std::vector<std::string> eductTerms;  // as written beside the educt, in order
  std::string coefficient;              // the product's
  PanelReading product;
  std::vector<std::string> productTerms;
  std::string mark{};  // "nicht ausgeglichen" while it stands beside the equation
  bool alkaline = false;
  std::optional<IonicEquation> ionic{};
};

// The whole equation as one sentence, e.g.
// "Reduktion: Cr2O7 2- + 6 e- + 14 H3O+ ergibt 2 Cr 3+ + 21 H2O", with the
// medium after the kind where it is alkaline, and after it the mark when one
// stands ("...; nicht ausgeglichen") and the equation as ions where there is
// one ("...; als Ionen: MnO4 - + 8 H3O+ + 5 e- ergibt Mn2+ + 12 H2O").
std::string equationSentence(const EquationReading& equation);

// The medium the window sets equations up for, as it is told.
std::string mediumSentence(Medium medium);

// What does not balance, one line each, for the pupil who has to see it:
// "Nicht ausgeglichen:", then "K: links 1, rechts 0" for each element that
// differs, "Ladung: links +3, rechts +2" when the charge does, and
// "„Fe+3“ kann nicht gezählt werden" for a term that cannot be counted.
// Nothing when the equation balances.
std::vector<std::string> imbalanceLines(const EquationImbalance& imbalance);

}  // namespace redox
