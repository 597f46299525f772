/*
 * Checks that setting up a half-equation from an educt and a product formula gives the exact term
 * texts the window shows. It also checks for an ionic line without spectators where the catalogue
 * holds the ions, a warning when a formula cannot be counted, and no set-up when a countable pair
 * does not balance. Each test goes through setUp, which analyses both formulas and balances them
 * against one shared catalogue, and reads each side back through texts.
 */
#include "engine/half_equation_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace redox {
namespace {

// Catalogue lines are a name, a '#' and a formula. The ionic lines found depend only on which ions
// are listed here; for NaBiO3 no matching ion is listed, while the bromide and permanganate ions
// are.
const FormulaCatalogue kCatalogue = FormulaCatalogue::fromLines(
    {"Permanganat-Ion#MnO4 -", "Mangan(II)-Ion#Mn2+", "Kaliumpermanganat#KMnO4",
     "Natriumbismutat#NaBiO3", "Bismut(III)-Ion#Bi3+", "Natriumthiosulfat#Na2S2O3",
     "Natriumsulfat#Na2SO4", "Sulfat-Ion#SO4 2-", "Thiosulfat-Ion#S2O3 2-", "Bromid-Ion#Br-",
     "Kaliumbromid#KBr"});

// The medium defaults to acidic, so only the alkaline checks pass it.
std::optional<HalfEquationSetUp> setUp(const char* educt, const char* product,
                                       Medium medium = Medium::Acidic) {
  return setUpHalfEquation(analyseFormula(educt), analyseFormula(product), medium, kCatalogue);
}

std::vector<std::string> texts(const ShownEquationSide& side) {
  // The coefficient text comes first, so an empty first entry means the formula stands without a
  // written number.
  std::vector<std::string> shown{side.coefficientText};
  for (const EquationTerm& term : side.terms) shown.push_back(term.text);
  return shown;
}

TEST(HalfEquationSetUp, TheBuildersEquationStandsWhereItBalances) {
  const auto shown = setUp("H2O2", "H2O");
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->warning);
  // Traced: H2O2 + 2 e- + 2 H3O+ -> 2 H2O + 2 H2O, with hydrogen 2 + 6 = 8 and oxygen 2 + 2 = 4 on
  // each side. The spacing is pinned exactly, and water terms lack the leading space the other
  // terms carry.
  EXPECT_EQ(texts(shown->equation.educt),
            (std::vector<std::string>{"", " +  2 e- ", " +  2  H3O+ "}));
  EXPECT_EQ(texts(shown->equation.product), (std::vector<std::string>{"2", "+  2  H2O"}));
  EXPECT_EQ(shown->equation.kindText, " Reduktion ");
}

TEST(HalfEquationSetUp, TheBalanceWritesEveryTermAsTheWindowDoes) {
  const auto shown = setUp("KMnO4", "Mn2+");
  ASSERT_TRUE(shown);
  // KMnO4 + 5 e- + 8 H3O+ -> Mn2+ + 12 H2O + K+ balances the charge as 8 - 5 = 3 against 2 + 1.
  // The ionic line drops the potassium spectator and writes the catalogue's permanganate ion.
  EXPECT_EQ(texts(shown->equation.educt),
            (std::vector<std::string>{"", " +  5 e- ", " +  8  H3O+ "}));
  EXPECT_EQ(texts(shown->equation.product),
            (std::vector<std::string>{"", "+  12  H2O", " +  1  K+ "}));
  ASSERT_TRUE(shown->equation.ionic);
  EXPECT_EQ(ionicLineText(*shown->equation.ionic),
            "als Ionen: MnO4 - + 8 H3O+ + 5 e- -> Mn2+ + 12 H2O");

  const auto alkaline = setUp("Na2S2O3", "Na2SO4", Medium::Alkaline);
  ASSERT_TRUE(alkaline);
  // In alkaline solution hydroxide takes the place of H3O+ and the electrons stand on the product
  // side. 2 Na+ join the educt because 2 Na2SO4 hold four sodium against the two in the educt.
  EXPECT_EQ(texts(alkaline->equation.educt),
            (std::vector<std::string>{"", " +  10  OH- ", " +  2  Na+ "}));
  EXPECT_EQ(texts(alkaline->equation.product),
            (std::vector<std::string>{"2", " +  8 e- ", "+  5  H2O"}));
  ASSERT_TRUE(alkaline->equation.ionic);
  EXPECT_EQ(ionicLineText(*alkaline->equation.ionic),
            "als Ionen: S2O3 2- + 10 OH- -> 2 SO4 2- + 5 H2O + 8 e-");
}

TEST(HalfEquationSetUp, AnIonTheCatalogueDoesNotHoldGivesNoIonicLine) {
  const auto shown = setUp("NaBiO3", "Bi3+");
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->equation.ionic);
  // An educt already written as the ion gives no ionic line, while KBr gives one even though the
  // product is the bromide ion.
  EXPECT_FALSE(setUp("MnO4 -", "Mn2+")->equation.ionic);
  EXPECT_EQ(ionicLineText(*setUp("KBr", "Br-")->equation.ionic), "als Ionen: Br- -> Br-");
}

// The builder's equation stands with its warning where the counter cannot
// read a formula; a pair that can be counted and not balanced is not set up.
TEST(HalfEquationSetUp, UncountedFormulasWarnAndUnbalancedPairsAreLeftOut) {
  const auto unchecked = setUp("Fe+3", "Fe2+");
  ASSERT_TRUE(unchecked);
  ASSERT_TRUE(unchecked->warning);
  EXPECT_EQ(unchecked->warning->uncounted, std::vector<std::string>{"Fe+3"});
  // A formula that cannot be counted does not rule a pair out, in either medium.
  EXPECT_TRUE(
      canSetUpHalfEquation(analyseFormula("Fe+3"), analyseFormula("Fe2+"), Medium::Alkaline));

  EXPECT_FALSE(setUp("H2O2", "KMnO4"));
  EXPECT_FALSE(
      canSetUpHalfEquation(analyseFormula("H2O2"), analyseFormula("KMnO4"), Medium::Acidic));
  // The pair that balances in acid is not set up in alkaline solution.
  EXPECT_FALSE(setUp("H2O2", "H2O", Medium::Alkaline));
}

}  // namespace
}  // namespace redox
