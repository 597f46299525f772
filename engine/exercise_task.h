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

// Whether a typed answer gives the expected oxidation number: read exactly
// as that number; or, for a number that is not whole, written without an
// exponent with at least two decimals as the number rounded to that many
// decimals half away from zero ("2,67" and "2,667" for 8/3, not "2,7"), or as
// a fraction of whole numbers of that value ("8/3", "+16/6").
bool isRightAnswer(std::string_view answer, double expected);

}  // namespace redox
