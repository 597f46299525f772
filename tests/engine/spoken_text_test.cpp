/*
 * Checks the sentences read aloud for the window's formula panels, half-equation rows and
 * imbalance notes. A panel reading gives formula, charge, element, sign and number. An equation
 * reading gives the kind, both rows with coefficient, panel and extra terms, and optional marks.
 * The tests fix how empty fields drop their parts of a sentence and how a hidden number stays
 * unsaid.
 */
#include "engine/spoken_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace redox {
namespace {

TEST(SpokenText, NamesElementsBySymbolExactly) {
  // The symbol must match exactly, letter case included; any other text, the empty one too, names
  // nothing.
  const std::pair<std::string, std::string> cases[] = {
      {"Mn", "Mangan"},     {"O", "Sauerstoff"}, {"Cl", "Chlor"}, {"I", "Iod"}, {"Og", "Oganesson"},
      {"H", "Wasserstoff"}, {"mn", ""},          {"MN", ""},      {"Xy", ""},   {"", ""}};
  for (const auto& [symbol, name] : cases) {
    EXPECT_EQ(elementName(symbol), name) << symbol;
  }
}

struct PanelCase {
  PanelReading panel;
  std::string sentence;
};

TEST(SpokenText, PanelSentenceSaysFormulaChargeElementAndSignedNumber) {
  // Panel fields run formula, charge, element symbol, sign, number. An empty charge reads as
  // ungeladen, the sign is written straight before the number, and the number is read as given,
  // comma included.
  const PanelCase cases[] = {
      {{"KMnO4", "", "Mn", "+", "7"}, "KMnO4, ungeladen; Mangan (Mn) hat die Oxidationszahl +7"},
      {{"SO4", "2-", "S", "+", "6"},
       "SO4 mit der Ladung 2-; Schwefel (S) hat die Oxidationszahl +6"},
      {{"Cl", "1-", "Cl", "-", "1"}, "Cl mit der Ladung 1-; Chlor (Cl) hat die Oxidationszahl -1"},
      {{"Cl2", "", "Cl", "", "0"}, "Cl2, ungeladen; Chlor (Cl) hat die Oxidationszahl 0"},
      {{"Fe3O4", "", "Fe", "+", "2,66666666666667"},
       "Fe3O4, ungeladen; Eisen (Fe) hat die Oxidationszahl +2,66666666666667"},
      // a symbol that names no element is read as it stands
      {{"XyO", "", "Xy", "+", "2"}, "XyO, ungeladen; Xy hat die Oxidationszahl +2"},
      // a formula without a reported element: no stale result
      {{"H2", "", "", "", ""}, "H2, ungeladen"},
      // a panel that never names the element (the half-equation rows)
      {{"Cr2O7", "2-", "", "+", "6"}, "Cr2O7 mit der Ladung 2-; Oxidationszahl +6"},
      {{"", "", "", "", ""}, "keine Formel"},
  };
  for (const PanelCase& c : cases) EXPECT_EQ(panelSentence(c.panel), c.sentence);
}

TEST(SpokenText, PanelSentenceKeepsAHiddenNumberFromThePupil) {
  // With the number hidden, the sentence asks for it instead of saying it, so the 6 must appear
  // nowhere.
  PanelReading task{"SO4", "2-", "S", "+", "6"};
  task.numberHidden = true;
  const std::string sentence = panelSentence(task);
  EXPECT_EQ(sentence, "SO4 mit der Ladung 2-; gesucht ist die Oxidationszahl von Schwefel (S)");
  EXPECT_EQ(sentence.find('6'), std::string::npos);

  PanelReading row{"Cr2O7", "2-", "", "+", "6"};
  row.numberHidden = true;
  // Without an element there is nothing to ask for, so only the formula and charge remain.
  EXPECT_EQ(panelSentence(row), "Cr2O7 mit der Ladung 2-");
}

struct EquationCase {
  EquationReading equation;
  std::string sentence;
};

TEST(SpokenText, EquationSentenceReadsBothRowsWithTheirTerms) {
  const PanelReading dichromate{"Cr2O7", "2-", "", "+", "6"};
  const PanelReading chromium{"Cr", "3+", "", "+", "3"};
  const PanelReading sulfite{"SO3", "2-", "", "+", "4"};
  const PanelReading sulfate{"SO4", "2-", "", "+", "6"};
  const PanelReading permanganate{"KMnO4", "", "", "+", "7"};
  const PanelReading manganese{"Mn", "2+", "", "+", "2"};
  const PanelReading permanganateIon{"MnO4", "-", "", "+", "7"};
  const PanelReading dioxide{"MnO2", "", "", "+", "4"};
  // The ionic form holds ready term texts for each side, read as they stand.
  const IonicEquation asIons{{"MnO4 -", "8 H3O+", "5 e-"}, {"Mn2+", "12 H2O"}};
  // Fields run kind, educt coefficient, educt panel, educt terms, product coefficient, product
  // panel, product terms, then a mark, an alkaline flag and the ionic form. Kind and term texts
  // are trimmed and their double spaces closed, and a panel's charge follows its formula after a
  // space, as in Cr 3+. An empty kind drops the heading, and an empty panel reads as kein Edukt or
  // kein Produkt. With both panels empty the sentence is keine Gleichung, whatever the kind.
  const EquationCase cases[] = {
      {{" Reduktion ",
        "",
        dichromate,
        {" +  6 e- ", " +  14  H3O+ "},
        "2",
        chromium,
        {"+  21  H2O"}},
       "Reduktion: Cr2O7 2- + 6 e- + 14 H3O+ ergibt 2 Cr 3+ + 21 H2O"},
      {{" Oxidation", "", sulfite, {"+  3  H2O"}, "", sulfate, {" +  2 e- ", " +  2  H3O+ "}},
       "Oxidation: SO3 2- + 3 H2O ergibt SO4 2- + 2 e- + 2 H3O+"},
      // a new educt: the terms and the kind are gone, the last product stays
      {{"", "", dichromate, {}, "2", chromium, {}}, "Cr2O7 2- ergibt 2 Cr 3+"},
      // "neue Gleichung": every row empty, the kind of the last step stays
      {{" Reduktion ", "", {}, {}, "", {}, {}}, "keine Gleichung"},
      {{"", "", dichromate, {}, "", {}, {}}, "Cr2O7 2- ergibt kein Produkt"},
      {{" Oxidation", "", {}, {}, "", sulfate, {" +  2 e- "}},
       "Oxidation: kein Edukt ergibt SO4 2- + 2 e-"},
      // an equation that does not balance carries its mark to the end
      {{" Reduktion ",
        "",
        permanganate,
        {" +  5 e- ", " +  7  H3O+ "},
        "",
        manganese,
        {"+  11  H2O"},
        "nicht ausgeglichen"},
       "Reduktion: KMnO4 + 5 e- + 7 H3O+ ergibt Mn 2+ + 11 H2O; nicht ausgeglichen"},
      // spectators, and the same equation as ions after it
      {{" Reduktion ",
        "",
        permanganate,
        {" +  5 e- ", " +  8  H3O+ "},
        "",
        manganese,
        {"+  12  H2O", " +  1  K+ "},
        "",
        false,
        asIons},
       "Reduktion: KMnO4 + 5 e- + 8 H3O+ ergibt Mn 2+ + 12 H2O + 1 K+; als Ionen: MnO4 - + "
       "8 H3O+ + 5 e- ergibt Mn2+ + 12 H2O"},
      // the medium is named where it is alkaline; a coefficient stands before the educt
      {{" Reduktion ",
        "",
        permanganateIon,
        {" +  3 e- ", "+  2  H2O"},
        "",
        dioxide,
        {" +  4  OH- "},
        "",
        true},
       "Reduktion in alkalischer Lösung: MnO4 - + 3 e- + 2 H2O ergibt MnO2 + 4 OH-"},
      {{" Oxidation",
        "2",
        chromium,
        {"+  21  H2O"},
        "",
        dichromate,
        {" +  6 e- ", " +  14  H3O+ "}},
       "Oxidation: 2 Cr 3+ + 21 H2O ergibt Cr2O7 2- + 6 e- + 14 H3O+"},
  };
  for (const EquationCase& c : cases) EXPECT_EQ(equationSentence(c.equation), c.sentence);
}

// Each entry names an element with its counts on the left and on the right, the charge is a left
// and right pair, and the last field lists formulas that cannot be counted.
struct ImbalanceLinesCase {
  EquationImbalance imbalance;
  std::vector<std::string> lines;
};

TEST(SpokenText, ImbalanceLinesNameOnlyWhatDiffers) {
  // A positive charge keeps its plus sign and zero has none. The header line appears only when
  // something differs, so an empty imbalance gives no lines at all.
  const ImbalanceLinesCase cases[] = {
      {{{{"K", 1, 0}, {"H", 21, 22}}, std::nullopt, {}},
       {"Nicht ausgeglichen:", "K: links 1, rechts 0", "H: links 21, rechts 22"}},
      {{{}, ChargeImbalance{3, 2}, {}}, {"Nicht ausgeglichen:", "Ladung: links +3, rechts +2"}},
      {{{{"Cl", 1, 2}}, ChargeImbalance{-2, 0}, {}},
       {"Nicht ausgeglichen:", "Cl: links 1, rechts 2", "Ladung: links -2, rechts 0"}},
      {{{}, std::nullopt, {"Fe+3", "1.5 e-"}},
       {"Nicht ausgeglichen:", "„Fe+3“ kann nicht gezählt werden",
        "„1.5 e-“ kann nicht gezählt werden"}},
      {{}, {}},
  };
  for (const ImbalanceLinesCase& c : cases) EXPECT_EQ(imbalanceLines(c.imbalance), c.lines);
}

}  // namespace
}  // namespace redox
