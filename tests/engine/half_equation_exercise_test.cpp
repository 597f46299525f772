/*
 * Tests the half-equation exercise: how a pupil's eight boxes and chosen kind are judged against a
 * balanced solution, which catalogue pairs become tasks, how the next task is drawn, and how a run
 * moves a task between open, solved and not solved while keeping a score. Solutions come from
 * balanceHalfEquation through the balanced helper, and a nine-entry catalogue supplies the pairs.
 * A judgement counts nine items, the eight boxes and the kind, as the expected sentences show.
 * Each run test starts on the first task drawn with uniform 0.0, so the order of calls within a
 * test sets every state it checks.
 */
#include "engine/half_equation_exercise.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace redox {
namespace {

// Dereferences without a check, so it is only called with pairs known to balance.
BalancedHalfEquation balanced(const char* educt, const char* product, Medium medium) {
  return *balanceHalfEquation(analyseFormula(educt), analyseFormula(product), medium);
}

using Boxes = std::array<std::string, kAnswerBoxes>;

// One judging case: a label for messages, the boxes, the chosen kind, and the expected verdict,
// sentence and wrong boxes.
struct JudgingCase {
  const char* what;
  Boxes boxes;
  RedoxKind kind;
  AnswerVerdict verdict;
  std::string sentence;
  std::vector<AnswerBox> wrongBoxes;
};

// MnO4 - + 8 H3O+ + 5 e- -> Mn2+ + 12 H2O: in the boxes' order the educt's
// coefficient, electrons, ions and water, then the product's.
TEST(HalfEquationAnswer, JudgesEveryBoxAndTheKind) {
  constexpr auto reduction = RedoxKind::Reduction;
  constexpr auto right = AnswerVerdict::Right;
  constexpr auto wrong = AnswerVerdict::Wrong;
  using enum AnswerBox;
  // A blank box counts as 0, or as 1 in a coefficient box. Doubling everything gives NotReduced,
  // yet the doubled boxes are still marked wrong; with the wrong kind as well it is plainly wrong,
  // the three zero boxes being the 3 of 9 right. Only plain digits count: "5.0", "+8", "x" and
  // "-0" are wrong, leaving 4 boxes and the kind.
  const JudgingCase cases[] = {
      {"empty places", {"", "5", "8", "", "", "", "", "12"}, reduction, right, "Richtig!", {}},
      {"written out",
       {"1", " 5", "8 ", "0", "1", "0", "0", "12"},
       reduction,
       right,
       "Richtig!",
       {}},
      {"multiplied through",
       {"2", "10", "16", "", "2", "", "", "24"},
       reduction,
       AnswerVerdict::NotReduced,
       "richtig, aber nicht gekürzt",
       {EductCoefficient, EductElectrons, EductIons, ProductCoefficient, ProductWater}},
      {"multiplied through, the wrong kind",
       {"2", "10", "16", "", "2", "", "", "24"},
       RedoxKind::Oxidation,
       wrong,
       "3 von 9 Angaben stimmen",
       {EductCoefficient, EductElectrons, EductIons, ProductCoefficient, ProductWater}},
      {"one box wrong",
       {"", "5", "8", "", "", "", "", "11"},
       reduction,
       wrong,
       "8 von 9 Angaben stimmen",
       {ProductWater}},
      {"the water on the wrong side",
       {"", "5", "8", "12", "", "", "", ""},
       reduction,
       wrong,
       "7 von 9 Angaben stimmen",
       {EductWater, ProductWater}},
      {"nothing given",
       {},
       RedoxKind::None,
       wrong,
       "5 von 9 Angaben stimmen",
       {EductElectrons, EductIons, ProductWater}},
      {"no whole numbers",
       {"", "5.0", "+8", "", "x", "", "-0", "12"},
       reduction,
       wrong,
       "5 von 9 Angaben stimmen",
       {EductElectrons, EductIons, ProductCoefficient, ProductIons}},
      {"only the kind",
       {"0", "1", "1", "1", "0", "1", "1", "1"},
       reduction,
       wrong,
       "1 von 9 Angaben stimmt",
       {EductCoefficient, EductElectrons, EductIons, EductWater, ProductCoefficient,
        ProductElectrons, ProductIons, ProductWater}},
  };
  const BalancedHalfEquation solution = balanced("MnO4 -", "Mn2+", Medium::Acidic);
  for (const JudgingCase& c : cases) {
    const AnswerJudgement judgement = judgeAnswer({c.boxes, c.kind}, solution);
    EXPECT_EQ(judgement.verdict, c.verdict) << c.what;
    EXPECT_EQ(judgement.sentence, c.sentence) << c.what;
    std::vector<AnswerBox> wrongBoxes;
    for (std::size_t box = 0; box < kAnswerBoxes; ++box) {
      // rightBoxes follows the AnswerBox order, so the cast turns each wrong index back into its
      // box for the comparison.
      if (!judgement.rightBoxes[box]) wrongBoxes.push_back(static_cast<AnswerBox>(box));
    }
    EXPECT_EQ(wrongBoxes, c.wrongBoxes) << c.what;
  }
}

TEST(HalfEquationAnswer, TheSolutionShownInTheBoxesIsRight) {
  // Cr3+ + 8 OH- -> CrO4 2- + 4 H2O + 3 e-
  const BalancedHalfEquation solution = balanced("Cr3+", "CrO4 2-", Medium::Alkaline);
  const Boxes shown = solutionBoxes(solution);
  // The shown solution leaves 1 and 0 blank: both coefficients are 1 and the absent terms are 0.
  EXPECT_EQ(shown, (Boxes{"", "", "8", "", "", "3", "", "4"}));
  EXPECT_EQ(judgeAnswer({shown, RedoxKind::Oxidation}, solution).verdict, AnswerVerdict::Right);
  // The ions box is named after hydroxide in alkaline solution.
  EXPECT_EQ(answerBoxName(AnswerBox::EductIons, Medium::Alkaline), "Hydroxid-Ionen, Eduktseite");
  EXPECT_EQ(answerBoxName(AnswerBox::ProductElectrons, Medium::Acidic), "Elektronen, Produktseite");
}

// Each line is name#formula; slots follow the list order, so Mn2+ is slot 3 and MnO4 - slot 4,
// which the task test checks.
const FormulaCatalogue kCatalogue = FormulaCatalogue::fromLines(
    {"Eisen(II)-Ion#Fe2+", "Eisen(III)-Ion#Fe3+", "Kaliumpermanganat#KMnO4", "Mangan(II)-Ion#Mn2+",
     "Permanganat-Ion#MnO4 -", "Wasser#H2O", "Wasserstoffperoxid#H2O2", "Chromat-Ion#CrO4 2-",
     "Dichromat-Ion#Cr2O7 2-"});

std::vector<std::string> pairsOf(const std::vector<HalfEquationTask>& tasks) {
  std::vector<std::string> pairs;
  for (const HalfEquationTask& task : tasks) pairs.push_back(task.educt + " -> " + task.product);
  return pairs;
}

// Left out: KMnO4 (spectator ions), H2O and H2O2 (water is a box), the
// chromates (no electrons).
TEST(HalfEquationTasks, TheOfferedPairsWithElectronsAndWithoutSpectators) {
  const std::vector<std::string> expected = {"Fe2+ -> Fe3+", "Fe3+ -> Fe2+", "Mn2+ -> MnO4 -",
                                             "MnO4 - -> Mn2+"};
  // The same four pairs are offered in both media.
  EXPECT_EQ(pairsOf(halfEquationTasks(kCatalogue, Medium::Acidic)), expected);
  const auto tasks = halfEquationTasks(kCatalogue, Medium::Alkaline);
  EXPECT_EQ(pairsOf(tasks), expected);
  EXPECT_EQ(tasks[2].eductSlot, 3);
  EXPECT_EQ(tasks[2].productSlot, 4);
}

TEST(HalfEquationTasks, NeverTheSamePairTwiceInARow) {
  std::vector<HalfEquationTask> pool = halfEquationTasks(kCatalogue, Medium::Acidic);
  // Index 4 now equals index 1, so when previous is either, both are excluded and only 3 of 5 can
  // be drawn; otherwise 4.
  pool.push_back(pool[1]);  // a pair written twice is still the same pair
  for (std::size_t previous = 0; previous < pool.size(); ++previous) {
    std::set<std::size_t> drawn;
    // Eight uniforms, 0 to 0.875 in steps of 0.125, reach every allowed index here.
    for (double uniform = 0.0; uniform < 1.0; uniform += 0.125) {
      const std::size_t next = drawnTask(pool, uniform, previous);
      EXPECT_NE(pool[next], pool[previous]);
      drawn.insert(next);
    }
    EXPECT_EQ(drawn.size(), previous == 1 || previous == 4 ? 3u : 4u) << previous;
  }
  const std::vector<HalfEquationTask> single(1, pool[0]);
  // With one task nothing else can be drawn, so the same index returns.
  EXPECT_EQ(drawnTask(single, 0.5, 0), 0u);
}

class HalfEquationExerciseRun : public ::testing::Test {
 protected:
  // start gives nothing for an empty pool; here uniform 0.0 draws the first task, Fe2+ -> Fe3+.
  HalfEquationExercise exercise =
      *HalfEquationExercise::start(halfEquationTasks(kCatalogue, Medium::Acidic), 0.0);

