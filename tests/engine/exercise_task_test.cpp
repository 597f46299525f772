/*
 * Tests the task helpers: which formulas may be set as a task, how a uniform number picks a row,
 * and how a typed answer is judged against an expected number. Most tests walk a table and name
 * the failing input in the message. The cases fix the judging rules: a whole expectation is read
 * exactly, with comma or point as the decimal separator and text after the number ignored. Any
 * other value must match the expectation rounded to the decimals written, half away from zero, or
 * equal a fraction of whole numbers with nothing after it.
 */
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
  // Empty text, signs alone, digits, lower-case text and formulas such as H2 or Na+ are refused,
  // while a long run of symbols that includes reported elements is still set.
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
    // With draws = rows * 1000 midpoints (draw + 0.5) / draws, an even split gives each row
    // exactly 1000; for 2 rows, draw 999 gives 0.49975 and row 0, draw 1000 gives 0.50025 and row
    // 1.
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
  // The largest double below 1 must still fall in the last row, such as row 300 of 301.
  const double belowOne = std::nextafter(1.0, 0.0);
  const double infinity = std::numeric_limits<double>::infinity();
  // Inputs outside [0, 1) are clamped: 1.0, 7.5, +infinity and 1e300 give the last row, while
  // negatives, -infinity and NaN give row 0.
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

TEST(ExerciseTask, JudgesAnswersAsPupilsWriteThem) {
  struct Case {
    double expected;
    std::string answer;
    bool right;
  };
  // 8/3 is not whole, so the rounding and fraction rules apply: "2,67" is 8/3 rounded to two
  // decimals, "2,667" to three, and "2,670" fails because three decimals round to 2.667.
  const double eightThirds = 8.0 / 3;
  // 0.125 rounds up to "0,13" half away from zero, but 0.995 and 1.005 are stored as doubles just
  // below their halves, so "1,00" and "1,01" are refused. For whole expectations "-3abc" reads as
  // -3, "abc" as 0, and "4/2" is refused since fractions serve only values that are not whole.
  const Case cases[] = {
      // Whole numbers: the value read, exactly, with either decimal separator.
      {2, "2,0", true},
      {2, "+2", true},
      {2, "2,5", false},
      {2, "2,00001", false},
      {-3, "-3abc", true},
      {-3, "3", false},
      {0, "abc", true},
      {7, "7,00", true},
      {2, "4/2", false},
      // Not whole: rounded to the two or more decimals written, half away from zero.
      {eightThirds, "2,67", true},
      {eightThirds, "2.67", true},
      {eightThirds, "2,667", true},
      {eightThirds, "2,66666666666667", true},
      {eightThirds, "2.6666666666666665", true},
      {eightThirds, " 2 , 6 7 ", true},
      {eightThirds, "+2,67", true},
      {eightThirds, "2,7", false},
      {eightThirds, "3", false},
      {eightThirds, "2,66", false},
      {eightThirds, "2,670", false},
      {eightThirds, "2,668", false},
      {eightThirds, "-2,67", false},
      {eightThirds, "267e-2", false},
      {eightThirds, "2,67e0", false},
      {-eightThirds, "-2,67", true},
      {-eightThirds, "2,67", false},
      {2.5, "2,5", true},
      {2.5, "2,50", true},
      {2.5, "2,500", true},
      {2.5, "2,49", false},
      {0.125, "0,13", true},
      {0.125, "0,12", false},
      {-0.125, "-0,13", true},
      {0.375, "0,38", true},
      {1.0 / 3, "0,33", true},
      {1.0 / 3, "0,34", false},
      {2.0 / 3, "0,67", true},
      {2.0 / 3, ",67", true},
      {-2.0 / 3, "-,67", true},
      {0.995, "1,00", false},
      {1.005, "1,01", false},
      {9.996, "10,00", true},
      // Not whole: a fraction of whole numbers of that value, and nothing else after it.
      {eightThirds, "8/3", true},
      {eightThirds, "+16/6", true},
      {eightThirds, " 8 / 3 ", true},
      {eightThirds, "-8/3", false},
      {eightThirds, "8/3abc", false},
      {eightThirds, "3/8", false},
      {eightThirds, "8/0", false},
      {-eightThirds, "-8/3", true},
      {-eightThirds, "-16/6", true},
      {2.5, "5/2", true},
      {2.5, "10/4", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isRightAnswer(c.answer, c.expected), c.right)
        << '"' << c.answer << "\" for " << c.expected;
  }
}

// Only a number with decimals has a rounding or a fraction to give; infinite
// and undefined expectations are never met by chance, and decimals beyond
// every double's exact expansion are read, not rounded.
TEST(ExerciseTask, UnusualExpectationsAndVeryLongAnswers) {
  const double infinity = std::numeric_limits<double>::infinity();
  // "1e999" overflows to infinity when read and so meets an infinite expectation, whereas 1/0 is
  // no fraction of whole numbers.
  EXPECT_TRUE(isRightAnswer("1e999", infinity));
  EXPECT_FALSE(isRightAnswer("1/0", infinity));
  EXPECT_FALSE(isRightAnswer("0,00", std::nan("")));
  EXPECT_FALSE(isRightAnswer("0/0", std::nan("")));
  // 5e-324, the smallest positive double, rounds to "0,00".
  EXPECT_TRUE(isRightAnswer("0,00", 5e-324));
  EXPECT_FALSE(isRightAnswer("0,01", 5e-324));
  EXPECT_TRUE(isRightAnswer("0," + std::string(2000, '3'), 1.0 / 3));
  // Digits added past the answer's end do not bring 0.333… near 0.25, so a long wrong answer stays
  // wrong.
  EXPECT_FALSE(isRightAnswer("0," + std::string(2000, '3') + "4", 1.0 / 4));
}

}  // namespace
}  // namespace redox
