#pragma once

#include <cstddef>
#include <string_view>

namespace redox {

inline bool isCapitalLetter(char c) { return c >= 'A' && c <= 'Z'; }
inline bool isSmallLetter(char c) { return c >= 'a' && c <= 'z'; }

// Calls `visit` with each element symbol as a formula text writes it, in
// order, repeats included: a capital letter and the small letters right
// after it. Every other character is passed over.
template <typename Visit>
void forEachWrittenSymbol(std::string_view formula, Visit visit) {
  for (std::size_t at = 0; at < formula.size();) {
    if (!isCapitalLetter(formula[at])) {
      ++at;
      continue;
    }
    const std::size_t start = at++;
    while (at < formula.size() && isSmallLetter(formula[at])) ++at;
    visit(formula.substr(start, at - start));
  }
}

}  // namespace redox
