/*
 * For each medium, pairs every shipped catalogue entry, as educt, with each of its product
 * candidates. A pair the window does not offer must not set up. An offered pair must set up and
 * balance in atoms and charge. Unless the acidic builder's equation balances for it, the numbers
 * must also be the smallest whole ones. Where the builder's equation balances, the shown equation
 * must equal balanceHalfEquation's result. Counts are printed, and the test expects no failures
 * and no warnings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "catalogue/catalogue_file.h"
#include "engine/equation_balance.h"
#include "engine/formula_analysis.h"
#include "engine/half_equation_setup.h"
#include "engine/product_candidates.h"
#include "tests/catalogue/shipped_catalogue_in_medium.h"

namespace redox {
namespace {

// A species as the count sees it: its atoms and its charge, however written.
using SpeciesKey = std::pair<AtomCounts, std::int64_t>;
// How many of each species stand on the educt's side, less those on the
// product's side.
using NetCounts = std::map<SpeciesKey, double>;

// "e-" has no atoms and charge -1. A formula whose atoms cannot be counted gets an atom "?" plus
// its text, which cancels only against the same text on the other side.
SpeciesKey keyOf(const std::string& written) {
  if (written == "e-") return {{}, -1};
  const FormulaAnalysis read = readFormula(written);
  return {countAtoms(read.formula).value_or(AtomCounts{{"?" + written, 1}}), read.charge};
}

double coefficientOf(const ShownEquationSide& side) {
  // An empty coefficient text stands for 1.
  return side.coefficientText.empty() ? 1.0 : std::stod(side.coefficientText);
}

// The shown equation as one list of species and counts, from its texts'
// counts and species alone.
NetCounts netCounts(const ShownHalfEquation& equation, const std::string& educt,
                    const std::string& product) {
  // Educt side counts add and product side counts subtract, so a species on both sides nets out;
  // entries that reach exactly zero are erased, so two equations compare equal however they
  // cancel.
  NetCounts net;
  net[keyOf(educt)] += coefficientOf(equation.educt);
  net[keyOf(product)] -= coefficientOf(equation.product);
  for (const EquationTerm& term : equation.educt.terms) net[keyOf(term.species)] += term.count;
  for (const EquationTerm& term : equation.product.terms) net[keyOf(term.species)] -= term.count;
  std::erase_if(net, [](const auto& species) { return species.second == 0.0; });
  return net;
}

// Sums each atom and the charge over all species, weighted by net count, and both must come to
// exactly zero. Fe3+ + e- -> Fe2+ gives net +1, +1, -1: iron 1 - 1 = 0, charge 3 - 1 - 2 = 0.
bool balances(const NetCounts& net) {
  std::map<std::string, double> atoms;
  double charge = 0.0;
  for (const auto& [species, count] : net) {
    for (const auto& [symbol, atomCount] : species.first) atoms[symbol] += count * atomCount;
    charge += count * species.second;
  }
  return charge == 0.0 && std::all_of(atoms.begin(), atoms.end(),
                                      [](const auto& atom) { return atom.second == 0.0; });
}

// Starting from gcd with 0, the result is the greatest divisor of all counts, ignoring sign;
// counts 2, -4 and 2 give 2, so the equation is not in its smallest numbers.
std::int64_t commonDivisor(const NetCounts& net) {
  std::int64_t divisor = 0;
  for (const auto& species : net) divisor = std::gcd(divisor, std::int64_t(species.second));
  return divisor;
}

// Totals that are only printed, except warned, which must stay 0.
struct Figures {
  int offered = 0;
  int notOffered = 0;
  int builder = 0;
  int strict = 0;
  int withSpectators = 0;
  int withIonicLine = 0;
  int warned = 0;
};

using ShippedHalfEquations = ShippedCatalogueInMedium;

// Every pair the half-equation window offers from the shipped catalogue is
// set up, balances atom by atom and in charge in the smallest whole numbers,
// and, where the builder's equation balances, is exactly the builder's.
TEST_P(ShippedHalfEquations, EveryOfferedPairBalances) {
  const Medium medium = GetParam();
  Figures figures;
  std::vector<std::string> failures;
  for (int slot = 0; slot < catalogue.count(); ++slot) {
    const std::string& eductText = catalogue.entry(slot).formula;
    const FormulaAnalysis educt = analyseFormula(eductText);
    // The candidates are catalogue lines, whose formula part gives the product.
    for (const std::string& line : findProductCandidates(educt, catalogue)) {
      const std::string productText(formulaOfLine(line));
      const FormulaAnalysis product = analyseFormula(productText);
      const std::string pair = eductText + " -> " + productText;
      if (!canSetUpHalfEquation(educt, product, medium)) {
        ++figures.notOffered;
        // A pair the window does not offer must not set up either.
        EXPECT_FALSE(setUpHalfEquation(educt, product, medium, catalogue)) << pair;
        continue;
      }
      ++figures.offered;
      const auto setUp = setUpHalfEquation(educt, product, medium, catalogue);
      if (!setUp) {
        failures.push_back(pair + ": offered, not set up");
        continue;
      }
      const ShownHalfEquation& equation = setUp->equation;
      const NetCounts net = netCounts(equation, eductText, productText);
      if (!balances(net)) failures.push_back(pair + ": does not balance");
      // Only in acidic medium, and only where the builder's own equation balances; such pairs are
      // exempt from the smallest-numbers check.
      const bool fromBuilder =
          medium == Medium::Acidic &&
          halfEquationBalances(educt, product, buildHalfEquation(summariseEduct(educt), product));
      if (!fromBuilder && commonDivisor(net) != 1) failures.push_back(pair + ": not the smallest");
      const auto balanced = balanceHalfEquation(educt, product, medium);
      if (fromBuilder &&
          (!balanced || netCounts(shownEquationOf(*balanced), eductText, productText) != net)) {
        failures.push_back(pair + ": the balance differs from the builder");
      }
      // A pair with no balanced result counts as strict.
      const bool spectators = balanced && !balanced->spectators.empty();
      figures.builder += fromBuilder ? 1 : 0;
      figures.strict += spectators ? 0 : 1;
      figures.withSpectators += spectators ? 1 : 0;
      figures.withIonicLine += equation.ionic ? 1 : 0;
      figures.warned += setUp->warning ? 1 : 0;
    }
  }
  std::cout << mediumName(medium) << ": " << figures.offered << " pairs offered ("
            << figures.notOffered << " left out), " << figures.builder
            << " as the builder sets them up, " << figures.strict << " strict, "
            << figures.withSpectators << " with spectator ions, " << figures.withIonicLine
            << " with an ionic line, " << figures.warned << " warned\n";
  EXPECT_EQ(failures, std::vector<std::string>{});
  // Beyond the listed failures, no offered pair may come with a warning.
  EXPECT_EQ(figures.warned, 0);
}

INSTANTIATE_TEST_SUITE_P(BothMedia, ShippedHalfEquations,
                         ::testing::Values(Medium::Acidic, Medium::Alkaline), mediumTestName);

}  // namespace
}  // namespace redox
