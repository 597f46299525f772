#pragma once

#include <cstdint>
#include <numeric>
#include <optional>

namespace redox {

// Whole-number steps that check their result: numbers beyond 64 bits answer
// nothing rather than wrong numbers.

inline std::optional<std::int64_t> times(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  if (__builtin_mul_overflow(a, b, &result)) return std::nullopt;
  return result;
}

inline std::optional<std::int64_t> plus(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  if (__builtin_add_overflow(a, b, &result)) return std::nullopt;
  return result;
}

inline std::optional<std::int64_t> minus(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  if (__builtin_sub_overflow(a, b, &result)) return std::nullopt;
  return result;
}

// The least common multiple of two positive numbers.
inline std::optional<std::int64_t> leastCommonMultiple(std::int64_t a, std::int64_t b) {
  return times(a / std::gcd(a, b), b);
}

}  // namespace redox
