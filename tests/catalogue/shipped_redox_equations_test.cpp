/*
 * Recounts every redox equation the engine can combine from the shipped catalogue, once per
 * medium. keptSteps gathers each kept oxidation and reduction from every catalogue slot's product
 * candidates. The test pairs each oxidation with each reduction through combineHalfEquations, and
 * EquationChecker recounts each resulting equation from its written terms alone. Combinations the
 * engine refuses are tallied by their reason text rather than failed, and the figures are printed
 * as one line per medium. One EquationChecker serves all pairs: its formula cache lasts for the
 * whole walk, while its running sums are reset at the start of every faultOf call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue_file.h"
#include "engine/equation_balance.h"
#include "engine/formula_analysis.h"
#include "engine/half_equation_setup.h"
#include "engine/kept_half_equation.h"
#include "engine/product_candidates.h"
#include "engine/redox_equation.h"
#include "engine/redox_equation_text.h"
#include "tests/catalogue/shipped_catalogue_in_medium.h"

namespace redox {
namespace {

// A species as the count sees it: its atoms and its charge, however written.
using SpeciesKey = std::pair<AtomCounts, std::int64_t>;

// Reads each written species once: the walk meets the same few hundred
// formulas in every one of its equations.
class EquationChecker {
 public:
  // What is wrong with a redox equation, counted from its written terms
  // alone; empty when nothing is.
  std::string faultOf(const RedoxEquation& equation) {
    // The sums and the educt set must start empty for each equation; only keys_ survives between
    // calls, so each formula is read once for the whole walk.
    atoms_.clear();
    charge_ = 0;
    // divisor_ starts at 0 because gcd(0, n) is n, so the first count sets it; counts 2, 4 and 6
    // end at 2, which the last check reports.
    divisor_ = 0;
    educts_.clear();
    // Educts add with sign +1 and products with -1, so a balanced element nets to 0. Educts must
    // come first: add finds a species on both sides only by looking in educts_ while it adds the
    // products.
    if (auto fault = add(equation.educts, 1); !fault.empty()) return fault;
    if (auto fault = add(equation.products, -1); !fault.empty()) return fault;
    // atoms_ is a std::map, so the element named is the alphabetically first one that does not net
    // to zero.
    for (const auto& [symbol, count] : atoms_) {
      if (count != 0) return symbol + " does not balance";
    }
    if (charge_ != 0) return "the charge does not balance";
    // With no terms at all divisor_ stays 0, which also fails here.
    if (divisor_ != 1) return "not the smallest whole numbers";
    return {};
  }

 private:
  // On a cache miss this reads the formula and charge, counts the atoms and stores the key, or an
  // empty optional when nothing can be counted, so an unreadable text is also read only once. The
  // reference returned points into the std::map, whose nodes stay in place as entries are added.
  const std::optional<SpeciesKey>& keyOf(const std::string& written) {
    auto found = keys_.find(written);
    if (found != keys_.end()) return found->second;
    const FormulaAnalysis read = readFormula(written);
    const auto atoms = countAtoms(read.formula);
    std::optional<SpeciesKey> key;
    // An empty atom count, as for "" or "()", gives no key, so such a species is refused rather
    // than counted as nothing.
    if (atoms && !atoms->empty()) key = SpeciesKey{*atoms, read.charge};
    return keys_.emplace(written, std::move(key)).first->second;
  }

  // Adds sign times count times each atom, and the charge, to the running sums; returns at the
  // first fault, leaving the sums partial, which is harmless because faultOf stops there.
  std::string add(const std::vector<CountedTerm>& side, std::int64_t sign) {
    for (const CountedTerm& term : side) {
      const auto& key = keyOf(term.species);
      if (!key) return "cannot count " + term.species;
      if (term.count <= 0) return "a count below 1";
      if (sign > 0) educts_.insert(*key);
      // Species are compared by atoms and charge, not by text, so two spellings of one species on
      // opposite sides are still caught.
      if (sign < 0 && educts_.contains(*key)) return term.species + " on both sides";
      for (const auto& [symbol, count] : key->first) atoms_[symbol] += sign * term.count * count;
      charge_ += sign * term.count * key->second;
      divisor_ = std::gcd(divisor_, term.count);
    }
    return {};
  }

  // Every species text met so far, with no key for those that cannot be counted.
  std::map<std::string, std::optional<SpeciesKey>> keys_;
  // Net count per element symbol: educts minus products.
  std::map<std::string, std::int64_t> atoms_;
  std::int64_t charge_ = 0;
  std::int64_t divisor_ = 0;
  std::set<SpeciesKey> educts_;
};

struct KeptSteps {
  std::vector<KeptHalfEquation> oxidations;
  std::vector<KeptHalfEquation> reductions;
};

// Every step the window offers and can keep: an offered pair with electrons.
KeptSteps keptSteps(const FormulaCatalogue& catalogue, Medium medium) {
  KeptSteps steps;
  for (int slot = 0; slot < catalogue.count(); ++slot) {
    const std::string& eductText = catalogue.entry(slot).formula;
    const FormulaAnalysis educt = analyseFormula(eductText);
    for (const std::string& line : findProductCandidates(educt, catalogue)) {
      const std::string_view productText = formulaOfLine(line);
      if (!canSetUpHalfEquation(educt, analyseFormula(productText), medium)) continue;
      const auto kept = KeptHalfEquation::keep(eductText, productText, medium);
      if (!kept) continue;
      // Every kept step that is not an oxidation is filed as a reduction.
      auto& kind = kept->kind() == RedoxKind::Oxidation ? steps.oxidations : steps.reductions;
      kind.push_back(*kept);
    }
  }
  return steps;
}

std::size_t strictCount(const std::vector<KeptHalfEquation>& steps) {
  return std::count_if(steps.begin(), steps.end(), [](const KeptHalfEquation& step) {
    return step.balanced().spectators.empty();
  });
}

// Tallies for the summary line: equations formed, those from two spectator-free steps, those the
// engine divided, and refusals by their reason text.
struct Figures {
  int equations = 0;
  int strictEquations = 0;
  int divided = 0;
  std::map<std::string, int> reasons;
};

using ShippedRedoxEquations = ShippedCatalogueInMedium;

// Every oxidation with every reduction the window can keep from the shipped
// catalogue: each redox equation balances atom by atom and in charge, has no
// electrons and no species on both sides left, in the smallest whole numbers.
TEST_P(ShippedRedoxEquations, EveryPairOfStepsCombinesSoundly) {
  const Medium medium = GetParam();
  const KeptSteps steps = keptSteps(catalogue, medium);
  Figures figures;
  EquationChecker checker;
  std::vector<std::string> failures;
  for (const KeptHalfEquation& oxidation : steps.oxidations) {
    for (const KeptHalfEquation& reduction : steps.reductions) {
      const RedoxCombination combination = combineHalfEquations(oxidation, reduction);
      const bool strict =
          oxidation.balanced().spectators.empty() && reduction.balanced().spectators.empty();
      // A refusal is not a failure: it is tallied and the pair is skipped.
      if (const auto* reason = std::get_if<NoRedoxEquation>(&combination)) {
        ++figures.reasons[noRedoxEquationText(*reason)];
        continue;
      }
      const auto& equation = std::get<RedoxEquation>(combination);
      ++figures.equations;
      figures.strictEquations += strict ? 1 : 0;
      // Even where the engine divided, the checker still demands that the written counts share no
      // divisor above 1.
      figures.divided += equation.divisor > 1 ? 1 : 0;
      const std::string fault = checker.faultOf(equation);
      if (!fault.empty()) failures.push_back(redoxEquationLabel(combination) + ": " + fault);
    }
  }
  std::cout << mediumName(medium) << ": " << steps.oxidations.size() << " oxidations ("
            << strictCount(steps.oxidations) << " without spectators), " << steps.reductions.size()
            << " reductions (" << strictCount(steps.reductions) << " without spectators), "
            << figures.equations << " redox equations (" << figures.strictEquations
            << " of steps without spectators, " << figures.divided
            << " divided by a common divisor)";
  for (const auto& [reason, count] : figures.reasons) std::cout << "; " << count << " x " << reason;
  std::cout << "\n";
  // Comparing with an empty vector makes a failure print every collected fault at once.
  EXPECT_EQ(failures, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothMedia, ShippedRedoxEquations,
                         ::testing::Values(Medium::Acidic, Medium::Alkaline), mediumTestName);

}  // namespace
}  // namespace redox
