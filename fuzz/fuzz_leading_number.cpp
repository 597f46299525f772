#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/exercise_task.h"
#include "engine/leading_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  const double value = redox::readLeadingNumber(answer);
  if (std::isnan(value)) std::abort();
  const std::optional<double> fraction = redox::readFraction(answer);
  if (fraction && std::isnan(*fraction)) std::abort();
  // Oxidation numbers a task can ask, whole and not: the judging adds ways
  // of being right to a number with decimals only, and never takes the exact
  // reading away.
  for (const double expected : {8.0 / 3, -8.0 / 3, 2.5, -0.125, 1.0 / 3, 7.0, 0.0}) {
    const bool right = redox::isRightAnswer(answer, expected);
    if (value == expected && !right) std::abort();
    if (expected == std::trunc(expected) && right != (value == expected)) std::abort();
  }
  return 0;
}
