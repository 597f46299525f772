/*
 * Fuzzes the formula engine with one input split in two halves, the educt and the product. They
 * are analysed, built into a half-equation with its imbalance report, balanced in acidic and
 * alkaline medium and combined with a fixed partner step. The second half is also read as a
 * catalogue and searched for the educt's products. SideTally recounts atoms and charge from the
 * formulas independently of the engine, and every broken property calls std::abort so libFuzzer
 * keeps the input.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/formula_catalogue.h"
#include "engine/equation_balance.h"
#include "engine/formula_analysis.h"
#include "engine/half_equation.h"
#include "engine/half_equation_balance.h"
#include "engine/kept_half_equation.h"
#include "engine/product_candidates.h"
#include "engine/redox_equation.h"
#include "engine/spoken_text.h"

namespace {

// Splits on '\n' only and always adds the piece after the last newline, so "" gives one empty line
// and "a\n" gives "a" and "".
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  lines.emplace_back(text);
  return lines;
}

// Every candidate is a whole catalogue line, in slot order, each at most once.
void searchProducts(const redox::FormulaAnalysis& educt, std::string_view catalogueText) {
  // The catalogue comes from the product half, line by line.
  const auto catalogue = redox::FormulaCatalogue::fromLines(linesOf(catalogueText));
  const std::vector<std::string> candidates = redox::findProductCandidates(educt, catalogue);
  int slot = 0;
  for (const std::string& line : candidates) {
    while (slot < catalogue.count() && catalogue.entry(slot).line != line) ++slot;
    // slot only moves forward and steps past each match, so a candidate that is out of order,
    // repeated or not a line at all runs slot to count and aborts.
    if (slot == catalogue.count()) std::abort();
    ++slot;
  }
}

// Sums that no 64-bit count times a 64-bit number of atoms can overflow.
__extension__ using Wide = __int128;

// Each element's atoms and the charge, the educt side's added and the
// product side's taken away: all 0 where an equation balances.
class SideTally {
 public:
  // The product side is subtracted. For example, 2 H2O as an educt adds H 4 and O 2, and 2 H2O as
  // a product takes them back to 0.
  void add(const redox::AtomCounts& atoms, std::int64_t charge, std::int64_t count,
           redox::EquationSide side) {
    if (count < 0) std::abort();
    const Wide signedCount = side == redox::EquationSide::Product ? -Wide{count} : Wide{count};
    for (const auto& [symbol, atomCount] : atoms) atoms_[symbol] += signedCount * atomCount;
    charge_ += signedCount * charge;
  }

  // A written species, counted from its text alone.
  void add(const std::string& written, std::int64_t count, redox::EquationSide side) {
    // The species is counted from its text alone, not from the engine's own numbers; a text with
    // no countable atoms aborts.
    const redox::FormulaAnalysis read = redox::readFormula(written);
    const auto atoms = redox::countAtoms(read.formula);
    if (!atoms || atoms->empty()) std::abort();
    add(*atoms, read.charge, count, side);
  }

  // Elements that cancel stay in the map with 0, so every entry is checked and not just the count
  // of entries.
  bool balances() const {
    if (charge_ != 0) return false;
    for (const auto& [symbol, count] : atoms_) {
      if (count != 0) return false;
    }
    return true;
  }

 private:
  std::map<std::string, Wide> atoms_;
  Wide charge_ = 0;
};

void addSided(SideTally& tally, const redox::AtomCounts& atoms, std::int64_t charge,
              const redox::SidedCount& amount) {
  // A term with side None is not in the equation and adds nothing.
  if (amount.side == redox::EquationSide::None) return;
  tally.add(atoms, charge, amount.count, amount.side);
}

// Every element and the charge balance, counted from the formulas, in
// numbers without a common divisor.
void checkBalance(const redox::BalancedHalfEquation& equation, const redox::FormulaAnalysis& educt,
                  const redox::FormulaAnalysis& product) {
  const auto eductAtoms = redox::countAtoms(educt.formula);
  const auto productAtoms = redox::countAtoms(product.formula);
  if (!eductAtoms || !productAtoms || equation.educt < 1 || equation.product < 1) std::abort();
  SideTally tally;
  tally.add(*eductAtoms, educt.charge, equation.educt, redox::EquationSide::Educt);
  tally.add(*productAtoms, product.charge, equation.product, redox::EquationSide::Product);
  // An electron has no atoms and charge -1; H3O+, OH- and H2O are entered from their fixed
  // compositions.
  addSided(tally, {}, -1, equation.electrons);
  addSided(tally, {{"H", 3}, {"O", 1}}, 1, equation.hydronium);
  addSided(tally, {{"H", 1}, {"O", 1}}, -1, equation.hydroxide);
  addSided(tally, {{"H", 2}, {"O", 1}}, 0, equation.water);
  // gcd with 0 leaves the divisor as it is, so absent terms do not change it. For example, educt
  // 2, product 4 and 6 electrons leave 2, which aborts as not reduced.
  std::int64_t divisor = std::gcd(equation.educt, equation.product);
  for (const redox::SidedCount* amount :
       {&equation.electrons, &equation.hydronium, &equation.hydroxide, &equation.water}) {
    divisor = std::gcd(divisor, amount->count);
  }
  for (const redox::SpectatorTerm& spectator : equation.spectators) {
    // Every spectator must stand on one side.
    if (spectator.amount.side == redox::EquationSide::None) std::abort();
    // A spectator counts as one atom of its symbol with its own charge.
    addSided(tally, {{spectator.symbol, 1}}, spectator.charge, spectator.amount);
    divisor = std::gcd(divisor, spectator.amount.count);
  }
  if (!tally.balances() || divisor != 1) std::abort();
}

// The redox equation balances, has no species on both sides and no common
// divisor left.
void checkRedoxEquation(const redox::RedoxEquation& equation) {
  // The factors and the divisor must be at least 1.
  if (equation.oxidationFactor < 1 || equation.reductionFactor < 1 || equation.divisor < 1) {
    std::abort();
  }
  SideTally tally;
  // Starting at 0 works because gcd(0, n) is n.
  std::int64_t divisor = 0;
  std::vector<std::pair<redox::AtomCounts, int>> educts;
  for (const redox::CountedTerm& term : equation.educts) {
    tally.add(term.species, term.count, redox::EquationSide::Educt);
    const redox::FormulaAnalysis read = redox::readFormula(term.species);
    // tally.add has already aborted if the species cannot be counted, so the dereference always
    // sees a value.
    educts.emplace_back(*redox::countAtoms(read.formula), read.charge);
    divisor = std::gcd(divisor, term.count);
  }
  for (const redox::CountedTerm& term : equation.products) {
    tally.add(term.species, term.count, redox::EquationSide::Product);
    const redox::FormulaAnalysis read = redox::readFormula(term.species);
    const std::pair<redox::AtomCounts, int> species(*redox::countAtoms(read.formula), read.charge);
    // Species are compared by atoms and charge, not by text, so the same species written
    // differently on the two sides is still caught.
    if (std::find(educts.begin(), educts.end(), species) != educts.end()) std::abort();
    divisor = std::gcd(divisor, term.count);
  }
  if (!tally.balances() || divisor != 1) std::abort();
}

// The half-equation in both media; a step with electrons also combined with
// a step of the other kind.
void balanceInBothMedia(std::string_view eductText, std::string_view productText,
                        const redox::FormulaAnalysis& educt,
                        const redox::FormulaAnalysis& product) {
  for (const redox::Medium medium : {redox::Medium::Acidic, redox::Medium::Alkaline}) {
    const auto equation = redox::balanceHalfEquation(educt, product, medium);
    // An equation the engine cannot balance in this medium is skipped, not treated as a failure.
    if (!equation) continue;
    checkBalance(*equation, educt, product);
    const auto step = redox::KeptHalfEquation::keep(eductText, productText, medium);
    if (!step) continue;
    // A step that is not an oxidation, including one of no redox kind, is paired with the Fe2+ to
    // Fe3+ oxidation; an oxidation is paired with the permanganate reduction.
    const bool oxidation = step->kind() == redox::RedoxKind::Oxidation;
    const auto partner = oxidation ? redox::KeptHalfEquation::keep("MnO4 -", "Mn2+", medium)
                                   : redox::KeptHalfEquation::keep("Fe2+", "Fe3+", medium);
    const redox::RedoxCombination combination = redox::combineHalfEquations(*step, *partner);
    // Only a combination that yields a RedoxEquation is checked.
    if (const auto* redoxEquation = std::get_if<redox::RedoxEquation>(&combination)) {
      checkRedoxEquation(*redoxEquation);
    }
  }
}

}  // namespace

// The first half of the input is the educt, the rest the product, as the
// half-equation window would take them; the rest is also a catalogue, line
// by line, searched for the educt's products.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // With an odd size the product gets the extra byte: for size 5 the educt is bytes 0 to 1 and the
  // product bytes 2 to 4.
  const std::string_view eductText = input.substr(0, size / 2);
  const std::string_view productText = input.substr(size / 2);

  const redox::FormulaAnalysis educt = redox::analyseFormula(eductText);
  const redox::FormulaAnalysis product = redox::analyseFormula(productText, 5);
  for (const redox::ElementGroup& group : product.groups) {
    // Each product group must name a symbol and carry an index of at most one character.
    if (group.symbol.empty() || group.index.size() > 1) std::abort();
  }
  if (educt.charge < -9 || educt.charge > 9) std::abort();

  const redox::HalfEquation equation =
      redox::buildHalfEquation(redox::summariseEduct(educt), product);
  // Water may stand on one side at most, the electron count must be finite and the hydronium count
  // must not be negative.
  if (equation.waterEduct > 0 && equation.waterProduct > 0) std::abort();
  if (!std::isfinite(equation.electrons) || equation.hydronium < 0) std::abort();

  const redox::EquationImbalance imbalance = redox::halfEquationImbalance(educt, product, equation);
  // The report must have lines exactly when the equation does not balance.
  if (imbalance.balances() != redox::imbalanceLines(imbalance).empty()) std::abort();
  searchProducts(educt, productText);
  balanceInBothMedia(eductText, productText, educt, product);
  // Whenever the whole raw input can be counted, every symbol must be non-empty and every count at
  // least 1.
  if (const auto atoms = redox::countAtoms(input)) {
    for (const auto& [symbol, count] : *atoms) {
      if (symbol.empty() || count < 1) std::abort();
    }
  }
  return 0;
}
