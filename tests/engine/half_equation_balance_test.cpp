#include "engine/half_equation_balance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/equation_balance.h"
#include "engine/whole_number_solution.h"

namespace redox {
namespace {

void appendTerm(std::vector<std::string>& side, std::int64_t count, const std::string& species) {
  side.push_back(count == 1 ? species : std::to_string(count) + " " + species);
}

void appendSided(std::vector<std::string>& educt, std::vector<std::string>& product,
                 const SidedCount& amount, const std::string& species) {
  if (amount.side == EquationSide::Educt) appendTerm(educt, amount.count, species);
  if (amount.side == EquationSide::Product) appendTerm(product, amount.count, species);
}

std::string joined(const std::vector<std::string>& terms) {
  std::string text;
  for (const std::string& term : terms) text += (text.empty() ? "" : " + ") + term;
  return text;
}

// As a chemistry book writes it: "KMnO4 + 8 H3O+ + 5 e- -> Mn2+ + K+ + 12 H2O".
std::string written(const BalancedHalfEquation& equation, const std::string& educt,
                    const std::string& product) {
  std::vector<std::string> left;
  std::vector<std::string> right;
  appendTerm(left, equation.educt, educt);
  appendTerm(right, equation.product, product);
  for (const SpectatorTerm& spectator : equation.spectators) {
    appendSided(left, right, spectator.amount, spectator.ion);
  }
  appendSided(left, right, equation.hydronium, "H3O+");
  appendSided(left, right, equation.hydroxide, "OH-");
  appendSided(left, right, equation.water, "H2O");
  appendSided(left, right, equation.electrons, "e-");
  return joined(left) + " -> " + joined(right);
}

struct BalanceCase {
  std::string educt;
  std::string product;
  Medium medium;
  std::string expected;  // empty: no half-equation
};

std::string balanced(const BalanceCase& c) {
  const auto equation =
      balanceHalfEquation(analyseFormula(c.educt), analyseFormula(c.product), c.medium);
  return equation ? written(*equation, c.educt, c.product) : std::string();
}

TEST(BalancedHalfEquation, SetsUpEveryKindOfPair) {
  constexpr Medium acidic = Medium::Acidic;
  constexpr Medium alkaline = Medium::Alkaline;
  const BalanceCase cases[] = {
      {"MnO4 -", "Mn2+", acidic, "MnO4 - + 8 H3O+ + 5 e- -> Mn2+ + 12 H2O"},
      {"HCl", "Cl2", acidic, "2 HCl + 2 H2O -> Cl2 + 2 H3O+ + 2 e-"},
      {"Cl-", "Cl2", acidic, "2 Cl- -> Cl2 + 2 e-"},
      {"Cr3+", "Cr2O7 2-", acidic, "2 Cr3+ + 21 H2O -> Cr2O7 2- + 14 H3O+ + 6 e-"},
      {"CrO4 2-", "Cr2O7 2-", acidic, "2 CrO4 2- + 2 H3O+ -> Cr2O7 2- + 3 H2O"},
      {"P4", "P2O5", acidic, "P4 + 30 H2O -> 2 P2O5 + 20 H3O+ + 20 e-"},
      {"S2O3 2-", "S4O6 2-", acidic, "2 S2O3 2- -> S4O6 2- + 2 e-"},
      {"Fe", "Fe3O4", acidic, "3 Fe + 12 H2O -> Fe3O4 + 8 H3O+ + 8 e-"},
      {"NH3", "N2", acidic, "2 NH3 + 6 H2O -> N2 + 6 H3O+ + 6 e-"},
      // Spectator ions
      {"KMnO4", "Mn2+", acidic, "KMnO4 + 8 H3O+ + 5 e- -> Mn2+ + K+ + 12 H2O"},
      {"K2Cr2O7", "Cr3+", acidic, "K2Cr2O7 + 14 H3O+ + 6 e- -> 2 Cr3+ + 2 K+ + 21 H2O"},
      {"Na2S2O3", "Na2SO4", acidic, "Na2S2O3 + 2 Na+ + 15 H2O -> 2 Na2SO4 + 10 H3O+ + 8 e-"},
      // Water as the educt or the product is the water of the equation.
      {"H2O", "H2O2", acidic, "4 H2O -> H2O2 + 2 H3O+ + 2 e-"},
      {"H2O2", "H2O", acidic, "H2O2 + 2 H3O+ + 2 e- -> 4 H2O"},
      // Alkaline solution
      {"MnO4 -", "MnO2", alkaline, "MnO4 - + 2 H2O + 3 e- -> MnO2 + 4 OH-"},
      {"KMnO4", "MnO2", alkaline, "KMnO4 + 2 H2O + 3 e- -> MnO2 + K+ + 4 OH-"},
      {"Cr3+", "CrO4 2-", alkaline, "Cr3+ + 8 OH- -> CrO4 2- + 4 H2O + 3 e-"},
      {"H2O2", "OH-", alkaline, "H2O2 + 2 e- -> 2 OH-"},
      // Without product water there is no product in alkaline solution.
      {"H2O2", "H2O", alkaline, ""},
      // The manganese has no ion to stand by as.
      {"H2O2", "KMnO4", acidic, ""},
      {"H2O2", "KMnO4", alkaline, ""},
      // Formulas that cannot be counted, or hold nothing.
      {"C1000000000000000", "CO2", acidic, ""},
      {"Fe+3", "Fe", acidic, ""},
      {"+", "Fe", acidic, ""},
      // Copper and sulfur each change, and nothing ties one to the other.
      {"CuS", "Cu2+", acidic, ""},
      // The oxygen of OF2 and of the water both give electrons or take them:
      // more than one equation balances.
      {"OF2", "O2", acidic, ""},
      // A spectator keeps its number: the chloride would become chlorate.
      {"H2O", "ZnO", acidic, "3 H2O + Zn2+ -> ZnO + 2 H3O+"},
      {"H2O", "ClO3 -", acidic, ""},
  };
  for (const BalanceCase& c : cases) {
    EXPECT_EQ(balanced(c), c.expected) << c.educt << " -> " << c.product;
  }
}

TEST(BalancedHalfEquation, TheElectronsTellTheKind) {
  const auto kindOf = [](const char* educt, const char* product) {
    return balanceHalfEquation(analyseFormula(educt), analyseFormula(product), Medium::Acidic)
        ->kind;
  };
  EXPECT_EQ(kindOf("Fe2+", "Fe3+"), RedoxKind::Oxidation);
  EXPECT_EQ(kindOf("MnO4 -", "Mn2+"), RedoxKind::Reduction);
  EXPECT_EQ(kindOf("Cr2O7 2-", "CrO4 2-"), RedoxKind::None);
}

// Huge indices either give an equation that balances in whole numbers or
// none, never wrong numbers.
TEST(BalancedHalfEquation, HugeIndicesBalanceOrAnswerNothing) {
  const std::string formulas[] = {"C999999999999O2", "C2O999999999999", "C99999999999H77777777777",
                                  "C13H999999",      "C7O11 2-",        "CO"};
  for (const std::string& educt : formulas) {
    for (const std::string& product : formulas) {
      if (educt == product) continue;
      for (const Medium medium : {Medium::Acidic, Medium::Alkaline}) {
        const auto equation =
            balanceHalfEquation(analyseFormula(educt), analyseFormula(product), medium);
        if (!equation) continue;
        EXPECT_GT(equation->educt, 0) << educt << " -> " << product;
        EXPECT_GT(equation->product, 0) << educt << " -> " << product;
      }
    }
  }
}

struct SolutionCase {
  std::vector<SystemRow> rows;
  std::size_t columns;
  std::optional<std::vector<std::int64_t>> expected;
};

TEST(WholeNumberSolution, OnlyASingleLineOfSolutionsGivesAnAnswer) {
  constexpr std::int64_t huge = 4'000'000'000'000'000'000;
  const SolutionCase cases[] = {
      // 2 H2 + O2 -> 2 H2O: H 2a - 2c = 0, O 2b - c = 0
      {{{2, 0, -2}, {0, 2, -1}}, 3, std::vector<std::int64_t>{2, 1, 2}},
      // the first number that is not 0 is positive
      {{{1, 1}}, 2, std::vector<std::int64_t>{1, -1}},
      {{{0, 1, 0}, {0, 0, 1}}, 3, std::vector<std::int64_t>{1, 0, 0}},
      // a plane of solutions, only 0, no unknowns
      {{{1, 1, 1}}, 3, std::nullopt},
      {{{1, 0}, {0, 1}}, 2, std::nullopt},
      {{}, 0, std::nullopt},
      // numbers beyond 64 bits on the way
      {{{huge, 3, 0}, {0, huge, 7}}, 3, std::nullopt},
      {{{INT64_MIN, 1}}, 2, std::nullopt},
  };
  for (const SolutionCase& c : cases) {
    EXPECT_EQ(smallestWholeSolution(c.rows, c.columns), c.expected);
  }
}

}  // namespace
}  // namespace redox
