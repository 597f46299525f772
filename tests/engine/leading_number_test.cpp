/*
 * Pins how typed answers are read as numbers: the longest leading decimal number with comma or
 * point, spaces skipped inside it, and e or d exponents. It also pins how many decimals were
 * written and whether an exponent was, whole answers read as fractions, and saturation of
 * exponents beyond the double range. Each table test prints the failing answer in quotes, so blank
 * and whitespace cases stay visible.
 */
#include "engine/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace redox {
namespace {

// An answer and the value it must read as, compared exactly as doubles.
struct AnswerCase {
  std::string answer;
  double value;
};

TEST(LeadingNumber, ReadsTheLongestLeadingDecimalNumber) {
  // Spaces between sign, digits and separator are skipped ("1 2" is 12, " - 3 " is -3), and so are
  // a tab or newline around the number, but a leading carriage return gives 0. A second separator
  // ends the number ("1,5.5" gives 1.5), and an exponent without digits is dropped ("1e+" gives
  // 1).
  const AnswerCase cases[] = {
      {"-3", -3},     {" - 3 ", -3},   {"-3.0", -3},   {"-3abc", -3},   {"+6", 6},
      {"6", 6},       {"\t6\n", 6},    {" 6 ", 6},     {"2,5", 2.5},    {"2.5", 2.5},
      {".5", 0.5},    {"5.", 5},       {"1.2.3", 1.2}, {"1e2", 100},    {"1D2", 100},
      {"1d-2", 0.01}, {"2.5E+1x", 25}, {"1e", 1},      {"1e+", 1},      {"3-", 3},
      {"", 0},        {" ", 0},        {"abc", 0},     {"-", 0},        {".", 0},
      {"+.", 0},      {"e5", 0},       {"--3", 0},     {"2.67", 2.67},  {"1 2", 12},
      {"\r5", 0},     {",5", 0.5},     {"5,", 5},      {"-2,5e1", -25}, {"1,5.5", 1.5},
      {"1.5,5", 1.5}, {"2,,5", 2},     {",", 0},       {"2 , 5", 2.5},
  };
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(readLeadingNumber(c.answer), c.value) << '"' << c.answer << '"';
  }
}

TEST(LeadingNumber, TellsHowTheNumberWasWritten) {
  struct Case {
    std::string answer;
    int decimals;
    bool exponent;
  };
  // Trailing zeros count as decimals ("-2,50" has 2), a space inside the digits does not end them
  // ("2,6 7x" has 2), and an exponent letter without digits is no exponent.
  const Case cases[] = {
      {"2", 0, false},      {"2,67", 2, false},  {"2.667", 3, false}, {"-2,50", 2, false},
      {"2,6e0", 1, true},   {"2,67e", 2, false}, {"1D2", 0, true},    {"2,", 0, false},
      {"2,6 7x", 2, false}, {"abc", 0, false},
  };
  for (const Case& c : cases) {
    const WrittenNumber written = readWrittenNumber(c.answer);
    EXPECT_EQ(written.decimals, c.decimals) << '"' << c.answer << '"';
    EXPECT_EQ(written.exponent, c.exponent) << '"' << c.answer << '"';
  }
}

TEST(LeadingNumber, ReadsAWholeAnswerAsAFraction) {
  struct Case {
    std::string answer;
    std::optional<double> value;
  };
  // Only integer over integer is a fraction, with a sign allowed before the numerator alone and
  // spaces around the parts. Unreduced fractions read as their value, so "+16/6" equals 8/3. A
  // zero denominator, decimals, extra text or a numerator too long to read give none.
  const Case cases[] = {
      {"8/3", 8.0 / 3},
      {"+16/6", 8.0 / 3},
      {"-8/3", -8.0 / 3},
      {" 8 / 3 ", 8.0 / 3},
      {"0/5", 0.0},
      {"8/0", std::nullopt},
      {"8/3x", std::nullopt},
      {"8/3,5", std::nullopt},
      {"8,0/3", std::nullopt},
      {"8/-3", std::nullopt},
      {"/3", std::nullopt},
      {"8/", std::nullopt},
      {"-/3", std::nullopt},
      {"8", std::nullopt},
      {"", std::nullopt},
      {"1/2/3", std::nullopt},
      {std::string(400, '9') + "/3", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(readFraction(c.answer), c.value) << '"' << c.answer << '"';
}

TEST(LeadingNumber, MatchesAFractionOnlyInFullPrecision) {
  // A rounded decimal is not the fraction's value; only digits that give the very same double are.
  EXPECT_NE(readLeadingNumber("2.67"), 8.0 / 3.0);
  EXPECT_EQ(readLeadingNumber("2.6666666666666665"), 8.0 / 3.0);
}

TEST(LeadingNumber, SaturatesOutOfRangeExponents) {
  EXPECT_EQ(readLeadingNumber("1e999"), INFINITY);
  EXPECT_EQ(readLeadingNumber("-1e999"), -INFINITY);
  // 0.001e310 reads as 1e307, so digits and exponent are combined before overflow is judged. An
  // exponent far beyond any integer type still saturates to infinity.
  EXPECT_EQ(readLeadingNumber("0.001e310"), 1e307);
  EXPECT_EQ(readLeadingNumber("1e-999"), 0.0);
  EXPECT_EQ(readLeadingNumber("123e99999999999999999999"), INFINITY);
}

}  // namespace
}  // namespace redox