  // The solution's own boxes and kind, which always judge Right.
  HalfEquationAnswer rightAnswer() const {
    return {solutionBoxes(exercise.task().solution), exercise.task().solution.kind};
  }
};

TEST_F(HalfEquationExerciseRun, ARightAnswerSolvesTheTask) {
  EXPECT_EQ(exercise.task().educt + " -> " + exercise.task().product, "Fe2+ -> Fe3+");
  EXPECT_EQ(scoreText(exercise.score()), "Gelöst: 0 von 0 Aufgaben");
  EXPECT_EQ(exercise.check(rightAnswer()).verdict, AnswerVerdict::Right);
  EXPECT_EQ(exercise.state(), TaskState::Solved);
  EXPECT_EQ(scoreText(exercise.score()), "Gelöst: 1 von 1 Aufgabe");
  // Checked again, a solved task is not counted twice.
  exercise.check({});
  EXPECT_EQ(exercise.score(), (ExerciseScore{1, 1}));

  // nextTask never redraws the pair just finished, so uniform 0.0 now gives Fe3+ -> Fe2+.
  exercise.nextTask(0.0);
  EXPECT_EQ(exercise.task().educt + " -> " + exercise.task().product, "Fe3+ -> Fe2+");
  EXPECT_EQ(exercise.state(), TaskState::Open);
}

TEST_F(HalfEquationExerciseRun, TheThirdWrongTryLeavesTheTaskNotSolved) {
  HalfEquationAnswer multiplied = rightAnswer();
  multiplied.boxes = {"2", "", "", "", "2", "2", "", ""};  // 2 Fe2+ -> 2 Fe3+ + 2 e-
  // NotReduced counts as a wrong try: with the empty answer that makes two, and the third wrong
  // try ends the task NotSolved.
  EXPECT_EQ(exercise.check(multiplied).verdict, AnswerVerdict::NotReduced);
  EXPECT_EQ(exercise.check({}).verdict, AnswerVerdict::Wrong);
  EXPECT_EQ(exercise.state(), TaskState::Open);
  EXPECT_EQ(exercise.wrongTries(), 2);
  exercise.check({});
  EXPECT_EQ(exercise.state(), TaskState::NotSolved);
  EXPECT_EQ(scoreText(exercise.score()), "Gelöst: 0 von 1 Aufgabe");
  // The solution is shown now; a right answer after it solves nothing.
  EXPECT_EQ(exercise.check(rightAnswer()).verdict, AnswerVerdict::Right);
  // Once the task is not solved, a Right verdict no longer changes the score.
  EXPECT_EQ(exercise.score(), (ExerciseScore{0, 1}));
}

TEST_F(HalfEquationExerciseRun, TheSolutionOrTheNextTaskLeavesAnOpenTaskNotSolved) {
  // Showing the solution ends an open task as not solved and counts it; moving on from an open
  // task does the same, so two tasks give 0 of 2, and the wrong tries restart at 0 for the new
  // task.
  exercise.showSolution();
  EXPECT_EQ(exercise.state(), TaskState::NotSolved);
  exercise.nextTask(0.5);
  exercise.check({});
  exercise.nextTask(0.5);
  EXPECT_EQ(exercise.wrongTries(), 0);
  EXPECT_EQ(exercise.score(), (ExerciseScore{0, 2}));
  // An empty pool gives no exercise.
  EXPECT_FALSE(HalfEquationExercise::start({}, 0.5));
}

}  // namespace
}  // namespace redox
