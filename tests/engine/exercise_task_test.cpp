#include "engine/exercise_task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace redox {
namespace {

TEST(ExerciseTask, OnlyAFormulaWithAReportedElementIsSet) {
  struct Case {
    std::string formula;
    bool set;
  };
  const Case cases[] = {
      {"KMnO4", true}, {"SO4 2-", true},
      {"Cl2", true},   {"Fe", true},
      {"H2O", true},   {"", false},
      {"H2", false},   {"Na+", false},
      {"+", false},    {"-", false},
      {"123", false},  {"\xff\xfe\x80", false},
      {"mno4", false}, {"KMnO4HCNaSPLiBeB", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(canBeSetAsTask(c.formula), c.set) << '"' << c.formula << '"';
}

TEST(ExerciseTask, EveryRowHasTheSameChance) {
  for (const std::size_t rows : {1u, 2u, 3u, 7u, 301u}) {
    std::vector<int> hits(rows, 0);
    const std::size_t draws = rows * 1000;
    // Midpoints of equal steps through [0, 1), clear of the rows' borders.
    for (std::size_t draw = 0; draw < draws; ++draw) {
      ++hits[drawnRow((static_cast<double>(draw) + 0.5) / static_cast<double>(draws), rows)];
    }
    for (std::size_t row = 0; row < rows; ++row) {
      EXPECT_EQ(hits[row], 1000) << "row " << row << " of " << rows;
    }
  }
}

TEST(ExerciseTask, DrawsOnlyRowsThatExist) {
  struct Case {
    double uniform;
    std::size_t rows;
    std::size_t row;
  };
  const double belowOne = std::nextafter(1.0, 0.0);
  const double infinity = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0.0, 1, 0},       {belowOne, 1, 0}, {belowOne, 3, 2},  {belowOne, 301, 300},
      {0.5, 2, 1},       {0.4999, 2, 0},   {1.0, 3, 2},       {7.5, 3, 2},
      {-0.25, 3, 0},     {infinity, 3, 2}, {-infinity, 3, 0}, {std::nan(""), 3, 0},
      {1e300, 301, 300},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drawnRow(c.uniform, c.rows), c.row) << c.uniform << " of " << c.rows;
  }
}

}  // namespace
}  // namespace redox
