#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace redox {

// One equation of a homogeneous linear system: its coefficients, one a column.
using SystemRow = std::vector<std::int64_t>;

// The smallest whole-number solution of rows * x = 0 in `columns` unknowns:
// the solution with no common divisor among its numbers, signed so that its
// first number that is not 0 is positive. Nothing unless the solutions form
// a single line through 0 (only x = 0 solves, or two or more independent
// solutions), or when a number on the way leaves the range of 64 bits. Rows
// shorter than `columns` count their missing numbers as 0.
std::optional<std::vector<std::int64_t>> smallestWholeSolution(std::vector<SystemRow> rows,
                                                               std::size_t columns);

}  // namespace redox
