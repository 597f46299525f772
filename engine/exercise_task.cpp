#include "engine/exercise_task.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/formula_analysis.h"
#include "engine/leading_number.h"

namespace redox {

namespace {

// Every double has a finite decimal expansion; the smallest positive one
// needs this many decimals, so no double is rounded when written with them.
constexpr int kExactDecimals = 1074;

// Rounded to one decimal, too rough an answer would pass: "2,7" for 8/3.
constexpr int kFewestRoundedDecimals = 2;

bool hasDecimals(double value) { return std::isfinite(value) && value != std::trunc(value); }

// Adds one in the last place of a text of decimal digits with one point.
void roundUpLastDigit(std::string& digits) {
  for (auto at = digits.rbegin(); at != digits.rend(); ++at) {
    if (*at == '.') continue;
    if (*at != '9') {
      ++*at;
      return;
    }
    *at = '0';
  }
  digits.insert(digits.begin(), '1');
}

// `value` (finite, not whole) rounded to `decimals` places, half away from
// zero, decided on its exact decimal expansion: rounding the double itself
// (or printf's half to even) would misjudge values that lie on or near a half.
double roundedHalfAwayFromZero(double value, int decimals) {
  if (decimals >= kExactDecimals) return value;
  std::array<char, 1200> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                     std::chars_format::fixed, kExactDecimals);
  const std::string exact(buffer.data(), written.ptr);
  std::string digits = exact.substr(0, exact.find('.') + 1 + static_cast<std::size_t>(decimals));
  if (exact[digits.size()] >= '5') roundUpLastDigit(digits);
  double rounded = 0.0;
  std::from_chars(digits.data(), digits.data() + digits.size(), rounded);
  return std::signbit(value) ? -rounded : rounded;
}

bool isRoundedValue(const WrittenNumber& written, double expected) {
  return !written.exponent && written.decimals >= kFewestRoundedDecimals &&
         written.value == roundedHalfAwayFromZero(expected, written.decimals);
}

bool isFractionOfValue(std::string_view answer, double expected) {
  const std::optional<double> fraction = readFraction(answer);
  return fraction && *fraction == expected;
}

}  // namespace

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
  const WrittenNumber written = readWrittenNumber(answer);
  if (written.value == expected) return true;
  if (!hasDecimals(expected)) return false;
  return isRoundedValue(written, expected) || isFractionOfValue(answer, expected);
}

}  // namespace redox
