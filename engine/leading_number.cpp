/*
 * Reads numbers out of typed answers. readWrittenNumber() drops blanks and lets findNumber() mark
 * the sign, mantissa and exponent of the longest leading number. It then rewrites a decimal comma
 * and a D exponent in place so that std::from_chars can parse the span, and records the decimals
 * written and whether an exponent was written. Values beyond double's range are settled by
 * leadingMagnitude() and exponentValue(), which tell overflow to infinity from underflow to zero.
 * readFraction() accepts only a whole answer made of an integer, a slash and an integer.
 */
#include "engine/leading_number.h"

#include <charconv>
#include <limits>
#include <string>

namespace redox {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }
bool isDecimalSeparator(char c) { return c == '.' || c == ','; }

std::string withoutBlanks(std::string_view answer) {
  std::string kept;
  kept.reserve(answer.size());
  for (char c : answer) {
    if (c != ' ' && c != '\t' && c != '\n') kept.push_back(c);
  }
  return kept;
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && isDigit(text[at])) ++at;
  return at;
}

// The pieces of the longest leading decimal number in a text.
struct NumberSpan {
  std::size_t signEnd = 0;      // end of the optional sign
  std::size_t mantissaEnd = 0;  // end of digits and separator
  std::size_t end = 0;          // end of the exponent, or mantissaEnd
  std::size_t separator = std::string_view::npos;
  bool hasDigits = false;
};

NumberSpan findNumber(std::string_view text) {
  NumberSpan span;
  // At most one leading sign is taken: "--5" has no digits after it and reads as 0.
  std::size_t at = !text.empty() && isSign(text[0]) ? 1 : 0;
  span.signEnd = at;
  const std::size_t integerEnd = skipDigits(text, at);
  span.hasDigits = integerEnd > at;
  at = integerEnd;
  if (at < text.size() && isDecimalSeparator(text[at])) {
    span.separator = at;
    const std::size_t fractionEnd = skipDigits(text, at + 1);
    span.hasDigits = span.hasDigits || fractionEnd > at + 1;
    at = fractionEnd;
  }
  span.mantissaEnd = at;
  span.end = at;
  // The exponent letter is taken only when digits follow it: in "2e" or "2e+" the number ends
  // before the e.
  if (span.hasDigits && at < text.size() &&
      (text[at] == 'e' || text[at] == 'E' || text[at] == 'd' || text[at] == 'D')) {
    std::size_t exponentDigits = at + 1;
    if (exponentDigits < text.size() && isSign(text[exponentDigits])) ++exponentDigits;
    const std::size_t exponentEnd = skipDigits(text, exponentDigits);
    if (exponentEnd > exponentDigits) span.end = exponentEnd;
  }
  return span;
}

// Where the first significant digit of the mantissa stands, as a power of ten
// plus one: "123" gives 3, "0.05" gives -1. Tells overflow from underflow.
long long leadingMagnitude(std::string_view mantissa) {
  long long magnitude = 0;
  bool beforePoint = true;
  bool significant = false;
  for (char c : mantissa) {
    if (c == '.') {
      beforePoint = false;
    } else if (isDigit(c)) {
      significant = significant || c != '0';
      // Before the point, each digit from the first nonzero one on adds a place; after the point,
      // each zero before the first nonzero digit takes one away.
      if (beforePoint && significant) ++magnitude;
      if (!beforePoint && !significant) --magnitude;
    }
  }
  return magnitude;
}

long long exponentValue(std::string_view exponent) {
  long long value = 0;
  for (char c : exponent) {
    // Digits stop adding once the value reaches a billion, so a very long exponent cannot overflow
    // long long yet keeps its sign and size.
    if (isDigit(c) && value < 1'000'000'000) value = value * 10 + (c - '0');
  }
  return !exponent.empty() && exponent.find('-') != std::string_view::npos ? -value : value;
}

}  // namespace

WrittenNumber readWrittenNumber(std::string_view answer) {
  std::string text = withoutBlanks(answer);
  const NumberSpan span = findNumber(text);
  if (!span.hasDigits) return {};

  WrittenNumber written;
  if (span.separator != std::string_view::npos) {
    text[span.separator] = '.';  // from_chars knows no decimal comma
    written.decimals = static_cast<int>(span.mantissaEnd - span.separator - 1);
  }
  written.exponent = span.end > span.mantissaEnd;

  // signEnd is 1 only when text[0] is a sign; the sign is left out of the parsed span, since
  // from_chars takes no leading plus, and is applied afterwards.
  const bool negative = span.signEnd == 1 && text[0] == '-';
  std::string_view mantissa(text.data() + span.signEnd, span.mantissaEnd - span.signEnd);
  std::string_view exponent;
  if (span.end > span.mantissaEnd) {
    text[span.mantissaEnd] = 'e';  // from_chars knows no "D" exponent
    exponent =
        std::string_view(text.data() + span.mantissaEnd + 1, span.end - span.mantissaEnd - 1);
  }
  double value = 0.0;
  const char* first = text.data() + span.signEnd;
  const char* last = text.data() + span.end;
  const auto result = std::from_chars(first, last, value);
  // On out of range, from_chars leaves value untouched, so the direction comes from the digits:
  // "5e400" gives 1 + 400 > 0 and infinity, while "0.05e-400" gives -1 - 400 and 0.
  if (result.ec == std::errc::result_out_of_range) {
    const bool overflow = leadingMagnitude(mantissa) + exponentValue(exponent) > 0;
    value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
  }
  written.value = negative ? -value : value;
  return written;
}

double readLeadingNumber(std::string_view answer) { return readWrittenNumber(answer).value; }

std::optional<double> readFraction(std::string_view answer) {
  const std::string text = withoutBlanks(answer);
  const std::size_t numeratorStart = !text.empty() && isSign(text[0]) ? 1 : 0;
  const std::size_t slash = skipDigits(text, numeratorStart);
  // The numerator must be digits only, followed directly by a slash, so "8.5/3" is no fraction.
  if (slash == numeratorStart || slash >= text.size() || text[slash] != '/') return std::nullopt;
  const std::size_t denominatorEnd = skipDigits(text, slash + 1);
  if (denominatorEnd == slash + 1 || denominatorEnd != text.size()) return std::nullopt;

  // A whole number beyond double's range is no fraction that could be judged.
  auto wholeNumber = [&text](std::size_t first, std::size_t last) -> std::optional<double> {
    double value = 0.0;
    if (std::from_chars(text.data() + first, text.data() + last, value).ec != std::errc()) {
      return std::nullopt;
    }
    return value;
  };
  const std::optional<double> numerator = wholeNumber(numeratorStart, slash);
  const std::optional<double> denominator = wholeNumber(slash + 1, denominatorEnd);
  if (!numerator || !denominator || *denominator == 0.0) return std::nullopt;
  const double value = *numerator / *denominator;
  // The sign was skipped before parsing and is applied here; text cannot be empty at this point,
  // since a slash was found.
  return text[0] == '-' ? -value : value;
}

}  // namespace redox
