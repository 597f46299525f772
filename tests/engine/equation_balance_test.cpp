#include "engine/equation_balance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace redox {
namespace {

struct CountCase {
  std::string formula;
  AtomCounts expected;
};

TEST(AtomCounts, CountTheWholeFormulaText) {
  const CountCase cases[] = {
      {"KMnO4", {{"K", 1}, {"Mn", 1}, {"O", 4}}},
      {"C12H22O11", {{"C", 12}, {"H", 22}, {"O", 11}}},
      {"C10H8", {{"C", 10}, {"H", 8}}},
      {"Fe(OH)3", {{"Fe", 1}, {"O", 3}, {"H", 3}}},
      {"Ca(OH)2", {{"Ca", 1}, {"O", 2}, {"H", 2}}},
      {"K4[Fe(CN)6]", {{"K", 4}, {"Fe", 1}, {"C", 6}, {"N", 6}}},
      {"(NH4)2SO4", {{"N", 2}, {"H", 8}, {"S", 1}, {"O", 4}}},
      {"CH3COOH", {{"C", 2}, {"H", 4}, {"O", 2}}},
      {"SO4 ", {{"S", 1}, {"O", 4}}},
      {"Cr2O7 ", {{"Cr", 2}, {"O", 7}}},
      {"", {}},
      {"()", {}},
  };
  for (const CountCase& c : cases) {
    const auto counted = countAtoms(c.formula);
    ASSERT_TRUE(counted.has_value()) << '"' << c.formula << '"';
    EXPECT_EQ(*counted, c.expected) << '"' << c.formula << '"';
  }
}

TEST(AtomCounts, RefuseWhatIsNoFormula) {
  const std::string unreadable[] = {"2HCl",
                                    "H2o",
                                    "co2",
                                    "Fe+3",
                                    "Fe(OH",
                                    "FeOH)3",
                                    "K4[Fe(CN)6)",
                                    "X0",
                                    "O07",
                                    "H2-O",
                                    "CuSO4·5H2O",
                                    "(2H)",
                                    "H 2",
                                    "H99999999999999999",
                                    "(((H999999)999999)999999)"};
  for (const std::string& formula : unreadable) {
    EXPECT_FALSE(countAtoms(formula).has_value()) << '"' << formula << '"';
  }
}

// The pair as the half-equation window builds it.
struct BuiltPair {
  FormulaAnalysis educt;
  FormulaAnalysis product;
  HalfEquation equation;
};

BuiltPair built(const std::string& educt, const std::string& product) {
  BuiltPair pair{analyseFormula(educt), analyseFormula(product), {}};
  pair.equation = buildHalfEquation(summariseEduct(pair.educt), pair.product);
  return pair;
}

struct BalanceCase {
  std::string educt;
  std::string product;
  bool balances;
};

void PrintTo(const BalanceCase& c, std::ostream* out) {
  *out << '"' << c.educt << "\" -> \"" << c.product << '"';
}

class HalfEquationBalance : public testing::TestWithParam<BalanceCase> {};

TEST_P(HalfEquationBalance, CountsBothSidesOfTheBuiltEquation) {
  const BalanceCase& c = GetParam();
  const BuiltPair pair = built(c.educt, c.product);
  EXPECT_EQ(halfEquationBalances(pair.educt, pair.product, pair.equation), c.balances);
}

// Worked by hand, e.g. Cr2O7 2- + 6 e- + 8 H3O+ -> Cr2O3 + 12 H2O: Cr 2 = 2,
// O 7 + 8 = 3 + 12, H 24 = 24, charge -2 - 6 + 8 = 0.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, HalfEquationBalance,
    testing::Values(BalanceCase{"MnO4 -", "Mn2+", true}, BalanceCase{"Cr2O7 2-", "Cr3+", true},
                    BalanceCase{"SO3 2-", "SO4 2-", true}, BalanceCase{"H2O2", "H2O", true},
                    BalanceCase{"Cr2O7 2-", "CrO4 2-", true},
                    BalanceCase{"Cr2O7 2-", "Cr2O3", true}, BalanceCase{"Fe2+", "Fe3+", true},
                    BalanceCase{"Cl2", "ClO3 -", true},
                    // the builder warns already: one Cl against two
                    BalanceCase{"HCl", "Cl2", false},
                    // counter-ions the builder does not count
                    BalanceCase{"KMnO4", "Mn2+", false}, BalanceCase{"K2Cr2O7", "Cr3+", false},
                    BalanceCase{"Cl2", "NaCl", false}, BalanceCase{"I2", "KIO3", false},
                    // the element found inside another symbol
                    BalanceCase{"CO3 2-", "Cl-", false},
                    // a product the counter cannot read
                    BalanceCase{"Fe2+", "Fe+3", false}));

