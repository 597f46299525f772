#pragma once

#include <string_view>

namespace redox {

// The text without the blanks and tabs before and after it.
inline std::string_view withoutOuterBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace redox
