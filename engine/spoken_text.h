#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// What the half-equation window shows: the two rows with their terms, the
// coefficient in front of the product and the kind of step, each as shown.
struct EquationReading {
  std::string kind;
  PanelReading educt;
  std::string eductElectrons, eductHydronium, eductWater;
  std::string coefficient;
  PanelReading product;
  std::string productElectrons, productHydronium, productWater;
};

// The whole equation as one sentence, e.g.
// "Reduktion: Cr2O7 2- + 6 e- + 14 H3O+ ergibt 2 Cr 3+ + 21 H2O".
std::string equationSentence(const EquationReading& equation);

}  // namespace redox
