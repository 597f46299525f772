#pragma once

#include <cstddef>
#include <string_view>

namespace redox {

// Whether a catalogue formula can be set as an exercise task: only one whose
// analysis reports an element has an oxidation number to ask for.
bool canBeSetAsTask(std::string_view formula);

// The row a uniform number in [0, 1) draws from `rows` rows (at least one),
// each row with the same chance.
std::size_t drawnRow(double uniform, std::size_t rows);

// Whether a typed answer reads as exactly the expected oxidation number.
bool isRightAnswer(std::string_view answer, double expected);

}  // namespace redox
