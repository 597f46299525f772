#pragma once

#include <cstddef>
#include <string_view>

namespace redox {

inline bool isCapitalLetter(char c) { return c >= 'A' && c <= 'Z'; }
inline bool isSmallLetter(char c) { return c >= 'a' && c <= 'z'; }

// Whether `holds` is true of each element symbol as a formula text writes it,
// asked in order, repeats included, until the first it is not true of: a
// capital letter and the small letters right after it. Every other character
// is passed over.
template <typename Predicate>
bool allWrittenSymbols(std::string_view formula, Predicate holds) {
  for (std::size_t at = 0; at < formula.size();) {
    if (!isCapitalLetter(formula[at])) {
      ++at;
      continue;
    }
    const std::size_t start = at++;
    while (at < formula.size() && isSmallLetter(formula[at])) ++at;
    if (!holds(formula.substr(start, at - start))) return false;
  }
  return true;
}

}  // namespace redox
