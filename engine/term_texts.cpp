/*
 * Builds the text pieces the half-equation window writes beside formulas: each term helper joins a
 * fixed lead, a count formatted by countText and a fixed tail, kindText names the step, and
 * plainNumberText writes a number with the least text it needs.
 */
#include "engine/term_texts.h"

#include <array>
#include <charconv>
#include <cmath>

namespace redox {
namespace {

// The spaces in `before` and `after` are kept exactly as given, so each helper's literals alone
// set the spacing the window shows.
std::string term(std::string_view before, double count, std::string_view after) {
  std::string text(before);
  text += countText(count);
  text += after;
  return text;
}

}  // namespace

std::string electronsTermText(double count) { return term(" + ", count, " e- "); }
std::string hydroniumTermText(double count) { return term(" + ", count, "  H3O+ "); }
std::string hydroxideTermText(double count) { return term(" + ", count, "  OH- "); }
std::string waterTermText(double count) { return term("+ ", count, "  H2O"); }

std::string spectatorTermText(double count, std::string_view ion) {
  return term(" + ", count, "  " + std::string(ion) + " ");
}

std::string kindText(RedoxKind kind) {
  switch (kind) {
    case RedoxKind::Oxidation:
      return " Oxidation";
    case RedoxKind::Reduction:
      return " Reduktion ";
    case RedoxKind::None:
      break;
  }
  // RedoxKind::None, and any value outside the listed cases, ends here, so every input gets a
  // text.
  return " keine Redoxreaktion ";
}

std::string plainNumberText(double value) {
  // 32 characters hold the longest output: a sign, 15 digits, a point and an exponent.
  std::array<char, 32> buffer{};
  char* const first = buffer.data();
  char* const last = first + buffer.size();
  // Counts are almost always whole; integer formatting is much cheaper.
  const bool wholeAndExact = std::trunc(value) == value && std::abs(value) < 1e15;
  // Below 1e15 the cast to long long stays in range, so 12.0 prints "12"; 2.5 and 1e20 take the
  // general format as "2.5" and "1e+20".
  const auto result = wholeAndExact
                          ? std::to_chars(first, last, static_cast<long long>(value))
                          : std::to_chars(first, last, value, std::chars_format::general, 15);
  return std::string(first, result.ptr);
}

}  // namespace redox
