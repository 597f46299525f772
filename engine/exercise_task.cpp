#include "engine/exercise_task.h"

#include <cmath>

#include "engine/formula_analysis.h"
#include "engine/leading_number.h"

namespace redox {

bool canBeSetAsTask(std::string_view formula) { return !analyseFormula(formula).element.empty(); }

// A number that strays from [0, 1) still draws a row that exists, and a
// double beyond the range of std::size_t is never converted.
std::size_t drawnRow(double uniform, std::size_t rows) {
  const double row = std::floor(uniform * static_cast<double>(rows));
  if (!(row > 0.0)) return 0;
  if (row >= static_cast<double>(rows - 1)) return rows - 1;
  return static_cast<std::size_t>(row);
}

bool isRightAnswer(std::string_view answer, double expected) {
  return readLeadingNumber(answer) == expected;
}

}  // namespace redox
