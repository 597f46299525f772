/*
 * Rewrites a balanced half-equation that has spectator ions as an ionic equation. The educt and
 * the product are each stripped of their spectators' atoms, and what is left is looked up in the
 * catalogue so that it is written as the catalogue writes it. The coefficients of the balance are
 * then carried over without the spectators and divided by their common divisor. Any step that
 * finds nothing makes the whole result nothing.
 */
#include "engine/ionic_equation.h"

#include <numeric>
#include <string>

#include "engine/equation_line.h"
#include "engine/species.h"

namespace redox {
namespace {

// What is left of a formula without its spectators' atoms, each of which
// takes its charge along.
std::optional<Species> ionLeftOf(const FormulaAnalysis& formula,
                                 const std::vector<SpectatorTerm>& spectators) {
  auto ion = speciesOf(formula);
  if (!ion) return std::nullopt;
  for (const SpectatorTerm& spectator : spectators) {
    const auto found = ion->atoms.find(spectator.symbol);
    if (found == ion->atoms.end()) continue;
    // Removing a spectator removes its charge times its atom count: KMnO4 at charge 0 loses one K
    // of charge +1 and is left as MnO4 at charge -1.
    ion->charge -= found->second * spectator.charge;
    ion->atoms.erase(found);
  }
  // A formula made only of spectator atoms leaves no ion to show.
  if (ion->atoms.empty()) return std::nullopt;
  return ion;
}

// The first entry with the ion's atoms and charge, as it is written there.
std::optional<std::string> catalogueWriting(const Species& ion, const FormulaCatalogue& catalogue) {
  for (int slot = 0; slot < catalogue.count(); ++slot) {
    const std::string& written = catalogue.entry(slot).formula;
    const FormulaAnalysis read = readFormula(written);
    if (read.charge != ion.charge) continue;
    if (speciesOf(read) == ion) return written;
  }
  return std::nullopt;
}

struct IonicTerm {
  std::int64_t count;
  std::string species;
  EquationSide side;
};

std::string termText(const IonicTerm& term, std::int64_t divisor) {
  return countedTermText(term.count / divisor, term.species);
}

}  // namespace

std::optional<IonicEquation> ionicEquationOf(const BalancedHalfEquation& balanced,
                                             const FormulaAnalysis& educt,
                                             const FormulaAnalysis& product,
                                             const FormulaCatalogue& catalogue) {
  if (balanced.spectators.empty()) return std::nullopt;
  const auto eductIon = ionLeftOf(educt, balanced.spectators);
  const auto productIon = ionLeftOf(product, balanced.spectators);
  if (!eductIon || !productIon) return std::nullopt;
  const auto eductWriting = catalogueWriting(*eductIon, catalogue);
  const auto productWriting = catalogueWriting(*productIon, catalogue);
  if (!eductWriting || !productWriting) return std::nullopt;

  // In the order chemistry writes them: the ion, the medium's ions, the
  // water, the electrons.
  const std::vector<IonicTerm> terms = {{balanced.educt, *eductWriting, EquationSide::Educt},
                                        {balanced.product, *productWriting, EquationSide::Product},
                                        {balanced.hydronium.count, "H3O+", balanced.hydronium.side},
                                        {balanced.hydroxide.count, "OH-", balanced.hydroxide.side},
                                        {balanced.water.count, "H2O", balanced.water.side},
                                        {balanced.electrons.count, "e-", balanced.electrons.side}};
  // gcd(0, x) is x, so the divisor starts neutral and the zero counts of absent terms leave it
  // unchanged: counts 2, 2, 16, 0, 24, 10 give 2, and the terms are written with 1, 1, 8, 12, 5.
  std::int64_t divisor = 0;
  for (const IonicTerm& term : terms) divisor = std::gcd(divisor, term.count);

  IonicEquation ionic;
  for (const IonicTerm& term : terms) {
    // Terms whose side is None, such as the ion of the other medium, land on neither side.
    if (term.side == EquationSide::Educt) ionic.eductSide.push_back(termText(term, divisor));
    if (term.side == EquationSide::Product) ionic.productSide.push_back(termText(term, divisor));
  }
  return ionic;
}

}  // namespace redox
