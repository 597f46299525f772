#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace redox {

// A species with how many of it stand in an equation: 5 of "Fe2+".
struct CountedTerm {
  std::int64_t count = 1;
  std::string species;
  bool operator==(const CountedTerm&) const = default;
};

// "5 Fe2+", and a single one without its 1: "MnO4 -", "e-".
std::string countedTermText(std::int64_t count, std::string_view species);

// The terms of one side joined by " + ": "5 Fe2+ + MnO4 - + 8 H3O+".
std::string equationSideText(const std::vector<CountedTerm>& terms);
std::string equationSideText(const std::vector<std::string>& terms);

// Both sides with the arrow between them, " -> " as the equation is written,
// " ergibt " as it is read aloud.
std::string equationLineText(const std::vector<CountedTerm>& educts,
                             const std::vector<CountedTerm>& products,
                             std::string_view arrow = " -> ");

}  // namespace redox
