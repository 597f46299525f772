#pragma once

#include <optional>
#include <string_view>

namespace redox {

// The longest leading decimal number of a typed answer, and how it was written.
struct WrittenNumber {
  double value = 0.0;
  int decimals = 0;       // digits after the decimal separator
  bool exponent = false;  // written with E or D and exponent digits
};

// Reads a typed answer as a number: blanks, tabs and line feeds are dropped,
// then the longest leading decimal number counts ("+"/"-", digits, one "." or
// ",", an exponent with E or D). German pupils write the decimal comma, so
// both separators count whatever the locale; an answer that starts with no
// number reads as 0.
WrittenNumber readWrittenNumber(std::string_view answer);
double readLeadingNumber(std::string_view answer);

// The value of an answer that is, blanks aside, nothing but a fraction of two
// whole numbers with an optional sign in front ("8/3", "-16/6"); none for any
// other answer and for a zero denominator.
std::optional<double> readFraction(std::string_view answer);

}  // namespace redox
