#pragma once

#include <string>
#include <string_view>

#include "engine/half_equation.h"

namespace redox {

// The terms of a half-equation as the window writes them beside the
// formulas, each count by countText(): " +  5 e- ", " +  8  H3O+ ",
// " +  4  OH- ", "+  12  H2O", " +  2  K+ ".
std::string electronsTermText(double count);
std::string hydroniumTermText(double count);
std::string hydroxideTermText(double count);
std::string waterTermText(double count);
std::string spectatorTermText(double count, std::string_view ion);

// The kind of step as the window writes it above the educt: " Oxidation",
// " Reduktion ", " keine Redoxreaktion ".
std::string kindText(RedoxKind kind);

// The number as the equation writes it: a whole number without decimals,
// others with up to 15 significant digits and a point.
std::string plainNumberText(double value);

}  // namespace redox
