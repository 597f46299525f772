#include "engine/whole_number_solution.h"

#include <cstdlib>
#include <numeric>

#include "engine/checked_arithmetic.h"

namespace redox {
namespace {

using Whole = std::int64_t;

// The numbers' greatest common divisor; std::gcd of the smallest 64-bit
// number has no meaning, which the checked steps never let through.
Whole commonDivisor(const std::vector<Whole>& numbers) {
  Whole divisor = 0;
  for (const Whole number : numbers) divisor = std::gcd(divisor, number);
  return divisor;
}

void divideBy(std::vector<Whole>& numbers, Whole divisor) {
  if (divisor <= 1) return;
  for (Whole& number : numbers) number /= divisor;
}

bool fitsAbsoluteValue(Whole number) { return number != INT64_MIN; }

// row := row * pivotValue - pivotRow * row[column], which clears row[column],
// then reduced by its common divisor to keep the numbers small.
bool eliminate(SystemRow& row, const SystemRow& pivotRow, std::size_t column) {
  const Whole factor = row[column];
  if (factor == 0) return true;
  const Whole pivotValue = pivotRow[column];
  for (std::size_t at = 0; at < row.size(); ++at) {
    const auto scaled = times(row[at], pivotValue);
    const auto subtracted = times(pivotRow[at], factor);
    if (!scaled || !subtracted) return false;
    const auto difference = minus(*scaled, *subtracted);
    if (!difference || !fitsAbsoluteValue(*difference)) return false;
    row[at] = *difference;
  }
  divideBy(row, commonDivisor(row));
  return true;
}

struct Pivot {
  std::size_t row;
  std::size_t column;
};

// Reduced row echelon form, in whole numbers; the pivots found, or nothing
// on an overflow.
std::optional<std::vector<Pivot>> reduce(std::vector<SystemRow>& rows, std::size_t columns) {
  std::vector<Pivot> pivots;
  for (std::size_t column = 0; column < columns && pivots.size() < rows.size(); ++column) {
    const std::size_t top = pivots.size();
    std::size_t found = top;
    while (found < rows.size() && rows[found][column] == 0) ++found;
    if (found == rows.size()) continue;
    std::swap(rows[top], rows[found]);
    for (std::size_t other = 0; other < rows.size(); ++other) {
      if (other != top && !eliminate(rows[other], rows[top], column)) return std::nullopt;
    }
    pivots.push_back({top, column});
  }
  return pivots;
}

}  // namespace

std::optional<std::vector<Whole>> smallestWholeSolution(std::vector<SystemRow> rows,
                                                        std::size_t columns) {
  for (SystemRow& row : rows) {
    row.resize(columns, 0);
    for (const Whole number : row) {
      if (!fitsAbsoluteValue(number)) return std::nullopt;
    }
  }
  const auto pivots = reduce(rows, columns);
  if (!pivots || pivots->size() + 1 != columns) return std::nullopt;

  std::size_t freeColumn = 0;
  for (const Pivot& pivot : *pivots) {
    if (pivot.column != freeColumn) break;
    ++freeColumn;
  }
  // The free unknown is the multiple of every pivot that makes each pivot's
  // unknown whole: pivot * x[pivot column] + row[free] * x[free] = 0.
  Whole freeValue = 1;
  for (const Pivot& pivot : *pivots) {
    const Whole pivotValue = std::abs(rows[pivot.row][pivot.column]);
    const auto multiple = times(freeValue / std::gcd(freeValue, pivotValue), pivotValue);
    if (!multiple) return std::nullopt;
    freeValue = *multiple;
  }
  std::vector<Whole> solution(columns, 0);
  solution[freeColumn] = freeValue;
  for (const Pivot& pivot : *pivots) {
    const SystemRow& row = rows[pivot.row];
    const auto value = times(-row[freeColumn], freeValue / row[pivot.column]);
    if (!value) return std::nullopt;
    solution[pivot.column] = *value;
  }
  divideBy(solution, commonDivisor(solution));
  for (const Whole number : solution) {
    if (number == 0) continue;
    if (number < 0) {
      for (Whole& each : solution) each = -each;
    }
    break;
  }
  return solution;
}

}  // namespace redox
