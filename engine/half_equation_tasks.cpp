/*
 * Builds the task pool of the half-equation exercise from the catalogue and draws tasks from it.
 * halfEquationTasks() walks every educt and each of its product candidates, balances the pair in
 * the medium, and keeps those with electrons and without spectators. drawnTask() picks an index
 * among the tasks whose educt and product differ from the previous task's.
 */
#include "engine/half_equation_tasks.h"

#include <algorithm>

#include "engine/exercise_task.h"
#include "engine/product_candidates.h"
#include "engine/species.h"

namespace redox {
namespace {

bool isAnsweredInABox(const FormulaAnalysis& formula) {
  const auto species = speciesOf(formula);
  return species == water() || species == hydroniumIon() || species == hydroxideIon();
}

bool isSetAsTask(const BalancedHalfEquation& balanced) {
  return balanced.electrons.side != EquationSide::None && balanced.spectators.empty();
}

bool isSamePair(const HalfEquationTask& a, const HalfEquationTask& b) {
  return a.educt == b.educt && a.product == b.product;
}

}  // namespace

std::vector<HalfEquationTask> halfEquationTasks(const FormulaCatalogue& catalogue, Medium medium) {
  std::vector<HalfEquationTask> tasks;
  for (int eductSlot = 0; eductSlot < catalogue.count(); ++eductSlot) {
    const std::string& eductText = catalogue.entry(eductSlot).formula;
    const FormulaAnalysis educt = analyseFormula(eductText);
    // Water and the medium's ions are skipped both as educt and as product, since their
    // coefficient could be typed in two boxes.
    if (isAnsweredInABox(educt)) continue;
    for (const int productSlot : findProductCandidateSlots(educt, catalogue)) {
      const std::string& productText = catalogue.entry(productSlot).formula;
      const FormulaAnalysis product = analyseFormula(productText);
      if (isAnsweredInABox(product)) continue;
      auto balanced = balanceHalfEquation(educt, product, medium);
      if (!balanced || !isSetAsTask(*balanced)) continue;
      tasks.push_back({eductSlot, productSlot, eductText, productText, std::move(*balanced)});
    }
  }
  return tasks;
}

std::size_t drawnTask(const std::vector<HalfEquationTask>& pool, double uniform,
                      std::optional<std::size_t> previous) {
  // With no previous task, or an index outside the pool, the draw is over the whole pool.
  if (!previous || *previous >= pool.size()) return drawnRow(uniform, pool.size());
  const HalfEquationTask& last = pool[*previous];
  const auto others = static_cast<std::size_t>(
      std::count_if(pool.begin(), pool.end(),
                    [&last](const HalfEquationTask& t) { return !isSamePair(t, last); }));
  // A pool holding only this pair repeats it rather than returning nothing.
  if (others == 0) return *previous;
  // skip counts the other tasks to pass over: with pool A, B, A, C, last A and skip 1, the loop
  // passes index 1 (B) and returns index 3 (C).
  std::size_t skip = drawnRow(uniform, others);
  for (std::size_t at = 0;; ++at) {
    if (isSamePair(pool[at], last)) continue;
    if (skip == 0) return at;
    --skip;
  }
}

}  // namespace redox
