#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/formula_catalogue.h"
#include "engine/half_equation_balance.h"

namespace redox {

// A task of the half-equation exercise: an educt and a product of the
// catalogue and the balance that is the answer.
struct HalfEquationTask {
  int eductSlot = 0;
  int productSlot = 0;
  std::string educt;  // the formulas as the catalogue writes them
  std::string product;
  BalancedHalfEquation solution;
  bool operator==(const HalfEquationTask&) const = default;
};

// The pairs the half-equation window offers in the medium that are set as
// tasks, in catalogue order: those with electrons and without spectator
// ions, whose educt and product are neither water nor the medium's ion
// (4 H2O -> H2O2 + ... could be answered in the coefficient's box or in the
// water's).
std::vector<HalfEquationTask> halfEquationTasks(const FormulaCatalogue& catalogue, Medium medium);

// The task a uniform number in [0, 1) draws from a pool that is not empty,
// each with the same chance, but never the same pair as the task before, if
// the pool holds another.
std::size_t drawnTask(const std::vector<HalfEquationTask>& pool, double uniform,
                      std::optional<std::size_t> previous);

}  // namespace redox