TEST(HalfEquationBalance, NonWholeCountsDoNotBalance) {
  const FormulaAnalysis educt = analyseFormula("Fe2+");
  const FormulaAnalysis product = analyseFormula("Fe3+");
  HalfEquation equation = buildHalfEquation(summariseEduct(educt), product);
  ASSERT_TRUE(halfEquationBalances(educt, product, equation));

  HalfEquation halfElectron = equation;
  halfElectron.electrons = 1.5;
  EXPECT_FALSE(halfEquationBalances(educt, product, halfElectron));

  HalfEquation thirdCoefficient = equation;
  thirdCoefficient.coefficient = 1.0 / 3.0;
  EXPECT_FALSE(halfEquationBalances(educt, product, thirdCoefficient));

  // Fe3O4 reads with the oxidation number 8/3: one Fe against three
  const FormulaAnalysis magnetite = analyseFormula("Fe3O4");
  const HalfEquation fromIron = buildHalfEquation(summariseEduct(analyseFormula("Fe")), magnetite);
  EXPECT_FALSE(halfEquationBalances(analyseFormula("Fe"), magnetite, fromIron));
}

struct ImbalanceCase {
  std::string educt;
  std::string product;
  std::vector<ElementImbalance> elements;
  std::vector<std::string> uncounted;
};

void PrintTo(const ImbalanceCase& c, std::ostream* out) {
  *out << '"' << c.educt << "\" -> \"" << c.product << '"';
}

class HalfEquationImbalance : public testing::TestWithParam<ImbalanceCase> {};

TEST_P(HalfEquationImbalance, NamesWhatDiffersAndNothingElse) {
  const ImbalanceCase& c = GetParam();
  const BuiltPair pair = built(c.educt, c.product);
  const EquationImbalance imbalance =
      halfEquationImbalance(pair.educt, pair.product, pair.equation);
  EXPECT_EQ(imbalance.elements, c.elements);
  EXPECT_EQ(imbalance.charge, std::nullopt);
  EXPECT_EQ(imbalance.uncounted, c.uncounted);
  EXPECT_EQ(imbalance.balances(), c.elements.empty() && c.uncounted.empty());
}

// Worked by hand from the builder's terms; the element lines follow the
// equation as it is read, so the counter-ion K comes before the H of the
// hydronium ions.
INSTANTIATE_TEST_SUITE_P(HandWorked, HalfEquationImbalance,
                         testing::Values(
                             // KMnO4 + 5 e- + 7 H3O+ -> Mn2+ + 11 H2O: K 1 | 0, Mn 1 | 1,
                             // O 4 + 7 | 11, H 21 | 22, charge -5 + 7 | +2
                             ImbalanceCase{"KMnO4", "Mn2+", {{"K", 1, 0}, {"H", 21, 22}}, {}},
                             // HCl + H2O -> Cl2 + e- + H3O+: H 1 + 2 | 3, Cl 1 | 2, O 1 | 1,
                             // charge 0 | -1 + 1
                             ImbalanceCase{"HCl", "Cl2", {{"Cl", 1, 2}}, {}},
                             // K2Cr2O7 + 6 e- + 12 H3O+ -> 2 Cr3+ + 19 H2O: K 2 | 0, Cr 2 | 2,
                             // O 7 + 12 | 19, H 36 | 38, charge -6 + 12 | +6
                             ImbalanceCase{"K2Cr2O7", "Cr3+", {{"K", 2, 0}, {"H", 36, 38}}, {}},
                             // Cr2O7 2- + 6 e- + 14 H3O+ -> 2 Cr3+ + 21 H2O: every element and the
                             // charge balance, so nothing is named
                             ImbalanceCase{"Cr2O7 2-", "Cr3+", {}, {}},
                             // Cl2 + 2 e- + 2 H3O+ -> 2 NaCl + 2 H2O: Cl 2 | 2, H 6 | 4, O 2 | 2,
                             // Na 0 | 2, charge -2 + 2 | 0; Na stands only on the product side,
                             // so it comes last
                             ImbalanceCase{"Cl2", "NaCl", {{"H", 6, 4}, {"Na", 0, 2}}, {}},
                             // a product the counter cannot read: the sides are not compared
                             ImbalanceCase{"Fe2+", "Fe+3", {}, {"Fe+3"}},
                             // Fe + 20/3 H2O -> Fe3O4 + 8/3 e- + 8/3 H3O+ (the oxidation number
                             // 8/3): no term with a count that is not whole can be counted
                             ImbalanceCase{"Fe",
                                           "Fe3O4",
                                           {},
                                           {"6.66666666666667 H2O", "2.66666666666667 e-",
                                            "2.66666666666667 H3O+"}}));

// The builder always balances the charge with hydronium ions; only an
// equation written otherwise can leave it unbalanced.
TEST(HalfEquationImbalance, NamesBothChargesWhereTheyDiffer) {
  const auto [educt, product, equation] = built("Fe2+", "Fe3+");
  ASSERT_FALSE(halfEquationImbalance(educt, product, equation).charge.has_value());

  HalfEquation withoutElectrons = equation;
  withoutElectrons.electronSide = EquationSide::None;
  EXPECT_EQ(halfEquationImbalance(educt, product, withoutElectrons).charge,
            (ChargeImbalance{2, 3}));
  HalfEquation threeElectrons = equation;
  threeElectrons.electrons = 3;
  const EquationImbalance imbalance = halfEquationImbalance(educt, product, threeElectrons);
  EXPECT_EQ(imbalance.charge, (ChargeImbalance{2, 0}));
  EXPECT_TRUE(imbalance.elements.empty());
  EXPECT_FALSE(halfEquationBalances(educt, product, threeElectrons));
}

}  // namespace
}  // namespace redox
