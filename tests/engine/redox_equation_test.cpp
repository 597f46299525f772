/*
 * Checks how two kept half-equations combine into a redox equation. Each step is multiplied so the
 * electrons cancel, species on both sides cancel, a common factor is divided out, and pairs that
 * give no redox equation come back with a reason. Steps are kept through KeptHalfEquation::keep,
 * and results are read back as the window's label and as spoken sentences.
 */
#include "engine/redox_equation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/redox_equation_text.h"

namespace redox {
namespace {

// The educt and product formulas of one half-equation.
struct Step {
  const char* educt;
  const char* product;
};

// Throws with the step written out when keep refuses it, so a bad fixture fails with a named step
// rather than by reading an empty optional.
KeptHalfEquation kept(const Step& step, Medium medium) {
  const auto kept = KeptHalfEquation::keep(step.educt, step.product, medium);
  if (!kept) throw std::invalid_argument(std::string(step.educt) + " -> " + step.product);
  return *kept;
}

struct CombinationCase {
  Step first;
  Step second;
  Medium medium;
  std::string expected;  // the window's label
};

TEST(RedoxEquation, CombinesAnOxidationWithAReduction) {
  constexpr Medium acidic = Medium::Acidic;
  constexpr Medium alkaline = Medium::Alkaline;
  // Fe2+ gives 1 electron and MnO4 - takes 5, hence 5 x and 1 x. For NH3 -> N2 (6 e-) and NO3 - ->
  // N2 (10 e-), taking them 5 and 3 times gives 10 NH3 + 6 NO3 - + 6 H3O+ -> 8 N2 + 24 H2O, which
  // is then halved. With Fe 3+ -> Fe, the one Fe3+ taken up cancels against one of the three made,
  // leaving 2.
  const CombinationCase cases[] = {
      {{"Fe2+", "Fe3+"},
       {"MnO4 -", "Mn2+"},
       acidic,
       "Redoxgleichung (5 x Oxidation, 1 x Reduktion): "
       "5 Fe2+ + MnO4 - + 8 H3O+ -> 5 Fe3+ + Mn2+ + 12 H2O"},
      {{"I-", "I2"},
       {"Cr2O7 2-", "Cr3+"},
       acidic,
       "Redoxgleichung (3 x Oxidation, 1 x Reduktion): "
       "6 I- + Cr2O7 2- + 14 H3O+ -> 3 I2 + 2 Cr3+ + 21 H2O"},
      // The reduction may be kept first.
      {{"NO3 -", "NO"},
       {"Cu", "Cu2+"},
       acidic,
       "Redoxgleichung (3 x Oxidation, 2 x Reduktion): "
       "3 Cu + 2 NO3 - + 8 H3O+ -> 3 Cu2+ + 2 NO + 12 H2O"},
      // Hydroxide ions and water on both sides cancel.
      {{"SO3 2-", "SO4 2-"},
       {"MnO4 -", "MnO2"},
       alkaline,
       "Redoxgleichung (3 x Oxidation, 2 x Reduktion): "
       "3 SO3 2- + 2 MnO4 - + H2O -> 3 SO4 2- + 2 MnO2 + 2 OH-"},
      {{"Fe2+", "Fe3+"},
       {"KMnO4", "Mn2+"},
       acidic,
       "Redoxgleichung (5 x Oxidation, 1 x Reduktion): "
       "5 Fe2+ + KMnO4 + 8 H3O+ -> 5 Fe3+ + Mn2+ + K+ + 12 H2O"},
      // A product of one step that the other takes up, however written.
      {{"Fe2+", "Fe3+"},
       {"Fe 3+", "Fe"},
       acidic,
       "Redoxgleichung (3 x Oxidation, 1 x Reduktion): 3 Fe2+ -> 2 Fe3+ + Fe"},
      // Water as a step's formula stands where the water stands.
      {{"H2O", "O2"},
       {"MnO4 -", "Mn2+"},
       acidic,
       "Redoxgleichung (5 x Oxidation, 4 x Reduktion): "
       "4 MnO4 - + 12 H3O+ -> 5 O2 + 4 Mn2+ + 18 H2O"},
      {{"Fe2+", "Fe3+"},
       {"H2O2", "H2O"},
       acidic,
       "Redoxgleichung (2 x Oxidation, 1 x Reduktion): "
       "2 Fe2+ + H2O2 + 2 H3O+ -> 2 Fe3+ + 4 H2O"},
      // Both steps make nitrogen: the sum is divided by 2, and says so.
      {{"NH3", "N2"},
       {"NO3 -", "N2"},
       acidic,
       "Redoxgleichung (5 x Oxidation, 3 x Reduktion, durch 2 gekürzt): "
       "5 NH3 + 3 NO3 - + 3 H3O+ -> 4 N2 + 12 H2O"},
      // No redox equation
      {{"Fe2+", "Fe3+"},
       {"I-", "I2"},
       acidic,
       "Keine Redoxgleichung: Zwei Oxidationen ergeben keine Redoxgleichung."},
      {{"MnO4 -", "Mn2+"},
       {"I2", "I-"},
       acidic,
       "Keine Redoxgleichung: Zwei Reduktionen ergeben keine Redoxgleichung."},
      {{"Fe2+", "Fe3+"},
       {"Fe3+", "Fe2+"},
       acidic,
       "Keine Redoxgleichung: Die Teilgleichungen heben sich vollständig auf."},
      // The hydrazine the one step makes the other takes up: an acid takes
      // up a proton.
      {{"NH3", "N2H4"},
       {"N2H4", "NH4 +"},
       acidic,
       "Keine Redoxgleichung: Übrig bleibt keine Redoxreaktion: keine Oxidationszahl ändert sich."},
      {{"C999999999999", "CO2"},
       {"C999999999998", "CH4"},
       acidic,
       "Keine Redoxgleichung: Die Zahlen der Redoxgleichung werden zu groß."},
  };
  // Each case keeps both steps in its own medium, and a failure names both steps.
  for (const CombinationCase& c : cases) {
    const RedoxCombination combination =
        combineHalfEquations(kept(c.first, c.medium), kept(c.second, c.medium));
    EXPECT_EQ(redoxEquationLabel(combination), c.expected)
        << c.first.educt << " -> " << c.first.product << " with " << c.second.educt << " -> "
        << c.second.product;
  }
}

TEST(RedoxEquation, StepsOfDifferentMediaDoNotCombine) {
  const auto combination = combineHalfEquations(kept({"Fe2+", "Fe3+"}, Medium::Acidic),
                                                kept({"MnO4 -", "MnO2"}, Medium::Alkaline));
  // The result is compared whole with the variant holding the DifferentMedia reason, so no
  // equation is built from steps kept in acid and in alkali.
  EXPECT_EQ(combination, RedoxCombination(NoRedoxEquation::DifferentMedia));
  EXPECT_EQ(redoxEquationSentence(combination),
            "Keine Redoxgleichung: Die Teilgleichungen sind für verschiedene Medien aufgestellt.");
}

TEST(RedoxEquation, OnlyOxidationsAndReductionsAreKept) {
  // Chromate to dichromate changes no oxidation number, Fe+3 cannot be counted, and hydrogen
  // peroxide to water is not set up in alkaline solution, so none of these is kept.
  EXPECT_FALSE(KeptHalfEquation::keep("CrO4 2-", "Cr2O7 2-", Medium::Acidic));
  EXPECT_FALSE(KeptHalfEquation::keep("Fe+3", "Fe2+", Medium::Acidic));
  EXPECT_FALSE(KeptHalfEquation::keep("H2O2", "H2O", Medium::Alkaline));
}

TEST(RedoxEquation, KeptStepsAndTheEquationAreWrittenAndSpoken) {
  const KeptHalfEquation oxidation = kept({"Fe2+", "Fe3+"}, Medium::Acidic);
  const KeptHalfEquation reduction = kept({"KMnO4", "Mn2+"}, Medium::Acidic);
  // A single electron is written as e- without a 1.
  EXPECT_EQ(keptHalfEquationLabel(oxidation), "Oxidation: Fe2+ -> Fe3+ + e-");
  EXPECT_EQ(keptHalfEquationLabel(reduction),
            "Reduktion: KMnO4 + 8 H3O+ + 5 e- -> Mn2+ + K+ + 12 H2O");
  // The sentence names the alkaline medium and reads the arrow as ergibt.
  EXPECT_EQ(keptHalfEquationSentence(kept({"Cr3+", "CrO4 2-"}, Medium::Alkaline)),
            "Oxidation in alkalischer Lösung: Cr3+ + 8 OH- ergibt CrO4 2- + 4 H2O + 3 e-");
  // The sentence spells the multipliers with mal where the label uses x.
  EXPECT_EQ(redoxEquationSentence(combineHalfEquations(oxidation, reduction)),
            "Redoxgleichung aus 5 mal Oxidation und 1 mal Reduktion: "
            "5 Fe2+ + KMnO4 + 8 H3O+ ergibt 5 Fe3+ + Mn2+ + K+ + 12 H2O");
}

}  // namespace
}  // namespace redox
