/*
 * For each medium, takes every task halfEquationTasks builds from the shipped catalogue. It checks
 * that the half-equation window offers the pair and sets it up. The window's numbers, box by box,
 * and the equation's kind must match the task's solution. Failures are gathered as text and
 * compared with an empty list at the end, and the task count is printed.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "catalogue/catalogue_file.h"
#include "engine/half_equation_answer.h"
#include "engine/half_equation_setup.h"
#include "engine/half_equation_tasks.h"
#include "tests/catalogue/shipped_catalogue_in_medium.h"

namespace redox {
namespace {

using Boxes = std::array<std::string, kAnswerBoxes>;

// Place of a term's count within its side: electrons go one box after the coefficient, hydronium
// or hydroxide two, water or a spectator three; an electron term on the educt side goes to box 1.
std::size_t boxOf(TermKind kind, std::size_t firstOfSide) {
  switch (kind) {
    case TermKind::Electrons:
      return firstOfSide + 1;
    case TermKind::Hydronium:
    case TermKind::Hydroxide:
      return firstOfSide + 2;
    case TermKind::Water:
    case TermKind::Spectator:
      break;
  }
  return firstOfSide + 3;
}

// The numbers the half-equation window shows for the pair, box by box.
Boxes shownBoxes(const ShownHalfEquation& equation) {
  // Boxes for terms the side lacks stay empty strings.
  Boxes boxes;
  std::size_t first = 0;
  // Educt side first, then product side, each starting half the answer boxes further on.
  for (const ShownEquationSide* side : {&equation.educt, &equation.product}) {
    boxes[first] = side->coefficientText;
    for (const EquationTerm& term : side->terms) {
      // The count goes through long long, so the box shows to_string's whole-number text.
      boxes[boxOf(term.kind, first)] = std::to_string(static_cast<long long>(term.count));
    }
    first += kAnswerBoxes / 2;
  }
  return boxes;
}

using ShippedHalfEquationTasks = ShippedCatalogueInMedium;

// Every task of the exercise is a pair the window offers, and its solution
// is the equation the window shows for that pair.
TEST_P(ShippedHalfEquationTasks, EveryTaskIsSolvedAsTheWindowSetsItUp) {
  const Medium medium = GetParam();
  const std::vector<HalfEquationTask> tasks = halfEquationTasks(catalogue, medium);
  std::vector<std::string> failures;
  for (const HalfEquationTask& task : tasks) {
    const FormulaAnalysis educt = analyseFormula(task.educt);
    const FormulaAnalysis product = analyseFormula(task.product);
    const auto setUp = setUpHalfEquation(educt, product, medium, catalogue);
    const std::string pair = task.educt + " -> " + task.product;
    // The window's offer check and the setup itself must both agree that the pair can be set up.
    if (!canSetUpHalfEquation(educt, product, medium) || !setUp) {
      failures.push_back(pair + ": not offered");
    } else if (shownBoxes(setUp->equation) != solutionBoxes(task.solution) ||
               setUp->equation.kind != task.solution.kind) {
      failures.push_back(pair + ": shown otherwise");
    }
  }
  std::cout << mediumName(medium) << ": " << tasks.size() << " tasks\n";
  // Comparing with an empty list prints every failure at once.
  EXPECT_EQ(failures, std::vector<std::string>{});
}

// Once for each medium, the tests named acidic and alkaline.
INSTANTIATE_TEST_SUITE_P(BothMedia, ShippedHalfEquationTasks,
                         ::testing::Values(Medium::Acidic, Medium::Alkaline), mediumTestName);

}  // namespace
}  // namespace redox
