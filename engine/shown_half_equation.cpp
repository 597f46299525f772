/*
 * Turns a half-equation from the builder or from the balance into a ShownHalfEquation: each side's
 * coefficient text and the terms beside its formula, as the window writes them and a screen reader
 * reads them. Every term goes through addTerm, which files it under the side its source names.
 * Neither conversion sets the ionic member; ionicLineText writes such an ionic equation as one
 * line.
 */
#include "engine/shown_half_equation.h"

#include "engine/equation_line.h"
#include "engine/term_texts.h"

namespace redox {
namespace {

ShownEquationSide& sideOf(ShownHalfEquation& equation, EquationSide side) {
  return side == EquationSide::Educt ? equation.educt : equation.product;
}

void addTerm(ShownHalfEquation& equation, EquationSide side, EquationTerm term) {
  // A side of None keeps the term out of both rows.
  if (side == EquationSide::None) return;
  sideOf(equation, side).terms.push_back(std::move(term));
}

std::string coefficientText(std::int64_t coefficient) {
  // A coefficient of 1 is left unwritten, so the row shows an empty text; 2 is written as
  // plainNumberText gives it.
  return coefficient == 1 ? std::string() : plainNumberText(static_cast<double>(coefficient));
}

// The terms of one kind, for the side where the balance puts them.
void addBalancedTerm(ShownHalfEquation& equation, TermKind kind, const SidedCount& amount,
                     const char* species, std::string (*textOf)(double)) {
  // EquationTerm holds its count as a double, the form the builder's equation uses, so the
  // balance's whole numbers are converted.
  const auto count = static_cast<double>(amount.count);
  addTerm(equation, amount.side, {kind, count, species, textOf(count)});
}

}  // namespace

ShownHalfEquation shownEquationOf(const HalfEquation& built) {
  ShownHalfEquation equation;
  equation.kind = built.kind;
  equation.kindText = built.kindText;
  equation.product.coefficientText = built.coefficientText;
  // The builder's terms arrive with their texts already written, so these are copied rather than
  // generated.
  addTerm(equation, built.electronSide,
          {TermKind::Electrons, built.electrons, "e-", built.electronText});
  addTerm(equation, built.hydroniumSide,
          {TermKind::Hydronium, built.hydronium, "H3O+", built.hydroniumText});
  // The builder may give water on both sides; each side gets a water term only when its count is
  // positive.
  if (built.waterEduct > 0.0) {
    addTerm(equation, EquationSide::Educt,
            {TermKind::Water, built.waterEduct, "H2O", built.waterEductText});
  }
  if (built.waterProduct > 0.0) {
    addTerm(equation, EquationSide::Product,
            {TermKind::Water, built.waterProduct, "H2O", built.waterProductText});
  }
  return equation;
}

ShownHalfEquation shownEquationOf(const BalancedHalfEquation& balanced) {
  ShownHalfEquation equation;
  equation.medium = balanced.medium;
  equation.kind = balanced.kind;
  equation.kindText = kindText(balanced.kind);
  equation.educt.coefficientText = coefficientText(balanced.educt);
  equation.product.coefficientText = coefficientText(balanced.product);
  addBalancedTerm(equation, TermKind::Electrons, balanced.electrons, "e-", electronsTermText);
  addBalancedTerm(equation, TermKind::Hydronium, balanced.hydronium, "H3O+", hydroniumTermText);
  addBalancedTerm(equation, TermKind::Hydroxide, balanced.hydroxide, "OH-", hydroxideTermText);
  addBalancedTerm(equation, TermKind::Water, balanced.water, "H2O", waterTermText);
  // A spectator's own ion is its species, and its side comes from its amount, like every other
  // term.
  for (const SpectatorTerm& spectator : balanced.spectators) {
    const auto count = static_cast<double>(spectator.amount.count);
    addTerm(equation, spectator.amount.side,
            {TermKind::Spectator, count, spectator.ion, spectatorTermText(count, spectator.ion)});
  }
  return equation;
}

std::string ionicLineText(const IonicEquation& ionic, std::string_view arrow) {
  // The arrow stands between single blanks, and each side is written by equationSideText.
  return "als Ionen: " + equationSideText(ionic.eductSide) + " " + std::string(arrow) + " " +
         equationSideText(ionic.productSide);
}

}  // namespace redox
